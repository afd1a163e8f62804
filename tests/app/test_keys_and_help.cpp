// Keys on the configuration window: Enter presses "start", other keys do nothing.
#include "help_fixture.h"

#include "help_actions.h"
#include "spherion_version.h"

#include <QApplication>
#include <QTimer>

namespace spherion::testing {
namespace {

// Each parameter pairs a text field's object name with the key pressed in it.
class EnterTest : public KeysTest,
                  public ::testing::WithParamInterface<std::tuple<const char*, Qt::Key>> {};

TEST_P(EnterTest, EnterInATextFieldPressesStart)
{
  const auto& [name, key] = GetParam();
  QLineEdit* f = field(QLatin1String(name));
  f->setFocus();
  QTest::keyClick(f, key);
  // "start" ran: the fields show the set-up of the default parameters.
  EXPECT_EQ(field("txtDA(0)")->text(), "0.57735");
  EXPECT_EQ(field("txtVA")->text(), "50.000");
  EXPECT_EQ(field("txtAN(2)")->text(), "90.0");
  EXPECT_TRUE(fakes.messages.boxes.empty());
  // An animated run, not a batch run: the trace window is up and its timer runs.
  ASSERT_NE(trace(), nullptr);
  EXPECT_TRUE(trace()->isVisible());
  EXPECT_TRUE(trace()->tmrTrace()->isActive());
  endRun();
}

// Combine gives three fields times two keys: six cases, so Return and the keypad's Enter are both
// checked in each field.
INSTANTIATE_TEST_SUITE_P(Fields, EnterTest,
                         ::testing::Combine(::testing::Values("txtMA", "txtDB(2)", "txtAC(1)"),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Enter)));

TEST_F(KeysTest, EnterWithABadValueShowsItsMessage)
{
  type("txtVB", "-3");
  // The negative speed fails the input check, so Enter yields exactly one message box instead of a
  // run.
  QTest::keyClick(field("txtVB"), Qt::Key_Return);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, QString::fromUtf8("Bの速度が不正です。"));
}

TEST(OnlineDocument, AddressIsTheGivenHostAndTheFixedPath)
{
  // Hosts ending in zero, one or two slashes all give the same address, so trailing slashes never
  // double before the fixed path.
  for (const char* host : {"https://spherion.example.org", "https://spherion.example.org/",
                           "https://spherion.example.org//"})
    EXPECT_EQ(documentAddress(host), "https://spherion.example.org/3collisn.pdf") << host;
  EXPECT_EQ(onlineDocumentUrl(), documentAddress(QString::fromUtf8(version::kDocHost)));
}

TEST_F(KeysTest, OtherKeysOnHelpAndHInATextFieldDoNothing)
{
  // Both programs are reported present, so an empty start list means no key asked for help, not
  // that help was missing.
  fakes.launcher.available = {"hh.exe", "notepad.exe"};
  for (char key : {'g', 'j', 'x', '1', 'q'})
    QTest::keyClick(button("cmdHelp"), key);
  QTest::keyClick(button("cmdHelp"), Qt::Key_F1);
  // The letter is typed into the field like any other text, so it ends up appended to the default
  // "10.0".
  QTest::keyClick(field("txtMA"), 'h');
  EXPECT_TRUE(fakes.launcher.starts.empty());
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(field("txtMA")->text(), "10.0h");
}

} // namespace
} // namespace spherion::testing
