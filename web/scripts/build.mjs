// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the page into an output folder (build/web): index.html, style.css,
// the tool buttons' pictures and app.js, one script that holds the front end,
// the texts (from translations/wavorin_en.ts), the main window's layout (from
// src/mainform/TShapesForm.ui), the shipped lessons (resources/lessons, in
// the menu's order of src/lessons/ShippedLessons.cpp) and the core's
// JavaScript side (wavorin-core.js of the CMake target wavorin_page); the
// core's WebAssembly (wavorin-core.wasm, which the page fetches and compiles
// while it paints) and the same as base64 in wavorin-core-wasm.js (read only
// by a page opened from the disk, where nothing can be fetched); the help in
// both languages (help.html, help_en.html,
// from web/help and resources/help), the web manifest with the icons and the
// service worker (sw.js) that keeps the page's files for working offline.
// Usage: node build.mjs <repository root> <wavorin-core.js> <output folder>
import { build } from 'esbuild';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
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

// The shipped lessons' keys in the menu's order.
export function shippedLessonKeys(cpp) {
  const table = /Table\[\]\s*=\s*\{([\s\S]*?)\};/.exec(cpp)?.[1] ?? '';
  return [...table.matchAll(/\{"([A-Za-z]+)",/g)].map((m) => m[1]);
}

// Qt's own Polish words for what a text is not as JSON (Debian's
// qt6-translations-l10n), read with lconvert; none where either is missing.
function qtJsonWordsPolish() {
  const qm = '/usr/share/qt6/translations/qtbase_pl.qm';
  const lconvert = '/usr/lib/qt6/bin/lconvert';
  if (!existsSync(qm) || !existsSync(lconvert)) return {};
  const ts = execFileSync(lconvert, ['-i', qm, '-of', 'ts', '-o', '-'], { encoding: 'utf8' });
  return catalogueFromTs(ts, ['QJsonParseError']).QJsonParseError ?? {};
}

// A help page: the page's own sections (web/help) and the desktop's sections
// that apply to the page, by their anchors, from resources/help.
const HelpSections = ['ctx-104', 'ctx-105', 'ctx-106', 'ctx-109', 'ctx-122', 'ctx-112', 'ctx-113',
  'ctx-114', 'ctx-115', 'ctx-116', 'ctx-117', 'ctx-118'];
export function helpPage(desktop, own, { lang, title, other, otherName }) {
  const sections = HelpSections.map((id) => {
    const m = new RegExp(`<h2 id="${id}">[\\s\\S]*?(?=<h[12] id=|</body>)`).exec(desktop);
    // Links inside the desktop's help lead to its sections; only those here stay links.
    return (m?.[0] ?? '').replace(/<a href="#(ctx-\d+)">([\s\S]*?)<\/a>/g,
      (whole, target, text) => (HelpSections.includes(target) ? whole : text))
      .replace(/<p class="back">[\s\S]*?<\/p>/g, '');
  }).join('\n');
  return `<!DOCTYPE html>
<html lang="${lang}">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'self'; img-src 'self'; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${title}</title>
<link rel="icon" href="icons/wavorin-32.png">
<link rel="stylesheet" href="help.css">
</head>
<body>
<nav><a href="index.html">Falora</a> · <a href="${other}" hreflang="${lang === 'pl' ? 'en' : 'pl'}">${otherName}</a></nav>
<main>
<h1>${title}</h1>
${own}
${sections}
</main>
</body>
</html>
`;
}

const CoreWasm = 'wavorin-core.wasm';
const CoreWasmScript = 'wavorin-core-wasm.js';
const gen = join(out, '..', 'web-gen');
mkdirSync(gen, { recursive: true });
mkdirSync(join(out, 'icons'), { recursive: true });
const layout = layoutFromUi(readFileSync(join(root, 'src/mainform/TShapesForm.ui'), 'utf8'));
const texts = catalogueFromTs(readFileSync(join(root, 'translations/wavorin_en.ts'), 'utf8'));
const lessons = shippedLessonKeys(readFileSync(join(root, 'src/lessons/ShippedLessons.cpp'), 'utf8'))
  .map((key) => [key, readFileSync(join(root, `resources/lessons/${key}.wavorin`), 'utf8')]);
writeFileSync(join(gen, 'generated.js'),
  `export const Layout = ${JSON.stringify(layout)};\nexport const English = ${JSON.stringify(texts)};\n` +
  `export const ShippedLessons = ${JSON.stringify(lessons)};\n` +
  `export const QtPolish = ${JSON.stringify(qtJsonWordsPolish())};\n`);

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
// The module beside its JavaScript side; for file:// a script that sets it
// as base64 (a script is the one thing a page on the disk may load).
const wasm = readFileSync(core.replace(/\.js$/, '.wasm'));
writeFileSync(join(out, CoreWasm), wasm);
writeFileSync(join(out, CoreWasmScript), `self.wavorinWasm=${JSON.stringify(wasm.toString('base64'))};\n`);
for (const file of ['index.html', 'style.css', 'help.css']) copyFileSync(join(root, 'web/src', file), join(out, file));
for (const [lang, name, title, other, otherName] of [
  ['pl', 'help.html', 'Falora – pomoc', 'help_en.html', 'English'],
  ['en', 'help_en.html', 'Falora – help', 'help.html', 'Polski']]) {
  const desktop = readFileSync(join(root, `resources/help/${lang === 'pl' ? 'index.html' : 'index_en.html'}`), 'utf8');
  const own = readFileSync(join(root, `web/help/page.${lang}.html`), 'utf8');
  writeFileSync(join(out, name), helpPage(desktop, own, { lang, title, other, otherName }));
}
for (const i of [0, 1, 2, 3, 4, 5]) {
  for (const suffix of ['', '@2x']) {
    copyFileSync(join(root, `resources/icons/action-${i}${suffix}.png`), join(out, `icons/action-${i}${suffix}.png`));
  }
}
for (const size of [32, 48, 64, 128]) {
  copyFileSync(join(root, `resources/icons/wavorin-${size}.png`), join(out, `icons/wavorin-${size}.png`));
}
writeFileSync(join(out, 'manifest.webmanifest'), `${JSON.stringify({
  name: 'Falora', short_name: 'Falora', lang: 'pl', start_url: './index.html', scope: './',
  display: 'standalone', background_color: '#808080', theme_color: '#c0c0c0',
  icons: [48, 64, 128].map((size) => ({ src: `icons/wavorin-${size}.png`, sizes: `${size}x${size}`, type: 'image/png' })),
}, null, 2)}\n`);

// The service worker: every file of the page, under a cache named after
// their contents, so that a new build replaces the old cache whole.
const files = [];
const walk = (dir, prefix = '') => {
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (entry.isDirectory()) walk(join(dir, entry.name), `${prefix}${entry.name}/`);
    // Not kept: the service worker itself and the module for file://.
    else if (!['sw.js', CoreWasmScript].includes(entry.name)) files.push(`${prefix}${entry.name}`);
  }
};
walk(out);
files.sort();
const digest = createHash('sha256');
for (const file of files) digest.update(file).update(readFileSync(join(out, file)));
const worker = readFileSync(join(root, 'web/src/sw.js'), 'utf8')
  .replace("'@CACHE@'", JSON.stringify(`falora-${digest.digest('hex').slice(0, 16)}`))
  .replace("'@FILES@'", JSON.stringify(['./', ...files]));
writeFileSync(join(out, 'sw.js'), worker);
