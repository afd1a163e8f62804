#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>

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

// Shows a window of the configuration window's size, filled by `fill`, and runs the event
// loop until its first paint: the yardsticks the program's start-up is compared with.
template <typename Fill>
int showComparisonWindow(QApplication& qtApp, Fill fill)
{
  const FirstPaint shown(QStringLiteral("window"));
  QWidget window;
  window.setObjectName(QStringLiteral("window"));
  window.setFixedSize(441, 433);
  fill(window);
  window.show();
  return qtApp.exec();
}

} // namespace spherion::bench
