#include "app_fixture.h"

#include <QApplication>

#include <set>

namespace spherion::testing {
namespace {

// Counts the text changes of every field of the windows it watches, by field name, and
// starts watching a window as soon as it is shown.
class WriteCounter final : public QObject {
public:
  std::map<QString, int> writes;

  WriteCounter() { qApp->installEventFilter(this); }
  ~WriteCounter() override { qApp->removeEventFilter(this); }
  WriteCounter(const WriteCounter&) = delete;
  WriteCounter& operator=(const WriteCounter&) = delete;

  void watch(QWidget* window)
  {
    if (!watched_.insert(window).second)
      return;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
      QObject::connect(field, &QLineEdit::textChanged, this,
                       [this, name = field->objectName()] { ++writes[name]; });
  }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show && watched->isWidgetType())
      watch(static_cast<QWidget*>(watched)->window());
    return false;
  }

private:
  std::set<QWidget*> watched_;
};

using BatchWritesTest = AppTest;

// The run never returns to the event loop before it ends, so nothing written in between
// is ever painted: each field is written at the set-up and once more at the end, not at
// every step or rebound. Every write costs, and with a screen reader on it is also heard.
TEST_F(BatchWritesTest, ALongRunWritesEachFieldOnceWhenItEnds)
{
  type("txtDA(0)", "1");
  type("txtDA(1)", "0");
  type("txtDA(2)", "0");
  type("txtDB(0)", "-1");
  type("txtDB(1)", "0");
  type("txtDB(2)", "0");
  WriteCounter counter;
  counter.watch(config());
  click("cmdSimulation");

  ASSERT_NE(app->statusWindow(), nullptr);
  ASSERT_TRUE(app->statusWindow()->closeButton()->isEnabled());
  EXPECT_EQ(app->state().stepCount, 6000);
  EXPECT_GT(app->state().a().wallHits.x, 100);

  // Written at all: the elapsed time and the direction A rebounds in.
  EXPECT_GT(counter.writes["txtET"], 0);
  EXPECT_GT(counter.writes["txtDA(0)"], 0);
  for (const auto& [name, count] : counter.writes)
    EXPECT_LE(count, 2) << name.toStdString();
}

} // namespace
} // namespace spherion::testing
