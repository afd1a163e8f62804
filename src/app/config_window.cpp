#include "config_window.h"

#include "help_actions.h"
#include "keys_window.h"
#include "program_style.h"
#include "window_place.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace spherion {

namespace {

const QString kCaption = QStringLiteral("Spherion Configuration");

std::string textOf(const QLineEdit* field)
{
  return field->text().toStdString();
}

void setTexts(const FieldRow& fields, const TextTriple& texts)
{
  for (int k = 0; k < 3; ++k)
    fields[k]->setText(QString::fromStdString(texts[k]));
}

// The one local file a drag carries, or an empty text.
QString draggedFile(const QMimeData* data)
{
  const QList<QUrl> urls = data ? data->urls() : QList<QUrl>{};
  if (urls.size() != 1 || !urls.constFirst().isLocalFile())
    return {};
  return urls.constFirst().toLocalFile();
}

} // namespace

ConfigWindow::ConfigWindow(const Desktop& desktop)
    : ProgramWindow(QStringLiteral("frmConfig"), kCaption, ui::twipRect(450, 615, 6615, 6495)),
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
  addScenarioActions();
  addHelpActions();
}

void ConfigWindow::addScenarioActions()
{
  openScenario_ = new QAction(tr("Open scenario…"), this);
  openScenario_->setShortcut(QKeySequence::Open);
  saveScenario_ = new QAction(tr("Save scenario…"), this);
  saveScenario_->setShortcut(QKeySequence::Save);
  for (QAction* action : {openScenario_, saveScenario_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    // Shown in the window's menu below whatever the desktop's habit.
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
  }
  connect(openScenario_, &QAction::triggered, this, &ConfigWindow::openScenarioRequested);
  connect(saveScenario_, &QAction::triggered, this, &ConfigWindow::saveScenarioRequested);

  // The fields keep their own editing menu; the rest of the window shows this one.
  scenarioMenu_ = new QMenu(this);
  scenarioMenu_->addActions({openScenario_, saveScenario_});
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { scenarioMenu_->popup(mapToGlobal(at)); });

  setAcceptDrops(true);
  // A field would take a dropped file's name as text; the window takes the file instead.
  for (QLineEdit* field : findChildren<QLineEdit*>())
    field->installEventFilter(this);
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

void ConfigWindow::setParameterTexts(const ParameterTexts& t)
{
  form_.txtMA->setText(QString::fromStdString(t.massA));
  form_.txtMB->setText(QString::fromStdString(t.massB));
  form_.txtVA->setText(QString::fromStdString(t.speedA));
  form_.txtVB->setText(QString::fromStdString(t.speedB));
  setTexts(form_.txtDA, t.dirA);
  setTexts(form_.txtDB, t.dirB);
}

void ConfigWindow::showConfig(const ConfigValues& values)
{
  const ConfigTexts t = formatConfig(values);
  setParameterTexts(t.parameters);
  setTexts(form_.txtAA, t.txtAA);
  setTexts(form_.txtAB, t.txtAB);
  setTexts(form_.txtDN, t.txtDN);
  setTexts(form_.txtDT, t.txtDT);
  setTexts(form_.txtDC, t.txtDC);
  setTexts(form_.txtAN, t.txtAN);
  setTexts(form_.txtAT, t.txtAT);
  setTexts(form_.txtAC, t.txtAC);
}

void ConfigWindow::showStartReadOuts()
{
  spherion::showStartReadOuts(form_);
}

void ConfigWindow::showScenario(const QString& fileName, const QString& description)
{
  //: The window's caption, then the name of the scenario file open in it.
  setWindowTitle(fileName.isEmpty() ? kCaption : tr("%1 – %2").arg(kCaption, fileName));
  // Hovering anywhere that has no tip of its own shows what the scenario is about; as rich
  // text, a long note wraps and a "<" in it stays a "<".
  setToolTip(description.isEmpty() ? QString()
                                   : QStringLiteral("<p>%1</p>").arg(description.toHtmlEscaped()));
  setAccessibleDescription(description);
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

void ConfigWindow::setCollisionSituationTicked(bool ticked)
{
  form_.chkCS->setChecked(ticked);
}

void ConfigWindow::setScenarioActionsEnabled(bool enabled)
{
  scenarioActionsEnabled_ = enabled;
  openScenario_->setEnabled(enabled);
  saveScenario_->setEnabled(enabled);
  setAcceptDrops(enabled);
}

void ConfigWindow::addHelpActions()
{
  keys_ = new QAction(tr("Keyboard and mouse…"), this);
  keys_->setShortcut(QKeySequence(Qt::Key_F1));
  guide_ = new QAction(tr("Learner's guide"), this);
  guide_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  for (QAction* action : {keys_, guide_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    addAction(action);
  }
  connect(keys_, &QAction::triggered, this, &ConfigWindow::showKeys);
  connect(guide_, &QAction::triggered, this, [this] { openOnlineDocument(desktop_, this); });
  scenarioMenu_->addSeparator();
  scenarioMenu_->addActions({keys_, guide_});
}

void ConfigWindow::showKeys()
{
  if (!keysWindow_) {
    keysWindow_ = new KeysWindow(this);
    keysWindow_->setAttribute(Qt::WA_DeleteOnClose);
  }
  keysWindow_->show();
  keysWindow_->raise();
  keysWindow_->activateWindow();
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
  if (qobject_cast<QLineEdit*>(watched) && takeFileDrag(event))
    return true;
  return ProgramWindow::eventFilter(watched, event);
}

void ConfigWindow::dragEnterEvent(QDragEnterEvent* event)
{
  if (!takeFileDrag(event))
    event->ignore();
}

void ConfigWindow::dropEvent(QDropEvent* event)
{
  if (!takeFileDrag(event))
    event->ignore();
}

bool ConfigWindow::takeFileDrag(QEvent* event)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return false;
  auto* drag = static_cast<QDropEvent*>(event);
  const QString path = draggedFile(drag->mimeData());
  if (path.isEmpty())
    return false;
  if (!scenarioActionsEnabled_) {
    drag->ignore();
    return true;
  }
  drag->acceptProposedAction();
  // Opened from the event loop: a message box about the file must not hold up the drag's
  // source, which waits for the drop to finish.
  if (type == QEvent::Drop)
    QMetaObject::invokeMethod(
        this, [this, path] { emit scenarioDropped(path); }, Qt::QueuedConnection);
  return true;
}

} // namespace spherion
