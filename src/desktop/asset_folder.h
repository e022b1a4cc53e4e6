// Where the game's pictures, sounds and catalogue are: the folder given on the command line, else
// beside the program (the build tree), else where an install puts them beside bin/.
#pragma once

#include <optional>
#include <string>

namespace delve {

struct AssetFolder {
  std::string path;
  bool installed = false;  // found where an install puts it
};

// Throws std::runtime_error naming the places looked at when neither holds a catalogue.
AssetFolder findAssetFolder(const std::optional<std::string>& given);

}  // namespace delve
