#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/sdl/surface_blend.h"

namespace delve {
namespace {

// Where a picture's frame goes: the part of the strip, the place on the target, the turning point.
struct Placement {
  SDL_Rect source;
  SDL_FRect dest;
  SDL_FPoint centre;
};

std::optional<Placement> place(const SpriteInfo& info, int frame, double x, double y,
                               const SpritePart& part) {
  const int frames = std::max(1, info.frames);
  frame = ((frame % frames) + frames) % frames;
  double w = info.width, h = info.height;
  if (part.width) w = std::clamp(*part.width, 0.0, w);
  if (part.height) h = std::clamp(*part.height, 0.0, h);
  if (!(w > 0 && h > 0)) return std::nullopt;
  return Placement{{frame * info.width, 0, int(std::ceil(w)), int(std::ceil(h))},
                   {float(x - info.originX), float(y - info.originY), float(w), float(h)},
                   {float(info.originX), float(info.originY)}};
}

// SDL draws a picture turned only when the angle is not a whole number of turns.
bool turned(double rotation) {
  const double angle = -rotation;
  return int(angle / 360) != angle / 360;
}

// SDL's software renderer cuts float places to whole pixels towards zero; far-off values are held
// where the cut is defined.
double pixel(double v) {
  return std::trunc(std::clamp(v, -1e7, 1e7));
}

Uint8 alphaOf(double opacity) {
  return Uint8(std::clamp(opacity, 0.0, 1.0) * 255);
}

// The same layout with an alpha channel, for pictures that need one on a target without.
Uint32 withAlpha(Uint32 format) {
  if (SDL_ISPIXELFORMAT_ALPHA(format)) return format;
  switch (format) {
    case SDL_PIXELFORMAT_BGR888:
      return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBX8888:
      return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRX8888:
      return SDL_PIXELFORMAT_BGRA8888;
    default:
      return SDL_PIXELFORMAT_ARGB8888;
  }
}

}  // namespace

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

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Catalogue& catalogue, std::string assetDir,
                     std::uint32_t targetFormat, PictureReader* reader)
    : renderer_(renderer),
      catalogue_(catalogue),
      assetDir_(std::move(assetDir)),
      targetFormat_(targetFormat),
      reader_(reader) {
  if (!reader_) {
    ownReader_ = std::make_unique<PictureReader>(assetDir_);
    reader_ = ownReader_.get();
  }
  if (!TTF_WasInit()) TTF_Init();
}

SdlCanvas::~SdlCanvas() {
  for (auto& [name, asked] : askedAhead_) {
    reader_->cancel(name);  // it may be reading into the texture now
    if (asked.texture) SDL_DestroyTexture(asked.texture);
  }
  for (auto& [name, p] : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  for (auto& [key, entry] : textCache_) SDL_DestroyTexture(entry.texture.texture);
  for (auto& [file, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
}

void SdlCanvas::warnOnce(const std::string& what) {
  if (warned_.insert(what).second) std::fprintf(stderr, "delve: %s\n", what.c_str());
}

void SdlCanvas::begin() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::clearArea(const Rect& pixels) {
  SDL_Rect r{int(pixels.x), int(pixels.y), int(pixels.w), int(pixels.h)};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = Rect{double(r.x), double(r.y), double(r.w), double(r.h)};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderFillRect(renderer_, &r);
}

std::uint32_t SdlCanvas::alphaFormat() const {
  return withAlpha(targetFormat_);
}

SDL_Texture* SdlCanvas::texture(SDL_Surface* surface, std::uint32_t format, int access) {
  // One copy of the pixels at a time: a full-canvas picture is 3.7 MB.
  if (surface->format->format != format) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, access, surface->w, surface->h);
  if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  SDL_FreeSurface(surface);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

std::size_t SdlCanvas::pictureBytes(const SpriteInfo& info) {
  return std::size_t(std::max(0, info.width)) * std::size_t(std::max(1, info.frames)) *
         std::size_t(std::max(0, info.height)) * 4;
}

std::optional<SdlCanvas::Asked> SdlCanvas::readInto(const SpriteInfo& info) {
  // The reader's bytes (B, G, R, A) are the target's own only in RGB888; in another order they are
  // read into the reader's memory and converted.
  if (!target_ || targetFormat_ != SDL_PIXELFORMAT_RGB888) return std::nullopt;
  Asked a;
  a.into.width = info.width * std::max(1, info.frames);
  a.into.height = info.height;
  if (a.into.width <= 0 || a.into.height <= 0) return std::nullopt;
  // A file without alpha is held in three bytes a pixel, a quarter less, and copied widened.
  if (reader_->withoutAlpha(info.name)) {
    a.packed = std::make_shared<Packed>();
    a.packed->width = a.into.width;
    a.packed->height = a.into.height;
    a.packed->bytes.resize(std::size_t(a.packed->pitch()) * std::size_t(a.into.height));
    a.bytes = a.packed->bytes.size();
    a.into.pixels = a.packed->bytes.data();
    a.into.pitch = a.packed->pitch();
    a.into.packed = true;
    return a;
  }
  a.bytes = pictureBytes(info);
  a.texture =
      SDL_CreateTexture(renderer_, alphaFormat(), SDL_TEXTUREACCESS_STREAMING, a.into.width, a.into.height);
  void* pixels = nullptr;
  if (!a.texture || SDL_LockTexture(a.texture, nullptr, &pixels, &a.into.pitch) != 0) {
    if (a.texture) SDL_DestroyTexture(a.texture);
    return std::nullopt;
  }
  a.into.pixels = static_cast<std::uint32_t*>(pixels);
  return a;
}

SdlCanvas::Picture SdlCanvas::finish(const Asked& asked, const PictureReader::Pixels& pixels) {
  if (asked.texture) SDL_UnlockTexture(asked.texture);
  if (!pixels.inPlace) {
    if (asked.texture) SDL_DestroyTexture(asked.texture);
    return makePicture(pixels);
  }
  if (asked.packed) {
    Picture p;
    p.packed = asked.packed;
    p.opaque = true;
    p.bytes = asked.bytes;
    return p;
  }
  // Opaque pictures keep the alpha format here (their alpha bytes all 255): the canvas copies them
  // onto the target itself, as fast as SDL copies a picture of the target's own format.
  Picture p;
  p.texture = asked.texture;
  p.opaque = pixels.opaque;
  p.bytes = asked.bytes;
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p;
}

SdlCanvas::Picture SdlCanvas::loadPicture(const std::string& name) {
  ++readPictures_;
  if (targetFormat_ != kAsLoaded) {
    if (auto asked = askedAhead_.find(name); asked != askedAhead_.end()) {
      const Asked a = asked->second;
      askedBytes_ -= a.bytes;
      askedAhead_.erase(asked);
      return a.texture || a.packed ? finish(a, reader_->take(name)) : makePicture(reader_->take(name));
    }
    // What the reader holds or is reading already (the first frame's pictures) is copied.
    const SpriteInfo* info = catalogue_.sprite(name);
    if (std::optional<Asked> a = info && !reader_->readOrReading(name) ? readInto(*info) : std::nullopt)
      return finish(*a, reader_->take(name, a->into));
    return makePicture(reader_->take(name));
  }
  // In RGBA, as a PNG is read for a picture in general, whatever blitter SDL has for it.
  Picture p;
  PictureReader::Pixels read = PictureReader::read(assetDir_ + "/" + name + ".png");
  SDL_Surface* loaded = nullptr;
  if (!read.argb.empty()) {
    if (SDL_Surface* bgra = SDL_CreateRGBSurfaceWithFormatFrom(read.argb.data(), read.width, read.height, 32,
                                                               read.width * 4, SDL_PIXELFORMAT_BGRA32)) {
      loaded = SDL_ConvertSurfaceFormat(bgra, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(bgra);
    }
  }
  if (loaded) {
    p.texture = SDL_CreateTextureFromSurface(renderer_, loaded);
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(loaded);
  }
  return p;
}

SdlCanvas::Picture SdlCanvas::makePicture(const PictureReader::Pixels& pixels) {
  Picture p;
  if (pixels.argb.empty()) return p;
  p.opaque = pixels.opaque;
  p.bytes = pixels.argb.size() * 4;
  // The reader's bytes B, G, R, A are these formats' without conversion.
  const Uint32 read =
      p.opaque ? (SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGRX8888)
               : SDL_PIXELFORMAT_BGRA32;
  const Uint32 format = p.opaque ? targetFormat_ : alphaFormat();
  const int access = blendAccess();
  const int pitch = pixels.width * 4;
  const void* bytes = pixels.argb.data();
  std::vector<std::uint32_t> converted;
  if (format != read) {
    converted.resize(pixels.argb.size());
    if (SDL_ConvertPixels(pixels.width, pixels.height, read, bytes, pitch, format, converted.data(), pitch) !=
        0)
      return p;
    bytes = converted.data();
  }
  p.texture = SDL_CreateTexture(renderer_, format, access, pixels.width, pixels.height);
  if (p.texture && SDL_UpdateTexture(p.texture, nullptr, bytes, pitch) != 0) {
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p;
}

SdlCanvas::Picture& SdlCanvas::picture(const std::string& name, bool drawing) {
  auto it = pictures_.find(name);
  if (it == pictures_.end()) {
    // Room for one asked for ahead was made then.
    if (const SpriteInfo* info = catalogue_.sprite(name); info && !askedAhead_.count(name))
      makeRoom(pictureBytes(*info), false);
    it = pictures_.emplace(name, loadPicture(name)).first;
    pictureBytes_ += it->second.bytes;
    opaque_[name] = (it->second.texture || it->second.packed) && it->second.opaque;
  }
  Picture& p = it->second;
  p.used = p.drawn = clock_;
  p.everDrawn |= drawing;
  return p;
}

void SdlCanvas::dropPicture(std::unordered_map<std::string, Picture>::iterator it) {
  if (it->second.texture) SDL_DestroyTexture(it->second.texture);
  pictureBytes_ -= it->second.bytes;
  pictures_.erase(it);
}

bool SdlCanvas::makeRoom(std::size_t bytes, bool readingAhead) {
  // A picture drawn lets go of none that this frame draws or names (it may draw it next). A picture
  // read ahead lets go only of pictures that have not been drawn for a second, and never of another
  // read ahead: what is hidden never pushes out what was drawn lately, nor itself, and what stands
  // on the screen stays there without its picture.
  constexpr std::uint64_t kCold = 30;
  while (pictureBytes_ + askedBytes_ + bytes > pictureBudget_) {
    auto oldest = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
      const Picture& p = it->second;
      if (p.drawn >= clock_ || (!readingAhead && p.used >= clock_) ||
          (readingAhead && (!p.everDrawn || p.drawn + kCold > clock_)))
        continue;
      if (oldest == pictures_.end() || p.drawn < oldest->second.drawn) oldest = it;
    }
    if (oldest == pictures_.end()) return false;
    dropPicture(oldest);
  }
  return true;
}

bool SdlCanvas::preload(std::string_view name) {
  const std::string key(name);
  const SpriteInfo* info = catalogue_.sprite(key);
  if (pictures_.count(key) || !info) return false;
  if (targetFormat_ == kAsLoaded) {
    picture(key, false);
    return true;
  }
  if (!askedAhead_.count(key)) {
    const std::size_t bytes = pictureBytes(*info);
    if (!makeRoom(bytes, true)) return false;
    Asked fallback;
    fallback.bytes = bytes;
    Asked a = readInto(*info).value_or(fallback);
    reader_->ask(key, a.texture || a.packed ? std::optional(a.into) : std::nullopt);
    askedAhead_[key] = a;
    askedBytes_ += a.bytes;
  }
  if (!reader_->ready(key)) return true;
  Picture& p = picture(key, false);
  p.drawn = clock_;
  return false;
}

void SdlCanvas::keep(const RecordingCanvas& frame) {
  ++clock_;
  for (const DrawnSprite& s : frame.sprites())
    if (auto it = pictures_.find(s.name); it != pictures_.end()) it->second.used = clock_;
  for (const DrawnText& t : frame.texts()) {
    const std::uint32_t rgb = (t.color.r << 16) | (t.color.g << 8) | t.color.b;
    auto it = textCache_.find(std::make_tuple(std::string_view(t.font), std::string_view(t.text), rgb));
    if (it != textCache_.end()) it->second.texture.used = clock_;
  }
}

void SdlCanvas::letGoOfUnused(std::uint64_t frames) {
  if (clock_ <= frames) return;
  const std::uint64_t oldest = clock_ - frames;
  for (auto it = pictures_.begin(); it != pictures_.end();)
    if (it->second.used < oldest)
      dropPicture(it++);
    else
      ++it;
  for (auto it = textCache_.begin(); it != textCache_.end();)
    if (it->second.texture.used < oldest)
      dropText(it++);
    else
      ++it;
}

void SdlCanvas::dropText(std::map<TextKey, CachedText, TextKeyLess>::iterator it) {
  textBytes_ -= std::size_t(it->second.texture.width) * std::size_t(it->second.texture.height) * 4;
  SDL_DestroyTexture(it->second.texture.texture);
  textOrder_.erase(it->second.order);
  textCache_.erase(it);
}

bool SdlCanvas::dropOldestText() {
  // Texts named every frame stand on the screen (the panel's, the amounts); the floating numbers
  // that have gone by go first.
  std::uint64_t oldest = clock_;
  for (const auto& [key, entry] : textCache_) oldest = std::min(oldest, entry.texture.used);
  for (auto it = textOrder_.rbegin(); it != textOrder_.rend(); ++it) {
    auto entry = textCache_.find(*it);
    if (entry->second.texture.used == oldest && oldest < clock_) {
      dropText(entry);
      return true;
    }
  }
  // All named in this frame: the least recently drawn goes, as a bounded cache must.
  if (textCache_.size() < kTextCacheSize || textOrder_.empty()) return false;
  dropText(textCache_.find(textOrder_.back()));
  return true;
}

void SdlCanvas::sprite(std::string_view nameView, int frame, double x, double y, double rotation,
                       double opacity, SpritePart part) {
  if (opacity <= 0) return;
  const std::string name(nameView);
  const SpriteInfo* info = catalogue_.sprite(name);
  Picture* p = info ? &picture(name) : nullptr;
  if (!p || (!p->texture && !p->packed)) {
    // A missing picture shows as a magenta box so that it is seen, never as a crash.
    warnOnce("missing picture '" + name + "'");
    const double w = info ? info->width : 40, h = info ? info->height : 40;
    const double ox = info ? info->originX : 0, oy = info ? info->originY : 0;
    rect({x - ox, y - oy, w, h}, {255, 0, 255}, opacity);
    return;
  }
  const std::optional<Placement> at = place(*info, frame, x, y, part);
  if (!at) return;
  const Uint8 alpha = alphaOf(opacity);
  if (target_ && !turned(rotation) && pixel(double(at->dest.w)) == at->source.w &&
      pixel(double(at->dest.h)) == at->source.h &&
      blendOnTarget(p->texture, p->opaque, at->source, int(pixel(double(at->dest.x))),
                    int(pixel(double(at->dest.y))), alpha, p->packed.get()))
    return;
  if (!p->texture && !unpack(*p)) return;
  SDL_SetTextureBlendMode(p->texture, p->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(p->texture, alpha);
  SDL_RenderCopyExF(renderer_, p->texture, &at->source, &at->dest, -rotation, &at->centre, SDL_FLIP_NONE);
}

void SdlCanvas::drawOn(SDL_Surface* target) {
  // The blends read a pixel's bytes as B, G, R and A (alpha last), as these formats hold them.
  const bool blendable = SDL_BYTEORDER == SDL_LIL_ENDIAN &&
                         (targetFormat_ == SDL_PIXELFORMAT_RGB888 || targetFormat_ == SDL_PIXELFORMAT_BGR888);
  target_ = blendable && target && target->format->format == targetFormat_ ? target : nullptr;
}

int SdlCanvas::blendAccess() const {
  return target_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

std::optional<SDL_Rect> SdlCanvas::onTarget(const SDL_Rect& area) const {
  SDL_Rect bounds{0, 0, target_->w, target_->h};
  if (clip_) {
    const SDL_Rect clip{int(clip_->x), int(clip_->y), int(clip_->w), int(clip_->h)};
    if (!SDL_IntersectRect(&clip, &bounds, &bounds)) return std::nullopt;
  }
  SDL_Rect shown;
  if (!SDL_IntersectRect(&area, &bounds, &shown)) return std::nullopt;
  return shown;
}

bool SdlCanvas::unpack(Picture& p) {
  const Packed& packed = *p.packed;
  SDL_Texture* t = SDL_CreateTexture(renderer_, targetFormat_, blendAccess(), packed.width, packed.height);
  std::vector<std::uint8_t> wide(std::size_t(packed.width) * std::size_t(packed.height) * 4);
  if (!t ||
      SDL_ConvertPixels(packed.width, packed.height, SDL_PIXELFORMAT_BGR24, packed.bytes.data(),
                        packed.pitch(), targetFormat_, wide.data(), packed.width * 4) != 0 ||
      SDL_UpdateTexture(t, nullptr, wide.data(), packed.width * 4) != 0) {
    if (t) SDL_DestroyTexture(t);
    return false;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  pictureBytes_ += wide.size() - p.bytes;
  p.bytes = wide.size();
  p.texture = t;
  p.packed.reset();
  return true;
}

bool SdlCanvas::blendOnTarget(SDL_Texture* texture, bool opaque, const SDL_Rect& source, int x, int y,
                              Uint8 alpha, const Packed* packedPixels) {
  const SDL_Rect dest{x, y, source.w, source.h};
  const std::optional<SDL_Rect> shown = onTarget(dest);
  if (!shown) return true;
  void* pixels = nullptr;
  int pitch = 0;
  // What the renderer still holds back must reach the target first.
  SDL_RenderFlush(renderer_);
  const bool packed = packedPixels != nullptr;
  if (packed) {
    pixels = const_cast<std::uint8_t*>(packedPixels->bytes.data());
    pitch = packedPixels->pitch();
  } else if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    return false;
  }
  const PixelRows from{static_cast<Uint8*>(pixels) + std::ptrdiff_t{source.y + shown->y - dest.y} * pitch +
                           std::ptrdiff_t{source.x + shown->x - dest.x} * (packed ? 3 : 4),
                       pitch};
  const PixelRows to{static_cast<Uint8*>(target_->pixels) + std::ptrdiff_t{shown->y} * target_->pitch +
                         std::ptrdiff_t{shown->x} * 4,
                     target_->pitch};
  if (packed && alpha == 255)
    copyPacked(from, to, shown->w, shown->h);
  else if (packed)
    blendPacked(from, to, shown->w, shown->h, alpha);
  else if (opaque && alpha == 255)
    copyPixels(from, to, shown->w, shown->h);
  else
    (opaque ? blendOpaque : blendWithAlpha)(from, to, shown->w, shown->h, alpha);
  if (!packed) SDL_UnlockTexture(texture);
  return true;
}

TTF_Font* SdlCanvas::font(const std::string& name, int outline) {
  const FontInfo* info = catalogue_.font(name);
  if (!info) return nullptr;
  // One face a file, set to the size and rim asked for: each face of its own held the file's
  // tables again (a megabyte a file for the five fonts' eight faces).
  auto it = fonts_.find(info->file);
  if (it == fonts_.end()) {
    TTF_Font* f = nullptr;
    const std::string path = findFontFile(info->file, assetDir_);
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), info->size);
    if (!f) warnOnce("missing font file '" + info->file + "' for " + name);
    it = fonts_.emplace(info->file, OpenFont{f, info->size, 0}).first;
  }
  OpenFont& open = it->second;
  if (!open.font) return nullptr;
  if (open.size != info->size && TTF_SetFontSize(open.font, info->size) == 0) open.size = info->size;
  if (open.outline != outline) {
    TTF_SetFontOutline(open.font, outline);
    open.outline = outline;
  }
  return open.size == info->size ? open.font : nullptr;
}

const SdlCanvas::TextTexture* SdlCanvas::textTexture(const std::string& fontName, const std::string& text,
                                                     Color color) {
  const std::uint32_t rgb = (color.r << 16) | (color.g << 8) | color.b;
  TextKey key{fontName, text, rgb};
  if (auto it = textCache_.find(key); it != textCache_.end()) {
    textOrder_.splice(textOrder_.begin(), textOrder_, it->second.order);
    it->second.texture.used = clock_;
    return &it->second.texture;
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
  TextTexture entry{nullptr, surface->w, surface->h, clock_};
  if (targetFormat_ == kAsLoaded) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  } else {
    entry.texture = texture(surface, alphaFormat(), blendAccess());
  }
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  const std::size_t bytes = std::size_t(entry.width) * std::size_t(entry.height) * 4;
  while ((textCache_.size() >= kTextCacheSize || textBytes_ + bytes > kTextBudget) && dropOldestText()) {
  }
  textBytes_ += bytes;
  textOrder_.push_front(key);
  return &textCache_.emplace(key, CachedText{entry, textOrder_.begin()}).first->second.texture;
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
  const Uint8 alpha = alphaOf(opacity);
  if (target_ && scale == 1 &&
      blendOnTarget(t->texture, false, {0, 0, t->width, t->height}, int(dest.x), int(dest.y), alpha))
    return;
  SDL_SetTextureAlphaMod(t->texture, alpha);
  SDL_RenderCopyF(renderer_, t->texture, nullptr, &dest);
}

void SdlCanvas::rect(const Rect& r, Color color, double opacity) {
  const Uint8 alpha = alphaOf(opacity);
  if (alpha < 255 && alpha > 0 && target_) {
    // As SDL's software renderer places it: cut to whole pixels, at least one each way.
    const SDL_Rect area{int(pixel(r.x)), int(pixel(r.y)), int(std::max(pixel(r.w), 1.0)),
                        int(std::max(pixel(r.h), 1.0))};
    if (const std::optional<SDL_Rect> shown = onTarget(area)) {
      SDL_RenderFlush(renderer_);
      blendColor({static_cast<Uint8*>(target_->pixels) + std::ptrdiff_t{shown->y} * target_->pitch +
                      std::ptrdiff_t{shown->x} * 4,
                  target_->pitch},
                 shown->w, shown->h, Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b, alpha);
    }
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alphaOf(opacity));
  SDL_FRect f{float(r.x), float(r.y), float(r.w), float(r.h)};
  SDL_RenderFillRectF(renderer_, &f);
}

Rect SdlCanvas::clipPixels(const Rect& region) {
  return {std::floor(std::clamp(region.x, -1e7, 1e7)), std::floor(std::clamp(region.y, -1e7, 1e7)),
          std::ceil(std::clamp(region.w, 0.0, 1e7)), std::ceil(std::clamp(region.h, 0.0, 1e7))};
}

void SdlCanvas::clip(std::optional<Rect> region) {
  if (!region) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    return;
  }
  const Rect p = clipPixels(*region);
  SDL_Rect r{int(p.x), int(p.y), int(p.w), int(p.h)};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = Rect{double(r.x), double(r.y), double(r.w), double(r.h)};
}

std::optional<SdlCanvas::Footprint> SdlCanvas::footprint(const DrawnRect& r) {
  if (r.opacity <= 0) return std::nullopt;
  // Filled rectangles are at least a pixel each way.
  const double x = pixel(r.rect.x), y = pixel(r.rect.y);
  const double w = std::max(pixel(r.rect.w), 1.0), h = std::max(pixel(r.rect.h), 1.0);
  return Footprint{{x - 1, y - 1, w + 2, h + 2}, false};
}

std::optional<SdlCanvas::Footprint> SdlCanvas::footprint(const DrawnSprite& s) const {
  if (s.opacity <= 0) return std::nullopt;
  const SpriteInfo* info = catalogue_.sprite(s.name);
  if (!info) return footprint(DrawnRect{{s.x, s.y, 40, 40}, {}, s.opacity});  // the magenta box
  const std::optional<Placement> at = place(*info, s.frame, s.x, s.y, s.part);
  if (!at) return std::nullopt;
  const double x = pixel(double(at->dest.x)), y = pixel(double(at->dest.y)), w = pixel(double(at->dest.w)),
               h = pixel(double(at->dest.h));
  Footprint f{{x - 1, y - 1, w + 2, h + 2}, w != double(at->source.w) || h != double(at->source.h)};
  if (!turned(s.rotation)) return f;
  // Turned about its origin: the box around the turned corners (SDL turns clockwise on screen), with
  // room for its rounding. The unturned box stays in, for the magenta box of a missing file.
  const double a = -s.rotation * M_PI / 180, c = std::cos(a), sn = std::sin(a);
  const double cx = double(at->dest.x + at->centre.x), cy = double(at->dest.y + at->centre.y);
  double left = f.area.x, top = f.area.y, right = f.area.x + f.area.w, bottom = f.area.y + f.area.h;
  for (double px : {double(at->dest.x), double(at->dest.x + at->dest.w)})
    for (double py : {double(at->dest.y), double(at->dest.y + at->dest.h)}) {
      const double tx = cx + (px - cx) * c - (py - cy) * sn, ty = cy + (px - cx) * sn + (py - cy) * c;
      left = std::min(left, pixel(tx) - 3), right = std::max(right, pixel(tx) + 4);
      top = std::min(top, pixel(ty) - 3), bottom = std::max(bottom, pixel(ty) + 4);
    }
  return Footprint{{left, top, right - left, bottom - top}, false};
}

std::optional<SdlCanvas::Footprint> SdlCanvas::footprint(const DrawnText& t) const {
  if (t.opacity <= 0 || t.text.empty()) return std::nullopt;
  const FontInfo* info = catalogue_.font(t.font);
  if (!info) return std::nullopt;
  // A line of text is less than twice its point size high, with its rim around it.
  constexpr double kFar = 1e7;
  const double top = pixel(t.y) - 2, height = 2.0 * info->size + 2.0 * info->outline + 4;
  return Footprint{{-kFar, top, 2 * kFar, height}, t.maxWidth > 0};
}

std::optional<Rect> SdlCanvas::opaqueCover(const DrawnRect& r) {
  if (alphaOf(r.opacity) != 255) return std::nullopt;
  return Rect{pixel(r.rect.x), pixel(r.rect.y), std::max(pixel(r.rect.w), 1.0),
              std::max(pixel(r.rect.h), 1.0)};
}

std::optional<Rect> SdlCanvas::opaqueCover(const DrawnSprite& s) {
  if (targetFormat_ == kAsLoaded || alphaOf(s.opacity) != 255 || turned(s.rotation)) return std::nullopt;
  const SpriteInfo* info = catalogue_.sprite(s.name);
  if (!info) return std::nullopt;
  const std::optional<Placement> at = place(*info, s.frame, s.x, s.y, s.part);
  if (!at) return std::nullopt;
  const double w = pixel(double(at->dest.w)), h = pixel(double(at->dest.h));
  if (w != double(at->source.w) || h != double(at->source.h)) return std::nullopt;
  // Whether it is opaque is known once it has been read, also after it was let go.
  auto known = opaque_.find(s.name);
  if (known == opaque_.end()) {
    picture(s.name, false);
    known = opaque_.find(s.name);
  }
  if (!known->second) return std::nullopt;
  return Rect{pixel(double(at->dest.x)), pixel(double(at->dest.y)), w, h};
}

}  // namespace delve
