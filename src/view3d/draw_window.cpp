/*
 * Builds frmDraw and acts on the input from its drawing surface. The constructor lays out picDraw,
 * a velocity frame of four read-only speed fields under coloured headings, and the default "close"
 * button. The window passes itself to the surface as its DrawSurfaceEvents. Each input handler
 * updates the scene or the navigation state nav_ and then redraws. redraw refreshes the surface's
 * spoken description only when the pace allows, while a mode switch or enterNormalMode releases
 * the pace so that the next description comes at once.
 */
#include "draw_window.h"

#include "accessibility.h"
#include "form_builder.h"
#include "number_format.h"
#include "program_style.h"
#include "scene_draw.h"
#include "scene_rotation.h"
#include "scene_words.h"
#include "surface_layout.h"
#include "wrapped_tip.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace spherion {

// QT_TRANSLATE_NOOP marks the text for the translation tools; the constructor translates it at run
// time under the same context.
const char* const kDrawSurfaceTip = QT_TRANSLATE_NOOP(
    "DrawWindow",
    "［軸芯：緑(x)、青(y)、赤(z)"
    "］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、"
    "［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］");

namespace {

QLabel* velocityLabel(QWidget* parent, const char* name, const char* text, const QRect& place,
                      Qt::Alignment alignment)
{
  // The caption is always vertically centred in its place, whatever horizontal alignment is given.
  QLabel* label = ui::addLabel(parent, QLatin1String(text), place, alignment | Qt::AlignVCenter);
  label->setObjectName(QLatin1String(name));
  return label;
}

QLineEdit* speedField(QWidget* parent, const char* name, const QString& spoken, const QRect& place)
{
  // The field shows 0.000 until showSpeeds fills it.
  QLineEdit* field = ui::addField(parent, QLatin1String(name), place, QStringLiteral("0.000"));
  field->setAccessibleName(spoken);
  ui::makeOutputField(field);
  return field;
}

QString speedText(double speed)
{
  // Three decimals, matching the initial text 0.000.
  return QString::fromStdString(formatNumber(speed, Pattern::ThreeDecimals));
}

} // namespace

DrawWindow::DrawWindow(CollisionScene& scene, WireframeRenderer& renderer)
    : ProgramWindow(QStringLiteral("frmDraw"), QStringLiteral("Spherion Draw"),
                    ui::twipRect(7275, 885, 5775, 7170)),
      scene_(scene), renderer_(renderer)
{
  // The window itself handles the surface's input, through its private DrawSurfaceEvents base.
  picDraw_ = new DrawSurface(layout::kDrawInnerPx, *this, this);
  picDraw_->setObjectName(QStringLiteral("picDraw"));
  picDraw_->move(ui::twipRect(120, 120, 0, 0).topLeft());
  picDraw_->setToolTip(QCoreApplication::translate("DrawWindow", kDrawSurfaceTip));
  ui::wrapToolTip(picDraw_);
  ui::setSpokenRole(picDraw_, ui::SpokenRole::Picture);
  picDraw_->setAccessibleName(QCoreApplication::translate("DrawWindow", "collision situation"));

  QGroupBox* fraVelocity =
      ui::addFrame(this, QStringLiteral("fraVelocity"), QStringLiteral("velocity"),
                   ui::twipRect(120, 5760, 3135, 1215));
  QLabel* lblVA =
      velocityLabel(fraVelocity, "lblVA", "A", ui::twipRect(1080, 240, 615, 255), Qt::AlignHCenter);
  // The headings take the arrow colours of the trace legend: light blue for A, light red for B.
  ui::setCaptionColour(lblVA, ui::paletteColour(PaletteColour::LightBlue));
  // Each heading names a column or a row of two fields: named, not buddies.
  lblVA->setAccessibleName(QCoreApplication::translate("DrawWindow", "velocity, sphere A"));
  QLabel* lblVB =
      velocityLabel(fraVelocity, "lblVB", "B", ui::twipRect(2040, 240, 615, 255), Qt::AlignHCenter);
  ui::setCaptionColour(lblVB, ui::paletteColour(PaletteColour::LightRed));
  lblVB->setAccessibleName(QCoreApplication::translate("DrawWindow", "velocity, sphere B"));
  QLabel* lblBefore = velocityLabel(fraVelocity, "lblBefore", "before",
                                    ui::twipRect(240, 480, 615, 255), Qt::AlignLeft);
  ui::setCaptionColour(lblBefore, QColor(64, 64, 64));
  lblBefore->setAccessibleName(QCoreApplication::translate("DrawWindow", "velocity before"));
  velocityLabel(fraVelocity, "lblAfter", "after", ui::twipRect(240, 720, 615, 255), Qt::AlignLeft)
      ->setAccessibleName(QCoreApplication::translate("DrawWindow", "velocity after"));
  txtBVA_ = speedField(fraVelocity, "txtBVA",
                       QCoreApplication::translate("DrawWindow", "velocity before, A"),
                       ui::twipRect(960, 480, 855, 270));
  txtBVB_ = speedField(fraVelocity, "txtBVB",
                       QCoreApplication::translate("DrawWindow", "velocity before, B"),
                       ui::twipRect(1920, 480, 855, 270));
  txtAVA_ = speedField(fraVelocity, "txtAVA",
                       QCoreApplication::translate("DrawWindow", "velocity after, A"),
                       ui::twipRect(960, 720, 855, 270));
  txtAVB_ = speedField(fraVelocity, "txtAVB",
                       QCoreApplication::translate("DrawWindow", "velocity after, B"),
                       ui::twipRect(1920, 720, 855, 270));

  cmdClose_ = ui::addButton(this, QStringLiteral("cmdClose"), QStringLiteral("close"),
                            ui::twipRect(3960, 6240, 1095, 375));
  // As the default button, "close" is pressed by Enter, which the surface passes on to the window.
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &DrawWindow::closeView);
  // The surface takes the keys, "close" ends the view, the speeds are read-outs.
  ui::setTabChain({picDraw_, cmdClose_, txtBVA_, txtBVB_, txtAVA_, txtAVB_});

  // Sets the cursor for the starting mode before the window is shown.
  showMode();
  picDraw_->setFocus();
}

void DrawWindow::showSpeeds(const ImpactSpeeds& speeds)
{
  // The speeds are kept so that later descriptions of the scene can include them.
  speeds_ = speeds;
  txtBVA_->setText(speedText(speeds.beforeA));
  txtBVB_->setText(speedText(speeds.beforeB));
  txtAVA_->setText(speedText(speeds.afterA));
  txtAVB_->setText(speedText(speeds.afterB));
}

void DrawWindow::enterNormalMode()
{
  // Every capture starts out of rotation mode, whatever the previous view left.
  nav_.rotationMode = false;
  showMode();
  picDraw_->canvas().setLineWidth(kThinLine);
  // Releasing the pace makes the next redraw describe the scene at once.
  pace_.release();
}

void DrawWindow::redraw()
{
  // The picture is drawn every time; only the description is paced.
  drawCollisionScene(scene_, renderer_, picDraw_->canvas());
  if (pace_.due())
    picDraw_->setAccessibleDescription(describeScene(scene_, speeds_, nav_.rotationMode));
}

void DrawWindow::setDescriptionClock(ui::DescriptionPace::Clock clock)
{
  pace_ = ui::DescriptionPace(std::move(clock));
}

void DrawWindow::present()
{
  show();
  raise();
  activateWindow();
  picDraw_->setFocus();
}

void DrawWindow::showMode()
{
  picDraw_->setCursor(nav_.rotationMode ? Qt::CrossCursor : Qt::ArrowCursor);
}

void DrawWindow::switchNavigationMode()
{
  // This is the same step a mouse press takes, so Space and a click switch the mode alike.
  navigationMouseDown(scene_, nav_);
  showMode();
  // What the keys do has changed: say so at once.
  pace_.release();
  picDraw_->setAccessibleDescription(describeScene(scene_, speeds_, nav_.rotationMode));
}

void DrawWindow::turnWithMouse(double x, double y)
{
  // Redraws only when the navigation reports that the movement changed the view.
  if (navigationMouseMove(scene_, nav_, x, y, picDraw_->innerWidth(), picDraw_->innerHeight()))
    redraw();
}

bool DrawWindow::navigateWithKey(const QString& text)
{
  // Only a single character counts; empty text, such as that of keys with no keypad digit, is
  // refused and goes on to the window.
  const QList<uint> chars = text.toUcs4();
  if (chars.size() != 1 || !navigationKeyPress(scene_, nav_, static_cast<char32_t>(chars[0])))
    return false;
  redraw();
  return true;
}

bool DrawWindow::turnWithArrow(ArrowKey arrow)
{
  // Outside rotation mode the arrow is refused, so keyPressEvent tries its keypad digit next.
  if (!nav_.rotationMode)
    return false;
  // The turn of a keypad key, in the directions a mouse movement that way turns.
  const double angle = 4 * std::atan(1.0) * kKeyTurnFraction;
  switch (arrow) {
  case ArrowKey::Left: turnScene(scene_, Rotation(Axis::Y, -angle)); break;
  case ArrowKey::Right: turnScene(scene_, Rotation(Axis::Y, angle)); break;
  case ArrowKey::Up: turnScene(scene_, Rotation(Axis::X, -angle)); break;
  case ArrowKey::Down: turnScene(scene_, Rotation(Axis::X, angle)); break;
  }
  redraw();
  return true;
}

void DrawWindow::closeView()
{
  // close() raises the close event, which ProgramWindow turns into closeRequested, just as closing
  // through the frame does.
  close();
}

} // namespace spherion
