#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/sdl/sdl_canvas.h"

namespace delve {

std::string writeScreenshot(const RecordingCanvas& frame, const Catalogue& catalogue,
                            const std::string& assetDir, const std::string& file) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::string("cannot make a picture: ") + SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return std::string("cannot make a renderer: ") + SDL_GetError();
  }
  std::string error;
  {
    SdlCanvas canvas(renderer, catalogue, assetDir);
    frame.replay(canvas);
    SDL_RenderPresent(renderer);
  }
  if (IMG_SavePNG(surface, file.c_str()) != 0) error = "cannot write " + file + ": " + SDL_GetError();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace delve
