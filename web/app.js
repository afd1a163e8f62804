// The page: the configuration window's fields, the trace picture and the status read-outs,
// driven by the WebAssembly module; the scenario shared by link and by file.
import {buildConfig, fieldGroups, inputFields, nameConfigFields, readInputs, showConfig,
        showStartReadOuts, writeInputs} from './form.js';
import {setUpFiles} from './files.js';
import {buildGraphs, closeGraphs, graphsOpen, nameGraphs, openGraphs, requestGraphsRefresh,
        showRunGraphs} from './graphs.js';
import {buildStatus, nameStatusFields, resetStatus, showStatus} from './status.js';
import {applyPageTexts, browserLanguage, currentLanguage, pageText, setLanguage,
        tr} from './texts.js';
import {drawTrace} from './trace.js';
import {nameView, openView, setUpView, viewOpen} from './view.js';

const $ = (id) => document.getElementById(id);
let api;
let japanese = {};
let box;                  // the trace picture's box, the same for every run
let extras = {};          // what a scenario holds besides the ten texts and the box
let fileName = 'scenario.spherion.json';
let run = null;           // {animation, timer, frame, counts}
let ended = null;         // the last animated run once ended, kept for its graphs
let batchInputs = null;   // the texts a batch run started from, while its status shows
const options = () => ({language: currentLanguage()});

function scenario() {
  const s = {formatVersion: 1};
  if (extras.description)
    s.description = extras.description;
  Object.assign(s, readInputs());
  if (extras.posA)
    s.posA = extras.posA;
  if (extras.posB)
    s.posB = extras.posB;
  // A file's restitution goes on with the scenario, though no field shows it.
  for (const key of ['restitution', 'wallRestitution']) {
    if (extras[key] !== undefined) {
      s[key] = extras[key];
      s.formatVersion = 2;
    }
  }
  s.collisionSituation = $('chkCS').checked;
  return s;
}

// Which controls work in each phase: idle, running, paused, batch.
function setPhase(phase) {
  const idle = phase === 'idle';
  for (const id of ['cmdStart', 'cmdSimulation', 'cmdOpen', 'examples'])
    $(id).disabled = !idle;
  $('cmdStop').disabled = !(phase === 'running' || phase === 'paused');
  // The collision view holds the run: only its close goes on.
  $('cmdEnd').disabled = $('cmdStop').disabled;
  $('cmdStop').textContent = phase === 'paused' ? 'resume' : 'stop';
  $('cmdClose').disabled = phase !== 'batch';
  document.body.dataset.phase = phase;
}

function showError(message) {
  $('msgErrorText').textContent = message;
  $('msgError').showModal();
}

// The input check, as the module makes it: one message for the first field refused.
function checked() {
  for (const f of inputFields())
    f.removeAttribute('aria-invalid');
  const refused = api.checkFields(scenario(), options());
  if (!refused)
    return true;
  for (const id of fieldGroups[refused.field] || [])
    $(id).setAttribute('aria-invalid', 'true');
  showError(refused.message);
  return false;
}

function countsOf(status) {
  return JSON.stringify([status.txtCTAB, status.txtCTA, status.txtCTB]);
}

function showFrame(frame, speak) {
  drawTrace($('picTrace'), box, frame.discs);
  showConfig(frame.config);
  showStatus(frame.status);
  // Spoken when something happened, not at every tick.
  const counts = countsOf(frame.status);
  if (speak || counts !== run.counts)
    $('traceWords').textContent = frame.words;
  run.counts = counts;
  run.frame = frame;
}

// One tick of the 100 ms timer; with the box ticked, a collision opens the collision view
// and the run waits for its close.
function tick() {
  const frame = run.animation.step($('chkCS').checked);
  showFrame(frame, false);
  requestGraphsRefresh();
  if (frame.view) {
    clearInterval(run.timer);
    run.timer = 0;
    setPhase('view');
    openView(run.animation);
  }
}

function viewClosed() {
  if (!run)
    return;
  run.timer = setInterval(tick, 100);
  setPhase('running');
  $('cmdStop').focus();
}

function start() {
  if (run || !checked())
    return;
  const animation = api.startAnimation(scenario(), options());
  forgetEndedRun();
  run = {animation, timer: 0, counts: ''};
  showRunGraphs(() => animation.graphs());
  resetStatus();
  showFrame(animation.frame(), true);
  run.timer = setInterval(tick, 100);
  setPhase('running');
  $('cmdStop').focus();
}

function stopOrResume() {
  if (!run || viewOpen())
    return;
  if (run.timer) {
    clearInterval(run.timer);
    run.timer = 0;
    setPhase('paused');
    $('traceWords').textContent = run.frame.words;
  } else {
    run.timer = setInterval(tick, 100);
    setPhase('running');
  }
}

// The next run starts where this one left the spheres, as on the desktop.
function end() {
  if (!run || viewOpen())
    return;
  clearInterval(run.timer);
  extras.posA = run.frame.posA;
  extras.posB = run.frame.posB;
  ended = run.animation;
  run = null;
  setPhase('idle');
  $('cmdStart').focus();
}

function simulation() {
  if (run || batchInputs || !checked())
    return;
  const outcome = api.run(scenario(), options());
  if (outcome.status !== 0) {
    showError(outcome.message);
    return;
  }
  batchInputs = scenario();
  forgetEndedRun();
  showRunGraphs(() => api.runGraphs(options()));
  const result = JSON.parse(outcome.json);
  resetStatus();
  showConfig(result.config);
  showStatus(result.status);
  setPhase('batch');
  $('cmdClose').focus();
}

// The graphs show the run that ended until the next one starts.
function forgetEndedRun() {
  if (ended)
    ended.free();
  ended = null;
}

// The graphs button and Alt+G (Ctrl+G, the desktop's key, finds text in a browser).
function toggleGraphs() {
  if (graphsOpen())
    closeGraphs();
  else
    openGraphs();
}

function graphsKey(event) {
  if (event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey &&
      event.code === 'KeyG') {
    event.preventDefault();
    openGraphs();
  }
}

// The batch run's close: the spheres back where it found them, the values as entered.
function closeBatch() {
  if (!batchInputs)
    return;
  showConfig(api.closedConfig(batchInputs, options()));
  batchInputs = null;
  setPhase('idle');
  $('cmdSimulation').focus();
}

function notice(text) {
  $('notice').textContent = text;
}

// A scenario's text from a file, an example or a link into the fields; false when it is
// not a scenario (the reason shown).
function openText(text, name) {
  let file;
  try {
    file = JSON.parse(api.scenarioFile(text, options()));
  } catch (error) {
    showError(error.message);
    return false;
  }
  writeInputs(file);
  $('chkCS').checked = Boolean(file.collisionSituation);
  extras = {description: file.description || '', posA: file.posA, posB: file.posB,
            restitution: file.restitution, wallRestitution: file.wallRestitution};
  $('description').textContent = extras.description;
  if (name)
    fileName = name;
  showStartPicture();
  return true;
}

// Where the spheres stand before a run, when they can start there.
function showStartPicture() {
  if (api.check(scenario(), options()) !== null) {
    drawTrace($('picTrace'), box, []);
    return;
  }
  const animation = api.startAnimation(scenario(), options());
  drawTrace($('picTrace'), box, animation.frame().discs);
  animation.free();
}

function applyLanguage(name) {
  setLanguage(name, japanese);
  $('language').value = currentLanguage();
  applyPageTexts(document);
  nameConfigFields();
  nameStatusFields();
  nameView();
  $('picTrace').setAttribute('aria-label', tr('TraceSurface', 'sphere trace'));
  $('savePicture').textContent = tr('RunTools', 'Save picture…');
  $('exportRun').textContent = tr('RunTools', 'Export run…');
  if (ended)
    ended.setLanguage(currentLanguage());
  if (run) {
    run.animation.setLanguage(currentLanguage());
    $('traceWords').textContent = run.animation.frame().words;
  } else {
    $('traceWords').textContent = tr('TraceSurface', 'the box, empty until a run starts');
  }
  nameGraphs();
  if ($('examples').options.length)
    $('examples').options[0].text = pageText('chooseExample');
}

async function main() {
  // The module began loading with the page (index.html); the rest comes alongside.
  const [module, texts, examples, model] = await Promise.all([
    window.spherionLoading, fetch('texts-ja.json').then((r) => r.json()),
    fetch('examples/index.json').then((r) => r.json()),
    fetch('planets2.csv').then((r) => r.text())]);
  api = module;
  api.setModel(model);
  japanese = texts;
  api.setJapanese(japanese);
  buildConfig($('frames'));
  buildStatus($('frmStatus'));
  buildGraphs($('frmGraphs'));
  // Empty until a run starts: the module's last simulation run, before there is one.
  showRunGraphs(() => api.runGraphs(options()));
  const probe = api.startAnimation({}, options());
  box = probe.box;
  probe.free();
  writeInputs(readDefaults());
  showStartReadOuts();
  applyLanguage(browserLanguage());
  drawTrace($('picTrace'), box, []);
  $('frmConfig').addEventListener('submit', (e) => { e.preventDefault(); start(); });
  $('cmdSimulation').addEventListener('click', simulation);
  $('cmdStop').addEventListener('click', stopOrResume);
  $('cmdEnd').addEventListener('click', end);
  $('cmdClose').addEventListener('click', closeBatch);
  $('cmdGraphs').addEventListener('click', toggleGraphs);
  document.addEventListener('keydown', graphsKey);
  setUpView(viewClosed);
  $('language').addEventListener('change', () => applyLanguage($('language').value));
  $('loading').remove();
  setPhase('idle');
  await setUpFiles({api, options, scenario, openText, fileName: () => fileName,
                    description: () => extras.description, busy: () => Boolean(run || batchInputs),
                    showError, notice}, examples);
  // The first picture is on the canvas, of the linked scenario when there is one.
  performance.mark('spherion-first-picture');
  document.body.dataset.ready = 'true';
}

// The window's texts at start-up, as the module's scenario file has them by default.
function readDefaults() {
  return JSON.parse(api.scenarioFile('{}'));
}

main();
