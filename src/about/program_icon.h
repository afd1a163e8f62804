#pragma once

#include <QIcon>

namespace spherion {

// The program's icon, two spheres in a box, in every size it is drawn in. The application
// sets it for all its windows with QApplication::setWindowIcon.
QIcon programIcon();

} // namespace spherion
