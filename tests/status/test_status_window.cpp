/*
 * Checks the status window: its object names, title, place and starting texts, and the colours of
 * the A and B headings. It checks the elapsed time shown for a step count and which fields
 * showState and showContacts fill in. It also checks how the close button, Enter, Escape and the
 * frame's close behave. The fixture holds one window and one SimState, which each test fills as it
 * needs.
 */
#include "status_window.h"

#include "sim_state.h"
#include "swept_contact.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace spherion {
namespace {

class StatusWindowTest : public ::testing::Test {
protected:
  // Looks a field up by object name; a missing field counts as a failure, yet an empty text is
  // returned so the test can go on.
  QString text(const QString& name) const
  {
    auto* f = window.findChild<QLineEdit*>(name);
    EXPECT_NE(f, nullptr) << name.toStdString();
    return f ? f->text() : QString();
  }
  // Builds indexed names such as txtCTA(0).
  static QString indexed(const char* name, int k)
  {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
  }

  StatusWindow window;
  SimState s;
};

TEST_F(StatusWindowTest, StartsWithTheDefaultTextsInItsPlace)
{
  EXPECT_EQ(window.objectName(), "frmStatus");
  EXPECT_EQ(window.windowTitle(), "Spherion Status");
  // 2595, 7050 twips with a 4710 x 4050 twip inside.
  EXPECT_EQ(window.pos(), QPoint(173, 470));
  // At 15 twips per pixel, 2595 and 7050 become 173 and 470, and 4710 by 4050 becomes 314 by 270.
  EXPECT_EQ(window.size(), QSize(314, 270));

  // Twenty fields in all: the elapsed time and the AB count, plus three entries each for the two
  // count rows and the four coordinate rows. Comparing whole maps catches an extra field as well
  // as a missing one.
  std::map<QString, QString> expected{{"txtET", "0.0"}, {"txtCTAB", "0"}};
  for (int k = 0; k < 3; ++k) {
    for (const char* count : {"txtCTA", "txtCTB"})
      expected[indexed(count, k)] = "0";
    for (const char* coordinate : {"txtCOABA", "txtCOABB", "txtCOA", "txtCOB"})
      expected[indexed(coordinate, k)] = "0.0";
  }
  std::map<QString, QString> shown;
  for (QLineEdit* f : window.findChildren<QLineEdit*>()) {
    shown[f->objectName()] = f->text();
    // Only the horizontal part of the alignment is compared.
    EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }
  EXPECT_EQ(shown, expected);

  const std::map<QString, QString> frames{{"fraET", "elapse time (sec)"},
                                          {"fraCTAB", "collision count AB"},
                                          {"fraCT", "collision count xyz"},
                                          {"fraCOAB", "collision coordinates"},
                                          {"fraCO", "coordinates"}};
  for (const auto& [name, caption] : frames) {
    auto* frame = window.findChild<QGroupBox*>(name);
    ASSERT_NE(frame, nullptr) << name.toStdString();
    EXPECT_EQ(frame->title(), caption);
  }
  EXPECT_EQ(window.closeButton()->objectName(), "cmdClose");
  EXPECT_EQ(window.closeButton()->text(), "close");
  EXPECT_TRUE(window.closeButton()->isDefault());
}

TEST_F(StatusWindowTest, ColumnHeadingsAreBlueForAAndRedForB)
{
  // The window is shown so that the labels paint at their real size.
  window.show();
  auto* frame = window.findChild<QGroupBox*>("fraCT");
  ASSERT_NE(frame, nullptr);
  std::map<QString, QColor> seen;
  for (QLabel* label : frame->findChildren<QLabel*>()) {
    const QImage image = label->grab().toImage();
    // The darkest pixel of each label is taken as its text colour, starting from white.
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.lightness() < darkest.lightness())
          darkest = c;
      }
    seen[label->text()] = darkest;
  }
  ASSERT_TRUE(seen.count("A") && seen.count("B"));
  EXPECT_GT(seen["A"].blue(), 150);
  EXPECT_LT(seen["A"].red(), 80);
  EXPECT_GT(seen["B"].red(), 150);
  EXPECT_LT(seen["B"].blue(), 80);
}

struct DisplayCase {
  std::int64_t steps;
  const char* elapsed;
};

class ElapsedTest : public StatusWindowTest, public ::testing::WithParamInterface<DisplayCase> {};

// Elapsed time is the step count divided by ten, with one decimal: 123457 steps show 12345.7.
TEST_P(ElapsedTest, ShowsTenStepsPerSecond)
{
  s.stepCount = GetParam().steps;
  window.showState(s);
  EXPECT_EQ(text("txtET"), GetParam().elapsed);
}

INSTANTIATE_TEST_SUITE_P(Steps, ElapsedTest,
                         ::testing::Values(DisplayCase{0, "0.0"}, DisplayCase{1, "0.1"},
                                           DisplayCase{6000, "600.0"},
                                           DisplayCase{123457, "12345.7"}));

TEST_F(StatusWindowTest, RefreshWritesCountersAndCentresButNotTheContacts)
{
  applyStartupConstants(s);
  s.a().position.x = -0.04;
  s.hitCountAB = 1;
  s.a().wallHits = {3, 0, 12};
  s.b().wallHits = {0, 7, 1};
  ContactResult contact;
  contact.contact = Contact::Crossing;
  contact.contactA = {1.25, -2.35, 0};
  contact.contactB = {-100, 0.04, 222.449};
  // Contacts are shown first, so the expectations confirm that showState leaves those fields as
  // showContacts wrote them.
  window.showContacts(contact);
  window.showState(s);

  // One decimal throughout: 1.25 shows 1.3, -2.35 shows -2.4, 222.449 shows 222.4, and both -0.04
  // and 0.04 show 0.0 without a sign.
  const std::map<QString, QString> expected{
      {"txtCTAB", "1"},        {"txtCTA(0)", "3"},        {"txtCTA(1)", "0"},
      {"txtCTA(2)", "12"},     {"txtCTB(0)", "0"},        {"txtCTB(1)", "7"},
      {"txtCTB(2)", "1"},      {"txtCOA(0)", "0.0"},      {"txtCOA(1)", "111.3"},
      {"txtCOA(2)", "0.0"},    {"txtCOB(0)", "0.0"},      {"txtCOB(1)", "-111.3"},
      {"txtCOB(2)", "0.0"},    {"txtCOABA(0)", "1.3"},    {"txtCOABA(1)", "-2.4"},
      {"txtCOABA(2)", "0.0"},  {"txtCOABB(0)", "-100.0"}, {"txtCOABB(1)", "0.0"},
      {"txtCOABB(2)", "222.4"}};
  for (const auto& [name, value] : expected)
    EXPECT_EQ(text(name), value) << name.toStdString();
}

TEST_F(StatusWindowTest, CloseAnswersTheButtonAndEnterOnlyWhileEnabledAndTheFrameOnlyReports)
{
  window.show();
  QSignalSpy clicked(&window, &StatusWindow::closeClicked);
  QSignalSpy frameCloses(&window, &ProgramWindow::closeRequested);

  // While the button is disabled, neither a click, nor Enter in a field, nor Escape emits
  // closeClicked.
  window.setCloseEnabled(false);
  QTest::mouseClick(window.closeButton(), Qt::LeftButton);
  QTest::keyClick(window.findChild<QLineEdit*>("txtET"), Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(clicked.count(), 0);

  window.setCloseEnabled(true);
  QTest::mouseClick(window.closeButton(), Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  QTest::keyClick(window.findChild<QLineEdit*>("txtET"), Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 2);
  // Escape never emits, even while the button is enabled.
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(clicked.count(), 2);

  // The frame's close is reported, never acted on: the owner knows whether a run needs the
  // window, and the window itself waits for it.
  EXPECT_FALSE(window.close());
  EXPECT_EQ(frameCloses.count(), 1);
  // The frame's request goes only through closeRequested; closeClicked stays at two.
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace spherion
