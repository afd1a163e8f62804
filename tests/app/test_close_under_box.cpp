#include "app_fixture.h"
#include "box_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

namespace spherion::testing {
namespace {

enum class Box { InputCheck, HelpDocument, HelpDocumentFailingLater };

struct BoxCase {
  const char* name;
  Box box;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
  *os << c.name;
}

// A program whose message boxes are the real ones; closing the configuration window ends it.
class CloseUnderBoxTest : public AppTest, public ::testing::WithParamInterface<BoxCase> {
protected:
  void SetUp() override
  {
    app = std::make_unique<Application>(Desktop{fakes.launcher, realMessages, fakes.beeper},
                                        [this] { ++quits; });
    ASSERT_TRUE(app->start());
  }

  void openBox(Box box)
  {
    switch (box) {
    case Box::InputCheck:
      type("txtVB", "-3");
      click("cmdStart");
      break;
    case Box::HelpDocument:
      fakes.launcher.urlsOpen = false;
      QTest::keyClick(button("cmdHelp"), 'h');
      break;
    case Box::HelpDocumentFailingLater:
      QTest::keyClick(button("cmdHelp"), 'h');
      fakes.launcher.failLater(QStringLiteral("no browser"));
      break;
    }
  }

  SystemMessages realMessages;
};

// The configuration window is asked to close (by the window manager, the task bar or a
// screen reader) while a box it opened is up: the program ends only once the box is gone.
TEST_P(CloseUnderBoxTest, TheConfigurationWindowClosesOnlyAfterItsBox)
{
  bool boxSeen = false;
  int quitsMeanwhile = -1;
  const auto watch = whileABoxRuns(
      [&] {
        boxSeen = true;
        config()->close();
      },
      [&] { quitsMeanwhile = quits; });
  openBox(GetParam().box);

  EXPECT_TRUE(boxSeen);
  EXPECT_EQ(quitsMeanwhile, 0);
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(runButtons(), allRunButtons(true));
  QCoreApplication::processEvents();
  EXPECT_EQ(quits, 1);
}

const BoxCase kBoxCases[] = {
    {"InputCheck", Box::InputCheck},
    {"HelpDocument", Box::HelpDocument},
    {"HelpDocumentFailingLater", Box::HelpDocumentFailingLater},
};

INSTANTIATE_TEST_SUITE_P(Boxes, CloseUnderBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace spherion::testing
