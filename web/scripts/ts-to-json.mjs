// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts from the desktop's catalogue: reads a Qt Linguist file
// (translations/wavorin_en.ts, whose sources are the Polish texts) and gives
// {context: {source: translation}} for the contexts the page shows, finished
// entries only. Usage: node ts-to-json.mjs <file.ts> [out.json]
import { readFileSync, writeFileSync } from 'node:fs';

// The contexts whose texts the page shows.
export const PageContexts = [
  'TShapesForm', 'TTempo', 'TArithmeticError', 'TErrorBox', 'TParameterTable',
  'TLessonFile', 'TLessonDescriptionForm', 'TGraphsForm', 'TPlotWindow',
];

const Entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };

export function unescapeXml(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    return Entities[name] ?? whole;
  });
}

// {context: {source: translation}} of every finished message of the file.
export function catalogueFromTs(xml, contexts = PageContexts) {
  const catalogue = {};
  for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescapeXml(/<name>([\s\S]*?)<\/name>/.exec(context[1])?.[1] ?? '');
    if (!contexts.includes(name)) continue;
    const texts = (catalogue[name] ??= {});
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message[1]);
      if (!source || !translation) continue;
      const attributes = translation[1] ?? '';
      if (/type="(unfinished|vanished|obsolete)"/.test(attributes)) continue;
      if (translation[2] === '') continue;
      texts[unescapeXml(source[1])] = unescapeXml(translation[2]);
    }
  }
  return catalogue;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [input, output] = process.argv.slice(2);
  if (!input) {
    console.error('usage: node ts-to-json.mjs <file.ts> [out.json]');
    process.exit(2);
  }
  const json = JSON.stringify(catalogueFromTs(readFileSync(input, 'utf8')), null, 1) + '\n';
  if (output) writeFileSync(output, json);
  else process.stdout.write(json);
}
