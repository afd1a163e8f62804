/*
 * Builds a panel of read-only fields that shows a replayed state as the status window shows it,
 * plus the step number and that step's events. The constructor lays out a form of single fields
 * and three tables of sphere A and B by x, y, z. Each field is kept in step_, event_ or fields_.
 * show then fills them from statusTexts, eventWords and the index's latest collision at or before
 * the step.
 */
#include "replay_values.h"

#include "accessibility.h"
#include "event_index.h"
#include "number_format.h"
#include "sim_state.h"
#include "status_texts.h"
#include "trace_words.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace spherion {

ReplayValues::ReplayValues(QWidget* parent) : QWidget(parent)
{
  auto* form = new QFormLayout;
  // Each field gets an object name and a spoken name for screen readers; the status fields are
  // named after the StatusTexts members that fill them.
  step_ = field(QStringLiteral("txtReplayStep"), tr("step"));
  event_ = field(QStringLiteral("txtReplayEvent"), tr("event in this step"));
  // The status window's own captions, as it shows them.
  fields_.txtET = field(QStringLiteral("txtET"), QStringLiteral("elapse time (sec)"));
  fields_.txtCTAB = field(QStringLiteral("txtCTAB"), QStringLiteral("collision count AB"));
  // Numbers need little room; the event's words take what the window has.
  for (QLineEdit* number : {step_, fields_.txtET, fields_.txtCTAB})
    number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
  form->addRow(tr("step"), step_);
  form->addRow(QStringLiteral("elapse time (sec)"), fields_.txtET);
  form->addRow(tr("event"), event_);
  form->addRow(QStringLiteral("collision count AB"), fields_.txtCTAB);

  // The three tables stand side by side in one row, in columns 0 to 2.
  auto* tables = new QGridLayout;
  tables->addWidget(table(QStringLiteral("collision count xyz"), QStringLiteral("txtCTA"),
                          QStringLiteral("txtCTB"), fields_.txtCTA, fields_.txtCTB),
                    0, 0);
  tables->addWidget(table(QStringLiteral("collision coordinates"), QStringLiteral("txtCOABA"),
                          QStringLiteral("txtCOABB"), fields_.txtCOABA, fields_.txtCOABB),
                    0, 1);
  tables->addWidget(table(QStringLiteral("coordinates"), QStringLiteral("txtCOA"),
                          QStringLiteral("txtCOB"), fields_.txtCOA, fields_.txtCOB),
                    0, 2);
  auto* all = new QVBoxLayout(this);
  all->setContentsMargins(0, 0, 0, 0);
  all->addLayout(form);
  all->addLayout(tables);
}

QLineEdit* ReplayValues::field(const QString& name, const QString& spoken)
{
  auto* f = new QLineEdit(this);
  f->setObjectName(name);
  f->setAccessibleName(spoken);
  ui::makeOutputField(f);
  return f;
}

QWidget* ReplayValues::table(const QString& caption, const QString& nameA, const QString& nameB,
                             Fields& a, Fields& b)
{
  auto* frame = new QGroupBox(caption, this);
  auto* grid = new QGridLayout(frame);
  const QString spheres[2] = {QStringLiteral("A"), QStringLiteral("B")};
  const QString axes[3] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
  for (int c = 0; c < 2; ++c)
    grid->addWidget(new QLabel(spheres[c], frame), 0, c + 1, Qt::AlignCenter);
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(new QLabel(axes[k], frame), k + 1, 0);
    const QString index = QStringLiteral("(%1)").arg(k);
    for (int c = 0; c < 2; ++c) {
      // A field is named like an array element, such as txtCTA(0) for sphere A's x count, and is
      // spoken as caption, sphere and axis.
      QLineEdit* f =
          field((c == 0 ? nameA : nameB) + index, caption + QStringLiteral(", sphere ") +
                                                      spheres[c] + QStringLiteral(", ") + axes[k]);
      f->setParent(frame);
      f->setAlignment(Qt::AlignRight);
      // The field is wide enough for a one-decimal coordinate like -000.0, plus 12 pixels.
      f->setMinimumWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("-000.0")) + 12);
      grid->addWidget(f, k + 1, c + 1);
      (c == 0 ? a : b)[static_cast<std::size_t>(k)] = f;
    }
  }
  return frame;
}

void ReplayValues::show(const SimState& s, const EventIndex& events)
{
  step_->setText(QString::number(s.stepCount));
  const std::string words = eventWords(events, s.stepCount);
  // A step without events shows "none" instead of an empty field.
  event_->setText(words.empty() ? tr("none") : QString::fromStdString(words));

  // The state's own counters and centres fill the fields shared with the status window.
  fields_.show(statusTexts(s));
  // The status window keeps the centres of the last collision until the next one.
  if (const Collision* c = events.latestCollision(s.stepCount)) {
    // Only the two contact centres are copied, since contactTexts reads no other member.
    ContactResult contact;
    contact.contactA = c->contactA;
    contact.contactB = c->contactB;
    fields_.show(contactTexts(contact));
  } else {
    // Before any collision the coordinate tables show zeros, formatted with the same pattern as
    // real coordinates.
    const std::string zero = formatNumber(0, Pattern::OneDecimal);
    fields_.show(ContactTexts{{zero, zero, zero}, {zero, zero, zero}});
  }
}

} // namespace spherion
