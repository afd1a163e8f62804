#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace spherion {

enum class WindowMode { Normal, Minimised };

// Starting other programs without waiting for them. Returns whether the start succeeded.
class ProcessLauncher {
public:
  virtual ~ProcessLauncher() = default;
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             WindowMode mode) = 0;
  // Opens a file or a web address in the desktop's default application.
  virtual bool openUrl(const QString& url) = 0;
};

// Modal message boxes with one OK button. The window of `parent` stays open until the box
// is gone, whatever asks it to close meanwhile.
class MessageSink {
public:
  virtual ~MessageSink() = default;
  virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;   // stop icon
  virtual void message(QWidget* parent, const QString& title, const QString& text) = 0; // no icon
};

class Beeper {
public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

// The real desktop: QProcess, QDesktopServices, QMessageBox, QApplication::beep.
class SystemLauncher final : public ProcessLauncher {
public:
  bool startDetached(const QString& program, const QStringList& arguments, WindowMode mode) override;
  bool openUrl(const QString& url) override;
};

class SystemMessages final : public MessageSink {
public:
  void error(QWidget* parent, const QString& title, const QString& text) override;
  void message(QWidget* parent, const QString& title, const QString& text) override;
};

class SystemBeeper final : public Beeper {
public:
  void beep() override;
};

// The three together, as the application hands them to its windows.
struct Desktop {
  ProcessLauncher& launcher;
  MessageSink& messages;
  Beeper& beeper;
};

} // namespace spherion
