#include "draw_window.h"

#include "number_format.h"
#include "program_style.h"
#include "scene_draw.h"
#include "surface_layout.h"
#include "window_place.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace spherion {

const char* const kDrawSurfaceTip =
    "［軸芯：緑(x)、青(y)、赤(z)］、［球軌跡：ｼｱﾝ（衝突前）、青（衝突後）、紫（衝突前）、赤（衝突後）］、"
    "［ﾏｳｽ：xy軸回転］、［ﾃﾝｷｰ：+-（拡大縮小）、8246（上下左右移動）、79（z軸回転）］";

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const char* text, const QRect& place,
                  Qt::Alignment alignment, const QColor* colour)
{
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(place);
  label->setAlignment(alignment | Qt::AlignVCenter);
  if (colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, *colour);
    label->setPalette(palette);
  }
  return label;
}

QLineEdit* makeSpeedField(QWidget* parent, const char* name, const QRect& place)
{
  auto* field = new QLineEdit(QStringLiteral("0.000"), parent);
  field->setObjectName(QString::fromUtf8(name));
  field->setGeometry(place);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return field;
}

QString speedText(double speed)
{
  return QString::fromStdString(formatNumber(speed, Pattern::ThreeDecimals));
}

} // namespace

DrawWindow::DrawWindow(CollisionScene& scene, WireframeRenderer& renderer,
                       std::function<void()> onClose)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      scene_(scene), renderer_(renderer), onClose_(std::move(onClose))
{
  setObjectName(QStringLiteral("frmDraw"));
  setWindowTitle(QStringLiteral("Spherion Draw"));
  setFont(ui::programFont());
  setAttribute(Qt::WA_DeleteOnClose);
  setSizeGripEnabled(false);
  // The place is the frame's corner, the size the inside; nothing in it stretches.
  const QRect place = ui::twipRect(7275, 885, 5775, 7170);
  setFixedSize(place.size());
  ui::placeWhenShown(this, place.topLeft());

  picDraw_ = new DrawSurface(layout::kDrawInnerPx, *this, this);
  picDraw_->setObjectName(QStringLiteral("picDraw"));
  picDraw_->move(ui::twipRect(120, 120, 0, 0).topLeft());
  picDraw_->setToolTip(QString::fromUtf8(kDrawSurfaceTip));

  auto* fraVelocity = new QGroupBox(QStringLiteral("velocity"), this);
  fraVelocity->setObjectName(QStringLiteral("fraVelocity"));
  fraVelocity->setGeometry(ui::twipRect(120, 5760, 3135, 1215));
  const QColor blue(0, 0, 255), red(255, 0, 0), darkGrey(64, 64, 64);
  makeLabel(fraVelocity, "lblVA", "A", ui::twipRect(1080, 240, 615, 255), Qt::AlignHCenter, &blue);
  makeLabel(fraVelocity, "lblVB", "B", ui::twipRect(2040, 240, 615, 255), Qt::AlignHCenter, &red);
  makeLabel(fraVelocity, "lblBefore", "before", ui::twipRect(240, 480, 615, 255), Qt::AlignLeft,
            &darkGrey);
  makeLabel(fraVelocity, "lblAfter", "after", ui::twipRect(240, 720, 615, 255), Qt::AlignLeft,
            nullptr);
  txtBVA_ = makeSpeedField(fraVelocity, "txtBVA", ui::twipRect(960, 480, 855, 270));
  txtBVB_ = makeSpeedField(fraVelocity, "txtBVB", ui::twipRect(1920, 480, 855, 270));
  txtAVA_ = makeSpeedField(fraVelocity, "txtAVA", ui::twipRect(960, 720, 855, 270));
  txtAVB_ = makeSpeedField(fraVelocity, "txtAVB", ui::twipRect(1920, 720, 855, 270));

  cmdClose_ = new QPushButton(QStringLiteral("close"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setGeometry(ui::twipRect(3960, 6240, 1095, 375));
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &DrawWindow::cmdClose_Click);

  showMode();
  picDraw_->setFocus();
}

void DrawWindow::showSpeeds(const ImpactSpeeds& speeds)
{
  txtBVA_->setText(speedText(speeds.beforeA));
  txtBVB_->setText(speedText(speeds.beforeB));
  txtAVA_->setText(speedText(speeds.afterA));
  txtAVB_->setText(speedText(speeds.afterB));
}

void DrawWindow::enterNormalMode()
{
  nav_.rotationMode = false;
  showMode();
  picDraw_->canvas().setLineWidth(kThinLine);
}

void DrawWindow::redraw()
{
  drawCollisionScene(scene_, renderer_, picDraw_->canvas());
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

void DrawWindow::picDraw_MouseDown()
{
  navigationMouseDown(scene_, nav_);
  showMode();
}

void DrawWindow::picDraw_MouseMove(double x, double y)
{
  if (navigationMouseMove(scene_, nav_, x, y, picDraw_->innerWidth(), picDraw_->innerHeight()))
    redraw();
}

bool DrawWindow::picDraw_KeyPress(const QString& text)
{
  const QList<uint> chars = text.toUcs4();
  if (chars.size() != 1 || !navigationKeyPress(scene_, nav_, static_cast<char32_t>(chars[0])))
    return false;
  redraw();
  return true;
}

void DrawWindow::cmdClose_Click()
{
  close();
}

void DrawWindow::closeEvent(QCloseEvent* event)
{
  // "close" and the frame's close both end the viewing; the run resumes before the
  // window goes, and only once.
  if (!closed_) {
    closed_ = true;
    if (onClose_)
      onClose_();
  }
  event->accept();
}

void DrawWindow::keyPressEvent(QKeyEvent* event)
{
  // No cancel button: Esc must not close the view behind the user's back.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace spherion
