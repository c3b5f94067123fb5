// The page's service worker: the game's files, cached whole on the first visit,
// served from the cache from then on, with or without a network.
//
// BUILD and FILES are filled in by tools/web/write_service_worker.py from the
// built site, so every build that changes a file has a cache of its own name
// and a worker that differs byte for byte. The browser checks the worker on each
// visit; a new one fills its new cache, takes over, and removes the older
// caches. A running game keeps the files it has already loaded; the next start
// gets the new build. Saved games live in IndexedDB, which no cache change
// touches.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'quillmarsh-' + BUILD;
const PREFIX = 'quillmarsh-';

self.addEventListener('install', (event) => {
  // All or nothing: addAll keeps no part of a failed fill. "no-cache" asks the
  // server whether the copies the page itself just downloaded are current, so
  // the first visit downloads each file once.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// By path alone: the page's address may carry options (?seed=..., ?driver), and
// the folder's own address (the manifest's start URL) is its index.html.
// Anything else, or anything missing, goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const path = url.pathname.endsWith('/') ? url.pathname + 'index.html' : url.pathname;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(path, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
