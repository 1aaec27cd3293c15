// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speed and size in headless chromium (a measurement, not a test):
// the median cost of one tick of the motion with its drawing and with the
// graphs drawn onto their kept plot, and of the motion's steps alone
// (targets: at most 3 ms), the first paint from localhost (within 1 s) and the bytes the
// page transfers (at most 2 MB).
import { launch, openPage, serve } from '../test/harness.mjs';

const server = await serve();
const chromium = await launch();
try {
  const started = Date.now();
  const page = await openPage(chromium.browser, server.url);
  const loaded = Date.now() - started;
  const paint = await page.evaluate(() => ({
    firstPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
    ready: window.wavorin.firstPaint,
  }));
  // A tick as the clock runs it: the motion's steps, then the scene drawn.
  const ticks = await page.evaluate(() => {
    const oscillator = window.wavorin.oscillator;
    oscillator.start();
    // The browser's clock is coarse: timed in batches of 20 ticks.
    const costs = [];
    for (let batch = 0; batch < 40; ++batch) {
      const t0 = performance.now();
      for (let i = 0; i < 20; ++i) {
        oscillator.tick();
        oscillator.render(1);
      }
      costs.push((performance.now() - t0) / 20);
    }
    oscillator.suspend();
    costs.sort((a, b) => a - b);
    return { median: costs[costs.length >> 1], p90: costs[Math.floor(costs.length * 0.9)] };
  });
  // The tick alone: the motion's 750 steps in WebAssembly.
  const stepped = await page.evaluate(() => {
    const oscillator = window.wavorin.oscillator;
    oscillator.reset();
    oscillator.start();
    const costs = [];
    for (let batch = 0; batch < 40; ++batch) {
      const t0 = performance.now();
      for (let i = 0; i < 20; ++i) oscillator.tick();
      costs.push((performance.now() - t0) / 20);
    }
    oscillator.suspend();
    costs.sort((a, b) => a - b);
    return { median: costs[costs.length >> 1], p90: costs[Math.floor(costs.length * 0.9)] };
  });
  // The same with the graphs shown: the new samples taken and the graphs drawn.
  await page.click('#GraphsToggle');
  const graphed = await page.evaluate(async () => {
    const { oscillator, drawGraphs } = window.wavorin;
    oscillator.reset();
    oscillator.start();
    // Filled first, so that the graphs hold their whole 22 s.
    for (let i = 0; i < 300; ++i) oscillator.tick();
    drawGraphs();
    const costs = [];
    for (let batch = 0; batch < 40; ++batch) {
      const t0 = performance.now();
      for (let i = 0; i < 20; ++i) {
        oscillator.tick();
        oscillator.render(1);
        drawGraphs();
      }
      costs.push((performance.now() - t0) / 20);
    }
    oscillator.suspend();
    costs.sort((a, b) => a - b);
    return { median: costs[costs.length >> 1], p90: costs[Math.floor(costs.length * 0.9)] };
  });
  const bytes = server.bytes();
  console.log(`tick with the graphs shown (x(t), 22 s held): median ${graphed.median.toFixed(3)} ms, 90th percentile ${graphed.p90.toFixed(3)} ms (target <= 3 ms)`);
  console.log(`tick (750 steps and the drawing): median ${ticks.median.toFixed(3)} ms, 90th percentile ${ticks.p90.toFixed(3)} ms of 40 batches of 20 (target <= 3 ms)`);
  console.log(`tick alone (750 steps in WebAssembly): median ${stepped.median.toFixed(3)} ms, 90th percentile ${stepped.p90.toFixed(3)} ms`);
  console.log(`first contentful paint ${paint.firstPaint.toFixed(0)} ms, window shown ${paint.ready.toFixed(0)} ms, loaded in ${loaded} ms (target <= 1000 ms)`);
  console.log(`bytes transferred ${bytes} (${(bytes / 1048576).toFixed(2)} MB, target <= 2 MB)`);
  await page.close();
} finally {
  await chromium.close();
  await server.close();
}
