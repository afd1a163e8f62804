#pragma once

#include "animated_run.h"
#include "application.h"
#include "batch_tool.h"
#include "config_window.h"
#include "fake_desktop.h"
#include "number_format.h"
#include "start.h"
#include "status_window.h"
#include "trace_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace spherion::testing {

// The name of element k of a field array: "txtDA(0)" is row x.
inline QString indexed(const char* name, int k)
{
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}

// A value as the status window shows it.
inline QString oneDecimal(double value)
{
  return QString::fromStdString(formatNumber(value, Pattern::OneDecimal));
}

// A started program with fake desktop services: start-up has run and frmConfig is shown.
class AppTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    app = std::make_unique<Application>(fakes.desktop(), [this] { ++quits; });
    ASSERT_TRUE(app->start());
  }

  void TearDown() override
  {
    app.reset();
    // Windows closed by a handler are deleted once the event loop would run again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ConfigWindow* config() const { return app->configWindow(); }

  QLineEdit* field(const QString& name) const
  {
    auto* f = config()->findChild<QLineEdit*>(name);
    EXPECT_NE(f, nullptr) << name.toStdString();
    return f;
  }

  QPushButton* button(const QString& name) const
  {
    auto* b = config()->findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
  }

  QLineEdit* statusField(const QString& name) const
  {
    StatusWindow* w = app->statusWindow();
    return w ? w->findChild<QLineEdit*>(name) : nullptr;
  }

  void type(const QString& name, const QString& text) { field(name)->setText(text); }

  void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

  // Every text field of frmConfig by name.
  std::map<QString, QString> configTexts() const
  {
    std::map<QString, QString> texts;
    for (QLineEdit* f : config()->findChildren<QLineEdit*>())
      texts[f->objectName()] = f->text();
    return texts;
  }

  // The status window's 20 fields and the configuration window's 34 show what the built
  // spherion-batch printed for the same run.
  void expectShowsWhatTheToolPrinted(const BatchToolResult& printed) const
  {
    FieldTexts shownStatus;
    for (QLineEdit* f : app->statusWindow()->findChildren<QLineEdit*>())
      shownStatus[f->objectName()] = f->text();
    EXPECT_EQ(printed.status.size(), 20u);
    EXPECT_EQ(shownStatus, printed.status);
    EXPECT_EQ(printed.config.size(), 34u);
    EXPECT_EQ(configTexts(), printed.config);
  }

  // Enabled state of "start", "quit", "version", "help" and the simulation button.
  std::vector<bool> runButtons() const
  {
    std::vector<bool> states;
    for (const char* name : {"cmdStart", "cmdQuit", "cmdVersion", "cmdHelp", "cmdSimulation"})
      states.push_back(button(QLatin1String(name))->isEnabled());
    return states;
  }

  static std::vector<bool> allRunButtons(bool enabled) { return std::vector<bool>(5, enabled); }

  // The trace window of the animated run that "start" began, or null.
  TraceWindow* trace() const { return app->animatedRun() ? app->animatedRun()->window() : nullptr; }

  // "end" on the trace window: back to idle, with the fields as the run left them.
  void endRun()
  {
    TraceWindow* w = trace();
    ASSERT_NE(w, nullptr);
    auto* end = w->findChild<QPushButton*>(QStringLiteral("cmdEnd"));
    ASSERT_NE(end, nullptr);
    QTest::mouseClick(end, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  FakeDesktop fakes;
  int quits = 0;
  std::unique_ptr<Application> app;
};

} // namespace spherion::testing
