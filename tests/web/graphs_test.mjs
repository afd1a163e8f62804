// The graphs in Debian's Chromium, headless: a flat energy line where the energy is kept,
// read-outs equal to what the native tool's events file tells, the keyboard path to the
// graphs and what a screen reader hears of them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {batch, browserSession, openPage, sourceDir} from './harness.mjs';

const scenariosDir = path.join(sourceDir, 'data/scenarios');
const session = browserSession();

// printf's %g with six digits, as the page's read-outs write a figure.
function g6(value) {
  if (value === 0)
    return '0';
  const [mantissa, exponentText] = value.toExponential(5).split('e');
  const exponent = Number(exponentText);
  const strip = (text) => (text.includes('.') ? text.replace(/\.?0+$/, '') : text);
  if (exponent < -4 || exponent >= 6) {
    const sign = exponent < 0 ? '-' : '+';
    return strip(mantissa) + 'e' + sign + String(Math.abs(exponent)).padStart(2, '0');
  }
  return strip(value.toFixed(5 - exponent));
}

// The collisions of the tool's events file for a scenario: energy and momentum before and
// after each.
function toolCollisions(scenarioArgs) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'spherion-graphs-'));
  try {
    const file = path.join(dir, 'events.csv');
    const out = batch([...scenarioArgs, '--events', file], '{}');
    assert.equal(out.status, 0, out.stderr);
    const [header, ...rows] = fs.readFileSync(file, 'utf8').trim().split('\n');
    const names = header.split(',');
    return rows.map((row) => Object.fromEntries(row.split(',').map((v, k) => [names[k], v])))
        .filter((row) => row.kind === 'collision')
        .map((row) => {
          const n = (name) => Number(row[name]);
          const axes = ['x', 'y', 'z'];
          return {energyBefore: n('energy_before'), energyAfter: n('energy_after'),
                  momentum: Math.hypot(...axes.map((a) => n('momentum_after_' + a) -
                                                          n('momentum_before_' + a)))};
        });
  } finally {
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// The read-outs the desktop's graphs window shows for these collisions.
function expectedReadouts(collisions) {
  let energy = 0, momentum = 0;
  for (const c of collisions) {
    energy = Math.max(energy, Math.abs(c.energyAfter - c.energyBefore) / Math.abs(c.energyBefore));
    momentum = Math.max(momentum, c.momentum);
  }
  return {txtEnergyChange: g6(energy), txtMomentumChange: g6(momentum)};
}

async function readouts(page) {
  return page.evaluate(() => Object.fromEntries(
    ['txtEnergyChange', 'txtMomentumChange', 'txtEnergyDrift', 'txtEnergyLostLatest',
     'txtEnergyLostTotal'].map((id) => [id, document.getElementById(id).textContent])));
}

// For every column of a plot's area that shows the colour, the rows that do.
async function rowsOfColour(page, canvasId, [r, g, b]) {
  return page.evaluate(({canvasId, r, g, b}) => {
    const canvas = document.getElementById(canvasId);
    const [left, top, right, bottom] = canvas.dataset.area.split(',').map(Number);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const columns = [];
    for (let x = left + 2; x < right - 2; ++x) {
      const rows = [];
      for (let y = top + 2; y < bottom - 2; ++y) {
        const i = 4 * (y * canvas.width + x);
        if (data[i] === r && data[i + 1] === g && data[i + 2] === b)
          rows.push(y);
      }
      if (rows.length)
        columns.push({x, rows: rows.join(' ')});
    }
    return {columns, width: right - left};
  }, {canvasId, r, g, b});
}

const untilCollisions = (page, n) =>
  page.waitForFunction((n) => document.getElementById('txtCTAB').textContent === String(n), n,
                       {timeout: 20000});

test('an animated run\'s graphs: the tool\'s figures at its collision, then a flat energy line ' +
     'across two collisions, and the words for a screen reader', async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  await page.click('#cmdStart');
  await untilCollisions(page, 1);
  await page.click('#cmdStop');
  // Alt+G opens the graphs wherever the focus is, and puts it on their heading.
  await page.keyboard.press('Alt+g');
  await page.waitForSelector('#frmGraphs:not([hidden])');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'graphsTitle');
  const first = await readouts(page);
  const tool = expectedReadouts(toolCollisions(['--scenario', '-']));
  assert.deepEqual({txtEnergyChange: first.txtEnergyChange,
                    txtMomentumChange: first.txtMomentumChange}, tool);

  // On to the second collision, the graphs following the run as it goes.
  await page.click('#cmdStop');
  await untilCollisions(page, 2);
  await page.click('#cmdStop');
  await page.waitForFunction(() => /2 collisions/.test(
    document.getElementById('graphWords0').textContent));
  const energy = await rowsOfColour(page, 'picGraph1', [0, 128, 0]);
  assert.ok(energy.columns.length > 0.9 * energy.width,
            `the energy line covers ${energy.columns.length} of ${energy.width} columns`);
  const rowSets = new Set(energy.columns.map((c) => c.rows));
  assert.deepEqual([...rowSets], [energy.columns[0].rows], 'the energy line is flat');
  // The speeds change at the collisions: steps, so the line is not flat there.
  const speeds = await rowsOfColour(page, 'picGraph0', [0, 0, 128]);
  assert.ok(new Set(speeds.columns.map((c) => c.rows)).size > 1);

  const words = await page.evaluate(() => [0, 1, 2].map((k) => {
    const canvas = document.getElementById('picGraph' + k);
    return {role: canvas.getAttribute('role'), name: canvas.getAttribute('aria-label'),
            description: document.getElementById(canvas.getAttribute('aria-describedby'))
                             .textContent};
  }));
  const time = await page.textContent('#txtET');
  assert.deepEqual(words.map((w) => [w.role, w.name]),
                   [['img', 'Speeds'], ['img', 'Total kinetic energy'], ['img', 'Total momentum']]);
  assert.match(words[0].description,
               new RegExp(`^Speeds from 0 to ${time} s, in px per 1/3 s\\. .* 2 collisions\\.$`));
  assert.match(words[1].description,
               /^Total kinetic energy from 0 to .* s: now 17000, constant but for rounding\. /);
  assert.match(words[2].description, /wall rebounds, 2 collisions; largest change at a collision/);
  const now = await readouts(page);
  // The energy's drift is rounding, not physics: far below the floor the plot draws flat.
  assert.ok(Number(now.txtEnergyDrift) < 1e-12, now.txtEnergyDrift);

  // In Japanese, the desktop's own words.
  await page.selectOption('#language', 'ja');
  assert.equal(await page.textContent('#graphsTitle'), 'Spherion のグラフ');
  assert.equal(await page.getAttribute('#picGraph1', 'aria-label'), '運動エネルギーの和');
  assert.match(await page.textContent('#graphWords1'), /^運動エネルギーの和のグラフ、.*丸め誤差を除いて一定/);
  await page.click('#cmdEnd');
  // The ended run's graphs stay until the next run, in the language chosen.
  await page.selectOption('#language', 'en');
  assert.match(await page.textContent('#graphWords0'), / 2 collisions\.$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('the simulation button\'s run is graphed with the tool\'s figures, an inelastic one with ' +
     'the energy it lost', async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const cases = [
    {example: null, args: ['--scenario', '-']},
    {example: 'three-to-one-inelastic.spherion.json', inelastic: true},
    {example: 'glancing-blow.spherion.json'},
  ];
  await page.click('#cmdGraphs');
  assert.match(await page.textContent('#graphWords1'), /empty until a run starts/);
  for (const c of cases) {
    const label = c.example || 'defaults';
    if (c.example) {
      await page.selectOption('#examples', c.example);
      await page.waitForFunction((name) => document.getElementById('notice').textContent
                                               .includes(name), c.example);
    }
    await page.click('#cmdSimulation');
    await page.waitForSelector('#cmdClose:not([disabled])');
    const collisions = toolCollisions(c.args || ['--scenario', path.join(scenariosDir, c.example)]);
    const shown = await readouts(page);
    assert.deepEqual({txtEnergyChange: shown.txtEnergyChange,
                      txtMomentumChange: shown.txtMomentumChange},
                     expectedReadouts(collisions), label);
    assert.equal(await page.isVisible('#txtEnergyLostTotal'), Boolean(c.inelastic), label);
    // The heading and every picture say when the run was not elastic, and only then.
    const note = c.inelastic ? ' – inelastic: e = 0.5, walls e = 1' : '';
    assert.equal(await page.textContent('#graphsTitle'), 'Spherion Graphs' + note, label);
    assert.equal(await page.getAttribute('#picGraph1', 'aria-label'),
                 'Total kinetic energy' + note.replace(' –', ','), label);
    if (c.inelastic) {
      const lost = collisions.map((k) => k.energyBefore - k.energyAfter);
      // The log's own figure, from the closing speed: the totals' difference to rounding.
      const latest = Number(shown.txtEnergyLostLatest);
      assert.ok(Math.abs(latest - lost.at(-1)) <= 1e-5 * lost.at(-1), `${latest} / ${lost.at(-1)}`);
      assert.match(shown.txtEnergyLostTotal, /^\S+ \(collisions \S+, walls 0\)$/, label);
      assert.match(await page.textContent('#graphWords1'), /between \S+ and \S+\./, label);
    }
    await page.click('#cmdClose');
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the keyboard reaches the graphs and their pictures, and Escape goes back', async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  await page.focus('#exportRun');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'cmdGraphs');
  assert.equal(await page.getAttribute('#cmdGraphs', 'aria-expanded'), 'false');
  await page.keyboard.press('Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'graphsTitle');
  assert.equal(await page.getAttribute('#cmdGraphs', 'aria-expanded'), 'true');
  const reached = [];
  for (let k = 0; k < 4; ++k) {
    await page.keyboard.press('Tab');
    reached.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(reached, ['picGraph0', 'picGraph1', 'picGraph2', 'cmdCloseGraphs']);
  await page.keyboard.press('Escape');
  assert.equal(await page.isHidden('#frmGraphs'), true);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'cmdGraphs');
  assert.deepEqual(errors, []);
  await context.close();
});
