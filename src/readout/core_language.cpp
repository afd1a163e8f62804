/*
 * Holds the batch tool's own translation tables and chooses between them. Each entry pairs a
 * context and a source text with its translation. coreTranslation scans the chosen table, needs
 * both strings to match, and falls back to the source. useCoreLanguage puts one of two plain
 * functions into core_text's global slot, because a TextLookup is a bare function pointer and
 * cannot carry the language as state. coreLanguageOfLocale maps a locale name to a language, and
 * coreTable exposes an array's bounds for the check against the translation files.
 */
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

// Sources here are the English texts and translations are Japanese. The numbered markers are
// filled by fillIn after lookup, so a translation must keep every marker but may reorder them. The
// sphere-outside-box entry shows this, with the coordinates %2 to %4 placed before the sphere %1.
// Line breaks inside a text are kept, so the help keeps its layout.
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
    {"Scenario", "%1: expected a number from 0 to 1, %2", "%1: 0 から 1 までの数が必要ですが、%2"},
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
    // spherion-batch's help.
    {"BatchHelp", "Two elastic spheres in a closed box: the batch run without a window.",
     "閉じた箱の中で弾性衝突する 2 つの球: ウィンドウを開かずに行う一括実行。"},
    {"BatchHelp", "mass of A, as typed into its field", "A の質量 (欄に入力するとおりに)"},
    {"BatchHelp", "mass of B", "B の質量"},
    {"BatchHelp", "speed of A", "A の速さ"},
    {"BatchHelp", "speed of B", "B の速さ"},
    {"BatchHelp", "direction of A: the three fields, comma-separated",
     "A の向き: 3 つの欄をコンマで区切って"},
    {"BatchHelp", "direction of B", "B の向き"},
    {"BatchHelp", "starting centre of A (default: where the program starts it)",
     "A の中心の初めの位置 (既定: プログラムが置く位置)"},
    {"BatchHelp", "starting centre of B", "B の中心の初めの位置"},
    {"BatchHelp",
     "restitution of the spheres' collisions, from 0 (sticking along the normal) to 1 (elastic)",
     "球どうしの衝突の反発係数、0 (法線方向にくっつく) から 1 (弾性) まで"},
    {"BatchHelp", "restitution of the walls, from 0 to 1", "壁の反発係数、0 から 1 まで"},
    {"BatchHelp", "write the centres after every step to this CSV file",
     "ステップごとの中心の位置をこの CSV ファイルに書き出す"},
    {"BatchHelp", "write the rebounds and collisions to this CSV file; not with --sweep",
     "壁での反射と球どうしの衝突をこの CSV ファイルに書き出す (--sweep とは使えません)"},
    {"BatchHelp",
     "language of the messages and of this help, ja or en (default: the locale's, from LC_ALL, "
     "LC_MESSAGES or LANG; Japanese for ja, English for any other)",
     "メッセージとこのヘルプの言語、ja か en (既定: LC_ALL、LC_MESSAGES、LANG "
     "から読むロケールの言語。ja なら日本語、それ以外は英語)"},
    {"BatchHelp",
     "With a restitution below 1 every row ends in one more column, energy_lost:\n"
     "the kinetic energy the event took.",
     "反発係数が 1 より小さいときは、どの行も最後にもう 1 列 energy_lost を持ちます:\n"
     "その出来事で失われた運動エネルギーです。"},
    {"BatchHelp",
     "Runs the batch simulation from the given fields and prints its result as one JSON object.\n"
     "Exit status: 0 done, 2 input rejected (the message on stderr), 64 usage error,\n"
     "65 scenario file not valid, 66 scenario or sweep file not readable,\n"
     "73 trajectory or events file not created, 74 output not written.",
     "与えた欄の値で一括シミュレーションを行い、結果を 1 つの JSON オブジェクトとして出力します。\n"
     "終了ステータス: 0 完了、2 入力が不正 (メッセージは標準エラー出力)、64 使い方の誤り、\n"
     "65 シナリオファイルが正しくない、66 シナリオかスイープのファイルを読めない、\n"
     "73 軌跡か衝突・反射の記録のファイルを作れない、74 出力を書き込めない。"},
    {"BatchHelp",
     "A sweep prints one result per line in input order, with the line's \"id\" (or its number)\n"
     "first; a line that does not run gives "
     "{\"id\":...,\"error\":{\"status\":S,\"message\":...}},\n"
     "S being the exit status of a single run. The sweep exits 0 when every line ran, else 1.",
     "スイープは入力の順に 1 行につき 1 つの結果を出力し、その行の \"id\" (なければ行の番号) を\n"
     "先頭に置きます。実行できない行は {\"id\":...,\"error\":{\"status\":S,\"message\":...}} "
     "となり、\n"
     "S は 1 回だけ実行したときの終了ステータスです。スイープはすべての行を実行できたとき 0、\n"
     "そうでなければ 1 で終了します。"},
    {"BatchHelp",
     "The events file has one row per wall rebound and per sphere-sphere collision, in the\n"
     "order of the run, under the header",
     "衝突・反射の記録のファイルには、壁での反射 1 回ごと、球どうしの衝突 1 回ごとに 1 行が\n"
     "起きた順に並びます。見出しは次のとおりです:"},
    {"BatchHelp",
     "kind is wall or collision; time is in seconds at ten steps a second, at the moment within\n"
     "the step. A wall row names the sphere (A or B) and the axes reflected (x, y, z, or several\n"
     "at a corner) and leaves the rest empty; a collision row leaves those two empty and gives\n"
     "the centres at contact, the unit normal from B to A, both velocities before and after,\n"
     "and the total momentum and kinetic energy before and after.",
     "kind は wall (壁での反射) か collision (球どうしの衝突)。time はステップの中でそれが\n"
     "起きた時刻で、単位は秒 (1 秒に 10 ステップ)。wall の行は球 (A か B) と向きを変えた軸\n"
     "(x、y、z。角では 2 つ以上) を示し、残りは空です。collision の行はその 2 つを空にして、\n"
     "接したときの 2 つの中心、B から A への単位法線ベクトル、衝突前と衝突後の両方の速度、\n"
     "衝突前と衝突後の運動量の和と運動エネルギーの和を示します。"},
    {"BatchHelp", "Usage", "使い方"},
    {"BatchHelp", "OPTIONS", "オプション"},
    {"BatchHelp", "Needs", "必要"},
    {"BatchHelp", "Options", "オプション"},
    {"BatchHelp", "Print this help message and exit", "このヘルプを表示して終了する"},
    {"BatchHelp", "take the run's values from this JSON file (- for stdin); options above win",
     "実行の値をこの JSON ファイルから読む (- なら標準入力)。上のオプションが優先"},
    {"BatchHelp", "run each line of this JSON Lines file (- for stdin) as a scenario",
     "この JSON Lines ファイルの各行をシナリオとして実行する (- なら標準入力)"},
    {"BatchHelp", "worker threads of a sweep (default: one per core)",
     "スイープで働くスレッドの数 (既定: コア 1 つに 1 つ)"},
    {"BatchHelp", "1 to 4096", "1 から 4096"},
    {"BatchHelp", "run sweep lines I, I+N, I+2N, ... only (counted from 1)",
     "スイープの I、I+N、I+2N、… 行目だけを実行する (1 から数える)"},
};

// Fixed to English, so its address can serve as a TextLookup, which has no room to carry the
// language; each call goes back through coreTranslation.
std::string englishLookup(const char* context, const char* source)
{
  return coreTranslation(CoreLanguage::English, context, source);
}

// The Japanese counterpart; useCoreLanguage picks between the two by address.
std::string japaneseLookup(const char* context, const char* source)
{
  return coreTranslation(CoreLanguage::Japanese, context, source);
}

} // namespace

CoreLanguage coreLanguageOfLocale(std::string_view localeName)
{
  // Only the language part counts: "ja", "ja_JP.UTF-8", "ja.UTF-8" and "ja@x" are Japanese, but
  // "jav_ID" is not, since the third character must end the code. A name shorter than two
  // characters fails the first test, so localeName[2] is read only when size() exceeds 2.
  const bool japanese =
      localeName.substr(0, 2) == "ja" && (localeName.size() == 2 || localeName[2] == '_' ||
                                          localeName[2] == '.' || localeName[2] == '@');
  // Anything else, including an empty name or "C", gives English.
  return japanese ? CoreLanguage::Japanese : CoreLanguage::English;
}

CoreTable coreTable(CoreLanguage language)
{
  // Every value other than English gets the Japanese table; the pointers point into static arrays
  // and stay valid for the program's whole run.
  if (language == CoreLanguage::English)
    return {std::begin(kEnglish), std::end(kEnglish)};
  return {std::begin(kJapanese), std::end(kJapanese)};
}

// The first entry whose context and source both match wins, so a later duplicate in the same table
// is never reached.
std::string coreTranslation(CoreLanguage language, const char* context, const char* source)
{
  const CoreTable table = coreTable(language);
  for (const CoreTableEntry* e = table.begin; e != table.end; ++e)
    if (std::strcmp(e->context, context) == 0 && std::strcmp(e->source, source) == 0)
      return e->translation;
  // A text missing from the table comes back unchanged. The English table lists only the
  // input-check messages, so every other English text is its own source.
  return source;
}

void useCoreLanguage(CoreLanguage language)
{
  // Replaces whatever lookup was in place; as setTextLookup needs, call this before any thread
  // makes texts.
  setTextLookup(language == CoreLanguage::English ? &englishLookup : &japaneseLookup);
}

} // namespace spherion
