// The configuration window's widgets and font alone, with nothing of the program behind
// them: what Qt itself costs to show what the user sees at start-up.
#include "config_form.h"
#include "first_paint.h"
#include "program_style.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  return spherion::bench::showComparisonWindow(qtApp, [](QWidget& window) {
    window.setFont(spherion::ui::programFont());
    spherion::buildConfigForm(&window);
  });
}
