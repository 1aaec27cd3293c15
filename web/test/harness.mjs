// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser tests and benchmark share: a static server of the
// built page on localhost, Debian's chromium driven headless by
// puppeteer-core, and a record of every request the page makes.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';

export const WebDir = resolve(process.env.WAVORIN_WEB_DIR ?? new URL('../../build/web', import.meta.url).pathname);

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.png': 'image/png', '.wasm': 'application/wasm', '.json': 'application/json',
};

// Serves `dir` on 127.0.0.1 at a free port; resolves to {url, close, bytes()}.
export function serve(dir = WebDir) {
  let bytes = 0;
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    let file = join(dir, path);
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const body = readFileSync(file);
      bytes += body.length;
      response.writeHead(200, { 'Content-Type': Types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({
        url: `http://127.0.0.1:${server.address().port}/`,
        bytes: () => bytes,
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}

// Chromium with a fresh profile; close() also removes the profile.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'wavorin-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A new page of `browser` at `url`, ready (the core loaded and the window
// shown), with the requests it made in page.requests.
export async function openPage(browser, url, { width = 1366, height = 768, ratio = 1, languages } = {}) {
  const page = await browser.newPage();
  page.requests = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
  }
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { timeout: 20000 });
  return page;
}
