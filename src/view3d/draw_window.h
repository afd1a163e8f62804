#pragma once

#include "draw_surface.h"
#include "scene_capture.h"
#include "view_navigation.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace spherion {

struct CollisionScene;
class WireframeRenderer;

// The tooltip of the drawing surface: what the colours mean and what the mouse and the
// keypad do.
extern const char* const kDrawSurfaceTip;

// frmDraw: the collision scene on picDraw, the speeds before and after the impact, and
// "close", which resumes the run. Closing the window through its frame does the same.
// The window deletes itself when closed.
class DrawWindow : public QDialog, private DrawSurfaceEvents {
  Q_OBJECT

public:
  // onClose runs once when the view is closed, before the window goes.
  DrawWindow(CollisionScene& scene, WireframeRenderer& renderer, std::function<void()> onClose);

  DrawSurface* picDraw() const { return picDraw_; }
  const ViewNavigation& navigation() const { return nav_; }

  // The capture's part in this window: the speeds, the normal mode with thin lines.
  void showSpeeds(const ImpactSpeeds& speeds);
  void enterNormalMode();
  // The scene drawn on this window's surface.
  void redraw();
  // Shows the window with the keyboard focus on the surface, so the keys act at once.
  void present();

  void cmdClose_Click();

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void picDraw_MouseDown() override;
  void picDraw_MouseMove(double x, double y) override;
  bool picDraw_KeyPress(const QString& text) override;
  void showMode();

  CollisionScene& scene_;
  WireframeRenderer& renderer_;
  std::function<void()> onClose_;
  bool closed_ = false;
  ViewNavigation nav_;

  DrawSurface* picDraw_ = nullptr;
  QLineEdit* txtBVA_ = nullptr;
  QLineEdit* txtBVB_ = nullptr;
  QLineEdit* txtAVA_ = nullptr;
  QLineEdit* txtAVB_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

} // namespace spherion
