#include "svg_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QTextImageFormat>

namespace spherion::docgen {

namespace {

// The unit of an image's width and height in a text document.
constexpr qreal kLayoutDpi = 96.0;

} // namespace

SvgObjects::SvgObjects(QObject* parent) : QObject(parent) {}

SvgObjects::~SvgObjects() = default;

bool SvgObjects::add(const QString& name, const QByteArray& svg)
{
  auto renderer = std::make_unique<QSvgRenderer>(svg);
  if (!renderer->isValid() || renderer->defaultSize().isEmpty())
    return false;
  renderer->setAspectRatioMode(Qt::KeepAspectRatio);
  drawings_[name] = std::move(renderer);
  return true;
}

QSizeF SvgObjects::naturalSize(const QString& name) const
{
  const auto found = drawings_.find(name);
  return found == drawings_.end() ? QSizeF() : QSizeF(found->second->defaultSize());
}

QSizeF SvgObjects::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format)
{
  const QTextImageFormat image = format.toImageFormat();
  QSizeF size(image.width(), image.height());
  if (size.isEmpty())
    size = naturalSize(image.name());
  // Like pictures, the size is given at 96 dpi; a printer lays the text out in its own pixels.
  if (const QPaintDevice* device = doc->documentLayout()->paintDevice())
    size *= device->logicalDpiY() / kLayoutDpi;
  return size;
}

void SvgObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                            const QTextFormat& format)
{
  const auto found = drawings_.find(format.toImageFormat().name());
  if (found == drawings_.end())
    return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  found->second->render(painter, rect);
  painter->restore();
}

} // namespace spherion::docgen
