#pragma once

#include "trace_view_options.h"

#include <QMenu>

class QAction;

namespace spherion {

// "View", the trace picture's submenu of what it shows beyond the spheres: velocity or
// momentum arrows (at most one), the centre of mass, and its frame. It shows the options it
// is given and tells of the user's choice; whoever owns the options sets them.
class TraceViewMenu : public QMenu {
  Q_OBJECT
public:
  explicit TraceViewMenu(QWidget* parent = nullptr);

  TraceViewOptions options() const;
  // Checks the entries as the options say, telling nothing.
  void setOptions(const TraceViewOptions& options);

signals:
  // The user switched an entry; these are the options it now shows.
  void picked(const spherion::TraceViewOptions& options);

private:
  QAction* velocity_;
  QAction* momentum_;
  QAction* centreOfMass_;
  QAction* centreOfMassFrame_;
};

} // namespace spherion
