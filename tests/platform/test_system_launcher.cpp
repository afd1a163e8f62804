#include "desktop.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace spherion {
namespace {

// The program falls back to the desktop's default viewer, or stays silent for the version
// check, exactly when starting a program fails; a missing program must report failure.
TEST(SystemLauncher, AMissingProgramReportsThatItDidNotStart)
{
  SystemLauncher launcher;
  const QString missing =
      QStringLiteral("spherion-missing-%1.exe").arg(QUuid::createUuid().toString(QUuid::Id128));
  EXPECT_FALSE(launcher.startDetached(missing, {QStringLiteral("argument")}, WindowMode::Normal));
  EXPECT_FALSE(launcher.startDetached(missing, {}, WindowMode::Minimised));
}

} // namespace
} // namespace spherion
