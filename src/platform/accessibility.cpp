/*
 * Gives widgets a spoken role through a property that a factory, installed on first use, turns
 * into Qt accessible interfaces. It also flattens captions for speech, makes read-only fields
 * reachable by Tab, chains tab order and paces repeated descriptions.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>

namespace spherion::ui {

namespace {

constexpr const char* kRoleProperty = "spherionSpokenRole";

QAccessible::Role qtRole(SpokenRole role)
{
  switch (role) {
  case SpokenRole::Window: return QAccessible::Window;
  case SpokenRole::Dialog: return QAccessible::Dialog;
  // Picture becomes Qt's Graphic role; anything outside the switch falls back to Client.
  case SpokenRole::Picture: return QAccessible::Graphic;
  }
  return QAccessible::Client;
}

// Asked first for every object; answers only for widgets that carry a role of ours.
QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
  if (!object || !object->isWidgetType())
    return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setSpokenRole(QWidget* widget, SpokenRole role)
{
  // A function-local static runs its lambda once, so the factory is installed only once however
  // many widgets get roles.
  static const bool installed = [] {
    QAccessible::installFactory(roleFactory);
    return true;
  }();
  Q_UNUSED(installed);
  widget->setProperty(kRoleProperty, static_cast<int>(qtRole(role)));
}

QString spokenCaption(const QString& caption)
{
  QString spoken = caption;
  spoken.remove(QLatin1Char('\r'));
  spoken.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return spoken.trimmed();
}

void makeOutputField(QLineEdit* field)
{
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::StrongFocus);
}

void setTabChain(const QList<QWidget*>& order)
{
  for (qsizetype i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
}

DescriptionPace::DescriptionPace(Clock clock) : clock_(std::move(clock)) {}

bool DescriptionPace::due()
{
  const auto now = clock_();
  // A pending release skips the interval check. Because released_ starts true, the first call
  // always passes; after that, a call less than a second later returns false.
  if (!released_ && now - last_ < kInterval)
    return false;
  released_ = false;
  last_ = now;
  return true;
}

} // namespace spherion::ui
