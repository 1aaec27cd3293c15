// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lessons, graphs, export, help, keyboard and offline work in
// headless chromium: a lesson file opened sets the fields, a broken one is
// refused with the desktop's message, the CSV is the desktop's for the same
// run, the graphs follow the motion, the page works offline after its first
// load, and the panel and the motion are worked by keyboard alone.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { launch, openPage, serve } from './harness.mjs';

const Data = new URL('./data/', import.meta.url).pathname;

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

// A page in Polish (the language chosen in an earlier test is remembered).
async function open(options) {
  const page = await openPage(chromium.browser, server.url, options);
  await page.select('#Language1', 'pl');
  return page;
}
const fieldValues = (page) => page.$$eval('.client input.field:not([readonly])', (all) => all.map((e) => e.value));

describe('lessons, graphs and export', () => {
  test('a lesson file chosen in the file picker sets the fields, resets, shows its text and graphs', async () => {
    const page = await open({ languages: ['pl-PL'] });
    await page.click('#ToolActionStart');
    await new Promise((done) => setTimeout(done, 200));
    await page.click('#Program1');
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#LessonOpen')]);
    await chooser.accept([`${Data}pendulum.wavorin`]);
    await page.waitForFunction(() => document.title.includes('Próba klasy'));
    assert.deepEqual(await fieldValues(page), ['1', '4', '0.25', '0', '-1.5', '0.5', '0', '0']);
    assert.equal(await page.$eval('#NumLab1Value', (e) => e.textContent), '0.00');
    assert.equal(await page.$eval('#Edit1', (e) => e.value), '2.000');
    assert.equal(await page.$eval('#ToolActionStart', (e) => e.disabled), false, 'the motion is reset and stands');
    assert.equal(await page.$eval('#lesson-title', (e) => e.textContent), 'Próba klasy');
    // The description: Markdown as text, safe links only, nothing loaded or run.
    const description = await page.$eval('#lesson-text', (e) => ({
      strong: e.querySelector('strong')?.textContent,
      heading: e.querySelector('h4')?.textContent,
      links: [...e.querySelectorAll('a')].map((a) => [a.getAttribute('href'), a.target, a.rel]),
      images: e.querySelectorAll('img').length,
      scripts: e.querySelectorAll('script').length,
      items: e.querySelectorAll('li').length,
      text: e.textContent,
    }));
    assert.equal(description.strong, 'okres');
    assert.equal(description.heading, 'Zadanie');
    assert.deepEqual(description.links, [['https://example.org/a', '_blank', 'noopener noreferrer']]);
    assert.equal(description.images, 0);
    assert.equal(description.scripts, 0);
    assert.equal(description.items, 2);
    assert.match(description.text, /<script>/, 'raw HTML shows as text');
    assert.equal(await page.evaluate(() => window.injected), undefined);
    assert.equal(await page.$eval('#graphs', (e) => e.hidden), false, 'the lesson opens the graphs');
    assert.equal(await page.$eval('#GraphTab2', (e) => e.getAttribute('aria-selected')), 'true');
    // English: the translation's title and description.
    await page.select('#Language1', 'en');
    assert.equal(await page.$eval('#lesson-title', (e) => e.textContent), 'Class trial');
    assert.equal(await page.$eval('#lesson-text', (e) => e.textContent), 'Measure the period.');
    assert.ok(!page.requests.some((url) => url.includes('example.org')), 'nothing fetched from the description');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the experiments menu opens the shipped lessons in the desktop order, a drop opens a file', async () => {
    const page = await open({ languages: ['pl-PL'] });
    const captions = await page.$$eval('[id^="Experiment"][role="menuitem"]', (all) => all.map((e) => e.textContent));
    assert.deepEqual(captions, ['Ruch nietłumiony', 'Słabe tłumienie', 'Tłumienie krytyczne', 'Silne tłumienie',
      'Samo tarcie suche', 'Rezonans (w = ω₀)', 'Dudnienia']);
    await page.click('#Experiments1');
    await page.click('#ExperimentBeats');
    assert.deepEqual(await fieldValues(page), ['0.5', '8', '0', '0', '0', '0', '1', '3.6']);
    assert.equal(await page.evaluate(() => document.title), 'Falora – Dudnienia');
    // A dropped file, as the desktop's window takes one.
    const text = readFileSync(`${Data}pendulum.wavorin`, 'utf8');
    await page.evaluate((content) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([content], 'klasa.wavorin'));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, text);
    await page.waitForFunction(() => document.title.includes('Próba klasy'));
    assert.equal((await fieldValues(page))[4], '-1.5');
    await page.close();
  });

  test('broken lesson files are refused with the desktop messages and change nothing', async () => {
    const page = await open({ languages: ['pl-PL'] });
    const good = JSON.parse(readFileSync(`${Data}pendulum.wavorin`, 'utf8'));
    const variant = (change) => {
      const copy = structuredClone(good);
      change(copy);
      return JSON.stringify(copy);
    };
    const cases = [
      ['{"format": "wavorin-lesson",', 'pl',
        'Nie można otworzyć lekcji „zla.wavorin”: to nie jest poprawny JSON (niezakończony obiekt, wiersz 1, kolumna 28)'],
      ['[1, 2', 'en', 'Cannot open the lesson “zla.wavorin”: this is not valid JSON (unterminated array, line 1, column 5)'],
      [variant((l) => { l.format = 'inny'; }), 'pl', 'Nie można otworzyć lekcji „zla.wavorin”: to nie jest plik lekcji programu Wavorin'],
      [variant((l) => { l.version = 7; }), 'pl',
        'Nie można otworzyć lekcji „zla.wavorin”: plik ma wersję 7 formatu, a ten program czyta wersje do 1; potrzebny jest nowszy program'],
      [variant((l) => { l.parameters.w = '99999'; }), 'pl',
        null],
      [variant((l) => { l.parameters.k = '1e3'; }), 'pl',
        'Nie można otworzyć lekcji „zla.wavorin”: wartość „1e3” parametru „k” nie jest liczbą, którą przyjmuje pole (zapis dziesiętny z kropką, bez wykładnika)'],
      [variant((l) => { delete l.parameters.m; }), 'pl', 'Nie można otworzyć lekcji „zla.wavorin”: brak parametru „m”'],
      [variant((l) => { l.parameters.g = '1'; }), 'pl',
        'Nie można otworzyć lekcji „zla.wavorin”: nieznany parametr „g” (znane to m, k, f, u, x0, v0, F, w)'],
      [variant((l) => { l.windows = 3; }), 'pl', 'Nie można otworzyć lekcji „zla.wavorin”: wartość klucza „windows” nie jest obiektem'],
    ];
    const before = await fieldValues(page);
    for (const [bytes, language, expected] of cases) {
      await page.select('#Language1', language);
      const opened = await page.evaluate((b) => window.wavorin.openLesson(b, 'zla.wavorin'), bytes);
      assert.equal(opened, false, bytes);
      const message = await page.$eval('#errortext', (e) => e.textContent);
      if (expected) assert.equal(message, expected, bytes);
      else assert.match(message, /^Nie można otworzyć lekcji „zla\.wavorin”: wartość 99999 parametru „w” leży poza zakresem pola, od \S+ do \S+$/);
      assert.deepEqual(await fieldValues(page), before, bytes);
      await page.click('#errorok');
    }
    assert.equal(await page.evaluate(() => document.title), 'Falora');
    await page.close();
  });

  test('a lesson saved holds the fields as they are, in the format the reader reads', async () => {
    const page = await open({ languages: ['pl-PL'] });
    await page.evaluate((text) => window.wavorin.openLesson(text, 'klasa.wavorin'), readFileSync(`${Data}pendulum.wavorin`, 'utf8'));
    await page.click('#NumIO4', { clickCount: 3 });
    await page.keyboard.type('0.05');
    assert.equal(await page.evaluate(() => document.title), 'Falora – Próba klasy*');
    await page.click('#Program1');
    await page.click('#LessonSave');
    const [saved] = await page.evaluate(() => window.wavorin.downloads);
    assert.equal(saved.name, 'Próba klasy.wavorin');
    const lesson = JSON.parse(saved.text);
    assert.equal(lesson.format, 'wavorin-lesson');
    assert.deepEqual(lesson.parameters, { m: '1', k: '4', f: '0.25', u: '0.05', x0: '-1.5', v0: '0.5', F: '0', w: '0' });
    assert.deepEqual(lesson.windows.graphs, { open: true, tab: 'energy' });
    assert.equal(lesson.translations.en.title, 'Class trial');
    // Read back, it opens.
    assert.equal(await page.evaluate((t) => window.wavorin.openLesson(t, 'zapis.wavorin'), saved.text), true);
    await page.close();
  });

  test('the CSV export is the desktop MotionCsv of the same run, number for number', async () => {
    const page = await open({ languages: ['pl-PL'] });
    await page.evaluate(() => {
      const { oscillator } = window.wavorin;
      ['0.5', '10', '0.3', '0.05', '1.5', '-0.5', '1.2', '3.7'].forEach((t, row) => oscillator.edit(row, t));
      oscillator.reset();
      oscillator.start();
      for (let i = 0; i < 12; ++i) oscillator.tick();
      oscillator.suspend();
    });
    await page.click('#GraphsToggle');
    await page.click('#graph-csv');
    const [csv] = await page.evaluate(() => window.wavorin.downloads);
    assert.equal(csv.name, 'ruch_m0.5_k10_f0.3_u0.05_F1.2.csv');
    assert.equal(csv.text, readFileSync(`${Data}motion-run.csv`, 'utf8'));
    await page.close();
  });

  test('the graphs are drawn and follow the motion, in each tab', async () => {
    const page = await open({ languages: ['pl-PL'] });
    await page.click('#GraphsToggle');
    const inked = () => page.$eval('#graph-canvas', (c) => {
      const { data } = c.getContext('2d').getImageData(0, 0, c.width, c.height);
      let colored = 0;
      let hash = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] !== data[i + 1] || data[i + 1] !== data[i + 2]) colored += 1;
        hash = (hash * 31 + data[i] + data[i + 1] * 7 + data[i + 2] * 13) | 0;
      }
      return { colored, hash, samples: +c.dataset.samples, last: +c.dataset.last };
    });
    await page.click('#ToolActionStart');
    await page.waitForFunction(() => +document.getElementById('graph-canvas').dataset.last > 0.5);
    const first = await inked();
    await page.waitForFunction((t) => +document.getElementById('graph-canvas').dataset.last > t + 0.4, {}, first.last);
    const later = await inked();
    assert.ok(first.colored > 100, 'the curves are drawn');
    assert.ok(later.samples > first.samples, 'the graphs take the new samples');
    assert.notEqual(later.hash, first.hash, 'the curves follow the motion');
    // Past the first swing the axes stay: the kept plot took the later
    // samples alone, and looks as the plot drawn afresh does (but for the
    // edges of lines drawn twice).
    await page.waitForFunction(() => +document.getElementById('graph-canvas').dataset.last > 3);
    await page.click('#ToolActionStop');
    const pixels = () => page.$eval('#graph-canvas', (c) =>
      Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data));
    const kept = await pixels();
    await page.evaluate(() => window.wavorin.redrawGraphs());
    const fresh = await pixels();
    let apart = 0;
    for (let i = 0; i < kept.length; i += 4) {
      const d = Math.max(...[0, 1, 2].map((c) => Math.abs(kept[i + c] - fresh[i + c])));
      if (d > 96) apart += 1;
    }
    assert.ok(apart < kept.length / 4 / 2000, `${apart} pixels apart from the plot drawn afresh`);
    for (const tab of ['#GraphTab1', '#GraphTab2']) {
      await page.click(tab);
      assert.ok((await inked()).colored > 100, tab);
    }
    await page.click('#ToolActionReset');
    assert.equal((await inked()).samples, 1, 'a reset starts the graphs over');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the panel, the lessons and the motion work by keyboard alone', async () => {
    const page = await open({ languages: ['pl-PL'] });
    const focused = () => page.evaluate(() => document.activeElement.id);
    assert.equal(await focused(), 'NumIO1');
    await page.keyboard.type('2');
    await page.keyboard.press('ArrowUp');
    const mass = await page.$eval('#NumIO1', (e) => e.value);
    assert.notEqual(mass, '2', 'Up works the arrow of the field');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'NumIO2');
    // Into the menu bar and the motion's menu by Tab alone.
    await page.focus('#Motion1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'Start1');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#ToolActionStop', (e) => e.disabled), false, 'the motion runs');
    await page.focus('#Motion1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'Suspend1', 'Start is disabled while the motion runs');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('#ToolActionStart', (e) => e.disabled), false, 'suspended');
    await page.keyboard.press('F6');
    // An experiment by keyboard, and Escape leaves a menu where it was opened.
    await page.focus('#Experiments1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.title), 'Falora – Ruch nietłumiony');
    await page.focus('#Experiments1');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'Experiments1');
    // Every control has a name.
    const unnamed = await page.$$eval('button, input:not([type=file]), select, canvas, [role=tab]', (all) =>
      all.filter((e) => e.offsetParent !== null || e.closest('.menu-items'))
        .filter((e) => !(e.ariaLabel || e.title || e.textContent.trim() || e.labels?.length))
        .map((e) => e.id || e.outerHTML.slice(0, 60)));
    assert.deepEqual(unnamed, []);
    await page.close();
  });

  test('after its first load the page works offline, help included', async () => {
    const page = await open({ languages: ['pl-PL'] });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.waitForSelector('body[data-ready]');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('body[data-ready]', { timeout: 20000 });
    await page.click('#Experiments1');
    await page.click('#ExperimentResonance');
    assert.equal((await fieldValues(page))[7], '4');
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.icons[0].type, 'image/png');
    await page.goto(`${server.url}help_en.html`);
    assert.match(await page.$eval('h1', (e) => e.textContent), /help/);
    await page.setOfflineMode(false);
    await page.close();
  });
});
