// The soak: the whole game for a million frames (or as many as asked) under the autoplayer and a
// careless second player who touches, drags and presses keys anywhere on the canvas and answers
// whatever popup is up at random moments, through the same input path as a real finger. A
// confirmed quit ends the game; the next one starts from the save, as a player's next launch
// would. It checks, as it goes: no value of the state is NaN or infinite, money is never negative,
// the live objects stay bounded, and the peak memory at the end is no higher than after the first
// tenth of the run.
//
//   delve_soak [--frames N] [--seed S]      exit 0 when every check held, 1 when one broke
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>

#include "core/kinds.h"
#include "core/wp1_fields.h"
#include "game/game.h"
#include "platform/local/backends.h"
#include "platform/local/folder_storage.h"
#include "platform/local/seeded_random.h"
#include "platform/recording_canvas.h"
#include "robot/autoplayer.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

constexpr double kCanvasWidth = 720, kCanvasHeight = 1280;
// More live objects than this means something piles up.
constexpr std::size_t kObjectBound = 1500;
// The peak memory may rise this much after the first tenth (allocator noise), and no more.
constexpr long kMemorySlackKiB = 1024;

long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The careless player. One gesture at a time, each step in the frame it is due; it never starts
// while the autoplayer's finger is down, and the autoplayer waits for it.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  bool busy() const { return !steps_.empty(); }

  // Maybe starts a gesture; true when it did.
  bool start(Game& game) {
    if (popupButtons(game) && chance(20)) return answerPopup(game);
    if (chance(2500)) {
      // The back key, held for a frame or three: it asks to quit.
      const int held = between(1, 3);
      steps_.push_back({{Input::BackDown, 0, 0}, 0});
      steps_.push_back({{Input::BackUp, 0, 0}, held});
      return true;
    }
    if (chance(400)) {
      steps_.push_back({{Input::AUp, 0, 0}, 0});
      return true;
    }
    if (chance(12)) {
      const double x = anyX(), y = anyY();
      if (chance(3)) {
        const double toX = anyX(), toY = anyY();
        const int moves = between(2, 12);
        steps_.push_back({{Input::Press, x, y}, 0});
        for (int i = 1; i <= moves; ++i)
          steps_.push_back({{Input::Move, x + (toX - x) * i / moves, y + (toY - y) * i / moves}, 1});
        steps_.push_back({{Input::Release, toX, toY}, between(0, 3)});
      } else {
        steps_.push_back({{Input::Press, x, y}, 0});
        steps_.push_back({{Input::Release, x, y}, between(0, 4)});
      }
      ++touches;
      return true;
    }
    return false;
  }

  // Plays the steps that are due this frame.
  void beforeFrame(Game& game) {
    while (!steps_.empty() && waited_ >= steps_.front().wait) {
      game.apply(steps_.front());
      steps_.pop_front();
      waited_ = 0;
    }
    ++waited_;
  }

  long touches = 0, oks = 0, confirms = 0, cancels = 0;

 private:
  struct Step : Input {
    int wait;  // frames after the previous step
  };

  // The popup's buttons that stand on the screen now: OK, or confirm and cancel.
  static bool popupButtons(Game& game) {
    return game.wp1().onpopup == 1 &&
           (game.world().count(kinds::normalaccept) > 0 || game.world().count(kinds::cancelb) > 0);
  }

  bool answerPopup(Game& game) {
    std::optional<Rect> area;
    if ((area = Autoplayer::controlArea(game, kinds::normalaccept))) {
      ++oks;
    } else if (chance(2) && (area = Autoplayer::controlArea(game, kinds::cancelb))) {
      ++cancels;
    } else {
      for (std::string_view accept : kinds::accept)
        if (!accept.empty() && (area = Autoplayer::controlArea(game, accept))) break;
      if (area) ++confirms;
    }
    if (!area) return false;
    const double x = area->x + area->w / 2, y = area->y + area->h / 2;
    steps_.push_back({{Input::Press, x, y}, 0});
    steps_.push_back({{Input::Release, x, y}, 1});
    return true;
  }

  bool chance(int oneIn) { return std::uniform_int_distribution<int>(0, oneIn - 1)(random_) == 0; }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  double anyX() { return std::uniform_real_distribution<double>(0, kCanvasWidth)(random_); }
  double anyY() { return std::uniform_real_distribution<double>(0, kCanvasHeight)(random_); }

  std::mt19937_64 random_;
  std::deque<Step> steps_;
  int waited_ = 0;
};

// One launch of the game, on the backends of a real headless run.
struct Launch {
  Launch(const Catalogue& catalogue, Storage& storage, std::uint64_t seed)
      : random(seed), backends(catalogue, storage, random), game(backends.platform()) {}
  SeededRandom random;
  Backends backends;
  Game game;
};

struct Figures {
  long frames = 0, launches = 0, broken = 0;
  std::size_t mostObjects = 0;
  double deepest = 0, rebirths = 0;
};

// Tells a broken check, the first few times.
void broke(Figures& figures, long frame, const std::string& what) {
  if (figures.broken++ < 10) std::fprintf(stderr, "soak: frame %ld: %s\n", frame, what.c_str());
}

void checkState(Game& game, Figures& figures) {
  const Wp1& s = game.wp1();
  for (const Wp1Field& field : kWp1Fields) {
    const double value = field.field.read(s);
    if (!std::isfinite(value) || !field.bounds.holds(value))
      broke(figures, figures.frames, std::string(field.name) + " is " + std::to_string(value));
  }
  const Func& f = game.func();
  for (double value : {f.scroll1, f.scroll2, f.scroll4, f.scroll5, f.roomnumber, f.sell})
    if (!std::isfinite(value)) broke(figures, figures.frames, "a value of func is not finite");
  const std::size_t objects = game.world().objects().size();
  figures.mostObjects = std::max(figures.mostObjects, objects);
  if (objects > kObjectBound) broke(figures, figures.frames, std::to_string(objects) + " live objects");
}

}  // namespace
}  // namespace delve

int main(int argc, char** argv) {
  using namespace delve;
  long frames = 1'000'000;
  std::uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  const Catalogue catalogue = Catalogue::load(DELVE_CATALOGUE_PATH);
  TempFolder folder;
  FolderStorage storage(folder.path().string());
  Monkey monkey(seed);
  Figures figures;
  const long tenth = frames / 10;
  long memoryAtTenth = 0;
  const auto began = std::chrono::steady_clock::now();

  while (figures.frames < frames) {
    Launch launch(catalogue, storage, seed + std::uint64_t(figures.launches));
    ++figures.launches;
    Autoplayer player;
    RecordingCanvas canvas;
    while (figures.frames < frames && !launch.backends.system().quitRequested()) {
      Game& game = launch.game;
      if (monkey.busy() || (!player.busy() && monkey.start(game)))
        monkey.beforeFrame(game);
      else
        player.beforeFrame(game);
      game.frame(canvas);
      ++figures.frames;
      if (figures.frames % 10 == 0) checkState(game, figures);
      figures.deepest = std::max(figures.deepest, game.wp1().highstage);
      if (figures.frames == tenth) memoryAtTenth = peakMemoryKiB();
    }
  }
  const long memoryAtEnd = peakMemoryKiB();
  if (memoryAtEnd > memoryAtTenth + kMemorySlackKiB)
    broke(figures, figures.frames,
          "peak memory grew from " + std::to_string(memoryAtTenth) + " KiB to " +
              std::to_string(memoryAtEnd) + " KiB");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

  std::printf(
      "soak: %ld frames in %ld launches (%.1f s); %ld touches and drags, popups answered: %ld OK, %ld "
      "confirmed, %ld "
      "cancelled; deepest floor %.0f; at most %zu live objects; peak memory %ld KiB at frame %ld, %ld KiB at "
      "the end; "
      "%ld broken checks\n",
      figures.frames, figures.launches, seconds, monkey.touches, monkey.oks, monkey.confirms, monkey.cancels,
      figures.deepest, figures.mostObjects, memoryAtTenth, tenth, memoryAtEnd, figures.broken);
  return figures.broken == 0 ? 0 : 1;
}
