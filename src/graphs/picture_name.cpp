/*
 * Picks the file name and image format for saving a picture from the name the user chose, and
 * supplies the save dialog's filter for PNG, JPEG and BMP.
 */
#include "picture_name.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

#include <array>

namespace spherion {

namespace {

struct Format {
  const char* suffix;
  const char* format;
};

constexpr std::array<Format, 4> kFormats{{
    {"png", "PNG"},
    {"jpg", "JPEG"},
    {"jpeg", "JPEG"},
    {"bmp", "BMP"},
}};

} // namespace

PictureName pictureName(const QString& chosen)
{
  // The suffix is compared in lower case, so "Plot.JPG" keeps its name and is saved as JPEG.
  const QString suffix = QFileInfo(chosen).suffix().toLower();
  for (const Format& f : kFormats) {
    if (suffix == QLatin1String(f.suffix) &&
        QImageWriter::supportedImageFormats().contains(QByteArray(f.format).toLower()))
      return {chosen, f.format};
  }
  // An unknown or unwritable suffix keeps the name and adds ".png": "plot.gif" becomes
  // "plot.gif.png".
  return {chosen + QStringLiteral(".png"), "PNG"};
}

QString pictureFilter()
{
  return QCoreApplication::translate("FileExport",
                                     "Pictures (*.png *.jpg *.jpeg *.bmp);;All files (*)");
}

} // namespace spherion
