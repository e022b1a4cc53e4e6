// The game's fixed texts, from which func fills its tables at start-up.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace delve::texts {

extern const std::array<std::string_view, 13> kStatLabels;
// Ore price labels by lot size: row 0 lot 1, row 1 lot 10, row 2 lot 100, row 3 lot 1000; columns ore 1..8.
extern const std::array<std::array<std::string_view, 8>, 4> kOrePriceLabels;
extern const std::array<std::string_view, 31> kWeaponNames;
extern const std::array<std::string_view, 7> kHelmetNames, kBodyArmourNames, kTrouserNames;
extern const std::array<std::string_view, 16> kMessages;

// The texts of the screen's answers to the player (core/feedback.h), which no rule of the game
// shows. A text that takes a number reads `before`, the number, `after`; one without is `before`.
enum class Say : int {
  Level,           // a weapon level bought
  Imitation,       // the imitation's new grade
  ArmourGrade,     // an armour piece's new grade
  Building,        // a building bought
  SecondKey,       // the second mine key bought
  Bonus,           // a stat raised, in per cent
  PetLevel,        // a pet's new level
  AccessoryGrade,  // an accessory's new grade
  Gain,            // before an amount that arrived: "+5M", "+3"
  AtCap,           // the mark of a button at its top
  Taken,           // the mark of a reward already taken
  Seconds,         // a button's or a picture's seconds to wait
  TapHint,         // the first fight's hint over the monster
  Reborn,          // the rebirth banner's title ...
  RebirthBonus,    // ... and what it gave, as the statistics screen words it
  NoLeaderboards,  // the leaderboards button where there are none
  Count,
};
struct SayText {
  std::string_view before, after;
  bool number = false;
};
extern const std::array<SayText, static_cast<int>(Say::Count)> kFeedbackTexts;

}  // namespace delve::texts

namespace delve {

// One of the screen's answers (texts::kFeedbackTexts), with its number where it takes one.
std::string say(texts::Say text, double number = 0);

}  // namespace delve
