// The pictures' comparison on small drawn fixtures: what two rasterisers may do differently
// passes, a line elsewhere or in another colour does not.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {comparePictures} from './picture_compare.mjs';

const white = [255, 255, 255];
const blue = [0, 0, 255];
const cyan = [0, 255, 255];

// A 9 x 9 white picture with the given pixels [x, y, colour].
function picture(pixels) {
  const data = new Uint8ClampedArray(4 * 81);
  for (let n = 0; n < 81; ++n)
    data.set([...white, 255], 4 * n);
  for (const [x, y, colour] of pixels)
    data.set([...colour, 255], 4 * (9 * y + x));
  return {width: 9, height: 9, data};
}

// A line from (0, y0) to (8, y1), one pixel per column, the row rounded.
const line = (y0, y1, colour = blue) => Array.from(
  {length: 9}, (_, x) => [x, Math.round(y0 + (y1 - y0) * x / 8), colour]);

const mix = (a, b, t) => a.map((v, k) => Math.round(v + t * (b[k] - v)));

test('what two rasterisers draw differently agrees; a line moved or recoloured does not', () => {
  const level = picture(line(4, 4));
  const cases = [
    {name: 'the same line', other: picture(line(4, 4)), disagreeing: 0},
    // Where a slanted line steps to the next row is the rasteriser's choice.
    {name: 'a slant stepping a column apart', other: picture(line(4, 4.9)), disagreeing: 0},
    {name: 'a smoothed edge between line and background',
     other: picture([...line(4, 4), ...line(5, 5, mix(white, blue, 0.3))]), disagreeing: 0},
    {name: 'the line two rows off', other: picture(line(6, 6)), disagreeing: 18},
    {name: 'the line in another colour', other: picture(line(4, 4, cyan)), disagreeing: 9},
    {name: 'a colour between both that neither has',
     other: picture(line(4, 4, mix(blue, [255, 0, 0], 0.5))), disagreeing: 9},
    {name: 'no line at all', other: picture([]), disagreeing: 9},
  ];
  for (const {name, other, disagreeing} of cases) {
    assert.equal(comparePictures(level, other).disagreeing, disagreeing, name);
    assert.equal(comparePictures(other, level).disagreeing, disagreeing, name + ', turned round');
  }
  assert.throws(() => comparePictures(level, {width: 8, height: 9, data: new Uint8Array(288)}),
                /sizes differ/);
});
