/*
 * Drives readKeyValue against FakeRegistry. Each ReadCase fills the fake and gives the expected
 * result and text. The shared test then also checks that there was exactly one open, of kPath
 * under the local-machine root with read access, and that the key was closed exactly once. Two
 * more tests cover an unterminated 1024-byte value, which must throw with the key closed, and a
 * registry with nothing in it, which reads nothing and empties the text.
 */
#include "fake_registry.h"
#include "key_value.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace spherion::testing {
namespace {

const QByteArray kPath = "SOFTWARE\\Vendor\\Tool";
const QByteArray kName = "PATH";
// Put into the text before each read, so a case can tell a text that was left alone from one that
// was overwritten or cleared.
const QString kBefore = QStringLiteral("text on entry");

struct ReadCase {
  const char* name;
  std::function<void(FakeRegistry&)> fill;
  bool read;
  QString text;
};

// The const char* constructor would stop at the first zero, so the explicit size keeps embedded
// zeros.
QByteArray bytes(const char* data, int size)
{
  return QByteArray(data, size);
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
  *os << c.name;
}

// The string sizes mark the limit: 1023 characters plus the zero make 1024 bytes and read in full,
// while 1024 plus the zero make 1025 bytes, which the fake answers with MoreData and the case
// expects as false. Dwords are expected as "&h" and eight upper-case hex digits, most significant
// first.
const ReadCase kReadCases[] = {
    {"String",
     [](FakeRegistry& r) { r.setString(kPath, kName, "C:\\Program Files\\msinfo32.exe"); }, true,
     QStringLiteral("C:\\Program Files\\msinfo32.exe")},
    {"StringEndsAtFirstZero",
     [](FakeRegistry& r) {
       // Eight bytes with a zero inside; the expected text stops at the first zero.
       r.setValue(kPath, kName, {registry::kTypeString, bytes("abc\0def\0", 8)});
     },
     true, QStringLiteral("abc")},
    {"StringWithoutTerminatorShorterThanBuffer",
     [](FakeRegistry& r) {
       // setValue adds no terminator, so these are the four bytes alone, shorter than the buffer.
       r.setValue(kPath, kName, {registry::kTypeString, "C:\\x"});
     },
     true, QStringLiteral("C:\\x")},
    {"StringFillingTheBufferWithItsZero",
     [](FakeRegistry& r) { r.setString(kPath, kName, QByteArray(1023, 'x')); }, true,
     QString(1023, QLatin1Char('x'))},
    {"EmptyString", [](FakeRegistry& r) { r.setString(kPath, kName, ""); }, true, QString()},
    {"DwordMostSignificantFirst", [](FakeRegistry& r) { r.setDword(kPath, kName, 0x1234ABCDu); },
     true, QStringLiteral("&h1234ABCD")},
    {"DwordKeepsLeadingZeroDigits", [](FakeRegistry& r) { r.setDword(kPath, kName, 0x1Fu); }, true,
     QStringLiteral("&h0000001F")},
    {"DwordWithInnerZeroBytes", [](FakeRegistry& r) { r.setDword(kPath, kName, 0xFF0000FFu); },
     true, QStringLiteral("&hFF0000FF")},
    {"OtherTypeKeepsTheTextOnEntry",
     [](FakeRegistry& r) {
       // Type 3 is neither the string nor the dword constant; the case expects true with the text
       // unchanged.
       r.setValue(kPath, kName, {3, bytes("\x01\x02\x03", 3)});
     },
     true, kBefore},
    {"MissingKey", [](FakeRegistry& r) { r.setString("SOFTWARE\\Other", kName, "x"); }, false,
     QString()},
    {"MissingValue", [](FakeRegistry& r) { r.setString(kPath, "OTHER", "x"); }, false, QString()},
    {"ValueLongerThanTheBuffer",
     [](FakeRegistry& r) { r.setString(kPath, kName, QByteArray(1024, 'x')); }, false, QString()},
};

class ReadKeyValueCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadKeyValueCase, ReturnsTheValueAsTextAndClosesTheKey)
{
  const ReadCase& c = GetParam();
  FakeRegistry registry;
  c.fill(registry);

  // Cases that expect QString() therefore show that the text was cleared, not just left alone.
  QString text = kBefore;
  const bool read = readKeyValue(registry, registry::kLocalMachine, QString::fromLatin1(kPath),
                                 QString::fromLatin1(kName), text);

  EXPECT_EQ(read, c.read);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(registry.openKeyCount(), 0u);
  EXPECT_EQ(registry.badCloses(), 0);
  // ASSERT stops the test here, so the [0] below is only reached when exactly one call was logged.
  ASSERT_EQ(registry.openCalls().size(), 1u);
  EXPECT_EQ(registry.openCalls()[0].root, registry::kLocalMachine);
  EXPECT_EQ(registry.openCalls()[0].path, kPath);
  EXPECT_EQ(registry.openCalls()[0].access, 0x20019u); // KEY_READ
}

// Names each instance after its case, so those names must be unique and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ReadKeyValueCase, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadKeyValue, BufferWithoutZeroByteIsAnErrorForTheCallerAndTheKeyIsClosed)
{
  // 3 stands for any type other than the string and dword constants.
  for (const std::uint32_t type : {registry::kTypeString, registry::kTypeDword, 3u}) {
    SCOPED_TRACE(type);
    FakeRegistry registry;
    // 1024 bytes with no zero exactly fill the buffer, so the fake returns Success and the missing
    // terminator is what must throw.
    registry.setValue(kPath, kName, {type, QByteArray(1024, 'x')});
    QString text = kBefore;
    EXPECT_THROW(readKeyValue(registry, registry::kLocalMachine, QString::fromLatin1(kPath),
                              QString::fromLatin1(kName), text),
                 RegistryValueError);
    // The key must be closed even though the call left by an exception.
    EXPECT_EQ(registry.openKeyCount(), 0u);
  }
}

TEST(ReadKeyValue, SystemWithoutRegistryReadsNothing)
{
  // EmptyRegistry is the registry used on systems without one.
  EmptyRegistry registry;
  QString text = kBefore;
  EXPECT_FALSE(readKeyValue(registry, registry::kLocalMachine, QString::fromLatin1(kPath),
                            QString::fromLatin1(kName), text));
  EXPECT_TRUE(text.isEmpty());
}

} // namespace
} // namespace spherion::testing
