// What any Qt program pays to show one window with as many text fields as the
// configuration window has (34), for comparison with the program's start-up.
#include "first_paint.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[])
{
  QApplication qtApp(argc, argv);
  return spherion::bench::showComparisonWindow(qtApp, [](QWidget& window) {
    constexpr int kFields = 34;
    for (int i = 0; i < kFields; ++i) {
      auto* field = new QLineEdit(QStringLiteral("1"), &window);
      field->setGeometry(10 + (i % 2) * 215, 10 + (i / 2) * 24, 200, 20);
    }
  });
}
