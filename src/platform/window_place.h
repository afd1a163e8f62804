#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace spherion::ui {

// What the place of a top-level window depends on, in global logical pixels.
struct PlaceRequest {
  QPoint wanted;              // the frame's top-left corner that the window's layout gives
  QSize inside;               // the window's fixed inside
  QMargins frame;             // the window manager's frame around the inside
  QRect available;            // the screen's area for windows
  QList<QRect> keepClear;     // controls of other windows that must stay in sight
  QList<QRect> otherControls; // the other windows' other controls, better left in sight
};

// The frame's top-left corner. The wanted place whenever the whole frame lies on the
// screen and covers nothing to keep clear; otherwise the frame is moved onto the screen,
// and if it then covers a control, on to a place below, beside or above one that covers
// none: the one that hides least of the other controls, and of those the nearest. Where
// no such place fits on the screen, staying on it wins.
QPoint placeWindow(const PlaceRequest& request);

// Marks a control that stays usable while other windows come and go: windows placed by
// placeWhenShown keep clear of it while it is shown and enabled.
void keepUncovered(QWidget* control);

// Moves `window` to `wanted`, the frame's top-left corner, and when it is first shown to
// where placeWindow puts it on its screen, once more when the window manager's frame turns
// out other than assumed. Later moves are the user's.
void placeWhenShown(QWidget* window, const QPoint& wanted);

} // namespace spherion::ui
