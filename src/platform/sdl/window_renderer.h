// The renderer of the game's window: the GPU's when there is one, SDL's own software renderer when
// OpenGL itself would only be a software rasteriser (it costs several times the CPU for the same
// pictures, as under Xvfb or on machines without a graphics driver). Where the system already tells
// which it is, the choice is made without loading OpenGL: loading Mesa only to turn it down took a
// tenth of a second and most of the program's memory.
#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace delve {

// What the system says before any renderer exists.
struct RendererFacts {
  bool rendererNamed = false;    // SDL_RENDER_DRIVER names one: the user's word goes
  std::string videoDriver;       // SDL's video driver: "x11", "wayland", "offscreen", ...
  bool softwareOpenGl = false;   // LIBGL_ALWAYS_SOFTWARE asks Mesa for its rasteriser
  bool graphicsDevice = true;    // a GPU's device node exists (always true where we cannot tell)
  bool openGlByDefault = false;  // SDL's first accelerated renderer here is its OpenGL one
};

enum class RendererChoice {
  Named,        // the renderer SDL_RENDER_DRIVER names
  Software,     // SDL's software renderer, presenting straight to the window
  Accelerated,  // SDL's first accelerated renderer
  AskOpenGl,    // only OpenGL can tell: ask it in a hidden window of its own
};

RendererChoice chooseRenderer(const RendererFacts& facts);
// The facts of this system, for the video driver SDL runs.
RendererFacts rendererFacts();

// The window's accelerated renderer, or null where SDL's software drawing is the better choice.
SDL_Renderer* createAcceleratedRenderer(SDL_Window* window);

}  // namespace delve
