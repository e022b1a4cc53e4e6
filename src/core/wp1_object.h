// `wp1` as an object of the world: the owner of the game state's frame timers, its per-frame clock
// and the drawing of the battle scene. Its fields live in GameContext::wp1. The steps of its start-up,
// its timers' handlers and its drawing belong to several subsystems; the game wires them in.
#pragma once

#include <span>

#include "core/game_object.h"
#include "core/timer_row.h"

namespace delve {

struct Wp1Wiring {
  void (*startUp)(GameContext&) = nullptr;  // the creation steps, in order
  std::span<const TimerRow> timers;         // what each frame timer runs
  void (*draw)(GameContext&, Canvas&) = nullptr;
};

class Wp1Object : public GameObject {
 public:
  Wp1Object(GameContext& c, const Wp1Wiring& wiring);
  void onCreate() override;
  void onTimer(int n) override;
  // The per-frame clock: cooldowns, income, the mine cover, the potion bars.
  void onStep() override;
  void onDraw(Canvas& canvas) override;

 private:
  const Wp1Wiring& wiring_;
};

}  // namespace delve
