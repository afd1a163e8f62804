// The status window: elapsed time, the counters, the centres and the contact centres, as
// the tool's JSON names them ("status").
import {tr} from './texts.js';

const axes = ['x', 'y', 'z'];
const single = [
  {id: 'txtET', caption: 'elapse time (sec)', text: '0.0'},
  {id: 'txtCTAB', caption: 'collision count AB', text: '0'},
];
const grids = [
  {caption: 'collision count xyz', a: 'txtCTA', b: 'txtCTB', text: '0',
   spoken: 'collision count'},
  {caption: 'collision coordinates', a: 'txtCOABA', b: 'txtCOABB', text: '0.0',
   spoken: 'collision coordinates'},
  {caption: 'coordinates', a: 'txtCOA', b: 'txtCOB', text: '0.0', spoken: 'coordinates'},
];

function output(id, text) {
  const e = document.createElement('output');
  e.id = id;
  e.className = 'output';
  e.textContent = text;
  return e;
}

export function buildStatus(section) {
  for (const s of single) {
    const f = document.createElement('fieldset');
    f.className = 'frame';
    f.innerHTML = '<legend></legend>';
    f.firstChild.textContent = s.caption;
    f.append(output(s.id, s.text));
    section.append(f);
  }
  for (const g of grids) {
    const f = document.createElement('fieldset');
    f.className = 'frame';
    f.innerHTML = '<legend></legend><div class="grid"><span></span>' +
                  '<span class="blue">A</span><span class="red">B</span></div>';
    f.firstChild.textContent = g.caption;
    const grid = f.querySelector('.grid');
    axes.forEach((axis, k) => {
      const label = document.createElement('span');
      label.textContent = axis;
      grid.append(label, output(g.a + k, g.text), output(g.b + k, g.text));
    });
    section.append(f);
  }
  const close = document.createElement('button');
  close.type = 'button';
  close.id = 'cmdClose';
  close.textContent = 'close';
  close.disabled = true;
  section.append(close);
}

export function nameStatusFields() {
  for (const s of single)
    document.getElementById(s.id).setAttribute('aria-label', s.caption);
  for (const g of grids) {
    const caption = tr('StatusWindow', g.spoken);
    axes.forEach((axis, k) => {
      document.getElementById(g.a + k)
          .setAttribute('aria-label', tr('StatusWindow', '%1, sphere %2, %3', caption, 'A', axis));
      document.getElementById(g.b + k)
          .setAttribute('aria-label', tr('StatusWindow', '%1, sphere %2, %3', caption, 'B', axis));
    });
  }
}

export function showStatus(status) {
  for (const [name, texts] of Object.entries(status)) {
    if (Array.isArray(texts))
      texts.forEach((t, k) => { document.getElementById(name + k).textContent = t; });
    else
      document.getElementById(name).textContent = texts;
  }
}

// The window's texts at creation, as each run begins.
export function resetStatus() {
  for (const s of single)
    document.getElementById(s.id).textContent = s.text;
  for (const g of grids)
    axes.forEach((a, k) => {
      document.getElementById(g.a + k).textContent = g.text;
      document.getElementById(g.b + k).textContent = g.text;
    });
}
