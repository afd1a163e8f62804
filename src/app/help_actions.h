#pragma once

#include "desktop.h"

#include <QString>

class QWidget;

namespace spherion {

inline constexpr const char* kHelpFileName = "spherion.txt";
inline constexpr const char* kDocumentPath = "/3collisn.pdf";

// The online document: the host chosen when the program was built, and the fixed path.
QString onlineDocumentUrl();

// Opens the help text in Notepad where Notepad can be started, otherwise in the desktop's
// default viewer. A missing file or viewer is reported in a message box.
void openHelpText(const Desktop& desktop, QWidget* parent);

// Opens the online document in the HTML Help viewer where it can be started, otherwise in
// the default browser, and says so when neither works.
void openOnlineDocument(const Desktop& desktop, QWidget* parent);

} // namespace spherion
