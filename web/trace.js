// The trace picture on a canvas, drawn as the desktop draws it: black, the box dotted and
// sharp, the spheres smooth discs outlined in white, the farther one first. The module gives
// the numbers (box, discs); nothing here computes the perspective.
import {clearedCanvas} from './canvas.js';

// Clears the picture and draws the box; box is the module's (size, lineColour, farWall,
// midSection, edges), discs a frame's, or none before a run.
export function drawTrace(canvas, box, discs) {
  const ratio = window.devicePixelRatio || 1;
  const c = clearedCanvas(canvas, box.size, '#000000');

  // Each end on the nearest device pixel's centre, so a 1-pixel line lights whole pixels.
  const snap = (v) => (Math.floor(v * ratio + 0.5) + 0.5) / ratio;
  c.save();
  c.strokeStyle = box.lineColour;
  c.lineWidth = 1 / ratio;
  c.setLineDash([1 / ratio, 2 / ratio]);
  c.beginPath();
  for (const [[x0, y0], [x1, y1]] of [box.farWall, box.midSection])
    c.rect(snap(x0), snap(y0), snap(x1) - snap(x0), snap(y1) - snap(y0));
  for (const [[x0, y0], [x1, y1]] of box.edges) {
    c.moveTo(snap(x0), snap(y0));
    c.lineTo(snap(x1), snap(y1));
  }
  c.stroke();
  c.restore();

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
