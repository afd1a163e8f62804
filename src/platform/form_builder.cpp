/*
 * Builds the child widgets of forms laid out at fixed rectangles. Each add helper creates a Qt
 * widget under the given parent, gives most of them an object name and a geometry, and returns it.
 * Fields are right-aligned and keep the application's text colour; a button whose caption has line
 * breaks gets a spoken name without them. The two set helpers recolour an existing widget's
 * palette.
 */
#include "form_builder.h"

#include "accessibility.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace spherion::ui {

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry)
{
  // The parent owns the frame under Qt's parent-child rule and deletes it with itself.
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setGeometry(geometry);
  return frame;
}

QLineEdit* addField(QWidget* parent, const QString& name, const QRect& geometry,
                    const QString& text)
{
  auto* field = new QLineEdit(text, parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  // Right alignment with vertical centring lines values up at their right ends.
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Set explicitly so that a coloured frame caption does not colour the digits too.
  QPalette palette = field->palette();
  // Taken from the application palette, not the field's own, which may have inherited a frame
  // caption colour set on its parent.
  palette.setColor(QPalette::Text, QApplication::palette().color(QPalette::Text));
  field->setPalette(palette);
  return field;
}

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment)
{
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment);
  return label;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // A screen reader would read the line break that only shapes the caption.
  if (spokenCaption(caption) != caption)
    button->setAccessibleName(spokenCaption(caption));
  return button;
}

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

void setCaptionColour(QWidget* widget, const QColor& colour)
{
  // Styles draw frame captions in WindowText or in Text; labels use WindowText.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

void setFieldBackground(QLineEdit* field, const QColor& colour)
{
  QPalette palette = field->palette();
  // Base is the fill role of editable fields, so only the background changes and the text colour
  // stays.
  palette.setColor(QPalette::Base, colour);
  field->setPalette(palette);
}

} // namespace spherion::ui
