/*
 * Opens scenario files by the Open shortcut, drag and drop, the background menu and the command
 * line, and checks what the configuration window shows afterwards. Each test drives the app
 * through the ScenarioTest fixture. press, type and dragAndDrop act as the user. fakes.files
 * records every file dialog and answers it, and fakes.messages collects message boxes instead of
 * showing them. shown() takes one snapshot of the fields, the tick box and both sphere positions,
 * so a single comparison covers everything a file can change. The tests expect an open to raise no
 * input-check message; the texts are checked only when a run starts.
 */
#include "scenario_fixture.h"

#include "command_line.h"
#include "parameter_check.h"

#include <QGroupBox>
#include <QMenu>

namespace spherion::testing {
namespace {

using ScenarioOpenTest = ScenarioTest;

// Texts a user could never get past the input check, a number given as a JSON number, a
// box ticked and only A placed.
const QByteArray kOddScenario = R"({
  "formatVersion": 1,
  "massA": " 2.5e1", "massB": "abc", "speedA": 7.25, "speedB": "",
  "dirA": ["0", "-1", "0.1"], "dirB": ["x", "1", "1e400"],
  "posA": [-100.5, 20, 3],
  "collisionSituation": true
})";

TEST_F(ScenarioOpenTest, OpeningFillsTheFieldsAsWrittenTicksTheBoxAndPlacesTheSpheres)
{
  // B first stands where another file put it: a file without posB puts it back at its
  // start-up place.
  press(QKeySequence::Open, exampleScenario(QStringLiteral("glancing-blow.spherion.json")));
  ASSERT_EQ(app->state().b().position.y, 12.0);
  // Typing into a read-out makes it differ from start-up. The later expectation of "0" therefore
  // shows that opening also resets read-outs.
  type(QStringLiteral("txtAA(0)"), QStringLiteral("output"));
  // This snapshot is the base. Only the parts the odd file sets are overwritten below, so anything
  // else the open changed would fail the comparison.
  ShownScenario expected = shown();

  press(QKeySequence::Open, write(QStringLiteral("odd.spherion.json"), kOddScenario));

  // No box appears, even though texts like "abc" and "" would fail the input check.
  EXPECT_TRUE(fakes.messages.boxes.empty());
  // The JSON number 7.25 arrives as the text "7.25". Every string value arrives unchanged, blanks
  // included.
  const std::map<QString, QString> texts = {
      {"txtMA", " 2.5e1"}, {"txtMB", "abc"},      {"txtVA", "7.25"},   {"txtVB", ""},
      {"txtDA(0)", "0"},   {"txtDA(1)", "-1"},    {"txtDA(2)", "0.1"}, {"txtDB(0)", "x"},
      {"txtDB(1)", "1"},   {"txtDB(2)", "1e400"},
  };
  for (const auto& [name, text] : texts)
    expected.texts[name] = text;
  // A read-out shows what it showed at start-up.
  expected.texts["txtAA(0)"] = "0";
  expected.ticked = true;
  expected.posA = {-100.5, 20, 3};
  // B's expected place comes from a fresh state given the start-up constants rather than from a
  // literal, so this test follows any change to those constants.
  SimState startUp;
  applyStartupConstants(startUp);
  expected.posB = startUp.b().position;
  EXPECT_EQ(shown(), expected);

  // There is one dialog for each Open press, so two in all, and the one checked here is the
  // second.
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  const FakeFileChooser::Asked& asked = fakes.files.asked.back();
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.parent, config());
  // The dialog's filter must offer the double extension, not just *.json.
  EXPECT_TRUE(asked.question.filter.contains(QLatin1String("*.spherion.json")));
}

TEST_F(ScenarioOpenTest, OpenedTextsMeetTheInputCheckOnlyWhenARunStarts)
{
  // The file is named without the .spherion part, and it still opens.
  press(QKeySequence::Open, write(QStringLiteral("odd.json"), kOddScenario));
  ASSERT_TRUE(fakes.messages.boxes.empty());

  // Start runs the input check. Several texts are bad, yet only one box is expected, and it names
  // B's mass.
  click(QStringLiteral("cmdStart"));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, QString::fromUtf8(messages::kMassB));
  // The run must not start after the complaint.
  EXPECT_EQ(app->phase(), RunPhase::Idle);
}

// Describes one way an open can fail, together with the text the resulting message must contain.
struct BadFile {
  const char* label;
  const char* contents; // null: no file at all; "/": a folder
  // This text must appear in the box in addition to the file's path.
  const char* complaint;
};

// Lets gtest print the label, instead of raw bytes, when it names a failing case.
void PrintTo(const BadFile& c, std::ostream* os)
{
  *os << c.label;
}

class BadScenarioTest : public ScenarioTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadScenarioTest, OneMessageNamesTheFileAndNothingChanges)
{
  const BadFile& c = GetParam();
  QString file = path(QStringLiteral("bad.json"));
  // The "/" marker makes a folder named bad.json in place of a file. A null contents leaves the
  // path absent, so the file is never written.
  if (c.contents && QByteArray(c.contents) == "/")
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bad.json")));
  else if (c.contents)
    file = write(QStringLiteral("bad.json"), c.contents);

  // Opening an example and typing into a field makes "before" differ from start-up. A failed open
  // that reset or half-filled the window would then fail the final comparison.
  press(QKeySequence::Open, exampleScenario(QStringLiteral("corner-rebound.spherion.json")));
  type(QStringLiteral("txtMA"), QStringLiteral("typed"));
  const ShownScenario before = shown();

  press(QKeySequence::Open, file);

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  const FakeMessages::Box& box = fakes.messages.boxes[0];
  EXPECT_TRUE(box.error);
  EXPECT_EQ(box.parent, config());
  // On failure the box's text is streamed, so the actual message is visible.
  EXPECT_TRUE(box.text.contains(file)) << box.text.toStdString();
  EXPECT_TRUE(box.text.contains(QLatin1String(c.complaint))) << box.text.toStdString();
  // A failed open leaves every field, the tick and both positions exactly as they were.
  EXPECT_EQ(shown(), before);
}

// WrongType gives dirA two entries where three are expected. WrongTick gives a string where a
// boolean belongs. NewerFormat uses a formatVersion above what the reader takes.
const BadFile kBadFiles[] = {
    {"Missing", nullptr, "No such file"},
    {"AFolder", "/", "cannot read"},
    {"NotJson", "{\"massA\": \"10\",", "not JSON"},
    {"NotAnObject", "[\"10.0\"]", "expected a JSON object"},
    {"WrongType", R"({"formatVersion": 1, "massA": "5", "dirA": ["1", "0"]})", "dirA"},
    {"WrongTick", R"({"collisionSituation": "yes"})", "collisionSituation"},
    {"NewerFormat", R"({"formatVersion": 3, "massA": "5"})", "newer"},
};

// gtest parameter names must be alphanumeric, so each case is named by its label.
INSTANTIATE_TEST_SUITE_P(Kinds, BadScenarioTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ScenarioOpenTest, AFileDroppedOnTheWindowOrAFieldOpens)
{
  const QString file = exampleScenario(QStringLiteral("glancing-blow.spherion.json"));
  // The same file is dropped first on the window and then on a field.
  for (QWidget* target :
       std::initializer_list<QWidget*>{config(), field(QStringLiteral("txtVB"))}) {
    // Retyping txtVB before each drop makes the second pass prove that the field drop also opened
    // the file.
    type(QStringLiteral("txtVB"), QStringLiteral("typed"));
    EXPECT_TRUE(dragAndDrop(target, {QUrl::fromLocalFile(file)}))
        << target->objectName().toStdString();
    // The field took the file, not its name as text.
    EXPECT_EQ(field(QStringLiteral("txtVB"))->text(), QStringLiteral("0"));
    // B at y 12 is where this example places it.
    EXPECT_EQ(app->state().b().position.y, 12.0);
  }
  // Drops open the file directly, without asking any dialog.
  EXPECT_TRUE(fakes.files.asked.empty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(ScenarioOpenTest, DragsOfAnythingButOneLocalFileAreNotTaken)
{
  const QUrl file =
      QUrl::fromLocalFile(exampleScenario(QStringLiteral("glancing-blow.spherion.json")));
  // The refused drags are two files at once, a non-local URL, and an empty list.
  const QList<QList<QUrl>> drags = {
      {file, QUrl::fromLocalFile(exampleScenario(QStringLiteral("step-limit.spherion.json")))},
      {QUrl(QStringLiteral("https://example.org/a.spherion.json"))},
      {},
  };
  const ShownScenario before = shown();
  for (const QList<QUrl>& urls : drags)
    EXPECT_FALSE(dragAndDrop(config(), urls)) << urls.size();
  EXPECT_EQ(shown(), before);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(ScenarioOpenTest, TheBackgroundMenuHoldsOpenAndSave)
{
  auto* frame = config()->findChild<QGroupBox*>(QStringLiteral("fraN"));
  ASSERT_NE(frame, nullptr);
  // A mouse context-menu event inside the normal-vector frame opens the background menu.
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), frame->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(frame, &event);

  QMenu* menu = config()->scenarioMenu();
  ASSERT_TRUE(menu->isVisible());
  QStringList texts;
  // An empty text marks a separator.
  for (QAction* action : menu->actions())
    texts << action->text();
  // The list of keys and the guide follow the two, then the graphs, the replay and the
  // laboratory, each group after a separator.
  EXPECT_EQ(texts,
            QStringList({QStringLiteral("Open scenario…"), QStringLiteral("Save scenario…"),
                         QString(), QStringLiteral("Keyboard and mouse…"),
                         QStringLiteral("Learner's guide"), QString(), QStringLiteral("Graphs…"),
                         QStringLiteral("Replay…"), QStringLiteral("Laboratory…")}));

  // The answer is queued before the action is triggered, because Open asks the file dialog
  // synchronously.
  fakes.files.answers << exampleScenario(QStringLiteral("step-limit.spherion.json"));
  menu->actions().constFirst()->trigger();
  menu->close();
  ASSERT_EQ(fakes.files.asked.size(), 1u);
  EXPECT_FALSE(fakes.files.asked[0].save);
  // These two values come from the step-limit example and show it was opened.
  EXPECT_EQ(field(QStringLiteral("txtDA(1)"))->text(), QStringLiteral("0"));
  EXPECT_EQ(app->state().a().position.z, 100.0);
}

TEST_F(ScenarioOpenTest, TheNextSessionsDialogStartsInTheFolderChosenLast)
{
  press(QKeySequence::Open, write(QStringLiteral("odd.json"), kOddScenario));
  // Saving suggests the file that is open.
  press(QKeySequence::Save);
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  // The save dialog starts at the path of the file that was opened.
  EXPECT_EQ(fakes.files.asked[1].question.start, path(QStringLiteral("odd.json")));

  app.reset();
  // Flushing DeferredDelete runs pending deleteLater calls, so the old windows are gone before the
  // new app starts.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fakes.files.asked.clear();
  // A new Application is built on the same fakes, like a second session. The folder chosen last
  // must carry over to it.
  app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
  ASSERT_TRUE(app->start());
  ASSERT_TRUE(QTest::qWaitForWindowActive(config()));
  // Both presses have no answer queued, so each dialog is only asked and then cancelled.
  press(QKeySequence::Open);
  press(QKeySequence::Save);
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  for (const FakeFileChooser::Asked& asked : fakes.files.asked)
    EXPECT_EQ(QDir(asked.question.start), QDir(dir.path()));
}

// The program as main() starts it, with the file named on its command line.
TEST_F(ScenarioOpenTest, TheCommandLinesFileIsOpenAtStartUp)
{
  const QString good = write(QStringLiteral("odd.json"), kOddScenario);
  app.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
  // The argument list has the program name first, as main passes it.
  ASSERT_TRUE(app->start(parseCommandLine({QStringLiteral("spherion"), good})));
  EXPECT_TRUE(config()->isVisible());
  EXPECT_EQ(field(QStringLiteral("txtMB"))->text(), QStringLiteral("abc"));
  EXPECT_TRUE(chkCS()->isChecked());
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(ScenarioOpenTest, ABadFileAtStartUpIsReportedAndTheProgramGoesOn)
{
  // "{" alone is not valid JSON.
  const QString bad = write(QStringLiteral("bad.json"), "{");
  // This is the fixture's start-up window, before any open.
  const ShownScenario defaults = shown();
  app.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
  ASSERT_TRUE(app->start(parseCommandLine({QStringLiteral("spherion"), bad})));

  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_TRUE(fakes.messages.boxes[0].text.contains(bad));
  EXPECT_TRUE(config()->isVisible());
  EXPECT_EQ(app->phase(), RunPhase::Idle);
  EXPECT_EQ(shown(), defaults);
  // A bad file at start-up must not end the program.
  EXPECT_EQ(quits, 0);
}

} // namespace
} // namespace spherion::testing
