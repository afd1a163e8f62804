#pragma once

#include "desktop.h"
#include "file_chooser.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace spherion::testing {

// Records every program start and opened address. Programs listed in `available` start,
// or every one while `everyProgramStarts` holds; addresses open while `urlsOpen` holds. An
// address that opened may still fail afterwards, as a desktop opener does: failLater()
// reports that for every one so far.
class FakeLauncher final : public ProcessLauncher {
public:
  struct Start {
    QString program;
    QStringList arguments;
    WindowMode mode;
  };
  std::vector<Start> starts;
  QStringList opened;
  QStringList available;
  bool everyProgramStarts = false;
  bool urlsOpen = true;

  bool startDetached(const QString& program, const QStringList& arguments, WindowMode mode) override
  {
    starts.push_back({program, arguments, mode});
    return everyProgramStarts || available.contains(program);
  }
  bool openUrl(const QString& url, OpenFailed failed) override
  {
    opened << url;
    if (urlsOpen)
      pendingFailures.push_back(std::move(failed));
    return urlsOpen;
  }
  void failLater(const QString& reason)
  {
    std::vector<OpenFailed> failures;
    failures.swap(pendingFailures);
    for (const OpenFailed& failed : failures)
      failed(reason);
  }

  std::vector<OpenFailed> pendingFailures;
};

// Records message boxes instead of showing them. Questions are answered from a queue; with
// no answer left the user says No.
class FakeMessages final : public MessageSink {
public:
  struct Box {
    bool error; // with the error icon
    QString title;
    QString text;
    QPointer<QWidget> parent;
  };
  std::vector<Box> boxes;
  std::vector<Box> questions;
  QList<bool> answers;

  bool question(QWidget* parent, const QString& title, const QString& text) override
  {
    questions.push_back({false, title, text, parent});
    return !answers.isEmpty() && answers.takeFirst();
  }

  void error(QWidget* parent, const QString& title, const QString& text) override
  {
    boxes.push_back({true, title, text, parent});
  }
  void message(QWidget* parent, const QString& title, const QString& text) override
  {
    boxes.push_back({false, title, text, parent});
  }
};

class FakeBeeper final : public Beeper {
public:
  int beeps = 0;
  std::function<void()> onBeep;

  void beep() override
  {
    ++beeps;
    if (onBeep)
      onBeep();
  }
};

// Answers file dialogs from a queue instead of showing them, and records what each asked.
// With no answer left the user cancels.
class FakeFileChooser final : public FileChooser {
public:
  struct Asked {
    bool save;
    FileQuestion question;
    QPointer<QWidget> parent;
  };
  std::vector<Asked> asked;
  QStringList answers;

  QString openFile(QWidget* parent, const FileQuestion& question) override
  {
    return answer(false, parent, question);
  }
  QString saveFile(QWidget* parent, const FileQuestion& question) override
  {
    return answer(true, parent, question);
  }

private:
  QString answer(bool save, QWidget* parent, const FileQuestion& question)
  {
    asked.push_back({save, question, parent});
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

struct FakeDesktop {
  FakeLauncher launcher;
  FakeMessages messages;
  FakeBeeper beeper;
  FakeFileChooser files;
  Desktop desktop() { return Desktop{launcher, messages, beeper, &files}; }
};

} // namespace spherion::testing
