#include "config_form.h"

#include "accessibility.h"
#include "form_builder.h"
#include "program_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace spherion {

namespace {

// Layout in twips. Two columns of frames: the spheres on top, the normal and tangent
// vectors in the middle, the cousin vector at the bottom left beside the buttons.
constexpr int kColumnLeft[2] = {120, 3360};
constexpr int kFrameWidth = 3135;
constexpr int kSphereTop = 60, kSphereHeight = 2520;
constexpr int kMiddleTop = 2640, kBottomTop = 4440, kVectorHeight = 1740;
constexpr int kFieldHeight = 285;

// Inside a frame: the "direction and angle" frame with rows x, y, z.
constexpr int kInnerLeft = 120, kInnerWidth = 2895, kInnerHeight = 1395;
constexpr int kSphereInnerTop = 990, kVectorInnerTop = 240;
constexpr int kRowTop[3] = {270, 630, 990};
constexpr int kAxisLeft = 150, kAxisWidth = 240;
constexpr int kDirectionLeft = 450, kDirectionWidth = 1170;
constexpr int kAngleLeft = 1710, kAngleWidth = 1050;

// Inside a sphere frame: "mass" and "velocity" side by side above the directions.
constexpr int kValueFrameTop = 240, kValueFrameWidth = 1395, kValueFrameHeight = 660;
constexpr int kValueFrameLeft[2] = {120, 1620};

// Buttons in two columns and three rows, the check box below them.
constexpr int kButtonLeft[2] = {3480, 5010};
constexpr int kButtonTop[3] = {4500, 5040, 5580};
constexpr int kButtonWidth = 1335, kButtonHeight = 450;

// The texts of every direction and angle field at start-up.
const QString kStartDirection = QStringLiteral("1");
const QString kStartAngle = QStringLiteral("0");

QString indexed(const char* name, int k)
{
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k);
}

// Spoken names are ours, not captions: a screen reader says them in the user's language.
QString spoken(const char* text)
{
  return QCoreApplication::translate("ConfigForm", text);
}

// The "direction and angle" frame: a direction component and its angle in each row. The
// owner ("sphere A", "normal vector", as spoken) is in every spoken name, as all five frames
// look alike.
void directionFrame(QWidget* outer, const QString& owner, const char* frameName, int top,
                    const char* dirName, const char* angleName, FieldRow& directions,
                    FieldRow& angles)
{
  QGroupBox* frame =
      ui::addFrame(outer, QLatin1String(frameName), QStringLiteral("direction and angle"),
                   ui::twipRect(kInnerLeft, top, kInnerWidth, kInnerHeight));
  frame->setAccessibleName(
      QCoreApplication::translate("ConfigForm", "%1 direction and angle").arg(owner));
  const QString axes[3] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
  for (int k = 0; k < 3; ++k) {
    QLabel* axis =
        ui::addLabel(frame, axes[k], ui::twipRect(kAxisLeft, kRowTop[k], kAxisWidth, kFieldHeight));
    // It names a direction and an angle, too many for a buddy.
    axis->setAccessibleName(
        QCoreApplication::translate("ConfigForm", "%1 row %2").arg(owner, axes[k]));
    directions[k] = ui::addField(
        frame, indexed(dirName, k),
        ui::twipRect(kDirectionLeft, kRowTop[k], kDirectionWidth, kFieldHeight), kStartDirection);
    directions[k]->setAccessibleName(
        QCoreApplication::translate("ConfigForm", "%1 direction %2").arg(owner, axes[k]));
    angles[k] =
        ui::addField(frame, indexed(angleName, k),
                     ui::twipRect(kAngleLeft, kRowTop[k], kAngleWidth, kFieldHeight), kStartAngle);
    //: The angle in degrees between the direction and the axis.
    angles[k]->setAccessibleName(
        QCoreApplication::translate("ConfigForm", "%1 angle %2").arg(owner, axes[k]));
    ui::makeOutputField(angles[k]);
  }
}

QLineEdit* valueFrame(QWidget* outer, const QString& name, int column, const char* frameName,
                      const QString& caption, const char* fieldName, const QString& text)
{
  QGroupBox* frame = ui::addFrame(
      outer, QLatin1String(frameName), caption,
      ui::twipRect(kValueFrameLeft[column], kValueFrameTop, kValueFrameWidth, kValueFrameHeight));
  frame->setAccessibleName(name);
  // Only the direction frame shares the sphere's colour.
  ui::setCaptionColour(frame, QApplication::palette().color(QPalette::WindowText));
  QLineEdit* field = ui::addField(frame, QLatin1String(fieldName),
                                  ui::twipRect(120, 270, 1155, kFieldHeight), text);
  field->setAccessibleName(name);
  return field;
}

struct SphereNames {
  const char *frame, *caption, *spoken, *massFrame, *mass, *speedFrame, *speed, *dirFrame, *dir,
      *angle;
};

void sphereFrame(QWidget* window, int column, PaletteColour colour, const SphereNames& n,
                 const QString& speed, QLineEdit*& massField, QLineEdit*& speedField,
                 FieldRow& directions, FieldRow& angles)
{
  QGroupBox* frame =
      ui::addFrame(window, QLatin1String(n.frame), QLatin1String(n.caption),
                   ui::twipRect(kColumnLeft[column], kSphereTop, kFrameWidth, kSphereHeight));
  ui::setCaptionColour(frame, ui::paletteColour(colour));
  const QString owner = spoken(n.spoken);
  massField = valueFrame(frame, QCoreApplication::translate("ConfigForm", "%1 mass").arg(owner), 0,
                         n.massFrame, QStringLiteral("mass"), n.mass, QStringLiteral("10.0"));
  //: The field holds the sphere's speed, the length of its velocity.
  speedField =
      valueFrame(frame, QCoreApplication::translate("ConfigForm", "%1 velocity").arg(owner), 1,
                 n.speedFrame, QStringLiteral("velocity"), n.speed, speed);
  directionFrame(frame, owner, n.dirFrame, kSphereInnerTop, n.dir, n.angle, directions, angles);
  for (QLineEdit* field : {massField, speedField, directions[0], directions[1], directions[2]})
    ui::setFieldBackground(field, ui::inputBackground());
}

struct VectorNames {
  const char *frame, *caption, *spoken, *dirFrame, *dir, *angle;
};

void vectorFrame(QWidget* window, int column, int top, PaletteColour colour, const VectorNames& n,
                 FieldRow& directions, FieldRow& angles)
{
  QGroupBox* frame =
      ui::addFrame(window, QLatin1String(n.frame), QLatin1String(n.caption),
                   ui::twipRect(kColumnLeft[column], top, kFrameWidth, kVectorHeight));
  ui::setCaptionColour(frame, ui::paletteColour(colour));
  directionFrame(frame, spoken(n.spoken), n.dirFrame, kVectorInnerTop, n.dir, n.angle, directions,
                 angles);
  for (QLineEdit* field : directions)
    ui::makeOutputField(field);
}

QPushButton* button(QWidget* window, const char* name, const QString& caption, int column, int row)
{
  return ui::addButton(
      window, QLatin1String(name), caption,
      ui::twipRect(kButtonLeft[column], kButtonTop[row], kButtonWidth, kButtonHeight));
}

void appendRow(QList<QWidget*>& order, const FieldRow& row)
{
  order += QList<QWidget*>{row[0], row[1], row[2]};
}

// Row by row: the component and then its angle.
void appendRows(QList<QWidget*>& order, const FieldRow& directions, const FieldRow& angles)
{
  for (int k = 0; k < 3; ++k)
    order += QList<QWidget*>{directions[k], angles[k]};
}

// What can be typed comes first, then the buttons in their rows and the check box below
// them, then the read-outs, frame by frame.
void setReadingOrder(const ConfigForm& f)
{
  QList<QWidget*> order{f.txtMA, f.txtVA};
  appendRow(order, f.txtDA);
  order += QList<QWidget*>{f.txtMB, f.txtVB};
  appendRow(order, f.txtDB);
  order +=
      QList<QWidget*>{f.cmdStart, f.cmdQuit, f.cmdVersion, f.cmdHelp, f.cmdSimulation, f.chkCS};
  appendRow(order, f.txtAA);
  appendRow(order, f.txtAB);
  appendRows(order, f.txtDN, f.txtAN);
  appendRows(order, f.txtDT, f.txtAT);
  appendRows(order, f.txtDC, f.txtAC);
  ui::setTabChain(order);
}

void setRow(const FieldRow& row, const QString& text)
{
  for (QLineEdit* field : row)
    field->setText(text);
}

} // namespace

void showStartReadOuts(const ConfigForm& f)
{
  for (const FieldRow* angles : {&f.txtAA, &f.txtAB, &f.txtAN, &f.txtAT, &f.txtAC})
    setRow(*angles, kStartAngle);
  for (const FieldRow* directions : {&f.txtDN, &f.txtDT, &f.txtDC})
    setRow(*directions, kStartDirection);
}

ConfigForm buildConfigForm(QWidget* window)
{
  ConfigForm f;
  sphereFrame(window, 0, PaletteColour::LightBlue,
              {"fraA", "sphere A", QT_TRANSLATE_NOOP("ConfigForm", "sphere A"), "fraMA", "txtMA",
               "fraVA", "txtVA", "fraDAA", "txtDA", "txtAA"},
              QStringLiteral("50.0"), f.txtMA, f.txtVA, f.txtDA, f.txtAA);
  sphereFrame(window, 1, PaletteColour::LightRed,
              {"fraB", "sphere B", QT_TRANSLATE_NOOP("ConfigForm", "sphere B"), "fraMB", "txtMB",
               "fraVB", "txtVB", "fraDAB", "txtDB", "txtAB"},
              QStringLiteral("30.0"), f.txtMB, f.txtVB, f.txtDB, f.txtAB);
  vectorFrame(window, 0, kMiddleTop, PaletteColour::LightBlue,
              {"fraN", "normal vector", QT_TRANSLATE_NOOP("ConfigForm", "normal vector"), "fraDAN",
               "txtDN", "txtAN"},
              f.txtDN, f.txtAN);
  vectorFrame(window, 1, kMiddleTop, PaletteColour::LightRed,
              {"fraT", "tangent vector", QT_TRANSLATE_NOOP("ConfigForm", "tangent vector"),
               "fraDAT", "txtDT", "txtAT"},
              f.txtDT, f.txtAT);
  //: Perpendicular to the normal vector, in the plane of the normal vector and the y axis.
  vectorFrame(window, 0, kBottomTop, PaletteColour::Green,
              {"fraC", "cousin vector", QT_TRANSLATE_NOOP("ConfigForm", "cousin vector"), "fraDAC",
               "txtDC", "txtAC"},
              f.txtDC, f.txtAC);

  f.cmdStart = button(window, "cmdStart", QStringLiteral("start"), 0, 0);
  f.cmdQuit = button(window, "cmdQuit", QStringLiteral("quit"), 1, 0);
  f.cmdVersion = button(window, "cmdVersion", QStringLiteral("version"), 0, 1);
  f.cmdHelp = button(window, "cmdHelp", QStringLiteral("help"), 1, 1);
  f.cmdSimulation = button(window, "cmdSimulation", QStringLiteral("simulation\r\n"), 1, 2);
  f.cmdStart->setDefault(true);

  f.chkCS = ui::addCheckBox(window, QStringLiteral("chkCS"), QStringLiteral("collision situation"),
                            ui::twipRect(kButtonLeft[0], 6120, 2850, kFieldHeight));
  setReadingOrder(f);
  return f;
}

} // namespace spherion
