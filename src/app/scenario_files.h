#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace spherion {

class ConfigWindow;
class FileChooser;
class MessageSink;
struct SimState;

// Scenario files in the program. Opening one fills the ten parameter fields with its texts
// as they are, sets "collision situation", places the spheres and shows the read-outs as
// start-up does; the fields meet the input check only when a run starts, as typed ones do,
// but centres that no run could start from refuse the file. Saving writes the fields as they
// read now, where the spheres would start, and the description of the scenario opened.
// Whoever owns this decides when the window's requests are answered.
class ScenarioFiles {
public:
  // Answers the window's Ctrl+O and Ctrl+S (and their menu entries) and a file dropped onto
  // it, each only while `allowed` says so.
  ScenarioFiles(SimState& state, ConfigWindow& window, MessageSink& messages, FileChooser& files,
                std::function<bool()> allowed);

  // Who hears of a file that cannot be used: the window, and for a file named on the command
  // line, the terminal that named it too (before the message box waits for its OK).
  enum class Told { InWindow, AlsoOnTerminal };

  // False, after one message naming the file and what is wrong, when the file cannot be
  // used; then the fields and the spheres stay as they were.
  bool open(const QString& path, Told told = Told::InWindow);
  // open(), or false at once while not allowed.
  bool openIfAllowed(const QString& path);
  // Told after a file has been opened, when whoever shows the set-up elsewhere must follow.
  void setOpened(std::function<void()> opened) { opened_ = std::move(opened); }
  // False, after one message, when the file could not be written; then it is as it was.
  bool save(const QString& path);

  // The same through a file dialog that starts where the last file was chosen (opening, the
  // first time: in the shipped examples). False also when the user cancels.
  bool chooseAndOpen();
  bool chooseAndSave();

private:
  // The message in a box; the detail also on the terminal when so told.
  void fail(const QString& message, const QString& detail, Told told = Told::InWindow);

  SimState& state_;
  ConfigWindow& window_;
  MessageSink& messages_;
  FileChooser& files_;
  std::function<bool()> allowed_;
  std::function<void()> opened_;
  QString current_;     // the file opened or saved last, suggested for the next save
  QString description_; // of the scenario opened last, written back when it is saved
};

// The folder of the shipped example scenarios among these data folders; empty when none has
// one.
QString examplesFolderIn(const QStringList& dataFolders);

} // namespace spherion
