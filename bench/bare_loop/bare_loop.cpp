// The floor that the game's window is measured against: the least an SDL program showing our canvas
// can cost. Same window size and renderer choice as the game (SDL's software renderer presenting
// straight to the window, the 720 x 1280 canvas letterboxed), and each frame it polls events,
// clears, draws one opaque full-canvas RGBA picture (as a PNG loads) and 20 text textures made
// once, presents and sleeps to the next 30 fps deadline.
//
//   delve_bare_loop [FRAMES]   (default 600)
//
// Prints "first present at monotonic S" on stderr when its first frame is shown, as the game does
// under DELVE_REPORT_FIRST_PRESENT, so that bench/window_cpu can time the launch of both alike.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/sdl/frame_pacer.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kTexts = 20;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

int fail(const char* what) {
  std::fprintf(stderr, "delve_bare_loop: %s: %s\n", what, SDL_GetError());
  return 1;
}

// A full-canvas picture with no transparent pixel, in RGBA as SDL_image reads a PNG, made into a
// texture the plain way and copied without blending, as a program that knows it is opaque would.
SDL_Texture* opaquePicture(SDL_Renderer* renderer) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kWidth; ++x)
      row[x] = SDL_MapRGBA(surface->format, Uint8(40 + x * 120 / kWidth), Uint8(30 + y * 100 / kHeight),
                           Uint8(60 + (x ^ y) % 40), 255);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  return texture;
}

struct Text {
  SDL_Texture* texture;
  SDL_Rect at;
};

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL_Init");
  if (TTF_Init() != 0) return fail("TTF_Init");

  // The game's window: as tall as the screen allows up to the canvas, in the canvas's proportions.
  SDL_Rect usable{0, 0, kWidth, kHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::max(320, std::min(kHeight, usable.h - 40));
  const int width = height * kWidth / kHeight;
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return fail("SDL_CreateWindow");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return fail("SDL_CreateRenderer");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);

  SDL_Texture* picture = opaquePicture(renderer);
  if (!picture) return fail("the picture");
  TTF_Font* font = TTF_OpenFont(kFontFile, 28);
  if (!font) return fail(kFontFile);
  std::vector<Text> texts;
  for (int i = 0; i < kTexts; ++i) {
    const std::string line = "지하 " + std::to_string(i + 1) + "층 1개당 " + std::to_string(15 * i) + "마일";
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
    if (!s) return fail("TTF_RenderUTF8_Blended");
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (!t) return fail("SDL_CreateTextureFromSurface");
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    texts.push_back({t, {20 + (i % 2) * 360, 40 + i * 60, s->w, s->h}});
    SDL_FreeSurface(s);
  }

  delve::FramePacer pacer(30);
  bool running = true;
  for (int frame = 0; frame < frames && running; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 18, 16, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    for (const Text& t : texts) SDL_RenderCopy(renderer, t.texture, nullptr, &t.at);
    SDL_RenderPresent(renderer);
    if (frame == 0) std::fprintf(stderr, "first present at monotonic %.6f\n", monotonicSeconds());
    pacer.waitForNextFrame();
  }

  for (const Text& t : texts) SDL_DestroyTexture(t.texture);
  SDL_DestroyTexture(picture);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
