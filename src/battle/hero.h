// The hero: three layers that walk together. `character` (head) also drives the walk and carries
// the fade values of the floor change.
#pragma once

#include "core/game_object.h"

namespace delve {

enum class HeroLayerKind { Head, Torso, Legs };

class HeroLayer : public GameObject {
 public:
  HeroLayer(GameContext& c, HeroLayerKind layer);
  void onCreate() override;
  // The walking picture of the layer's current look.
  void showWalkingPicture();

  HeroLayerKind layer;
};

class Character : public HeroLayer {
 public:
  explicit Character(GameContext& c) : HeroLayer(c, HeroLayerKind::Head) {}
  bool wantsContacts() const override { return true; }
  void onStep() override;
  void onContact(Object& other) override;

  double bfade = 0;  // opacity of the fade overlay
  double fadep = 0;  // 1 while darkening before a floor change
  double mfade = 1;  // opacity of the monster picture
};

// Creates the three layers at (-112, 360) with their walking pictures.
void createHero(GameContext& context);
// The head layer, or null before it exists.
Character* findCharacter(World& world);
// The three layers move and show together.
void setHeroSpeed(World& world, double speed);
void setHeroVisible(World& world, bool visible);

}  // namespace delve
