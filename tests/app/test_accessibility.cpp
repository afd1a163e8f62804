#include "english_fixture.h"
#include "run_fixture.h"

#include "about_launcher.h"
#include "about_window.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace spherion::testing {
namespace {

struct SpokenNode {
  QObject* object;
  QAccessible::Role role;
  QString name;
};

void collect(QAccessibleInterface* iface, std::vector<SpokenNode>& out)
{
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (!child)
      continue;
    out.push_back({child->object(), child->role(), child->text(QAccessible::Name)});
    collect(child, out);
  }
}

// Every node below a window as a screen reader gets it from Qt.
std::vector<SpokenNode> spokenTree(QWidget* window)
{
  std::vector<SpokenNode> nodes;
  collect(QAccessible::queryAccessibleInterface(window), nodes);
  return nodes;
}

// The role each kind of control must be announced with.
QAccessible::Role expectedRole(const QObject* o)
{
  if (qobject_cast<const QLineEdit*>(o))
    return QAccessible::EditableText;
  if (qobject_cast<const QPushButton*>(o))
    return QAccessible::Button;
  if (qobject_cast<const QCheckBox*>(o))
    return QAccessible::CheckBox;
  if (qobject_cast<const QGroupBox*>(o))
    return QAccessible::Grouping;
  if (const auto* label = qobject_cast<const QLabel*>(o))
    return label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
  // What remains are the drawing surfaces.
  return QAccessible::Graphic;
}

// The window is a window or dialog with its title; below it every node has a role that
// fits it and a name without line breaks that no other node of its role has. A frame around
// a single field may share the field's name.
void expectSpokenWell(QWidget* window, QAccessible::Role windowRole)
{
  ASSERT_NE(window, nullptr);
  const std::string windowName = window->objectName().toStdString();
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->role(), windowRole) << windowName;
  EXPECT_EQ(top->text(QAccessible::Name), window->windowTitle()) << windowName;

  std::map<std::pair<int, QString>, QString> owners; // role and spoken name -> object name
  const std::vector<SpokenNode> nodes = spokenTree(window);
  EXPECT_GT(nodes.size(), 3u);
  for (const SpokenNode& n : nodes) {
    const std::string what = windowName + "/" + n.object->objectName().toStdString() + " \"" +
                             n.name.toStdString() + "\"";
    EXPECT_EQ(n.role, expectedRole(n.object)) << what;
    EXPECT_FALSE(n.name.trimmed().isEmpty()) << what;
    EXPECT_FALSE(n.name.contains(QLatin1Char('\r')) || n.name.contains(QLatin1Char('\n'))) << what;
    const auto [it, fresh] = owners.emplace(std::pair{int(n.role), n.name}, n.object->objectName());
    EXPECT_TRUE(fresh) << what << " also names " << it->second.toStdString();
  }
}

QString spokenName(QWidget* window, const char* objectName)
{
  auto* w = window->findChild<QWidget*>(QLatin1String(objectName));
  EXPECT_NE(w, nullptr) << objectName;
  return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QString();
}

using Names = std::vector<std::pair<const char*, const char*>>;

void expectNames(QWidget* window, const Names& names)
{
  for (const auto& [object, name] : names)
    EXPECT_EQ(spokenName(window, object), QString::fromUtf8(name)) << object;
}

// The names are compared with English ones: the program is asked for English.
class AccessibilityTest : public InEnglish<RunTest> {};

TEST_F(AccessibilityTest, ConfigurationWindowNamesEveryControlBySphereOrVector)
{
  expectSpokenWell(config(), QAccessible::Window);
  expectNames(config(), {{"txtMA", "sphere A mass"},
                         {"txtVB", "sphere B velocity"},
                         {"txtDA(0)", "sphere A direction x"},
                         {"txtAB(1)", "sphere B angle y"},
                         {"txtAN(2)", "normal vector angle z"},
                         {"txtDC(1)", "cousin vector direction y"},
                         {"fraDAT", "tangent vector direction and angle"},
                         {"fraMB", "sphere B mass"},
                         {"fraA", "sphere A"},
                         {"cmdSimulation", "simulation"},
                         {"chkCS", "collision situation"}});
  // The caption keeps its line break; only the spoken name drops it.
  EXPECT_EQ(button("cmdSimulation")->text(), "simulation\r\n");
}

TEST_F(AccessibilityTest, RunWindowsAreWindowsWithNamedControls)
{
  typeSphere("A", "10", "200", {"0", "-1", "0.1"});
  typeSphere("B", "20", "150", {"0", "1", "0"});
  clickCheckBox();
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);

  expectSpokenWell(trace(), QAccessible::Window);
  expectNames(trace(), {{"picTrace", "sphere trace"}, {"cmdStop", "stop"}});
  expectSpokenWell(app->statusWindow(), QAccessible::Window);
  expectNames(app->statusWindow(), {{"txtET", "elapse time (sec)"},
                                    {"txtCTAB", "collision count AB"},
                                    {"txtCTB(1)", "collision count, sphere B, y"},
                                    {"txtCOABA(2)", "collision coordinates, sphere A, z"},
                                    {"txtCOB(0)", "coordinates, sphere B, x"}});
  expectSpokenWell(draw(), QAccessible::Window);
  expectNames(draw(), {{"txtBVA", "velocity before, A"},
                       {"txtAVB", "velocity after, B"},
                       {"lblVB", "velocity, sphere B"},
                       {"picDraw", "collision situation"}});
}

// Where B touches A is told in the units and along the axes of the status window's
// coordinates, so a listener can check it against them; turning the view leaves it alone.
TEST_F(AccessibilityTest, CollisionViewTellsWhereBTouchesAInTheStatusWindowsUnits)
{
  typeSphere("A", "10", "200", {"0", "-1", "0.1"});
  typeSphere("B", "20", "150", {"0", "1", "0"});
  clickCheckBox();
  click("cmdStart");
  ASSERT_GT(tickUntil([this] { return drawShown(); }, 20), 0);
  const auto told = [this] {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("B touching A at x (\\S+), y (\\S+), z (\\S+) from"))
            .match(draw()->picDraw()->accessibleDescription());
    EXPECT_TRUE(m.hasMatch()) << draw()->picDraw()->accessibleDescription().toStdString();
    return std::array<double, 3>{m.captured(1).toDouble(), m.captured(2).toDouble(),
                                 m.captured(3).toDouble()};
  };
  const std::array<double, 3> before = told();
  for (int k = 0; k < 3; ++k) {
    const double a = statusField(indexed("txtCOABA", k))->text().toDouble();
    const double b = statusField(indexed("txtCOABB", k))->text().toDouble();
    EXPECT_NEAR(before[k], b - a, 0.11) << k;
  }
  // Touching, the centres are the two radii apart.
  EXPECT_NEAR(std::hypot(before[0], before[1], before[2]),
              app->state().a().radius + app->state().b().radius, 0.2);

  QTest::keyClick(draw()->picDraw(), Qt::Key_7);
  QTest::keyClick(draw()->picDraw(), Qt::Key_Space); // says the new mode at once
  EXPECT_EQ(told(), before);
}

TEST_F(AccessibilityTest, VersionWindowIsADialogWithANamedIcon)
{
  click("cmdVersion");
  AboutWindow* about = app->about().window();
  expectSpokenWell(about, QAccessible::Dialog);
  EXPECT_EQ(spokenName(about, "picIcon"), "Spherion icon");
}

TEST_F(AccessibilityTest, ReadOutsAreReadOnlyYetReachableInputsAreEditable)
{
  for (QLineEdit* f : config()->findChildren<QLineEdit*>()) {
    const QString name = f->objectName();
    const bool input = name.startsWith("txtM") || name.startsWith("txtV") ||
                       name.startsWith("txtDA") || name.startsWith("txtDB");
    EXPECT_EQ(f->isReadOnly(), !input) << name.toStdString();
    EXPECT_TRUE(f->focusPolicy() & Qt::TabFocus) << name.toStdString();
    const QAccessible::State state = QAccessible::queryAccessibleInterface(f)->state();
    EXPECT_EQ(bool(state.readOnly), !input) << name.toStdString();
    EXPECT_TRUE(state.focusable) << name.toStdString();
  }
}

} // namespace
} // namespace spherion::testing
