/*
 * Reads one registry value as text. The key is opened read-only, the value is received in a
 * zero-filled buffer, and strings and 32-bit numbers are turned into text. Once the key has been
 * opened, OpenKey closes it on every way out.
 */
#include "key_value.h"

#include <QByteArray>

#include <span>

namespace spherion {

namespace {

// Closes an opened key on every way out, the error included.
class OpenKey {
public:
  OpenKey(Registry& registry, Registry::Key key) : registry_(registry), key_(key) {}
  ~OpenKey() { registry_.closeKey(key_); }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;

private:
  Registry& registry_;
  Registry::Key key_;
};

QString dwordText(const QByteArray& buffer)
{
  // The registry stores the number least significant byte first.
  std::uint32_t value = 0;
  // Bytes 78 56 34 12 give 0x12345678, so the result is "&h12345678".
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<std::uint8_t>(buffer[i]);
  }
  // The number is padded to eight digits and upper-cased: 255 gives "&h000000FF".
  return QStringLiteral("&h") + QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool readKeyValue(Registry& registry, std::uint32_t keyRoot, const QString& keyName,
                  const QString& valueName, QString& value)
{
  const Registry::Opened opened = registry.openKey(keyRoot, keyName.toLocal8Bit(), kKeyValueAccess);
  if (opened.status != RegistryStatus::Success) {
    value.clear();
    return false;
  }
  // This is made only once the open has succeeded, so a failed open has no key to close.
  const OpenKey open(registry, opened.key);

  // Zero-filled, so any value shorter than the buffer is followed by a zero byte.
  QByteArray buffer(kKeyValueBufferSize, '\0');
  const std::span<std::byte> bytes(reinterpret_cast<std::byte*>(buffer.data()),
                                   static_cast<std::size_t>(buffer.size()));
  const Registry::ValueRead read = registry.queryValue(opened.key, valueName.toLocal8Bit(), bytes);
  if (read.status != RegistryStatus::Success) {
    value.clear();
    return false;
  }

  // The first zero byte ends a string; every type passes this check as long as it leaves one byte
  // of the buffer zero.
  const qsizetype end = buffer.indexOf('\0');
  if (end < 0) {
    throw RegistryValueError("registry value fills the buffer without a terminating zero");
  }
  switch (read.type) {
  case registry::kTypeString: value = QString::fromLocal8Bit(buffer.constData(), end); break;
  case registry::kTypeDword: value = dwordText(buffer); break;
  // Any other type returns true with value left unchanged.
  default: break;
  }
  return true;
}

} // namespace spherion
