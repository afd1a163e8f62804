/*
 * Runs the batch simulation from the "simulation" button for each BatchCase and compares every
 * status field and configuration field with a reference. The reference is computed by the physics
 * functions on a freshly started SimState fed the same parameter texts. Observers on the direction
 * fields and on the beep check the button phase at the moment things happen. "close" must then
 * restore the start positions, clear the angles and the derived vectors, and leave fields from
 * which a second run gives the same status.
 */
#include "app_fixture.h"

#include "batch_run.h"
#include "config_texts.h"
#include "parameter_check.h"
#include "run_start.h"
#include "sim_state.h"
#include "status_texts.h"
#include "surface_layout.h"

#include <QApplication>
#include <QPointer>

namespace spherion::testing {
namespace {

// The same batch run done by the physics alone, from a freshly started state.
struct Reference {
  // State after the batch finished.
  SimState state;
  BatchOutcome outcome;
  StatusTexts status;
  // Formatted after beginBatchRun and before runBatch, so it shows any direction rewrite the
  // set-up made.
  ConfigTexts setUp; // as the set-up at the start shows the fields
  // Formatted after runBatch, matching what the window's fields should show when the result is
  // displayed.
  ConfigTexts shown;
};

// Mirrors the program's order: constants, parameter check (it must report no error), set-up, then
// the run with default hooks; the texts are captured between those steps.
std::unique_ptr<Reference> referenceRun(const ParameterTexts& texts)
{
  auto r = std::make_unique<Reference>();
  applyStartupConstants(r->state);
  EXPECT_FALSE(checkParameters(r->state, texts).has_value());
  beginBatchRun(r->state, nullptr);
  r->setUp = formatConfig(configValuesWithAngles(r->state));
  StepHooks quiet;
  r->outcome = runBatch(r->state, quiet);
  r->status = statusTexts(r->state);
  r->shown = formatConfig(configValuesWithAngles(r->state));
  return r;
}

// typed overrides only the listed fields; the others keep their start-up text. elapsed set to null
// skips the exact check of elapsed time.
struct BatchCase {
  const char* label;
  std::map<QString, QString> typed;
  bool collides;
  const char* elapsed; // checked when given
};

// Lets gtest print a failing parameter by its label instead of its bytes.
void PrintTo(const BatchCase& c, std::ostream* os)
{
  *os << c.label;
}

class BatchRunTest : public AppTest, public ::testing::WithParamInterface<BatchCase> {
protected:
  void typeCase()
  {
    for (const auto& [name, text] : GetParam().typed)
      type(name, text);
  }

  // Every status field by name.
  std::map<QString, QString> statusTextsShown() const
  {
    // Keyed by object name, which is the same key set expectedStatus builds.
    std::map<QString, QString> texts;
    for (QLineEdit* f : app->statusWindow()->findChildren<QLineEdit*>())
      texts[f->objectName()] = f->text();
    return texts;
  }

  // Builds the expected status field map from the reference. Collision coordinates come from the
  // contact only when the case collides; otherwise they are expected as "0.0".
  std::map<QString, QString> expectedStatus(const Reference& r) const
  {
    std::map<QString, QString> texts{{"txtET", QString::fromStdString(r.status.txtET)},
                                     {"txtCTAB", QString::fromStdString(r.status.txtCTAB)}};
    const ContactTexts contacts = contactTexts(r.outcome.contact);
    for (int k = 0; k < 3; ++k) {
      const auto put = [&](const char* name, const std::string& text) {
        texts[indexed(name, k)] = QString::fromStdString(text);
      };
      put("txtCTA", r.status.txtCTA[k]);
      put("txtCTB", r.status.txtCTB[k]);
      put("txtCOA", r.status.txtCOA[k]);
      put("txtCOB", r.status.txtCOB[k]);
      put("txtCOABA", GetParam().collides ? contacts.txtCOABA[k] : "0.0");
      put("txtCOABB", GetParam().collides ? contacts.txtCOABB[k] : "0.0");
    }
    return texts;
  }
};

// Flattens ConfigTexts into the field-name map configTexts() returns: 4 scalar fields plus 10 rows
// of 3, which makes 34 entries.
std::map<QString, QString> textsOf(const ConfigTexts& t)
{
  const ParameterTexts& p = t.parameters;
  std::map<QString, QString> m{{"txtMA", QString::fromStdString(p.massA)},
                               {"txtMB", QString::fromStdString(p.massB)},
                               {"txtVA", QString::fromStdString(p.speedA)},
                               {"txtVB", QString::fromStdString(p.speedB)}};
  // The pointers point into p and t, so they are valid only for this call.
  const std::pair<const char*, const TextTriple*> rows[] = {
      {"txtDA", &p.dirA},  {"txtDB", &p.dirB},  {"txtAA", &t.txtAA}, {"txtAB", &t.txtAB},
      {"txtDN", &t.txtDN}, {"txtDT", &t.txtDT}, {"txtDC", &t.txtDC}, {"txtAN", &t.txtAN},
      {"txtAT", &t.txtAT}, {"txtAC", &t.txtAC}};
  for (const auto& [name, row] : rows)
    for (int k = 0; k < 3; ++k)
      m[indexed(name, k)] = QString::fromStdString((*row)[k]);
  return m;
}

TEST_P(BatchRunTest, RunsFromTheButtonIntoTheStatusWindowAndCloseRestoresTheStart)
{
  typeCase();
  // Taken from the window's own parameter texts after typing, so both runs start from identical
  // input.
  const auto reference = referenceRun(config()->parameterTexts());
  // Guards the table: the case's collides flag must agree with the physics.
  ASSERT_EQ(reference->outcome.end == BatchEnd::Collision, GetParam().collides);

  // Whenever the set-up rewrites a direction during the run, the buttons must be in the
  // running phase; the beep marks the finished phase.
  int runningChecks = 0;
  // "close" later rewrites the directions after the status window is gone; the null check keeps
  // those changes out of the count.
  const auto observeRunning = [&] {
    if (!app->statusWindow())
      return;
    ++runningChecks;
    EXPECT_FALSE(app->statusWindow()->closeButton()->isEnabled());
    EXPECT_EQ(runButtons(), allRunButtons(false));
  };
  for (const char* name : {"txtDA", "txtDB"})
    for (int k = 0; k < 3; ++k)
      QObject::connect(field(indexed(name, k)), &QLineEdit::textChanged, config(), observeRunning);
  bool finishedAtBeep = false;
  // At the beep the run is finished: close is enabled, but the run buttons are still disabled.
  fakes.beeper.onBeep = [&] {
    finishedAtBeep = app->statusWindow() && app->statusWindow()->closeButton()->isEnabled() &&
                     runButtons() == allRunButtons(false);
  };

  // The whole batch runs inside this click, so the beep and the result are already there
  // afterwards.
  click("cmdSimulation");

  EXPECT_EQ(fakes.beeper.beeps, 1);
  EXPECT_TRUE(finishedAtBeep);
  EXPECT_TRUE(fakes.messages.boxes.empty());
  StatusWindow* status = app->statusWindow();
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(status->windowTitle(), "Spherion Status");
  EXPECT_TRUE(status->closeButton()->isEnabled());
  EXPECT_EQ(runButtons(), allRunButtons(false));
  EXPECT_EQ(statusTextsShown(), expectedStatus(*reference));
  if (GetParam().elapsed) {
    EXPECT_EQ(statusField("txtET")->text(), GetParam().elapsed);
  }
  EXPECT_EQ(configTexts(), textsOf(reference->shown));
  // "collision situation" stays usable while the result is shown.
  auto* chkCS = config()->findChild<QCheckBox*>("chkCS");
  // The click lands at x 6, half way down the checkbox.
  QTest::mouseClick(chkCS, Qt::LeftButton, {}, QPoint(6, chkCS->height() / 2));
  EXPECT_TRUE(chkCS->isChecked());

  const auto firstStatus = statusTextsShown();
  QTest::mouseClick(status->closeButton(), Qt::LeftButton);

  // The app drops its pointer at once; the widget itself is deleted only when deferred deletes are
  // flushed below.
  EXPECT_EQ(app->statusWindow(), nullptr);
  const QPointer<StatusWindow> closed = status;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_NE(w->objectName(), "frmStatus");
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_TRUE(config()->isVisible());
  // Close puts the spheres back at their start: A at +kTraceHalf/2 and B at −kTraceHalf/2 on y.
  EXPECT_EQ(app->state().a().position, (Vec3{0, layout::kTraceHalf / 2, 0}));
  EXPECT_EQ(app->state().b().position, (Vec3{0, -layout::kTraceHalf / 2, 0}));
  const auto afterClose = configTexts();
  for (const auto& [name, text] : afterClose) {
    // The prefix "txtA" selects the angle rows (txtAA, txtAB, txtAN, txtAT, txtAC) and no
    // parameter field.
    if (name.startsWith("txtA")) {
      EXPECT_EQ(text, "0.0") << name.toStdString();
    }
  }
  for (const char* name : {"txtDN", "txtDT", "txtDC"})
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(afterClose.at(indexed(name, k)), "0.00000");

  // A second run from the fields as "close" left them repeats the first, with a ticked
  // "collision situation" that a batch run never reads.
  fakes.beeper.onBeep = nullptr;
  click("cmdSimulation");
  ASSERT_NE(app->statusWindow(), nullptr);
  EXPECT_EQ(statusTextsShown(), firstStatus);
  EXPECT_EQ(fakes.beeper.beeps, 2);
  // The directions a run changed are written while it still holds the buttons, so such a
  // run was observed while running.
  const bool directionsChanged =
      reference->setUp.parameters.dirA != reference->shown.parameters.dirA ||
      reference->setUp.parameters.dirB != reference->shown.parameters.dirB;
  // Direction writes happen only when the set-up changed a direction, so the count is non-zero
  // exactly in those cases.
  EXPECT_EQ(runningChecks > 0, directionsChanged);
}

// clang-format off
const BatchCase kBatchCases[] = {
    {"Defaults", {}, true, nullptr},
    {"HeadOn",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "-1"}, {"txtDA(2)", "0"},
      {"txtDB(0)", "0"}, {"txtDB(1)", "1"}, {"txtDB(2)", "0"}},
     true, nullptr},
    {"TouchInTheFirstStep",
     {{"txtDA(0)", "0"}, {"txtDA(1)", "-1"}, {"txtDA(2)", "0"}, {"txtVA", "1000"}, {"txtVB", "0"}},
     true, "0.1"},
    {"ParallelNeverMeet",
     {{"txtDA(0)", "1"}, {"txtDA(1)", "0"}, {"txtDA(2)", "0"},
      {"txtDB(0)", "1"}, {"txtDB(1)", "0"}, {"txtDB(2)", "0"}, {"txtVB", "50"}},
     false, "600.0"},
    {"BothStill", {{"txtVA", "0"}, {"txtVB", "0"}}, false, "600.0"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inputs, BatchRunTest, ::testing::ValuesIn(kBatchCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace spherion::testing
