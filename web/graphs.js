// The graphs section: the speeds, the total kinetic energy and the total momentum against
// time, as the desktop's graphs window shows them, with its read-outs of how well energy and
// momentum were kept. It reads the graphs the module makes of the current or last run; it
// never changes the run.
import {drawPlot} from './graph_canvas.js';
import {tr} from './texts.js';

const $ = (id) => document.getElementById(id);
const win = 'spherion::GraphsWindow';
// At most one redraw in this time while a run goes on, as the desktop paces its window.
const refreshMs = 250;

// The desktop's plots: titles, units and pens (colour, width, style).
const plots = [
  {title: 'Speeds', valueTitle: 'speed /<br>(px per 1/3 s)', rebounds: false,
   lines: [{name: 'A', colour: '#000080', width: 4, style: 'solid'},
           {name: 'B', colour: 'rgb(192, 0, 0)', width: 2, style: 'dash'}]},
  {title: 'Total kinetic energy', valueTitle: 'energy /<br>(mass × speed²)', rebounds: false,
   lines: [{name: 'total', colour: 'rgb(0, 128, 0)', width: 2, style: 'solid'}]},
  {title: 'Total momentum', valueTitle: 'momentum /<br>(mass × speed)', rebounds: true,
   lines: [{name: 'x', colour: 'rgb(0, 150, 150)', width: 5, style: 'solid'},
           {name: 'y', colour: 'rgb(230, 120, 0)', width: 3, style: 'dash'},
           {name: 'z', colour: 'rgb(120, 0, 160)', width: 2, style: 'dot'}]},
];

const readouts = [
  {id: 'txtEnergyChange', key: 'energyChange', context: win,
   caption: 'Largest relative change of\nkinetic energy at a collision:'},
  {id: 'txtEnergyDrift', key: 'energyDrift', context: win,
   caption: 'Relative drift of kinetic\nenergy over the run:'},
  {id: 'txtMomentumChange', key: 'momentumChange', context: win,
   caption: 'Largest change of\nmomentum at a collision:'},
  {id: 'txtEnergyLostLatest', key: 'lostLatest', context: 'EnergyLossRows', inelastic: true,
   caption: 'Kinetic energy lost at\nthe latest collision:'},
  {id: 'txtEnergyLostTotal', key: 'lostTotal', context: 'EnergyLossRows', inelastic: true,
   caption: 'Kinetic energy lost in all:'},
];

let source = null;  // () => the module's graphs of the run shown
let timer = 0;

// Captions as one line: the desktop breaks them for its narrow form.
const caption = (context, text) => tr(context, text).replace(/\n/g, ' ');

export function buildGraphs(section) {
  const heading = document.createElement('h2');
  heading.id = 'graphsTitle';
  heading.tabIndex = -1;
  section.append(heading);
  const figures = document.createElement('div');
  figures.className = 'plots';
  plots.forEach((plot, k) => {
    const figure = document.createElement('figure');
    const canvas = document.createElement('canvas');
    canvas.id = 'picGraph' + k;
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-describedby', 'graphWords' + k);
    const words = document.createElement('p');
    words.id = 'graphWords' + k;
    words.className = 'words';
    figure.append(canvas, words);
    figures.append(figure);
  });
  const side = document.createElement('div');
  side.className = 'readouts';
  for (const r of readouts) {
    const row = document.createElement('div');
    row.id = r.id + 'Row';
    const label = document.createElement('label');
    label.htmlFor = r.id;
    const out = document.createElement('output');
    out.id = r.id;
    out.className = 'output';
    row.append(label, out);
    row.hidden = Boolean(r.inelastic);
    side.append(row);
  }
  const note = document.createElement('p');
  note.id = 'graphsNote';
  note.className = 'words';
  const close = document.createElement('button');
  close.type = 'button';
  close.id = 'cmdCloseGraphs';
  close.textContent = 'close';
  close.addEventListener('click', () => closeGraphs());
  side.append(note, close);
  figures.append(side);
  section.append(figures);
  section.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      closeGraphs();
    }
  });
}

// The texts of the section in the page's language, and the plots' with them.
export function nameGraphs() {
  $('graphsTitle').textContent = tr(win, 'Spherion Graphs');
  $('cmdGraphs').textContent = tr('RunTools', 'Graphs…');
  plots.forEach((plot, k) => $('picGraph' + k).setAttribute('aria-label', tr(win, plot.title)));
  for (const r of readouts)
    document.querySelector(`label[for=${r.id}]`).textContent = caption(r.context, r.caption);
  $('graphsNote').textContent = tr(win, 'A change smaller than a billionth of a plot\'s values ' +
                                        'is rounding: the plot draws it flat, these fields show its size.');
  if (graphsOpen())
    refreshGraphs();
}

export function graphsOpen() {
  return !$('frmGraphs').hidden;
}

// The run whose graphs are shown from now on: `graphs` gives the module's graphs of it.
export function showRunGraphs(graphs) {
  source = graphs;
  refreshGraphs();
}

// The run took a step: the plots follow within refreshMs.
export function requestGraphsRefresh() {
  if (graphsOpen() && !timer)
    timer = setTimeout(refreshGraphs, refreshMs);
}

export function refreshGraphs() {
  clearTimeout(timer);
  timer = 0;
  if (!graphsOpen() || !source)
    return;
  const last = source();
  // An inelastic run says so on the heading and on every plot, so that no picture of it
  // passes for an elastic one.
  const e = last.restitution;
  const note = last.readouts.elastic ? ''
    : tr('RestitutionNote', 'inelastic: e = %1, walls e = %2', String(e.spheres), String(e.walls));
  const heading = tr(win, 'Spherion Graphs');
  $('graphsTitle').textContent = note ? tr('RestitutionNote', '%1 – %2', heading, note) : heading;
  plots.forEach((plot, k) => {
    $('picGraph' + k).setAttribute('aria-label', note ? tr('GraphPlot', '%1, %2', tr(win, plot.title), note)
                                                      : tr(win, plot.title));
    const spec = {title: tr(win, plot.title), note, valueTitle: tr(win, plot.valueTitle),
                  timeTitle: tr('GraphPlot', 'time / s'),
                  collisionsName: tr('GraphPlot', 'collisions'),
                  reboundsName: plot.rebounds ? tr('GraphPlot', 'wall rebounds') : '',
                  lines: plot.lines.map((l) => ({...l, name: tr(win, l.name)}))};
    drawPlot($('picGraph' + k), spec, last.plots[k]);
    $('graphWords' + k).textContent = last.descriptions[k];
  });
  for (const r of readouts) {
    $(r.id).textContent = last.readouts[r.key];
    if (r.inelastic)
      $(r.id + 'Row').hidden = last.readouts.elastic;
  }
}

export function openGraphs() {
  const section = $('frmGraphs');
  section.hidden = false;
  $('cmdGraphs').setAttribute('aria-expanded', 'true');
  refreshGraphs();
  section.scrollIntoView({block: 'start'});
  $('graphsTitle').focus();
}

export function closeGraphs() {
  clearTimeout(timer);
  timer = 0;
  $('frmGraphs').hidden = true;
  $('cmdGraphs').setAttribute('aria-expanded', 'false');
  $('cmdGraphs').focus();
}
