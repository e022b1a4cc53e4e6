#include "economy/pets.h"

#include <cmath>

#include "battle/hero.h"
#include "core/depths.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

constexpr double kWalkAnimation = 0.4, kRestAnimation = 0.1;
// A successful evolution needs a draw from 0 to 99 above this: 70 outcomes of 100.
constexpr double kEvolutionFailsUpTo = 29;
// What the first purchase adds to the pet's stat; each evolution adds one more.
constexpr double kFirstShare = 6;

int rowOf(const PetRow& pet) {
  return kFirstPetRow + pet.pet - 1;
}

// A damaged save may hold any level: it is only ever compared, so every value reads as one of
// the three states.
ShopRowText petText(const Wp1& w, const PetRow& pet) {
  const double level = w.petlv[pet.pet];
  ShopRowText text{std::string(pet.name) + num(level) + "/10단계", {}, 0};
  const std::string price = "가격 : " + num(pet.price) + "크리스탈";
  if (level == 0) {
    text.lines = {price, std::string(pet.buff),
                  w.stage < pet.floor ? num(pet.floor) + "층 이상에서 구매 가능" : ""};
  } else if (level < kPetMaxLevel) {
    text.lines = {price, std::string(pet.buff) + " +" + num(std::floor(level + 5)) + "%",
                  "구매시 70% 확률로 진화"};
  } else {
    text.lines = {"진화 완료!", std::string(pet.buff) + " +" + num(kPetMaxLevel + 5) + "%", ""};
  }
  return text;
}

// A pet not owned yet is bought; one owned is evolved.
std::string_view buttonPicture(const Wp1& w, const PetRow& pet) {
  return w.petlv[pet.pet] == 0 ? "buybtn" : "evolvebtn";
}

// The follower of a pet, made anew: any follower the pet had goes first.
Follower& placeFollower(GameContext& context, const PetRow& pet) {
  context.world.destroyAll(pet.follower);
  return context.world.create<Follower>(context, pet);
}

}  // namespace

PetButton::PetButton(GameContext& c, const Panel& p, const PetRow& r)
    : ShopButton(c, p, rowOf(r), buttonPicture(c.wp1, r)), pet(r) {}

void PetButton::onStep() {
  ShopButton::onStep();
  sprite = buttonPicture(wp1(), pet);
}

void PetButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) answer(buyOrEvolvePet(context(), pet));
}

Follower::Follower(GameContext& c, const PetRow& r) : Walker(c, r.follower, r.behindAtEntry), pet(r) {}

void Follower::onCreate() {
  const Character* hero = findCharacter(world());
  x = (hero ? hero->x : 0) - pet.behindAtCreation;
  y = kFollowerY;
  direction = 0;
  speed = 0;
  sprite = pet.walkPicture;
  animSpeed = kWalkAnimation;
  depth = depths::kPets;
  petmove = 0;
}

void Follower::onStep() {
  const bool fighting = wp1().movement == 0;
  if (fighting == (petmove == 1)) {
    setTimer(kPaceTimer, 1);
    petmove = fighting ? 0 : 1;
  }
}

void Follower::onTimer(int) {
  if (wp1().movement == 0) {
    rest();
  } else {
    speed = wp1().speedvar;
    sprite = pet.walkPicture;
    animSpeed = kWalkAnimation;
  }
}

void Follower::rest() {
  speed = 0;
  sprite = pet.idlePicture;
  animSpeed = kRestAnimation;
}

ButtonState petState(const GameContext& context, const PetRow& pet) {
  const Wp1& w = context.wp1;
  if (w.stage < pet.floor) return {Readiness::Locked};
  // Any level but 0 that is not below the top is the top: a damaged save's too.
  const double level = w.petlv[pet.pet];
  if (level != 0 && !(level < kPetMaxLevel)) return {Readiness::AtCap};
  return w.crystal < pet.price ? unaffordable : kReady;
}

Answer buyOrEvolvePet(GameContext& context, const PetRow& pet) {
  Wp1& w = context.wp1;
  Audio& audio = context.platform.audio;
  double& level = w.petlv[pet.pet];
  // The floor comes first, also for a pet already owned (a rebirth puts the player back on floor 1).
  // The notices answer their refusals; a first purchase without the crystals has only its sound.
  switch (petState(context, pet).readiness) {
    case Readiness::Locked:
      refuse(context, Message::kFloorTooLow);
      return {};
    case Readiness::AtCap:
      refuse(context, Message::kAtMaximum);
      return {};
    case Readiness::Unaffordable:
      if (level != 0) openNotice(context, Message::kNotEnoughCrystals);
      audio.play(sounds::kCancel);
      return level == 0 ? Answer{CueKind::Refused} : Answer{};
    default:
      break;
  }
  if (level == 0) {
    w.crystal -= pet.price;
    level = 1;
    w.option[pet.stat] += kFirstShare;
    Follower& follower = placeFollower(context, pet);
    audio.play(sounds::kCash1);
    if (w.movement == 0) follower.rest();
    return Answer::bought(texts::Say::PetLevel, level);
  }
  // The crystals go whatever the draw, and both outcomes sound alike.
  const bool evolved = context.platform.random.range(0, 99) > kEvolutionFailsUpTo;
  w.crystal -= pet.price;
  Answer answer{CueKind::Failed};
  if (evolved) {
    level += 1;
    w.option[pet.stat] += 1;
    openNotice(context, Message::kEvolutionSucceeded);
    answer = Answer::bought(texts::Say::PetLevel, level);
  } else {
    openNotice(context, Message::kEvolutionFailed);
  }
  audio.play(sounds::kCash1);
  return answer;
}

void createFollowers(GameContext& context) {
  for (const PetRow& pet : kPets) {
    if (context.wp1.petlv[pet.pet] > 0)
      placeFollower(context, pet);
    else
      context.world.destroyAll(pet.follower);
  }
}

void createPetButtons(GameContext& context, Panel& panel) {
  for (const PetRow& pet : kPets) panel.createControl<PetButton>(context, panel, pet);
}

void drawPetRows(GameContext& context, Canvas& canvas, const Panel& panel) {
  for (const PetRow& pet : kPets) drawShopRow(context, canvas, panel, rowOf(pet), petText(context.wp1, pet));
}

}  // namespace delve
