/*
 * Copies prepared status and contact strings into their line edits, converting each std::string to
 * a QString.
 */
#include "status_fields.h"

#include "status_texts.h"

#include <QLineEdit>
#include <QString>

#include <string>

namespace spherion {
namespace {

// Every pointer is dereferenced without a check, so all three fields must be set before show is
// called.
void setTexts(const StatusFields::Triple& fields, const std::array<std::string, 3>& texts)
{
  for (std::size_t k = 0; k < 3; ++k)
    fields[k]->setText(QString::fromStdString(texts[k]));
}

} // namespace

void StatusFields::show(const StatusTexts& t) const
{
  txtET->setText(QString::fromStdString(t.txtET));
  txtCTAB->setText(QString::fromStdString(t.txtCTAB));
  setTexts(txtCTA, t.txtCTA);
  setTexts(txtCTB, t.txtCTB);
  setTexts(txtCOA, t.txtCOA);
  setTexts(txtCOB, t.txtCOB);
}

void StatusFields::show(const ContactTexts& t) const
{
  setTexts(txtCOABA, t.txtCOABA);
  setTexts(txtCOABB, t.txtCOABB);
}

} // namespace spherion
