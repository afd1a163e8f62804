#pragma once

#include <string>
#include <string_view>

namespace spherion {

// The languages of the texts the core shows without Qt (the batch tool's): the program's
// translation files hold the same texts, and a test checks that they agree.
enum class CoreLanguage { Japanese, English };

// The language of a POSIX locale name such as "ja_JP.UTF-8": Japanese for "ja", English for
// every other, as the program chooses.
CoreLanguage coreLanguageOfLocale(std::string_view localeName);

// A marked text of the core in the language; the source itself when the table lacks it.
std::string coreTranslation(CoreLanguage language, const char* context, const char* source);

// Puts the language's table in place as the core's lookup (core_text.h).
void useCoreLanguage(CoreLanguage language);

// Every entry of a language's table, for the check against the translation files.
struct CoreTableEntry {
  const char* context;
  const char* source;
  const char* translation;
};
struct CoreTable {
  const CoreTableEntry* begin;
  const CoreTableEntry* end;
};
CoreTable coreTable(CoreLanguage language);

} // namespace spherion
