// The mines of panel 3: a ready key starts a visit of 300 frames in which every tap on the mine
// picture earns crystals; then the key cools down for 36000 frames. The second key is bought once.
#pragma once

#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/game_object.h"
#include "core/kinds.h"
#include "ui/panels.h"

namespace delve {

// One mine key: its button, its cooldown and its row of the panel.
struct MineKeyRow {
  int number;
  std::string_view kind;
  double x, y;  // the button
  double Wp1::*cool;
  double Wp1::*bought;  // null: owned from the start
  const char* picture;  // the button of an owned key
  const char* forSale;  // the button of a key not yet bought when the panel opened
  double top;           // the row's background
  const char* title;
  const char* caption;  // a line under the status, or null
};

// clang-format off
inline constexpr MineKeyRow kMineKeys[] = {
    {.number = 1, .kind = kinds::mineKey[1], .x = 573, .y = 862, .cool = &Wp1::mine1cool, .bought = nullptr,
     .picture = "mine1_", .forSale = "mine1_", .top = 838, .title = "중국산 광산 열쇠", .caption = nullptr},
    {.number = 2, .kind = kinds::mineKey[2], .x = 573, .y = 1012, .cool = &Wp1::mine2cool, .bought = &Wp1::mine2open,
     .picture = "mine1_", .forSale = "mine2_", .top = 988, .title = "국산 광산 열쇠",
     .caption = "*중국산 열쇠와 다른게 없다.*"},
};
// clang-format on
static_assert(kinds::mineKey.size() == std::size(kMineKeys) + 1, "a kind for each mine key");

inline constexpr int kMineVisitFrames = 300;
inline constexpr double kSecondKeyPrice = 100000000;
inline constexpr double kMinePictureX = 0, kMinePictureY = 544;

// The first key is owned from the start, the second once bought.
bool ownsKey(const Wp1& wp1, const MineKeyRow& row);
// A key's status line: ready, the seconds to wait, or the second key's price.
std::string mineKeyStatus(const Wp1& wp1, const MineKeyRow& row);
// Crystals that one tap on the mine picture earns on floor `stage`.
double crystalsPerTap(double stage);

// Whether a release on a key would act now: buy the second key, or start a visit.
ButtonState mineKeyState(const GameContext& context, const MineKeyRow& row);
// A release on a key that counts as a tap: starts a visit, buys the second key, or refuses.
Answer useMineKey(GameContext& context, const MineKeyRow& row);
// wp1's timer at the end of a mine visit.
void endMineVisit(GameContext& context);

// `mine1`, `mine2`: list buttons of the fixed panel 3.
class MineKeyButton : public PanelControl {
 public:
  MineKeyButton(GameContext& c, const Panel& panel, const MineKeyRow& r);
  void onCreate() override;
  void onRelease(const Touch& touch) override;
  ButtonState state() const override { return mineKeyState(context(), row); }
  const MineKeyRow& row;
};

// `mineback`: the mine picture. Every release over it during a visit earns crystals, whatever the
// popup state or the finger's way. It draws the cover over itself, so that the cover lies on top,
// and the seconds left of a visit.
class MinePicture : public GameObject {
 public:
  explicit MinePicture(GameContext& c) : GameObject(c, kinds::mineback) {}
  void onCreate() override;
  void onRelease(const Touch&) override;
  void onDraw(Canvas& canvas) override;
};

// Panel 3's content, plugged into the screen.
void createMines(GameContext& context, Panel& panel);
void drawMines(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
