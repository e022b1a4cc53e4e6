// The ore market on panel 1: eight rows that sell one lot of an ore tier or lock it, and the fixed
// row above the list that chooses the lot size and sells every open tier at once.
#pragma once

#include "core/game_object.h"
#include "core/kinds.h"
#include "ui/panels.h"

namespace delve {

// One ore tier's row: vertical offsets from the panel's position.
struct OreRow {
  int tier;
  double buttons;    // the sell and lock buttons
  double lockImage;  // the lock picture (one unit lower on row 5)
  double stockLine, priceLine, classLine;
  const char* grade;  // the class line
};

// clang-format off
inline constexpr OreRow kOreRows[] = {
    {.tier = 1, .buttons = 22, .lockImage = 22, .stockLine = 56, .priceLine = 86, .classLine = 116, .grade = "일반 전리품"},
    {.tier = 2, .buttons = 172, .lockImage = 172, .stockLine = 206, .priceLine = 236, .classLine = 266, .grade = "일반 전리품"},
    {.tier = 3, .buttons = 322, .lockImage = 322, .stockLine = 356, .priceLine = 386, .classLine = 416, .grade = "일반 전리품"},
    {.tier = 4, .buttons = 472, .lockImage = 472, .stockLine = 506, .priceLine = 536, .classLine = 566, .grade = "일반 전리품"},
    {.tier = 5, .buttons = 621, .lockImage = 622, .stockLine = 655, .priceLine = 685, .classLine = 715, .grade = "일반 전리품"},
    {.tier = 6, .buttons = 771, .lockImage = 771, .stockLine = 805, .priceLine = 835, .classLine = 865, .grade = "일반 전리품"},
    {.tier = 7, .buttons = 921, .lockImage = 921, .stockLine = 954, .priceLine = 984, .classLine = 1014, .grade = "레어 전리품"},
    {.tier = 8, .buttons = 1071, .lockImage = 1071, .stockLine = 1104, .priceLine = 1134, .classLine = 1164, .grade = "레어 전리품"},
};
// clang-format on

inline constexpr double kSellButtonX = 573;
inline constexpr double kLockButtonX = 446;
inline constexpr double kRowTextX = 155;
inline constexpr double kFixedRowY = 551;

// One button of the fixed row: a lot size (sellcheck1 .. sellcheck1000) or the sell-all (lot 0).
struct FixedRowButton {
  std::string_view kind;
  const char* picture;
  double x;
  double lot;
  int labelLine;  // the line of price labels the lot size shows
};

// clang-format off
inline constexpr FixedRowButton kFixedRow[] = {
    {.kind = kinds::sellcheck1, .picture = "sellcheck1", .x = 27, .lot = 1, .labelLine = 0},
    {.kind = kinds::sellcheck10, .picture = "sellcheck10", .x = 153, .lot = 10, .labelLine = 1},
    {.kind = kinds::sellcheck100, .picture = "sellcheck100", .x = 279, .lot = 100, .labelLine = 2},
    {.kind = kinds::sellcheck1000, .picture = "sellcheck1000", .x = 405, .lot = 1000, .labelLine = 3},
    {.kind = kinds::totalsell, .picture = "totalsell_", .x = 531, .lot = 0, .labelLine = 0},
};
// clang-format on

// `sell1` .. `sell8`: sells one lot of its tier on a list-button tap.
class SellButton : public PanelControl {
 public:
  SellButton(GameContext& c, const Panel& panel, const OreRow& row);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override;
  const OreRow& row;
};

// `lock1` .. `lock8`: keeps its tier out of the sell-all, and its sell button refuses.
class LockButton : public PanelControl {
 public:
  LockButton(GameContext& c, const Panel& panel, const OreRow& row);
  void onRelease(const Touch& touch) override;
  const OreRow& row;

 protected:
  void drawFace(Canvas& canvas, double left, double top) override;
};

// `sellcheck1` .. `sellcheck1000` and `totalsell`: fixed controls that do not scroll.
class MarketFixedButton : public GameObject {
 public:
  MarketFixedButton(GameContext& c, const FixedRowButton& r) : GameObject(c, r.kind), row(r) {}
  void onCreate() override;
  bool fixedControl() const override { return true; }
  void onPress(const Touch&) override { press().overlap = 1; }
  void onRelease(const Touch& touch) override;
  void onDraw(Canvas& canvas) override;
  const FixedRowButton& row;
};

// Whether a tier's sell button would sell: not while locked or holding less than a lot.
ButtonState sellState(const GameContext& context, int tier);
// Sells one lot of a tier: refused with `cancel` when the tier is locked or holds less than a lot.
Answer sellLot(GameContext& context, int tier);
// Sells every open tier whole; never refuses.
Answer sellAll(GameContext& context);
// Chooses the lot size of a fixed-row line and shows its price labels.
void chooseLot(GameContext& context, const FixedRowButton& row);

// Panel 1's content, plugged into the screen.
void createOreMarket(GameContext& context, Panel& panel);
void drawOreMarket(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
