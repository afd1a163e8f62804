// The trace picture on a canvas, drawn as the desktop draws it: black, the box dotted and
// sharp, the spheres smooth discs outlined in white, the farther one first. The module gives
// the numbers (box, discs); nothing here computes the perspective.
import {addPixelLine, clearedCanvas} from './canvas.js';

// Clears the picture and draws the box; box is the module's (size, lineColour, farWall,
// midSection, edges), discs a frame's, or none before a run.
export function drawTrace(canvas, box, discs) {
  const c = clearedCanvas(canvas, box.size, '#000000');

  // The box's dots whole and sharp, every third pixel from each end's nearest pixel.
  const dotted = (x0, y0, x1, y1) => addPixelLine(c, x0, y0, x1, y1, 3);
  c.beginPath();
  for (const [[x0, y0], [x1, y1]] of [box.farWall, box.midSection]) {
    dotted(x0, y0, x1, y0);
    dotted(x1, y0, x1, y1);
    dotted(x1, y1, x0, y1);
    dotted(x0, y1, x0, y0);
  }
  for (const [[x0, y0], [x1, y1]] of box.edges)
    dotted(x0, y0, x1, y1);
  c.fillStyle = box.lineColour;
  c.fill();

  // A pixel coordinate stands for that pixel's centre, as on the desktop.
  c.lineWidth = 1;
  c.strokeStyle = box.lineColour;
  for (const disc of discs || []) {
    c.beginPath();
    c.arc(disc.x + 0.5, disc.y + 0.5, disc.radius, 0, 2 * Math.PI);
    c.fillStyle = disc.fill;
    c.fill();
    c.stroke();
  }
}
