#include "about_window.h"

#include "form_builder.h"
#include "program_icon.h"
#include "program_style.h"
#include "spherion_version.h"
#include "window_place.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace spherion {

namespace {

// Places in twips.
constexpr int kLeft = 2340;
constexpr int kTop = 1935;
constexpr int kWidth = 5730;
constexpr int kHeight = 3555;

constexpr int kTextLeft = 1050;
constexpr int kTextWidth = 3885;

// The separator: a grey line, and one pixel (15 twips) lower and one pixel further right a
// white line two pixels wide, so that it looks cut into the window.
constexpr int kSeparatorLeft = 90;
constexpr int kSeparatorRight = 5655;
constexpr int kSeparatorTop = 1800;
constexpr int kEtchOffset = 15;
constexpr int kWhiteLineWidth = 2;
const QColor kGrey(128, 128, 128);

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place,
              Qt::Alignment alignment)
{
  QLabel* result = ui::addLabel(parent, text, place, alignment);
  result->setObjectName(QLatin1String(name));
  ui::setCaptionColour(result, Qt::black);
  return result;
}

} // namespace

AboutWindow::AboutWindow(const SysInfoServices& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services)
{
  setObjectName(QStringLiteral("frmAbout"));
  setModal(false);
  setFont(ui::programFont());
  setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報"));
  setFixedSize(ui::px(kWidth), ui::px(kHeight));
  ui::placeWhenShown(this, QPoint(ui::px(kLeft), ui::px(kTop)));
  // Not modal: the configuration window's buttons stay in use beside it.
  ui::keepClearOfOwnersButtons(this);
  buildControls();
  showTitleAndVersion();
}

void AboutWindow::buildControls()
{
  constexpr Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

  picIcon_ = new QLabel(this);
  picIcon_->setObjectName(QStringLiteral("picIcon"));
  const int iconSide = ui::px(540);
  picIcon_->setPixmap(programIcon().pixmap(iconSide, iconSide));
  picIcon_->setGeometry(ui::twipRect(240, 240, 540, 540));
  //: The spoken name of the program's icon in the version window.
  picIcon_->setAccessibleName(tr("%1 icon").arg(QString::fromUtf8(version::kTitle)));

  lblTitle_ =
      label(this, "lblTitle", QString(), ui::twipRect(kTextLeft, 240, kTextWidth, 480), centred);
  lblVersion_ = label(this, "lblVersion", tr("ﾊﾞｰｼﾞｮﾝ"),
                      ui::twipRect(kTextLeft, 780, kTextWidth, 270), centred);
  lblDescription_ = label(this, "lblDescription", tr("三次元空間のSpherion"),
                          ui::twipRect(kTextLeft, 1125, kTextWidth, 450), centred);
  lblDisclaimer_ = label(this, "lblDisclaimer",
                         tr("このプログラムは無保証で提供されます。"
                            "使用の結果について、作者は一切の責任を負いません。"),
                         ui::twipRect(255, 2625, 3870, 825), Qt::AlignLeft | Qt::AlignTop);
  lblDisclaimer_->setWordWrap(true);

  cmdOK_ = ui::addButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                         ui::twipRect(4245, 2625, 1260, 345));
  cmdOK_->setDefault(true);
  cmdSysInfo_ = ui::addButton(this, QStringLiteral("cmdSysInfo"), tr("ｼｽﾃﾑ情報(&S)..."),
                              ui::twipRect(4260, 3075, 1245, 345));
  setTabOrder(cmdOK_, cmdSysInfo_);
  cmdOK_->setFocus();

  connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdSysInfo_, &QPushButton::clicked, this, &AboutWindow::startSystemInformation);
}

void AboutWindow::showTitleAndVersion()
{
  const QString title = QString::fromUtf8(version::kTitle);
  setWindowTitle(tr("%1のﾊﾞｰｼﾞｮﾝ情報").arg(title));
  lblVersion_->setText(
      tr("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(version::kMajor).arg(version::kMinor).arg(version::kPatch));
  lblTitle_->setText(title);
}

void AboutWindow::startSystemInformation()
{
  startSysInfo(services_, this);
}

void AboutWindow::reject()
{
  cmdOK_->click();
}

void AboutWindow::closeEvent(QCloseEvent* event)
{
  // "OK" and the frame alike; the dialog's own handling would go through reject() and so
  // press "OK" a second time.
  event->ignore();
  emit closeRequested();
}

QLine AboutWindow::greyLine()
{
  const int y = ui::px(kSeparatorTop);
  return QLine(ui::px(kSeparatorLeft), y, ui::px(kSeparatorRight), y);
}

QLine AboutWindow::whiteLine()
{
  const int y = ui::px(kSeparatorTop + kEtchOffset);
  return QLine(ui::px(kSeparatorLeft + kEtchOffset), y, ui::px(kSeparatorRight), y);
}

void AboutWindow::paintEvent(QPaintEvent* event)
{
  QDialog::paintEvent(event);
  QPainter painter(this);
  // Filled rectangles put each line on exactly the pixel rows it names.
  const QLine grey = greyLine();
  painter.fillRect(QRect(grey.p1(), QSize(grey.dx() + 1, 1)), kGrey);
  const QLine white = whiteLine();
  painter.fillRect(QRect(white.p1(), QSize(white.dx() + 1, kWhiteLineWidth)), Qt::white);
}

} // namespace spherion
