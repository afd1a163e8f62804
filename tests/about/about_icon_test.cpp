// The version window's drawn parts: the etched separator and the program's icon.
#include "about_fixture.h"
#include "program_icon.h"

#include <QImage>

#include <functional>

namespace spherion::testing {
namespace {

TEST_F(AboutWindowTest, EtchedSeparatorIsAGreyLineWithAWhiteOneBelowAndRight)
{
  AboutWindow* window = open();
  const QImage image = window->grab().toImage();
  const QLine grey = AboutWindow::greyLine();
  const QLine white = AboutWindow::whiteLine();
  ASSERT_EQ(grey.y1(), 120);
  ASSERT_EQ(white.y1(), 121);
  ASSERT_EQ(white.x1(), grey.x1() + 1);
  for (int x = grey.x1(); x <= grey.x2(); ++x) {
    ASSERT_EQ(image.pixelColor(x, 120), QColor(128, 128, 128)) << x;
  }
  for (int x = white.x1(); x <= white.x2(); ++x) {
    ASSERT_EQ(image.pixelColor(x, 121), QColor(Qt::white)) << x;
    ASSERT_EQ(image.pixelColor(x, 122), QColor(Qt::white)) << x;
  }
  // The etch: left of the white line the background shows under the grey one.
  EXPECT_NE(image.pixelColor(grey.x1(), 121), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(grey.x1(), 123), QColor(Qt::white));
  EXPECT_NE(image.pixelColor(grey.x2(), 119), QColor(128, 128, 128));
}

// How many pixels pass the colour test.
int pixelsWhere(const QImage& image, const std::function<bool(QColor)>& test)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (test(image.pixelColor(x, y))) {
        ++count;
      }
    }
  }
  return count;
}

bool blue(QColor c)
{
  return c.alpha() > 200 && c.blue() > 150 && c.red() < 100;
}
bool red(QColor c)
{
  return c.alpha() > 200 && c.red() > 150 && c.blue() < 100 && c.green() < 100;
}

TEST_F(AboutWindowTest, IconShowsBothSpheresAtEverySizeAndInTheWindow)
{
  const QIcon icon = programIcon();
  EXPECT_EQ(
      icon.availableSizes(),
      QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  // Sizes between the renderings are scaled down from the next larger one; none grows
  // beyond the largest.
  const struct {
    int asked, drawn;
  } sizes[] = {{16, 16}, {20, 20}, {32, 32}, {48, 48}, {100, 100}, {256, 256}, {512, 256}};
  for (const auto& [asked, drawn] : sizes) {
    SCOPED_TRACE(asked);
    const QImage image = icon.pixmap(asked, asked).toImage();
    ASSERT_EQ(image.size(), QSize(drawn, drawn));
    EXPECT_GT(pixelsWhere(image, blue), drawn * drawn / 50);
    EXPECT_GT(pixelsWhere(image, red), drawn * drawn / 50);
  }
  // A disabled icon is drawn greyed, as the style greys any other.
  const QImage disabled = icon.pixmap(48, 48, QIcon::Disabled).toImage();
  ASSERT_EQ(disabled.size(), QSize(48, 48));
  EXPECT_EQ(pixelsWhere(disabled, red), 0);

  AboutWindow* window = open();
  auto* picIcon = window->findChild<QLabel*>(QStringLiteral("picIcon"));
  ASSERT_NE(picIcon, nullptr);
  EXPECT_EQ(picIcon->geometry(), QRect(16, 16, 36, 36));
  const QImage shown = picIcon->grab().toImage();
  EXPECT_GT(pixelsWhere(shown, blue), 20);
  EXPECT_GT(pixelsWhere(shown, red), 20);
}

} // namespace
} // namespace spherion::testing
