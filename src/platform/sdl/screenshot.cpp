/*
 * Replays a frame on an SDL surface in memory, converts it to R, G, B, A bytes and has libpng
 * write them. A failure to make the surface or renderer, to convert or to write comes back as the
 * message.
 */
#include "platform/sdl/screenshot.h"

#include <SDL.h>
#include <png.h>

#include "platform/sdl/sdl_canvas.h"

namespace delve {
namespace {

bool writePng(SDL_Surface* rgba, const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(rgba->w);
  image.height = png_uint_32(rgba->h);
  image.format = PNG_FORMAT_RGBA;
  const bool written =
      png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace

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
    // The block ends the canvas before the renderer it draws with is destroyed.
    SdlCanvas canvas(renderer, catalogue, assetDir, kWindowFormat);
    frame.replay(canvas);
    // SDL may hold drawing commands back; presenting carries them out before the surface is read.
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  std::string error;
  // RGBA32 means the byte order R, G, B, A on machines of either endianness, as PNG_FORMAT_RGBA
  // expects.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba)
    error = std::string("cannot make a picture: ") + SDL_GetError();
  else if (!writePng(rgba, file))
    error = "cannot write " + file;
  if (rgba) SDL_FreeSurface(rgba);
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace delve
