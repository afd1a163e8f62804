#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace spherion {

// A language the program speaks, named by the code of its translation file
// (translations/spherion_<code>.ts, built into the resources).
class ProgramLanguage {
public:
  // Japanese is the language of the fixed texts: without any translation they show as it.
  static const ProgramLanguage Japanese;
  static const ProgramLanguage English;

  explicit ProgramLanguage(QString code) : code_(std::move(code)) {}
  const QString& code() const { return code_; }
  friend bool operator==(const ProgramLanguage&, const ProgramLanguage&) = default;

private:
  QString code_;
};

// The codes of the translations built into the program, sorted.
QStringList availableLanguages();

// The language asked for with --lang (a code of availableLanguages(), any case), else the
// desktop's when the program speaks it, else English. An unknown option value is empty.
std::optional<ProgramLanguage> languageFromOption(const QString& value);
ProgramLanguage chooseLanguage(std::optional<ProgramLanguage> option, const QLocale& desktop);

// Puts the language's translation in place for every text made from now on, the core's
// included. False when it cannot be loaded; the language in place then stays.
bool installLanguage(QCoreApplication& app, const ProgramLanguage& language);

// Takes every translation out: the texts show as written, as before any language was put in
// place (the tests begin from there).
void removeLanguage();

// The language installLanguage() put in place; Japanese before any.
ProgramLanguage currentLanguage();

} // namespace spherion
