#pragma once

#include <QColor>
#include <QProxyStyle>

class QPalette;

namespace spherion::ui {

// The desktop's style with the focused control framed plainly: a field, a button or a check
// box with the keyboard's focus gets a solid ring along its edge, so that a keyboard user sees
// at once where the next key goes. Everything else is drawn as the desktop's style draws it.
class FocusRingStyle : public QProxyStyle {
public:
  static constexpr int kRingWidth = 2;

  // Takes the base style; null: the desktop's default.
  explicit FocusRingStyle(QStyle* base = nullptr);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// A dark shade of the selection colour: the desktop's own accent, strong enough to stand out
// on the light window background and on the light green of the input fields.
QColor focusRingColour(const QPalette& palette);

// Puts the style in place for the whole program, over the style it has now.
void installFocusRing();

} // namespace spherion::ui
