#pragma once

#include <QByteArray>
#include <QString>

namespace spherion {

struct PictureName {
  QString path;
  QByteArray format; // as QImage::save takes it
};

// The file a picture chosen to be saved as `chosen` goes to, and its format: the one the
// name's suffix asks for, PNG, JPEG or BMP, where this Qt writes it; otherwise PNG, under the
// name with ".png" added, so that a name never holds data of another format.
PictureName pictureName(const QString& chosen);

// The file dialog's filter for those formats.
QString pictureFilter();

} // namespace spherion
