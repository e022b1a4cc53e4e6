// The window's renderer is chosen from what the system says, without loading OpenGL wherever that
// tells enough: loading Mesa only to turn it down cost a tenth of a second and most of the memory.
#include "platform/sdl/window_renderer.h"

#include <gtest/gtest.h>

namespace delve {
namespace {

TEST(WindowRenderer, ChoosesWithoutOpenGlWhereTheSystemTells) {
  struct Case {
    const char* what;
    RendererFacts facts;
    RendererChoice choice;
  } cases[] = {
      {"the user's named renderer goes, even offscreen",
       {.rendererNamed = true, .videoDriver = "offscreen", .openGlByDefault = false},
       RendererChoice::Named},
      {"offscreen (tests, screenshots) draws in software",
       {.videoDriver = "offscreen"},
       RendererChoice::Software},
      {"an X display without a graphics device (Xvfb, a bare server) has only Mesa's rasteriser",
       {.videoDriver = "x11", .graphicsDevice = false, .openGlByDefault = true},
       RendererChoice::Software},
      {"Mesa told to rasterise in software",
       {.videoDriver = "x11", .softwareOpenGl = true, .graphicsDevice = true, .openGlByDefault = true},
       RendererChoice::Software},
      {"a desktop with a graphics device: only OpenGL can tell whether it is a GPU",
       {.videoDriver = "wayland", .graphicsDevice = true, .openGlByDefault = true},
       RendererChoice::AskOpenGl},
      {"where SDL's first renderer is not OpenGL it is the GPU's",
       {.videoDriver = "windows", .graphicsDevice = true, .openGlByDefault = false},
       RendererChoice::Accelerated},
  };
  for (const Case& c : cases) EXPECT_EQ(chooseRenderer(c.facts), c.choice) << c.what;
}

}  // namespace
}  // namespace delve
