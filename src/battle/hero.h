// The hero: three layers that walk together in the party. `character` (head) also drives the walk
// and carries the fade values of the floor change.
#pragma once

#include <string_view>

#include "battle/party.h"
#include "core/kinds.h"

namespace delve {

// One layer of the hero: its kind, its pictures (followed by the look's grade) and how fast its
// walking picture animates. The fight pose is drawn by wp1 from the same rows, legs first.
struct HeroLayerRow {
  std::string_view kind;
  std::string_view walkPicture;
  std::string_view fightPicture;
  double animSpeed;
  double Wp1::*look;
  bool posed;  // the fight picture follows the swing's pose frame
};
// clang-format off
inline constexpr HeroLayerRow kHeroLayers[] = {
    {.kind = kinds::character, .walkPicture = "walk_h", .fightPicture = "hit_h", .animSpeed = 0.15, .look = &Wp1::headskin, .posed = true},
    {.kind = kinds::cha_torso, .walkPicture = "walk_t", .fightPicture = "hit_t", .animSpeed = 0.22, .look = &Wp1::torsoskin, .posed = true},
    {.kind = kinds::cha_pant, .walkPicture = "walk_p", .fightPicture = "hit_p", .animSpeed = 0.25, .look = &Wp1::pantskin, .posed = false},
};
// clang-format on
inline constexpr double kHeroStartX = -112, kHeroY = 360;

class HeroLayer : public Walker {
 public:
  HeroLayer(GameContext& c, const HeroLayerRow& r) : Walker(c, r.kind, 0), row(r) {}
  void onCreate() override;
  bool heroLayer() const override { return true; }
  // The walking picture of the layer's current look.
  void showWalkingPicture();

  const HeroLayerRow& row;
};

class Character : public HeroLayer {
 public:
  explicit Character(GameContext& c) : HeroLayer(c, kHeroLayers[0]) {}
  bool wantsContacts() const override { return true; }
  // The markers and the loot: nothing else the hero walks over means anything to it.
  bool contactsKind(std::string_view kind) const override;
  void onStep() override;
  void onContact(Object& other) override;

  double bfade = 0;  // opacity of the fade overlay
  double fadep = 0;  // 1 while darkening before a floor change
  double mfade = 1;  // opacity of the monster picture
};

// Creates the three layers at (-112, 360) with their walking pictures.
void createHero(GameContext& context);
// Gives the hero's layers the walking pictures of their current looks.
void dressHero(GameContext& context);
// The head layer, or null before it exists.
Character* findCharacter(World& world);

}  // namespace delve
