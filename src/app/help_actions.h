#pragma once

#include "desktop.h"

#include <QString>

class QWidget;

namespace spherion {

inline constexpr const char* kHelpFileName = "spherion.txt";
inline constexpr const char* kEnglishHelpFileName = "spherion_en.txt";
inline constexpr const char* kDocumentPath = "/3collisn.pdf";
inline constexpr const char* kJapaneseDocumentName = "3collisn_ja.pdf";

// The help text in the program's language, where there is one; spherion.txt otherwise.
QString helpFileName();

// The document behind the key h: "<host>/3collisn.pdf" when a host is given, otherwise the
// installed copy in the program's language (3collisn.pdf is the English one), found like the
// other data files, as a file address. Empty when there is neither.
QString documentAddress(const QString& host);

// The document's address with the host chosen when the program was built.
QString onlineDocumentUrl();

// Opens the help text in Notepad where Notepad can be started, otherwise in the desktop's
// default viewer. A missing file or viewer is reported in a message box.
void openHelpText(const Desktop& desktop, QWidget* parent);

// Opens the document in the HTML Help viewer where it can be started, otherwise in the
// desktop's default viewer, and says so when the document or a viewer is missing.
void openOnlineDocument(const Desktop& desktop, QWidget* parent);

} // namespace spherion
