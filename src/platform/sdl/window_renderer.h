// The renderer of the game's window: the GPU's when there is one, SDL's own software renderer when
// OpenGL itself would only be a software rasteriser (it costs several times the CPU for the same
// pictures, as under Xvfb or on machines without a graphics driver).
#pragma once

struct SDL_Renderer;
struct SDL_Window;

namespace delve {

SDL_Renderer* createWindowRenderer(SDL_Window* window);

}  // namespace delve
