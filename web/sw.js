// Keeps the site's files one whole build at a time, so the game plays offline after the first visit (at
// the folder's own address as at index.html) and never runs the files of two builds together. The build
// stamps its name and its files in; a new build is a new worker, whose cache is filled whole (every file
// asked of the server itself, past any HTTP cache) before it may take over, and a connection dropped
// meanwhile leaves the old build in charge. The page asks a waiting build to take over before the
// program starts (page.js).
const kBuild = '@KORVEL_BUILD@';
const kCache = 'korvel-' + kBuild;
const kFiles = ['./', @KORVEL_FILES@];

self.addEventListener('install', (e) => {
    e.waitUntil(caches.open(kCache).then((c) => Promise.all(kFiles.map(async (f) => {
        const r = await fetch(new Request(f, {cache: 'reload'}));
        if (!r.ok) throw new Error(f + ': ' + r.status);
        await c.put(f, r);
    }))).catch((err) => caches.delete(kCache).then(() => {
        throw err;  // the install fails: the build in charge stays
    })));
});
self.addEventListener('message', (e) => {
    if (e.data === 'take-over') self.skipWaiting();
});
self.addEventListener('activate', (e) => e.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('korvel') && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim())));
self.addEventListener('fetch', (e) => {
    if (e.request.method !== 'GET' || new URL(e.request.url).origin !== location.origin) return;
    e.respondWith(caches.open(kCache).then((c) => c.match(e.request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(e.request)));
});
