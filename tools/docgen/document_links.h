#pragma once

#include <QString>

class QTextDocument;

namespace spherion::docgen {

struct PageFlow;

// The paragraph that a Markdown manual writes where its table of contents goes.
inline constexpr char16_t kContentsMarker[] = u"[TOC]";

// Names every heading and figure as a link target and links to them: the table of contents,
// which takes the place of the paragraph kContentsMarker and lists the sections and
// subsections after it, each "Figure 5" (in the Japanese edition "図 5") of the text to the
// figure whose caption begins so, and each name of a scenario file that `scenarios.folder`
// holds (name.spherion.json) to the file at `scenarios.url`.
struct ScenarioLinks {
  QString folder; // where the files are now, to tell a file's name from a placeholder
  QString url;    // where they are installed
};
void addLinks(QTextDocument& doc, const ScenarioLinks& scenarios);

// Writes the page on which each section of the table of contents begins.
void numberContents(QTextDocument& doc, const PageFlow& flow);

} // namespace spherion::docgen
