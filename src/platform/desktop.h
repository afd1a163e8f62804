#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace spherion {

class FileChooser;

enum class WindowMode { Normal, Minimised };

// Called, from the event loop, when opening an address fails after openUrl has returned;
// the text is what the desktop said about it, possibly empty.
using OpenFailed = std::function<void(const QString& reason)>;

// Starting other programs without waiting for them. Returns whether the start succeeded.
class ProcessLauncher {
public:
  virtual ~ProcessLauncher() = default;
  // The system looks a bare `program` name up, Windows in the current folder first, where
  // anything may lie under that name; findProgram gives a full path that leaves it out.
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             WindowMode mode) = 0;
  // Opens a file or a web address in the desktop's default application. False when that
  // fails at once; some desktops hand the address to an opener that fails only later, and
  // then `failed` is called.
  virtual bool openUrl(const QString& url, OpenFailed failed) = 0;
};

// Modal message boxes with one OK button, and questions answered yes or no. The window of
// `parent` stays open until the box is gone, whatever asks it to close meanwhile.
class MessageSink {
public:
  virtual ~MessageSink() = default;
  virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;   // stop icon
  virtual void message(QWidget* parent, const QString& title, const QString& text) = 0; // no icon
  // Yes and No, No the default; true for Yes.
  virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
};

class Beeper {
public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

// The real desktop: QProcess, QDesktopServices or xdg-open, QMessageBox, QApplication::beep.
class SystemLauncher final : public ProcessLauncher {
public:
  SystemLauncher();
  ~SystemLauncher() override;
  SystemLauncher(const SystemLauncher&) = delete;
  SystemLauncher& operator=(const SystemLauncher&) = delete;

  bool startDetached(const QString& program, const QStringList& arguments,
                     WindowMode mode) override;
  bool openUrl(const QString& url, OpenFailed failed) override;

  // Openers started by openUrl that have not finished yet.
  int pendingOpens() const;

private:
  std::unique_ptr<QObject> openers_;
};

class SystemMessages final : public MessageSink {
public:
  void error(QWidget* parent, const QString& title, const QString& text) override;
  void message(QWidget* parent, const QString& title, const QString& text) override;
  bool question(QWidget* parent, const QString& title, const QString& text) override;
};

class SystemBeeper final : public Beeper {
public:
  void beep() override;
};

// The services together, as the application hands them to its windows.
struct Desktop {
  ProcessLauncher& launcher;
  MessageSink& messages;
  Beeper& beeper;
  FileChooser* files = nullptr; // null: the system's file dialogs
};

} // namespace spherion
