// The popups' messages and confirmations by name. The numbers are the game's own: a message is the
// index of its text in func's message table, a confirmation the number of its confirm button.
#pragma once

namespace delve {

enum class Message {
  kNotEnoughCrystals = 0,
  kNotEnoughMiles = 1,
  kRerollQuestion = 2,
  kMineQuestion = 3,  // shown by nothing
  kAtMaximum = 4,
  kFloorTooLow = 5,
  kRebirthQuestion = 6,
  kNotReadyYet = 8,
  kUpgradeFailed = 9,
  kUpgradeSucceeded = 10,
  kGradeRaised = 11,  // shown by nothing
  kQuitQuestion = 12,
  kEvolutionFailed = 13,
  kEvolutionSucceeded = 14,
  kRegistered = 15,  // shown by nothing
};

enum class Confirmation {
  kRingReroll = 1,
  kEarringReroll = 2,
  kShoulderReroll = 3,
  kPendantReroll = 4,
  kRebirth = 6,
  kQuit = 7,
};

inline constexpr int kConfirmationSlots = 8;  // numbers 1..7, 5 unused

}  // namespace delve
