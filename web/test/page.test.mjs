// SPDX-License-Identifier: GPL-3.0-or-later
// The page in headless chromium: the core's arithmetic against the golden
// traces, the start-up scene against the golden image, the panel, the motion
// commands, the tempo, the clock's pace and pause, the fault's report, the
// language and what the page fetches.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { WebDir, launch, openPage, serve } from './harness.mjs';
import { readPng } from './png.mjs';

const Root = new URL('../../', import.meta.url).pathname;

let server;
let chromium;
before(async () => {
  server = await serve();
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
  await server?.close();
});

const open = (options) => openPage(chromium.browser, server.url, options);
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function typeInto(page, id, typed) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(typed);
}

describe('the page', () => {
  test('the short golden traces come out bit for bit', async () => {
    const page = await open();
    const cases = [
      ['defaults', [0.5, 10, 0, 0, 2, 0, 0, 0], 19],
      ['defaults_long', [0.5, 10, 0, 0, 2, 0, 0, 0], 200],
      ['friction_and_drive', [0.5, 10, 0.5, 0.1, 2, 0, 3, 4], 40],
      ['negative_start', [0.5, 10, 0.2, 0, -3, 1, 0, 0], 40],
      ['all_forces', [0.3, 7, 0.2, 0.05, 1.5, -0.5, 2, 3], 40],
      ['zero_mass', [0, 10, 0, 0, 2, 0, 0, 0], 5],
      ['zero_mass_no_force', [0, 0, 0, 0, 0, 0, 0, 0], 5],
      ['diverging', [1e-6, 100, 100, 0, 2, 0, 0, 0], 5],
    ];
    for (const [name, parameters, ticks] of cases) {
      const golden = readFileSync(`${Root}tests/tools/golden/${name}.txt`, 'utf8');
      const traced = await page.evaluate((p, t) => window.wavorin.trace(p, t, 0), parameters, ticks);
      assert.equal(traced, golden, name);
    }
    await page.close();
  });

  test('the core comes from wavorin-core.wasm over http and from its script on the disk, alike', async () => {
    const golden = readFileSync(`${Root}tests/tools/golden/friction_and_drive.txt`, 'utf8');
    const cases = [
      [server.url, 'wavorin-core.wasm', 'wavorin-core-wasm.js'],
      [`file://${WebDir}/index.html`, 'wavorin-core-wasm.js', 'wavorin-core.wasm'],
    ];
    for (const [url, used, unused] of cases) {
      const page = await openPage(chromium.browser, url);
      const traced = await page.evaluate(() => window.wavorin.trace([0.5, 10, 0.5, 0.1, 2, 0, 3, 4], 40, 0));
      assert.equal(traced, golden, url);
      assert.equal(await value(page, 'NumIO1'), '0.5', url);
      assert.ok(page.requests.some((r) => r.endsWith(`/${used}`)), `${url} loads ${used}`);
      assert.ok(!page.requests.some((r) => r.endsWith(`/${unused}`)), `${url} leaves ${unused}`);
      assert.deepEqual(page.errors, [], url);
      await page.close();
    }
  });

  test('the start-up scene is the golden image at a ratio of 1, and crisp at 2', async () => {
    const golden = readPng(`${Root}tests/data/startup-scene.png`);
    for (const ratio of [1, 2]) {
      const page = await open({ ratio });
      const shown = await page.$eval('#PaintBox1', (canvas) => ({
        width: canvas.width, height: canvas.height, cssWidth: canvas.getBoundingClientRect().width,
        rgba: Array.from(canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data),
      }));
      assert.equal(shown.cssWidth, 681);
      assert.equal(shown.width, 681 * ratio);
      assert.equal(shown.height, 113 * ratio);
      // At 2 each pixel of the golden image is looked up at the top left of its 2 x 2.
      let differing = 0;
      for (let y = 0; y < golden.height; ++y) {
        for (let x = 0; x < golden.width; ++x) {
          const g = (y * golden.width + x) * 4;
          const s = (y * ratio * shown.width + x * ratio) * 4;
          for (let c = 0; c < 4; ++c) if (golden.rgba[g + c] !== shown.rgba[s + c]) ++differing;
        }
      }
      if (ratio === 1) assert.equal(differing, 0, 'pixels differing from the golden image');
      // No blended colours: silver, black, red or nothing else.
      const colours = new Set();
      for (let i = 0; i < shown.rgba.length; i += 4) colours.add(shown.rgba.slice(i, i + 3).join());
      assert.deepEqual([...colours].sort(), ['0,0,0', '192,192,192']);
      await page.close();
    }
  });

  test('typing: taken, refused with the caret one back, the readout following', async () => {
    const page = await open({ languages: ['en-GB'] });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'NumIO1');
    await page.keyboard.type('1');  // the start value is selected: typing replaces it
    assert.equal(await value(page, 'NumIO1'), '1');
    assert.equal(await value(page, 'Edit1'), '3.162');
    await page.keyboard.type('2');  // 12 is above 10
    assert.equal(await value(page, 'NumIO1'), '1');
    assert.equal(await page.$eval('#NumIO1', (e) => e.selectionStart), 1);
    await typeInto(page, 'NumIO5', 'x');
    assert.equal(await value(page, 'NumIO5'), '');
    await page.keyboard.type('-3.5');  // a lone sign is refused, as on the desktop
    assert.equal(await value(page, 'NumIO5'), '3.5');
    await page.keyboard.press('Home');
    await page.keyboard.type('-');
    assert.equal(await value(page, 'NumIO5'), '-3.5');
    await page.click('#UpDown1 button:first-child');
    assert.equal(await value(page, 'NumIO1'), '1.10000000');
    await page.close();
  });

  test('start, stop, reset, Krok and the tempo as the desktop enables them', async () => {
    const page = await open({ languages: ['en-GB'] });
    const disabled = (id) => page.$eval(`#${id}`, (e) => e.disabled);
    assert.deepEqual([await disabled('ToolActionStart'), await disabled('ToolActionStop')], [false, true]);
    await page.click('#ToolActionStart');
    assert.deepEqual([await disabled('ToolActionStart'), await disabled('ToolActionStop')], [true, false]);
    assert.equal(await disabled('ActionStep'), true);
    await sleep(400);
    await page.click('#ToolActionStop');
    const stopped = await text(page, '#NumLab1Value');
    assert.notEqual(stopped, '0.00');
    await sleep(200);
    assert.equal(await text(page, '#NumLab1Value'), stopped, 'the time stands while stopped');
    await page.click('#ToolActionReset');
    assert.equal(await text(page, '#NumLab1Value'), '0.00');
    await page.keyboard.press('F6');  // Krok: one tick of 75 ms, 0.0749... in binary
    assert.equal(await text(page, '#NumLab1Value'), '0.07');
    await page.keyboard.press('F6');
    assert.equal(await text(page, '#NumLab1Value'), '0.15');
    assert.equal(await page.$eval('#TempoLabel', (e) => e.hidden), true);
    await page.click('#Motion1');
    await page.click('#Tempo4');
    assert.equal(await text(page, '#TempoLabel'), 'tempo 1/4×');
    assert.equal(await page.$eval('#TempoLabel', (e) => e.hidden), false);
    await page.close();
  });

  test('the time keeps the wall clock\'s pace, and stands while the tab is hidden', async () => {
    const page = await open();
    const seconds = async () => Number(await text(page, '#NumLab1Value'));
    await page.click('#ToolActionStart');
    const started = Date.now();
    await sleep(1500);
    const ratio = (await seconds()) / ((Date.now() - started) / 1000);
    assert.ok(ratio > 0.8 && ratio < 1.1, `simulated per wall-clock time ${ratio}`);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const paused = await seconds();
    await sleep(600);
    assert.equal(await seconds(), paused, 'no motion while hidden');
    await setHidden(false);
    await sleep(300);
    const resumed = await seconds();
    assert.ok(resumed > paused && resumed < paused + 0.6, `goes on from ${paused}, no catching up: ${resumed}`);
    await page.close();
  });

  test('a mass of 0 stops the motion with the fault\'s message', async () => {
    const page = await open({ languages: ['en-GB'] });
    await typeInto(page, 'NumIO1', '0');
    assert.equal(await value(page, 'Edit1'), '∞');
    await page.click('#ToolActionStart');
    await page.waitForSelector('#errorbox[open]', { timeout: 3000 });
    assert.equal(await text(page, '#errortext'), 'Floating point division by zero');
    assert.equal(await page.$eval('#ToolActionStart', (e) => e.disabled), false);
    await page.close();
  });

  test('the language: the browser\'s by the desktop\'s rule, and the switch', async () => {
    for (const [languages, mass] of [[['pl-PL', 'en'], 'masa'], [['de-DE'], 'mass'], [['en-US'], 'mass']]) {
      const page = await open({ languages });
      const labels = await page.$$eval('.label', (all) => all.map((e) => e.textContent));
      assert.ok(labels.includes(mass), `${languages}: ${labels}`);
      await page.close();
    }
    const page = await open({ languages: ['en-GB'] });
    await page.select('#Language1', 'pl');
    const labels = await page.$$eval('.label', (all) => all.map((e) => e.textContent));
    assert.ok(labels.includes('masa') && labels.includes('Parametry układu:'));
    assert.equal(await page.$eval('html', (e) => e.lang), 'pl');
    await page.close();
  });

  test('the block dragged sets x0', async () => {
    const page = await open();
    const box = await page.$eval('#PaintBox1', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left, y: r.top };
    });
    await page.mouse.move(box.x + 420, box.y + 75);
    await page.mouse.down();
    await page.mouse.move(box.x + 460, box.y + 75);
    await page.mouse.up();
    assert.equal(await value(page, 'NumIO5'), '3.00');
    await page.close();
  });

  test('nothing is fetched from outside the page\'s folder', async () => {
    const page = await open();
    await page.click('#ToolActionStart');
    await sleep(300);
    const outside = page.requests.filter((url) => !url.startsWith(server.url) && !url.startsWith('data:'));
    assert.deepEqual(outside, []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
