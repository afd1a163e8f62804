/*
 * Lists the translations built into the resources, chooses one from a --lang value or the desktop
 * locale, and installs it. The chosen language and its two translators are file-scope state.
 * installLanguage() loads the program's translation before it touches anything, then swaps out the
 * old translators, parents the new ones to the application, and tries Qt's own translation for the
 * same code. The core's texts are then looked up through QCoreApplication::translate.
 * removeLanguage() deletes both translators, sets the language back to Japanese and detaches the
 * core lookup.
 */
#include "program_language.h"

#include "core_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace spherion {

const ProgramLanguage ProgramLanguage::Japanese{QStringLiteral("ja")};
const ProgramLanguage ProgramLanguage::English{QStringLiteral("en")};

namespace {

// Built from translations/spherion_<code>.ts into the program's resources.
const QString kQmFolder = QStringLiteral(":/i18n");
const QString kQmPrefix = QStringLiteral("spherion_");
const QString kQmSuffix = QStringLiteral(".qm");

// Japanese before any install, because the fixed texts are written in it.
ProgramLanguage installed = ProgramLanguage::Japanese;
// The application owns the translators in place; these only find them again, and forget
// them with the application. Qt's own texts (a field's editing menu, a dialog's buttons)
// come from the system's translation of Qt, where one is installed.
QPointer<QTranslator> translator;
QPointer<QTranslator> qtTexts;

std::string translatedForCore(const char* context, const char* source)
{
  return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

QStringList availableLanguages()
{
  QStringList codes;
  const QStringList files = QDir(kQmFolder).entryList({kQmPrefix + QLatin1Char('*') + kQmSuffix},
                                                      QDir::Files, QDir::Name);
  for (const QString& file : files)
    codes << file.mid(kQmPrefix.size(), file.size() - kQmPrefix.size() - kQmSuffix.size());
  return codes;
}

std::optional<ProgramLanguage> languageFromOption(const QString& value)
{
  // " EN " becomes "en". Empty or unknown codes give nullopt, not English.
  const QString code = value.trimmed().toLower();
  if (code.isEmpty() || !availableLanguages().contains(code))
    return std::nullopt;
  return ProgramLanguage(code);
}

ProgramLanguage chooseLanguage(std::optional<ProgramLanguage> option, const QLocale& desktop)
{
  if (option)
    return *option;
  // "ja_JP" gives "ja". QLocale::c() is named "C", which never names a translation.
  const QString code = desktop.name().section(QLatin1Char('_'), 0, 0);
  if (code != QLatin1String("C") && availableLanguages().contains(code))
    return ProgramLanguage(code);
  return ProgramLanguage::English;
}

bool installLanguage(QCoreApplication& app, const ProgramLanguage& language)
{
  // Nothing is reloaded when this language is already in place and its translator still lives; the
  // application may have deleted it.
  if (language == installed && translator)
    return true;
  auto loaded = std::make_unique<QTranslator>();
  // Loads before anything is removed, so a failed load leaves the language in place.
  if (!loaded->load(kQmFolder + QLatin1Char('/') + kQmPrefix + language.code() + kQmSuffix))
    return false;
  // Deleting through a null QPointer deletes nullptr, which does nothing.
  delete translator.data();
  delete qtTexts.data();
  // The application owns it from here; the QPointer turns null when the application deletes it.
  loaded->setParent(&app);
  translator = loaded.release();
  QCoreApplication::installTranslator(translator);
  auto qt = std::make_unique<QTranslator>();
  // If Qt's own translation is missing, the language still installs, and Qt's texts stay as Qt
  // ships them.
  if (qt->load(QStringLiteral("qtbase_") + language.code(),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qt->setParent(&app);
    qtTexts = qt.release();
    QCoreApplication::installTranslator(qtTexts);
  }
  installed = language;
  setTextLookup(&translatedForCore);
  return true;
}

void removeLanguage()
{
  delete translator.data();
  delete qtTexts.data();
  installed = ProgramLanguage::Japanese;
  setTextLookup(nullptr);
}

ProgramLanguage currentLanguage()
{
  return installed;
}

} // namespace spherion
