// In Japanese every window, menu, file dialog and message speaks Japanese; only the fixed
// captions (and names such as the program's and the keys') stay as they are written.
#include "graphs_fixture.h"

#include "about_launcher.h"
#include "about_window.h"
#include "draw_window.h"
#include "parameter_check.h"
#include "program_language.h"
#include "trace_surface.h"

#include <QAbstractButton>
#include <QAbstractSeries>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QMenu>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

namespace spherion::testing {
namespace {

// The captions the windows keep in every language, longest first so that a caption inside
// another goes with it; then what reads the same in Japanese.
const char* const kKept[] = {"Spherion Configuration",
                             "Spherion Sphere Trace",
                             "Spherion Status",
                             "Spherion Draw",
                             "collision coordinates",
                             "collision count AB",
                             "collision count xyz",
                             "collision situation",
                             "direction and angle",
                             "elapse time (sec)",
                             "cousin vector",
                             "normal vector",
                             "tangent vector",
                             "coordinates",
                             "simulation",
                             "velocity",
                             "sphere A",
                             "sphere B",
                             "version",
                             "before",
                             "resume",
                             "after",
                             "close",
                             "error",
                             "start",
                             "stop",
                             "quit",
                             "help",
                             "mass",
                             "end",
                             "OK",
                             "Ctrl",
                             "Shift",
                             "Tab",
                             "Enter",
                             "Space",
                             "JSON",
                             "NUL",
                             "true",
                             "false",
                             "null",
                             "Spherion",
                             "Page Up",
                             "Page Down",
                             "Home",
                             "CSV",
                             "px"};

// What is left of a text once the kept words, file patterns, paths, quoted names, keys,
// axis letters and markup are taken out: any word of two Latin letters or more is English that
// should have been translated. The C library's own reason for a failed file is its own.
QString englishIn(QString text, bool keepCaptions = true)
{
  text.remove(QString::fromLocal8Bit(std::strerror(ENOENT)));
  for (const char* kept : kKept)
    if (keepCaptions || QChar::isUpper(char32_t(kept[0])))
      text.remove(QLatin1String(kept));
  // A scenario file's keys (massA, posB) are its own words, like a file's name.
  text.remove(QRegularExpression(QStringLiteral(
      "<[^>]*>|&[a-z]+;|\\*\\.[A-Za-z.]+|\"[^\"]*\"|/\\S+|(?<![A-Za-z])[xyz]+(?![A-Za-z])|"
      "(?<![A-Za-z])[a-z]+[A-Z][A-Za-z]*")));
  const QRegularExpressionMatch word =
      QRegularExpression(QStringLiteral("[A-Za-z]{2,}")).match(text);
  return word.hasMatch() ? word.captured() : QString();
}

// A spoken name may be a kept caption as it stands; one of ours that only borrows a
// caption's words ("sphere A mass") is said in Japanese throughout.
QString englishInSpoken(const QString& name)
{
  for (const char* kept : kKept)
    if (name == QLatin1String(kept))
      return QString();
  return englishIn(name, false);
}

class JapaneseModeTest : public GraphsTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), ProgramLanguage::Japanese));
    GraphsTest::SetUp();
  }
  void TearDown() override
  {
    GraphsTest::TearDown();
    removeLanguage();
  }

  void expectJapanese(const QString& text, const QString& where)
  {
    ++checked;
    EXPECT_EQ(englishIn(text), QString()) << where.toStdString() << ": " << text.toStdString();
  }

  void expectActions(const QList<QAction*>& actions, const QString& where)
  {
    for (QAction* a : actions)
      if (!a->isSeparator())
        expectJapanese(a->text(), where + QStringLiteral(" action"));
  }

  // What a screen reader says of a widget: its name and its description. A name Qt takes
  // from what the widget shows, like a description, may quote a caption ("start と同じく").
  void expectSpokenJapanese(QWidget* w, const QString& where)
  {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(spoken, nullptr) << where.toStdString();
    const QString name = spoken->text(QAccessible::Name);
    if (w->accessibleName().isEmpty()) {
      expectJapanese(name, where + QStringLiteral(" spoken name"));
    } else {
      ++checked;
      EXPECT_EQ(englishInSpoken(name), QString())
          << where.toStdString() << " spoken name: " << name.toStdString();
    }
    expectJapanese(spoken->text(QAccessible::Description),
                   where + QStringLiteral(" spoken description"));
  }

  // Everything a window shows or tells: its title, labels, buttons, frames, tooltips,
  // spoken names and descriptions, menus and charts.
  void expectWindowJapanese(QWidget* window)
  {
    ASSERT_NE(window, nullptr);
    const QString name = window->objectName();
    expectJapanese(window->windowTitle(), name + QStringLiteral(" title"));
    expectJapanese(window->toolTip(), name);
    expectJapanese(window->accessibleDescription(), name);
    expectSpokenJapanese(window, name);
    expectActions(window->actions(), name);
    for (QWidget* w : window->findChildren<QWidget*>()) {
      const QString where = name + QLatin1Char('/') + w->objectName();
      expectJapanese(w->toolTip(), where);
      expectJapanese(w->accessibleDescription(), where);
      expectSpokenJapanese(w, where);
      expectActions(w->actions(), where);
      if (auto* label = qobject_cast<QLabel*>(w))
        expectJapanese(label->text(), where);
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        expectJapanese(button->text(), where);
      if (auto* frame = qobject_cast<QGroupBox*>(w))
        expectJapanese(frame->title(), where);
      if (auto* menu = qobject_cast<QMenu*>(w))
        expectActions(menu->actions(), where);
      if (auto* view = qobject_cast<QChartView*>(w))
        expectChartJapanese(view->chart(), where);
    }
  }

  void expectChartJapanese(QChart* chart, const QString& where)
  {
    expectJapanese(chart->title(), where + QStringLiteral(" title"));
    for (QAbstractAxis* axis : chart->axes())
      expectJapanese(axis->titleText(), where + QStringLiteral(" axis"));
    for (QLegendMarker* marker : chart->legend()->markers())
      expectJapanese(marker->label(), where + QStringLiteral(" legend"));
  }

  // The file dialogs asked so far: their captions and filters.
  void expectDialogsJapanese()
  {
    for (const FakeFileChooser::Asked& a : fakes.files.asked) {
      expectJapanese(a.question.caption, QStringLiteral("dialog caption"));
      expectJapanese(a.question.filter, QStringLiteral("dialog filter"));
    }
    fakes.files.asked.clear();
  }

  void expectMessagesJapanese()
  {
    for (const FakeMessages::Box& box : fakes.messages.boxes) {
      EXPECT_EQ(box.title, "error");
      expectJapanese(box.text, QStringLiteral("message"));
    }
    fakes.messages.boxes.clear();
  }

  int checked = 0;
};

TEST(JapaneseModeCheck, FindsEnglishButKeepsTheFixedCaptions)
{
  EXPECT_EQ(englishIn(QStringLiteral("Save picture…")), "Save");
  EXPECT_EQ(englishIn(QStringLiteral("速さ /<br>(px per 1/3 s)")), "per");
  EXPECT_EQ(englishIn(QStringLiteral("Spherion Graphs")), "Graphs");
  EXPECT_EQ(englishIn(QStringLiteral("Spherion Sphere Trace")), "");
  EXPECT_EQ(englishIn(QStringLiteral("画像 (*.png *.jpg);;すべてのファイル (*)")), "");
  EXPECT_EQ(englishIn(QStringLiteral("モデルファイル \"planets2.csv\" を開けません。")), "");
  EXPECT_EQ(englishIn(QStringLiteral("球 A は x 1.0、y 2.0、［ﾏｳｽ：xy軸回転］")), "");
  EXPECT_EQ(englishIn(QStringLiteral("/tmp/run.csv: 書けません")), "");
  EXPECT_EQ(englishIn(QStringLiteral("the xy plane")), "the");
  EXPECT_EQ(englishIn(QStringLiteral("collision count xyz")), "");
  EXPECT_EQ(englishIn(QStringLiteral("massA: 真か偽")), "");
  // Spoken names: a caption on its own, but not one of ours built from a caption's words.
  EXPECT_EQ(englishInSpoken(QStringLiteral("sphere A")), "");
  EXPECT_EQ(englishInSpoken(QStringLiteral("elapse time (sec)")), "");
  EXPECT_EQ(englishInSpoken(QStringLiteral("sphere A mass")), "sphere");
  EXPECT_EQ(englishInSpoken(QStringLiteral("collision count, 球 B, y")), "collision");
  EXPECT_EQ(englishInSpoken(QStringLiteral("Spherion のアイコン")), "");
}

TEST_F(JapaneseModeTest, EveryWindowMenuDialogAndMessageSpeaksJapanese)
{
  // The configuration window and its background menu, then the version window.
  expectWindowJapanese(config());
  expectActions(config()->scenarioMenu()->actions(), QStringLiteral("scenario menu"));
  config()->keysAction()->trigger();
  expectWindowJapanese(config()->keysWindow());
  config()->keysWindow()->close();
  click("cmdVersion");
  expectWindowJapanese(app->about().window());
  app->about().window()->close();

  // The input check keeps its own Japanese messages.
  type("txtMA", "ten");
  click("cmdStart");
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, QString::fromUtf8(messages::kMassA));
  fakes.messages.boxes.clear();

  // A run to its collision, paused in the collision view: the trace, status and draw
  // windows, their menus and descriptions, and the graphs of the run so far.
  typeHeadOn();
  clickCheckBox();
  ASSERT_TRUE(chkCS()->isChecked());
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 2 * kCollisionStep), 0);
  trace()->picTrace()->describe(app->state());
  expectWindowJapanese(trace());
  expectWindowJapanese(app->statusWindow());
  expectWindowJapanese(draw());
  tools().showGraphs();
  ASSERT_NE(graphs(), nullptr);
  graphs()->refresh();
  expectWindowJapanese(graphs());

  // Every file dialog, each cancelled, then the messages of a failed export and of a
  // scenario that cannot be opened.
  tools().savePicture(trace(), trace()->picTrace()->image());
  tools().exportRun(trace());
  emit graphs()->savePlotsRequested();
  emit graphs()->exportDataRequested();
  ASSERT_EQ(fakes.files.asked.size(), 4u);
  expectDialogsJapanese();
  fakes.files.answers << path(QStringLiteral("no-such-folder/run.csv"));
  EXPECT_FALSE(tools().exportRun(trace()));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  expectMessagesJapanese();
  expectDialogsJapanese();
  QTest::mouseClick(draw()->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
  endRun();

  press(QKeySequence::Open);
  press(QKeySequence::Save);
  ASSERT_EQ(fakes.files.asked.size(), 2u);
  expectDialogsJapanese();
  press(QKeySequence::Open, write(QStringLiteral("broken.spherion.json"), "{\"massA\": true}"));
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  expectMessagesJapanese();

  // Enough was looked at for a pass to mean something.
  EXPECT_GT(checked, 300);
}

} // namespace
} // namespace spherion::testing
