// Two pictures of the same drawing, one from the desktop's Qt painting and one from the page's
// canvas, compared pixel by pixel with a tolerance for how the two draw an edge.
//
// The two never light the same edge pixels alike: Qt draws the collision view's lines and the
// box's dots aliased, the canvas always smooths them, and the two smooth a disc's rim each
// their own way; the dots may also start a pixel apart. So a pixel agrees with the other
// picture when its colour is within kColourTolerance of a colour the other picture has
// within one pixel of it, or of a blend of two such colours (what smoothing makes of an edge).
// A line or a disc that lies elsewhere, or has another colour, still disagrees along its
// whole length. Pictures match when at most kShareAllowed of their pixels disagree: a few
// stray rim pixels, where two smoothings round a blend apart, not a disc moved by a step.

// Of the largest distance between two colours (black to white), in RGB.
export const kColourTolerance = 0.1;
// Of all pixels.
export const kShareAllowed = 0.0005;

const kLargest = Math.sqrt(3) * 255;

// A colour's distance to the blend of two others nearest it (to the one when both are it).
function blendDistance(p, i, q, j, k) {
  const d = [p[i] - q[j], p[i + 1] - q[j + 1], p[i + 2] - q[j + 2]];
  const e = [q[k] - q[j], q[k + 1] - q[j + 1], q[k + 2] - q[j + 2]];
  const ee = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
  const t = ee === 0 ? 0 : Math.min(1, Math.max(0, (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) / ee));
  return Math.hypot(d[0] - t * e[0], d[1] - t * e[1], d[2] - t * e[2]);
}

// Whether pixel (x, y) of p agrees with q: RGBA rows of width w and height h.
function agrees(p, q, w, h, x, y) {
  const i = 4 * (y * w + x);
  const limit = kColourTolerance * kLargest;
  const around = [];
  for (let v = Math.max(0, y - 1); v <= Math.min(h - 1, y + 1); ++v)
    for (let u = Math.max(0, x - 1); u <= Math.min(w - 1, x + 1); ++u)
      around.push(4 * (v * w + u));
  for (let a = 0; a < around.length; ++a)
    for (let b = a; b < around.length; ++b)
      if (blendDistance(p, i, q, around[a], around[b]) <= limit)
        return true;
  return false;
}

// {disagreeing, share, mask}: the pixels where either picture disagrees with the other.
export function comparePictures(first, second) {
  if (first.width !== second.width || first.height !== second.height)
    throw new Error(`sizes differ: ${first.width}x${first.height} and ` +
                    `${second.width}x${second.height}`);
  const {width: w, height: h} = first;
  const p = first.data, q = second.data;
  const mask = new Uint8Array(w * h);
  let disagreeing = 0;
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x) {
      const i = 4 * (y * w + x);
      if (p[i] === q[i] && p[i + 1] === q[i + 1] && p[i + 2] === q[i + 2])
        continue;
      if (!agrees(p, q, w, h, x, y) || !agrees(q, p, w, h, x, y)) {
        mask[y * w + x] = 1;
        ++disagreeing;
      }
    }
  return {disagreeing, share: disagreeing / (w * h), mask};
}

// A picture to look at: the first picture faded, the disagreeing pixels bright magenta.
export function diffPicture(first, mask) {
  const data = new Uint8ClampedArray(first.data.length);
  for (let n = 0; n < mask.length; ++n) {
    const i = 4 * n;
    const faded = (first.data[i] + first.data[i + 1] + first.data[i + 2]) / 12 + 96;
    data.set(mask[n] ? [255, 0, 255, 255] : [faded, faded, faded, 255], i);
  }
  return {width: first.width, height: first.height, data};
}
