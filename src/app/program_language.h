#pragma once

#include <QLocale>
#include <QString>

#include <optional>

class QCoreApplication;

namespace spherion {

// The program speaks Japanese, its own language, or English.
enum class ProgramLanguage { Japanese, English };

// The language asked for with --lang ("ja" or "en", any case), else the desktop's: Japanese
// for a Japanese locale, English for every other. An unknown option value is empty.
std::optional<ProgramLanguage> languageFromOption(const QString& value);
ProgramLanguage chooseLanguage(std::optional<ProgramLanguage> option, const QLocale& desktop);

// Puts the language in place for every text made from now on; only English needs a
// translation, since the texts are written in Japanese. False when the translation cannot be
// loaded; the program then stays Japanese.
bool installLanguage(QCoreApplication& app, ProgramLanguage language);

// The language installLanguage() put in place; Japanese before any.
ProgramLanguage currentLanguage();

} // namespace spherion
