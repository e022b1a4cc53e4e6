// The browser build in a real browser: Debian's chromium, headless, driven by playwright-core. It
// plays the page with the mouse as a player would (the page's pointer events are the finger) and
// reads the game through the page's debug hook, window.delve.state().
//
//   node --test tests/web/browser_test.mjs      (after scripts/web --build-only)
//
// DELVE_EXE names the desktop game for the checks that a save moves between the two (default:
// build/default/delve); DELVE_SHOT where the screenshot goes (default: build/web/browser_test.png;
// the save controls' and the full screen's go beside it).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launch, launchKeeping, repository, servedSite, site } from "./browser.mjs";
import { wholeFont } from "./whole_font.mjs";

const kDesktop = process.env.DELVE_EXE ?? join(repository, "build/default/delve");
const kShot = process.env.DELVE_SHOT ?? join(repository, "build/web/browser_test.png");
const kControlsShot = join(kShot, "../browser_controls.png");
const kFullscreenShot = join(kShot, "../browser_fullscreen.png");
const kFontDir = process.env.DELVE_FONT_DIR ?? "/usr/share/fonts/truetype/nanum";
const kSave = "default1.ini";
// The battle area, the tab bar and the save button on the 720 x 1280 canvas.
const kBattle = [300, 260];
const tab = (n) => [72 + 144 * (n - 1), 1230];
// Fields that the save carries and that stand still in the first seconds after a load.
const kCarried = ["stage", "highstage", "plusstage", "money", "crystal", "weaponlevel", "monsterhp"].concat(
  [1, 2, 3, 4, 5, 6, 7, 8].map((n) => "m" + n)
);

let browser, server, url;
before(async () => {
  ({ server, url } = await servedSite());
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A page of a fresh browser profile (its own local storage), showing the game once it is ready.
async function openGame(context, address = url) {
  const page = await context.newPage();
  const failures = [];
  page.on("pageerror", (e) => failures.push(e.message));
  // The page says on the console when a picture, sound or font did not load.
  page.on("console", (m) => m.type() === "error" && failures.push(`${m.text()} (${m.location().url})`));
  await page.goto(address);
  await page.waitForFunction(() => window.delve && (window.delve.ready || window.delve.error), null, {
    timeout: 60000,
  });
  assert.equal(await page.evaluate(() => window.delve.error ?? null), null);
  page.failures = failures;
  return page;
}

const state = (page) => page.evaluate(() => window.delve.state());
// The state as --dump writes it: whether an object of the kind is live.
const hasKind = (s, kind) => s.objects.some((o) => o.kind === kind);

async function until(page, condition, what, timeout = 20000) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (condition(s)) return s;
    if (Date.now() > end) assert.fail(`${what} never came (frame ${s.frame})`);
    await page.waitForTimeout(100);
  }
}

// A click at a point of the canvas, wherever the page put the canvas.
async function tapAt(page, [x, y]) {
  const box = await page.locator("#game").boundingBox();
  await page.mouse.click(box.x + (x * box.width) / 720, box.y + (y * box.height) / 1280);
}

const stored = (page) => page.evaluate((name) => window.localStorage.getItem(name), kSave);

// The save file's bytes from the stored text: one character per byte, nothing above 255.
function bytesOf(text) {
  const bytes = Buffer.alloc(text.length);
  for (let i = 0; i < text.length; ++i) {
    assert.ok(text.charCodeAt(i) < 256, `character ${i} of the stored save is no byte`);
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

// Reversed and every byte negated: the INI text.
function unscrambled(bytes) {
  return Buffer.from(Uint8Array.from(bytes).reverse().map((b) => (256 - b) & 255)).toString("latin1");
}

const desktop = (args) =>
  execFileSync(kDesktop, args, {
    env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" },
    encoding: "utf8",
  });

// The desktop game's state after loading a save folder (its start-up frame only).
function desktopLoad(folder) {
  desktop(["--headless", "--frames", "1", "--save-dir", folder, "--dump", join(folder, "d.json")]);
  return JSON.parse(readFileSync(join(folder, "d.json"), "utf8"));
}

// A save folder of the desktop game after `frames` frames of the player robot.
function desktopPlayed(frames, seed) {
  const folder = mkdtempSync(join(tmpdir(), "delve-web-"));
  desktop(["--headless", "--frames", String(frames), "--autoplay", "--seed", String(seed), "--save-dir", folder]);
  return folder;
}


// Seeds the page's storage of a fresh profile before its first load, once.
async function seededContext(values) {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  await context.addInitScript((pairs) => {
    if (!window.sessionStorage.getItem("seeded")) {
      for (const [name, value] of pairs) window.localStorage.setItem(name, value);
      window.sessionStorage.setItem("seeded", "1");
    }
  }, Object.entries(values));
  return context;
}

const storedKeys = (page) => page.evaluate(() => Object.keys(window.localStorage).sort());
const hidePage = (page, hidden) =>
  page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

// Runs the game to frame `last` and holds it there: frames run only while the page is shown, and a
// look after each of the display's refreshes (the game's own comes first) hides it at that frame.
async function runTo(page, last) {
  const reached = await page.evaluate(
    (last) =>
      new Promise((done) => {
        const show = (h) => {
          Object.defineProperty(document, "hidden", { value: h, configurable: true });
          document.dispatchEvent(new Event("visibilitychange"));
        };
        const look = () => {
          const frame = window.delve.state().frame;
          if (frame < last) return requestAnimationFrame(look);
          show(true);
          done(frame);
        };
        show(false);
        requestAnimationFrame(look);
      }),
    last
  );
  assert.equal(reached, last, "the game ran past the frame it was to stop at");
}

function sameCarried(a, b, what) {
  for (const field of kCarried) assert.equal(a.wp1[field], b.wp1[field], `${what}: ${field}`);
}

test("plays in the page with the finger, at 30 frames a second, and keeps the progress over a reload", async () => {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  const page = await openGame(context);

  // The start-up cover keeps input shut for 90 frames.
  await until(page, (s) => s.frame >= 90 && !hasKind(s, "startback"), "the end of the start-up cover");

  // Taps on the battle area hit the monster once the hero fights: a tap's floating number rises.
  for (let tries = 0; !hasKind(await state(page), "userdamage_"); ++tries) {
    assert.ok(tries < 100, "no tap's floating number rose");
    await tapAt(page, kBattle);
    await page.waitForTimeout(100);
  }

  for (const n of [2, 3, 4, 5, 1]) {
    await tapAt(page, tab(n));
    await until(page, (s) => s.func.roomnumber === n && hasKind(s, `scroll${n}_`), `panel ${n}`);
  }

  // Thirty seconds of play, tapping as a player does.
  const first = await state(page);
  const start = Date.now();
  while (Date.now() - start < 30000) {
    await tapAt(page, kBattle);
    await page.waitForTimeout(150);
  }
  const played = await state(page);
  const seconds = (Date.now() - start) / 1000;
  const rate = (played.frame - first.frame) / seconds;
  assert.ok(played.frame - first.frame <= 30 * seconds + 2, `ran faster than 30 frames a second: ${rate}`);
  assert.ok(rate > 24, `ran only ${rate} frames a second`);
  const ore = (s) => [1, 2, 3, 4, 5, 6, 7, 8].reduce((sum, n) => sum + s.wp1["m" + n], 0);
  assert.ok(ore(played) > 0 && played.wp1.highstage > 1, "thirty seconds of play made no progress");

  // Only the page's own save as it closes can write the file now.
  await page.evaluate((name) => window.localStorage.removeItem(name), kSave);
  await page.reload();
  await page.waitForFunction(() => window.delve && window.delve.ready, null, { timeout: 60000 });
  const loaded = await until(page, (s) => s.frame >= 1, "the first frame after the reload");
  for (const field of ["highstage", "plusstage", "m1", "m2", "m3"])
    assert.ok(loaded.wp1[field] >= played.wp1[field], `${field} went back from ${played.wp1[field]}`);
  assert.ok(ore(loaded) >= ore(played));

  // The stored text is the desktop's save file, byte for byte: the desktop game loads it as it is.
  const bytes = bytesOf(await stored(page));
  const ini = unscrambled(bytes);
  assert.match(ini, /^\[w\]\n/);
  assert.equal(ini.trim().split("\n").length, 1 + 102);
  // "w6" is the floor (a floor whose monster lay dead when the page closed loads as the next one).
  assert.ok(Number(/\nw6=([^\n]*)/.exec(ini)[1]) >= played.wp1.stage);
  if (existsSync(kDesktop)) {
    const folder = mkdtempSync(join(tmpdir(), "delve-web-"));
    writeFileSync(join(folder, kSave), bytes);
    sameCarried(desktopLoad(folder), loaded, "the desktop game loading the page's save");
    rmSync(folder, { recursive: true, force: true });
  }

  await tapAt(page, kBattle);
  await page.waitForTimeout(4000);
  await page.screenshot({ path: kShot });
  console.log(`# screenshot: ${kShot}`);
  assert.deepEqual(page.failures, []);
  await context.close();
});

test("a save from the desktop plays on in the page", { skip: !existsSync(kDesktop) }, async () => {
  const folder = desktopPlayed(2500, 5);
  const played = desktopLoad(folder);
  assert.ok(played.wp1.highstage > 1);
  // The text to paste into the page's storage: the file's bytes as characters.
  const text = readFileSync(join(folder, kSave)).toString("latin1");
  rmSync(folder, { recursive: true, force: true });

  const context = await seededContext({ [kSave]: text });
  const page = await openGame(context);
  sameCarried(await until(page, (s) => s.frame >= 1, "the first frame"), played, "the page loading the desktop's save");
  await context.close();
});

test("the save moves desktop -> page -> desktop byte for byte; a file that does not load changes nothing", {
  skip: !existsSync(kDesktop),
}, async (t) => {
  const work = mkdtempSync(join(tmpdir(), "delve-web-"));
  // The page plays a save of its own; the desktop exports another.
  const pageFolder = desktopPlayed(1500, 6);
  const deskFolder = desktopPlayed(2500, 4);
  const backFolder = desktopPlayed(400, 7);
  t.after(() => {
    for (const folder of [work, pageFolder, deskFolder, backFolder]) rmSync(folder, { recursive: true, force: true });
  });
  const context = await seededContext({ [kSave]: readFileSync(join(pageFolder, kSave)).toString("latin1") });
  t.after(() => context.close());
  const brought = join(work, "brought.ini");
  assert.match(desktop(["--export-save", brought, "--save-dir", deskFolder]), /^exported /);
  const deskState = desktopLoad(deskFolder);

  const page = await openGame(context);
  await until(page, (s) => s.frame >= 91, "the end of the start-up cover");
  await hidePage(page, true);
  const storedPair = () =>
    page.evaluate((name) => [window.localStorage.getItem(name), window.localStorage.getItem(name + ".bak")], kSave);
  const [before, backupBefore] = await storedPair();
  assert.notEqual(before, null);
  const framesBefore = (await state(page)).frame;
  const notice = () => page.evaluate(() => document.getElementById("notice").textContent);

  // Files that are no save: refused with a message, the pair of stored saves as it was, the game
  // played on as it was.
  const good = readFileSync(brought);
  const huge = join(work, "huge.ini");
  writeFileSync(huge, "");
  truncateSync(huge, 100 * 1024 * 1024);
  const fileOf = (name, buffer) => ({ name, mimeType: "application/octet-stream", buffer });
  const refused = [
    ["empty", fileOf("empty.ini", Buffer.alloc(0)), "빈 파일"],
    // Stored reversed: the cut takes the section header, though most key lines remain.
    ["cut short", fileOf("cut.ini", good.subarray(0, good.length - 4)), "저장 파일이 아닙니다"],
    ["a picture", join(site, "icons/64x64.png"), "저장 파일이 아닙니다"],
    ["100 MB", huge, "너무 큰 파일"],
  ];
  for (const [what, file, message] of refused) {
    await page.evaluate(() => (document.getElementById("notice").textContent = ""));
    await page.setInputFiles("#import-file", file);
    const said = await (async () => {
      for (let tries = 0; tries < 100; ++tries) {
        const text = await notice();
        if (text) return text;
        await page.waitForTimeout(50);
      }
      assert.fail(`${what}: no notice`);
    })();
    assert.ok(said.includes(message) && said.includes("아무것도 바뀌지 않았습니다"), `${what}: ${said}`);
    assert.deepEqual(await storedPair(), [before, backupBefore], `${what} changed the stored saves`);
    assert.equal((await state(page)).frame, framesBefore, `${what} restarted the game`);
  }

  // The desktop's file: installed as it is, the save it replaced kept as the backup, and the game
  // starts again from it.
  await page.setInputFiles("#import-file", brought);
  const installed = await (async () => {
    for (let tries = 0; tries < 100; ++tries) {
      const pair = await storedPair();
      if (pair[0] !== before) return pair;
      await page.waitForTimeout(50);
    }
    assert.fail("the good file was not installed: " + (await notice()));
  })();
  assert.deepEqual(bytesOf(installed[0]), good, "the page's save is not the desktop's file byte for byte");
  assert.equal(installed[1], before, "the replaced save is not the backup");
  assert.equal(await notice(), "저장 파일을 가져왔습니다. 전의 저장은 백업으로 남겨 두었습니다.");
  await hidePage(page, false);
  const restarted = await until(page, (s) => s.frame >= 1 && s.frame < 100, "the new game's first frames");
  sameCarried(restarted, deskState, "the page after the import");
  await page.screenshot({ path: kControlsShot });
  console.log(`# screenshot of the save controls: ${kControlsShot}`);

  // Out of the page again: the download is the stored save as the export wrote it.
  const [download, storedAtExport] = await Promise.all([
    page.waitForEvent("download"),
    page.evaluate((name) => {
      document.getElementById("export-save").click();
      return window.localStorage.getItem(name);
    }, kSave),
  ]);
  assert.equal(download.suggestedFilename(), kSave);
  const taken = join(work, "taken.ini");
  await download.saveAs(taken);
  assert.deepEqual(readFileSync(taken), bytesOf(storedAtExport));

  // And into another desktop save folder: the same bytes, the same game.
  const replaced = readFileSync(join(backFolder, kSave));
  assert.match(desktop(["--import-save", taken, "--save-dir", backFolder]), /the save it replaced is kept as/);
  assert.deepEqual(readFileSync(join(backFolder, kSave)), readFileSync(taken));
  assert.deepEqual(readFileSync(join(backFolder, kSave + ".bak")), replaced);
  sameCarried(desktopLoad(backFolder), restarted, "the desktop loading the page's file");

  assert.deepEqual(page.failures, []);
});

test("a stored save that cannot be read is kept, and the page plays on from its backup", { skip: !existsSync(kDesktop) }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "delve-web-"));
  execFileSync(kDesktop, ["--headless", "--frames", "2500", "--autoplay", "--seed", "7", "--save-dir", folder], {
    env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" },
  });
  const desktop = desktopLoad(folder);
  const good = readFileSync(join(folder, kSave)).toString("latin1");
  rmSync(folder, { recursive: true, force: true });
  // As a save that went through a text decoder: a character that is no byte.
  const broken = good.slice(0, 40) + "\u0100" + good.slice(40);

  // A good backup: the game goes on from it, keeps the broken value under a key of its own, says
  // so, and saves again.
  let context = await seededContext({ [kSave]: broken, [kSave + ".bak"]: good });
  let page = await openGame(context);
  sameCarried(await until(page, (s) => s.frame >= 1, "the first frame"), desktop, "the page loading the backup");
  const kept = (await storedKeys(page)).filter((k) => k.startsWith(kSave + ".unreadable-"));
  assert.equal(kept.length, 1, `kept under a key of its own: ${await storedKeys(page)}`);
  assert.equal(await page.evaluate((k) => window.localStorage.getItem(k), kept[0]), broken);
  assert.match(await page.locator("#notice").innerText(), new RegExp(kept[0].replaceAll(".", "\\.")));
  await hidePage(page, true);
  assert.match(unscrambled(bytesOf(await stored(page))), /^\[w\]\n/);
  await context.close();

  // Neither readable: the game stops at once, says why, and writes over neither.
  context = await seededContext({ [kSave]: broken, [kSave + ".bak"]: broken });
  page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.delve && window.delve.error, null, { timeout: 60000 });
  assert.match(await page.evaluate(() => window.delve.error), /cannot read .*default1\.ini.*no byte/);
  await page.waitForTimeout(1000);
  await hidePage(page, true);
  assert.deepEqual(await storedKeys(page), [kSave, kSave + ".bak"]);
  assert.equal(await stored(page), broken);
  assert.equal(await page.evaluate((k) => window.localStorage.getItem(k), kSave + ".bak"), broken);
  await context.close();
});

test("Escape is the back key; a hidden page saves at once", async () => {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  const page = await openGame(context);
  await until(page, (s) => s.frame >= 91, "the end of the start-up cover");

  await page.keyboard.press("Escape");
  await until(page, (s) => hasKind(s, "qpopup"), "the quit confirmation");

  await page.evaluate((name) => window.localStorage.removeItem(name), kSave);
  const hide = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  await hide(true);
  assert.notEqual(await stored(page), null, "going to the background kept nothing");
  // Time away does not count: no frames run while hidden.
  const away = (await state(page)).frame;
  await page.waitForTimeout(1000);
  assert.equal((await state(page)).frame, away);
  await hide(false);
  await until(page, (s) => s.frame > away + 10, "frames after coming back");
  await context.close();
});

// Reloads the page and waits for its game, through the page's own reload when a new build takes over.
async function startAgain(page) {
  // Under a heavy load chromium now and then never commits a reload that a worker answers: the
  // player would reload again, and so does the test (a page that never starts still fails it).
  for (let tries = 1; ; ++tries) {
    try {
      await page.reload({ waitUntil: "commit", timeout: 20000 });
      break;
    } catch (e) {
      // The page's own reload, a worker taking over, replaced ours: that start is the one awaited.
      if (/ERR_ABORTED|frame was detached/.test(e.message)) break;
      if (tries === 3 || !/Timeout/.test(e.message)) throw e;
    }
  }
  for (;;) {
    try {
      await page.waitForFunction(() => window.delve && window.delve.ready, null, { timeout: 60000 });
      return;
    } catch (e) {
      if (!/context was destroyed|navigat/i.test(e.message)) throw e;
    }
  }
}

// The version and the list of files that the build wrote into a site's service worker.
function workerOf(folder) {
  const text = readFileSync(join(folder, "service-worker.js"), "utf8");
  return {
    version: JSON.parse(/const kVersion = ("[^"]*");/.exec(text)[1]),
    files: JSON.parse(/const kFiles = (\[[^\n]*\]);/.exec(text)[1]),
  };
}

// What the page's origin keeps: the names of its caches and the addresses in each.
const caches = (page) =>
  page.evaluate(async () => {
    const kept = {};
    for (const name of await window.caches.keys())
      kept[name] = (await (await window.caches.open(name)).keys()).map((r) => new URL(r.url).pathname);
    return kept;
  });

test("installs, plays on with the server gone, and a new build replaces the cache whole", async (t) => {
  // A copy of the site, so that a new build of it can be made here.
  const work = mkdtempSync(join(tmpdir(), "delve-web-"));
  const copy = join(work, "site");
  cpSync(site, copy, { recursive: true });
  const first = workerOf(copy);
  assert.ok(first.files.includes("delve.wasm") && first.files.includes("index.html"));
  assert.ok(first.files.some((f) => f.startsWith("assets/") && f.endsWith(".png")));
  assert.ok(first.files.includes("manifest.webmanifest") && first.files.includes("icons/256x256.png"));

  let { server, url: address } = await servedSite(copy);
  const port = server.address().port;
  const context = await launchKeeping(join(work, "profile"), { viewport: { width: 450, height: 800 } });
  // Whatever fails, nothing is left running.
  t.after(async () => {
    await context.close();
    server.close();
    server.closeAllConnections();
    rmSync(work, { recursive: true, force: true });
  });
  const page = await openGame(context, address);

  // Everything of the build is kept on the first load, in a cache of its version: the worker is
  // ready once it installed, which it does only with every file in.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const stored = await caches(page);
  assert.deepEqual(Object.keys(stored), ["delve-" + first.version]);
  assert.deepEqual(
    stored["delve-" + first.version].sort(),
    ["/"].concat(first.files.map((f) => "/" + f)).sort(),
    "the cache does not hold exactly the build's files"
  );

  // The browser can install it: a manifest it understands, icons, a worker that answers offline.
  const cdp = await context.newCDPSession(page);
  assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  await cdp.detach();
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.orientation, "portrait");
  const sizes = ["16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"];
  assert.deepEqual(parsed.icons.map((i) => i.sizes), sizes);

  // The footer names the build as the desktop program does.
  const footer = await page.evaluate(() => document.getElementById("version").textContent);
  assert.match(footer, /^Delve .* \(commit /);
  if (existsSync(kDesktop)) assert.equal(footer, desktop(["--version"]).trim());

  // No server: a reload plays on from the cache.
  const stop = () =>
    new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    });
  await stop();
  await assert.rejects(fetch(address), "the server still answers");
  await page.reload();
  await page.waitForFunction(() => window.delve && window.delve.ready, null, { timeout: 60000 });
  const floorLabel = (s) => s.texts.some((t) => /^지하 \d+층$/.test(t.text));
  const offline = await until(page, (s) => s.frame >= 95 && floorLabel(s), "play, server gone");
  assert.ok(hasKind(offline, "above"));

  // A new build on the same address: its worker waits while the old page plays, takes over when
  // the page starts again, and leaves only its own cache, never the old wasm beside new assets.
  const index = join(copy, "index.html");
  writeFileSync(index, readFileSync(index, "utf8").replace("<title>Delve</title>", "<title>Delve, rebuilt</title>"));
  const worker = join(repository, "src/platform/web/service-worker.js");
  execFileSync("node", [join(repository, "tools/web/offline_files.mjs"), copy, worker]);
  const second = workerOf(copy);
  assert.notEqual(second.version, first.version);
  ({ server } = await servedSite(copy, port));
  // The first start finds the new worker and lets it fetch the new build; the next start, once it
  // is ready, hands over to it. The browser may also hand over by itself as the old page goes.
  for (let starts = 0; (await page.title()) !== "Delve, rebuilt"; ++starts) {
    assert.ok(starts < 4, "the new build never took over");
    await startAgain(page);
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !r.installing), null, {
      timeout: 60000,
      polling: 200,
    });
  }
  assert.deepEqual(Object.keys(await caches(page)), ["delve-" + second.version]);
  await stop();
  await page.reload();
  await page.waitForFunction(() => window.delve && window.delve.ready, null, { timeout: 60000 });
  assert.equal(await page.title(), "Delve, rebuilt");

  // The browser's own checks for a newer worker meet the stopped server; a file the page misses
  // still fails here through the page's own "missing" lines.
  assert.deepEqual(page.failures.filter((f) => !/ERR_CONNECTION_REFUSED/.test(f)), []);
});

test("a button beside the canvas and a double-click ask for full screen, letterboxed", async (t) => {
  const context = await browser.newContext({ viewport: { width: 1000, height: 700 } });
  t.after(() => context.close());
  const page = await openGame(context);
  const layout = () =>
    page.evaluate(() => {
      const box = document.getElementById("game").getBoundingClientRect();
      return { full: document.fullscreenElement?.id ?? null, box: [box.x, box.y, box.width, box.height] };
    });
  const windowed = await layout();
  assert.equal(windowed.full, null);
  assert.ok(windowed.box[3] < 700, "the footer has no room under the canvas");

  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  const full = await layout();
  assert.equal(full.full, "stage");
  // The whole height, 9:16, in the middle.
  assert.deepEqual(full.box.map(Math.round), [Math.round((1000 - 700 * 9 / 16) / 2), 0, Math.round(700 * 9 / 16), 700]);
  await until(page, (s) => s.frame >= 90 && !hasKind(s, "startback"), "the end of the start-up cover");
  await page.screenshot({ path: kFullscreenShot });
  console.log(`# screenshot of full screen: ${kFullscreenShot}`);
  // A tap in full screen lands where it is drawn: the tab bar's second tab.
  await page.mouse.click(full.box[0] + (216 * full.box[2]) / 720, (1230 * full.box[3]) / 1280);
  await until(page, (s) => s.func.roomnumber === 2, "the second tab, tapped in full screen");

  await page.dblclick("#game");
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.dblclick("#game");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.deepEqual(page.failures, []);
});

// The canvas's size in pixels against the device pixels it is shown on (which the browser may
// round either way).
const fitsItsBox = ({ pixels, shown }) => pixels.every((p, i) => Math.abs(p - shown[i]) < 1);
const canvasFit = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById("game");
    const box = canvas.getBoundingClientRect();
    return { pixels: [canvas.width, canvas.height], shown: [box.width, box.height].map((v) => v * devicePixelRatio) };
  });

// Pixels where the canvas differs from the frame on it drawn again whole, and a sum of the
// canvas's pixels (to tell that the picture moved between two looks). One task: no frame between.
const redrawnAgainstWhole = (page) =>
  page.evaluate(() => {
    const canvas = document.getElementById("game");
    const g = canvas.getContext("2d");
    const drawn = g.getImageData(0, 0, canvas.width, canvas.height).data;
    window.delve.redrawWhole();
    const whole = g.getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0,
      sum = 0;
    for (let i = 0; i < drawn.length; i += 4) {
      if (drawn[i] !== whole[i] || drawn[i + 1] !== whole[i + 1] || drawn[i + 2] !== whole[i + 2]) ++differing;
      sum = (sum * 31 + drawn[i] + drawn[i + 1] * 7 + drawn[i + 2] * 13) % 1000000007;
    }
    return { differing, sum, frame: window.delve.state().frame };
  });

test("the canvas holds the pixels it shows, and the changed parts draw what the whole frame draws", async (t) => {
  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  t.after(() => context.close());
  const page = await openGame(context);
  const small = await canvasFit(page);
  assert.ok(fitsItsBox(small), `${small.pixels} pixels shown on ${small.shown}`);
  assert.ok(small.pixels[0] < 720, `the canvas holds ${small.pixels} pixels`);

  // Fights, walks, taps' numbers and floor fades, drawn a part at a time at a scale of about 0.58.
  await until(page, (s) => s.frame >= 90 && !hasKind(s, "startback"), "the end of the start-up cover");
  const sums = new Set();
  let last = 0;
  for (let look = 0; look < 40; ++look) {
    if (look % 3 === 0) await tapAt(page, kBattle);
    await page.waitForTimeout(150 + (look % 5) * 40);
    const seen = await redrawnAgainstWhole(page);
    assert.equal(seen.differing, 0, `${seen.differing} pixels of frame ${seen.frame} differ from the whole drawing`);
    assert.ok(seen.frame > last, "the game runs between the looks");
    last = seen.frame;
    sums.add(seen.sum);
  }
  assert.ok(sums.size > 30, `the picture changes between the looks (${sums.size} pictures in 40 looks)`);

  // A larger page: more pixels, the frame drawn again at once, taps still where they are drawn.
  await page.setViewportSize({ width: 640, height: 1100 });
  await page.waitForFunction(() => document.getElementById("game").width > 500);
  const large = await canvasFit(page);
  assert.ok(fitsItsBox(large), `${large.pixels} pixels shown on ${large.shown}`);
  assert.equal((await redrawnAgainstWhole(page)).differing, 0);
  await tapAt(page, tab(2));
  await until(page, (s) => s.func.roomnumber === 2, "the second tab, tapped on the larger canvas");
  // Larger than the game's own size, the canvas keeps 720 x 1280 and the browser scales it.
  await page.setViewportSize({ width: 1600, height: 2400 });
  await page.waitForFunction(() => document.getElementById("game").getBoundingClientRect().height > 1300);
  await page.waitForTimeout(200);
  assert.deepEqual((await canvasFit(page)).pixels, [720, 1280]);
  assert.deepEqual(page.failures, []);
});

// Shows tabs 1 to 5 in turn, each at the same frame of every run, and calls `look` at each: input
// waits while the page is hidden, and until the hero's first swing nothing drawn depends on the
// random stream, so every run draws the same.
async function atEachTab(page, look) {
  await hidePage(page, true);
  let frame = 95;
  await runTo(page, frame);
  for (const n of [1, 2, 3, 4, 5]) {
    await tapAt(page, tab(n));
    await runTo(page, (frame += 3));
    assert.equal((await state(page)).func.roomnumber, n);
    await look(n);
  }
}

const canvasPicture = (page) => page.evaluate(() => document.getElementById("game").toDataURL("image/png"));

// How many pixels of the canvas differ from a picture of it.
const differingPixels = (page, picture) =>
  page.evaluate(async (picture) => {
    const image = new Image();
    image.src = picture;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const box = [0, 0, canvas.width, canvas.height];
    const want = g.getImageData(...box).data;
    const have = document.getElementById("game").getContext("2d").getImageData(...box).data;
    let pixels = 0;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++pixels;
    return pixels;
  }, picture);

test("the game's cut fonts draw tabs 1 to 5 exactly as the whole fonts", async () => {
  const catalogue = readFileSync(join(site, "assets/catalogue.txt"), "utf8");
  const fontFiles = [...new Set([...catalogue.matchAll(/^font .* file=([^ \n]+)/gm)].map((m) => m[1]))];
  assert.ok(fontFiles.length >= 2);

  let context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  const cut = [];
  await atEachTab(await openGame(context), async () => cut.push(await canvasPicture(context.pages()[0])));
  await context.close();

  context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  for (const file of fontFiles) {
    const whole = wholeFont(join(kFontDir, file.replace(/\.[^.]*$/, ".ttf")));
    await context.route(`**/assets/${file}`, (route) => route.fulfill({ body: whole, contentType: "font/ttf" }));
  }
  const page = await openGame(context);
  const fetched = await page.evaluate(() =>
    performance.getEntriesByType("resource").filter((e) => /\.woff2$/.test(e.name)).map((e) => e.decodedBodySize)
  );
  assert.ok(fetched.length === fontFiles.length && fetched.every((bytes) => bytes > 1e6), `fonts of ${fetched} bytes`);
  await atEachTab(page, async (n) =>
    assert.equal(await differingPixels(page, cut[n - 1]), 0, `tab ${n} differs between the cut and the whole fonts`)
  );
  await context.close();
});
