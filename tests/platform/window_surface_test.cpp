// The window's picture lies in the window's own pixels while the window shows it unscaled, moves out
// of them before a resize frees them, and back in after, keeping what was drawn; places in a
// letterboxed window map onto the canvas.
#include "platform/sdl/window_surface.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace delve {
namespace {

class WindowSurfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, kCanvasWidth, kCanvasHeight, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    surface = WindowSurface::open(window, kCanvasWidth, kCanvasHeight);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    surface.reset();
    if (window) SDL_DestroyWindow(window);
  }
  // Resized as the window's loop sees it: told before the window's pixels are made anew.
  void resize(int width, int height) {
    surface->windowChanging();
    SDL_SetWindowSize(window, width, height);
    SDL_PumpEvents();
  }
  Uint32 windowPixel(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) & 0xffffff;
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<WindowSurface> surface;
};

TEST_F(WindowSurfaceTest, ThePictureMovesOutOfTheWindowsPixelsAndBackKeepingItsDrawing) {
  ASSERT_TRUE(surface->prepare());
  EXPECT_TRUE(surface->inWindow());
  SDL_Renderer* r = surface->renderer();
  SDL_SetRenderDrawColor(r, 200, 40, 10, 255);
  const SDL_Rect mark{100, 700, 50, 30};
  SDL_RenderFillRect(r, &mark);
  SDL_RenderFlush(r);
  EXPECT_EQ(windowPixel(110, 710), 0xc8280au) << "drawn straight in the window's pixels";

  resize(360, 640);
  EXPECT_FALSE(surface->inWindow());
  EXPECT_TRUE(surface->prepare()) << "nothing was lost";
  EXPECT_FALSE(surface->inWindow()) << "a smaller window gets the picture scaled";
  surface->present({}, true);

  resize(kCanvasWidth, kCanvasHeight);
  EXPECT_TRUE(surface->prepare());
  EXPECT_TRUE(surface->inWindow());
  EXPECT_EQ(windowPixel(110, 710), 0xc8280au) << "the drawing came back into the window";
}

TEST_F(WindowSurfaceTest, PlacesInALetterboxedWindowAreCanvasPlaces) {
  struct Case {
    const char* name;
    int width, height;  // the window's
    int x, y;           // a place in it
    float canvasX, canvasY;
  };
  const Case cases[] = {
      {"unscaled", 720, 1280, 300, 900, 300, 900},
      {"half size", 360, 640, 180, 320, 360, 640},
      {"wider: bars left and right", 400, 640, 20, 0, 0, 0},
      {"taller: bars above and below", 360, 700, 360, 670, 720, 1280},
  };
  for (const Case& c : cases) {
    resize(c.width, c.height);
    const SDL_FPoint at = surface->toCanvas(c.x, c.y);
    EXPECT_NEAR(at.x, c.canvasX, 0.5) << c.name;
    EXPECT_NEAR(at.y, c.canvasY, 0.5) << c.name;
  }
}

}  // namespace
}  // namespace delve
