// SDL's libraries and the folders that the system gives the program.
#pragma once

#include <string>

#include "platform/local/local_services.h"

namespace delve {

// SDL and SDL_ttf for the life of the object.
class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

// The folder that holds the running program, ending in a separator; empty when unknown.
std::string programFolder();
// The user's folder for the program's data (created when missing); throws when there is none.
std::string preferenceFolder(const char* organisation, const char* application);
// The application's folder in the user's data folder as the desktop's conventions place it:
// $XDG_DATA_HOME/APPLICATION, else ~/.local/share/APPLICATION (created when missing, ending in a
// separator); throws when neither variable names a folder.
std::string userDataFolder(const std::string& application);
// Shows a failure to a player who started the game from a menu and sees no terminal: a dialog box
// with the message and an OK button, waiting for the player. Returns at once where no box can show.
void showFailureBox(const std::string& message);

// The window's system: it tells the player in a message box, which waits for the player's OK.
class WindowSystem : public LocalSystem {
 public:
  void tellPlayer(const std::string& message) override;
};

}  // namespace delve
