// SPDX-License-Identifier: GPL-3.0-or-later
// Linked before a test program built for WebAssembly: under node the
// program sees the process's environment (emscripten gives it a made-up one
// of its own), GoogleTest's sharding variables among them.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  if (typeof process === 'object' && typeof ENV === 'object') Object.assign(ENV, process.env);
}]);
