#pragma once

#include "app_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace spherion::testing {

class KeysTest : public AppTest {
protected:
  void SetUp() override
  {
    AppTest::SetUp();
    fakes.launcher.starts.clear(); // the version check at start-up
  }
};

// The help text and the document, with the current directory moved to a scratch folder for
// each test.
class HelpTextTest : public KeysTest {
protected:
  void SetUp() override
  {
    KeysTest::SetUp();
    ASSERT_TRUE(scratch.isValid());
    previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
    // Keep an installed copy of the program's data out of the picture.
    for (const char* name : {"XDG_DATA_DIRS", "XDG_DATA_HOME"}) {
      saved.emplace_back(name, qgetenv(name));
      qputenv(name, scratch.filePath("nowhere").toLocal8Bit());
    }
  }
  void TearDown() override
  {
    for (const auto& [name, value] : saved)
      value.isNull() ? qunsetenv(name) : qputenv(name, value);
    QDir::setCurrent(previous);
    KeysTest::TearDown();
  }
  void writeHelpFile() { writeFile("spherion.txt"); }
  void writeDocument() { writeFile("3collisn.pdf"); }
  void writeFile(const char* name)
  {
    QFile file(scratch.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("help\n");
  }

  QTemporaryDir scratch;
  QString previous;
  std::vector<std::pair<const char*, QByteArray>> saved;
};

} // namespace spherion::testing
