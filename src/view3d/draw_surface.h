#pragma once

#include "retained_canvas.h"

#include <QFrame>

namespace spherion {

// What the collision window does with the surface's input.
class DrawSurfaceEvents {
public:
  virtual ~DrawSurfaceEvents() = default;
  // A mouse button went down on the surface.
  virtual void switchNavigationMode() = 0;
  // The mouse moved over the surface, a button held or not. Position in pixels of the
  // inside, y downward.
  virtual void turnWithMouse(double x, double y) = 0;
  // A character was typed on the surface; returns whether it was one of the surface's keys.
  virtual bool navigateWithKey(const QString& text) = 0;
};

// picDraw: a sunken square whose inside shows the retained canvas. It takes every mouse
// press, every mouse movement (a button held or not) and the typed characters; keys it
// does not use go on to the window, so Enter still presses the default button.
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
