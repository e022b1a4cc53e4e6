// `func` as an object of the world: fills the text tables at start-up and opens the first panel,
// draws the open popup's message and asks before quitting on the back key. Its fields live in
// GameContext::func; the handlers of its frame timers are plugged into the screen.
#pragma once

#include "core/game_object.h"
#include "ui/screen.h"

namespace delve {

class FuncObject : public GameObject {
 public:
  explicit FuncObject(Screen& s);
  void onCreate() override;
  void onTimer(int n) override;
  // The back key asks before quitting, unless a popup, the tutorial or the start-up cover is up.
  void onKeyHeld(Key key) override;
  void onDraw(Canvas& canvas) override;

  Screen& screen;
};

}  // namespace delve
