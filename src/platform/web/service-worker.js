// The page's service worker: it keeps every file of one build in a cache of that build's own and
// answers the page from it, so that a reload with no server plays on. The build writes the list of
// files and the version (a hash of them all) into the copy in the site; a new build is a new
// worker with a new cache, which replaces the old one whole when it takes over.
const kVersion = "@DELVE_SITE_VERSION@";
const kFiles = "@DELVE_SITE_FILES@";
const kCache = "delve-" + kVersion;

self.addEventListener("install", function (event) {
  // All or nothing: a file that fails to come leaves no worker, and the old build stays.
  event.waitUntil(
    caches.open(kCache).then(function (cache) {
      return cache.addAll(
        ["./"].concat(kFiles).map(function (file) {
          return new Request(file, { cache: "reload" });
        })
      );
    })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(
        names
          .filter(function (name) {
            return name.startsWith("delve-") && name !== kCache;
          })
          .map(function (name) {
            return caches.delete(name);
          })
      );
    })
  );
});

// A page that starts while this worker waits asks it to take over before loading the game.
self.addEventListener("message", function (event) {
  if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(kCache).then(function (cache) {
      return cache.match(event.request, { ignoreSearch: true }).then(function (kept) {
        return kept || fetch(event.request);
      });
    })
  );
});
