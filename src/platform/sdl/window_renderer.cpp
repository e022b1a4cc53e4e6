#include "platform/sdl/window_renderer.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace delve {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// True when the renderer draws through OpenGL and OpenGL names a software rasteriser.
bool onSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
         text.find("Software Rasterizer") != std::string::npos;
}

// Asks a hidden window of its own, so that the game's window never carries an OpenGL context
// it does not use.
bool openGlIsSoftware() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (!probe) return false;
  bool software = false;
  if (SDL_Renderer* renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
    software = onSoftwareOpenGl(renderer);
    SDL_DestroyRenderer(renderer);
  }
  SDL_DestroyWindow(probe);
  return software;
}

// A graphics driver shows as a device node: /dev/dri for Mesa's and most others, /dev/nvidia* for
// NVIDIA's own. Without one, OpenGL can only be Mesa's software rasteriser.
bool graphicsDeviceExists() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}

bool isSoftwareVideoDriver(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

RendererChoice chooseRenderer(const RendererFacts& facts) {
  if (facts.rendererNamed) return RendererChoice::Named;
  if (isSoftwareVideoDriver(facts.videoDriver)) return RendererChoice::Software;
  if (!facts.openGlByDefault) return RendererChoice::Accelerated;
  if (facts.softwareOpenGl || !facts.graphicsDevice) return RendererChoice::Software;
  return RendererChoice::AskOpenGl;
}

RendererFacts rendererFacts() {
  RendererFacts facts;
  facts.rendererNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (const char* driver = SDL_GetCurrentVideoDriver()) facts.videoDriver = driver;
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  facts.softwareOpenGl = forced && *forced && std::strcmp(forced, "0") != 0;
#ifdef __linux__
  facts.graphicsDevice = graphicsDeviceExists();
  // SDL's renderers on Linux desktops start with OpenGL; elsewhere with Direct3D, Metal or GLES.
  facts.openGlByDefault =
      facts.videoDriver == "x11" || facts.videoDriver == "wayland" || facts.videoDriver == "KMSDRM";
#endif
  return facts;
}

SDL_Renderer* createAcceleratedRenderer(SDL_Window* window) {
  switch (chooseRenderer(rendererFacts())) {
    case RendererChoice::Named:
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
      break;
    case RendererChoice::AskOpenGl:
      if (openGlIsSoftware()) break;
      [[fallthrough]];
    case RendererChoice::Accelerated:
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
      break;
    case RendererChoice::Software:
      break;
  }
  return nullptr;
}

}  // namespace delve
