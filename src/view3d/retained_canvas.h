#pragma once

#include "program_style.h"

#include <QImage>
#include <QLineF>

#include <functional>

namespace spherion {

// A drawing surface whose drawing persists: an image in pixel units (origin top left,
// rows downward) with the current line width. A line whose end has the column u lands in
// pixel column floor(u), the pixel whose square holds u; rows alike.
class RetainedCanvas {
public:
  RetainedCanvas(int width, int height);

  const QImage& image() const { return ensureImage(); }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }

  void clear(); // to the white background
  int lineWidth() const { return lineWidth_; }
  void setLineWidth(int pixels) { lineWidth_ = pixels; }

  // Lines already cut to clipBox(), in a palette colour, with the current width.
  void drawLines(const QLineF* lines, int count, PaletteColour colour);
  // One line, cut to clipBox() here; a line with a non-finite end is left out.
  void drawLine(double x1, double y1, double x2, double y2, PaletteColour colour);

  // The box lines are cut to: the image and a margin that wide lines reach into.
  double clipLeft() const { return -kClipMargin; }
  double clipTop() const { return -kClipMargin; }
  double clipRight() const { return width() + kClipMargin; }
  double clipBottom() const { return height() + kClipMargin; }

  // Makes what has been drawn show (the window repaints from the image).
  void refresh();
  void setRefreshHook(std::function<void()> hook) { refreshHook_ = std::move(hook); }

private:
  static constexpr double kClipMargin = 4;

  const QImage& ensureImage() const;

  QSize size_;
  // Made, white, at its first use: the collision view's window is made at start-up, and
  // filling its image then cost the start-up over a megabyte of fresh pages.
  mutable QImage image_;
  int lineWidth_ = 1;
  std::function<void()> refreshHook_;
};

} // namespace spherion
