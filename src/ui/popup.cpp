#include "ui/popup.h"

#include <cmath>

#include "core/depths.h"
#include "core/number_text.h"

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
constexpr int kRebirthMessage = 6;

void quitGame(GameContext& context) {
  // Leaving keeps what changed since the last autosave.
  context.saveFile.write(context.wp1);
  context.platform.system.quit();
}

// What each confirmation does on its confirm button. The rerolls (1..4) and the rebirth (6) come
// with their own screens; quitting ends the program and leaves its popup up.
struct ConfirmRow {
  int confirmation;
  void (*action)(GameContext&);
  bool closesPopup;
};
constexpr ConfirmRow kConfirmRows[] = {
    {.confirmation = 1, .action = nullptr, .closesPopup = true},
    {.confirmation = 2, .action = nullptr, .closesPopup = true},
    {.confirmation = 3, .action = nullptr, .closesPopup = true},
    {.confirmation = 4, .action = nullptr, .closesPopup = true},
    {.confirmation = 6, .action = nullptr, .closesPopup = true},
    {.confirmation = 7, .action = quitGame, .closesPopup = false},
};

const ConfirmRow* confirmRow(int confirmation) {
  for (const ConfirmRow& row : kConfirmRows)
    if (row.confirmation == confirmation) return &row;
  return nullptr;
}

void place(Object& o, Place at, const char* picture, int layer) {
  o.x = at.x;
  o.y = at.y;
  o.sprite = picture;
  o.depth = layer;
}

}  // namespace

void openNotice(GameContext& context, int message) {
  context.wp1.popupm = message;
  context.world.create<PopupBox>(context);
  context.world.create<OkButton>(context);
}

void openConfirmation(GameContext& context, int confirmation, int message) {
  context.wp1.popup = confirmation;
  context.wp1.popupm = message;
  context.world.create<PopupBox>(context);
  context.world.create<ConfirmButton>(context, confirmation);
  context.world.create<CancelButton>(context);
}

void PopupBox::onCreate() {
  place(*this, kBoxPlace, "qpopup_", depths::kPopupBox);
  wp1().onpopup = 1;
}

void PopupBox::onDraw(Canvas& canvas) {
  canvas.rect({0, 0, 720, 1280}, colors::kBlack, 0.45);
  GameObject::onDraw(canvas);
}

void OkButton::onCreate() {
  place(*this, kOkPlace, "okbtn", depths::kPopupButtons);
}

void OkButton::onRelease(const Touch&) {
  world().destroyAll("qpopup");
  world().destroyAll("normalaccept");
  wp1().onpopup = 0;
}

void ConfirmButton::onCreate() {
  place(*this, kConfirmPlace, "yesbtn", depths::kPopupButtons);
}

void ConfirmButton::onRelease(const Touch&) {
  const ConfirmRow* row = confirmRow(confirmation);
  if (row && row->action) row->action(context());
  if (!row || !row->closesPopup) return;
  destroy();
  world().destroyAll("cancelb");
  world().destroyAll("qpopup");
  wp1().onpopup = 0;
}

void CancelButton::onCreate() {
  place(*this, kCancelPlace, "nobtn", depths::kPopupButtons);
}

void CancelButton::onRelease(const Touch&) {
  world().destroyAll("qpopup");
  world().destroyAll("accept" + num(wp1().popup));
  world().destroyAll("cancelb");
  wp1().onpopup = 0;
}

std::string rebirthLine(double stage) {
  if (stage < 300) return "(300층이상부터 환생 총데미지 증가)";
  const double k = std::ceil((stage - 299) / 100);
  return "(현재 " + num(stage) + "층 : 환생 총데미지 " + num(k * (k + 1) / 2 * 5 + 5) + "% 증가)";
}

void drawPopupMessage(const GameContext& context, Canvas& canvas) {
  const Wp1& w = context.wp1;
  if (w.onpopup != 1) return;
  const auto& messages = context.func.popup;
  if (w.popupm >= 0 && w.popupm < double(messages.size())) {
    const std::string& message = messages[static_cast<std::size_t>(w.popupm)];
    if (!message.empty())  // message 7 has none
      canvas.text("font1", message, kBoxPlace.x, kMessageTop, Align::Center, colors::kWhite);
  }
  if (w.popupm == kRebirthMessage)
    canvas.text("font0", rebirthLine(w.stage), kBoxPlace.x, kSecondLineTop, Align::Center, colors::kWhite);
}

}  // namespace delve
