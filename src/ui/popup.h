// The one popup of the game: a message box with an OK button (a notice) or with a confirm and a
// cancel button (a confirmation). While it is open `onpopup` is 1 and the interface ignores taps.
// Popups lie on top, so their buttons take a release after every control beneath them has seen
// `onpopup` still 1: closing a popup never also presses what lies under it.
#pragma once

#include <string>

#include "core/game_object.h"
#include "core/popups.h"
#include "ui/screen.h"

namespace delve {

// Notice popup N: message N with an OK button. The caller plays its own sound.
void openNotice(GameContext& context, Message message);
// A refused action's answer: its notice and the cancel sound.
void refuse(GameContext& context, Message message);
// Confirmation popup K with message N: the confirm button `accept`K and `cancelb`. What the
// confirm button does is the action plugged into the screen for K.
void openConfirmation(Screen& screen, Confirmation confirmation, Message message);

// `qpopup`: the message box. Its creation shuts the interface.
class PopupBox : public GameObject {
 public:
  explicit PopupBox(GameContext& c);
  void onCreate() override;
  // Dims the screen behind the box, so that the question stands out.
  void onDraw(Canvas& canvas) override;
};

// `normalaccept`: closes a notice.
class OkButton : public GameObject {
 public:
  explicit OkButton(GameContext& c);
  void onCreate() override;
  void onRelease(const Touch&) override;
};

// `accept1` .. `accept4`, `accept6`, `accept7`: runs its confirmation's action.
class ConfirmButton : public GameObject {
 public:
  ConfirmButton(GameContext& c, Confirmation k, ConfirmAction action);
  void onCreate() override;
  void onRelease(const Touch&) override;
  const Confirmation confirmation;
  const ConfirmAction action;
};

// `cancelb`: closes a confirmation and changes nothing else.
class CancelButton : public GameObject {
 public:
  explicit CancelButton(GameContext& c);
  void onCreate() override;
  void onRelease(const Touch&) override;
};

// Confirming the quit: keeps what changed since the last autosave, then ends the program.
void quitGame(GameContext& context);

// The message of the open popup as func draws it, with the rebirth question's second line.
void drawPopupMessage(const GameContext& context, Canvas& canvas);
// The rebirth question's second line for the floor reached.
std::string rebirthLine(double stage);

}  // namespace delve
