#pragma once

#include "accessibility.h"
#include "trace_words.h"

#include <QFrame>
#include <QImage>

namespace spherion {

struct SimState;

// picTrace: a sunken, black drawing surface that keeps its last frame and repaints it
// whenever the window is uncovered. It holds the picture only; the run draws into it.
class TraceSurface : public QFrame {
public:
  // innerSide: the drawing's side in logical pixels, inside the 2 px frame.
  TraceSurface(int innerSide, QWidget* parent = nullptr);

  // The retained drawing, brought to the screen's current density (and cleared if that
  // changed) so the caller can draw a frame into it.
  QImage& prepareImage();
  // The drawing as it stands: the empty box until a run draws into it.
  const QImage& image() const;

  // Puts the picture into words for a screen reader: while a run goes at most once a
  // second, and at once after describeNextAtOnce() (a pause, the start of a run).
  void describe(const SimState& s);
  void describeNextAtOnce() { pace_.release(); }
  void setDescriptionClock(ui::DescriptionPace::Clock clock);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int innerSide_;
  // Made at its first use, not with the window, which start-up makes hidden.
  mutable QImage image_;
  ui::DescriptionPace pace_;
  TraceWords words_;
};

} // namespace spherion
