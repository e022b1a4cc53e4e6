// The advert schedule's cost while no advert is ever ready (the desktop): one look every 30 frames.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "platform/local/backends.h"
#include "platform/local/memory_storage.h"
#include "platform/local/seeded_random.h"
#include "services/adverts.h"

namespace delve {
namespace {

void BM_InterstitialLook(benchmark::State& state) {
  const Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  MemoryStorage storage;
  SeededRandom random(1);
  Backends backends(catalogue, storage, random);
  Game game(backends.platform());
  class NoCanvas : public Canvas {
   public:
    void begin() override {}
    void end() override {}
    void sprite(std::string_view, int, double, double, double, double, SpritePart) override {}
    void text(std::string_view, std::string_view, double, double, Align, Color, double, double) override {}
    void rect(const Rect&, Color, double) override {}
    void clip(std::optional<Rect>) override {}
  } canvas;
  game.frame(canvas);  // start-up: wp1 exists
  for (auto _ : state) runInterstitialTimer(game.context());
}
BENCHMARK(BM_InterstitialLook);

}  // namespace
}  // namespace delve
