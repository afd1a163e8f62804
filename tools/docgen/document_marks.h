#pragma once

#include "page_flow.h"

#include <QRectF>
#include <QString>
#include <QTextFormat>

#include <vector>

class QTextDocument;

namespace spherion::docgen {

// A run of text that is a link carries its target in this character property: "#name" for
// the block whose kAnchorName block property is name, anything else a URL.
constexpr int kLinkTarget = QTextFormat::UserProperty + 1;
constexpr int kAnchorName = QTextFormat::UserProperty + 2;

// A place on a printed page: its page from 0 and a rectangle in the device's pixels,
// measured from the page's top left corner.
struct PagePlace {
  int page = 0;
  QRectF rect;
};

struct OutlineEntry {
  int level = 1; // 1 for the title, 2 for a section, 3 for a subsection
  QString title;
  PagePlace place;
};

struct LinkMark {
  PagePlace source;
  QString url;      // for a link out of the document
  PagePlace target; // for a link inside it, when url is empty
};

struct DocumentMarks {
  std::vector<OutlineEntry> outline;
  std::vector<LinkMark> links;
};

// Where the headings and the links of a document laid out by layOutPages() landed.
DocumentMarks collectMarks(const QTextDocument& doc, const PageFlow& flow);

} // namespace spherion::docgen
