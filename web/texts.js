// The page's words in English and Japanese. What the desktop program shows is looked up in
// its own Japanese translation (texts-ja.json, made from the program's translation file);
// the captions the program keeps in English in both languages are not translated at all.
let language = 'en';
let japanese = {};

// The page's own texts, which the program has no window for.
const pageTexts = {
  examples: {en: 'Examples', ja: '例'},
  chooseExample: {en: 'Open an example…', ja: '例を開く…'},
  open: {en: 'Open…', ja: '開く…'},
  save: {en: 'Save', ja: '保存'},
  share: {en: 'Share', ja: '共有'},
  language: {en: 'Language', ja: '言語'},
  loading: {en: 'Loading…', ja: '読み込み中…'},
  copied: {en: 'The link to this scenario was copied.', ja: 'このシナリオへのリンクをコピーしました。'},
  linkIs: {en: 'The link to this scenario: %1', ja: 'このシナリオへのリンク: %1'},
  opened: {en: 'Opened %1.', ja: '%1 を開きました。'},
  badLink: {en: 'The link holds no scenario that can be read.', ja: 'リンクから読めるシナリオがありません。'},
  saved: {en: 'Saved as %1.', ja: '%1 として保存しました。'},
  close: {en: 'close', ja: 'close'},
};

export function setLanguage(name, table) {
  language = name === 'ja' ? 'ja' : 'en';
  if (table)
    japanese = table;
  document.documentElement.lang = language;
}

export function currentLanguage() {
  return language;
}

// The browser's first language that the page speaks: Japanese for "ja…", else English.
export function browserLanguage() {
  const names = navigator.languages && navigator.languages.length ? navigator.languages
                                                                  : [navigator.language || 'en'];
  return /^ja\b/i.test(names[0]) ? 'ja' : 'en';
}

// A text of the desktop program, in the page's language.
export function tr(context, source, ...args) {
  let text = source;
  if (language === 'ja' && japanese[context] && japanese[context][source])
    text = japanese[context][source];
  return fill(text, args);
}

// A text of the page's own.
export function pageText(key, ...args) {
  const entry = pageTexts[key];
  return fill(entry ? entry[language] : key, args);
}

function fill(text, args) {
  return text.replace(/%([1-9])/g, (all, n) => (n <= args.length ? String(args[n - 1]) : all));
}

// Every element marked with data-text shows the page's text of that name.
export function applyPageTexts(root) {
  for (const element of root.querySelectorAll('[data-text]'))
    element.textContent = pageText(element.dataset.text);
}
