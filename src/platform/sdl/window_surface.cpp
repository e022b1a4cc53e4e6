#include "platform/sdl/window_surface.h"

#include <algorithm>
#include <cstring>

namespace delve {

std::unique_ptr<WindowSurface> WindowSurface::open(SDL_Window* window, int width, int height) {
  // The window's pixels go to the screen as they are, not through a texture of OpenGL's.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen) return nullptr;
  Uint32 format = screen->format->format;
  if (SDL_BITSPERPIXEL(format) != 32 || SDL_ISPIXELFORMAT_INDEXED(format)) format = SDL_PIXELFORMAT_RGB888;
  std::unique_ptr<WindowSurface> surface(new WindowSurface(window, width, height, format));
  if (!surface->picture_ || !surface->renderer_) return nullptr;
  return surface;
}

WindowSurface::WindowSurface(SDL_Window* window, int width, int height, Uint32 format) : window_(window) {
  picture_ = SDL_CreateRGBSurfaceWithFormatFrom(nullptr, width, height, 32, width * 4, format);
  if (!picture_) return;
  prepare();  // the pixels go where the window wants them
  renderer_ = SDL_CreateSoftwareRenderer(picture_);
}

WindowSurface::~WindowSurface() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (picture_) SDL_FreeSurface(picture_);
}

void WindowSurface::moveTo(void* pixels, int pitch, bool keep) {
  if (keep) {
    const auto* from = static_cast<const Uint8*>(picture_->pixels);
    auto* to = static_cast<Uint8*>(pixels);
    const std::size_t row = std::size_t(picture_->w) * 4;
    for (int y = 0; y < picture_->h; ++y)
      std::memcpy(to + std::ptrdiff_t{y} * pitch, from + std::ptrdiff_t{y} * picture_->pitch, row);
  }
  // SDL lets a program point a surface made from its own pixels anywhere: the renderer draws on
  // whatever the surface holds at the time.
  picture_->pixels = pixels;
  picture_->pitch = pitch;
}

void WindowSurface::toOwn(bool keep) {
  // Memory of its own only while it is needed: a window that shows the canvas unscaled never
  // touches it.
  if (own_.empty()) own_.assign(std::size_t(picture_->w) * picture_->h, 0);
  moveTo(own_.data(), picture_->w * 4, keep && picture_->pixels);
  inWindow_ = false;
}

void WindowSurface::windowChanging() {
  if (inWindow_) toOwn(true);
}

bool WindowSurface::prepare() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  bool kept = true;
  if (inWindow_ && (!screen || screen->pixels != picture_->pixels)) {
    toOwn(false);
    kept = false;
  }
  if (screen && !inWindow_ && screen->w == picture_->w && screen->h == picture_->h &&
      screen->format->format == format()) {
    moveTo(screen->pixels, screen->pitch, kept && picture_->pixels);
    inWindow_ = pushWhole_ = true;
    std::vector<Uint32>().swap(own_);
  }
  if (!picture_->pixels) toOwn(false);
  return kept;
}

SDL_Rect WindowSurface::placeIn(int width, int height) const {
  // As SDL's logical size does it: the largest size of the picture's proportions that fits, centred.
  const double scale = std::min(double(width) / picture_->w, double(height) / picture_->h);
  const int w = int(picture_->w * scale), h = int(picture_->h * scale);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

void WindowSurface::present(const std::vector<FrameComposer::Span>& rows, bool whole) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) return;
  whole = whole || pushWhole_;
  pushWhole_ = false;
  if (inWindow()) {
    if (whole) {
      SDL_UpdateWindowSurface(window_);
      return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(rows.size());
    for (const FrameComposer::Span& s : rows) rects.push_back({0, s.top, picture_->w, s.bottom - s.top});
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), int(rects.size()));
    return;
  }
  // Scaled: the whole picture again, as a stretched picture cannot be cut into rows.
  SDL_Rect at = placeIn(screen->w, screen->h);
  if (whole) {
    SDL_FillRect(screen, nullptr,
                 SDL_MapRGB(screen->format, SdlCanvas::kBackground.r, SdlCanvas::kBackground.g,
                            SdlCanvas::kBackground.b));
  }
  if (screen->format->format == format())
    SDL_SoftStretchLinear(picture_, nullptr, screen, &at);
  else
    SDL_BlitScaled(picture_, nullptr, screen, &at);
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, &at, 1);
}

SDL_FPoint WindowSurface::toCanvas(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const SDL_Rect at = placeIn(width, height);
  if (at.w <= 0 || at.h <= 0) return {float(x), float(y)};
  return {float(double(x - at.x) * picture_->w / at.w), float(double(y - at.y) * picture_->h / at.h)};
}

}  // namespace delve
