/*
 * Checks the program as start-up leaves it: the configuration window's place, size, texts,
 * buttons, frames, font and colours, the simulation constants and sphere places, the version-check
 * tool launch, and the Quit and Version buttons. Most tests use the AppTest fixture's ready app.
 * VersionCheckTest rebuilds the app under a chosen PATH and current folder and reads
 * fakes.launcher, which records starts without running anything. Colour checks render widgets with
 * grab() and count pixels within a tolerance of a colour rather than demanding exact pixel values.
 */
#include "app_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>

#include "collision_view.h"
#include "sim_state.h"
#include "surface_layout.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

#include <cmath>

namespace spherion::testing {
namespace {

using StartupTest = AppTest;

TEST_F(StartupTest, ShowsTheConfigurationWindowWithItsDefaultTexts)
{
  ASSERT_TRUE(config()->isVisible());
  EXPECT_EQ(config()->objectName(), "frmConfig");
  EXPECT_EQ(config()->windowTitle(), "Spherion Configuration");
  // 450, 615 twips with a 6615 x 6495 twip inside, at 15 twips per pixel.
  EXPECT_EQ(config()->pos(), QPoint(30, 41));
  EXPECT_EQ(config()->size(), QSize(441, 433));

  std::map<QString, QString> expected{
      {"txtMA", "10.0"}, {"txtMB", "10.0"}, {"txtVA", "50.0"}, {"txtVB", "30.0"}};
  // At start-up every direction shows "1" and every angle shows "0", on all three axes.
  for (int k = 0; k < 3; ++k) {
    for (const char* direction : {"txtDA", "txtDB", "txtDN", "txtDT", "txtDC"})
      expected[indexed(direction, k)] = "1";
    for (const char* angle : {"txtAA", "txtAB", "txtAN", "txtAT", "txtAC"})
      expected[indexed(angle, k)] = "0";
  }
  EXPECT_EQ(configTexts(), expected);
  // Every line edit is right-aligned. The mask ignores vertical alignment bits.
  for (QLineEdit* f : config()->findChildren<QLineEdit*>())
    EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight)
        << f->objectName().toStdString();

  // All run buttons are enabled at start-up.
  EXPECT_EQ(runButtons(), allRunButtons(true));
  EXPECT_EQ(button("cmdStart")->text(), "start");
  EXPECT_EQ(button("cmdQuit")->text(), "quit");
  EXPECT_EQ(button("cmdVersion")->text(), "version");
  EXPECT_EQ(button("cmdHelp")->text(), "help");
  EXPECT_EQ(button("cmdSimulation")->text(), "simulation\r\n");
  EXPECT_TRUE(button("cmdStart")->isDefault());

  auto* chkCS = config()->findChild<QCheckBox*>("chkCS");
  ASSERT_NE(chkCS, nullptr);
  EXPECT_EQ(chkCS->text(), "collision situation");
  EXPECT_FALSE(chkCS->isChecked());
  EXPECT_TRUE(chkCS->isEnabled());

  const std::map<QString, QString> frames{{"fraA", "sphere A"},
                                          {"fraB", "sphere B"},
                                          {"fraN", "normal vector"},
                                          {"fraT", "tangent vector"},
                                          {"fraC", "cousin vector"},
                                          {"fraMA", "mass"},
                                          {"fraVB", "velocity"},
                                          {"fraDAA", "direction and angle"},
                                          {"fraDAC", "direction and angle"}};
  for (const auto& [name, caption] : frames) {
    auto* frame = config()->findChild<QGroupBox*>(name);
    ASSERT_NE(frame, nullptr) << name.toStdString();
    EXPECT_EQ(frame->title(), caption);
  }

  const QFontInfo font(field("txtMA")->font());
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(font.pointSize(), 9);

  // No status window exists until a batch run is started.
  EXPECT_EQ(app->statusWindow(), nullptr);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

// Start-up with a version-check tool in a folder on the search path and another one in the
// current folder, which is the one a bare program name would reach on Windows.
class VersionCheckTest : public AppTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(onPath.isValid());
    ASSERT_TRUE(current.isValid());
    // Putting a tool in both folders makes a start of the current-folder copy visible in
    // fakes.launcher.
    putTool(onPath.path());
    putTool(current.path());
    // The current folder and PATH are saved before AppTest::SetUp, so the fixture's own start-up
    // already runs inside the changed folder.
    previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    savedPath = qgetenv("PATH");
    AppTest::SetUp();
  }
  void TearDown() override
  {
    // The base TearDown runs first, so the app is gone before PATH and the folder are restored.
    AppTest::TearDown();
    qputenv("PATH", savedPath);
    QDir::setCurrent(previousFolder);
  }

  static void putTool(const QString& folder)
  {
    QFile tool(QDir(folder).filePath(QStringLiteral("revscan.exe")));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    // The script does nothing. The fake launcher never runs it, and it only has to exist and be
    // executable by its owner.
    tool.write("#!/bin/sh\n");
    tool.close();
    ASSERT_TRUE(tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  // Runs start-up again, in a fresh program, with this search path.
  void startWithPath(const QString& path)
  {
    app.reset();
    // Starts recorded by the fixture's own start-up are cleared, so only this start-up's are
    // counted.
    fakes.launcher.starts.clear();
    // PATH is set before the new app is built, so its start-up search sees it.
    qputenv("PATH", path.toLocal8Bit());
    app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
    ASSERT_TRUE(app->start());
  }

  QTemporaryDir onPath, current;
  QString previousFolder;
  QByteArray savedPath;
};

TEST_F(VersionCheckTest, StartsTheToolOnTheSearchPathMinimisedWithTheVersionFromItsNumbers)
{
  startWithPath(onPath.path());
  ASSERT_EQ(fakes.launcher.starts.size(), 1u);
  const FakeLauncher::Start& start = fakes.launcher.starts.front();
  EXPECT_EQ(start.program, QDir(onPath.path()).filePath("revscan.exe"));
  EXPECT_EQ(start.arguments, QStringList({"Spherion(spherion)", "1.8"}));
  EXPECT_EQ(start.mode, WindowMode::Minimised);
  // The fake starts nothing; nobody is told.
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_TRUE(fakes.launcher.opened.isEmpty());
}

TEST_F(VersionCheckTest, NeverStartsTheToolInTheCurrentFolderAndGoesOnWithoutOne)
{
  const QString separator = QDir::listSeparator();
  // "." and the empty entry both name the current folder on a POSIX search path, and the last
  // entry does not exist. None of them may lead to a start.
  startWithPath(QStringLiteral(".") + separator + separator + QDir::currentPath() + "/nowhere");
  EXPECT_TRUE(fakes.launcher.starts.empty());
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_TRUE(config()->isVisible());
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

TEST_F(StartupTest, FixesTheConstantsAndPlacesTheSpheresApartOnTheYAxis)
{
  const SimState& s = app->state();
  // kPi must equal 4·atan(1) exactly, not just closely.
  EXPECT_EQ(kPi, 4 * std::atan(1.0));
  EXPECT_EQ(s.timeStep, 0.3);
  EXPECT_EQ(s.a().radius, 10);
  EXPECT_EQ(s.b().radius, 10);
  EXPECT_EQ(s.traceHalf, layout::kTraceHalf);
  EXPECT_EQ(app->collisionView()->scene().drawHalf, layout::kDrawHalf);
  // A sits at +traceHalf/2 on y and B at -traceHalf/2, so they start apart by traceHalf.
  EXPECT_EQ(s.a().position, (Vec3{0, layout::kTraceHalf / 2, 0}));
  EXPECT_EQ(s.b().position, (Vec3{0, -layout::kTraceHalf / 2, 0}));
  EXPECT_EQ(s.a().speed, 0);
  EXPECT_EQ(s.a().velocity, Vec3{});
  // Mass stays zero until Start reads the fields.
  EXPECT_EQ(s.a().mass, 0);
}

// Height in pixels of a frame's caption line, above anything placed inside the frame.
constexpr int kCaptionStrip = 14;

// Counts pixels of a rendered widget that are close to a colour.
int pixelsNear(const QImage& image, const QColor& colour, int tolerance = 60)
{
  // A pixel counts when the sum of its absolute channel differences is within the tolerance. For
  // example, (0, 0, 200) against blue (0, 0, 255) differs by 55, so it counts at the default
  // tolerance of 60.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <=
          tolerance)
        ++count;
    }
  return count;
}

TEST_F(StartupTest, InputFieldsAreLightGreenAndFrameCaptionsCarryTheirColour)
{
  const QColor lightGreen(128, 255, 128);
  const QImage input = field("txtMA")->grab().toImage();
  // The sample point sits at a quarter of the width, away from the right-aligned digits, so it
  // hits background.
  EXPECT_EQ(input.pixelColor(input.width() / 4, input.height() / 2), lightGreen);
  const QImage output = field("txtAA(0)")->grab().toImage();
  EXPECT_NE(output.pixelColor(output.width() / 4, output.height() / 2), lightGreen);

  // The digits stay black even inside a coloured frame.
  const QImage digits = field("txtDN(0)")->grab().toImage();
  // Dark pixels must be present and blue ones absent, even though this field sits in a blue frame.
  EXPECT_GT(pixelsNear(digits, Qt::black, 150), 0);
  EXPECT_EQ(pixelsNear(digits, QColor(0, 0, 255)), 0);

  const std::map<QString, QColor> colours{{"fraDAA", QColor(0, 0, 255)},
                                          {"fraDAB", QColor(255, 0, 0)},
                                          {"fraDAN", QColor(0, 0, 255)},
                                          {"fraDAT", QColor(255, 0, 0)},
                                          {"fraDAC", QColor(0, 128, 0)}};
  for (const auto& [name, colour] : colours) {
    auto* frame = config()->findChild<QGroupBox*>(name);
    ASSERT_NE(frame, nullptr);
    // Each axis label inside the frame is drawn in the frame's colour.
    for (QLabel* axis : frame->findChildren<QLabel*>())
      EXPECT_GT(pixelsNear(axis->grab().toImage(), colour), 0)
          << name.toStdString() << " " << axis->text().toStdString();
    // The outer frame's caption, in the strip above the inner frames.
    const QImage outer = frame->parentWidget()->grab().toImage();
    EXPECT_GT(pixelsNear(outer.copy(0, 0, outer.width(), kCaptionStrip), colour), 0)
        << name.toStdString();
  }
  // "mass" and "velocity" keep the ordinary caption colour.
  const QImage mass = config()->findChild<QGroupBox*>("fraMA")->grab().toImage();
  EXPECT_EQ(pixelsNear(mass.copy(0, 0, mass.width(), kCaptionStrip), QColor(0, 0, 255)), 0);
  // Black pixels in the strip show that the caption is drawn at all.
  EXPECT_GT(pixelsNear(mass.copy(0, 0, mass.width(), kCaptionStrip), Qt::black, 150), 0);
}

TEST_F(StartupTest, QuitAndTheWindowFrameBothEndTheProgram)
{
  click("cmdQuit");
  // quits counts calls of the quit callback given to Application.
  EXPECT_EQ(quits, 1);
  config()->close();
  // Closing the window by its frame calls the same callback a second time.
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(fakes.messages.boxes.empty());
}

TEST_F(StartupTest, VersionOpensOneVersionWindowWhateverTheClicks)
{
  click("cmdVersion");
  click("cmdVersion");
  const auto windows = QApplication::topLevelWidgets();
  // Only visible top-level windows named frmAbout are counted, so the second click must not add
  // another one.
  const auto count = std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
    return w->objectName() == QLatin1String("frmAbout") && w->isVisible();
  });
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(fakes.messages.boxes.empty());
  EXPECT_EQ(runButtons(), allRunButtons(true));
}

} // namespace
} // namespace spherion::testing
