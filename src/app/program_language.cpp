#include "program_language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace spherion {

namespace {

// Built from translations/spherion_en.ts into the program's resources.
const char* const kEnglishTranslation = ":/i18n/spherion_en.qm";

// Japanese until told otherwise: the program's texts are written in it.
ProgramLanguage installed = ProgramLanguage::Japanese;
// The application owns the English translator once it is loaded, installed or not; this
// only finds it again, and forgets it with the application.
QPointer<QTranslator> english;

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
  if (language == installed && (language == ProgramLanguage::Japanese || english))
    return true;
  if (language == ProgramLanguage::Japanese) {
    QCoreApplication::removeTranslator(english);
    installed = language;
    return true;
  }
  if (!english) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString::fromLatin1(kEnglishTranslation)))
      return false;
    translator->setParent(&app);
    english = translator.release();
  }
  QCoreApplication::installTranslator(english);
  installed = language;
  return true;
}

ProgramLanguage currentLanguage()
{
  return installed;
}

} // namespace spherion
