// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps the page's own files (listed by the
// build) in a cache named after their contents, answers the page's requests
// from it and so lets the page work without the network once it was loaded.
// It asks only its own origin; an older build's cache is removed.
const Cache = '@CACHE@';
const Files = '@FILES@';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('falora-') && name !== Cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(Cache).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request))));
});
