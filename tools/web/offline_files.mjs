// Writes the site's service worker: `node offline_files.mjs SITE TEMPLATE` lists every file in
// SITE (whatever the build put there), takes a hash of their names and bytes as the build's
// version, and writes TEMPLATE into SITE/service-worker.js with the two filled in. Run after
// everything else of the site is in place.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative, sep } from "node:path";

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error("usage: node offline_files.mjs SITE TEMPLATE");
  process.exit(2);
}
const kWorker = "service-worker.js";

function filesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? filesUnder(path) : [path];
  });
}

const files = filesUnder(site)
  .map((path) => relative(site, path).split(sep).join("/"))
  .filter((name) => name !== kWorker && !name.startsWith("."))
  .sort();
const hash = createHash("sha256");
for (const name of files) {
  hash.update(name + "\0");
  hash.update(readFileSync(join(site, name)));
}
const version = hash.digest("hex").slice(0, 16);
const worker = readFileSync(template, "utf8")
  .replace('"@DELVE_SITE_VERSION@"', JSON.stringify(version))
  .replace('"@DELVE_SITE_FILES@"', JSON.stringify(files.map(encodeURI)));
writeFileSync(join(site, kWorker), worker);
console.log(`service worker ${version}: ${files.length} files`);
