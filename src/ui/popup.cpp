/*
 * Shows the game's message box and handles the answer to it. An opening function records the
 * message in wp1.popupm and creates the box with its buttons; creating the box sets onpopup to 1,
 * and the button that closes it sets it back to 0. For a confirmation, wp1.popup also records
 * which confirm button is up, so that the cancel button can find it. The text is drawn apart from
 * the box, by drawPopupMessage.
 */
#include "ui/popup.h"

#include <cmath>

#include "core/depths.h"
#include "core/formulas.h"
#include "core/kinds.h"
#include "core/number_text.h"
#include "core/sounds.h"

namespace delve {
namespace {

struct Place {
  double x, y;
};
constexpr Place kBoxPlace{360, 690};
constexpr Place kOkPlace{360, 771};
constexpr Place kConfirmPlace{236, 771};
constexpr Place kCancelPlace{484, 771};
constexpr double kMessageTop = 656;
constexpr double kSecondLineTop = 686;

void place(Object& o, Place at, const char* picture, int layer) {
  o.x = at.x;
  o.y = at.y;
  o.sprite = picture;
  o.depth = layer;
}

}  // namespace

void openNotice(GameContext& context, Message message) {
  context.wp1.popupm = static_cast<int>(message);
  context.world.create<PopupBox>(context);
  context.world.create<OkButton>(context);
}

void refuse(GameContext& context, Message message) {
  openNotice(context, message);
  context.platform.audio.play(sounds::kCancel);
}

void openConfirmation(Screen& screen, Confirmation confirmation, Message message) {
  GameContext& context = screen.context;
  // Must match the confirmation the button below is made for, because CancelButton removes the
  // confirm button by this number.
  context.wp1.popup = static_cast<int>(confirmation);
  context.wp1.popupm = static_cast<int>(message);
  context.world.create<PopupBox>(context);
  context.world.create<ConfirmButton>(context, confirmation, screen.confirmation(confirmation));
  context.world.create<CancelButton>(context);
}

PopupBox::PopupBox(GameContext& c) : GameObject(c, kinds::qpopup) {}

void PopupBox::onCreate() {
  place(*this, kBoxPlace, "qpopup_", depths::kPopupBox);
  wp1().onpopup = 1;
}

void PopupBox::onDraw(Canvas& canvas) {
  canvas.rect({0, 0, 720, 1280}, colors::kBlack, 0.45);
  GameObject::onDraw(canvas);
}

OkButton::OkButton(GameContext& c) : GameObject(c, kinds::normalaccept) {}

void OkButton::onCreate() {
  place(*this, kOkPlace, "okbtn", depths::kPopupButtons);
}

void OkButton::onRelease(const Touch&) {
  // Removes by kind and not just this button, so notices opened on top of each other all go with
  // one release.
  world().destroyAll(kinds::qpopup);
  world().destroyAll(kinds::normalaccept);
  wp1().onpopup = 0;
}

ConfirmButton::ConfirmButton(GameContext& c, Confirmation k, ConfirmAction a)
    : GameObject(c, kinds::accept[static_cast<int>(k)]), confirmation(k), action(a) {}

void ConfirmButton::onCreate() {
  place(*this, kConfirmPlace, "yesbtn", depths::kPopupButtons);
}

void ConfirmButton::onRelease(const Touch&) {
  // The action runs while onpopup is still 1 and the box still stands. An action that opens
  // another popup needs closesPopup false, or the lines below would remove the new box as well.
  if (action.run) action.run(context());
  if (!action.closesPopup) return;
  destroy();
  world().destroyAll(kinds::cancelb);
  world().destroyAll(kinds::qpopup);
  wp1().onpopup = 0;
}

CancelButton::CancelButton(GameContext& c) : GameObject(c, kinds::cancelb) {}

void CancelButton::onCreate() {
  place(*this, kCancelPlace, "nobtn", depths::kPopupButtons);
}

void CancelButton::onRelease(const Touch&) {
  world().destroyAll(kinds::qpopup);
  // `popup` names the confirm button on screen; a value that names none removes nothing.
  const double k = wp1().popup;
  // The range is checked before the cast, since converting a double that does not fit an index is
  // undefined. Values such as 0 or 2.5 are turned away here, and a number whose name is empty is
  // skipped next.
  if (k >= 1 && k < double(kinds::accept.size()) && k == std::floor(k))
    if (std::string_view accept = kinds::accept[static_cast<std::size_t>(k)]; !accept.empty())
      world().destroyAll(accept);
  world().destroyAll(kinds::cancelb);
  wp1().onpopup = 0;
}

void quitGame(GameContext& context) {
  // Leaving keeps what changed since the last autosave.
  context.saveFile.write(context.wp1, SaveUrgency::Leaving);
  context.platform.system.quit();
}

// Below floor 300 only the hint is shown. From 300 on, the gain is multiplied by 5, as
// statLineText does with restartdamage: a gain of 4 reads as 20%.
std::string rebirthLine(double stage) {
  if (stage < 300) return "(300층이상부터 환생 총데미지 증가)";
  return "(현재 " + num(stage) + "층 : 환생 총데미지 " + num(5 * rebirthGain(stage)) + "% 증가)";
}

void drawPopupMessage(const GameContext& context, Canvas& canvas) {
  const Wp1& w = context.wp1;
  // Closing a popup leaves popupm as it was, so without this test the last message would stay on
  // screen.
  if (w.onpopup != 1) return;
  const auto& messages = context.func.popup;
  if (w.popupm >= 0 && w.popupm < double(messages.size())) {
    const std::string& message = messages[static_cast<std::size_t>(w.popupm)];
    if (!message.empty())  // message 7 has none
      canvas.text("font1", message, kBoxPlace.x, kMessageTop, Align::Center, colors::kWhite);
  }
  if (w.popupm == static_cast<int>(Message::kRebirthQuestion))
    canvas.text("font0", rebirthLine(w.stage), kBoxPlace.x, kSecondLineTop, Align::Center, colors::kWhite);
}

}  // namespace delve
