/*
 * Keeps drawing in an image made, white, at its first use; drawLines makes it and paints with
 * antialiasing off in the current width, and refresh leaves showing the result to the hook.
 */
#include "retained_canvas.h"

#include "program_style.h"
#include "segment_clip.h"

#include <QPainter>

namespace spherion {

RetainedCanvas::RetainedCanvas(int width, int height) : size_(width, height) {}

const QImage& RetainedCanvas::ensureImage() const
{
  if (image_.isNull()) {
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void RetainedCanvas::clear()
{
  // A canvas never drawn on has no image yet, and the first use makes it white anyway.
  if (!image_.isNull())
    image_.fill(Qt::white);
}

void RetainedCanvas::drawLines(const QLineF* lines, int count, PaletteColour colour)
{
  // An empty batch returns before the image is made.
  if (count <= 0)
    return;
  ensureImage();
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ui::paletteColour(colour), lineWidth_));
  painter.drawLines(lines, count);
}

void RetainedCanvas::drawLine(double x1, double y1, double x2, double y2, PaletteColour colour)
{
  Segment s{x1, y1, x2, y2};
  if (!clipSegment(s, ClipBox{clipLeft(), clipTop(), clipRight(), clipBottom()}))
    return;
  const QLineF line(s.x1, s.y1, s.x2, s.y2);
  drawLines(&line, 1, colour);
}

void RetainedCanvas::refresh()
{
  if (refreshHook_)
    refreshHook_();
}

} // namespace spherion
