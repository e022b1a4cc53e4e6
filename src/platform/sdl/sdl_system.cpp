#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <stdexcept>

namespace delve {

SdlLibraries::SdlLibraries() {
#ifdef __GLIBC__
  // Pictures as large as a floor's backdrop come and go with the floors: each is mapped and given
  // back whole, where glibc's rising threshold would soon keep them in a heap that only grows.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // Pictures are read on one thread and let go on another: one heap for the few threads, where an
  // arena of the reader's own would keep what the window's thread frees.
  mallopt(M_ARENA_MAX, 1);
#endif
  TTF_Init();
}

SdlLibraries::~SdlLibraries() {
  TTF_Quit();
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

std::string userDataFolder(const std::string& application) {
  std::filesystem::path base;
  // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    base = data;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    base = std::filesystem::path(home) / ".local" / "share";
  else
    throw std::runtime_error("no folder for the save file: neither XDG_DATA_HOME nor HOME is set");
  const std::filesystem::path folder = base / application;
  std::filesystem::create_directories(folder);
  return (folder / "").string();
}

namespace {

// A box is as wide as its longest line: break the message at spaces into lines that fit a small
// screen. Its own line breaks stay.
std::string boxText(const std::string& message) {
  constexpr std::size_t kLineLength = 60;
  std::string text;
  std::size_t lineStart = 0;
  for (std::size_t begin = 0; begin < message.size();) {
    std::size_t end = message.find_first_of(" \n", begin);
    if (end == std::string::npos) end = message.size();
    if (text.size() > lineStart && text.size() - lineStart + 1 + (end - begin) > kLineLength) {
      text += '\n';
      lineStart = text.size();
    } else if (text.size() > lineStart) {
      text += ' ';
    }
    text.append(message, begin, end - begin);
    if (end < message.size() && message[end] == '\n') {
      text += '\n';
      lineStart = text.size();
    }
    begin = end + 1;
  }
  return text;
}

}  // namespace

void showFailureBox(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Delve", boxText(message).c_str(), nullptr);
}

void WindowSystem::tellPlayer(const std::string& message) {
  LocalSystem::tellPlayer(message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Delve", boxText(message).c_str(), nullptr);
}

}  // namespace delve
