#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts of the Qt-free layers are marked with these two macros; lupdate reads both as
// QT_TRANSLATE_NOOP (its -tr-function-alias option, set in src/app/CMakeLists.txt), so they
// reach the translation files like every tr() of the windows.

// A marked text left as written: a constant that is translated where it is shown.
#define SPHERION_TRANSLATABLE(context, text) text
// A marked text in the language in place.
#define SPHERION_TR(context, text) ::spherion::coreText(context, text)

namespace spherion {

// Finds a text's translation; the source itself when it has none.
using TextLookup = std::string (*)(const char* context, const char* source);

// Puts a lookup in place for every text the core makes from now on (the program puts Qt's
// translation, the batch tool its own table); null: the texts stay as written. Set it before
// any thread makes texts.
void setTextLookup(TextLookup lookup);

std::string coreText(const char* context, const char* source);

// The pattern with %1 to %9 replaced by the arguments, each once, so that an argument that
// holds a "%2" is left as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace spherion
