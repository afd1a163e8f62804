// What opening a scenario checks and what it leaves: only a regular file is read, the spheres
// must be able to start where it puts them, the read-outs begin afresh, and the scenario's
// name and description are shown.
#include "scenario_fixture.h"

#include "scenario_file.h"
#include "scenario_files.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace spherion::testing {
namespace {

using ScenarioChecksTest = ScenarioTest;

// The fields that show what the set-up computes, not what is typed.
const char* const kReadOuts[] = {"txtAA", "txtAB", "txtDN", "txtDT",
                                 "txtDC", "txtAN", "txtAT", "txtAC"};

std::map<QString, QString> readOuts(const std::map<QString, QString>& texts)
{
  std::map<QString, QString> only;
  for (const char* name : kReadOuts)
    for (int k = 0; k < 3; ++k)
      only[indexed(name, k)] = texts.at(indexed(name, k));
  return only;
}

// A pipe that no one writes would hold the window for ever; a device is no scenario. Both are
// refused at once with one message. Should the open wait again, the alarm fails the test.
TEST_F(ScenarioChecksTest, APipeOrADeviceIsRefusedWithoutWaiting)
{
  const QString pipe = path(QStringLiteral("pipe.spherion.json"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const ShownScenario before = shown();
  ::alarm(60);
  press(QKeySequence::Open, pipe);
  EXPECT_TRUE(dragAndDrop(config(), {QUrl::fromLocalFile(pipe)}));
  press(QKeySequence::Open, QStringLiteral("/dev/zero"));
  ::alarm(0);

  ASSERT_EQ(fakes.messages.boxes.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    const QString& text = fakes.messages.boxes[n].text;
    EXPECT_TRUE(text.contains((n < 2 ? pipe : QStringLiteral("/dev/zero")) +
                              QStringLiteral(": not a regular file")))
        << text.toStdString();
  }
  EXPECT_EQ(shown(), before);
}

struct PlaceCase {
  const char* centres;
  const char* says; // nullptr: the file opens
};

// A sphere must start wholly inside the box and apart from the other; touching is allowed.
TEST_F(ScenarioChecksTest, CentresNoRunCanStartFromRefuseTheFile)
{
  const PlaceCase cases[] = {
      {R"("posA": [1000, 0, 0])", "Sphere A at (1000, 0, 0) is not wholly inside the box: each "
                                  "coordinate of its centre must lie from -212.5 to 212.5."},
      {R"("posA": [1e308, 0, 0])", "Sphere A at (1e+308, 0, 0) is not wholly inside the box"},
      {R"("posB": [0, -212.6, 0])", "Sphere B at (0, -212.6, 0) is not wholly inside the box"},
      {R"("posA": [0, 0, 5], "posB": [0, 0, -5])",
       "The spheres overlap: their centres are 10 apart, less than 20."},
      // Without posB, B stands where start-up places it.
      {R"("posA": [0, -111.25, 0])", "The spheres overlap: their centres are 0 apart"},
      {R"("posA": [0, 0, 10], "posB": [0, 0, -10])", nullptr},
      {R"("posA": [212.5, 212.5, -212.5])", nullptr},
  };
  for (const PlaceCase& c : cases) {
    const QString file = write(QStringLiteral("centres.spherion.json"),
                               QByteArray("{\"massA\": \"3\", ") + c.centres + "}");
    type(QStringLiteral("txtMA"), QStringLiteral("typed"));
    const ShownScenario before = shown();
    fakes.messages.boxes.clear();
    press(QKeySequence::Open, file);
    if (!c.says) {
      EXPECT_TRUE(fakes.messages.boxes.empty()) << c.centres;
      EXPECT_EQ(field(QStringLiteral("txtMA"))->text(), QStringLiteral("3")) << c.centres;
      continue;
    }
    ASSERT_EQ(fakes.messages.boxes.size(), 1u) << c.centres;
    const QString& text = fakes.messages.boxes[0].text;
    EXPECT_TRUE(text.contains(file + QStringLiteral(": ") + QLatin1String(c.says)))
        << text.toStdString();
    EXPECT_EQ(shown(), before) << c.centres;
  }
  // The example that starts with the spheres touching opens.
  fakes.messages.boxes.clear();
  press(QKeySequence::Open,
        exampleScenario(QStringLiteral("touching-sliding-apart.spherion.json")));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(app->state().a().position.z, 10.0);
}

// After a run the read-outs show its directions, angles and collision frame. A scenario
// opened then begins as start-up does: the read-outs as they were then, and no collision
// frame for the next run's set-up to show.
TEST_F(ScenarioChecksTest, OpeningAfterARunShowsTheReadOutsAsAtStartUp)
{
  const std::map<QString, QString> startUp = readOuts(configTexts());
  press(QKeySequence::Open, exampleScenario(QStringLiteral("equal-masses-head-on.spherion.json")));
  click(QStringLiteral("cmdStart"));
  ASSERT_GT(tickUntil([this] { return app->state().hitCountAB > 0; }, 100), 0);
  endRun();
  ASSERT_NE(readOuts(configTexts()), startUp);
  ASSERT_EQ(field(QStringLiteral("txtDN(0)"))->text(), QStringLiteral("-1.00000"));

  press(QKeySequence::Open, exampleScenario(QStringLiteral("glancing-blow.spherion.json")));
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(readOuts(configTexts()), startUp);

  // The next run's set-up shows no frame yet, as the first run after start-up does.
  click(QStringLiteral("cmdStart"));
  for (const char* name : {"txtDN", "txtDT", "txtDC"})
    EXPECT_EQ(field(indexed(name, 0))->text(), QStringLiteral("0.00000")) << name;
  EXPECT_EQ(field(QStringLiteral("txtAN(0)"))->text(), QStringLiteral("90.0"));
  endRun();
}

// The caption stays the window's own until a scenario is open, then names its file; the
// description is the window's tip and what a screen reader hears of it.
TEST_F(ScenarioChecksTest, TheCaptionNamesTheScenarioAndTheTipDescribesIt)
{
  const QString caption = QStringLiteral("Spherion Configuration");
  EXPECT_EQ(config()->windowTitle(), caption);
  EXPECT_TRUE(config()->toolTip().isEmpty());

  const QString example = exampleScenario(QStringLiteral("glancing-blow.spherion.json"));
  const QString description = QString::fromStdString(
      scenario::readScenarioFile(QFile::encodeName(example).toStdString()).scenario.description);
  ASSERT_TRUE(description.startsWith(QLatin1String("A passes B")));
  press(QKeySequence::Open, example);
  EXPECT_EQ(config()->windowTitle(), caption + QStringLiteral(" – glancing-blow.spherion.json"));
  EXPECT_TRUE(config()->toolTip().contains(description)) << config()->toolTip().toStdString();
  EXPECT_EQ(config()->accessibleDescription(), description);

  // Markup in a description is shown as written.
  press(QKeySequence::Open,
        write(QStringLiteral("marked.json"), R"({"description": "A <b>bold</b> claim & more"})"));
  EXPECT_EQ(config()->windowTitle(), caption + QStringLiteral(" – marked.json"));
  EXPECT_TRUE(
      config()->toolTip().contains(QLatin1String("A &lt;b&gt;bold&lt;/b&gt; claim &amp; more")))
      << config()->toolTip().toStdString();

  press(QKeySequence::Open, write(QStringLiteral("plain.json"), "{}"));
  EXPECT_EQ(config()->windowTitle(), caption + QStringLiteral(" – plain.json"));
  EXPECT_TRUE(config()->toolTip().isEmpty());
  EXPECT_TRUE(config()->accessibleDescription().isEmpty());
}

// Until a folder has been chosen, the open dialog starts among the shipped examples, found
// in the data folders as the program's other files are.
TEST_F(ScenarioChecksTest, TheFirstOpenDialogStartsInTheExamples)
{
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString examples = data.filePath(QStringLiteral("spherion/scenarios"));
  ASSERT_TRUE(QDir().mkpath(examples));
  const QByteArray previous = qgetenv("XDG_DATA_DIRS");
  qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));

  press(QKeySequence::Open);
  press(QKeySequence::Open, write(QStringLiteral("chosen.json"), "{}"));
  press(QKeySequence::Open);
  qputenv("XDG_DATA_DIRS", previous);

  ASSERT_EQ(fakes.files.asked.size(), 3u);
  EXPECT_EQ(QDir(fakes.files.asked[0].question.start), QDir(examples));
  EXPECT_EQ(QDir(fakes.files.asked[1].question.start), QDir(examples));
  EXPECT_EQ(QDir(fakes.files.asked[2].question.start), QDir(dir.path()));
  EXPECT_EQ(examplesFolderIn({data.filePath(QStringLiteral("none")), data.path() + "/spherion"}),
            examples);
}

// A run can leave a sphere past a wall plane at a contact; such places are not saved, since
// the file could not be opened again.
TEST_F(ScenarioChecksTest, PlacesNoRunCanStartFromAreNotSaved)
{
  app->state().b().position = {0, 0, 220};
  const QString file = path(QStringLiteral("outside.spherion.json"));
  press(QKeySequence::Save, file);
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(
      file + QStringLiteral(": Sphere B at (0, 0, 220) is not wholly inside the box")))
      << fakes.messages.boxes[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
} // namespace spherion::testing
