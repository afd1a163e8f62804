// A canvas at the device's pixels, `width` by `height` CSS pixels (square unless told),
// filled with one colour: its 2D context, drawing in CSS pixels.
export function clearedCanvas(canvas, width, colour, height = width) {
  const ratio = window.devicePixelRatio || 1;
  const [w, h] = [Math.round(width * ratio), Math.round(height * ratio)];
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  const c = canvas.getContext('2d');
  c.setTransform(ratio, 0, 0, ratio, 0, 0);
  c.fillStyle = colour;
  c.fillRect(0, 0, width, height);
  return c;
}

// A sharp line as the desktop draws one without smoothing, added to the context's path as
// whole CSS pixels: from the pixel at (x0, y0) to the one at (x1, y1), each rounded, a pixel
// at each step along the longer axis, or every `every`th for a dotted line. A canvas's own
// lines are always smoothed, which blurs a thin line over two rows and thickens where lines
// crowd.
export function addPixelLine(c, x0, y0, x1, y1, every = 1) {
  const [u0, v0, u1, v1] = [x0, y0, x1, y1].map(Math.round);
  const steps = Math.max(Math.abs(u1 - u0), Math.abs(v1 - v0));
  for (let i = 0; i <= steps; i += every) {
    const t = steps ? i / steps : 0;
    c.rect(Math.round(u0 + t * (u1 - u0)), Math.round(v0 + t * (v1 - v0)), 1, 1);
  }
}
