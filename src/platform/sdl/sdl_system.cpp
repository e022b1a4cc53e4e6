#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace delve {

SdlLibraries::SdlLibraries() {
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
}

SdlLibraries::~SdlLibraries() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

std::string programFolder() {
  std::string folder;
  if (char* path = SDL_GetBasePath()) {
    folder = path;
    SDL_free(path);
  }
  return folder;
}

std::string preferenceFolder(const char* organisation, const char* application) {
  char* path = SDL_GetPrefPath(organisation, application);
  if (!path) throw std::runtime_error(std::string("no folder for the save file: ") + SDL_GetError());
  std::string folder = path;
  SDL_free(path);
  return folder;
}

void showFailureBox(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Delve", message.c_str(), nullptr);
}

}  // namespace delve
