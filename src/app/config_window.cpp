#include "config_window.h"

#include "help_actions.h"
#include "program_style.h"
#include "window_place.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace spherion {

namespace {

std::string textOf(const QLineEdit* field)
{
  return field->text().toStdString();
}

void setTexts(const FieldRow& fields, const TextTriple& texts)
{
  for (int k = 0; k < 3; ++k)
    fields[k]->setText(QString::fromStdString(texts[k]));
}

} // namespace

ConfigWindow::ConfigWindow(const Desktop& desktop)
    : ProgramWindow(QStringLiteral("frmConfig"), QStringLiteral("Spherion Configuration"),
                    ui::twipRect(450, 615, 6615, 6495)),
      desktop_(desktop), form_(buildConfigForm(this))
{
  connect(form_.cmdStart, &QPushButton::clicked, this, &ConfigWindow::startClicked);
  connect(form_.cmdQuit, &QPushButton::clicked, this, &ConfigWindow::quitClicked);
  connect(form_.cmdVersion, &QPushButton::clicked, this, &ConfigWindow::versionClicked);
  connect(form_.cmdSimulation, &QPushButton::clicked, this, &ConfigWindow::simulationClicked);
  connect(form_.cmdHelp, &QPushButton::clicked, this, &ConfigWindow::openHelpText);
  form_.cmdHelp->installEventFilter(this);
  // Runs read it at every collision, so it stays usable, and in sight, while they go on.
  ui::keepUncovered(form_.chkCS);
}

ParameterTexts ConfigWindow::parameterTexts() const
{
  ParameterTexts t;
  t.massA = textOf(form_.txtMA);
  t.massB = textOf(form_.txtMB);
  t.speedA = textOf(form_.txtVA);
  t.speedB = textOf(form_.txtVB);
  for (int k = 0; k < 3; ++k) {
    t.dirA[k] = textOf(form_.txtDA[k]);
    t.dirB[k] = textOf(form_.txtDB[k]);
  }
  return t;
}

void ConfigWindow::showConfig(const ConfigValues& values)
{
  const ConfigTexts t = formatConfig(values);
  form_.txtMA->setText(QString::fromStdString(t.txtMA));
  form_.txtMB->setText(QString::fromStdString(t.txtMB));
  form_.txtVA->setText(QString::fromStdString(t.txtVA));
  form_.txtVB->setText(QString::fromStdString(t.txtVB));
  setTexts(form_.txtDA, t.txtDA);
  setTexts(form_.txtDB, t.txtDB);
  setTexts(form_.txtAA, t.txtAA);
  setTexts(form_.txtAB, t.txtAB);
  setTexts(form_.txtDN, t.txtDN);
  setTexts(form_.txtDT, t.txtDT);
  setTexts(form_.txtDC, t.txtDC);
  setTexts(form_.txtAN, t.txtAN);
  setTexts(form_.txtAT, t.txtAT);
  setTexts(form_.txtAC, t.txtAC);
}

void ConfigWindow::setRunButtonsEnabled(bool enabled)
{
  for (QPushButton* b :
       {form_.cmdStart, form_.cmdQuit, form_.cmdVersion, form_.cmdHelp, form_.cmdSimulation})
    b->setEnabled(enabled);
}

bool ConfigWindow::collisionSituationTicked() const
{
  return form_.chkCS->isChecked();
}

void ConfigWindow::openHelpText()
{
  spherion::openHelpText(desktop_, this);
}

void ConfigWindow::helpKeyTyped(const QString& keyText)
{
  if (keyText == QLatin1String("h") || keyText == QLatin1String("H"))
    openOnlineDocument(desktop_, this);
}

bool ConfigWindow::eventFilter(QObject* watched, QEvent* event)
{
  // The key still reaches the button afterwards.
  if (watched == form_.cmdHelp && event->type() == QEvent::KeyPress)
    helpKeyTyped(static_cast<QKeyEvent*>(event)->text());
  return ProgramWindow::eventFilter(watched, event);
}

} // namespace spherion
