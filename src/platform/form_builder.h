#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Helpers for the program's fixed-layout windows. Geometry is in pixels relative to the
// parent (ui::twipRect converts a twip layout).
namespace spherion::ui {

// A frame with a caption.
QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry);

// A right-aligned text field with its starting text; its text stays black whatever colour
// the frame around it gives its captions.
QLineEdit* addField(QWidget* parent, const QString& name, const QRect& geometry,
                    const QString& text);

// A caption beside or above fields (axis names, column headings).
QLabel* addLabel(QWidget* parent, const QString& text, const QRect& geometry,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry);

QCheckBox* addCheckBox(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& geometry);

// Colours the captions of a widget and of the frames and labels inside it.
void setCaptionColour(QWidget* widget, const QColor& colour);

void setFieldBackground(QLineEdit* field, const QColor& colour);

} // namespace spherion::ui
