#include "window_place.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace spherion::ui {

namespace {

constexpr const char* kKeepUncovered = "spherionKeepUncovered";
constexpr const char* kClearOfOwnersButtons = "spherionClearOfOwnersButtons";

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

// The place nearest `start` for a frame of `size` that covers no control to keep clear:
// `start` itself, or below, beside or above one such control, hiding least of the others.
std::optional<QPoint> clearPlace(const QSize& size, const QPoint& start,
                                 const PlaceRequest& request)
{
  if (!coversAny(QRect(start, size), request.keepClear))
    return start;
  std::optional<QPoint> best;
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
// keep uncovered while they can be used, the buttons of the window's owner if it keeps clear
// of them, and all the others (anything that takes the focus).
void otherControls(const QWidget* window, QList<QRect>& keepClear, QList<QRect>& others,
                   QList<QRect>& windows)
{
  const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  const bool clearOfOwner = owner && window->property(kClearOfOwnersButtons).toBool();
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == window || !other->isVisible())
      continue;
    windows << other->frameGeometry();
    for (const QWidget* control : other->findChildren<QWidget*>()) {
      if (!control->isVisible())
        continue;
      const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
      const bool ownersButton =
          clearOfOwner && other == owner && qobject_cast<const QPushButton*>(control);
      if ((control->property(kKeepUncovered).toBool() || ownersButton) && control->isEnabled())
        keepClear << place;
      else if (control->focusPolicy() != Qt::NoFocus)
        others << place;
    }
  }
}

class Placer final : public QObject {
public:
  Placer(QWidget* window, const QPoint& wanted, bool resizable)
      : QObject(window), window_(window), wanted_(wanted), resizable_(resizable)
  {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (watched != window_)
      return false;
    if (event->type() == QEvent::Show && !shown_) {
      shown_ = true;
      preferred_ = window_->size();
      place(expectedFrame(window_));
      // Set after placing: the move just made is no news about the frame.
      awaitingFrame_ = true;
    } else if (event->type() == QEvent::Show && resizable_) {
      // Shown again, where the user left it, as long as that is on the screen and clear of
      // the controls in use now.
      wanted_ = window_->frameGeometry().topLeft();
      preferred_ = window_->size();
      place(frameMarginsOf(window_));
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
    PlaceRequest request;
    request.wanted = wanted_;
    request.inside = resizable_ ? preferred_ : window_->size();
    request.frame = frame;
    request.available = screen->availableGeometry();
    otherControls(window_, request.keepClear, request.otherControls, request.otherWindows);
    QPoint corner;
    if (resizable_) {
      const QRect placed = placeResizable(request, window_->minimumSize());
      window_->resize(placed.size().shrunkBy(frame));
      corner = placed.topLeft();
    } else {
      corner = placeWindow(request);
    }
    // Qt puts the frame at the point as far as it knows the frame, which is not at all
    // until the window manager has framed the window: the frame assumed here counts instead.
    const QMargins known = frameMarginsOf(window_);
    window_->move(corner + QPoint(frame.left() - known.left(), frame.top() - known.top()));
  }

  QWidget* window_;
  QPoint wanted_;
  bool resizable_;
  QSize preferred_;
  QMargins assumedFrame_;
  bool shown_ = false;
  bool awaitingFrame_ = false;
};

} // namespace

QPoint placeWindow(const PlaceRequest& request)
{
  const QSize size = request.inside.grownBy(request.frame);
  const QPoint start = onScreen(QRect(request.wanted, size), request.available);
  return clearPlace(size, start, request).value_or(start);
}

QRect placeResizable(const PlaceRequest& request, const QSize& least)
{
  const QSize most = request.inside.grownBy(request.frame).boundedTo(request.available.size());
  const QSize smallest = least.grownBy(request.frame).boundedTo(most);
  const QPoint start = onScreen(QRect(request.wanted, most), request.available);
  if (const std::optional<QPoint> place = clearPlace(most, start, request))
    return QRect(*place, most);

  QList<int> lefts{request.available.left()}, rights{request.available.right()};
  QList<int> tops{request.available.top()}, bottoms{request.available.bottom()};
  for (const QList<QRect>* edges : {&request.keepClear, &request.otherWindows}) {
    for (const QRect& r : *edges) {
      lefts << r.right() + 1;
      rights << r.left() - 1;
      tops << r.bottom() + 1;
      bottoms << r.top() - 1;
    }
  }
  QRect best(start, most);
  qint64 bestHidden = std::numeric_limits<qint64>::max(), bestArea = 0;
  int bestDistance = 0;
  for (int left : lefts) {
    for (int right : rights) {
      for (int top : tops) {
        for (int bottom : bottoms) {
          const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)) & request.available;
          if (box.width() < smallest.width() || box.height() < smallest.height() ||
              coversAny(box, request.keepClear))
            continue;
          const QSize size = most.boundedTo(box.size());
          const QRect frame(onScreen(QRect(start, size), box), size);
          const qint64 area = qint64(size.width()) * size.height();
          const qint64 hidden = hiddenArea(frame, request.otherControls);
          const int distance = (frame.topLeft() - start).manhattanLength();
          // Hiding less of the other windows first: a smaller plot beats a covered one.
          if (std::tuple(hidden, -area, distance) <
              std::tuple(bestHidden, -bestArea, bestDistance)) {
            best = frame;
            bestArea = area;
            bestHidden = hidden;
            bestDistance = distance;
          }
        }
      }
    }
  }
  return best;
}

void keepUncovered(QWidget* control)
{
  control->setProperty(kKeepUncovered, true);
}

void keepClearOfOwnersButtons(QWidget* window)
{
  window->setProperty(kClearOfOwnersButtons, true);
}

void placeWhenShown(QWidget* window, const QPoint& wanted)
{
  window->move(wanted);
  new Placer(window, wanted, false);
}

void placeResizableWhenShown(QWidget* window, const QPoint& wanted)
{
  window->move(wanted);
  new Placer(window, wanted, true);
}

} // namespace spherion::ui
