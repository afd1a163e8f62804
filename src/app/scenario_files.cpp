/*
 * Opens and saves scenario files for the configuration window. Opening reads the file and places
 * the spheres on a copy of the state, using the file's centres or the start-up ones where a centre
 * is absent. If checkStartPlaces finds a problem, the file is refused before the window or the
 * state changes. Only after that check are the fields, positions and restitution set, the
 * collision frame reset and the opened_ callback told. Saving builds a Scenario from the fields
 * and the state and refuses a target that is not a regular file or placements no run could start
 * from. Every failure goes through fail(), which shows a message box and, for a file named on the
 * command line, also prints the detail to stderr. The dialog variants remember the folder that was
 * chosen.
 */
#include "scenario_files.h"

#include "config_window.h"
#include "data_files.h"
#include "file_chooser.h"
#include "scenario_file.h"
#include "sim_state.h"
#include "slot_layout.h"
#include "start_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace spherion {

namespace {

// The default suffix the save dialog gives to a name typed without one.
const QString kSuffix = QStringLiteral("spherion.json");
const QString kErrorTitle = QStringLiteral("error");

// Where the last scenario was chosen, kept between sessions.
const QString kFolderKey = QStringLiteral("scenarios/folder");
// The shipped examples' folder in a data folder.
const QString kExamplesFolder = QStringLiteral("scenarios");

std::string fileName(const QString& path)
{
  // Converts to the file system's local 8-bit encoding for the std::string file reader.
  return QFile::encodeName(path).toStdString();
}

QString shown(const std::string& text)
{
  // The reverse of fileName(), for the reader's and writer's messages.
  return QString::fromLocal8Bit(text);
}

QString filter()
{
  return QCoreApplication::translate("ScenarioFiles",
                                     "Spherion scenario (*.spherion.json *.json);;All files (*)");
}

// One message for every way a file can fail; its detail names the file.
QString notOpened(const QString& detail)
{
  return QCoreApplication::translate("ScenarioFiles", "The scenario could not be opened.\n\n%1")
      .arg(detail);
}

QString notSaved(const QString& detail)
{
  return QCoreApplication::translate("ScenarioFiles", "The scenario could not be saved.\n\n%1")
      .arg(detail);
}

void place(PixelPoint& pos, const PixelPoint& startUp, const std::optional<scenario::Centre>& at)
{
  // A centre the file leaves out falls back to the start-up place.
  pos = at ? xyzOf(*at) : startUp;
}

QString number(double value)
{
  return QString::fromStdString(shortestNumber(value));
}

QString describe(const StartPlaceProblem& p)
{
  // An overlap is reported by the centres' distance; any other problem means a sphere outside the
  // box.
  if (p.kind == StartPlaceProblem::Kind::Overlap)
    return QCoreApplication::translate(
               "ScenarioFiles", "The spheres overlap: their centres are %1 apart, less than %2.")
        .arg(number(p.distance), number(p.apart));
  const QString text =
      p.kind == StartPlaceProblem::Kind::OutsideA
          ? QCoreApplication::translate("ScenarioFiles",
                                        "Sphere A at (%1, %2, %3) is not wholly inside the box: "
                                        "each coordinate of its centre must lie from %4 to %5.")
          : QCoreApplication::translate("ScenarioFiles",
                                        "Sphere B at (%1, %2, %3) is not wholly inside the box: "
                                        "each coordinate of its centre must lie from %4 to %5.");
  // The allowed range is symmetric: with a reach of r, each coordinate must lie from -r to r.
  return text.arg(number(p.centre.x), number(p.centre.y), number(p.centre.z), number(-p.reach),
                  number(p.reach));
}

// Why no run could start with the spheres where `placed` has them; empty when one can.
QString startPlaceFault(const SimState& placed)
{
  const auto problem = checkStartPlaces(placed);
  return problem ? describe(*problem) : QString();
}

} // namespace

QString examplesFolderIn(const QStringList& dataFolders)
{
  // The first data folder that holds a scenarios folder wins, in the list's order.
  for (const QString& folder : dataFolders) {
    QString examples = QDir(folder).filePath(kExamplesFolder);
    if (QFileInfo(examples).isDir())
      return examples;
  }
  return {};
}

ScenarioFiles::ScenarioFiles(SimState& state, ConfigWindow& window, MessageSink& messages,
                             FileChooser& files, std::function<bool()> allowed)
    : state_(state), window_(window), messages_(messages), files_(files),
      allowed_(std::move(allowed))
{
  QObject::connect(&window, &ConfigWindow::openScenarioRequested, &window, [this] {
    // allowed_ is asked at every request, so the phase in force at that moment decides.
    if (allowed_())
      chooseAndOpen();
  });
  QObject::connect(&window, &ConfigWindow::saveScenarioRequested, &window, [this] {
    if (allowed_())
      chooseAndSave();
  });
  QObject::connect(&window, &ConfigWindow::scenarioDropped, &window,
                   [this](const QString& path) { openIfAllowed(path); });
}

bool ScenarioFiles::openIfAllowed(const QString& path)
{
  // When not allowed, open() is not called at all, so there is no message either.
  return allowed_() && open(path);
}

void ScenarioFiles::fail(const QString& message, const QString& detail, Told told)
{
  // Only the detail goes to the terminal; the box gets the full message.
  if (told == Told::AlsoOnTerminal)
    std::fprintf(stderr, "spherion: %s\n", detail.toLocal8Bit().constData());
  messages_.error(&window_, kErrorTitle, message);
}

bool ScenarioFiles::open(const QString& path, Told told)
{
  const scenario::ReadResult read = scenario::readScenarioFile(fileName(path));
  if (!read.ok()) {
    fail(notOpened(shown(read.message)), shown(read.message), told);
    return false;
  }
  const scenario::Scenario& s = read.scenario;
  SimState startUp;
  // A fresh state given the start-up constants supplies the default places for absent centres.
  applyStartupConstants(startUp);
  // A copy, so a refused file leaves state_ untouched.
  SimState placed = state_;
  place(placed.a().position, startUp.a().position, s.posA);
  place(placed.b().position, startUp.b().position, s.posB);
  if (const QString fault = startPlaceFault(placed); !fault.isEmpty()) {
    const QString detail = path + QStringLiteral(": ") + fault;
    fail(notOpened(detail), detail, told);
    return false;
  }
  // The texts go in unchecked; they meet the input check only when a run starts.
  window_.setParameterTexts(scenario::parameterTextsOf(s));
  window_.setCollisionSituationTicked(s.collisionSituation);
  state_.a().position = placed.a().position;
  state_.b().position = placed.b().position;
  state_.restitution = {s.restitution, s.wallRestitution};
  // As after start-up: no collision yet, so the first run's set-up shows no reference frame.
  state_.frame = CollisionFrame{};
  window_.showStartReadOuts();
  current_ = path;
  description_ = QString::fromStdString(s.description);
  window_.showScenario(QFileInfo(path).fileName(), description_);
  // The callback is optional; nobody may have set it.
  if (opened_)
    opened_();
  return true;
}

bool ScenarioFiles::save(const QString& path)
{
  scenario::Scenario s;
  // The fields are saved as typed, even when they would not pass the input check.
  scenario::setParameterTexts(s, window_.parameterTexts());
  s.posA = elementsOf(state_.a().position);
  s.posB = elementsOf(state_.b().position);
  s.collisionSituation = window_.collisionSituationTicked();
  s.restitution = state_.restitution.spheres;
  s.wallRestitution = state_.restitution.walls;
  s.description = description_.toStdString();
  // The file is replaced through a new one renamed over it, which would put a plain file in
  // place of a device or a pipe rather than write to it.
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    fail(notSaved(path + QStringLiteral(": ") +
                  QCoreApplication::translate("ScenarioFiles", "not a regular file")),
         {});
    return false;
  }
  // A run can leave the spheres where no run may start (a contact at a wall); such a file
  // could not be opened again.
  if (const QString fault = startPlaceFault(state_); !fault.isEmpty()) {
    fail(notSaved(path + QStringLiteral(": ") + fault), {});
    return false;
  }
  // A returned message means the write failed.
  if (const auto error = scenario::writeScenarioFile(fileName(path), s)) {
    fail(notSaved(shown(*error)), {});
    return false;
  }
  current_ = path;
  window_.showScenario(QFileInfo(path).fileName(), description_);
  return true;
}

bool ScenarioFiles::chooseAndOpen()
{
  QString start = lastChosenFolder(kFolderKey);
  if (start.isEmpty())
    start = examplesFolderIn(dataFolders());
  const QString path = files_.openFile(
      &window_,
      {QCoreApplication::translate("ScenarioFiles", "Open scenario"), start, filter(), {}});
  if (path.isEmpty())
    return false;
  // The folder is remembered before opening, so it is kept even when the file is then refused.
  rememberChosenFolder(kFolderKey, path);
  return open(path);
}

bool ScenarioFiles::chooseAndSave()
{
  // After an open or a save, the dialog suggests that file itself rather than just its folder.
  const QString start = current_.isEmpty() ? lastChosenFolder(kFolderKey) : current_;
  const QString path =
      files_.saveFile(&window_, {QCoreApplication::translate("ScenarioFiles", "Save scenario"),
                                 start, filter(), kSuffix});
  if (path.isEmpty())
    return false;
  rememberChosenFolder(kFolderKey, path);
  return save(path);
}

} // namespace spherion
