#include "status_window.h"

#include "accessibility.h"
#include "form_builder.h"
#include "program_style.h"
#include "restitution_note.h"
#include "sim_state.h"
#include "status_texts.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace spherion {

namespace {

// Layout in twips: two columns of frames, a single field on top, then three rows x, y, z
// under the headings A and B.
constexpr int kColumnLeft[2] = {120, 2415};
constexpr int kFrameWidth = 2175;
constexpr int kTopFrameTop = 60, kTopFrameHeight = 705;
constexpr int kMiddleFrameTop = 825, kBottomFrameTop = 2430, kTableFrameHeight = 1545;
constexpr int kFieldHeight = 285;
constexpr int kHeadingTop = 240, kHeadingHeight = 240;
constexpr int kRowTop[3] = {510, 840, 1170};
constexpr int kLabelLeft = 120, kLabelWidth = 210;
constexpr int kColumnFieldLeft[2] = {390, 1290};
constexpr int kColumnFieldWidth = 825;

QString caption()
{
  return QStringLiteral("Spherion Status");
}

// Sphere A is blue and B red in every window.
QColor headingColour(int column)
{
  return ui::paletteColour(column == 0 ? PaletteColour::LightBlue : PaletteColour::LightRed);
}

QLineEdit* singleFieldFrame(QWidget* window, int column, const QString& frameName,
                            const QString& caption, const QString& fieldName, const QString& text)
{
  QGroupBox* frame =
      ui::addFrame(window, frameName, caption,
                   ui::twipRect(kColumnLeft[column], kTopFrameTop, kFrameWidth, kTopFrameHeight));
  QLineEdit* field =
      ui::addField(frame, fieldName, ui::twipRect(120, 300, 1935, kFieldHeight), text);
  field->setAccessibleName(caption);
  ui::makeOutputField(field);
  return field;
}

// The spoken names are ours, not captions: a screen reader says them in the user's language.
QString spoken(const char* text)
{
  return QCoreApplication::translate("StatusWindow", text);
}

// A frame with the rows x, y, z and the columns A (blue) and B (red). What the frame counts
// or places (`topic`) begins the spoken name of each of its fields and headings.
void tableFrame(QWidget* window, int column, int top, const QString& frameName,
                const QString& caption, const QString& topic, const QString& nameA,
                const QString& nameB, const QString& text, std::array<QLineEdit*, 3>& fieldsA,
                std::array<QLineEdit*, 3>& fieldsB)
{
  QGroupBox* frame =
      ui::addFrame(window, frameName, caption,
                   ui::twipRect(kColumnLeft[column], top, kFrameWidth, kTableFrameHeight));
  const QString headings[2] = {QStringLiteral("A"), QStringLiteral("B")};
  for (int c = 0; c < 2; ++c) {
    QLabel* heading = ui::addLabel(
        frame, headings[c],
        ui::twipRect(kColumnFieldLeft[c], kHeadingTop, kColumnFieldWidth, kHeadingHeight),
        Qt::AlignCenter);
    ui::setCaptionColour(heading, headingColour(c));
    // A heading over three fields: named, not a buddy.
    heading->setAccessibleName(
        QCoreApplication::translate("StatusWindow", "%1, sphere %2").arg(topic, headings[c]));
  }
  const QString axes[3] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
  for (int k = 0; k < 3; ++k) {
    QLabel* axis = ui::addLabel(frame, axes[k],
                                ui::twipRect(kLabelLeft, kRowTop[k], kLabelWidth, kFieldHeight));
    axis->setAccessibleName(
        QCoreApplication::translate("StatusWindow", "%1, row %2").arg(topic, axes[k]));
    const QString index = QStringLiteral("(%1)").arg(k);
    fieldsA[k] = ui::addField(
        frame, nameA + index,
        ui::twipRect(kColumnFieldLeft[0], kRowTop[k], kColumnFieldWidth, kFieldHeight), text);
    fieldsB[k] = ui::addField(
        frame, nameB + index,
        ui::twipRect(kColumnFieldLeft[1], kRowTop[k], kColumnFieldWidth, kFieldHeight), text);
    for (int c = 0; c < 2; ++c) {
      QLineEdit* field = c == 0 ? fieldsA[k] : fieldsB[k];
      field->setAccessibleName(QCoreApplication::translate("StatusWindow", "%1, sphere %2, %3")
                                   .arg(topic, headings[c], axes[k]));
      ui::makeOutputField(field);
    }
  }
}

} // namespace

StatusWindow::StatusWindow()
    : ProgramWindow(QStringLiteral("frmStatus"), caption(), ui::twipRect(2595, 7050, 4710, 4050))
{
  const QString zero = QStringLiteral("0");
  const QString zeroPoint = QStringLiteral("0.0");
  fields_.txtET =
      singleFieldFrame(this, 0, QStringLiteral("fraET"), QStringLiteral("elapse time (sec)"),
                       QStringLiteral("txtET"), zeroPoint);
  fields_.txtCTAB =
      singleFieldFrame(this, 1, QStringLiteral("fraCTAB"), QStringLiteral("collision count AB"),
                       QStringLiteral("txtCTAB"), zero);
  tableFrame(this, 0, kMiddleFrameTop, QStringLiteral("fraCT"),
             QStringLiteral("collision count xyz"),
             spoken(QT_TRANSLATE_NOOP("StatusWindow", "collision count")), QStringLiteral("txtCTA"),
             QStringLiteral("txtCTB"), zero, fields_.txtCTA, fields_.txtCTB);
  tableFrame(this, 1, kMiddleFrameTop, QStringLiteral("fraCOAB"),
             QStringLiteral("collision coordinates"),
             //: Where the two spheres touched at their last collision.
             spoken(QT_TRANSLATE_NOOP("StatusWindow", "collision coordinates")),
             QStringLiteral("txtCOABA"), QStringLiteral("txtCOABB"), zeroPoint, fields_.txtCOABA,
             fields_.txtCOABB);
  tableFrame(this, 0, kBottomFrameTop, QStringLiteral("fraCO"), QStringLiteral("coordinates"),
             //: Where the spheres' centres are now.
             spoken(QT_TRANSLATE_NOOP("StatusWindow", "coordinates")), QStringLiteral("txtCOA"),
             QStringLiteral("txtCOB"), zeroPoint, fields_.txtCOA, fields_.txtCOB);

  cmdClose_ = ui::addButton(this, QStringLiteral("cmdClose"), QStringLiteral("close"),
                            ui::twipRect(3135, 3450, 1335, 450));
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &StatusWindow::closeClicked);
  setReadingOrder();
}

void StatusWindow::setReadingOrder()
{
  // The one button first, then the read-outs frame by frame, row by row.
  QList<QWidget*> order{cmdClose_, fields_.txtET, fields_.txtCTAB};
  for (const auto& [a, b] : {std::pair{&fields_.txtCTA, &fields_.txtCTB},
                             std::pair{&fields_.txtCOABA, &fields_.txtCOABB},
                             std::pair{&fields_.txtCOA, &fields_.txtCOB}})
    for (int k = 0; k < 3; ++k)
      order += QList<QWidget*>{(*a)[k], (*b)[k]};
  ui::setTabChain(order);
}

void StatusWindow::showState(const SimState& s)
{
  setWindowTitle(withRestitutionNote(caption(), s.restitution));
  fields_.show(statusTexts(s));
}

void StatusWindow::showContacts(const ContactResult& contact)
{
  fields_.show(contactTexts(contact));
}

void StatusWindow::setCloseEnabled(bool enabled)
{
  const bool becomesUsable = enabled && !cmdClose_->isEnabled();
  cmdClose_->setEnabled(enabled);
  // A finished batch run leaves "close" as the one thing to do.
  if (becomesUsable)
    cmdClose_->setFocus();
}

} // namespace spherion
