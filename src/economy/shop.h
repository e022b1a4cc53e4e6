// The shop on panel 5: thirteen rows 150 apart, each with its buy button at the right. Rows 1..3 are
// one-time social rewards, rows 4..7 the four one-minute potions of core/potions.h; rows 8..13 are
// the pets of economy/pets.h.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_object.h"
#include "core/kinds.h"
#include "core/stats.h"
#include "settings.h"
#include "ui/panels.h"

namespace delve {

// Where the pieces of row r (1..13) stand, from the panel's position: the row begins 150 × (r − 1)
// down; the title and three lines stand at the offsets below from the row's top.
inline constexpr double kShopRowHeight = 150;
inline constexpr double kShopButtonX = 573, kShopButtonDown = 22;
inline constexpr double kShopIconX = 80, kShopIconDown = 75;
inline constexpr double kShopTitleX = 145, kShopTitleDown = 21;
inline constexpr double kShopLineX = 155;
inline constexpr std::array<double, 3> kShopLineDown = {54, 84, 114};
inline constexpr int kShopRowCount = 13;
static_assert(kinds::shop.size() == kShopRowCount + 1, "a shop row for each shop button kind");
inline constexpr int kFirstPotionRow = 4, kFirstPetRow = 8;

constexpr double shopRowTop(int row) {
  return (row - 1) * kShopRowHeight;
}

// What a row shows: its title and up to three lines; an empty line is not drawn. `priceLine` is the
// line that a refusal of the row's button reddens (the price, or why the row cannot sell).
struct ShopRowText {
  std::string title;
  std::array<std::string, 3> lines;
  int priceLine = 0;
};
// Draws row r's icon, title and lines where the panel stands now, if any of it shows; the row shakes
// with a failed attempt of its button.
void drawShopRow(const GameContext& context, Canvas& canvas, const Panel& panel, int row,
                 const ShopRowText& text);

// A buy button of the shop: one of shop1 .. shop13 at its row.
class ShopButton : public PanelControl {
 public:
  ShopButton(GameContext& c, const Panel& panel, int row, std::string_view picture);
  const int row;
};

// One social reward: what the row says, the flag that marks it taken, the stat it raises for good
// and the outside page it opens (none for null).
struct RewardRow {
  int row;
  std::string_view title, priceLine, effectLine;
  double Wp1::*flag;
  int stat;
  double bonus;
  enum Sound { kSilent, kCashFirst, kCashLast } sound;
  const char* page;
};

// clang-format off
inline constexpr RewardRow kRewards[] = {
    {.row = 1, .title = "좋아요", .priceLine = "가격 : Tesmira페이지 좋아요 누르기", .effectLine = "효과 : 마일 +10%",
     .flag = &Wp1::facebook, .stat = stat::kMileGain, .bonus = 10, .sound = RewardRow::kSilent, .page = settings::kMakerPageUrl},
    {.row = 2, .title = "쎄져요", .priceLine = "가격 : 플레이스토어 별점 주기", .effectLine = "효과 : 총 데미지 +10%",
     .flag = &Wp1::playstore, .stat = stat::kTotalDamage, .bonus = 10, .sound = RewardRow::kCashFirst, .page = settings::kStorePageUrl},
    {.row = 3, .title = "이거해요", .priceLine = "가격 : 친구에게 추천하기", .effectLine = "효과 : 크리티컬 확률 +5%",
     .flag = &Wp1::friendcc, .stat = stat::kCriticalChance, .bonus = 5, .sound = RewardRow::kCashLast, .page = nullptr},
};
// clang-format on

inline constexpr std::string_view kPotionPriceLine = "가격 : 30크리스탈";

// `shop1` .. `shop3`: takes its social reward on a list-button tap.
class RewardButton : public ShopButton {
 public:
  RewardButton(GameContext& c, const Panel& panel, const RewardRow& reward);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override;
  const RewardRow& reward;
};

// `shop4` .. `shop7`: buys potion k on a list-button tap.
class PotionButton : public ShopButton {
 public:
  PotionButton(GameContext& c, const Panel& panel, int potion);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override;
  const int potion;
};

// `potion1t` .. `potion4t`: the icon of a running potion at its bar's place on the HUD. No behaviour.
class PotionIcon : public GameObject {
 public:
  PotionIcon(GameContext& c, int potion);
  void onCreate() override;
  const int potion;
};

// A taken reward only plays `cancel`; otherwise the flag, the stat, the save request, the page.
Answer takeReward(GameContext& context, const RewardRow& reward);
// Whether potion k could be bought now: not while it runs (its seconds show), nor without 30 crystals.
ButtonState potionState(const GameContext& context, int potion);
// Potion k (1..4) for 30 crystals, while it is not running; refused with `cancel` only.
Answer buyPotion(GameContext& context, int potion);
// The expiry of potion k: its bonus comes off exactly as it went on.
void endPotion(GameContext& context, int potion);
// func's expiry timer of potion K.
template <int K>
void potionExpiry(GameContext& context) {
  endPotion(context, K);
}
// Every running potion ends where it stands, as at a rebirth: expiry timers stop, bars and icons
// go, flags clear. No bonus is taken off: the rebirth rebuilds the stat table without them, so
// nothing is taken back later either.
void endPotionsAtRebirth(GameContext& context);

// Panel 5's content, plugged into the screen.
void createShop(GameContext& context, Panel& panel);
void drawShop(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
