// A scenario in and out of the page: links made by "share", scenario files opened and
// saved, the shipped examples, and a run's picture and files as downloads.
import {download, hashScenario, scenarioHash} from './share.js';
import {pageText} from './texts.js';

const $ = (id) => document.getElementById(id);

// What the page lends: api, options(), scenario(), openText(text, name), fileName(),
// description(), busy(), showError(text), notice(text).
let page;

async function openHash() {
  if (location.hash.length < 2 || page.busy())
    return;
  let text;
  try {
    text = await hashScenario(location.hash);
  } catch {
    page.notice(pageText('badLink'));
    return;
  }
  if (page.openText(text, null))
    page.notice(pageText('opened', page.description() || page.fileName()));
}

async function share() {
  const text = JSON.stringify(JSON.parse(page.api.scenarioFile(page.scenario(), page.options())));
  history.replaceState(null, '', await scenarioHash(text));
  try {
    await navigator.clipboard.writeText(location.href);
    page.notice(pageText('copied'));
  } catch {
    page.notice(pageText('linkIs', location.href));
  }
}

function save() {
  let text;
  try {
    text = page.api.scenarioFile(page.scenario(), page.options());
  } catch (error) {
    page.showError(error.message);
    return;
  }
  download(page.fileName(), text, 'application/json');
  page.notice(pageText('saved', page.fileName()));
}

// The names of a run's files: the scenario's stem and what each holds.
function stem() {
  return page.fileName().replace(/\.spherion\.json$|\.json$/, '');
}

function savePicture() {
  $('picTrace').toBlob((png) => {
    download(stem() + '.png', png, 'image/png');
    page.notice(pageText('saved', stem() + '.png'));
  }, 'image/png');
}

// The scenario's batch run as the tool's trajectory and events files.
function exportRun() {
  const files = page.api.runFiles(page.scenario(), page.options());
  if (files.status !== 0) {
    page.showError(files.message);
    return;
  }
  download(stem() + '.trajectory.csv', files.trajectory, 'text/csv');
  download(stem() + '.events.csv', files.events, 'text/csv');
  page.notice(pageText('saved', stem() + '.trajectory.csv, ' + stem() + '.events.csv'));
}

async function openExample() {
  const name = $('examples').value;
  $('examples').selectedIndex = 0;
  if (!name)
    return;
  const response = await fetch('examples/' + encodeURIComponent(name));
  if (page.openText(await response.text(), name))
    page.notice(pageText('opened', name));
}

function listExamples(list) {
  const select = $('examples');
  select.replaceChildren(new Option(pageText('chooseExample'), ''));
  for (const entry of list) {
    const option = new Option(entry.file.replace(/\.spherion\.json$/, ''), entry.file);
    option.title = entry.description;
    select.append(option);
  }
}

// Wires the controls; resolves once a scenario in the address, if any, is in the fields.
export function setUpFiles(pageParts, examples) {
  page = pageParts;
  $('cmdShare').addEventListener('click', share);
  $('cmdSave').addEventListener('click', save);
  $('savePicture').addEventListener('click', savePicture);
  $('exportRun').addEventListener('click', exportRun);
  $('cmdOpen').addEventListener('click', () => $('openFile').click());
  $('openFile').addEventListener('change', async () => {
    const file = $('openFile').files[0];
    $('openFile').value = '';
    if (file && page.openText(await file.text(), file.name))
      page.notice(pageText('opened', file.name));
  });
  $('examples').addEventListener('change', openExample);
  window.addEventListener('hashchange', openHash);
  listExamples(examples);
  return openHash();
}
