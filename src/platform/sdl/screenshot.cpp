#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/sdl_canvas.h"

namespace delve {

std::string writeScreenshot(const RecordingCanvas& frame, const Catalogue& catalogue,
                            const std::string& assetDir, const std::string& file) {
  constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, kWindowFormat);
  if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return std::string("cannot make a renderer: ") + SDL_GetError();
  }
  {
    SdlCanvas canvas(renderer, catalogue, assetDir, kWindowFormat);
    frame.replay(canvas);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  std::string error;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba)
    error = std::string("cannot make a picture: ") + SDL_GetError();
  else if (IMG_SavePNG(rgba, file.c_str()) != 0)
    error = "cannot write " + file + ": " + SDL_GetError();
  if (rgba) SDL_FreeSurface(rgba);
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace delve
