// What the browser tests share: the built page served by Python's http.server on a free
// port, Debian's Chromium driven headless by playwright-core, and the native batch tool.
import assert from 'node:assert/strict';
import {spawn, spawnSync} from 'node:child_process';
import {createRequire} from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const {chromium} = require('playwright-core');

export const sourceDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// SPHERION_WEB_DIR: the folder scripts/web.sh --build-only made; SPHERION_BATCH: the
// native spherion-batch the page must agree with.
export const webDir = path.resolve(process.env.SPHERION_WEB_DIR || path.join(sourceDir, 'build-web'));
export const batchTool = process.env.SPHERION_BATCH;
export const browserPath = process.env.SPHERION_CHROMIUM || '/usr/bin/chromium';

export function batch(args, input) {
  const out = spawnSync(batchTool, args, {input, encoding: 'utf8'});
  if (out.error)
    throw out.error;
  return out;
}

// Serves the page; resolves to {url, stop()} once the server listens.
export function serve() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                   '--directory', webDir], {stdio: ['ignore', 'pipe', 'pipe']});
  return new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = /port (\d+)/.exec(seen);
      if (found)
        resolve({url: `http://127.0.0.1:${found[1]}/`, stop: () => server.kill()});
    });
    server.stderr.resume();
    server.on('exit', (code) => reject(new Error('http.server ended: ' + code)));
  });
}

// A fresh headless browser with its own profile and download folder.
export async function launch() {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'spherion-web-'));
  const browser = await chromium.launch({executablePath: browserPath, headless: true,
                                         downloadsPath: downloads,
                                         args: ['--no-sandbox', '--lang=en-US']});
  return {browser, downloads,
          close: async () => {
            await browser.close();
            fs.rmSync(downloads, {recursive: true, force: true});
          }};
}

// A page of the served site in the language, once the module has loaded.
export async function openPage(browser, url, locale = 'en-US') {
  const context = await browser.newContext({locale, acceptDownloads: true,
                                            viewport: {width: 1280, height: 900}});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.waitForSelector('body[data-ready=true]');
  return {page, context, errors};
}

// The served page and a browser for one test file: made before its tests, closed after them.
export function browserSession() {
  const session = {server: null, chrome: null};
  before(async () => {
    assert.ok(batchTool, 'SPHERION_BATCH must name the native spherion-batch');
    session.server = await serve();
    session.chrome = await launch();
  });
  after(async () => {
    await session.chrome?.close();
    session.server?.stop();
  });
  return session;
}
