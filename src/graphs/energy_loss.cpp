#include "energy_loss.h"

#include "accessibility.h"
#include "event_log.h"
#include "program_style.h"

#include <QFormLayout>
#include <QLineEdit>

namespace spherion {

namespace {

QString lossText(double value)
{
  return QString::number(value, 'g', 6);
}

} // namespace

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

void EnergyLossRows::show(const EventLog& log)
{
  const bool elastic = log.restitution().elastic();
  if (latest_->isVisibleTo(form_->parentWidget()) == elastic) {
    form_->setRowVisible(latest_, !elastic);
    form_->setRowVisible(total_, !elastic);
    // The form's size hint is cached; the window's grid must learn it has changed.
    form_->invalidate();
    form_->parentWidget()->updateGeometry();
  }
  if (elastic)
    return;
  double collisions = 0, walls = 0;
  for (const Collision& c : log.collisions())
    collisions += c.energyLost;
  for (const WallRebound& r : log.rebounds())
    walls += r.energyLost;
  latest_->setText(log.collisions().empty() ? tr("no collision")
                                            : lossText(log.collisions().back().energyLost));
  //: The energy lost in all, then the parts lost at collisions and at the walls.
  total_->setText(tr("%1 (collisions %2, walls %3)")
                      .arg(lossText(collisions + walls), lossText(collisions), lossText(walls)));
}

} // namespace spherion
