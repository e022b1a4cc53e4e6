// The browser build in a real browser: Debian's chromium, headless, driven by playwright-core. It
// plays the page with the mouse as a player would (the page's pointer events are the finger) and
// reads the game through the page's debug hook, window.delve.state().
//
//   node --test tests/web/browser_test.mjs      (after scripts/web --build-only)
//
// DELVE_EXE names the desktop game for the checks that a save moves between the two (default:
// build/default/delve); DELVE_SHOT where the screenshot goes (default: build/web/browser_test.png).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launch, repository, servedSite } from "./browser.mjs";

const kDesktop = process.env.DELVE_EXE ?? join(repository, "build/default/delve");
const kShot = process.env.DELVE_SHOT ?? join(repository, "build/web/browser_test.png");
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
async function openGame(context) {
  const page = await context.newPage();
  const failures = [];
  page.on("pageerror", (e) => failures.push(e.message));
  await page.goto(url);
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

// The desktop game's state after loading a save folder (its start-up frame only).
function desktopLoad(folder) {
  execFileSync(kDesktop, ["--headless", "--frames", "1", "--save-dir", folder, "--dump", join(folder, "d.json")], {
    env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" },
  });
  return JSON.parse(readFileSync(join(folder, "d.json"), "utf8"));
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
  const folder = mkdtempSync(join(tmpdir(), "delve-web-"));
  execFileSync(kDesktop, ["--headless", "--frames", "2500", "--autoplay", "--seed", "5", "--save-dir", folder], {
    env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" },
  });
  const desktop = desktopLoad(folder);
  assert.ok(desktop.wp1.highstage > 1);
  // The text to paste into the page's storage: the file's bytes as characters.
  const text = readFileSync(join(folder, kSave)).toString("latin1");
  rmSync(folder, { recursive: true, force: true });

  const context = await browser.newContext({ viewport: { width: 450, height: 800 } });
  await context.addInitScript(
    ([name, value]) => {
      if (!window.sessionStorage.getItem("seeded")) {
        window.localStorage.setItem(name, value);
        window.sessionStorage.setItem("seeded", "1");
      }
    },
    [kSave, text]
  );
  const page = await openGame(context);
  sameCarried(await until(page, (s) => s.frame >= 1, "the first frame"), desktop, "the page loading the desktop's save");
  await context.close();
});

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
