#include "economy/mines.h"

#include <algorithm>
#include <cmath>

#include "core/depths.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "ui/input_rules.h"
#include "ui/popup.h"

namespace delve {
namespace {

constexpr double kTitleX = 145, kLineX = 155;
constexpr double kTitleDown = 21, kStatusDown = 54, kCaptionDown = 84;
constexpr double kIconX = 80, kIconDown = 75;

}  // namespace

bool ownsKey(const Wp1& wp1, const MineKeyRow& row) {
  return !row.bought || wp1.*row.bought == 1;
}

std::string mineKeyStatus(const Wp1& wp1, const MineKeyRow& row) {
  if (!ownsKey(wp1, row)) return "국산 열쇠 추가 1억마일";
  const double cool = wp1.*row.cool;
  if (cool > 0) return "획득까지 " + num(std::ceil(cool / 30)) + "초";
  return "입장 가능";
}

double crystalsPerTap(double stage) {
  return 1 + std::floor(stage / 100);
}

void useMineKey(GameContext& context, const MineKeyRow& row) {
  Wp1& w = context.wp1;
  if (!ownsKey(w, row)) {
    if (w.money >= kSecondKeyPrice) {
      // Bought without a sound or a save; the autosave keeps it, and it cools down first.
      w.*row.bought = 1;
      w.*row.cool = kMineCooldown;
      w.money -= kSecondKeyPrice;
    } else {
      openNotice(context, Message::kNotEnoughMiles);
      context.platform.audio.play(sounds::kCancel);
    }
    return;
  }
  double& cool = w.*row.cool;
  if (cool > 0) {
    openNotice(context, Message::kNotReadyYet);
    context.platform.audio.play(sounds::kCancel);
  } else if (w.mine1start != 0) {
    context.platform.audio.play(sounds::kCancel);  // one visit at a time
  } else {
    cool = kMineCooldown;
    w.mine1start = 1;
    context.state->setTimer(wp1timers::kMineVisitEnd, kMineVisitFrames);
  }
}

void endMineVisit(GameContext& context) {
  context.wp1.mine1start = 0;
}

void MineKeyButton::onCreate() {
  x = row.x;
  y = row.y;
  depth = depths::kPanelControls;
  // A key bought while the panel is open keeps its old picture until the panel opens again.
  sprite = ownsKey(wp1(), row) ? row.picture : row.forSale;
}

void MineKeyButton::onRelease(const Touch& touch) {
  if (listButtonTap(context(), touch)) useMineKey(context(), row);
}

void MinePicture::onCreate() {
  x = kMinePictureX;
  y = kMinePictureY;
  sprite = "mineback_";
  depth = depths::kPanelControls;
}

void MinePicture::onRelease(const Touch&) {
  Wp1& w = wp1();
  if (w.mine1start != 1) return;
  w.crystal += crystalsPerTap(w.stage);
  play(sounds::kMine);
}

void MinePicture::onDraw(Canvas& canvas) {
  canvas.sprite(sprite, 0, x, y);
  // The cover settles a little above 1 after a visit; beyond 1 it is simply opaque.
  canvas.sprite("minefade_", 0, x, y, 0, std::clamp(wp1().minefade, 0.0, 1.0));
}

void createMines(GameContext& context, Panel& panel) {
  for (const MineKeyRow& row : kMineKeys) panel.createControl<MineKeyButton>(context, row);
  panel.createControl<MinePicture>(context);
}

void drawMines(GameContext& context, Canvas& canvas, const Panel&) {
  const Wp1& w = context.wp1;
  for (const MineKeyRow& row : kMineKeys) {
    canvas.sprite("row_back", 0, 0, row.top);
    canvas.sprite("keyicon_" + std::to_string(row.number), 0, kIconX, row.top + kIconDown);
    canvas.text("font1", row.title, kTitleX, row.top + kTitleDown, Align::Left, colors::kWhite);
    canvas.text("font0", mineKeyStatus(w, row), kLineX, row.top + kStatusDown, Align::Left, colors::kWhite);
    if (row.caption)
      canvas.text("font0", row.caption, kLineX, row.top + kCaptionDown, Align::Left, colors::kWhite);
  }
}

}  // namespace delve
