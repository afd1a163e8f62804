#include "canvas_probe.h"
#include "retained_canvas.h"
#include "surface_layout.h"
#include "wireframe_renderer.h"

#include <gtest/gtest.h>

namespace spherion {
namespace {

using testing_support::countColour;
using testing_support::hasColour;
using testing_support::isWhite;

constexpr PaletteColour kColour = PaletteColour::LightBlue;
constexpr double kCentre = layout::kDrawHalf; // 182.5: pixel 182 is the middle one

class RendererTest : public ::testing::Test {
protected:
  RendererTest()
      : canvas(layout::kDrawInnerPx, layout::kDrawInnerPx), points(kModelCapacity + 1),
        faces(kModelCapacity + 1)
  {
    canvas.setRefreshHook([this] { ++refreshes; });
  }

  void point(int number, double x, double y, double z = 0)
  {
    points[static_cast<std::size_t>(number + 1)] = {0, x, y, z};
  }
  void face(int row, int n, double v1, double v2, double v3, double v4 = 0)
  {
    faces[static_cast<std::size_t>(row)] = {0, static_cast<double>(n), v1, v2, v3, v4, 0, 0};
  }
  void draw(int pointCount, int faceCount, CanvasStart start = CanvasStart::Cleared,
            FaceSelection which = FaceSelection::FacingViewer, double zoom = 1, double panX = 0,
            double panY = 0)
  {
    renderer.loadModel(points, pointCount, faces, faceCount);
    renderer.drawWireframe(canvas, start, which, {kCentre, zoom, panX, panY}, kColour);
  }

  // A 40 x 40 square about the origin, wound counter-clockwise on the screen.
  void square()
  {
    point(0, -20, -20);
    point(1, 20, -20);
    point(2, 20, 20);
    point(3, -20, 20);
    face(1, 4, 0, 1, 2, 3);
  }

  RetainedCanvas canvas;
  WireframeRenderer renderer;
  std::vector<ModelPointRow> points;
  std::vector<ModelFaceRow> faces;
  int refreshes = 0;
};

TEST_F(RendererTest, DrawsAtTheViewProjection)
{
  // column = centre + panX + x * zoom, row = centre - panY - y * zoom; a coordinate lands
  // in the pixel that holds it.
  point(0, 0, 0);
  point(1, 40, 0);
  point(2, 0, 40);
  face(1, 3, 0, 1, 2);
  draw(3, 1, CanvasStart::Cleared, FaceSelection::FacingViewer, 0.5, 10, -6);
  const int left = 192, right = 212, bottom = 188, top = 168;
  for (int x = left; x <= right; ++x)
    EXPECT_TRUE(hasColour(canvas, x, bottom, kColour)) << x;
  for (int y = top; y <= bottom; ++y)
    EXPECT_TRUE(hasColour(canvas, left, y, kColour)) << y;
  EXPECT_TRUE(hasColour(canvas, 202, 178, kColour)); // the middle of the slanted side
  EXPECT_TRUE(isWhite(canvas, left - 1, bottom));
  EXPECT_TRUE(isWhite(canvas, right + 1, bottom));
  EXPECT_TRUE(isWhite(canvas, left, bottom + 1));
  EXPECT_TRUE(isWhite(canvas, left, top - 1));
  EXPECT_TRUE(isWhite(canvas, 197, 183)); // inside: outlines only
}

TEST_F(RendererTest, QuadrilateralHasFourSidesAndNoDiagonal)
{
  square();
  draw(4, 1);
  EXPECT_TRUE(hasColour(canvas, 182, 202, kColour)); // 1-2, bottom
  EXPECT_TRUE(hasColour(canvas, 202, 182, kColour)); // 2-3, right
  EXPECT_TRUE(hasColour(canvas, 182, 162, kColour)); // 3-4, top
  EXPECT_TRUE(hasColour(canvas, 162, 182, kColour)); // 4-1, left
  EXPECT_TRUE(isWhite(canvas, 182, 182));
  EXPECT_EQ(countColour(canvas, kColour), 4 * 40);
}

TEST_F(RendererTest, TriangleClosesOnItsFirstVertexAndNeverUsesItsFourth)
{
  // Corners 1, 2 and 4 of the square; the fourth field names corner 3, which a
  // quadrilateral would join to the top and the right.
  square();
  face(1, 3, 0, 1, 3, 2);
  draw(4, 1);
  EXPECT_TRUE(hasColour(canvas, 182, 202, kColour)); // 1-2, bottom
  EXPECT_TRUE(hasColour(canvas, 162, 182, kColour)); // 3-1, left
  EXPECT_TRUE(isWhite(canvas, 182, 162));
  EXPECT_TRUE(isWhite(canvas, 202, 182));
}

TEST_F(RendererTest, FaceTurnedAwayIsLeftOutUnlessAllFacesAreAsked)
{
  square();
  face(1, 4, 3, 2, 1, 0);
  draw(4, 1);
  EXPECT_EQ(countColour(canvas, kColour), 0);
  EXPECT_EQ(renderer.tables().wfFaces[1][6], 1);
  draw(4, 1, CanvasStart::Cleared, FaceSelection::All);
  EXPECT_EQ(countColour(canvas, kColour), 4 * 40);
}

TEST_F(RendererTest, EdgeOnAndZeroNormalFacesAreDrawn)
{
  // In the x-z plane, seen exactly edge-on: one line along the middle row.
  point(0, -20, 0, -20);
  point(1, 20, 0, -20);
  point(2, 0, 0, 20);
  // Three points on one line ten units higher.
  point(3, -20, 10);
  point(4, 0, 10);
  point(5, 20, 10);
  face(1, 3, 0, 1, 2);
  face(2, 3, 3, 4, 5);
  draw(6, 2);
  EXPECT_TRUE(hasColour(canvas, 170, 182, kColour));
  EXPECT_TRUE(hasColour(canvas, 190, 172, kColour));
}

TEST_F(RendererTest, OnlyACleanStartClears)
{
  square();
  draw(4, 1);
  const int drawn = countColour(canvas, kColour);
  ASSERT_GT(drawn, 0);
  draw(0, 0, CanvasStart::Kept);
  EXPECT_EQ(countColour(canvas, kColour), drawn);
  draw(0, -5, CanvasStart::Cleared);
  EXPECT_EQ(countColour(canvas, kColour), 0);
}

TEST_F(RendererTest, EveryCallRefreshesEvenWithoutFaces)
{
  draw(0, 0, CanvasStart::Kept);
  draw(4, -1, CanvasStart::Kept);
  EXPECT_EQ(refreshes, 2);
}

TEST_F(RendererTest, FacesFollowTheirTurnFromCallToCall)
{
  square();
  draw(4, 1);
  EXPECT_EQ(renderer.tables().wfFaces[1][6], 0);
  for (int i = 0; i < 4; ++i)
    points[static_cast<std::size_t>(i + 1)][1] *= -1; // mirrored: now clockwise
  draw(4, 1);
  EXPECT_EQ(renderer.tables().wfFaces[1][6], 1);
  EXPECT_EQ(countColour(canvas, kColour), 0);
}

TEST_F(RendererTest, LinesFarOutsideAreCutToTheSurface)
{
  // A huge zoom puts the square's corners a million pixels away; its sides are outside,
  // and nothing is drawn.
  square();
  draw(4, 1, CanvasStart::Cleared, FaceSelection::FacingViewer, 1e5);
  EXPECT_EQ(countColour(canvas, kColour), 0);
  // Shifted so that its left side crosses the surface top to bottom.
  draw(4, 1, CanvasStart::Cleared, FaceSelection::FacingViewer, 1e5, 2e6 - 100);
  for (int y = 0; y < canvas.height(); ++y)
    ASSERT_TRUE(hasColour(canvas, 82, y, kColour)) << y;
}

} // namespace
} // namespace spherion
