/*
 * Adds two read-only rows to a form for the kinetic energy lost at the latest collision and in
 * all. They are shown only while the run is not elastic, and filled from the read-outs.
 */
#include "energy_loss.h"

#include "accessibility.h"
#include "graph_description.h"
#include "program_style.h"

#include <QFormLayout>
#include <QLineEdit>

namespace spherion {

EnergyLossRows::EnergyLossRows(QFormLayout* form)
    : form_(form), latest_(new QLineEdit(form->parentWidget())),
      total_(new QLineEdit(form->parentWidget()))
{
  latest_->setObjectName(QStringLiteral("txtEnergyLostLatest"));
  total_->setObjectName(QStringLiteral("txtEnergyLostTotal"));
  const auto addReadout = [form](const QString& caption, QLineEdit* field) {
    ui::makeOutputField(field);
    field->setAccessibleName(ui::spokenCaption(caption));
    form->addRow(caption, field);
  };
  addReadout(tr("Kinetic energy lost at\nthe latest collision:"), latest_);
  addReadout(tr("Kinetic energy lost in all:"), total_);
}

void EnergyLossRows::show(const GraphReadouts& readouts)
{
  const bool elastic = readouts.elastic;
  // Visibility changes only when the rows disagree with the run. For example, a hidden row with
  // elastic false is shown, and a shown row with elastic true is hidden; otherwise no relayout is
  // needed.
  if (latest_->isVisibleTo(form_->parentWidget()) == elastic) {
    form_->setRowVisible(latest_, !elastic);
    form_->setRowVisible(total_, !elastic);
    // The form's size hint is cached; the window's grid must learn it has changed.
    form_->invalidate();
    form_->parentWidget()->updateGeometry();
  }
  if (elastic)
    return;
  latest_->setText(QString::fromStdString(readouts.lostLatest));
  total_->setText(QString::fromStdString(readouts.lostTotal));
}

} // namespace spherion
