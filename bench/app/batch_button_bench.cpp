// The simulation button in-process, from the click until the handler gives control back to
// the event loop with the final texts in place, and the same with the repaint that follows.
#include "application.h"
#include "config_window.h"
#include "fake_desktop.h"
#include "sim_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace spherion {
namespace {

struct Inputs {
  const char* massA;
  const char* massB;
  const char* speedA;
  const char* speedB;
  const char* dirA[3];
  const char* dirB[3];
};

// The defaults meet head on after a few dozen steps; the other pair runs side by side in
// opposite directions and reaches the step limit without a collision.
const Inputs kCases[] = {
    {"10.0", "10.0", "50.0", "30.0", {"1", "1", "1"}, {"1", "1", "1"}},
    {"25", "4", "80", "80", {"1", "0", "0"}, {"-2", "0", "0"}},
};

void typeInputs(const ConfigForm& f, const Inputs& in)
{
  f.txtMA->setText(QLatin1String(in.massA));
  f.txtMB->setText(QLatin1String(in.massB));
  f.txtVA->setText(QLatin1String(in.speedA));
  f.txtVB->setText(QLatin1String(in.speedB));
  for (int k = 0; k < 3; ++k) {
    f.txtDA[k]->setText(QLatin1String(in.dirA[k]));
    f.txtDB[k]->setText(QLatin1String(in.dirB[k]));
  }
}

// Args: the case, whether the repaint that follows counts.
void BM_SimulationButton(benchmark::State& state)
{
  const Inputs& inputs = kCases[state.range(0)];
  const bool withRepaint = state.range(1) != 0;

  testing::FakeDesktop fakes;
  Application app(fakes.desktop(), [] {});
  if (!app.start()) {
    state.SkipWithError("start-up failed");
    return;
  }
  const ConfigForm& form = app.configWindow()->form();
  QCoreApplication::processEvents();

  for (auto _ : state) {
    typeInputs(form, inputs);
    const auto begin = std::chrono::steady_clock::now();
    form.cmdSimulation->click();
    if (withRepaint)
      QCoreApplication::processEvents();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());

    state.counters["steps"] = static_cast<double>(app.state().stepCount);
    app.closeBatchStatus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_SimulationButton)
    ->ArgNames({"steplimit", "repaint"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spherion
