#pragma once

#include "accessibility.h"
#include "draw_surface.h"
#include "program_window.h"
#include "scene_capture.h"
#include "view_navigation.h"

class QLineEdit;
class QPushButton;

namespace spherion {

struct CollisionScene;
class WireframeRenderer;

// The tooltip of the drawing surface: what the colours mean and what the mouse and the
// keypad do.
extern const char* const kDrawSurfaceTip;

// frmDraw: the collision scene on picDraw, the speeds before and after the impact, and
// "close", which resumes the run. "close" and the window's frame both ask its owner to close
// it (closeRequested); Esc does nothing.
class DrawWindow : public ProgramWindow, private DrawSurfaceEvents {
  Q_OBJECT

public:
  DrawWindow(CollisionScene& scene, WireframeRenderer& renderer);

  DrawSurface* picDraw() const { return picDraw_; }
  const ViewNavigation& navigation() const { return nav_; }

  // The capture's part in this window: the speeds, the normal mode with thin lines.
  void showSpeeds(const ImpactSpeeds& speeds);
  void enterNormalMode();
  // The scene drawn on this window's surface.
  void redraw();
  // Shows the window with the keyboard focus on the surface, so the keys act at once.
  void present();
  // The clock that paces the surface's description while the view is turned.
  void setDescriptionClock(ui::DescriptionPace::Clock clock);

public slots:
  void closeView();

private:
  void switchNavigationMode() override;
  void turnWithMouse(double x, double y) override;
  bool navigateWithKey(const QString& text) override;
  bool turnWithArrow(ArrowKey arrow) override;
  void showMode();

  CollisionScene& scene_;
  WireframeRenderer& renderer_;
  ViewNavigation nav_;
  ImpactSpeeds speeds_;
  ui::DescriptionPace pace_;

  DrawSurface* picDraw_ = nullptr;
  QLineEdit* txtBVA_ = nullptr;
  QLineEdit* txtBVB_ = nullptr;
  QLineEdit* txtAVA_ = nullptr;
  QLineEdit* txtAVB_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

} // namespace spherion
