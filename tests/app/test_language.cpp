// The program's language: chosen from the option or the desktop, and in English no Japanese
// text is left in any window or message.
#include "app_fixture.h"

#include "about_launcher.h"
#include "about_window.h"
#include "core_language.h"
#include "core_text.h"
#include "help_actions.h"
#include "parameter_check.h"
#include "program_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace spherion::testing {
namespace {

// Kana (full and half width), the CJK ideographs and the full-width forms.
bool hasJapanese(const QString& text)
{
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
        (u >= 0xFF00 && u <= 0xFFEF))
      return true;
  }
  return false;
}

struct ChoiceCase {
  const char* label;
  const char* option; // null: no --lang
  QLocale desktop;
  ProgramLanguage expected;
};

TEST(LanguageChoice, TheOptionWinsOverTheDesktop)
{
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  const QLocale english(QLocale::English, QLocale::UnitedKingdom);
  const ChoiceCase cases[] = {
      {"JapaneseDesktop", nullptr, japanese, ProgramLanguage::Japanese},
      {"EnglishDesktop", nullptr, english, ProgramLanguage::English},
      {"GermanDesktop", nullptr, QLocale(QLocale::German), ProgramLanguage::English},
      {"CLocale", nullptr, QLocale::c(), ProgramLanguage::English},
      {"EnOnAJapaneseDesktop", "en", japanese, ProgramLanguage::English},
      {"JaOnAnEnglishDesktop", "ja", english, ProgramLanguage::Japanese},
      {"AnyCase", " JA ", english, ProgramLanguage::Japanese},
  };
  for (const ChoiceCase& c : cases) {
    std::optional<ProgramLanguage> option;
    if (c.option) {
      option = languageFromOption(QString::fromLatin1(c.option));
      ASSERT_TRUE(option) << c.label;
    }
    EXPECT_EQ(chooseLanguage(option, c.desktop), c.expected) << c.label;
  }
  for (const char* bad : {"", "fr", "english", "j a"})
    EXPECT_FALSE(languageFromOption(QString::fromLatin1(bad))) << bad;
}

// A started program that speaks English; Japanese again afterwards, for the other tests.
class EnglishTest : public AppTest {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), ProgramLanguage::English));
    AppTest::SetUp();
  }
  void TearDown() override
  {
    AppTest::TearDown();
    removeLanguage();
  }

  // Every text a window shows: its title, labels, buttons, frames and tooltips.
  static void expectNoJapanese(QWidget* window)
  {
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(hasJapanese(window->windowTitle())) << window->windowTitle().toStdString();
    for (QWidget* w : window->findChildren<QWidget*>()) {
      QStringList texts{w->toolTip()};
      if (auto* label = qobject_cast<QLabel*>(w))
        texts << label->text();
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        texts << button->text();
      if (auto* frame = qobject_cast<QGroupBox*>(w))
        texts << frame->title();
      for (const QString& t : texts)
        EXPECT_FALSE(hasJapanese(t)) << w->objectName().toStdString() << ": " << t.toStdString();
    }
  }
};

TEST_F(EnglishTest, EveryInputCheckMessageHasItsEnglish)
{
  using namespace messages;
  for (const char* message : {kMassA, kMassB, kSpeedA, kSpeedB, kDirectionA, kDirectionB}) {
    const QString english = QCoreApplication::translate("InputCheck", message);
    EXPECT_FALSE(hasJapanese(english)) << message;
    EXPECT_TRUE(english.endsWith(QLatin1Char('.'))) << english.toStdString();
  }
  type("txtMB", "ten");
  button("cmdStart")->click();
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, "The mass of B is invalid.");
}

TEST_F(EnglishTest, TheWindowsShowNoJapanese)
{
  button("cmdVersion")->click();
  AboutWindow* about = app->about().window();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Spherion");
  expectNoJapanese(about);
  about->close();

  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName().startsWith(QLatin1String("frm")))
      expectNoJapanese(w);
}

TEST_F(EnglishTest, TheHelpTextIsTheEnglishOneAndItsAbsenceIsSaidInEnglish)
{
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(scratch.path()));
  const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS"), dataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_DIRS", scratch.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());

  // Neither file: the message names the English one, in English.
  openHelpText(fakes.desktop(), config());
  ASSERT_EQ(fakes.messages.boxes.size(), 1u);
  EXPECT_EQ(fakes.messages.boxes[0].text, "The help file spherion.txt was not found.");

  // With both present, English picks its own.
  for (const char* name : {"spherion.txt", "spherion_en.txt"}) {
    QFile file(scratch.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(helpFileName(), "spherion_en.txt");
  installLanguage(*QCoreApplication::instance(), ProgramLanguage::Japanese);
  EXPECT_EQ(helpFileName(), "spherion.txt");

  qputenv("XDG_DATA_DIRS", dataDirs);
  qputenv("XDG_DATA_HOME", dataHome);
  QDir::setCurrent(previous);
}

TEST_F(EnglishTest, BackInJapaneseTheWindowsSpeakJapaneseAgain)
{
  installLanguage(*QCoreApplication::instance(), ProgramLanguage::Japanese);
  button("cmdVersion")->click();
  ASSERT_NE(app->about().window(), nullptr);
  EXPECT_EQ(app->about().window()->windowTitle(), QString::fromUtf8("Spherionのﾊﾞｰｼﾞｮﾝ情報"));
}

// The program's languages are the translation files present: a file without its line in the
// build, or a line without its file, shows here.
TEST(Languages, AreTheTranslationFilesPresentAndEachLoads)
{
  QStringList codes;
  const QStringList files =
      QDir(QStringLiteral(SPHERION_TRANSLATIONS_DIR))
          .entryList({QStringLiteral("spherion_*.ts")}, QDir::Files, QDir::Name);
  for (const QString& file : files)
    codes << file.mid(9, file.size() - 9 - 3);
  ASSERT_TRUE(codes.contains(QStringLiteral("ja")) && codes.contains(QStringLiteral("en")))
      << codes.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(availableLanguages(), codes);

  for (const QString& code : codes) {
    const std::optional<ProgramLanguage> chosen = languageFromOption(code);
    ASSERT_TRUE(chosen) << code.toStdString();
    EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), *chosen)) << code.toStdString();
    EXPECT_EQ(currentLanguage(), *chosen);
    // Every language says the input check's messages in its own words.
    EXPECT_FALSE(QCoreApplication::translate("InputCheck", messages::kMassA).isEmpty());
  }
  removeLanguage();
}

// The batch tool's own table (it has no Qt) says what the translation files say.
TEST(Languages, TheBatchToolsTableAgreesWithTheTranslationFiles)
{
  const std::pair<CoreLanguage, ProgramLanguage> pairs[] = {
      {CoreLanguage::English, ProgramLanguage::English},
      {CoreLanguage::Japanese, ProgramLanguage::Japanese}};
  for (const auto& [core, program] : pairs) {
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), program));
    const CoreTable table = coreTable(core);
    ASSERT_NE(table.begin, table.end);
    for (const CoreTableEntry* e = table.begin; e != table.end; ++e)
      EXPECT_EQ(QCoreApplication::translate(e->context, e->source).toStdString(), e->translation)
          << e->source;
    // And the program's lookup for the core's texts is the translation in place.
    EXPECT_EQ(coreText(table.begin->context, table.begin->source), table.begin->translation);
  }
  removeLanguage();
}

using Messages = std::map<std::pair<std::string, std::string>, std::string>;

// Context and source to translation, for the messages of a translation file.
Messages messagesOf(const QString& tsFile)
{
  QFile file(tsFile);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << tsFile.toStdString();
  Messages found;
  QXmlStreamReader xml(&file);
  QString context, source;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == QLatin1String("name"))
      context = xml.readElementText();
    else if (xml.name() == QLatin1String("source"))
      source = xml.readElementText();
    else if (xml.name() == QLatin1String("translation"))
      found[{context.toStdString(), source.toStdString()}] = xml.readElementText().toStdString();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return found;
}

// Whatever the batch tool can say of its input, the input check, the starting places and a
// scenario or sweep file that cannot be used, it says as the translation files do.
TEST(Languages, TheBatchToolsTableHoldsEveryMessageItShows)
{
  const std::set<std::string> shown = {"InputCheck", "StartPlaces", "Scenario", "Sweep",
                                       "BatchHelp"};
  const std::pair<CoreLanguage, const char*> files[] = {{CoreLanguage::English, "spherion_en.ts"},
                                                        {CoreLanguage::Japanese, "spherion_ja.ts"}};
  for (const auto& [core, name] : files) {
    const Messages all =
        messagesOf(QStringLiteral(SPHERION_TRANSLATIONS_DIR "/") + QLatin1String(name));
    int checked = 0;
    for (const auto& [key, translation] : all) {
      if (!shown.contains(key.first))
        continue;
      ++checked;
      EXPECT_EQ(coreTranslation(core, key.first.c_str(), key.second.c_str()), translation)
          << name << ": " << key.first << ": " << key.second;
    }
    EXPECT_GT(checked, 30) << name;
  }
}

} // namespace
} // namespace spherion::testing
