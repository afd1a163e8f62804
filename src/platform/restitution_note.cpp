#include "restitution_note.h"

#include <QCoreApplication>
#include <QLocale>

namespace spherion {

QString restitutionNote(const Restitution& restitution)
{
  if (restitution.elastic())
    return {};
  // The shortest text that reads back as the coefficient: 0.8 stays 0.8.
  const auto coefficient = [](double e) {
    return QString::number(e, 'g', QLocale::FloatingPointShortest);
  };
  //: The restitution of sphere against sphere, then of a sphere against a wall.
  return QCoreApplication::translate("RestitutionNote", "inelastic: e = %1, walls e = %2")
      .arg(coefficient(restitution.spheres), coefficient(restitution.walls));
}

QString withRestitutionNote(const QString& caption, const Restitution& restitution)
{
  const QString note = restitutionNote(restitution);
  if (note.isEmpty())
    return caption;
  //: A window's caption, then how inelastic its run is.
  return QCoreApplication::translate("RestitutionNote", "%1 – %2").arg(caption, note);
}

} // namespace spherion
