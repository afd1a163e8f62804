#include "core_language.h"

#include "core_text.h"

#include <cstring>
#include <iterator>

namespace spherion {

namespace {

// The texts of the input check are written in Japanese, the others in English; each table
// holds those its language does not share with the source.
constexpr CoreTableEntry kEnglish[] = {
    {"InputCheck", "Aの質量が不正です。", "The mass of A is invalid."},
    {"InputCheck", "Bの質量が不正です。", "The mass of B is invalid."},
    {"InputCheck", "Aの速度が不正です。", "The velocity of A is invalid."},
    {"InputCheck", "Bの速度が不正です。", "The velocity of B is invalid."},
    {"InputCheck", "Aの方向が不正です。", "The direction of A is invalid."},
    {"InputCheck", "Bの方向が不正です。", "The direction of B is invalid."},
};

constexpr CoreTableEntry kJapanese[] = {
    {"StartPlaces", "the spheres overlap: their centres are %1 apart, less than %2",
     "2 つの球が重なっています: 中心の間の距離 %1 が %2 より小さくなっています"},
    {"StartPlaces",
     "sphere %1 at (%2, %3, %4) is not wholly inside the box: each coordinate of its centre "
     "must lie from %5 to %6",
     "(%2, %3, %4) にある球 %1 が箱からはみ出しています: 中心の座標はどれも %5 から %6 の間に"
     "なければなりません"},
    // A scenario or sweep file that cannot be used.
    {"Scenario", "line %1, column %2", "%1 行目 %2 文字目"},
    {"Scenario", "found null", "null がありました"},
    {"Scenario", "found an object", "オブジェクトがありました"},
    {"Scenario", "found an array", "配列がありました"},
    {"Scenario", "found a string", "文字列がありました"},
    {"Scenario", "found a boolean", "真偽値がありました"},
    {"Scenario", "found a number", "数がありました"},
    {"Scenario", "found %1", "%1 がありました"},
    {"Scenario", "found %1 elements", "要素が %1 個ありました"},
    {"Scenario", "%1: expected a text or a number, %2", "%1: 文字列か数が必要ですが、%2"},
    {"Scenario", "%1: expected an array of three texts (x, y, z), %2",
     "%1: 3 つの文字列 (x, y, z) の配列が必要ですが、%2"},
    {"Scenario", "%1: expected an array of three numbers (x, y, z), %2",
     "%1: 3 つの数 (x, y, z) の配列が必要ですが、%2"},
    {"Scenario", "%1[%2]: expected a number, %3", "%1[%2]: 数が必要ですが、%3"},
    {"Scenario", "%1: expected a whole number from 1 up, %2", "%1: 1 以上の整数が必要ですが、%2"},
    {"Scenario", "%1 %2 is newer than this program reads (%3)",
     "%1 %2 は、このプログラムが読める版 (%3) より新しいものです"},
    {"Scenario", "expected a JSON object, %1", "JSON のオブジェクトが必要ですが、%1"},
    {"Scenario", "%1: expected true or false, %2", "%1: true か false が必要ですが、%2"},
    {"Scenario", "%1: expected a text, %2", "%1: 文字列が必要ですが、%2"},
    {"Scenario", "not JSON: a NUL byte at %1", "JSON ではありません: %1 に NUL バイトがあります"},
    {"Scenario", "not JSON: nested more than %1 levels deep",
     "JSON ではありません: 入れ子が %1 段より深くなっています"},
    {"Scenario", "not JSON: %1", "JSON ではありません: %1"},
    {"Scenario", "%1: cannot read: %2", "%1: 読み取れません: %2"},
    {"Scenario", "%1: larger than %2 bytes, not a scenario",
     "%1: %2 バイトより大きく、シナリオではありません"},
    {"Scenario", "%1: cannot open: %2", "%1: 開けません: %2"},
    {"Scenario", "%1: not a regular file", "%1: 通常のファイルではありません"},
    {"Scenario", "cannot write %1: %2", "%1 に書き込めません: %2"},
    {"Sweep", "longer than %1 bytes, not a scenario", "%1 バイトより長く、シナリオではありません"},
    {"Sweep", "cannot open %1", "%1 を開けません"},
    {"Sweep", "cannot write the results", "結果を書き込めません"},
    {"Sweep", "cannot read %1", "%1 を読み取れません"},
    {"Sweep", "standard input", "標準入力"},
};

std::string englishLookup(const char* context, const char* source)
{
  return coreTranslation(CoreLanguage::English, context, source);
}

std::string japaneseLookup(const char* context, const char* source)
{
  return coreTranslation(CoreLanguage::Japanese, context, source);
}

} // namespace

CoreLanguage coreLanguageOfLocale(std::string_view localeName)
{
  const bool japanese =
      localeName.substr(0, 2) == "ja" && (localeName.size() == 2 || localeName[2] == '_' ||
                                          localeName[2] == '.' || localeName[2] == '@');
  return japanese ? CoreLanguage::Japanese : CoreLanguage::English;
}

CoreTable coreTable(CoreLanguage language)
{
  if (language == CoreLanguage::English)
    return {std::begin(kEnglish), std::end(kEnglish)};
  return {std::begin(kJapanese), std::end(kJapanese)};
}

std::string coreTranslation(CoreLanguage language, const char* context, const char* source)
{
  const CoreTable table = coreTable(language);
  for (const CoreTableEntry* e = table.begin; e != table.end; ++e)
    if (std::strcmp(e->context, context) == 0 && std::strcmp(e->source, source) == 0)
      return e->translation;
  return source;
}

void useCoreLanguage(CoreLanguage language)
{
  setTextLookup(language == CoreLanguage::English ? &englishLookup : &japaneseLookup);
}

} // namespace spherion
