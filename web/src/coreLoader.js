// SPDX-License-Identifier: GPL-3.0-or-later
// The core's WebAssembly, compiled while the page paints: over http(s)
// wavorin-core.wasm is fetched and compiled as its bytes arrive; a page
// opened from the disk (file://), where nothing can be fetched, loads the
// same bytes as base64 from the script wavorin-core-wasm.js.
import createWavorin from 'wavorin-core';

const CoreWasm = 'wavorin-core.wasm';
const CoreWasmScript = 'wavorin-core-wasm.js';

function loadScript(src) {
  return new Promise((loaded, failed) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = loaded;
    script.onerror = () => failed(new Error(`${src} not loaded`));
    document.head.append(script);
  });
}

async function compileFromDisk() {
  await loadScript(CoreWasmScript);
  const text = atob(self.wavorinWasm);
  delete self.wavorinWasm;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) bytes[i] = text.charCodeAt(i);
  return WebAssembly.compile(bytes);
}

async function compileFetched() {
  try {
    return await WebAssembly.compileStreaming(fetch(CoreWasm));
  } catch {
    // A server that names the file's type otherwise: compiled from its bytes.
    const response = await fetch(CoreWasm);
    if (!response.ok) throw new Error(`${CoreWasm}: ${response.status}`);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

// Starts compiling the module at once; resolves to the core's interface
// (createWavorin's module) once it is instantiated.
export function loadCore() {
  const compiled = /^https?:$/.test(location.protocol) ? compileFetched() : compileFromDisk();
  return new Promise((ready, failed) => {
    compiled.catch(failed);
    createWavorin({
      // emscripten's hook: the module compiled above, instantiated with its imports.
      instantiateWasm(imports, receive) {
        compiled
          .then((module) => WebAssembly.instantiate(module, imports))
          .then((instance) => receive(instance), failed);
        return {};
      },
    }).then(ready, failed);
  });
}
