// The page's service worker: the files of one build, kept for offline play. scripts/web/
// stamp-worker.py names the cache after the build, so a new build never mixes with an old one.
const CACHE = 'mirumoa-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => './' + f))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('mirumoa-') && n !== CACHE).map((n) => caches.delete(n)))));
});

// The network first, so that a reachable server always gives the newest build as a whole; the
// kept copy when offline.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, { ignoreSearch: true })));
});
