// Lets the page play with no connection: registers the service worker that keeps every file of the
// build, then starts the game. When the worker of a newer build is waiting, it takes over and the
// page loads again from it before the game starts, so that a page never mixes two builds' files.
(function () {
  let started = false;
  function start() {
    if (started) return;
    started = true;
    const script = document.createElement("script");
    script.src = "delve.js";
    document.body.appendChild(script);
  }
  if (!("serviceWorker" in navigator)) {
    start();
    return;
  }
  navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" }).then(
    function (registration) {
      const waiting = registration.waiting;
      if (!waiting || !navigator.serviceWorker.controller) {
        start();
        // A newer build, if there is one, is fetched while this one plays and taken at the next start.
        registration.update().catch(function () {});
        return;
      }
      navigator.serviceWorker.addEventListener("controllerchange", function () {
        if (!started) location.reload();
      });
      waiting.postMessage("take over");
      // A worker that never takes over must not keep the game from starting.
      setTimeout(start, 5000);
    },
    function (e) {
      console.error("delve: the page will need its server every time (" + e + ")");
      start();
    }
  );
})();
