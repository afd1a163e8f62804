#pragma once

#include "retained_canvas.h"

#include <QFrame>

class QKeyEvent;

namespace spherion {

enum class ArrowKey { Left, Right, Up, Down };

// What the collision window does with the surface's input.
class DrawSurfaceEvents {
public:
  virtual ~DrawSurfaceEvents() = default;
  // A mouse button went down on the surface, or Space was pressed.
  virtual void switchNavigationMode() = 0;
  // The mouse moved over the surface, a button held or not. Position in pixels of the
  // inside, y downward.
  virtual void turnWithMouse(double x, double y) = 0;
  // A character was typed on the surface; returns whether it was one of the surface's keys.
  virtual bool navigateWithKey(const QString& text) = 0;
  // An arrow key, before it stands for its keypad twin; returns whether it turned the view
  // as the mouse would.
  virtual bool turnWithArrow(ArrowKey arrow) = 0;
};

// The character a key stands for: its own text, or for the keys the keypad sends with
// NumLock off (arrows, Home, PgUp) the digit it sends with NumLock on. Empty for others.
QString keypadText(const QKeyEvent& event);

// picDraw: a sunken square whose inside shows the retained canvas. It takes every mouse
// press, every mouse movement (a button held or not), the typed characters, Space (which
// switches the mode as a click does) and the arrows; keys it does not use go on to the
// window, so Enter still presses the default button.
class DrawSurface : public QFrame {
public:
  DrawSurface(int innerSide, DrawSurfaceEvents& events, QWidget* parent);

  RetainedCanvas& canvas() { return canvas_; }
  int innerWidth() const { return contentsRect().width(); }
  int innerHeight() const { return contentsRect().height(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  RetainedCanvas canvas_;
  DrawSurfaceEvents& events_;
};

} // namespace spherion
