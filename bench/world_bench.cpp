// One World frame with 300 moving objects that animate, collide and draw.
#include <benchmark/benchmark.h>

#include "platform/catalogue.h"
#include "platform/recording_canvas.h"
#include "platform/world.h"

namespace delve {
namespace {

// Fills a world with 297 drifting movers and three touchers, then times advance and draw together
// on one recording canvas. Each mover re-arms timer 0 whenever it fires and returns to x 0 once
// past 720.
class Mover : public Object {
 public:
  Mover() : Object("mover") {}
  void onCreate() override {
    sprite = "booty_1";
    speed = 1;
    direction = 30;
    animSpeed = 0.2;
    setTimer(0, 5);
  }
  void onTimer(int) override { setTimer(0, 5); }
  void onStep() override {
    if (x > 720) x = 0;
  }
};

class Toucher : public Object {
 public:
  Toucher() : Object("toucher") {}
  void onCreate() override { sprite = "walk_h1"; }
  bool wantsContacts() const override { return true; }
  // Adds nothing to y, so a contact costs the call but displaces no mover.
  void onContact(Object& other) override { other.y += 0; }
};

void BM_WorldFrame300(benchmark::State& state) {
  Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  World world(catalogue);
  for (int i = 0; i < 297; ++i) {
    Mover& m = world.create<Mover>();
    // With i = 20, 740 % 720 gives x 20 and 100 + 1060 % 400 gives y 360.
    m.x = (i * 37) % 720;
    m.y = 100 + (i * 53) % 400;
  }
  for (int i = 0; i < 3; ++i) world.create<Toucher>().x = 200.0 * i;
  RecordingCanvas canvas;
  for (auto _ : state) {
    world.advance();
    world.draw(canvas);
  }
}
BENCHMARK(BM_WorldFrame300);

}  // namespace
}  // namespace delve
