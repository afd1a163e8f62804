#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace spherion::testing {

// Acts once a message box runs its event loop: the first step straight away, the second
// after the events that the first one posted have had their turn, and then answers the box.
// Watches while the returned timer lives.
inline std::unique_ptr<QTimer> whileABoxRuns(std::function<void()> first,
                                             std::function<void()> second)
{
  auto poll = std::make_unique<QTimer>();
  poll->setInterval(0);
  QObject::connect(poll.get(), &QTimer::timeout, [timer = poll.get(), first, second] {
    if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      return;
    timer->stop();
    first();
    QTimer::singleShot(0, [second] {
      second();
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        box->button(QMessageBox::Ok)->click();
    });
  });
  poll->start();
  return poll;
}

} // namespace spherion::testing
