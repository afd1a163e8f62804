#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QTextObjectInterface>

#include <map>
#include <memory>

class QSvgRenderer;

namespace spherion::docgen {

// Draws SVG pictures inside a QTextDocument as vector graphics, so that they stay sharp in
// the PDF. Each picture is an inline object of kind kSvgObject whose image name is the key
// of a drawing loaded with add().
class SvgObjects final : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

public:
  static constexpr int kSvgObject = QTextFormat::UserObject + 1;

  explicit SvgObjects(QObject* parent = nullptr);
  ~SvgObjects() override;

  // Loads the drawing `svg` under `name`; false when it is not a readable SVG drawing.
  bool add(const QString& name, const QByteArray& svg);
  // The drawing's own size, in pixels at 96 dpi; empty for an unknown name.
  QSizeF naturalSize(const QString& name) const;

  QSizeF intrinsicSize(QTextDocument* doc, int positionInDocument,
                       const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int positionInDocument,
                  const QTextFormat& format) override;

private:
  std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
};

} // namespace spherion::docgen
