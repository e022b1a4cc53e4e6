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

export async function launch() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error("no chromium on PATH (set DELVE_CHROMIUM)");
  return chromium.launch({ executablePath, headless: true, args: kQuietFlags });
}

export async function servedSite() {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no page built in ${site} (run scripts/web --build-only)`);
  return serve(site, 0);
}
