#include "robot/accessories.h"

#include <array>
#include <optional>

#include "core/kinds.h"
#include "economy/accessories.h"
#include "game/game.h"
#include "robot/autoplayer.h"
#include "robot/shop.h"

namespace delve {
namespace {

// What one point of a stat is worth to the run: the stats that speed up kills or enrich the loot
// count for it, fewer monster hit points as well; the unset and failed stats and the mile gain,
// which no earning reads, count nothing.
constexpr std::array<double, kStatCount> kStatWorth = {0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, -1, 1};
// One question in five is answered with cancel, as a player who changes their mind.
constexpr int kChangeOfMind = 5;
// A control is tapped only where most of it shows; otherwise the list is dragged up to it.
constexpr double kShownEnough = 60;
constexpr double kDragX = 300, kDragFrom = 1150, kDragTo = 560;
constexpr int kDragSteps = 8;
// Set while the player is on tab 2 for the accessories.
constexpr const char* kAccessoriesTrip = "accessories trip";

double worth(double stat, double amount) {
  if (!namesStat(stat)) return 0;
  return kStatWorth[static_cast<std::size_t>(stat)] * amount;
}

double worth(const Accessory& a) {
  return worth(a.op1, a.index1) + worth(a.op2, a.index2);
}

// The control the accessories want pressed now: a wear toggle whose accessory helps and is not worn
// (or hurts and is), else the reroll of the weakest accessory that the crystals pay for beyond what
// the next pet needs.
std::optional<std::string_view> wantedControl(const Wp1& w) {
  std::array<double, std::size(kAccessories)> worths{};  // asked every frame: each weighed once
  for (std::size_t i = 0; i < std::size(kAccessories); ++i) {
    const Accessory& a = w.accessory(kAccessories[i].number);
    worths[i] = worth(a);
    if ((a.worn == 0 && worths[i] > 0) || (a.worn != 0 && worths[i] < 0)) return kAccessories[i].wearKind;
  }
  const double spare = w.crystal - crystalsKeptForPets(w);
  std::optional<std::size_t> weakest;
  for (std::size_t i = 0; i < std::size(kAccessories); ++i) {
    const Accessory& a = w.accessory(kAccessories[i].number);
    if (spare < rerollCost(a.lv)) continue;
    if (!weakest) {
      weakest = i;
      continue;
    }
    const Accessory& b = w.accessory(kAccessories[*weakest].number);
    if (worths[i] < worths[*weakest] || (worths[i] == worths[*weakest] && a.lv < b.lv)) weakest = i;
  }
  if (weakest) return kAccessories[*weakest].rerollKind;
  return std::nullopt;
}

}  // namespace

bool tendTheAccessories(Autoplayer& player, Game& game) {
  if (!player.strategy().spendsCrystals) return false;
  // Its own question first.
  for (const AccessoryRow& row : kAccessories) {
    const std::string_view accept = kinds::accept[static_cast<int>(row.confirmation)];
    if (game.world().count(accept) == 0) continue;
    return player.tapControl(game, player.frames() % kChangeOfMind == 0 ? kinds::cancelb : accept);
  }
  if (!screenOpen(game)) return false;
  const std::optional<std::string_view> kind = wantedControl(game.wp1());
  if (!kind) return false;
  if (game.func().roomnumber != 2) {
    player.memory(kAccessoriesTrip) = 1;
    return player.tapControl(game, kinds::tab[2]);
  }
  if (!game.world().find(*kind)) return true;  // the panel opens on the next frame
  const std::optional<Rect> area = Autoplayer::controlArea(game, *kind);
  if (!area || area->h < kShownEnough) {
    player.drag(kDragX, kDragFrom, kDragX, kDragTo, kDragSteps);
    return true;
  }
  return player.tapControl(game, *kind);
}

bool leaveTheAccessories(Autoplayer& player, Game& game) {
  // Only a trip of its own: tab 2 also holds the gear, which another errand buys.
  double& trip = player.memory(kAccessoriesTrip);
  if (trip == 0 || game.func().roomnumber != 2 || !screenOpen(game) || wantedControl(game.wp1()))
    return false;
  trip = 0;
  return player.tapControl(game, kinds::tab[1]);
}

}  // namespace delve
