// A whole game started from arbitrary save bytes (in the file, or split between it and its
// backup), played for 300 frames by the player robot: nothing crashes, and the state it has then,
// saved and loaded again, comes back as it was (every number the save can hold exactly).
#include <cmath>
#include <cstdint>
#include <sstream>

#include "core/save_file.h"
#include "game/game.h"
#include "platform/local/backends.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "require.h"
#include "robot/autoplayer.h"

namespace delve {
namespace {

using fuzz::require;

const Catalogue& catalogue() {
  static const Catalogue shipped = Catalogue::load(DELVE_CATALOGUE_PATH);
  return shipped;
}

bool sameNumber(double saved, double loaded) {
  return saved == loaded || (std::isnan(saved) && std::isnan(loaded));
}

}  // namespace
}  // namespace delve

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace delve;
  if (size < 2) return 0;
  MemoryStorage storage;
  const Bytes rest(data + 2, data + size);
  const std::size_t split = data[0] % 2 == 0 ? rest.size() : rest.size() * data[1] / 255;
  storage.files()[SaveFile::kFileName] = Bytes(rest.begin(), rest.begin() + std::ptrdiff_t(split));
  if (split < rest.size())
    storage.files()[SaveFile::kBackupName] = Bytes(rest.begin() + std::ptrdiff_t(split), rest.end());

  SeededRandom random(data[1]);
  Backends backends(catalogue(), storage, random);
  Game game(backends.platform());
  Autoplayer robot(*findStrategy("balanced"));
  for (int frame = 0; frame < 300 && !backends.system().quitRequested(); ++frame) {
    robot.beforeFrame(game);
    game.frame();
  }
  require(backends.system().failure().empty(), "memory storage never stops the load");

  std::ostringstream report;
  require(game.saveNow(), "the save is written");
  Wp1 loaded;
  require(SaveFile(storage, report).load(loaded), "what was written loads");
  for (const SaveKey& key : SaveFile::keys()) {
    if (!key.loaded) continue;
    const double expected = SaveFile::savedValue(key, key.field.read(game.wp1()));
    require(sameNumber(expected, key.field.read(loaded)), "a save and a reload give the same state");
    require(std::isfinite(key.field.read(loaded)), "only finite numbers come back");
  }
  return 0;
}
