/*
 * Picks the asset folder: a given path is returned unchecked, otherwise the first place holding
 * catalogue.txt wins. Names are appended directly to programFolder(), so its result must end in a
 * separator.
 */
#include "desktop/asset_folder.h"

#include <filesystem>
#include <stdexcept>

#include "platform/sdl/sdl_system.h"

namespace delve {

AssetFolder findAssetFolder(const std::optional<std::string>& given) {
  if (given) return {*given, false};
  const std::string base = programFolder();
  if (std::filesystem::exists(base + "assets/catalogue.txt")) return {base + "assets", false};
  if (std::filesystem::exists(base + "../share/delve/assets/catalogue.txt"))
    return {base + "../share/delve/assets", true};
  throw std::runtime_error("cannot find the game's assets next to the program (" + base + "assets) nor in " +
                           base + "../share/delve/assets");
}

}  // namespace delve
