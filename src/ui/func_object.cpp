#include "ui/func_object.h"

#include "core/depths.h"
#include "core/kinds.h"
#include "core/text_tables.h"
#include "ui/answers_drawing.h"
#include "ui/panels.h"
#include "ui/popup.h"

namespace delve {
namespace {

template <std::size_t N, std::size_t M>
void fill(std::array<std::string, N>& target, const std::array<std::string_view, M>& source,
          std::size_t first) {
  for (std::size_t i = 0; i < M; ++i) target[first + i] = std::string(source[i]);
}

}  // namespace

FuncObject::FuncObject(Screen& s) : GameObject(s.context, kinds::func), screen(s) {}

void FuncObject::onCreate() {
  Func& f = func();
  depth = depths::kPopupText;
  // The panels' scroll positions, panel 1 open, no overlap, lots of one.
  f.scroll1 = 666;
  f.scroll2 = f.scroll4 = f.scroll5 = 540;
  f.roomnumber = 1;
  press().overlap = 0;
  f.sell = 1;
  // The text tables.
  fill(f.d, texts::kOrePriceLabels[0], 1);
  fill(f.option, texts::kStatLabels, 0);
  fill(f.w, texts::kWeaponNames, 0);
  fill(f.h, texts::kHelmetNames, 1);
  fill(f.t, texts::kBodyArmourNames, 1);
  fill(f.p, texts::kTrouserNames, 1);
  fill(f.popup, texts::kMessages, 0);
  // The ore market opens. The battle scene's `monster_1` comes with the battle scene itself.
  openPanel(screen, 1);
}

void FuncObject::onTimer(int n) {
  runTimer(screen.funcTimers, n, context());
}

void FuncObject::onKeyHeld(Key key) {
  if (key == Key::Back && wp1().onpopup == 0)
    openConfirmation(screen, Confirmation::kQuit, Message::kQuitQuestion);
}

void FuncObject::onDraw(Canvas& canvas) {
  drawPopupMessage(context(), canvas);
  drawNotices(context(), canvas);
}

}  // namespace delve
