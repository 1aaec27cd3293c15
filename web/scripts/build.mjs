// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into an output folder (build/web): index.html, style.css,
// the tool buttons' pictures and app.js, one script that holds the front end,
// the texts (from translations/wavorin_en.ts), the main window's layout (from
// src/mainform/TShapesForm.ui) and the core's WebAssembly module.
// Usage: node build.mjs <repository root> <wavorin-core.js> <output folder>
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { catalogueFromTs, unescapeXml } from './ts-to-json.mjs';

const [root, core, out] = process.argv.slice(2).map((p) => resolve(p));
if (!root || !core || !out) {
  console.error('usage: node build.mjs <repository root> <wavorin-core.js> <output folder>');
  process.exit(2);
}

// The widgets of the designed form that the page shows: class, name,
// geometry, text and accessible texts, in the form's order.
export function layoutFromUi(xml) {
  const widgets = [];
  const pattern = /<widget class="([^"]+)" name="([^"]+)">([\s\S]*?)(?=<widget |<\/widget>)/g;
  for (const [, cls, name, body] of xml.matchAll(pattern)) {
    const rect = /<rect><x>(-?\d+)<\/x><y>(-?\d+)<\/y><width>(\d+)<\/width><height>(\d+)<\/height><\/rect>/.exec(body);
    if (!rect) continue;
    const property = (key) => {
      const m = new RegExp(`<property name="${key}">\\s*<string[^>]*>([\\s\\S]*?)</string>`).exec(body);
      return m ? unescapeXml(m[1]) : undefined;
    };
    const buddy = /<property name="buddy">\s*<cstring>([^<]*)<\/cstring>/.exec(body);
    widgets.push({
      cls, name,
      x: +rect[1], y: +rect[2], width: +rect[3], height: +rect[4],
      text: property('text'),
      accessibleName: property('accessibleName'),
      accessibleDescription: property('accessibleDescription'),
      buddy: buddy?.[1],
    });
  }
  return widgets;
}

const gen = join(out, '..', 'web-gen');
mkdirSync(gen, { recursive: true });
mkdirSync(join(out, 'icons'), { recursive: true });
const layout = layoutFromUi(readFileSync(join(root, 'src/mainform/TShapesForm.ui'), 'utf8'));
const texts = catalogueFromTs(readFileSync(join(root, 'translations/wavorin_en.ts'), 'utf8'));
writeFileSync(join(gen, 'generated.js'),
  `export const Layout = ${JSON.stringify(layout)};\nexport const English = ${JSON.stringify(texts)};\n`);

await build({
  entryPoints: [join(root, 'web/src/main.js')],
  bundle: true,
  format: 'iife',
  target: 'chrome100',
  minify: true,
  legalComments: 'none',
  outfile: join(out, 'app.js'),
  alias: { 'wavorin-generated': join(gen, 'generated.js'), 'wavorin-core': core },
  logLevel: 'warning',
});
for (const file of ['index.html', 'style.css']) copyFileSync(join(root, 'web/src', file), join(out, file));
for (const i of [0, 1, 2, 3, 4, 5]) {
  for (const suffix of ['', '@2x']) {
    copyFileSync(join(root, `resources/icons/action-${i}${suffix}.png`), join(out, `icons/action-${i}${suffix}.png`));
  }
}
copyFileSync(join(root, 'resources/icons/wavorin-32.png'), join(out, 'icons/wavorin-32.png'));
