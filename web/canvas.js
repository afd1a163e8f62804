// A square canvas at the device's pixels, filled with one colour: its 2D context, drawing in
// CSS pixels.
export function clearedCanvas(canvas, size, colour) {
  const ratio = window.devicePixelRatio || 1;
  const side = Math.round(size * ratio);
  if (canvas.width !== side) {
    canvas.width = side;
    canvas.height = side;
  }
  const c = canvas.getContext('2d');
  c.setTransform(ratio, 0, 0, ratio, 0, 0);
  c.fillStyle = colour;
  c.fillRect(0, 0, size, size);
  return c;
}
