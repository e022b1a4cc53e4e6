// Draws every picture of the catalogue into the assets folder and its sounds, as WAV named by the
// sound (the build encodes them into the files the game plays), into a folder of their own; on
// request a contact sheet of all pictures for review.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kit.h"
#include "sounds.h"

namespace {

using namespace delve;
using namespace delve::art;

using Painter = bool (*)(Studio&, const SpriteInfo&, int, Image&);
// Tried in order; the first family that knows the name draws it.
constexpr Painter kFamilies[] = {paintMonster, paintHero, paintWeapon,  paintBattle, paintLoot,
                                 paintPet,     paintIcon, paintControl, paintScreen, paintAnswer};

// Turns a catalogue into picture, sound and icon files. main fills one Options from flag and value
// pairs, and run loads the catalogue, draws each selected picture as a strip and saves it, then
// writes sounds, icons and the contact sheet in that order. drawStrip offers every frame to the
// painter families, and savePng is the single way out for pictures. A failed write ends the run
// with exit code 1, as does an exception caught in main; files written before it stay.
struct Options {
  std::string catalogue, out, sounds, sheet, only, icons, fontDir = "/usr/share/fonts/truetype/nanum";
};

// A picture without a see-through pixel is saved without alpha, which tells the game before it
// reads the pixels that three bytes a pixel hold it.
bool savePng(const Image& img, const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes = img.bytes();
  bool opaque = true;
  for (std::size_t i = 3; i < bytes.size() && opaque; i += 4) opaque = bytes[i] == 255;
  if (opaque) {
    // Packs RGBA to RGB inside the same buffer. The write position never passes the read position,
    // so going forwards loses nothing: pixel 1 moves from bytes 4-6 to 3-5, and two pixels shrink
    // from 8 bytes to 6.
    for (std::size_t i = 0, o = 0; i < bytes.size(); i += 4, o += 3)
      std::copy_n(bytes.begin() + std::ptrdiff_t(i), 3, bytes.begin() + std::ptrdiff_t(o));
    bytes.resize(bytes.size() / 4 * 3);
  }
  // The surface only borrows the bytes, so the vector has to live until the surface is freed. Rows
  // are packed without padding, hence a pitch of width times 3 or 4.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      bytes.data(), img.width(), img.height(), opaque ? 24 : 32, img.width() * (opaque ? 3 : 4),
      opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// The whole strip of one picture, frames side by side.
Image drawStrip(Studio& studio, const SpriteInfo& s) {
  Image strip(s.width * s.frames, s.height);
  for (int f = 0; f < s.frames; ++f) {
    // Each frame starts on an image of its own, and a painter that declines must leave it
    // untouched, since the next one gets the same image.
    Image frame(s.width, s.height);
    bool drawn = false;
    for (Painter p : kFamilies)
      if ((drawn = p(studio, s, f, frame))) break;
    if (!drawn) throw std::runtime_error("no painter knows the picture '" + s.name + "'");
    strip.draw(frame, float(f * s.width), 0);
  }
  return strip;
}

struct Thumb {
  std::string name;
  Image image;
};

// One sheet of every picture: all its frames scaled into a cell over a checkerboard, its name below.
Image contactSheet(Studio& studio, const std::vector<Thumb>& thumbs) {
  constexpr int kCellW = 250, kCellH = 200, kPicH = 170, kColumns = 8;
  // Rounds up, so 9 pictures need (9 + 7) / 8 = 2 rows; with none selected, the sheet below still
  // gets the height of one row.
  const int rows = (int(thumbs.size()) + kColumns - 1) / kColumns;
  Image sheet(kCellW * kColumns, kCellH * std::max(rows, 1));
  sheet.fillRect(0, 0, sheet.width(), sheet.height(), rgb(0x201a26));
  TextStyle label;
  label.size = 15;
  label.bold = false;
  label.colour = rgb(0xf0e8ff);
  for (std::size_t i = 0; i < thumbs.size(); ++i) {
    const int cx = int(i % kColumns) * kCellW, cy = int(i / kColumns) * kCellH;
    for (int y = 0; y < kPicH; y += 10)
      for (int x = 0; x < kCellW - 10; x += 10)
        sheet.fillRect(cx + 5 + x, cy + 5 + y, 10, 10, ((x + y) / 10) % 2 ? rgb(0x4a4452) : rgb(0x5a5462));
    const Image& img = thumbs[i].image;
    // The largest scale that fits the 240 by 170 picture area, at most double size. A 720 by 440
    // strip gets min(2, 0.333, 0.386) = 0.333 and ends up about 240 by 146, centred.
    const float k = std::min({2.0f, float(kCellW - 10) / img.width(), float(kPicH) / img.height()});
    const int w = std::max(1, int(img.width() * k)), h = std::max(1, int(img.height() * k));
    sheet.drawScaled(img, cx + 5 + (kCellW - 10 - w) / 2, cy + 5 + (kPicH - h) / 2, w, h);
    studio.text.draw(sheet, thumbs[i].name, cx + kCellW / 2.0f, cy + kPicH + 16, label);
  }
  return sheet;
}

// The program's icon at the desktop's sizes, NxN.png, each drawn at its own size.
bool writeIcons(Studio& studio, const std::filesystem::path& folder) {
  const SpriteInfo* info = studio.catalogue.sprite("app_icon");
  if (!info) throw std::runtime_error("the catalogue has no app_icon");
  std::filesystem::create_directories(folder);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    SpriteInfo sized = *info;
    sized.width = sized.height = size;
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    if (!savePng(drawStrip(studio, sized), folder / name)) {
      std::fprintf(stderr, "cannot write %s: %s\n", name.c_str(), SDL_GetError());
      return false;
    }
  }
  return true;
}

int run(const Options& o) {
  const Catalogue catalogue = Catalogue::load(o.catalogue);
  Text text(o.fontDir);
  // Studio holds references, so text and catalogue are declared before it and must outlive it.
  Studio studio{text, catalogue};
  if (!o.out.empty()) std::filesystem::create_directories(o.out);
  std::vector<Thumb> thumbs;
  for (const SpriteInfo& s : catalogue.sprites()) {
    if (!startsWith(s.name, o.only)) continue;
    // Drawing happens whatever outputs were asked for, so even a sounds-only run stops at a
    // selected picture that no painter knows.
    Image strip = drawStrip(studio, s);
    if (!o.out.empty() && !savePng(strip, std::filesystem::path(o.out) / (s.name + ".png"))) {
      std::fprintf(stderr, "cannot write %s.png: %s\n", s.name.c_str(), SDL_GetError());
      return 1;
    }
    // The strip is moved away here, so saving it has to come first.
    if (!o.sheet.empty()) thumbs.push_back({s.name, std::move(strip)});
  }
  if (!o.sounds.empty()) {
    std::filesystem::create_directories(o.sounds);
    for (const SoundInfo& s : catalogue.sounds()) {
      if (!startsWith(s.name, o.only)) continue;
      if (!writeSound(s.name, std::filesystem::path(o.sounds) / (s.name + ".wav"))) {
        std::fprintf(stderr, "cannot write %s.wav\n", s.name.c_str());
        return 1;
      }
    }
  }
  // Icons ignore the --only prefix, which filters pictures and sounds alone.
  if (!o.icons.empty() && !writeIcons(studio, o.icons)) return 1;
  if (!o.sheet.empty() && !savePng(contactSheet(studio, thumbs), o.sheet)) {
    std::fprintf(stderr, "cannot write %s\n", o.sheet.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string* target = arg == "--catalogue"       ? &o.catalogue
                          : arg == "--out"           ? &o.out
                          : arg == "--sounds"        ? &o.sounds
                          : arg == "--contact-sheet" ? &o.sheet
                          : arg == "--only"          ? &o.only
                          : arg == "--icons"         ? &o.icons
                          : arg == "--fonts"         ? &o.fontDir
                                                     : nullptr;
    // A flag at the very end has no value and is rejected like an unknown one. A value is taken as
    // it stands, even if it begins with dashes, and a repeated flag keeps the last value.
    if (!target || i + 1 >= argc) {
      std::fprintf(stderr, "bad argument '%s'\n", arg.c_str());
      target = nullptr;
    }
    if (!target) {
      std::fprintf(
          stderr,
          "usage: delve_assetgen --catalogue FILE [--out DIR] [--sounds DIR] [--contact-sheet FILE.png]"
          " [--only PREFIX] [--icons DIR] [--fonts DIR]\n");
      return 2;
    }
    *target = argv[++i];
  }
  // Needs the catalogue and at least one output; --only and --fonts don't count as outputs. Misuse
  // exits with 2, a failed run with 1.
  if (o.catalogue.empty() || (o.out.empty() && o.sounds.empty() && o.sheet.empty() && o.icons.empty())) {
    std::fprintf(
        stderr,
        "usage: delve_assetgen --catalogue FILE [--out DIR] [--sounds DIR] [--contact-sheet FILE.png]\n");
    return 2;
  }
  try {
    return run(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
