// The four accessories on the lower half of panel 2: ring, earring, shoulder piece (shown as a belt)
// and pendant. Crystals reroll both potentials of one, which now and then raises its grade instead;
// a worn accessory adds its two amounts to the stats they name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_object.h"
#include "core/kinds.h"
#include "core/popups.h"
#include "ui/panels.h"

namespace delve {

struct AccessoryRow;

// The confirm action of confirmation K, accessory K's reroll.
template <int K>
void confirmReroll(GameContext& context);

// One accessory's row: offsets are from the panel's position.
struct AccessoryRow {
  int number;  // wp1.accessory(number)
  const char* word;
  std::string_view rerollKind, wearKind;
  const char* picture;  // the grade icon is picture + grade
  Confirmation confirmation;
  void (*confirm)(GameContext&);
  double top;      // the row's background
  double buttons;  // the reroll button and the wear toggle
  double title, line1, line2, costLine;
  double iconX, iconOffset;
};

// clang-format off
inline constexpr AccessoryRow kAccessories[] = {
    {.number = 1, .word = "반지", .rerollKind = kinds::rerollButton[1], .wearKind = kinds::wearToggle[1],
     .picture = "ring_", .confirmation = Confirmation::kRingReroll, .confirm = confirmReroll<1>,
     .top = 750, .buttons = 772, .title = 771, .line1 = 804, .line2 = 834, .costLine = 864, .iconX = 87, .iconOffset = 829},
    {.number = 2, .word = "귀걸이", .rerollKind = kinds::rerollButton[2], .wearKind = kinds::wearToggle[2],
     .picture = "earing_", .confirmation = Confirmation::kEarringReroll, .confirm = confirmReroll<2>,
     .top = 900, .buttons = 922, .title = 921, .line1 = 954, .line2 = 984, .costLine = 1014, .iconX = 87, .iconOffset = 979},
    {.number = 3, .word = "벨트", .rerollKind = kinds::rerollButton[3], .wearKind = kinds::wearToggle[3],
     .picture = "belt_", .confirmation = Confirmation::kShoulderReroll, .confirm = confirmReroll<3>,
     .top = 1050, .buttons = 1072, .title = 1071, .line1 = 1104, .line2 = 1134, .costLine = 1164, .iconX = 88, .iconOffset = 1131},
    {.number = 4, .word = "펜던트", .rerollKind = kinds::rerollButton[4], .wearKind = kinds::wearToggle[4],
     .picture = "pendant_", .confirmation = Confirmation::kPendantReroll, .confirm = confirmReroll<4>,
     .top = 1200, .buttons = 1222, .title = 1221, .line1 = 1254, .line2 = 1284, .costLine = 1314, .iconX = 87, .iconOffset = 1279},
};
// clang-format on

inline constexpr int kAccessoryCount = 4;
inline constexpr double kRerollButtonX = 445;
inline constexpr double kWearToggleX = 573;
inline constexpr int kTopGrade = 10;

// Crystals that a reroll costs at grade g: 1 + g(g + 1)/2.
double rerollCost(double grade);
// The grade icon's number: a grade out of 1..10 (a damaged save) shows the nearest picture.
int gradePicture(double grade);
// Whether a potential's stat names a slot of the stat table: a whole number in 0..12. Any other
// value comes only from a damaged save; such a potential counts nothing and reads as unset.
inline bool namesStat(double stat) {
  // A whole number in range survives the round trip through int; NaN and fractions do not.
  return stat >= 0 && stat < kStatCount && stat == static_cast<double>(static_cast<int>(stat));
}
// The line text of a potential on stat `stat` with amount `amount`.
std::string potentialLine(const Func& func, double stat, double amount);

// The line texts r1, r2, e1, e2, s1, s2, p1, p2, by accessory (1..4 at 0..3) and potential.
using AccessoryLines = std::array<std::array<std::string, 2>, kAccessoryCount>;
void buildAccessoryLines(const GameContext& context, const AccessoryRow& row, AccessoryLines& lines);

// Adds `amount` to the stat that a worn potential names, if it names one.
void addToStat(Wp1& wp1, double stat, double amount);

// A release on the reroll button that counts as a tap: the confirmation, or the notice that
// crystals are short. Neither plays a sound.
void requestReroll(Screen& screen, const AccessoryRow& row);
// The confirmed reroll: pays, draws the grade-up or the two potentials, asks for a save and for the
// recompute on the next frame. Its two lines flash on screen, or the new grade rises.
void rerollAccessory(GameContext& context, const AccessoryRow& row);
// Wears the accessory or takes it off, and recomputes at once.
void toggleWorn(GameContext& context, const AccessoryRow& row);
// The attack value and the walk speed after an accessory changed (wp1's timer 3 after a reroll).
void recomputeForAccessories(GameContext& context);

template <int K>
void confirmReroll(GameContext& context) {
  rerollAccessory(context, kAccessories[K - 1]);
}

// `ringopt`, `earingopt`, `shoulderopt`, `pendantopt`.
class RerollButton : public PanelControl {
 public:
  RerollButton(GameContext& c, const Panel& panel, const AccessoryRow& row);
  void onRelease(const Touch& touch) override;
  ButtonState state() const override;
  const AccessoryRow& row;
};

// `getring`, `getearing`, `getshoulder`, `getpendant`: only the popup gate counts, so a drag that
// ends over one toggles it too. The worn mark at its place is drawn by the panel's drawing layer.
class WearToggle : public PanelControl {
 public:
  WearToggle(GameContext& c, const Panel& panel, const AccessoryRow& row);
  void onRelease(const Touch& touch) override;
  const AccessoryRow& row;

 protected:
  void drawFace(Canvas&, double, double) override {}
};

// The accessories' part of panel 2: the four rows from offset 750 down, backgrounds included.
void createAccessoryControls(GameContext& context, Panel& panel);
void drawAccessories(GameContext& context, Canvas& canvas, const Panel& panel);

}  // namespace delve
