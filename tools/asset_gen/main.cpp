// Draws every picture and sound of the catalogue into the assets folder.
// Placeholder art for now: each frame a flat tinted box with an outline, each sound a short tone.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/catalogue.h"

namespace {

std::uint32_t hashName(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

bool writeSprite(const delve::SpriteInfo& s, const std::filesystem::path& out) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width * s.frames, s.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const std::uint32_t h = hashName(s.name);
  const std::uint8_t r = 80 + h % 150, g = 80 + (h >> 8) % 150, b = 80 + (h >> 16) % 150;
  for (int f = 0; f < s.frames; ++f) {
    SDL_Rect outer{f * s.width, 0, s.width, s.height};
    SDL_FillRect(surface, &outer, SDL_MapRGBA(surface->format, 30, 30, 40, 255));
    SDL_Rect inner{f * s.width + 2, 2, s.width - 4, s.height - 4};
    SDL_FillRect(surface, &inner, SDL_MapRGBA(surface->format, r, g, b, 255));
  }
  bool ok = IMG_SavePNG(surface, (out / (s.name + ".png")).string().c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool writeTone(const delve::SoundInfo& s, const std::filesystem::path& out) {
  const int rate = 22050;
  const int samples = rate / 8;
  std::vector<std::int16_t> pcm(samples);
  for (int i = 0; i < samples; ++i)
    pcm[i] = std::int16_t(3000 * std::sin(2 * M_PI * (440 + 60 * s.number) * i / rate) * (1.0 - double(i) / samples));
  std::ofstream f(out / s.file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = samples * 2;
  f.write("RIFF", 4); u32(36 + dataBytes); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(1); u32(rate);
  u32(rate * 2); u16(2); u16(16); f.write("data", 4); u32(dataBytes);
  f.write(reinterpret_cast<const char*>(pcm.data()), dataBytes);
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  std::string cataloguePath, outDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--catalogue") cataloguePath = argv[i + 1];
    else if (arg == "--out") outDir = argv[i + 1];
  }
  if (cataloguePath.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: delve_assetgen --catalogue FILE --out DIR\n");
    return 2;
  }
  try {
    delve::Catalogue catalogue = delve::Catalogue::load(cataloguePath);
    std::filesystem::create_directories(outDir);
    for (const auto& s : catalogue.sprites())
      if (!writeSprite(s, outDir)) {
        std::fprintf(stderr, "cannot write %s\n", s.name.c_str());
        return 1;
      }
    for (const auto& s : catalogue.sounds())
      if (!writeTone(s, outDir)) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
