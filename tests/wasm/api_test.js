// The WebAssembly module's JavaScript API against the batch tool: a run gives the tool's own
// output, the animated run's steps go through the tool's trajectory and events, and the
// input check speaks as the tool does. The reference tool is SPHERION_REFERENCE_BATCH (the
// Linux build's, in the portability check), else this build's own under Node.
'use strict';
const assert = require('node:assert');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');

const createSpherion = require(process.env.SPHERION_API);
const scenariosDir = process.env.SPHERION_SCENARIOS_DIR;
const reference = process.env.SPHERION_REFERENCE_BATCH
  ? [process.env.SPHERION_REFERENCE_BATCH]
  : [process.execPath, process.env.SPHERION_BATCH_JS];

function tool(args, input) {
  const out = spawnSync(reference[0], reference.slice(1).concat(args), {input, encoding: 'utf8'});
  assert.strictEqual(out.error, undefined);
  return {status: out.status, stdout: out.stdout, stderr: out.stderr};
}

const examples = fs.readdirSync(scenariosDir).filter((name) => name.endsWith('.spherion.json'))
  .map((name) => ({name, text: fs.readFileSync(path.join(scenariosDir, name), 'utf8')}));

// Beyond the examples: both spheres along z, so that the picture turns light cyan often.
const zRuns = {
  name: 'z walls', text: JSON.stringify({
    dirA: ['0.1', '0', '1'], dirB: ['0', '0.2', '-1'], speedA: '70', speedB: '90',
    posA: [-120, 100, 0], posB: [150, -100, 0]}),
};

// What the tool refuses, each as it says so; the API's messages must be the same texts.
const refused = [
  {name: 'not JSON', text: '{"massA": '},
  {name: 'a newer format', text: '{"formatVersion": 99}'},
  {name: 'mass of A', text: '{"massA": "0"}'},
  {name: 'mass of B', text: '{"massB": "abc"}'},
  {name: 'speed of A', text: '{"speedA": "-1"}'},
  {name: 'speed of B', text: '{"speedB": "1e999"}'},
  {name: 'direction of A', text: '{"dirA": ["0", "0", "0"]}'},
  {name: 'direction of B', text: '{"dirB": ["1", "x", "1"]}'},
  {name: 'overlapping centres', text: '{"posA": [0, 0, 0], "posB": [5, 0, 0]}'},
  {name: 'outside the box', text: '{"posA": [300, 0, 0]}'},
];

let api;
test.before(async () => {
  api = await createSpherion();
});

test('a run gives the tool\'s JSON for every shipped example', () => {
  assert.ok(examples.length > 0);
  for (const example of examples.concat([zRuns])) {
    const expected = tool(['--scenario', '-'], example.text);
    const got = api.run(example.text);
    assert.deepStrictEqual(
      {status: got.status, stdout: got.json + '\n', stderr: got.message},
      {status: 0, stdout: expected.stdout, stderr: expected.stderr}, example.name);
  }
  // A scenario may also be handed over as an object.
  const object = JSON.parse(examples[0].text);
  assert.strictEqual(api.run(object).json, api.run(examples[0].text).json);
});

test('refusals and the input check\'s messages are the tool\'s, in English and Japanese', () => {
  for (const language of ['en', 'ja']) {
    for (const bad of refused) {
      const expected = tool(['--scenario', '-', '--lang', language], bad.text);
      const label = bad.name + ' (' + language + ')';
      assert.notStrictEqual(expected.status, 0, label);
      const got = api.run(bad.text, {language});
      assert.deepStrictEqual({status: got.status, json: got.json, message: got.message + '\n'},
                             {status: expected.status, json: '', message: expected.stderr}, label);
      assert.strictEqual(api.check(bad.text, {language}) + '\n', expected.stderr, label);
      assert.throws(() => api.startAnimation(bad.text, {language}),
                    (error) => error.message + '\n' === expected.stderr &&
                               error.status === expected.status, label);
    }
  }
  // The program's own words.
  assert.strictEqual(api.check({massA: '0'}, {language: 'ja'}), 'Aの質量が不正です。');
  assert.strictEqual(api.check({dirB: ['0', '0', '0']}, {language: 'ja'}),
                     'Bの方向が不正です。');
  for (const example of examples)
    assert.strictEqual(api.check(example.text), null, example.name);
});

function readCsv(file) {
  const [header, ...rows] = fs.readFileSync(file, 'utf8').trimEnd().split('\n');
  const keys = header.split(',');
  return rows.map((row) => Object.fromEntries(row.split(',').map((v, i) => [keys[i], v])));
}

// The colour a sphere's disc must have after a step, from the tool's event log.
function expectedFill(events, step, sphere) {
  if (events.some((e) => e.kind === 'collision' && Number(e.step) === step))
    return '#ffff00';
  const zWall = events.some((e) => e.kind === 'wall' && Number(e.step) === step &&
                                   e.sphere === sphere && e.axes.includes('z'));
  if (zWall)
    return '#00ffff';
  return sphere === 'A' ? '#0000ff' : '#ff0000';
}

test('the animated run steps through the tool\'s trajectory in the trace view\'s colours', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'spherion-api-'));
  try {
    let cyanFrames = 0;
    for (const example of examples.concat([zRuns])) {
      const trajectory = path.join(dir, 'trajectory.csv');
      const eventsFile = path.join(dir, 'events.csv');
      const ran = tool(['--scenario', '-', '--trajectory', trajectory, '--events', eventsFile],
                       example.text);
      assert.strictEqual(ran.status, 0, example.name);
      const rows = readCsv(trajectory);
      const events = readCsv(eventsFile);
      const animation = api.startAnimation(example.text);
      try {
        const first = animation.frame();
        assert.deepStrictEqual(first.discs.map((d) => d.fill).sort(), ['#0000ff', '#ff0000']);
        assert.strictEqual(animation.box.size, 2 * JSON.parse(ran.stdout).traceHalf);
        for (const row of rows) {
          const frame = animation.step();
          const label = example.name + ', step ' + row.step;
          assert.strictEqual(frame.step, Number(row.step), label);
          assert.deepStrictEqual([frame.posA, frame.posB],
                                 [[+row.ax, +row.ay, +row.az], [+row.bx, +row.by, +row.bz]], label);
          // The farther disc first, at equal depth A.
          const depth = {A: frame.posA[2], B: frame.posB[2]};
          assert.ok(depth[frame.discs[0].sphere] <= depth[frame.discs[1].sphere], label);
          assert.strictEqual(frame.discs[0].sphere === 'B', depth.A > depth.B, label);
          for (const disc of frame.discs) {
            assert.strictEqual(disc.fill, expectedFill(events, frame.step, disc.sphere), label);
            cyanFrames += disc.fill === '#00ffff';
          }
          assert.strictEqual(frame.collided, events.some(
            (e) => e.kind === 'collision' && Number(e.step) === frame.step), label);
        }
      } finally {
        animation.free();
      }
    }
    assert.ok(cyanFrames > 0, 'no step came off a z wall: the colours went untested');
  } finally {
    fs.rmSync(dir, {recursive: true});
  }
});

test('the animated run goes on after a collision, and a freed run cannot step', () => {
  const example = examples.find((e) => e.name.startsWith('equal-masses-head-on'));
  const stepsToCollision = JSON.parse(api.run(example.text).json).stepCount;
  const animation = api.startAnimation(example.text);
  let frame;
  for (let i = 0; i <= stepsToCollision; ++i)
    frame = animation.step();
  assert.strictEqual(frame.step, stepsToCollision + 1);
  assert.strictEqual(frame.hitCountAB, 1);
  assert.strictEqual(frame.collided, false);
  animation.free();
  assert.throws(() => animation.step(), /freed/);
});
