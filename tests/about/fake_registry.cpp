/*
 * Keeps an in-memory registry for tests. The setters store typed byte arrays under a (root, path)
 * key, and a key has to exist, through setValue, setString, setDword or addKey, before openKey
 * returns a handle for it. openKey draws handles from a counter and logs every call. queryValue
 * copies a value into the caller's buffer, or reports MoreData with the size. closeKey frees the
 * handle and counts each close of a handle that is not open.
 */
#include "fake_registry.h"

#include <cstring>

namespace spherion::testing {

void FakeRegistry::setValue(const QByteArray& path, const QByteArray& name, Value value,
                            std::uint32_t root)
{
  // operator[] creates the key on first use and replaces any earlier value of the same name.
  keys_[{root, path}][name] = std::move(value);
}

void FakeRegistry::setString(const QByteArray& path, const QByteArray& name, const QByteArray& text)
{
  QByteArray data = text;
  // The stored size includes the terminator, so "abc" becomes 4 bytes.
  data.append('\0');
  setValue(path, name, {registry::kTypeString, data});
}

void FakeRegistry::setDword(const QByteArray& path, const QByteArray& name, std::uint32_t number)
{
  QByteArray data;
  for (int i = 0; i < 4; ++i) {
    // Least significant byte first: 0x1234ABCD is stored as CD AB 34 12.
    data.append(static_cast<char>((number >> (8 * i)) & 0xffu));
  }
  setValue(path, name, {registry::kTypeDword, data});
}

void FakeRegistry::addKey(const QByteArray& path, std::uint32_t root)
{
  // operator[] creates an empty value map, so openKey finds the key even though it has no values.
  keys_[{root, path}];
}

Registry::Opened FakeRegistry::openKey(std::uint32_t root, const QByteArray& path,
                                       std::uint32_t access)
{
  // Logged before the lookup, so failed opens appear in openCalls too.
  openCalls_.push_back({root, path, access});
  if (keys_.find({root, path}) == keys_.end()) {
    return {RegistryStatus::FileNotFound};
  }
  // Handles start at 0x100 and only increase, so a closed handle is never handed out again.
  const Key key = nextKey_++;
  open_[key] = {root, path};
  return {RegistryStatus::Success, key};
}

Registry::ValueRead FakeRegistry::queryValue(Key key, const QByteArray& name,
                                             std::span<std::byte> buffer)
{
  queriedNames_.push_back(name);
  const auto open = open_.find(key);
  if (open == open_.end()) {
    return {RegistryStatus::InvalidHandle};
  }
  // open_ holds only keys that openKey found in keys_, and nothing erases keys_, so at() finds the
  // entry.
  const auto& values = keys_.at(open->second);
  const auto value = values.find(name);
  if (value == values.end()) {
    return {RegistryStatus::FileNotFound};
  }
  const auto& data = value->second.data;
  const ValueRead read{RegistryStatus::Success, value->second.type,
                       static_cast<std::uint32_t>(data.size())};
  // Too-long data leaves the buffer untouched but still reports its type and full size; data
  // exactly the buffer's size is copied.
  if (static_cast<std::size_t>(data.size()) > buffer.size()) {
    return {RegistryStatus::MoreData, read.type, read.size};
  }
  std::memcpy(buffer.data(), data.constData(), static_cast<std::size_t>(data.size()));
  return read;
}

RegistryStatus FakeRegistry::closeKey(Key key)
{
  // erase returns 0 for an unknown or already closed handle, so closing twice counts as a bad
  // close.
  if (open_.erase(key) == 0) {
    ++badCloses_;
    return RegistryStatus::InvalidHandle;
  }
  return RegistryStatus::Success;
}

} // namespace spherion::testing
