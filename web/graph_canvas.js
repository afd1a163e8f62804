// One plot of the graphs on a canvas, drawn as the desktop's graphs window draws it: the
// module gives the axes (ends, ticks, labels), the lines as steps and the markers' times;
// nothing here chooses a scale or rounds a value.

import {clearedCanvas} from './canvas.js';

export const plotWidth = 440;
export const plotHeight = 300;
const margin = {right: 14, top: 26, bottom: 64};
const font = '12px "DejaVu Sans", sans-serif';
const grey = '#a0a0a4';
const markerGrey = 'rgb(90, 90, 90)';

// Where each end of a line of this width goes so that it lights whole device pixels: the
// centre of a pixel for an odd width, a boundary between two for an even one.
function snapper(ratio) {
  return (v, width) => {
    const odd = Math.round(width * ratio) % 2 ? 0.5 : 0;
    return (Math.round(v * ratio - odd) + odd) / ratio;
  };
}

function dashOf(line) {
  // Qt's dash and dot patterns, in line widths.
  if (line.style === 'dash')
    return [4 * line.width, 2 * line.width];
  if (line.style === 'dot')
    return [line.width, 2 * line.width];
  return [];
}

function triangle(c, x, y, size) {
  c.beginPath();
  c.moveTo(x, y - size / 2);
  c.lineTo(x + size / 2, y + size / 2);
  c.lineTo(x - size / 2, y + size / 2);
  c.closePath();
  c.fill();
}

// Draws `data` (a plot of the module's graphs) with `spec`: title (and under it the note of
// an inelastic run, if any), axis title (lines split at <br>), time title and the lines'
// names, colours, widths and styles, then the legend.
export function drawPlot(canvas, spec, data) {
  const ratio = window.devicePixelRatio || 1;
  const c = clearedCanvas(canvas, plotWidth, '#ffffff', plotHeight);
  const snap = snapper(ratio);
  c.font = font;
  // Room on the left for the value axis's title and its widest label.
  const titleLines = spec.valueTitle.split('<br>');
  const labelWidth = Math.max(0, ...data.value.labels.map((l) => c.measureText(l).width));
  const left = Math.ceil(6 + 14 * titleLines.length + labelWidth + 6);
  const top = margin.top + (spec.note ? 14 : 0);
  const right = plotWidth - margin.right, bottom = plotHeight - margin.bottom;
  const {time, value} = data;
  // The plot's area in device pixels, for whoever reads the picture back.
  canvas.dataset.area = [left, top, right, bottom].map((v) => Math.round(v * ratio)).join(',');
  const xOf = (t) => left + (t - time.min) / (time.max - time.min) * (right - left);
  const yOf = (v) => bottom - (v - value.min) / (value.max - value.min) * (bottom - top);

  c.font = font;
  c.fillStyle = '#000000';
  c.textAlign = 'center';
  c.textBaseline = 'top';
  c.font = 'bold ' + font;
  c.fillText(spec.title, (left + right) / 2, 4);
  c.font = font;
  if (spec.note)
    c.fillText(spec.note, (left + right) / 2, 18);

  // The grid and the ticks' labels.
  c.lineWidth = 1;
  c.strokeStyle = '#e0e0e0';
  c.beginPath();
  time.ticks.forEach((t) => {
    c.moveTo(snap(xOf(t), 1), top);
    c.lineTo(snap(xOf(t), 1), bottom);
  });
  value.ticks.forEach((v) => {
    c.moveTo(left, snap(yOf(v), 1));
    c.lineTo(right, snap(yOf(v), 1));
  });
  c.stroke();
  c.strokeStyle = '#000000';
  c.strokeRect(snap(left, 1), snap(top, 1), snap(right, 1) - snap(left, 1),
               snap(bottom, 1) - snap(top, 1));
  time.labels.forEach((label, k) => c.fillText(label, xOf(time.ticks[k]), bottom + 4));
  c.fillText(spec.timeTitle, (left + right) / 2, bottom + 20);
  c.textAlign = 'right';
  c.textBaseline = 'middle';
  value.labels.forEach((label, k) => c.fillText(label, left - 4, yOf(value.ticks[k])));
  c.save();
  c.translate(6 + 7 * titleLines.length, (top + bottom) / 2);
  c.rotate(-Math.PI / 2);
  c.textAlign = 'center';
  titleLines.forEach((line, k) => c.fillText(line, 0, (k - (titleLines.length - 1) / 2) * 14));
  c.restore();

  c.save();
  c.beginPath();
  c.rect(left, top, right - left, bottom - top);
  c.clip();
  // Markers first: the lines are drawn over them.
  c.strokeStyle = grey;
  c.setLineDash([4, 2]);
  c.beginPath();
  for (const t of data.collisions) {
    c.moveTo(snap(xOf(t), 1), top);
    c.lineTo(snap(xOf(t), 1), bottom);
  }
  c.stroke();
  c.setLineDash([]);
  c.fillStyle = markerGrey;
  const high = value.max - (value.max - value.min) * 0.04;
  for (const t of data.rebounds)
    triangle(c, xOf(t), yOf(high), 9);
  // Lines that may lie on one another differ in width and dashes as well as colour.
  c.lineCap = 'butt';
  spec.lines.forEach((line, k) => {
    const points = data.lines[k];
    c.strokeStyle = line.colour;
    c.lineWidth = line.width;
    c.setLineDash(dashOf(line));
    c.beginPath();
    for (let i = 0; i + 1 < points.length; i += 2) {
      const x = snap(xOf(points[i]), line.width), y = snap(yOf(points[i + 1]), line.width);
      if (i === 0)
        c.moveTo(x, y);
      else
        c.lineTo(x, y);
    }
    c.stroke();
  });
  c.restore();
  drawLegend(c, spec, bottom + 40);
}

function drawLegend(c, spec, y) {
  const entries = [{name: spec.collisionsName, colour: grey, width: 1, style: 'dash'}];
  if (spec.reboundsName)
    entries.push({name: spec.reboundsName, triangle: true});
  entries.push(...spec.lines);
  c.textAlign = 'left';
  c.textBaseline = 'middle';
  c.font = font;
  const widths = entries.map((e) => 26 + c.measureText(e.name).width + 12);
  let x = Math.max(4, (plotWidth - widths.reduce((a, b) => a + b, 0)) / 2);
  entries.forEach((entry, k) => {
    if (entry.triangle) {
      c.fillStyle = markerGrey;
      triangle(c, x + 10, y, 9);
    } else {
      c.strokeStyle = entry.colour;
      c.lineWidth = entry.width;
      c.setLineDash(dashOf(entry));
      c.beginPath();
      c.moveTo(x, y);
      c.lineTo(x + 20, y);
      c.stroke();
      c.setLineDash([]);
    }
    c.fillStyle = '#000000';
    c.fillText(entry.name, x + 26, y);
    x += widths[k];
  });
}
