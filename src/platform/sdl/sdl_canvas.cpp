#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace delve {

std::string findFontFile(const std::string& file, const std::string& assetDir) {
  const std::string candidates[] = {
      assetDir + "/" + file,
      "/usr/share/fonts/truetype/nanum/" + file,
      "/usr/local/share/fonts/" + file,
      "/usr/share/fonts/truetype/" + file,
  };
  for (const std::string& c : candidates)
    if (std::filesystem::exists(c)) return c;
  return {};
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Catalogue& catalogue, std::string assetDir)
    : renderer_(renderer), catalogue_(catalogue), assetDir_(std::move(assetDir)) {
  if (!TTF_WasInit()) TTF_Init();
}

SdlCanvas::~SdlCanvas() {
  for (auto& [name, texture] : sprites_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, entry] : textCache_) SDL_DestroyTexture(entry.first.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

void SdlCanvas::warnOnce(const std::string& what) {
  if (warned_.insert(what).second) std::fprintf(stderr, "delve: %s\n", what.c_str());
}

void SdlCanvas::begin() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 18, 16, 24, 255);
  SDL_RenderClear(renderer_);
}

SDL_Texture* SdlCanvas::spriteTexture(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, (assetDir_ + "/" + name + ".png").c_str());
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sprites_[name] = texture;
  return texture;
}

void SdlCanvas::sprite(std::string_view nameView, int frame, double x, double y, double rotation,
                       double opacity, SpritePart part) {
  const std::string name(nameView);
  const SpriteInfo* info = catalogue_.sprite(name);
  SDL_Texture* texture = info ? spriteTexture(name) : nullptr;
  if (!texture) {
    // A missing picture shows as a magenta box so that it is seen, never as a crash.
    warnOnce("missing picture '" + name + "'");
    const double w = info ? info->width : 40, h = info ? info->height : 40;
    const double ox = info ? info->originX : 0, oy = info ? info->originY : 0;
    rect({x - ox, y - oy, w, h}, {255, 0, 255}, opacity);
    return;
  }
  if (opacity <= 0) return;
  const int frames = std::max(1, info->frames);
  frame = ((frame % frames) + frames) % frames;
  double w = info->width, h = info->height;
  if (part.width) w = std::clamp(*part.width, 0.0, w);
  if (part.height) h = std::clamp(*part.height, 0.0, h);
  if (w <= 0 || h <= 0) return;
  SDL_Rect source{frame * info->width, 0, int(std::ceil(w)), int(std::ceil(h))};
  SDL_FRect dest{float(x - info->originX), float(y - info->originY), float(w), float(h)};
  SDL_FPoint centre{float(info->originX), float(info->originY)};
  SDL_SetTextureAlphaMod(texture, Uint8(std::clamp(opacity, 0.0, 1.0) * 255));
  SDL_RenderCopyExF(renderer_, texture, &source, &dest, -rotation, &centre, SDL_FLIP_NONE);
}

TTF_Font* SdlCanvas::font(const std::string& name, int outline) {
  const FontInfo* info = catalogue_.font(name);
  if (!info) return nullptr;
  auto key = std::make_pair(name, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = nullptr;
  const std::string path = findFontFile(info->file, assetDir_);
  if (!path.empty()) f = TTF_OpenFont(path.c_str(), info->size);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  if (!f) warnOnce("missing font file '" + info->file + "' for " + name);
  fonts_[key] = f;
  return f;
}

const SdlCanvas::TextTexture* SdlCanvas::textTexture(const std::string& fontName, const std::string& text,
                                                     Color color) {
  const std::uint32_t rgb = (color.r << 16) | (color.g << 8) | color.b;
  TextKey key{fontName, text, rgb};
  if (auto it = textCache_.find(key); it != textCache_.end()) {
    textOrder_.splice(textOrder_.begin(), textOrder_, it->second.second);
    return &it->second.first;
  }
  const FontInfo* info = catalogue_.font(fontName);
  TTF_Font* fill = font(fontName, 0);
  if (!info || !fill || text.empty()) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(fill, text.c_str(), {color.r, color.g, color.b, 255});
  if (!surface) return nullptr;
  ++renderedTexts_;
  if (info->outline > 0) {
    // Outlined text: a dark rim under light text; under dark text a thinner light one, so that the
    // text still reads as dark.
    const bool darkText = color.r + color.g + color.b < 200;
    const int width = darkText ? std::max(1, info->outline / 2) : info->outline;
    TTF_Font* rim = font(fontName, width);
    SDL_Color rimColor = darkText ? SDL_Color{255, 255, 255, 255} : SDL_Color{20, 16, 24, 255};
    SDL_Surface* back = rim ? TTF_RenderUTF8_Blended(rim, text.c_str(), rimColor) : nullptr;
    if (back) {
      SDL_Rect at{width, width, surface->w, surface->h};
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surface, nullptr, back, &at);
      SDL_FreeSurface(surface);
      surface = back;
    }
  }
  TextTexture entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  if (textCache_.size() >= kTextCacheSize) {
    auto oldest = textCache_.find(textOrder_.back());
    SDL_DestroyTexture(oldest->second.first.texture);
    textCache_.erase(oldest);
    textOrder_.pop_back();
  }
  textOrder_.push_front(key);
  return &textCache_.emplace(key, std::make_pair(entry, textOrder_.begin())).first->second.first;
}

void SdlCanvas::text(std::string_view fontView, std::string_view textView, double x, double y, Align align,
                     Color color, double opacity, double maxWidth) {
  if (opacity <= 0) return;
  const TextTexture* t = textTexture(std::string(fontView), std::string(textView), color);
  if (!t) return;
  const double scale = maxWidth > 0 && t->width > maxWidth ? maxWidth / t->width : 1;
  const double width = t->width * scale, height = t->height * scale;
  double left = x;
  if (align == Align::Center) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  const double top = y + (t->height - height) / 2;
  SDL_FRect dest{float(std::round(left)), float(std::round(top)), float(width), float(height)};
  SDL_SetTextureAlphaMod(t->texture, Uint8(std::clamp(opacity, 0.0, 1.0) * 255));
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dest);
}

void SdlCanvas::rect(const Rect& r, Color color, double opacity) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, Uint8(std::clamp(opacity, 0.0, 1.0) * 255));
  SDL_FRect f{float(r.x), float(r.y), float(r.w), float(r.h)};
  SDL_RenderFillRectF(renderer_, &f);
}

void SdlCanvas::clip(std::optional<Rect> region) {
  if (!region) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{int(std::floor(region->x)), int(std::floor(region->y)), int(std::ceil(region->w)),
             int(std::ceil(region->h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace delve
