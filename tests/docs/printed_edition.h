#pragma once

#include "manual_document.h"
#include "page_flow.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace spherion::docgen {

struct Edition {
  const char* markdown;
  const char* language;
};

inline const Edition kEditions[] = {{SPHERION_MANUAL, "en"}, {SPHERION_MANUAL_JA, "ja"}};

// What docgen reads besides the Markdown file: the formulas the build typesets.
ManualInputs withBuiltFormulas();

// An edition in its style, laid out on A4 pages as docgen prints it.
struct PrintedEdition {
  explicit PrintedEdition(const Edition& edition);

  PrintStyle style;
  QTextDocument doc;
  QBuffer pdf;
  QPdfWriter writer{&pdf};
  PageFlow flow;
};

// The edition laid out once per test program and shared by its tests, which only read it:
// laying the manual out is most of what they cost.
PrintedEdition& printedEdition(const Edition& edition);

} // namespace spherion::docgen
