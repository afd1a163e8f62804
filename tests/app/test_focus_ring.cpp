// The control with the keyboard's focus is ringed plainly, and nothing else of the windows
// changes: with nothing focused, the configuration window is drawn pixel for pixel as before.
#include "app_fixture.h"

#include "focus_ring.h"

#include <QApplication>
#include <QCheckBox>
#include <QStyleFactory>
#include <QTest>

namespace spherion::testing {
namespace {

class FocusRingTest : public AppTest {
protected:
  void SetUp() override
  {
    AppTest::SetUp();
    if (HasFatalFailure())
      return;
    plainStyle = QApplication::style()->name();
    config()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  }
  void TearDown() override
  {
    // The style belongs to the whole test program: the next test gets the plain one back.
    QApplication::setStyle(QStyleFactory::create(plainStyle));
    AppTest::TearDown();
  }

  // The window as drawn with `focused` holding the focus, or nothing.
  QImage drawn(QWidget* focused)
  {
    if (focused)
      focused->setFocus(Qt::TabFocusReason);
    else if (QWidget* any = QApplication::focusWidget())
      any->clearFocus();
    EXPECT_EQ(QApplication::focusWidget(), focused);
    return config()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Where the widget is in the window's picture.
  QRect placeOf(QWidget* w) const { return QRect(w->mapTo(config(), QPoint(0, 0)), w->size()); }

  static int ringPixels(const QImage& image, const QRect& within, QRgb ring)
  {
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
      for (int x = within.left(); x <= within.right(); ++x)
        count += image.pixel(x, y) == ring;
    return count;
  }

  // Every pixel that differs lies within the rectangle.
  static bool changedOnlyWithin(const QImage& a, const QImage& b, const QRect& within)
  {
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y) && !within.contains(x, y))
          return false;
    return true;
  }

  QString plainStyle;
};

TEST_F(FocusRingTest, TheFocusedControlIsRingedAndNothingElseMoves)
{
  QWidget* const controls[] = {field(QStringLiteral("txtMA")), field(QStringLiteral("txtAN(1)")),
                               button(QStringLiteral("cmdStart")),
                               config()->findChild<QCheckBox*>(QStringLiteral("chkCS"))};
  std::vector<QImage> plain;
  const QImage plainNothing = drawn(nullptr);
  for (QWidget* control : controls)
    plain.push_back(drawn(control));

  ui::installFocusRing();
  const QRgb ring = ui::focusRingColour(config()->palette()).rgb();
  EXPECT_EQ(drawn(nullptr), plainNothing);
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    QWidget* control = controls[i];
    const std::string name = control->objectName().toStdString();
    const QImage ringed = drawn(control);
    const QRect place = placeOf(control);
    EXPECT_TRUE(changedOnlyWithin(plain[i], ringed, place)) << name;
    EXPECT_EQ(ringPixels(plain[i], ringed.rect(), ring), 0) << name;
    // A band two pixels wide around the field or button, around the check box's caption.
    const int least = qobject_cast<QCheckBox*>(control) ? 2 * place.height()
                                                        : 2 * (place.width() + place.height());
    EXPECT_GE(ringPixels(ringed, place, ring), least) << name;
    EXPECT_EQ(ringPixels(ringed, ringed.rect(), ring), ringPixels(ringed, place, ring)) << name;
  }
  // Gone again when the focus goes.
  EXPECT_EQ(drawn(nullptr), plainNothing);
}

} // namespace
} // namespace spherion::testing
