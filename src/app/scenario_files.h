#pragma once

#include <QString>

namespace spherion {

class ConfigWindow;
class FileChooser;
class MessageSink;
struct SimState;

// Scenario files in the program. Opening one fills the ten parameter fields with its texts
// as they are, sets "collision situation" and places the spheres; the fields meet the input
// check only when a run starts, as typed ones do. Saving writes the fields as they read now
// and where the spheres would start. Whoever owns this decides when either is allowed.
class ScenarioFiles {
public:
  ScenarioFiles(SimState& state, ConfigWindow& window, MessageSink& messages, FileChooser& files);

  // False, after one message naming the file and what is wrong, when the file cannot be
  // used; then the fields and the spheres stay as they were.
  bool open(const QString& path);
  // False, after one message, when the file could not be written; then it is as it was.
  bool save(const QString& path);

  // The same through a file dialog that starts where the last file was chosen. False also
  // when the user cancels.
  bool chooseAndOpen();
  bool chooseAndSave();

private:
  SimState& state_;
  ConfigWindow& window_;
  MessageSink& messages_;
  FileChooser& files_;
  QString current_; // the file opened or saved last, suggested for the next save
};

} // namespace spherion
