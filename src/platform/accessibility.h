#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <functional>

class QLineEdit;
class QWidget;

// What a screen reader learns of the program's windows beyond what Qt works out itself.
namespace spherion::ui {

// How a widget is announced where Qt's own guess is wrong: a plain top-level widget would be
// a "filler", a dialog-based main window a "dialog", a drawing surface a bare frame.
enum class SpokenRole { Window, Dialog, Picture };

// Must be set before anything asks for the widget's accessible interface, which Qt keeps.
void setSpokenRole(QWidget* widget, SpokenRole role);

// A caption as it is spoken: line breaks, which some captions carry for layout, dropped.
QString spokenCaption(const QString& caption);

// A field that only shows results: it cannot be typed into, yet Tab still reaches it so a
// screen reader can read it.
void makeOutputField(QLineEdit* field);

// Tab and Shift+Tab go through these widgets in this order. Which one a window focuses when
// it opens is the window's own business: the one created first, unless it sets another.
void setTabChain(const QList<QWidget*>& order);

// Lets a description that follows a running animation through at most once a second, so a
// screen reader is not flooded and a run's ticks pay only for a clock reading.
class DescriptionPace {
public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kInterval{1000};

  explicit DescriptionPace(Clock clock = &std::chrono::steady_clock::now);

  // Whether a new description may go out now; if so, the next one waits a full interval.
  bool due();
  // The next due() lets a description through whatever the time (a pause, a new picture).
  void release() { released_ = true; }

private:
  Clock clock_;
  std::chrono::steady_clock::time_point last_{};
  bool released_ = true;
};

} // namespace spherion::ui
