// SDL's software renderer on a picture of its own: a window's pixels without a window. A member
// declared before the canvas that draws with it, so that the canvas lets go of its textures while
// the renderer that made them is still there.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace delve::testing {

class SoftwareRenderer {
 public:
  SoftwareRenderer(int width, int height, Uint32 format)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
    if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  }

  SDL_Surface* surface() const { return surface_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  struct DestroyRenderer {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  };
  std::unique_ptr<SDL_Surface, FreeSurface> surface_;
  std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer_;  // goes before its surface
};

}  // namespace delve::testing
