#include "robot/shop.h"

#include <algorithm>

#include "core/kinds.h"
#include "core/popups.h"
#include "core/potions.h"
#include "economy/pets.h"
#include "economy/shop.h"
#include "game/game.h"
#include "robot/autoplayer.h"
#include "ui/panels.h"

namespace delve {
namespace {

constexpr int kShopTab = 5;
// Where a wanted row's button is brought to, and how far one drag moves the list: the finger
// stays on the list from press to release.
constexpr double kButtonTopWanted = 700;
constexpr double kLongestDrag = 560;
constexpr double kDragX = 360;  // between the row texts and the buttons
constexpr int kDragSteps = 8;

bool inputOpen(Game& game) {
  return game.wp1().onpopup == 0 && game.wp1().menuup == 0;
}

// The cheapest pet that the floor allows and that can still grow, or null.
const PetRow* cheapestPetAllowed(const Wp1& w) {
  for (const PetRow& pet : kPets)
    if (w.stage >= pet.floor && w.petlv[pet.pet] < kPetMaxLevel) return &pet;
  return nullptr;
}

}  // namespace

double crystalsKeptForPets(const Wp1& w) {
  const PetRow* pet = cheapestPetAllowed(w);
  return pet ? pet->price : 0;
}

int wantedShopRow(Game& game) {
  const Wp1& w = game.wp1();
  for (const RewardRow& reward : kRewards)
    if (w.*reward.flag == 0) return reward.row;
  const PetRow* pet = cheapestPetAllowed(w);
  if (pet && w.crystal >= pet->price) return kFirstPetRow + pet->pet - 1;
  // The pet comes first: a potion only takes what the next pet would not need.
  const double keep = pet ? pet->price : 0;
  if (w.potion[1] == 0 && w.crystal - kPotionPrice >= keep) return kFirstPotionRow;
  return 0;
}

bool shopForWhatIsWanted(Autoplayer& player, Game& game) {
  if (!player.strategy().spendsCrystals || !inputOpen(game)) return false;
  const int row = wantedShopRow(game);
  const double tab = game.func().roomnumber;
  if (row == 0) {
    if (tab != kShopTab || player.tabToReturnTo == 0) return false;
    const int back = player.tabToReturnTo;
    player.tabToReturnTo = 0;
    return player.tapControl(game, kinds::tab[back]);
  }
  if (tab != kShopTab) {
    if (player.tabToReturnTo == 0) player.tabToReturnTo = int(std::clamp(tab, 1.0, double(kPanelCount)));
    return player.tapControl(game, kinds::tab[kShopTab]);
  }
  const Object* panel = game.world().find(kinds::panel[kShopTab]);
  const Object* button = game.world().find(kinds::shop[row]);
  if (!panel || !button || panel->speed != 0) return false;  // still opening, or coasting
  const Rect list = dynamic_cast<const Panel&>(*panel).listRegion();
  const double height = button->spriteInfo() ? button->spriteInfo()->height : 0;
  if (button->y >= list.y && button->y + height <= list.y + list.h)
    return player.tapControl(game, kinds::shop[row]);
  const double by = std::clamp(kButtonTopWanted - button->y, -kLongestDrag, kLongestDrag);
  const double from = by < 0 ? list.y + list.h - 10 : list.y + 10;
  player.drag(kDragX, from, kDragX, from + by, kDragSteps);
  return true;
}

}  // namespace delve
