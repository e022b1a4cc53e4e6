// What the browser tests share: the built page served on 127.0.0.1, and Debian's chromium started
// headless through playwright-core (which never downloads a browser of its own).
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../../tools/web/serve.mjs";

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.DELVE_WEB_SITE ?? join(repository, "build/web/site");

// The browser on PATH, or the one DELVE_CHROMIUM names.
export function findChromium() {
  if (process.env.DELVE_CHROMIUM) return process.env.DELVE_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

// Flags for a closed network: nothing that phones home at start.
const kQuietFlags = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--autoplay-policy=no-user-gesture-required",
];

function chromiumPath() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error("no chromium on PATH (set DELVE_CHROMIUM)");
  return executablePath;
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: kQuietFlags });
}

// A browser whose profile lives in `folder`, as a player's does: not a private window, so that the
// page can be installed.
export async function launchKeeping(folder, options = {}) {
  return chromium.launchPersistentContext(folder, {
    executablePath: chromiumPath(),
    headless: true,
    args: kQuietFlags,
    ...options,
  });
}

// The built site (or `folder`, a copy of it) served on 127.0.0.1, on `port` or a free one.
export async function servedSite(folder = site, port = 0) {
  if (!existsSync(join(folder, "index.html")))
    throw new Error(`no page built in ${folder} (run scripts/web --build-only)`);
  return serve(folder, port);
}
