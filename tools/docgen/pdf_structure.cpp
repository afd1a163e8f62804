/*
 * Reopens a PDF written by Qt with qpdf, adds an outline, link annotations, the language and the
 * title, and writes it back to memory. Converter turns places measured in device pixels from a
 * page's top into PDF points from its foot, which every destination and rectangle needs.
 * outlineTree builds a two-level tree of indirect items, which linkOutline then chains through
 * /Parent, /Prev, /Next, /First and /Last. Marks on a page the PDF lacks are dropped, and any qpdf
 * exception becomes the error text.
 */
#include "pdf_structure.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <vector>

namespace spherion::docgen {

namespace {

using Object = QPDFObjectHandle;

struct OutlineNode {
  Object item;
  std::vector<OutlineNode> children;
};

class Converter {
public:
  Converter(QPDF& pdf, const PdfStructure& structure)
      : pages_(QPDFPageDocumentHelper(pdf).getAllPages()), structure_(structure)
  {}

  // Pixels to points: at 600 dpi, 600 pixels become 72 points.
  qreal points(qreal pixels) const { return pixels * 72.0 / structure_.dotsPerInch; }
  // PDF y grows upward from the page foot: on an 842-point page, a place 600 pixels down at 600
  // dpi lies at 842 − 72 = 770.
  qreal pdfY(qreal pixelsFromTop) const { return structure_.pageHeight - points(pixelsFromTop); }
  bool hasPage(const PagePlace& place) const
  {
    return place.page >= 0 && static_cast<std::size_t>(place.page) < pages_.size();
  }
  Object page(const PagePlace& place) const
  {
    return pages_[static_cast<std::size_t>(place.page)].getObjectHandle();
  }

  // The place's page, scrolled to put the place at the top of the window.
  Object destination(const PagePlace& place) const
  {
    // Null left and zoom leave the viewer's own scroll and zoom; the top is written with two
    // decimals.
    return Object::newArray({page(place), Object::newName("/XYZ"), Object::newNull(),
                             Object::newReal(pdfY(place.rect.top()), 2), Object::newNull()});
  }

  Object rectangle(const QRectF& rect) const
  {
    // Flipping y swaps the edges, so the lower-left corner takes the pixel rectangle's bottom.
    return Object::newFromRectangle(Object::Rectangle(points(rect.left()), pdfY(rect.bottom()),
                                                      points(rect.right()), pdfY(rect.top())));
  }

private:
  std::vector<QPDFPageObjectHelper> pages_;
  const PdfStructure& structure_;
};

Object text(const QString& value)
{
  return Object::newUnicodeString(value.toStdString());
}

// Sections and the title at the top, subsections under the section before them.
std::vector<OutlineNode> outlineTree(QPDF& pdf, const Converter& convert,
                                     const std::vector<OutlineEntry>& entries)
{
  std::vector<OutlineNode> top;
  for (const OutlineEntry& entry : entries) {
    if (!convert.hasPage(entry.place))
      continue;
    OutlineNode node{
        pdf.makeIndirectObject(Object::newDictionary(
            {{"/Title", text(entry.title)}, {"/Dest", convert.destination(entry.place)}})),
        {}};
    // Levels 1 and 2 go at the top; level 3 and deeper go under the latest top item, or at the top
    // when none has come yet, never nested further.
    if (entry.level >= 3 && !top.empty())
      top.back().children.push_back(node);
    else
      top.push_back(node);
  }
  return top;
}

// Links siblings to each other and to their parent; returns how many items they hold.
int linkOutline(std::vector<OutlineNode>& nodes, Object parent)
{
  int count = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Object item = nodes[i].item;
    item.replaceKey("/Parent", parent);
    if (i > 0)
      item.replaceKey("/Prev", nodes[i - 1].item);
    if (i + 1 < nodes.size())
      item.replaceKey("/Next", nodes[i + 1].item);
    // Children are linked first so that this item's /Count, the number of items below it, can be
    // set; a positive count shows them open.
    const int inside = linkOutline(nodes[i].children, item);
    if (inside > 0)
      item.replaceKey("/Count", Object::newInteger(inside));
    count += 1 + inside;
  }
  if (!nodes.empty()) {
    parent.replaceKey("/First", nodes.front().item);
    parent.replaceKey("/Last", nodes.back().item);
  }
  return count;
}

void addOutline(QPDF& pdf, const Converter& convert, const PdfStructure& structure)
{
  std::vector<OutlineNode> tree = outlineTree(pdf, convert, structure.marks.outline);
  Object outlines =
      pdf.makeIndirectObject(Object::newDictionary({{"/Type", Object::newName("/Outlines")}}));
  // The root's /Count is every item of both levels.
  outlines.replaceKey("/Count", Object::newInteger(linkOutline(tree, outlines)));
  Object root = pdf.getRoot();
  root.replaceKey("/Outlines", outlines);
  root.replaceKey("/PageMode", Object::newName("/UseOutlines"));
}

void addLinkAnnotations(QPDF& pdf, const Converter& convert, const PdfStructure& structure)
{
  for (const LinkMark& link : structure.marks.links) {
    // A link is kept only if its source page exists and, for one within the document (no URL), its
    // target page too.
    if (!convert.hasPage(link.source) || (link.url.isEmpty() && !convert.hasPage(link.target)))
      continue;
    // A border of [0 0 0] draws no box around the link area.
    Object annotation = Object::newDictionary({{"/Type", Object::newName("/Annot")},
                                               {"/Subtype", Object::newName("/Link")},
                                               {"/Rect", convert.rectangle(link.source.rect)},
                                               {"/Border", Object::parse("[0 0 0]")}});
    if (link.url.isEmpty())
      annotation.replaceKey("/Dest", convert.destination(link.target));
    else
      annotation.replaceKey(
          "/A", Object::newDictionary({{"/S", Object::newName("/URI")},
                                       {"/URI", Object::newString(link.url.toStdString())}}));
    Object page = convert.page(link.source);
    // The page may have no /Annots array yet; one is made before the annotation is appended.
    if (!page.getKey("/Annots").isArray())
      page.replaceKey("/Annots", Object::newArray());
    page.getKey("/Annots").appendItem(pdf.makeIndirectObject(annotation));
  }
}

void addDocumentFacts(QPDF& pdf, const PdfStructure& structure)
{
  Object root = pdf.getRoot();
  root.replaceKey("/Lang", text(structure.language));
  root.replaceKey("/ViewerPreferences",
                  Object::newDictionary({{"/DisplayDocTitle", Object::newBool(true)}}));
  Object trailer = pdf.getTrailer();
  if (!trailer.getKey("/Info").isDictionary())
    trailer.replaceKey("/Info", pdf.makeIndirectObject(Object::newDictionary()));
  trailer.getKey("/Info").replaceKey("/Title", text(structure.title));
}

} // namespace

QByteArray addStructure(const QByteArray& pdf, const PdfStructure& structure, QString& error)
{
  try {
    QPDF document;
    // The name only labels this PDF in qpdf's messages.
    document.processMemoryFile("manual", pdf.constData(), static_cast<std::size_t>(pdf.size()));
    const Converter convert(document, structure);
    addOutline(document, convert, structure);
    addLinkAnnotations(document, convert, structure);
    addDocumentFacts(document, structure);
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    // The QByteArray copies the buffer's bytes, so the result outlives the writer.
    const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                      static_cast<qsizetype>(written->getSize()));
  } catch (const std::exception& failure) {
    // Any qpdf failure, in reading, editing or writing, ends here with an empty result.
    error = QString::fromStdString(failure.what());
    return {};
  }
}

} // namespace spherion::docgen
