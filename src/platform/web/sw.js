// The game's files for playing offline. The build writes its own name and list in place of the
// two placeholders below: BUILD changes whenever any file does. A new build's worker fetches all
// of its files before it takes over, and only takes over once no tab runs the old build, so a
// page never mixes files of two builds; the old build's copy is dropped then.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'snackbox-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('snackbox-') && name !== CACHE)
    .map((name) => caches.delete(name)))));
});

// The page's own files come from this build's copy (the address's ?scene= aside); anything else
// goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: request.mode === 'navigate' }).then((hit) => hit || fetch(request))));
});
