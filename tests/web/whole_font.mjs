// Debian's whole Nanum font as a browser takes it, for comparing the game's cut fonts against: the
// TrueType file without its VTT tables (TSI0 .. TSI5), the hinting sources of the font editor, which
// no renderer reads and which browsers refuse when one is empty, as in Debian's Nanum fonts.
import { readFileSync } from "node:fs";

export function wholeFont(path) {
  const font = readFileSync(path);
  const count = font.readUInt16BE(4);
  const tables = [];
  for (let i = 0; i < count; ++i) {
    const at = 12 + 16 * i;
    const tag = font.toString("latin1", at, at + 4);
    if (/^TSI[0-5]$/.test(tag)) continue;
    const offset = font.readUInt32BE(at + 8);
    tables.push({
      tag,
      checksum: font.readUInt32BE(at + 4),
      data: font.subarray(offset, offset + font.readUInt32BE(at + 12)),
    });
  }

  const pad = (n) => (n + 3) & ~3;
  const header = 12 + 16 * tables.length;
  const out = Buffer.alloc(header + tables.reduce((sum, t) => sum + pad(t.data.length), 0));
  out.writeUInt32BE(font.readUInt32BE(0), 0);
  out.writeUInt16BE(tables.length, 4);
  const power = 2 ** Math.floor(Math.log2(tables.length));
  out.writeUInt16BE(power * 16, 6);
  out.writeUInt16BE(Math.log2(power), 8);
  out.writeUInt16BE(tables.length * 16 - power * 16, 10);
  let offset = header;
  let headAt = -1;
  tables.forEach((t, i) => {
    const at = 12 + 16 * i;
    out.write(t.tag, at, "latin1");
    out.writeUInt32BE(t.checksum, at + 4);
    out.writeUInt32BE(offset, at + 8);
    out.writeUInt32BE(t.data.length, at + 12);
    t.data.copy(out, offset);
    if (t.tag === "head") headAt = offset;
    offset += pad(t.data.length);
  });
  // The whole file's checksum moved with the tables: head's adjustment makes it the magic number.
  if (headAt >= 0) {
    out.writeUInt32BE(0, headAt + 8);
    let sum = 0;
    for (let i = 0; i < out.length; i += 4) sum = (sum + out.readUInt32BE(i)) >>> 0;
    out.writeUInt32BE((0xb1b0afba - sum) >>> 0, headAt + 8);
  }
  return out;
}
