#include "window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace spherion::ui {

namespace {

constexpr const char* kKeepUncovered = "spherionKeepUncovered";

// One axis: the start that keeps [start, start + length) inside [low, low + size), or low
// when it cannot fit, so that the title bar stays reachable.
int fit(int start, int length, int low, int size)
{
  if (length >= size)
    return low;
  return std::clamp(start, low, low + size - length);
}

QPoint onScreen(const QRect& frame, const QRect& available)
{
  return {fit(frame.left(), frame.width(), available.left(), available.width()),
          fit(frame.top(), frame.height(), available.top(), available.height())};
}

bool coversAny(const QRect& frame, const QList<QRect>& controls)
{
  return std::any_of(controls.begin(), controls.end(),
                     [&frame](const QRect& control) { return frame.intersects(control); });
}

QMargins frameMarginsOf(const QWidget* window)
{
  const QRect frame = window->frameGeometry();
  const QRect inside = window->geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

// Before the window manager has framed a window its frame is unknown; the program's other
// windows have the same kind of frame.
QMargins expectedFrame(const QWidget* window)
{
  const QMargins own = frameMarginsOf(window);
  if (!own.isNull())
    return own;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible())
      continue;
    const QMargins margins = frameMarginsOf(other);
    if (!margins.isNull())
      return margins;
  }
  return {};
}

QList<QRect> controlsToKeepClear(const QWidget* window)
{
  QList<QRect> controls;
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible())
      continue;
    for (const QWidget* control : other->findChildren<QWidget*>()) {
      if (control->property(kKeepUncovered).toBool() && control->isVisible() &&
          control->isEnabled())
        controls << QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    }
  }
  return controls;
}

class Placer final : public QObject {
public:
  Placer(QWidget* window, const QPoint& wanted) : QObject(window), window_(window), wanted_(wanted)
  {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched != window_)
      return false;
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      place(expectedFrame(window_));
      // Set after placing: the move just made is no news about the frame.
      awaitingFrame_ = true;
    } else if (event->type() == QEvent::Move && awaitingFrame_) {
      awaitingFrame_ = false;
      const QMargins frame = frameMarginsOf(window_);
      if (frame != assumedFrame_)
        place(frame);
    }
    return false;
  }

private:
  void place(const QMargins& frame)
  {
    assumedFrame_ = frame;
    QScreen* screen = QGuiApplication::screenAt(wanted_);
    if (!screen)
      screen = window_->screen();
    if (!screen)
      return;
    window_->move(placeWindow({wanted_, window_->size(), frame, screen->availableGeometry(),
                               controlsToKeepClear(window_)}));
  }

  QWidget* window_;
  QPoint wanted_;
  QMargins assumedFrame_;
  bool shown_ = false;
  bool awaitingFrame_ = false;
};

} // namespace

QPoint placeWindow(const PlaceRequest& request)
{
  const QSize size = request.inside.grownBy(request.frame);
  const QPoint start = onScreen(QRect(request.wanted, size), request.available);
  if (!coversAny(QRect(start, size), request.keepClear))
    return start;

  QPoint best = start;
  int bestDistance = std::numeric_limits<int>::max();
  for (const QRect& control : request.keepClear) {
    const QPoint candidates[] = {
        {start.x(), control.bottom() + 1},
        {control.right() + 1, start.y()},
        {start.x(), control.top() - size.height()},
        {control.left() - size.width(), start.y()},
    };
    for (const QPoint& candidate : candidates) {
      const QPoint place = onScreen(QRect(candidate, size), request.available);
      const int distance = (place - start).manhattanLength();
      if (distance < bestDistance && !coversAny(QRect(place, size), request.keepClear)) {
        best = place;
        bestDistance = distance;
      }
    }
  }
  return best;
}

void keepUncovered(QWidget* control)
{
  control->setProperty(kKeepUncovered, true);
}

void placeWhenShown(QWidget* window, const QPoint& wanted)
{
  window->move(wanted);
  new Placer(window, wanted);
}

} // namespace spherion::ui
