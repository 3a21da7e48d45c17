// The page's offline copy. A worker caches every file of one build and
// serves only from that cache: the version a tab started with is the one it
// keeps getting, never a mix. The files whose names do not change between
// builds (index.html, the manifest, the icons) are fetched from the server
// itself (`cache: "reload"`, past the browser's HTTP cache, which a static
// host sending only Last-Modified lets serve old copies for days); a hashed
// name always means the same bytes, so those may come from the HTTP cache,
// and the first visit does not download the game twice. The hashed names
// and the cache's name come from the build (Huellas.cmake).
//
// A new build's worker fills a cache of its own and then waits: the old one
// serves until the page asks the new one to take over (the player's
// "Nueva versión — recargar"). An install that cannot fetch every file, or
// that meets an index.html of another build, fails whole and is tried again
// on a later visit; the old version stays.
const CACHE = "puntos-@PUNTOS_WEB_VERSION@";
const FILES = [@PUNTOS_ARCHIVOS@];
const SCRIPT = "@PUNTOS_JS@";  // what this build's index.html loads

async function Fill() {
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map(async (file) => {
    const hashed = /\.[0-9a-f]{16}\./.test(file);
    const answer = await fetch(new Request(file, {cache: hashed ? "default" : "reload"}));
    if (!answer.ok) throw new Error(file + ": " + answer.status);
    if (file === "./" || file === "index.html") {
      const text = await answer.clone().text();
      if (!text.includes(SCRIPT)) throw new Error(file + " is another build's");
    }
    await cache.put(file, answer);
  }));
}

self.addEventListener("install", (event) => {
  event.waitUntil(Fill().catch((e) => caches.delete(CACHE).then(() => { throw e; })));
});

self.addEventListener("message", (event) => {
  if (event.data === "activar") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  // Only the page's own files; the game server and the identity service are
  // always asked over the network.
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                        .then((hit) => hit || fetch(event.request)));
});
