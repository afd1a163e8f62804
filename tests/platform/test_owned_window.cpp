/*
 * Checks OwnedWindow, which holds at most one open window: adopt takes a new window and closes the
 * current one, close hides the window at once but leaves its deletion to the event loop, and the
 * holder's end deletes the open window and any closed ones still waiting. QPointer becomes null
 * once a widget is destroyed, which makes each deletion visible to the tests, and
 * runDeferredDeletes gives the event loop its turn.
 */
#include "nested_loop_guard.h"
#include "owned_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace spherion {
namespace {

void runDeferredDeletes()
{
  // Delivers only pending DeferredDelete events, so a window queued by close is destroyed here and
  // nowhere else in a test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(OwnedWindow, CloseHidesAtOnceAndDeletesOnceTheEventLoopHasItsTurn)
{
  OwnedWindow<QWidget> owned;
  QPointer<QWidget> window = &owned.adopt(new QWidget);
  window->show();

  owned.close();
  EXPECT_EQ(owned.get(), nullptr);
  EXPECT_FALSE(owned);
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());

  runDeferredDeletes();
  EXPECT_TRUE(window.isNull());
}

TEST(OwnedWindow, AClickHandlerMayCloseItsOwnWindowAndGoOnUsingIt)
{
  OwnedWindow<QWidget> owned;
  QWidget& window = owned.adopt(new QWidget);
  auto* button = new QPushButton(QStringLiteral("close"), &window);
  window.show();
  QString nameAfterClose;
  QObject::connect(button, &QPushButton::clicked, &window, [&] {
    owned.close();
    // The button is a child of the window, so reading it after close shows that the window is
    // still alive inside its own handler.
    nameAfterClose = button->text();
  });

  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(nameAfterClose, QStringLiteral("close"));
  EXPECT_EQ(owned.get(), nullptr);
  runDeferredDeletes();
}

TEST(OwnedWindow, ItsEndDeletesTheOpenWindowAndClosedOnesStillWaiting)
{
  QPointer<QWidget> first, second;
  {
    OwnedWindow<QWidget> owned;
    first = &owned.adopt(new QWidget);
    second = &owned.adopt(new QWidget); // closes the first
    EXPECT_EQ(owned.get(), second.data());
    ASSERT_FALSE(first.isNull());
  }
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second.isNull());
  // Both windows are already gone, so no queued deletion may reach them again.
  runDeferredDeletes(); // nothing left to delete twice
}

TEST(OwnedWindow, ARequestFromAWindowClosedBeforeLeavesTheNewOneOpen)
{
  OwnedWindow<QWidget> owned;
  QWidget* old = &owned.adopt(new QWidget);
  owned.close();
  QWidget& current = owned.adopt(new QWidget);

  // old is no longer the open window, so this request is ignored.
  owned.closeIfOpen(old);
  EXPECT_EQ(owned.get(), &current);
  owned.closeIfOpen(&current);
  EXPECT_EQ(owned.get(), nullptr);
  runDeferredDeletes();
}

TEST(OwnedWindow, AMessageBoxLoopOfTheWindowHoldsTheDeletionBack)
{
  OwnedWindow<QWidget> owned;
  QPointer<QWidget> window = &owned.adopt(new QWidget);
  {
    // While the guard lives, the window's deletion is held back even though deferred deletes are
    // delivered.
    const NestedLoopGuard guard(window);
    owned.close();
    runDeferredDeletes();
    EXPECT_FALSE(window.isNull());
  }
  runDeferredDeletes();
  EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace spherion
