// The browser build's cost: the CPU that headless chromium spends over 20 seconds of play on the
// game's page against a page that only runs requestAnimationFrame, and the size of the download.
//
//   node bench/web/page_cpu.mjs [SECONDS] [--threads] [--rounds N] [--site DIR]...
//                                                          (after scripts/web --build-only)
//
// --threads also names where each page's CPU goes: every thread of every chromium process (the
// renderer's main thread, its compositor and sound threads, the display compositor, the browser's
// sound service), as /proc counts them. --rounds N measures every page N times, interleaved, and
// gives the medians: the machine's load moves from one minute to the next, so one round alone says
// little. --site DIR measures that built site instead of the build's; given more than once, each of
// them (to weigh two builds against each other under the same load).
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

const args = process.argv.slice(2);
const valueOf = (flag) => args.flatMap((a, i) => (a === flag && i + 1 < args.length ? [args[i + 1]] : []));
const seconds = Number(args.find((a, i) => !a.startsWith("--") && !["--rounds", "--site"].includes(args[i - 1])) ?? 20);
const byThread = args.includes("--threads");
const rounds = Math.max(1, Number(valueOf("--rounds")[0] ?? 1));
const sites = valueOf("--site").length ? valueOf("--site") : [site];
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

const served = await Promise.all(sites.map((folder) => servedSite(folder)));
const pages = [
  { name: "empty", url: served[0].url + "empty.html", body: kEmptyPage },
  { name: "animation", url: served[0].url + "animation.html", body: kAnimatedPage },
  ...served.map(({ url }, i) => ({ name: sites.length > 1 ? `game ${i + 1}` : "game", url })),
];
const browser = await launch();
const measured = pages.map(() => []);
for (let round = 0; round < rounds; ++round)
  // Each round starts one page later, so that no page always follows the same one.
  for (let k = 0; k < pages.length; ++k) {
    const i = (k + round) % pages.length;
    measured[i].push(await measure(browser, pages[i].name, pages[i].url, pages[i].body));
  }
await browser.close();
for (const { server } of served) server.close();

const median = (xs) => {
  const sorted = [...xs].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
// One result per page: each figure the median of its rounds.
const results = measured.map((runs) => {
  const keys = [...new Set(runs.flatMap((r) => Object.keys(r.byType)))];
  return {
    name: runs[0].name,
    chromium: median(runs.map((r) => r.chromium)),
    renderer: median(runs.map((r) => r.renderer)),
    byType: Object.fromEntries(keys.map((t) => [t, median(runs.map((r) => r.byType[t] ?? 0))])),
  };
});

const percent = (x) => (100 * x).toFixed(1) + "%";
if (rounds > 1) {
  console.log(`${rounds} rounds of ${seconds} s, medians below; chromium's CPU round by round:`);
  for (const runs of measured) console.log(`${runs[0].name.padEnd(10)}  ${runs.map((r) => percent(r.chromium)).join(" ")}`);
}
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
const [e, a] = results;
const ratio = (x, y) => `chromium ${(x.chromium / y.chromium).toFixed(2)}x, renderer ${(x.renderer / y.renderer).toFixed(2)}x`;
for (const [i, g] of results.slice(2).entries()) {
  // The ratio of each round's own pair too: the pair shares the minute's load.
  const own = measured[i + 2].map((r, k) => (r.chromium / measured[1][k].chromium).toFixed(2));
  console.log(
    `${g.name} / empty page: ${ratio(g, e)}; animation / empty page: ${ratio(a, e)}; ${g.name} / animation: ${ratio(g, a)}` +
      (rounds > 1 ? ` (round by round ${own.join(", ")})` : "")
  );
}
const mb = (b) => (b / 1e6).toFixed(2) + " MB";
const parts = ["delve.wasm", "delve.js", "index.html", "assets"].map((name) => [name, sizes(join(sites[0], name))]);
const all = parts.reduce((t, [, s]) => ({ raw: t.raw + s.raw, gzip: t.gzip + s.gzip }), { raw: 0, gzip: 0 });
console.log(
  `download: ${parts.map(([name, s]) => `${name} ${mb(s.raw)}`).join(", ")}; total ${mb(all.raw)} (${mb(
    all.gzip
  )} compressed)`
);
