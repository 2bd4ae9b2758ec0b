// Keeps the site's files, so the game plays offline after the first visit: each file is asked of the
// network first (a new version comes at once) and taken from the cache when there is none.
const kCache = 'korvel';
const kFiles = ['index.html', 'citymap.html', 'page.js', 'folder.js', 'keys.js', 'speech.js', 'page.css', 'manifest.webmanifest',
                'korvel.js', 'korvel.wasm', 'citymap.js', 'citymap.wasm', 'sounds.js', 'sounds.wasm',
                'icon-48.png', 'icon-128.png', 'icon-256.png'];

self.addEventListener('install', (e) => {
    e.waitUntil(caches.open(kCache).then((c) => Promise.all(kFiles.map((f) => c.add(f).catch(() => {})))));
    self.skipWaiting();
});
self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));
self.addEventListener('fetch', (e) => {
    if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
    e.respondWith(fetch(e.request).then((r) => {
        if (r.ok) {
            const copy = r.clone();
            caches.open(kCache).then((c) => c.put(e.request, copy));
        }
        return r;
    }).catch(() => caches.match(e.request, {ignoreSearch: true})));
});
