/*
 * Builds the list of keys and the dialog that shows it. rows() yields pairs of key text and
 * action, where an empty action marks a section heading. The constructor turns those pairs into an
 * HTML table inside a selectable label and adds a default Close button. Standard keys are rendered
 * in the platform's native form, so Open and Save read as the desktop writes them.
 */
#include "keys_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace spherion {

namespace {

QString keyText(QKeySequence::StandardKey standard)
{
  // NativeText writes the key as this platform does, for example with the Command symbol on macOS.
  return QKeySequence(standard).toString(QKeySequence::NativeText);
}

QString keyText(const QKeySequence& sequence)
{
  return sequence.toString(QKeySequence::NativeText);
}

} // namespace

QList<QPair<QString, QString>> KeysWindow::rows()
{
  // Ctrl+G, Ctrl+R and Ctrl+L are built here rather than taken from the standard keys; each one
  // appears under two windows.
  const QKeySequence graphs(Qt::CTRL | Qt::Key_G);
  const QKeySequence replay(Qt::CTRL | Qt::Key_R);
  const QKeySequence lab(Qt::CTRL | Qt::Key_L);
  // The rows show top to bottom in this order, and a row with an empty second text starts a new
  // section, as "Trace window" does.
  return {
      {tr("Configuration window"), {}},
      {tr("Tab, Shift+Tab"), tr("to the next or the previous field or button")},
      {tr("Enter in a field"), tr("start an animated run")},
      {tr("Space"), tr("press the button or tick the box that has the focus")},
      {tr("H on \"help\""), tr("open the learner's guide")},
      {keyText(QKeySequence::Open), tr("open a scenario")},
      {keyText(QKeySequence::Save), tr("save the fields as a scenario")},
      {keyText(graphs), tr("show the graphs of the run")},
      {keyText(replay), tr("replay the run while it holds still")},
      {keyText(lab), tr("the laboratory: restitution and the pace of the run")},
      {keyText(QKeySequence(Qt::Key_F1)), tr("this list")},
      {keyText(QKeySequence(Qt::SHIFT | Qt::Key_F1)), tr("open the learner's guide")},
      {tr("Right mouse button"), tr("the menu of the window or of the picture")},
      {tr("Trace window"), {}},
      {tr("Space on \"stop\""), tr("pause the run or go on with it")},
      {keyText(QKeySequence(Qt::Key_Period)), tr("one step while the run is paused")},
      {keyText(lab), tr("the laboratory: restitution and the pace of the run")},
      {keyText(QKeySequence::Save), tr("save the picture")},
      {keyText(graphs), tr("show the graphs of the run")},
      {keyText(replay), tr("replay the run while it holds still")},
      {tr("Collision view"), {}},
      {tr("8 2 4 6, arrow keys"), tr("move the view up, down, left, right")},
      {tr("+ -"), tr("zoom in and out")},
      {tr("7 9, Home, Page Up"), tr("turn the view about z")},
      {tr("Space"), tr("switch between moving and turning with the mouse or the arrow keys")},
      {tr("Mouse drag"), tr("turn the view about x and y")},
      {keyText(QKeySequence::Save), tr("save the picture")},
      {tr("Graphs window"), {}},
      {keyText(QKeySequence::Save), tr("save the plots as a picture")},
      {tr("Replay window"), {}},
      {tr("Left, Right"), tr("one step back or forward")},
      {tr("Page Up, Page Down"), tr("to the previous or the next rebound or collision")},
  };
}

KeysWindow::KeysWindow(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("keysWindow"));
  setWindowTitle(tr("Keyboard and mouse"));
  QString table = QStringLiteral("<table cellspacing=\"4\">");
  for (const auto& [keys, does] : rows()) {
    // A heading spans both columns in bold. Every text is escaped, so "+ -" or a "<" in a
    // translation stays literal.
    if (does.isEmpty())
      table +=
          QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>").arg(keys.toHtmlEscaped());
    else
      table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                   .arg(keys.toHtmlEscaped(), does.toHtmlEscaped());
  }
  table += QStringLiteral("</table>");
  auto* list = new QLabel(table, this);
  list->setObjectName(QStringLiteral("keysList"));
  list->setTextFormat(Qt::RichText);
  // Selectable by keyboard and given strong focus, so the list can be reached and copied without a
  // mouse.
  list->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  list->setFocusPolicy(Qt::StrongFocus);
  auto* close = new QPushButton(tr("Close"), this);
  close->setObjectName(QStringLiteral("keysClose"));
  // As the default button, Close answers Enter even while the label has the focus.
  close->setDefault(true);
  // The configuration window sets WA_DeleteOnClose on this dialog, so closing it also deletes it
  // and clears that window's QPointer.
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
}

} // namespace spherion
