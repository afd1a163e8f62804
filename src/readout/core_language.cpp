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
