// Drawing layers of the main screen. Greater depth is further back.
#pragma once

namespace delve::depths {
inline constexpr int kBattleArea = 100;
inline constexpr int kHudStrip = 60;
inline constexpr int kWeb = 40;
inline constexpr int kLoot = 35;
inline constexpr int kPets = 32;
inline constexpr int kHero = 30;
// Behind wp1, so that a running potion's HUD bar lies over its icon.
inline constexpr int kPotionIcons = 20;
inline constexpr int kFadeOverlay = 16;
inline constexpr int kBattleState = 15;  // wp1: monster, fight, HUD
inline constexpr int kFloatingNumbers = 10;
inline constexpr int kTopButtons = 9;
inline constexpr int kPanel = 8;
inline constexpr int kPanelDrawing = 7;
inline constexpr int kPanelControls = 6;
inline constexpr int kTabs = 5;
inline constexpr int kFrontTab = 4;
inline constexpr int kMenuBoard = 3;
inline constexpr int kMenuButtons = 2;
inline constexpr int kPopupBox = 2;
inline constexpr int kPopupButtons = 1;
inline constexpr int kPopupText = 0;
inline constexpr int kStartCover = -10;
}  // namespace delve::depths
