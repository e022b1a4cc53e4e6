// How long the browser build takes to show its start-up cover: from the navigation to the first
// game frame drawn on the canvas, in headless chromium with an empty cache, served from this
// machine and again through a link of chromium's network emulation (the page's files as they lie:
// a server that compresses sends the wasm and the catalogue a little smaller).
//
//   node bench/web/page_load.mjs [RUNS] [MBIT]      (after scripts/web --build-only; 7 runs, 20 Mbit/s)
//
// Prints the median and the spread of each, and the bytes the page fetched before its first frame.
import { launch, servedSite } from "../../tests/web/browser.mjs";

const runs = Number(process.argv[2] ?? 7);
const mbit = Number(process.argv[3] ?? 20);

// Runs in the page before its own scripts: notes the time once the game's first frame has run.
// The page is ready before its first refresh; a refresh asked for after that runs after the game's.
function noteFirstFrame() {
  performance.setResourceTimingBufferSize(10000);
  const look = () => {
    if (window.delve && window.delve.ready) {
      requestAnimationFrame(() => {
        if (window.delve.state().frame >= 0) window.firstFrameAt = performance.now();
        else requestAnimationFrame(look);
      });
    } else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

async function once(browser, url, link) {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  await context.addInitScript(noteFirstFrame);
  const page = await context.newPage();
  if (link) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", {
      offline: false,
      latency: 20,
      downloadThroughput: (link * 1e6) / 8,
      uploadThroughput: (link * 1e6) / 8,
    });
  }
  await page.goto(url);
  await page.waitForFunction(() => window.firstFrameAt !== undefined || (window.delve && window.delve.error), null, {
    timeout: 120000,
  });
  const result = await page.evaluate(() => ({
    ms: window.firstFrameAt ?? NaN,
    bytes: performance
      .getEntriesByType("navigation")
      .concat(performance.getEntriesByType("resource"))
      .reduce((sum, e) => sum + e.encodedBodySize, 0),
  }));
  await context.close();
  return result;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const { server, url } = await servedSite();
const browser = await launch();
for (const [name, link] of [
  ["this machine", 0],
  [`${mbit} Mbit/s, 20 ms`, mbit],
]) {
  const times = [];
  let bytes = 0;
  for (let i = 0; i < runs; ++i) {
    const r = await once(browser, url, link);
    times.push(r.ms);
    bytes = r.bytes;
  }
  console.log(
    `${name.padEnd(18)} navigation to the cover: median ${median(times).toFixed(0)} ms ` +
      `(${Math.min(...times).toFixed(0)}..${Math.max(...times).toFixed(0)}), ${(bytes / 1e6).toFixed(2)} MB fetched`
  );
}
await browser.close();
server.close();
