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

qint64 hiddenArea(const QRect& frame, const QList<QRect>& controls)
{
  qint64 area = 0;
  for (const QRect& control : controls) {
    const QRect hidden = frame.intersected(control);
    area += qint64(hidden.width()) * hidden.height();
  }
  return area;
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

// The controls of the program's other windows on show, on the screen: those marked to
// keep uncovered while they can be used, and all the others (anything that takes the
// focus).
void otherControls(const QWidget* window, QList<QRect>& keepClear, QList<QRect>& others)
{
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible())
      continue;
    for (const QWidget* control : other->findChildren<QWidget*>()) {
      if (!control->isVisible())
        continue;
      const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
      if (control->property(kKeepUncovered).toBool() && control->isEnabled())
        keepClear << place;
      else if (control->focusPolicy() != Qt::NoFocus)
        others << place;
    }
  }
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
      // While the window manager reparents the window, Qt may see no frame or a bogus one.
      const QMargins frame = frameMarginsOf(window_);
      if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
          frame.bottom() < 0)
        return false;
      awaitingFrame_ = false;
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
    PlaceRequest request{wanted_, window_->size(), frame, screen->availableGeometry(), {}, {}};
    otherControls(window_, request.keepClear, request.otherControls);
    const QPoint corner = placeWindow(request);
    // Qt puts the frame at the point as far as it knows the frame, which is not at all
    // until the window manager has framed the window: the frame assumed here counts instead.
    const QMargins known = frameMarginsOf(window_);
    window_->move(corner + QPoint(frame.left() - known.left(), frame.top() - known.top()));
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
  qint64 bestHidden = std::numeric_limits<qint64>::max();
  int bestDistance = std::numeric_limits<int>::max();
  for (const QRect& control : request.keepClear) {
    const QPoint candidates[] = {
        {start.x(), control.bottom() + 1},
        {control.right() + 1, start.y()},
        {start.x(), control.top() - size.height()},
        {control.left() - size.width(), start.y()},
    };
    for (const QPoint& candidate : candidates) {
      const QRect frame(onScreen(QRect(candidate, size), request.available), size);
      if (coversAny(frame, request.keepClear))
        continue;
      const qint64 hidden = hiddenArea(frame, request.otherControls);
      const int distance = (frame.topLeft() - start).manhattanLength();
      if (hidden < bestHidden || (hidden == bestHidden && distance < bestDistance)) {
        best = frame.topLeft();
        bestHidden = hidden;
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
