// Where the desktop window was, remembered between runs in a settings file of our own in the save
// folder (never in default1.ini, whose keys are the game's): its place and size while windowed,
// and whether it was full screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace delve {

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;  // the windowed window, whatever it is now
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// A display's usable part (without its panels and docks), in the desktop's coordinates.
struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr const char* kSettingsFileName = "settings.ini";
// The smallest window a remembered place gives, where the display is larger.
inline constexpr int kMinWindowWidth = 180, kMinWindowHeight = 320;

// The settings file's text: a [window] section of whole numbers. A file missing any of them, or
// holding one that is no whole number, gives no place: the window opens as on the first run.
std::optional<WindowPlace> parseWindowPlace(std::string_view text);
std::string windowPlaceText(const WindowPlace& place);

// The place moved and shrunk onto the displays that exist now: onto the one it overlaps most (the
// first, when it overlaps none), at most as large as that display and wholly inside it.
WindowPlace fitToDisplays(WindowPlace place, std::span<const DisplayArea> displays);

// The place kept in the storage's settings file, if it holds a whole one.
std::optional<WindowPlace> loadWindowPlace(Storage& storage);
WriteResult saveWindowPlace(Storage& storage, const WindowPlace& place);

}  // namespace delve
