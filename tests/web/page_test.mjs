// The browser edition in Debian's Chromium, headless, against the native batch tool: the
// input check's messages, runs whose read-outs are the tool's texts, a shared link, a saved
// file, the keyboard path, the language and a phone's width.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {batch, browserSession, openPage, sourceDir} from './harness.mjs';

const scenariosDir = path.join(sourceDir, 'data/scenarios');
const session = browserSession();

const axes = [0, 1, 2];

async function fill(page, values) {
  for (const [id, text] of Object.entries(values))
    await page.fill('#' + id, text);
}

// The status window's texts as the tool's JSON names them.
async function statusTexts(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const triple = (name) => [0, 1, 2].map((k) => text(name + k));
    return {txtET: text('txtET'), txtCTAB: text('txtCTAB'), txtCTA: triple('txtCTA'),
            txtCTB: triple('txtCTB'), txtCOA: triple('txtCOA'), txtCOB: triple('txtCOB'),
            txtCOABA: triple('txtCOABA'), txtCOABB: triple('txtCOABB')};
  });
}

async function configTexts(page) {
  return page.evaluate(() => {
    const value = (id) => document.getElementById(id).value;
    const out = {};
    for (const name of ['txtMA', 'txtMB', 'txtVA', 'txtVB'])
      out[name] = value(name);
    for (const name of ['txtDA', 'txtDB', 'txtAA', 'txtAB', 'txtDN', 'txtDT', 'txtDC', 'txtAN',
                        'txtAT', 'txtAC'])
      out[name] = [0, 1, 2].map((k) => value(name + k));
    return out;
  });
}

// The scenario the fields hold, as the tool reads it.
function scenarioOf(fields) {
  const s = {massA: fields.txtMA, massB: fields.txtMB, speedA: fields.txtVA,
             speedB: fields.txtVB, dirA: axes.map((k) => fields['txtDA' + k]),
             dirB: axes.map((k) => fields['txtDB' + k])};
  return JSON.stringify(s);
}

const defaults = {txtMA: '10.0', txtMB: '10.0', txtVA: '50.0', txtVB: '30.0', txtDA0: '1',
                  txtDA1: '1', txtDA2: '1', txtDB0: '1', txtDB1: '1', txtDB2: '1'};

// Each refusal of the input check, the first wrong field winning; the fields it marks.
const refusals = [
  {name: 'mass of A 0', set: {txtMA: '0'}, marked: ['txtMA']},
  {name: 'empty mass of A, wrong speed of B', set: {txtMA: '', txtVB: '-0.1'},
   marked: ['txtMA']},
  {name: 'mass of B letters', set: {txtMB: 'abc'}, marked: ['txtMB']},
  {name: 'negative speed of A', set: {txtVA: '-5'}, marked: ['txtVA']},
  {name: 'speed of B -0.1', set: {txtVB: '-0.1'}, marked: ['txtVB']},
  {name: 'direction of A zero, B not a number', set: {txtDA0: '0', txtDA1: '0', txtDA2: '0',
   txtDB1: 'x'}, marked: ['txtDA0', 'txtDA1', 'txtDA2']},
  {name: 'direction of B letters', set: {txtDB1: 'y'}, marked: ['txtDB0', 'txtDB1', 'txtDB2']},
];

test('the input check shows the tool\'s message for the first wrong field and marks it', async () => {
  for (const [locale, lang] of [['en-US', 'en'], ['ja-JP', 'ja']]) {
    const {page, context, errors} = await openPage(session.chrome.browser, session.server.url, locale);
    for (const refusal of refusals) {
      const label = `${refusal.name} (${lang})`;
      await fill(page, {...defaults, ...refusal.set});
      const expected = batch(['--scenario', '-', '--lang', lang],
                             scenarioOf({...defaults, ...refusal.set}));
      assert.equal(expected.status, 2, label);
      await page.click('#cmdStart');
      await page.waitForSelector('#msgError[open]');
      assert.equal(await page.textContent('#msgErrorTitle'), 'error', label);
      assert.equal(await page.textContent('#msgErrorText') + '\n', expected.stderr, label);
      const marked = await page.$$eval('[aria-invalid=true]', (list) => list.map((e) => e.id));
      assert.deepEqual(marked, refusal.marked, label);
      await page.keyboard.press('Enter');
      await page.waitForSelector('#msgError:not([open])', {state: 'attached'});
      // Nothing started, and the fields are as typed.
      assert.equal(await page.isDisabled('#cmdStart'), false, label);
      assert.equal(await page.inputValue('#txtMA'), {...defaults, ...refusal.set}.txtMA, label);
      // The simulation button checks the same way.
      await page.click('#cmdSimulation');
      await page.waitForSelector('#msgError[open]');
      assert.equal(await page.textContent('#msgErrorText') + '\n', expected.stderr, label);
      await page.keyboard.press('Escape');
    }
    // The desktop's own words in Japanese.
    if (lang === 'ja') {
      await fill(page, {...defaults, txtMA: '-5'});
      await page.click('#cmdStart');
      assert.equal(await page.textContent('#msgErrorText'), 'Aの質量が不正です。');
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
});

async function openExample(page, file) {
  await page.selectOption('#examples', file);
  await page.waitForFunction((name) => document.getElementById('notice').textContent
                                           .includes(name), file);
}

test('the simulation button shows the tool\'s read-outs, and close puts the entered values back',
     async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  for (const file of ['glancing-blow.spherion.json', 'step-limit.spherion.json',
                      'corner-rebound.spherion.json']) {
    await openExample(page, file);
    const expected = JSON.parse(batch(['--scenario', path.join(scenariosDir, file)]).stdout);
    await page.click('#cmdSimulation');
    await page.waitForSelector('#cmdClose:not([disabled])');
    assert.deepEqual(await statusTexts(page), expected.status, file);
    assert.deepEqual(await configTexts(page), expected.config, file);
    assert.equal(await page.isDisabled('#cmdStart'), true, file);
    await page.click('#cmdClose');
    assert.equal(await page.isDisabled('#cmdStart'), false, file);
    // The angles are 0.0 and the directions as entered, written with five decimals.
    const closed = await configTexts(page);
    assert.deepEqual(closed.txtAA, ['0.0', '0.0', '0.0'], file);
    const entered = JSON.parse(fs.readFileSync(path.join(scenariosDir, file), 'utf8'));
    assert.deepEqual(closed.txtDA, entered.dirA.map((c) => Number(c).toFixed(5)), file);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('an animated run reaches the tool\'s first collision at the trace\'s pace and says so',
     async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const file = 'glancing-blow.spherion.json';
  await openExample(page, file);
  const expected = JSON.parse(batch(['--scenario', path.join(scenariosDir, file)]).stdout);
  await page.click('#cmdStart');
  assert.equal(await page.textContent('#cmdStop'), 'stop');
  await page.waitForFunction(() => document.getElementById('txtCTAB').textContent === '1',
                             null, {timeout: 10000});
  await page.click('#cmdStop');
  assert.equal(await page.textContent('#cmdStop'), 'resume');
  const status = await statusTexts(page);
  assert.deepEqual([status.txtCOABA, status.txtCOABB],
                   [expected.status.txtCOABA, expected.status.txtCOABB]);
  assert.match(await page.textContent('#traceWords'), /last: A and B collided$/);
  // The picture is drawn: the canvas is not all black.
  const lit = await page.evaluate(() => {
    const c = document.getElementById('picTrace');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < data.length; i += 4)
      n += data[i] + data[i + 1] + data[i + 2] > 0;
    return n;
  });
  assert.ok(lit > 100, `only ${lit} pixels lit`);
  await page.click('#cmdEnd');
  assert.equal(await page.isDisabled('#cmdStop'), true);
  assert.equal(await page.isDisabled('#cmdStart'), false);
  assert.deepEqual(errors, []);
  await context.close();
});

test('with the collision situation ticked, a collision opens the turnable view and close goes on',
     async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const file = 'oblique-meeting.spherion.json';
  await openExample(page, file);
  const expected = JSON.parse(batch(['--scenario', path.join(scenariosDir, file)]).stdout);
  const entered = JSON.parse(fs.readFileSync(path.join(scenariosDir, file), 'utf8'));
  await page.check('#chkCS');
  await page.click('#cmdStart');
  await page.waitForSelector('#frmDraw[open]', {timeout: 20000});
  // The run waits: no stop, no end, and the time stands.
  assert.equal(await page.isDisabled('#cmdStop'), true);
  assert.equal(await page.isDisabled('#cmdEnd'), true);
  assert.equal(await page.textContent('#txtET'), expected.status.txtET);
  assert.deepEqual(
    await page.$$eval('#txtBVA, #txtBVB, #txtAVA, #txtAVB', (list) => list.map((e) => e.textContent)),
    [Number(entered.speedA).toFixed(3), Number(entered.speedB).toFixed(3), expected.config.txtVA,
     expected.config.txtVB]);
  const picture = () => page.evaluate(() => document.getElementById('picDraw').toDataURL());
  const words = () => page.textContent('#sceneWords');
  const captured = await picture();
  assert.match(await words(), /zoom 0\.5, moved 0\.0 right and 0\.0 up; normal mode/);
  // The keypad's + zooms, an arrow moves, Space turns to the mouse's mode, where arrows turn.
  await page.keyboard.press('+');
  assert.match(await words(), /zoom 0\.6/);
  await page.keyboard.press('ArrowUp');
  assert.match(await words(), /moved 0\.0 right and 2\.0 up/);
  const moved = await picture();
  assert.notEqual(moved, captured);
  await page.keyboard.press(' ');
  assert.match(await words(), /turning mode/);
  await page.keyboard.press('ArrowLeft');
  assert.notEqual(await picture(), moved);
  // A mouse press switches back; a movement in the normal mode turns nothing.
  const box = await page.locator('#picDraw').boundingBox();
  await page.mouse.click(box.x + 100, box.y + 100);
  assert.match(await words(), /normal mode/);
  const still = await picture();
  await page.mouse.move(box.x + 200, box.y + 150);
  assert.equal(await picture(), still);
  await page.click('#cmdCloseDraw');
  assert.equal(await page.$eval('#frmDraw', (d) => d.open), false);
  await page.waitForFunction((t) => document.getElementById('txtET').textContent !== t,
                             expected.status.txtET);
  assert.equal(await page.isDisabled('#cmdStop'), false);
  await page.click('#cmdEnd');
  assert.deepEqual(errors, []);
  await context.close();
});
