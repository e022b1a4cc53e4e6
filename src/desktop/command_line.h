// The command line and the input script: our black-box test surface.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/option_table.h"
#include "game/input.h"
#include "platform/quoted_text.h"

namespace delve {

struct ScriptEvent : Input {
  std::int64_t frame = 0;
};

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> saveDir;
  std::optional<std::string> scriptFile;
  bool autoplay = false;
  std::string strategy = "balanced";  // the autoplayer's, from --autoplay=STRATEGY
  std::optional<std::string> dumpFile;
  std::optional<std::string> screenshotFile;
  std::optional<std::string> assetDir;
  // Moving the save instead of playing: the file to write the save to, or to install as the save.
  std::optional<std::string> exportSave;
  std::optional<std::string> importSave;
};

Options parseCommandLine(const std::vector<std::string>& args);
// Script lines "<frame> press|move|release <x> <y>", "<frame> key back down|up", "<frame> key a up";
// '#' starts a comment, blank lines are ignored. Events come out in frame order, stable within a frame.
std::vector<ScriptEvent> parseScript(const std::string& text);
std::string usageText();

// The whole text as a number of type T, or nothing when any of it is not part of the number.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace delve
