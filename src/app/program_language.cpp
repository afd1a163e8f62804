#include "program_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace spherion {

namespace {

// Built from translations/spherion_en.ts into the program's resources.
const char* const kEnglishTranslation = ":/i18n/spherion_en.qm";

// Japanese until told otherwise: the program's texts are written in it.
ProgramLanguage installed = ProgramLanguage::Japanese;
QTranslator* english = nullptr;

} // namespace

std::optional<ProgramLanguage> languageFromOption(const QString& value)
{
  const QString v = value.trimmed().toLower();
  if (v == QLatin1String("ja"))
    return ProgramLanguage::Japanese;
  if (v == QLatin1String("en"))
    return ProgramLanguage::English;
  return std::nullopt;
}

ProgramLanguage chooseLanguage(std::optional<ProgramLanguage> option, const QLocale& desktop)
{
  if (option)
    return *option;
  return desktop.language() == QLocale::Japanese ? ProgramLanguage::Japanese
                                                 : ProgramLanguage::English;
}

bool installLanguage(QCoreApplication& app, ProgramLanguage language)
{
  if (language == ProgramLanguage::Japanese) {
    if (english)
      QCoreApplication::removeTranslator(english);
    delete english;
    english = nullptr;
    installed = language;
    return true;
  }
  if (!english) {
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QString::fromLatin1(kEnglishTranslation)))
      return false;
    english = translator.release();
    QCoreApplication::installTranslator(english);
  }
  installed = language;
  return true;
}

ProgramLanguage currentLanguage()
{
  return installed;
}

} // namespace spherion
