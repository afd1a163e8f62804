/*
 * Builds the one-line description of the collision view from translated pieces: the contact
 * position, each sphere's speeds, the zoom and pan, and the key help for the current mode, joined
 * by a translatable separator.
 */
#include "scene_words.h"

#include "collision_scene.h"
#include "number_format.h"
#include "scene_capture.h"

#include <QCoreApplication>
#include <QStringList>

namespace spherion {

namespace {

QString number(double value, Pattern pattern)
{
  return QString::fromStdString(formatNumber(value, pattern));
}

QString oneDecimal(double value)
{
  return number(value, Pattern::OneDecimal);
}

// All three values go in with one arg call, which fills %1 to %3 in a single pass, so the inserted
// numbers are never scanned for further markers and a translation may put them in any order.
QString speeds(const char* sphere, double before, double after)
{
  return QCoreApplication::translate("SceneWords", "velocity of %1 %2 before, %3 after")
      .arg(QLatin1String(sphere), number(before, Pattern::ThreeDecimals),
           number(after, Pattern::ThreeDecimals));
}

} // namespace

QString describeScene(const CollisionScene& scene, const ImpactSpeeds& v, bool turning)
{
  // In the units and along the axes of the status window's coordinates, which a listener can
  // compare it with; the model copies are drawn larger and turn with the view.
  const Vec3& b = scene.contactFromA;
  const QString where =
      QCoreApplication::translate("SceneWords",
                                  "A and B at their collision, B touching A at x %1, y %2, z %3 "
                                  "from A's centre, with each sphere's path before and after and "
                                  "the axes")
          .arg(oneDecimal(b.x), oneDecimal(b.y), oneDecimal(b.z));
  // The zoom and pan are the view's own values, in pixels per unit and pixels, each with one
  // decimal.
  const QString view =
      QCoreApplication::translate("SceneWords", "zoom %1, moved %2 right and %3 up")
          .arg(oneDecimal(scene.viewZoom), oneDecimal(scene.viewPanX), oneDecimal(scene.viewPanY));
  const QString keys =
      turning ? QCoreApplication::translate("SceneWords",
                                            "turning mode: the mouse or the arrow keys turn the "
                                            "view; Space goes back to the normal mode")
              : QCoreApplication::translate(
                    "SceneWords", "normal mode: 8 2 4 6 or the arrow keys move the view, + and - "
                                  "zoom, 7 and 9 or Home and Page Up turn it; Space switches to "
                                  "turning with the mouse or the arrow keys");
  // The separator is translated too, so a language can use its own punctuation between the five
  // parts.
  return QStringList{where, speeds("A", v.beforeA, v.afterA), speeds("B", v.beforeB, v.afterB),
                     view, keys}
      .join(QCoreApplication::translate("SceneWords", "; "));
}

} // namespace spherion
