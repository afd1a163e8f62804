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
  QList<QRect> otherWindows;  // the other windows' frames, where a shrunk window may end
};

// The frame's top-left corner. The wanted place whenever the whole frame lies on the
// screen and covers nothing to keep clear; otherwise the frame is moved onto the screen,
// and if it then covers a control, on to a place below, beside or above one that covers
// none: the one that hides least of the other controls, and of those the nearest. Where
// no such place fits on the screen, staying on it wins.
QPoint placeWindow(const PlaceRequest& request);

// The frame of a window the user may resize, whose inside is best `request.inside` and at
// least `least`: placed as placeWindow would at the largest size the screen holds; where no
// place that size keeps clear, shrunk into a box of the screen that no control to keep clear
// reaches into (its sides the screen's, or along such a control or another window): the one
// where it hides least of the other controls, then the largest, then the nearest the wanted
// place. Where not even the least size fits in such a box, it stays
// on the screen as best it can.
QRect placeResizable(const PlaceRequest& request, const QSize& least);

// Marks a control that stays usable while other windows come and go: windows placed by
// placeWhenShown keep clear of it while it is shown and enabled.
void keepUncovered(QWidget* control);

// Marks a window that is shown beside its owner while the owner stays in use: it keeps clear
// of the owner's enabled buttons when placed.
void keepClearOfOwnersButtons(QWidget* window);

// Moves `window` to `wanted`, the frame's top-left corner, and when it is first shown to
// where placeWindow puts it on its screen, once more when the window manager's frame turns
// out other than assumed. Later moves are the user's.
void placeWhenShown(QWidget* window, const QPoint& wanted);

// The same for a window the user may resize (placeResizable, down to its minimum size). As
// the controls in use come and go while it is hidden, it is placed again whenever it is shown:
// it stays where it was unless that is off the screen or over such a control.
void placeResizableWhenShown(QWidget* window, const QPoint& wanted);

} // namespace spherion::ui
