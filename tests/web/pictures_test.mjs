// The page's pictures against the desktop's: the trace a number of ticks into a run and the
// collision view at the first collision, as it opens and turned by the same keys, each held
// against what the desktop program itself draws for the same step (spherion-pictures: its
// windows, offscreen). The tolerance is picture_compare.mjs's. On a mismatch the two
// pictures and their difference are kept in the test's folder, whose path is printed.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, test} from 'node:test';

import {browserSession, openPage, sourceDir} from './harness.mjs';
import {comparePictures, diffPicture, kShareAllowed} from './picture_compare.mjs';

// SPHERION_PICTURES: the desktop's picture program, built with the tests.
const picturesTool = process.env.SPHERION_PICTURES;
const session = browserSession();
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spherion-pictures-'));
let kept = false;
after(() => {
  if (!kept)
    fs.rmSync(folder, {recursive: true, force: true});
});

// The desktop's pictures: the program's arguments, run in a folder of their own; each
// picture's file with the time the status window showed.
function desktopPictures(name, args) {
  assert.ok(picturesTool, 'SPHERION_PICTURES must name the spherion-pictures program');
  const dir = fs.mkdtempSync(path.join(folder, name + '-'));
  const named = args.map((a) => (a.endsWith('.png') ? path.join(dir, a) : a));
  const out = spawnSync(picturesTool, named, {encoding: 'utf8',
                                              env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  assert.equal(out.status, 0, out.stderr);
  const shot = {};
  for (const line of out.stdout.trim().split('\n')) {
    const [file, time] = line.split(' ');
    shot[path.basename(file)] = {png: fs.readFileSync(file), time};
  }
  return shot;
}

// A scratch page that decodes and encodes PNGs for the comparison, as the browser does.
async function workbench(context) {
  const bench = await context.newPage();
  const decoded = new WeakMap();
  const decode = (png) => bench.evaluate(async (base64) => {
    const blob = await (await fetch('data:image/png;base64,' + base64)).blob();
    const bitmap = await createImageBitmap(blob, {colorSpaceConversion: 'none',
                                                  premultiplyAlpha: 'none'});
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const c = canvas.getContext('2d');
    c.drawImage(bitmap, 0, 0);
    const data = c.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000)
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return {width: bitmap.width, height: bitmap.height, data: btoa(text)};
  }, png.toString('base64')).then((p) => ({...p, data: Buffer.from(p.data, 'base64')}));
  return {
    // Each picture decoded once, however many comparisons it is in.
    pixels: async (png) => {
      if (!decoded.has(png))
        decoded.set(png, await decode(png));
      return decoded.get(png);
    },
    png: (picture) => bench.evaluate(async ({width, height, data}) => {
      const bytes = Uint8ClampedArray.from(atob(data), (ch) => ch.charCodeAt(0));
      const canvas = new OffscreenCanvas(width, height);
      canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
      const buffer = await (await canvas.convertToBlob({type: 'image/png'})).arrayBuffer();
      let text = '';
      const all = new Uint8Array(buffer);
      for (let i = 0; i < all.length; i += 0x8000)
        text += String.fromCharCode(...all.subarray(i, i + 0x8000));
      return btoa(text);
    }, {...picture, data: Buffer.from(picture.data).toString('base64')})
      .then((b) => Buffer.from(b, 'base64')),
  };
}

// A canvas of the page as PNG.
async function canvasPng(page, id) {
  const url = await page.$eval(id, (canvas) => canvas.toDataURL('image/png'));
  return Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
}

// The comparison of the page's picture with the desktop's: {matches, share, disagreeing};
// a mismatch's pictures are kept as `label`-page.png, -desktop.png and -diff.png.
async function compare(bench, label, pagePng, desktopPng, keep) {
  const [ours, theirs] = [await bench.pixels(pagePng), await bench.pixels(desktopPng)];
  const result = comparePictures(ours, theirs);
  const matches = result.share <= kShareAllowed;
  if (!matches && keep) {
    kept = true;
    fs.writeFileSync(path.join(folder, label + '-page.png'), pagePng);
    fs.writeFileSync(path.join(folder, label + '-desktop.png'), desktopPng);
    fs.writeFileSync(path.join(folder, label + '-diff.png'),
                     await bench.png(diffPicture(ours, result.mask)));
    console.log(`pictures of ${label} differ: ${path.join(folder, label)}-{page,desktop,diff}.png`);
  }
  return {matches, share: result.share, disagreeing: result.disagreeing};
}

async function expectMatch(bench, label, pagePng, desktopPng) {
  const result = await compare(bench, label, pagePng, desktopPng, true);
  assert.ok(result.matches, `${label}: ${result.disagreeing} pixels disagree ` +
                            `(${(100 * result.share).toFixed(3)} %), the pictures are in ${folder}`);
}

// A picture of another step or another turn must fail the same comparison, well beyond it.
async function expectMismatch(bench, label, pagePng, desktopPng) {
  const result = await compare(bench, label, pagePng, desktopPng, false);
  assert.ok(!result.matches && result.share > 2 * kShareAllowed,
            `${label}: only ${result.disagreeing} pixels disagree`);
}

async function openExample(page, file) {
  await page.selectOption('#examples', file);
  await page.waitForFunction((name) => document.getElementById('notice').textContent
                                           .includes(name), file);
}

// The page's trace timer, faked and held from here on, so a run goes exactly the ticks
// asked for.
async function startRun(page) {
  await page.clock.install({time: 0});
  await page.clock.pauseAt(60000);
  await page.click('#cmdStart');
}

const traceCases = [
  {name: 'defaults', ticks: 7},
  {name: 'corner-rebound', file: 'corner-rebound.spherion.json', ticks: 12},
];

test('the trace a number of ticks into a run is the desktop\'s picture of that step', async () => {
  for (const {name, file, ticks} of traceCases) {
    const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
    const bench = await workbench(context);
    if (file)
      await openExample(page, file);
    await startRun(page);
    await page.clock.runFor(100 * ticks);
    const time = await page.textContent('#txtET');
    const shown = await canvasPng(page, '#picTrace');
    const scenario = file ? ['--scenario', path.join(sourceDir, 'data/scenarios', file)] : [];
    const desktop = desktopPictures(name, [...scenario, '--ticks', String(ticks), '--trace',
                                           'step.png', '--ticks', '3', '--trace', 'later.png']);
    assert.equal(time, desktop['step.png'].time, `${name}: the steps differ`);
    await expectMatch(bench, `trace-${name}`, shown, desktop['step.png'].png);
    await expectMismatch(bench, `trace-${name}-later`, shown, desktop['later.png'].png);
    assert.deepEqual(errors, []);
    await context.close();
  }
});

test('the collision view, as it opens and turned by the same keys, is the desktop\'s', async () => {
  const {page, context, errors} = await openPage(session.chrome.browser, session.server.url);
  const bench = await workbench(context);
  const file = 'oblique-meeting.spherion.json';
  await openExample(page, file);
  await page.check('#chkCS');
  await startRun(page);
  for (let n = 0; n < 1000 && !(await page.$eval('#frmDraw', (d) => d.open)); ++n)
    await page.clock.runFor(100);
  const time = await page.textContent('#txtET');
  const trace = await canvasPng(page, '#picTrace');
  const opened = await canvasPng(page, '#picDraw');
  // Turned about z in the normal mode, then about y in the turning mode.
  const keys = [['7', '7'], ['Space', 'Space'], ['ArrowLeft', 'Left'], ['ArrowUp', 'Up']];
  for (const [key] of keys)
    await page.keyboard.press(key);
  const turned = await canvasPng(page, '#picDraw');
  const desktop = desktopPictures('collision', [
    '--scenario', path.join(sourceDir, 'data/scenarios', file), '--situation', '--to-collision',
    '--trace', 'trace.png', '--draw', 'opened.png',
    ...keys.flatMap(([, name]) => ['--key', name]), '--draw', 'turned.png']);
  assert.equal(time, desktop['opened.png'].time, 'the collision is at another step');
  await expectMatch(bench, 'collision-trace', trace, desktop['trace.png'].png);
  await expectMatch(bench, 'collision-opened', opened, desktop['opened.png'].png);
  await expectMatch(bench, 'collision-turned', turned, desktop['turned.png'].png);
  await expectMismatch(bench, 'collision-turned-unturned', turned, desktop['opened.png'].png);
  assert.deepEqual(errors, []);
  await context.close();
});
