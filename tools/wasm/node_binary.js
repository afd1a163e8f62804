// Node has fetch() since version 18, which this Emscripten then takes for loading the
// .wasm file but which cannot read a file name: under Node the module reads it itself.
if (typeof process == 'object' && process.versions && process.versions.node &&
    !Module['wasmBinary']) {
  Module['wasmBinary'] =
      require('fs').readFileSync(require('path').join(__dirname, 'spherion-api.wasm'));
}
