#pragma once

#include <QFrame>
#include <QImage>

namespace spherion {

// picTrace: a sunken, black drawing surface that keeps its last frame and repaints it
// whenever the window is uncovered. It holds the picture only; the run draws into it.
class TraceSurface : public QFrame {
public:
  // innerSide: the drawing's side in logical pixels, inside the 2 px frame.
  TraceSurface(int innerSide, QWidget* parent = nullptr);

  // The retained drawing, brought to the screen's current density (and cleared if that
  // changed) so the caller can draw a frame into it.
  QImage& prepareImage();
  const QImage& image() const { return image_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int innerSide_;
  QImage image_;
};

} // namespace spherion
