// The configuration window's fields: the ten inputs, the read-outs of the directions, their
// angles and the collision frame, with the desktop's captions and spoken names.
import {tr} from './texts.js';

const axes = ['x', 'y', 'z'];
const spheres = [
  {frame: 'fraA', caption: 'sphere A', colour: 'blue', mass: 'txtMA', speed: 'txtVA',
   dirFrame: 'fraDAA', dir: 'txtDA', angle: 'txtAA', massFrame: 'fraMA', speedFrame: 'fraVA'},
  {frame: 'fraB', caption: 'sphere B', colour: 'red', mass: 'txtMB', speed: 'txtVB',
   dirFrame: 'fraDAB', dir: 'txtDB', angle: 'txtAB', massFrame: 'fraMB', speedFrame: 'fraVB'},
];
const vectors = [
  {frame: 'fraN', caption: 'normal vector', colour: 'blue', dirFrame: 'fraDAN', dir: 'txtDN',
   angle: 'txtAN'},
  {frame: 'fraT', caption: 'tangent vector', colour: 'red', dirFrame: 'fraDAT', dir: 'txtDT',
   angle: 'txtAT'},
  {frame: 'fraC', caption: 'cousin vector', colour: 'green', dirFrame: 'fraDAC', dir: 'txtDC',
   angle: 'txtAC'},
];

// The field groups the input check names, and the fields each stands for.
export const fieldGroups = {
  massA: ['txtMA'], massB: ['txtMB'], speedA: ['txtVA'], speedB: ['txtVB'],
  dirA: ['txtDA0', 'txtDA1', 'txtDA2'], dirB: ['txtDB0', 'txtDB1', 'txtDB2'],
};

function element(tag, attributes, ...children) {
  const e = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes || {}))
    e.setAttribute(key, value);
  e.append(...children);
  return e;
}

function frame(id, caption, colour) {
  return element('fieldset', {id, class: colour ? 'frame ' + colour : 'frame'},
                 element('legend', {}, caption));
}

function field(id, input) {
  return element('input', input ? {id, type: 'text', class: 'input', inputmode: 'decimal',
                                    autocomplete: 'off', spellcheck: 'false'}
                                : {id, type: 'text', class: 'output', readonly: ''});
}

// The "direction and angle" frame: rows x, y, z, the component left and its angle right.
function directionFrame(id, dir, angle, input, colour) {
  const f = frame(id, 'direction and angle', colour);
  const grid = element('div', {class: 'rows'});
  axes.forEach((axis, k) => {
    grid.append(element('span', {class: 'axis', 'aria-hidden': 'true'}, axis),
                field(dir + k, input), field(angle + k, false));
  });
  f.append(grid);
  return f;
}

export function buildConfig(container) {
  for (const s of spheres) {
    const f = frame(s.frame, s.caption, s.colour);
    f.append(frame(s.massFrame, 'mass'), frame(s.speedFrame, 'velocity'),
             directionFrame(s.dirFrame, s.dir, s.angle, true, s.colour));
    f.querySelector('#' + s.massFrame).append(field(s.mass, true));
    f.querySelector('#' + s.speedFrame).append(field(s.speed, true));
    container.append(f);
  }
  for (const v of vectors) {
    const f = frame(v.frame, v.caption, v.colour);
    f.append(directionFrame(v.dirFrame, v.dir, v.angle, false, v.colour));
    container.append(f);
  }
}

// The spoken names of the fields in the page's language, as the desktop gives them.
export function nameConfigFields() {
  const label = (id, text) => document.getElementById(id).setAttribute('aria-label', text);
  for (const s of spheres.concat(vectors)) {
    const owner = tr('ConfigForm', s.caption);
    if (s.mass) {
      label(s.mass, tr('ConfigForm', '%1 mass', owner));
      label(s.speed, tr('ConfigForm', '%1 velocity', owner));
    }
    axes.forEach((axis, k) => {
      label(s.dir + k, tr('ConfigForm', '%1 direction %2', owner, axis));
      label(s.angle + k, tr('ConfigForm', '%1 angle %2', owner, axis));
    });
  }
}

const value = (id) => document.getElementById(id).value;
const set = (id, text) => { document.getElementById(id).value = text; };

// The ten input texts, as a scenario file holds them.
export function readInputs() {
  return {
    massA: value('txtMA'), massB: value('txtMB'), speedA: value('txtVA'), speedB: value('txtVB'),
    dirA: axes.map((a, k) => value('txtDA' + k)), dirB: axes.map((a, k) => value('txtDB' + k)),
  };
}

// A scenario's texts into the inputs (a number stands for its shortest text).
export function writeInputs(scenario) {
  const text = (v) => (typeof v === 'number' ? String(v) : v);
  set('txtMA', text(scenario.massA));
  set('txtMB', text(scenario.massB));
  set('txtVA', text(scenario.speedA));
  set('txtVB', text(scenario.speedB));
  axes.forEach((a, k) => {
    set('txtDA' + k, text(scenario.dirA[k]));
    set('txtDB' + k, text(scenario.dirB[k]));
  });
}

// The thirty-four texts of a set-up, named as the tool's JSON names them ("config").
export function showConfig(config) {
  for (const [name, texts] of Object.entries(config)) {
    if (Array.isArray(texts))
      texts.forEach((t, k) => set(name + k, t));
    else
      set(name, texts);
  }
}

// The read-outs as the window shows them at start-up: the reference vectors 1, angles 0.
export function showStartReadOuts() {
  for (const id of ['txtAA', 'txtAB', 'txtAN', 'txtAT', 'txtAC'])
    axes.forEach((a, k) => set(id + k, '0'));
  for (const id of ['txtDN', 'txtDT', 'txtDC'])
    axes.forEach((a, k) => set(id + k, '1'));
}

export function inputFields() {
  return Array.from(document.querySelectorAll('#frames input.input'));
}
