// The WebAssembly module's run of one scenario, timed in Node without its start-up: the best
// and the median of several rounds, in milliseconds per run.
//   node bench/wasm/api_speed.js build-wasm/tools/wasm/spherion-api.js SCENARIO [RUNS] [ROUNDS]
'use strict';
const fs = require('node:fs');
const {performance} = require('node:perf_hooks');

const [apiPath, scenarioPath, runsText = '200', roundsText = '7'] = process.argv.slice(2);
const createSpherion = require(require('node:path').resolve(apiPath));
const text = fs.readFileSync(scenarioPath, 'utf8');
const runs = Number(runsText);
const rounds = Number(roundsText);

createSpherion().then((api) => {
  const first = api.run(text);
  if (first.status !== 0)
    throw new Error(first.message);
  for (let i = 0; i < runs; ++i) // warm-up: the engine's optimising tiers
    api.run(text);
  const perRun = [];
  for (let round = 0; round < rounds; ++round) {
    const start = performance.now();
    for (let i = 0; i < runs; ++i)
      api.run(text);
    perRun.push((performance.now() - start) / runs);
  }
  perRun.sort((a, b) => a - b);
  const steps = JSON.parse(first.json).stepCount;
  console.log(JSON.stringify({steps, runs, rounds, bestMs: perRun[0],
                              medianMs: perRun[Math.floor(rounds / 2)]}));
});
