#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdio>

namespace spherion::bench {

// Prints "shown" as soon as the window of that name paints for the first time, then ends
// the event loop, so that a script can time a program's start from outside.
class FirstPaint final : public QObject {
public:
  explicit FirstPaint(QString windowName) : windowName_(std::move(windowName))
  {
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (!done_ && event->type() == QEvent::Paint && watched->objectName() == windowName_) {
      done_ = true;
      std::fputs("shown\n", stdout);
      std::fflush(stdout);
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return false;
  }

private:
  QString windowName_;
  bool done_ = false;
};

} // namespace spherion::bench
