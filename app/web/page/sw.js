// The page's offline copy: every file of the game is cached when the worker
// installs, and served from the cache first, so the game starts without a
// network once it has been opened. A new build has a new cache name (the
// build writes it below) and drops the old one.
const CACHE = "puntos-@PUNTOS_WEB_VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon.svg", "puntos.js",
               "puntos.wasm", "puntos.data", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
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
  event.respondWith(caches.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request)));
});
