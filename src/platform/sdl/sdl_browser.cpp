/*
 * Hands each address straight to SDL; callers get no result, even on failure.
 */
#include "platform/sdl/sdl_browser.h"

#include <SDL.h>

namespace delve {

void SdlBrowser::open(const std::string& url) {
  SDL_OpenURL(url.c_str());
}

}  // namespace delve
