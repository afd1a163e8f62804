// How long a scenario opened from a link takes to show its first picture in Debian's
// headless Chromium: from the start of the page's navigation to the page's mark
// "spherion-first-picture", each time in a fresh browser context (nothing cached).
//   SPHERION_WEB_DIR  the folder scripts/web.sh --build-only made (default build-web)
//   node bench/web/first_picture.mjs [runs, default 10]
import {launch, openPage, serve} from '../../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 10);
const server = await serve();
const chrome = await launch();
try {
  // The link "share" makes for an example with its own centres.
  const maker = await openPage(chrome.browser, server.url);
  await maker.page.selectOption('#examples', 'glancing-blow.spherion.json');
  await maker.page.waitForFunction(() => document.getElementById('notice').textContent !== '');
  await maker.page.click('#cmdShare');
  await maker.page.waitForFunction(() => location.hash.length > 1);
  const link = await maker.page.evaluate(() => location.href);
  await maker.context.close();

  const times = [];
  for (let i = 0; i < runs; ++i) {
    const {page, context} = await openPage(chrome.browser, link);
    const mark = await page.evaluate(() =>
      performance.getEntriesByName('spherion-first-picture')[0].startTime);
    if (await page.inputValue('#txtVB') !== '0')
      throw new Error('the link did not open its scenario');
    times.push(mark);
    await context.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`first picture from a link, ${runs} fresh loads: median ${median.toFixed(0)} ms, ` +
              `best ${times[0].toFixed(0)} ms, worst ${times[times.length - 1].toFixed(0)} ms`);
} finally {
  await chrome.close();
  server.stop();
}
