/*
 * Draws UTF-8 text into an Image: SDL_ttf renders it in white, and only the coverage is used,
 * tinted with the wanted colour. Fonts are opened on first use and kept until the Text object is
 * destroyed. A font that cannot be opened throws, while text that fails to render is left out.
 */
#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace delve::art {

Text::Text(std::string fontDir) : dir_(std::move(fontDir)) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

Text::~Text() {
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* Text::font(int size, bool bold, int outline) {
  // The outline width is a setting of the open font, so each width needs a font of its own. Bold
  // with outline 3 gives 7.
  const std::pair<int, int> key{size, (bold ? 1 : 0) + 2 * outline};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string path = dir_ + (bold ? "/NanumGothicBold.ttf" : "/NanumGothic.ttf");
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

int Text::width(const std::string& utf8, int size, bool bold) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font(size, bold, 0), utf8.c_str(), &w, &h);
  return w;
}

namespace {

// Composites a blended glyph surface at (x, y), tinted with `c`.
void blit(Image& img, SDL_Surface* s, int x, int y, Color c) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int yy = 0; yy < rgba->h; ++yy) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + yy * rgba->pitch;
    // Byte 3 of each RGBA pixel is its alpha.
    for (int xx = 0; xx < rgba->w; ++xx) img.blend(x + xx, y + yy, c, row[xx * 4 + 3] / 255.0f);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace

void Text::draw(Image& img, const std::string& utf8, float x, float y, const TextStyle& st, bool middle) {
  if (utf8.empty()) return;
  const SDL_Color white{255, 255, 255, 255};
  SDL_Surface* body = TTF_RenderUTF8_Blended(font(st.size, st.bold, 0), utf8.c_str(), white);
  if (!body) return;
  float left = x;
  if (st.align == Align::Centre) left -= body->w / 2.0f;
  if (st.align == Align::Right) left -= body->w;
  const float top = middle ? y - body->h / 2.0f : y;
  const int lx = int(std::lround(left)), ty = int(std::lround(top));
  if (st.outline > 0) {
    if (SDL_Surface* ring = TTF_RenderUTF8_Blended(font(st.size, st.bold, st.outline), utf8.c_str(), white)) {
      // The outlined rendering is larger by the outline on every side; shifting it back lines it
      // up with the body, which goes on top.
      blit(img, ring, lx - st.outline, ty - st.outline, st.ink);
      SDL_FreeSurface(ring);
    }
  }
  blit(img, body, lx, ty, st.colour);
  SDL_FreeSurface(body);
}

}  // namespace delve::art
