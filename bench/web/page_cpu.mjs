// The browser build's cost: the CPU that headless chromium spends over 20 seconds of play on the
// game's page against a page that only runs requestAnimationFrame, and the size of the download.
//
//   node bench/web/page_cpu.mjs [SECONDS] [--threads]      (after scripts/web --build-only)
//
// --threads also names where each page's CPU goes: every thread of every chromium process (the
// renderer's main thread, its compositor and sound threads, the display compositor, the browser's
// sound service), as /proc counts them.
//
// A third page shows what any animation costs the browser: a canvas of the game's size of which
// a few pixels change at 30 frames a second. Every page gets the same taps at the same pace, so
// only what the page itself does differs. Two figures each: the CPU time of every chromium process
// (the renderer, the compositor, the browser) from /proc, and the renderer main thread's busy time
// as chromium itself counts it. Other programs on the machine move each figure by a point or two.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { launch, servedSite, site } from "../../tests/web/browser.mjs";

const seconds = Number(process.argv.slice(2).find((a) => !a.startsWith("--")) ?? 20);
const byThread = process.argv.includes("--threads");
// The clock ticks of /proc/PID/stat (USER_HZ, 100 on Linux).
const kTick = 100;

const kEmptyPage = `<!doctype html><html><body style="margin:0;background:#121018">
<canvas id="game" width="720" height="1280" style="height:100vh;display:block;margin:auto"></canvas>
<script>function tick(){requestAnimationFrame(tick)}requestAnimationFrame(tick);window.delve={ready:true}</script>
</body></html>`;
const kAnimatedPage = kEmptyPage.replace(
  "function tick(){requestAnimationFrame(tick)}",
  `const c=document.getElementById("game").getContext("2d",{alpha:false});let n=0;
function tick(){requestAnimationFrame(tick);if(++n%2)return;c.fillStyle="rgb("+(n%256)+",0,0)";c.fillRect(100,100,2,2)}`
);

// Every process below this one: the browser and its helpers.
function descendants() {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const type = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${name}/cmdline`, "latin1"))?.[1] ?? "browser";
      parents.set(Number(name), { pid: Number(name), parent: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]), type });
    } catch {}
  }
  const ours = new Set([process.pid]);
  for (let grew = true; grew; ) {
    grew = false;
    for (const [pid, p] of parents)
      if (!ours.has(pid) && ours.has(p.parent)) {
        ours.add(pid);
        grew = true;
      }
  }
  ours.delete(process.pid);
  return [...ours].map((pid) => parents.get(pid));
}

// Seconds of CPU of each thread of a process, by the kind of process and the thread's name.
function threadsOf(p) {
  const cpu = {};
  try {
    for (const tid of readdirSync(`/proc/${p.pid}/task`)) {
      const stat = readFileSync(`/proc/${p.pid}/task/${tid}/stat`, "utf8");
      const name = `${p.type} ${stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"))}`;
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      cpu[name] = (cpu[name] ?? 0) + (Number(fields[11]) + Number(fields[12])) / kTick;
    }
  } catch {}
  return cpu;
}

// Seconds of CPU by kind of process (and with --threads by thread), and in all.
function browserCpu() {
  const byType = { all: 0 };
  for (const p of descendants()) {
    byType[p.type] = (byType[p.type] ?? 0) + p.cpu / kTick;
    byType.all += p.cpu / kTick;
    if (byThread)
      for (const [name, cpu] of Object.entries(threadsOf(p))) byType["thread " + name] = (byType["thread " + name] ?? 0) + cpu;
  }
  return byType;
}

async function measure(browser, name, url, body) {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  // The reference pages are answered by the benchmark itself, from the game's origin.
  if (body) await context.route(url, (route) => route.fulfill({ contentType: "text/html", body }));
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.delve && window.delve.ready, null, { timeout: 60000 });
  // Past the start-up cover and the first loads.
  await page.waitForTimeout(5000);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const box = await page.locator("#game").boundingBox();
  const cpu0 = browserCpu();
  const busy0 = await busy();
  const start = Date.now();
  while (Date.now() - start < seconds * 1000) {
    await page.mouse.click(box.x + box.width * 0.42, box.y + box.height * 0.2);
    await page.waitForTimeout(500);
  }
  const wall = (Date.now() - start) / 1000;
  const cpu1 = browserCpu();
  const byType = Object.fromEntries(Object.keys(cpu1).map((t) => [t, (cpu1[t] - (cpu0[t] ?? 0)) / wall]));
  const result = { name, chromium: byType.all, byType, renderer: ((await busy()) - busy0) / wall };
  await context.close();
  return result;
}

// Bytes of the files below a folder as they lie, and as a server that compresses sends them.
function sizes(path) {
  if (!statSync(path).isDirectory()) {
    const bytes = readFileSync(path);
    return { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  }
  const total = { raw: 0, gzip: 0 };
  for (const name of readdirSync(path)) {
    const s = sizes(join(path, name));
    total.raw += s.raw;
    total.gzip += s.gzip;
  }
  return total;
}

const { server, url } = await servedSite();
const browser = await launch();
const results = [
  await measure(browser, "empty", url + "empty.html", kEmptyPage),
  await measure(browser, "animation", url + "animation.html", kAnimatedPage),
  await measure(browser, "game", url),
];
await browser.close();
server.close();

const percent = (x) => (100 * x).toFixed(1) + "%";
for (const r of results)
  console.log(
    `${r.name.padEnd(10)}  chromium ${percent(r.chromium)} of a core (${Object.entries(r.byType)
      .filter(([t]) => t !== "all" && !t.startsWith("thread "))
      .map(([t, v]) => `${t} ${percent(v)}`)
      .join(", ")}), renderer main thread ${percent(r.renderer)}`
  );
if (byThread) {
  const names = [...new Set(results.flatMap((r) => Object.keys(r.byType).filter((t) => t.startsWith("thread "))))];
  const rows = names
    .map((t) => [t.slice(7), results.map((r) => r.byType[t] ?? 0)])
    .filter(([, xs]) => xs.some((x) => x >= 0.001))
    .sort((a, b) => b[1][2] - a[1][2]);
  console.log("by thread".padEnd(34) + results.map((r) => r.name.padStart(11)).join(""));
  for (const [name, xs] of rows) console.log(name.padEnd(34) + xs.map((x) => percent(x).padStart(11)).join(""));
}
const [e, a, g] = results;
const ratio = (x, y) => `chromium ${(x.chromium / y.chromium).toFixed(2)}x, renderer ${(x.renderer / y.renderer).toFixed(2)}x`;
console.log(`game / empty page: ${ratio(g, e)}; animation / empty page: ${ratio(a, e)}; game / animation: ${ratio(g, a)}`);
const mb = (b) => (b / 1e6).toFixed(2) + " MB";
const parts = ["delve.wasm", "delve.js", "index.html", "assets"].map((name) => [name, sizes(join(site, name))]);
const all = parts.reduce((t, [, s]) => ({ raw: t.raw + s.raw, gzip: t.gzip + s.gzip }), { raw: 0, gzip: 0 });
console.log(
  `download: ${parts.map(([name, s]) => `${name} ${mb(s.raw)}`).join(", ")}; total ${mb(all.raw)} (${mb(
    all.gzip
  )} compressed)`
);
