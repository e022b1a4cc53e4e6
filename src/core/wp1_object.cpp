/*
 * Forwards the world's events to the wired handlers and the frame clock. Creation publishes the
 * object as the context's state before start-up runs; the wiring is held by reference and must
 * outlive it.
 */
#include "core/wp1_object.h"

#include "core/clock.h"
#include "core/depths.h"
#include "core/kinds.h"

namespace delve {

Wp1Object::Wp1Object(GameContext& c, const Wp1Wiring& wiring) : GameObject(c, kinds::wp1), wiring_(wiring) {}

void Wp1Object::onCreate() {
  depth = depths::kBattleState;
  context().state = this;
  if (wiring_.startUp) wiring_.startUp(context());
}

void Wp1Object::onTimer(int n) {
  runTimer(wiring_.timers, n, context());
}

void Wp1Object::onStep() {
  runFrameClock(wp1());
}

void Wp1Object::onDraw(Canvas& canvas) {
  if (wiring_.draw) wiring_.draw(context(), canvas);
}

}  // namespace delve
