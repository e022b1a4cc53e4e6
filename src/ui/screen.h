// The screen's framework knows no feature: what each panel shows and holds, and what each
// confirmation does, are plugged in here by the game's composition root from the features that own
// them.
#pragma once

#include <array>
#include <span>

#include "core/game_context.h"
#include "core/popups.h"
#include "core/timer_row.h"

namespace delve {

class Canvas;
class Panel;
class PanelDrawing;

// A panel's content: the controls made when it opens (through Panel::createControl, so that the
// panel removes exactly these when it closes) and what its drawing layer draws, clipped to the list.
// A feature that keeps texts of its own on the drawing layer makes the layer itself, as a kind of
// PanelDrawing created through Panel::createControl; otherwise the panel makes a plain one.
struct PanelContent {
  void (*createControls)(GameContext&, Panel&) = nullptr;
  void (*draw)(GameContext&, Canvas&, const Panel&) = nullptr;
  PanelDrawing& (*createDrawing)(GameContext&, Panel&) = nullptr;
};

// What a confirmation's confirm button does, and whether it then closes its popup.
struct ConfirmAction {
  void (*run)(GameContext&) = nullptr;
  bool closesPopup = true;
};

struct Screen {
  explicit Screen(GameContext& c) : context(c) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  PanelContent& panel(int number) { return panels[number]; }
  ConfirmAction& confirmation(Confirmation k) { return confirmations[static_cast<int>(k)]; }

  GameContext& context;
  std::array<PanelContent, 6> panels{};                           // by panel number 1..5
  std::array<ConfirmAction, kConfirmationSlots> confirmations{};  // by confirmation number
  std::span<const TimerRow> funcTimers;                           // func's frame timers
  void (*openLeaderboards)(GameContext&) = nullptr;               // the menu's leaderboard button
};

}  // namespace delve
