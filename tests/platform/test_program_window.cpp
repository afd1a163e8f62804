/*
 * Builds small ProgramWindow forms from twip rectangles with the form_builder helpers, then checks
 * them once they are shown. The checks cover name and title, place, fixed size, bold font, a
 * refused close, and Escape, which asks for a close and presses no button. They also cover the
 * colours that a field and a label are painted with. Each result is read from the live widget,
 * either through its properties or by grabbing it into an image and counting pixels.
 */
#include "program_window.h"

#include "form_builder.h"
#include "program_style.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace spherion {
namespace {

TEST(ProgramWindow, TakesItsPlaceAndFontAndSurvivesFrameCloseAndEscape)
{
  ProgramWindow window(QStringLiteral("frmTest"), QStringLiteral("Test"),
                       ui::twipRect(450, 615, 3000, 1500));
  window.show();
  EXPECT_EQ(window.objectName(), "frmTest");
  EXPECT_EQ(window.windowTitle(), "Test");
  // The place is the frame's, the size the inside's.
  EXPECT_EQ(window.pos(), QPoint(30, 41));
  EXPECT_EQ(window.size(), QSize(200, 100));
  // Equal minimum and maximum sizes leave the window no room to be resized.
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_TRUE(QFontInfo(window.font()).bold());

  QSignalSpy closeRequests(&window, &ProgramWindow::closeRequested);
  // close() is refused. After it and the Escape press, the spy holds exactly one request, and the
  // window is still shown.
  EXPECT_FALSE(window.close());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(closeRequests.count(), 1);
  EXPECT_TRUE(window.isVisible());
}

TEST(ProgramWindow, EscapePressesNoButtonEvenWithTheFocusOnIt)
{
  ProgramWindow window(QStringLiteral("frmTest"), QStringLiteral("Test"),
                       ui::twipRect(0, 0, 3000, 1500));
  QPushButton* close = ui::addButton(&window, QStringLiteral("cmdClose"), QStringLiteral("close"),
                                     ui::twipRect(120, 120, 900, 375));
  // Being the default button and holding the focus would normally make it take Escape or Return.
  // Only Return may press it here.
  close->setDefault(true);
  window.show();
  close->setFocus();
  QSignalSpy pressed(close, &QPushButton::clicked);
  QTest::keyClick(close, Qt::Key_Escape);
  EXPECT_EQ(pressed.count(), 0);
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(close, Qt::Key_Return);
  EXPECT_EQ(pressed.count(), 1);
}

TEST(FormBuilder, FieldsAreRightAlignedAndKeepBlackDigitsInsideAColouredFrame)
{
  ProgramWindow window(QStringLiteral("frmTest"), QStringLiteral("Test"),
                       ui::twipRect(0, 0, 3000, 1500));
  QGroupBox* frame = ui::addFrame(&window, QStringLiteral("fraTest"), QStringLiteral("frame"),
                                  ui::twipRect(60, 60, 2700, 1200));
  QLineEdit* field = ui::addField(frame, QStringLiteral("txtTest"),
                                  ui::twipRect(450, 300, 1500, 285), QStringLiteral("8888"));
  QLabel* label = ui::addLabel(frame, QStringLiteral("x"), ui::twipRect(150, 300, 240, 285));
  ui::setCaptionColour(frame, QColor(255, 0, 0));
  ui::setFieldBackground(field, ui::inputBackground());
  window.show();

  EXPECT_EQ(field->objectName(), "txtTest");
  EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(field->text(), "8888");

  const QImage digits = field->grab().toImage();
  // Pixel 4 at mid-height lies in the empty left part of the right-aligned field, so it shows the
  // input background.
  EXPECT_EQ(digits.pixelColor(4, digits.height() / 2), QColor(128, 255, 128));
  int red = 0, dark = 0;
  // Only the right half is scanned, where the right-aligned digits lie. No red there means the
  // frame's red caption colour did not reach the field text, and some dark pixels mean the digits
  // are drawn.
  for (int y = 0; y < digits.height(); ++y)
    for (int x = digits.width() / 2; x < digits.width(); ++x) {
      const QColor c = digits.pixelColor(x, y);
      red += c.red() > 150 && c.green() < 100;
      dark += c.lightness() < 80;
    }
  EXPECT_EQ(red, 0);
  EXPECT_GT(dark, 0);

  const QImage axis = label->grab().toImage();
  int redAxis = 0;
  // Unlike the field, the label inside the frame takes the red caption colour.
  for (int y = 0; y < axis.height(); ++y)
    for (int x = 0; x < axis.width(); ++x) {
      const QColor c = axis.pixelColor(x, y);
      redAxis += c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
  EXPECT_GT(redAxis, 0);
}

} // namespace
} // namespace spherion
