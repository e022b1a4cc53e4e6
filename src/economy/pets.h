// The pets of shop rows 8..13: each is unlocked by a floor, bought once and evolved up to level 10,
// and raises one stat for good. An owned pet walks behind the hero as its follower.
#pragma once

#include <string_view>

#include "battle/party.h"
#include "core/kinds.h"
#include "core/stats.h"
#include "economy/shop.h"

namespace delve {

struct PetRow {
  int pet;                // 1..6; its shop row is 7 + pet
  std::string_view name;  // the title's beginning, level and "/10단계" follow
  double floor;           // the floor it needs, for every purchase and attempt
  double price;           // crystals, for the purchase and every attempt alike
  int stat;
  std::string_view buff;
  std::string_view follower;  // the follower's kind
  double behindAtCreation;    // how far behind the hero's x the follower starts
  double behindAtEntry;       // how far behind the hero a floor change puts it
  std::string_view walkPicture, idlePicture;
};

// clang-format off
inline constexpr PetRow kPets[] = {
    {.pet = 1, .name = "오리가 언제오리 ", .floor = 150, .price = 60, .stat = stat::kMileGain, .buff = "오리의 버프로 마일 획득",
     .follower = kinds::pet[1], .behindAtCreation = 20, .behindAtEntry = 25, .walkPicture = "pet__1", .idlePicture = "pet__1h"},
    {.pet = 2, .name = "고양시의 고양이 ", .floor = 300, .price = 120, .stat = stat::kCommonLoot, .buff = "고양이의 버프로 일반전리품 드랍",
     .follower = kinds::pet[2], .behindAtCreation = 55, .behindAtEntry = 60, .walkPicture = "pet__2", .idlePicture = "pet__2h"},
    {.pet = 3, .name = "사랑시 고백구 ", .floor = 450, .price = 180, .stat = stat::kCriticalChance, .buff = "백구의 버프로 크리티컬 확률",
     .follower = kinds::pet[3], .behindAtCreation = 89, .behindAtEntry = 95, .walkPicture = "pet__3", .idlePicture = "pet__3h"},
    {.pet = 4, .name = "토끼는 토끼 ", .floor = 600, .price = 240, .stat = stat::kCriticalDamage, .buff = "토끼의 버프로 크리티컬 데미지",
     .follower = kinds::pet[4], .behindAtCreation = 125, .behindAtEntry = 130, .walkPicture = "pet__4", .idlePicture = "pet__4h"},
    {.pet = 5, .name = "진화한 앵무새 ", .floor = 750, .price = 300, .stat = stat::kTotalDamage, .buff = "앵무새의 버프로 총 데미지",
     .follower = kinds::pet[5], .behindAtCreation = 160, .behindAtEntry = 165, .walkPicture = "pet__5", .idlePicture = "pet__5h"},
    {.pet = 6, .name = "판다를 판다 ", .floor = 900, .price = 360, .stat = stat::kBonusHitChance, .buff = "판다의 버프로 추가공격 확률",
     .follower = kinds::pet[6], .behindAtCreation = 195, .behindAtEntry = 200, .walkPicture = "pet__6", .idlePicture = "pet__6h"},
};
// clang-format on
static_assert(kinds::pet.size() == std::size(kPets) + 1, "a follower kind for each pet");

inline constexpr double kPetMaxLevel = 10;
inline constexpr double kFollowerY = 450;

// Whether a tap on a pet's button would buy or evolve: the floor first, then the top level, then
// the crystals.
ButtonState petState(const GameContext& context, const PetRow& pet);

// `shop8` .. `shop13`: buys or evolves its pet on a list-button tap.
class PetButton : public ShopButton {
 public:
  PetButton(GameContext& c, const Panel& panel, const PetRow& pet);
  void onStep() override;
  void onRelease(const Touch& touch) override;
  ButtonState state() const override { return petState(context(), pet); }
  const PetRow& pet;
};

// `pet_1` .. `pet_6`: walks behind the hero while it walks and rests while it fights, following
// each change one frame late through its timer, at the walk speed of that moment.
class Follower : public Walker {
 public:
  static constexpr int kPaceTimer = 0;

  Follower(GameContext& c, const PetRow& pet);
  void onCreate() override;
  void onStep() override;
  void onTimer(int n) override;
  // Rests at once: for a pet bought while the hero fights, which sees no change until it walks.
  void rest();

  const PetRow& pet;
  double petmove = 0;  // 1 once set walking, 0 once set resting or just made
};

// The tap on a pet's button: the floor, then buying at level 0, evolving below 10, the maximum.
Answer buyOrEvolvePet(GameContext& context, const PetRow& pet);
// Gives every owned pet (level above 0) exactly one follower, made anew behind the hero; followers
// of pets not owned go. The end of start-up and the rebirth call it.
void createFollowers(GameContext& context);

// Rows 8..13 of panel 5.
void createPetButtons(GameContext& context, Panel& panel);
void drawPetRows(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
