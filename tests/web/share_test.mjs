// Sharing and using the page without a mouse: a link made by "share" opens the same scenario
// in a fresh browser with the tool's numbers, "save" downloads a file the tool reads, the
// keyboard alone runs the page, and a phone's width puts the fields above the picture.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';

import {batch, browserSession, launch, openPage, sourceDir} from './harness.mjs';

const session = browserSession();

const edited = {txtMA: '3', txtMB: '7.5', txtVA: '80', txtVB: '0', txtDA0: '1', txtDA1: '0.2',
                txtDA2: '-0.3', txtDB0: '0', txtDB1: '1', txtDB2: '0'};
const editedScenario = {massA: '3', massB: '7.5', speedA: '80', speedB: '0',
                        dirA: ['1', '0.2', '-0.3'], dirB: ['0', '1', '0']};

async function fill(page, values) {
  for (const [id, text] of Object.entries(values))
    await page.fill('#' + id, text);
}

async function simulationStatus(page) {
  await page.click('#cmdSimulation');
  await page.waitForSelector('#cmdClose:not([disabled])');
  const status = await page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const triple = (name) => [0, 1, 2].map((k) => text(name + k));
    return {txtET: text('txtET'), txtCTAB: text('txtCTAB'), txtCTA: triple('txtCTA'),
            txtCTB: triple('txtCTB'), txtCOA: triple('txtCOA'), txtCOB: triple('txtCOB'),
            txtCOABA: triple('txtCOABA'), txtCOABB: triple('txtCOABB')};
  });
  await page.click('#cmdClose');
  return status;
}

test('a shared link opens the same scenario in a fresh browser, with the tool\'s numbers',
     async () => {
  const first = await openPage(session.chrome.browser, session.server.url);
  await fill(first.page, edited);
  await first.page.click('#cmdShare');
  await first.page.waitForFunction(() => location.hash.length > 1);
  const link = await first.page.evaluate(() => location.href);
  assert.match(link, /#[A-Za-z0-9_-]+$/);
  await first.context.close();

  // Another browser altogether, as a student's would be.
  const other = await launch();
  try {
    const opened = await openPage(other.browser, link);
    for (const [id, text] of Object.entries(edited))
      assert.equal(await opened.page.inputValue('#' + id), text, id);
    const expected = JSON.parse(batch(['--scenario', '-'], JSON.stringify(editedScenario)).stdout);
    assert.deepEqual(await simulationStatus(opened.page), expected.status);
    assert.deepEqual(opened.errors, []);
  } finally {
    await other.close();
  }

  // A link that holds no scenario is told, and the fields stay as they were.
  const broken = await openPage(session.chrome.browser, session.server.url + '#not-a-scenario');
  assert.match(await broken.page.textContent('#notice'), /no scenario/);
  assert.equal(await broken.page.inputValue('#txtMA'), '10.0');
  await broken.context.close();
});

test('an example keeps its centres through a link; save downloads a file the tool reads',
     async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const file = 'glancing-blow.spherion.json';
  await page.selectOption('#examples', file);
  await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmdSave')]);
  assert.equal(download.suggestedFilename(), file);
  const saved = path.join(session.chrome.downloads, 'saved.json');
  await download.saveAs(saved);
  const example = path.join(sourceDir, 'data/scenarios', file);
  const fromExample = batch(['--scenario', example]);
  const fromSaved = batch(['--scenario', saved]);
  assert.equal(fromSaved.status, 0, fromSaved.stderr);
  assert.equal(fromSaved.stdout, fromExample.stdout);
  const text = fs.readFileSync(saved, 'utf8');
  assert.deepEqual(JSON.parse(text).posA, JSON.parse(fs.readFileSync(example, 'utf8')).posA);
  assert.ok(text.endsWith('}\n'));

  // Open… reads it back; a file that is no scenario is refused with the reader's reason.
  await page.fill('#txtMA', '99');
  await page.setInputFiles('#openFile', saved);
  await page.waitForFunction(() => document.getElementById('notice').textContent.includes('saved.json'));
  assert.equal(await page.inputValue('#txtMA'), '10.0');
  const broken = path.join(session.chrome.downloads, 'broken.json');
  fs.writeFileSync(broken, '{"massA": [');
  await page.setInputFiles('#openFile', broken);
  await page.waitForSelector('#msgError[open]');
  assert.match(await page.textContent('#msgErrorText'), /^not JSON: /);
  await page.keyboard.press('Enter');
  assert.equal(await page.inputValue('#txtMA'), '10.0');

  await page.click('#cmdShare');
  await page.waitForFunction(() => location.hash.length > 1);
  const link = await page.evaluate(() => location.href);
  const opened = await openPage(session.chrome.browser, link);
  assert.deepEqual(await simulationStatus(opened.page),
                   JSON.parse(fromExample.stdout).status);
  await opened.context.close();
  assert.deepEqual(errors, []);
  await context.close();
});

test('the picture downloads as a PNG, the run as the tool\'s trajectory and events files',
     async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const file = 'corner-rebound.spherion.json';
  await page.selectOption('#examples', file);
  await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
  const saved = async (button) => {
    const names = {};
    const count = button === '#exportRun' ? 2 : 1;
    const downloads = [];
    page.on('download', (d) => downloads.push(d));
    await page.click(button);
    while (downloads.length < count)
      await page.waitForEvent('download');
    for (const d of downloads) {
      const to = path.join(session.chrome.downloads, d.suggestedFilename());
      await d.saveAs(to);
      names[d.suggestedFilename()] = to;
    }
    page.removeAllListeners('download');
    return names;
  };
  const picture = await saved('#savePicture');
  const png = fs.readFileSync(picture['corner-rebound.png']);
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.equal(png.readUInt32BE(16), await page.evaluate(() => document.getElementById('picTrace').width));

  const run = await saved('#exportRun');
  const example = path.join(sourceDir, 'data/scenarios', file);
  const trajectory = path.join(session.chrome.downloads, 'tool.trajectory.csv');
  const events = path.join(session.chrome.downloads, 'tool.events.csv');
  assert.equal(batch(['--scenario', example, '--trajectory', trajectory, '--events', events]).status, 0);
  assert.equal(fs.readFileSync(run['corner-rebound.trajectory.csv'], 'utf8'),
               fs.readFileSync(trajectory, 'utf8'));
  assert.equal(fs.readFileSync(run['corner-rebound.events.csv'], 'utf8'),
               fs.readFileSync(events, 'utf8'));
  assert.deepEqual(errors, []);
  await context.close();
});

test('the keyboard alone starts, pauses, resumes and ends a run', async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  // Every control has a name a screen reader says.
  const unnamed = await page.evaluate(() => Array.from(
    document.querySelectorAll('input:not([hidden]), button, select, output, canvas'))
    .filter((e) => !(e.getAttribute('aria-label') || e.labels?.length || e.textContent.trim()))
    .map((e) => e.id));
  assert.deepEqual(unnamed, []);

  await page.focus('#txtMA');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('20');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#cmdStop:focus');
  assert.equal(await page.inputValue('#txtMA'), '20.0');
  await page.keyboard.press('Space');
  assert.equal(await page.textContent('#cmdStop'), 'resume');
  const paused = await page.textContent('#txtET');
  await page.waitForTimeout(300);
  assert.equal(await page.textContent('#txtET'), paused);
  await page.keyboard.press('Enter');
  assert.equal(await page.textContent('#cmdStop'), 'stop');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'cmdEnd');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#cmdStart:focus');
  assert.equal(await page.isDisabled('#cmdEnd'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Japanese follows the browser, the switch changes it, and a phone has the fields on top',
     async () => {
  const {page, context} = await openPage(session.chrome.browser, session.server.url, 'ja-JP');
  assert.equal(await page.getAttribute('#txtMA', 'aria-label'), '球 A の質量');
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  await page.click('#cmdStart');
  assert.match(await page.textContent('#traceWords'), /^球 A は x /);
  await page.selectOption('#language', 'en');
  assert.equal(await page.getAttribute('#txtMA', 'aria-label'), 'sphere A mass');
  // A run under way speaks the new language from now on.
  assert.match(await page.textContent('#traceWords'), /^sphere A at x /);
  await page.click('#cmdEnd');
  // Captions stay the program's own in both languages.
  assert.equal(await page.textContent('#fraA > legend'), 'sphere A');
  await page.setViewportSize({width: 375, height: 800});
  const config = await page.locator('#frmConfig').boundingBox();
  const picture = await page.locator('#picTrace').boundingBox();
  assert.ok(config.y + config.height <= picture.y, 'the fields are not above the picture');
  assert.ok(picture.x + picture.width <= 375, 'the picture is wider than the screen');
  await context.close();
});
