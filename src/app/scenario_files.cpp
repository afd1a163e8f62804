#include "scenario_files.h"

#include "config_window.h"
#include "file_chooser.h"
#include "scenario_file.h"
#include "sim_state.h"

#include <QFile>
#include <QFileInfo>

namespace spherion {

namespace {

const QString kFilter = QStringLiteral("Spherion scenario (*.spherion.json *.json);;All files (*)");
const QString kSuffix = QStringLiteral("spherion.json");
const QString kErrorTitle = QStringLiteral("error");

// Where the last scenario was chosen, kept between sessions.
const QString kFolderKey = QStringLiteral("scenarios/folder");

std::string fileName(const QString& path)
{
  return QFile::encodeName(path).toStdString();
}

QString shown(const std::string& text)
{
  return QString::fromLocal8Bit(text);
}

// One message for every way a file can fail; its detail names the file.
QString failed(const QString& action, const QString& detail)
{
  return QStringLiteral("The scenario could not be %1.\n\n%2").arg(action, detail);
}

ParameterTexts textsOf(const scenario::Scenario& s)
{
  ParameterTexts t;
  t.massA = s.massA;
  t.massB = s.massB;
  t.speedA = s.speedA;
  t.speedB = s.speedB;
  t.dirA = s.dirA;
  t.dirB = s.dirB;
  return t;
}

void place(MagVector& pos, const MagVector& startUp, const std::optional<scenario::Centre>& at)
{
  for (int k = 1; k <= 3; ++k)
    pos[k] = at ? (*at)[k - 1] : startUp[k];
}

scenario::Centre centreOf(const MagVector& pos)
{
  return {pos[1], pos[2], pos[3]};
}

} // namespace

ScenarioFiles::ScenarioFiles(SimState& state, ConfigWindow& window, MessageSink& messages,
                             FileChooser& files)
    : state_(state), window_(window), messages_(messages), files_(files)
{}

bool ScenarioFiles::open(const QString& path)
{
  const scenario::ReadResult read = scenario::readScenarioFile(fileName(path));
  if (!read.ok()) {
    messages_.error(&window_, kErrorTitle, failed(QStringLiteral("opened"), shown(read.message)));
    return false;
  }
  const scenario::Scenario& s = read.scenario;
  window_.setParameterTexts(textsOf(s));
  window_.setCollisionSituationTicked(s.collisionSituation);
  SimState startUp;
  applyStartupConstants(startUp);
  place(state_.posA, startUp.posA, s.posA);
  place(state_.posB, startUp.posB, s.posB);
  current_ = path;
  return true;
}

bool ScenarioFiles::save(const QString& path)
{
  const ParameterTexts t = window_.parameterTexts();
  scenario::Scenario s;
  s.massA = t.massA;
  s.massB = t.massB;
  s.speedA = t.speedA;
  s.speedB = t.speedB;
  s.dirA = t.dirA;
  s.dirB = t.dirB;
  s.posA = centreOf(state_.posA);
  s.posB = centreOf(state_.posB);
  s.collisionSituation = window_.collisionSituationTicked();
  // The file is replaced through a new one renamed over it, which would put a plain file in
  // place of a device or a pipe rather than write to it.
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    messages_.error(&window_, kErrorTitle,
                    failed(QStringLiteral("saved"), path + QStringLiteral(": not a regular file")));
    return false;
  }
  if (const auto error = scenario::writeScenarioFile(fileName(path), s)) {
    messages_.error(&window_, kErrorTitle, failed(QStringLiteral("saved"), shown(*error)));
    return false;
  }
  current_ = path;
  return true;
}

bool ScenarioFiles::chooseAndOpen()
{
  const QString path = files_.openFile(
      &window_, {QStringLiteral("Open scenario"), lastChosenFolder(kFolderKey), kFilter, {}});
  if (path.isEmpty())
    return false;
  rememberChosenFolder(kFolderKey, path);
  return open(path);
}

bool ScenarioFiles::chooseAndSave()
{
  const QString start = current_.isEmpty() ? lastChosenFolder(kFolderKey) : current_;
  const QString path =
      files_.saveFile(&window_, {QStringLiteral("Save scenario"), start, kFilter, kSuffix});
  if (path.isEmpty())
    return false;
  rememberChosenFolder(kFolderKey, path);
  return save(path);
}

} // namespace spherion
