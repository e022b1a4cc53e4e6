/*
 * Puts the menu board on screen, carries out what its buttons do, and shows the statistics and
 * tutorial screens reached from it. openMenu makes the board, its close button and one button for
 * each row of kMenuItems; a release on such a button calls the `act` function of its row. Two
 * flags in wp1 tie this together: menuup is 1 from openMenu until closeMenu or the last tutorial
 * page clears it, and the menu's buttons act only while onpopup is 0. The statistics screen takes
 * the place of the buttons on the same board, whereas the tutorial replaces the board altogether.
 */
#include "ui/menu.h"

#include <cmath>

#include "core/clock.h"
#include "core/depths.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/stats.h"
#include "settings.h"
#include "ui/popup.h"

namespace delve {
namespace {

// The sound switch silences these and turns them back on in this order.
constexpr int kSoundsBackOn[] = {sounds::kMine, sounds::kCancel, sounds::kCash1, sounds::kHit1,
                                 sounds::kBacksound};

// Works from the kinds in kMenuItems, so a button added to that table is removed without a change
// here. The board and its close button are not in the table and stay. When an action calls this,
// the button just pressed is among those destroyed.
void removeMenuButtons(World& world) {
  for (const MenuItemRow& item : kMenuItems) world.destroyAll(item.kind);
}

// Keeps the board and only changes its picture, so the close button stays usable and closeMenu
// later removes everything together. menuup stays 1.
void showStatistics(Screen& screen, Object&) {
  World& world = screen.context.world;
  removeMenuButtons(world);
  world.create<StatScreen>(screen.context);
  for (Object* board : world.all(kinds::menupopup)) board->sprite = "statpopup_";
}

void showLeaderboards(Screen& screen, Object&) {
  // The hook is optional: when none is set, the button does nothing.
  if (screen.openLeaderboards) screen.openLeaderboards(screen.context);
}

void openMakerPage(Screen& screen, Object&) {
  screen.context.platform.browser.open(settings::kMakerPageUrl);
}

void openStorePage(Screen& screen, Object&) {
  screen.context.platform.browser.open(settings::kStorePageUrl);
}

// Only asks. The rebirth itself is the action that the screen holds for kRebirth, run by the
// confirm button. The board stays beneath the question, and its buttons are idle because the popup
// sets onpopup to 1.
void askForRebirth(Screen& screen, Object&) {
  openConfirmation(screen, Confirmation::kRebirth, Message::kRebirthQuestion);
}

void switchSound(Screen& screen, Object& button) {
  Wp1& wp1 = screen.context.wp1;
  Audio& audio = screen.context.platform.audio;
  if (wp1.sound == 1) {
    button.sprite = "sprite264";
    wp1.sound = 0;
    // Silencing walks sounds::kSwitched but turning on walks kSoundsBackOn, so a switched sound
    // has to be in both: one found only in the first list would stay at volume 0 after the switch
    // goes back on.
    for (int sound : sounds::kSwitched) audio.setVolume(sound, 0);
  } else {
    button.sprite = "sprite262";
    wp1.sound = 1;
    for (int sound : kSoundsBackOn) audio.setVolume(sound, 1);
  }
}

// Clears the board piece by piece instead of calling closeMenu, which would also set menuup to 0.
// That flag stays 1 until the last page is confirmed.
void startTutorial(Screen& screen, Object&) {
  GameContext& context = screen.context;
  context.world.destroyAll(kinds::menupopup);
  context.world.destroyAll(kinds::close);
  removeMenuButtons(context.world);
  context.world.create<TutorialPage>(context);
  // Any value but 0 stops the menu and panel handlers that test onpopup, and 2 rather than 1 keeps
  // drawPopupMessage from writing a popup's text over the page.
  context.wp1.onpopup = 2;
  context.world.create<TutorialOk>(context);
}

}  // namespace

// clang-format off
const MenuItemRow kMenuItems[7] = {
    {.kind = kinds::statb, .picture = "statb_", .column = 0, .row = 0, .act = showStatistics},
    {.kind = kinds::rankb, .picture = "rankb_", .column = 1, .row = 0, .act = showLeaderboards},
    {.kind = kinds::faceb, .picture = "faceb_", .column = 2, .row = 0, .act = openMakerPage},
    {.kind = kinds::resetb, .picture = "resetb_", .column = 0, .row = 1, .act = askForRebirth},
    {.kind = kinds::soundb, .picture = "sprite262", .column = 1, .row = 1, .act = switchSound},
    {.kind = kinds::errorb, .picture = "errorb_", .column = 2, .row = 1, .act = openStorePage},
    {.kind = kinds::tutob, .picture = "tutob_", .column = 0, .row = 2, .act = startTutorial},
};

// The left column fills rows 0 to 5 and the right one rows 0 to 3. StatScreen writes the income
// line in row 6 of the left column, so a seventh stat there would land on it.
const StatLineRow kStatLines[10] = {
    {.stat = stat::kCriticalDamage, .threshold = 100, .fromHundred = true, .plusLabel = "크리티컬 데미지 +", .label = "크리티컬 데미지 ", .ending = "%", .column = 0, .row = 0},
    {.stat = stat::kCriticalChance, .threshold = 0, .fromHundred = false, .plusLabel = "크리티컬 확률 +", .label = "크리티컬 확률 ", .ending = "%", .column = 0, .row = 1},
    {.stat = stat::kBonusHitChance, .threshold = 0, .fromHundred = false, .plusLabel = "추가공격 확률 +", .label = "추가공격 확률 ", .ending = "%", .column = 0, .row = 2},
    {.stat = stat::kExtraAttack, .threshold = 0, .fromHundred = false, .plusLabel = "추가 공격력 +", .label = "추가 공격력 ", .ending = "", .column = 0, .row = 3},
    {.stat = stat::kMoveSpeed, .threshold = 100, .fromHundred = true, .plusLabel = "이속 +", .label = "이속 ", .ending = "%", .column = 0, .row = 4},
    {.stat = stat::kTotalDamage, .threshold = 100, .fromHundred = true, .plusLabel = "총 데미지 +", .label = "총 데미지 ", .ending = "% (환생 총데미지 +", .column = 0, .row = 5},
    {.stat = stat::kMileGain, .threshold = 100, .fromHundred = true, .plusLabel = "마일 획득 +", .label = "마일 획득 ", .ending = "%", .column = 1, .row = 0},
    {.stat = stat::kCommonLoot, .threshold = 100, .fromHundred = true, .plusLabel = "일반전리품 드랍 +", .label = "일반전리품 드랍 ", .ending = "%", .column = 1, .row = 1},
    {.stat = stat::kRareLoot, .threshold = 0, .fromHundred = false, .plusLabel = "레어전리품 드랍확률 +", .label = "레어전리품 드랍확률 ", .ending = "%", .column = 1, .row = 2},
    {.stat = stat::kMonsterHp, .threshold = 100, .fromHundred = true, .plusLabel = "몬스터 hp +", .label = "몬스터 hp ", .ending = "%", .column = 1, .row = 3},
};
// clang-format on

std::string statLineText(const StatLineRow& row, const Wp1& wp1) {
  // For a row counted from 100, a value of 112.7 takes the plus label and shows 12, the difference
  // rounded down. A value of 80 takes the plain label with -20, and exactly 100 gives the plain
  // label with 0, since the threshold itself does not count as above. Only the plus form is
  // rounded down.
  const double v = wp1.option[row.stat];
  const double shown = row.fromHundred ? v - 100 : v;
  std::string text = v > row.threshold ? std::string(row.plusLabel) + num(std::floor(shown))
                                       : std::string(row.label) + num(shown);
  // For the total damage this ending opens a bracket, which the line below fills and closes: a
  // restartdamage of 3 adds 15 and the closing bracket.
  text += row.ending;
  // The total damage carries the rebirth's part in both forms.
  if (row.stat == stat::kTotalDamage) text += num(5 * wp1.restartdamage) + "%)";
  return text;
}

std::string incomeLineText(const Wp1& wp1) {
  return "5초당 수입 " + amountText(incomePerPayment(wp1));
}

void MenuBoard::onCreate() {
  x = kBoardX;
  y = kBoardY;
  sprite = "menupopup_";
  depth = depths::kMenuBoard;
}

void MenuClose::onCreate() {
  x = kCloseX;
  y = kCloseY;
  sprite = "closebtn";
  depth = depths::kMenuButtons;
}

void MenuClose::onRelease(const Touch&) {
  // While a question lies over the board this does nothing, so the board cannot vanish from under
  // it.
  if (wp1().onpopup == 0) closeMenu(context());
}

void MenuItem::onCreate() {
  x = kMenuColumnX[row.column];
  y = kMenuRowY[row.row];
  sprite = row.picture;
  // The sound switch shows what the sound is now.
  if (row.kind == kinds::soundb && wp1().sound == 0) sprite = "sprite264";
  depth = depths::kMenuButtons;
}

// Hands itself to the action so that switchSound can change the picture of the very button that
// was pressed.
void MenuItem::onRelease(const Touch&) {
  if (wp1().onpopup == 0) row.act(screen, *this);
}

void StatScreen::onCreate() {
  depth = depths::kMenuButtons;
}

void StatScreen::onDraw(Canvas& canvas) {
  const Wp1& s = wp1();
  for (const StatLineRow& row : kStatLines)
    canvas.text("font1", statLineText(row, s), kStatColumnX[row.column], kStatTop + row.row * kStatLineStep,
                Align::Left, colors::kWhite);
  // Row 6 lies at 240 + 6 * 34 = 444, one step below the last stat of the left column at 410.
  canvas.text("font1", incomeLineText(s), kStatColumnX[0], kStatTop + 6 * kStatLineStep, Align::Left,
              colors::kWhite);
}

void TutorialPage::onCreate() {
  x = kTutorialX;
  y = kTutorialY;
  depth = depths::kPopupBox;
  show(0);
}

void TutorialPage::show(int page) {
  tutonumber = page;
  sprite = "tuto_" + std::to_string(page);
}

void TutorialPage::onDraw(Canvas& canvas) {
  // The dimming comes before the page's picture, so it darkens what lies behind and not the page.
  canvas.rect({0, 0, 720, 1280}, colors::kBlack, 0.45);
  GameObject::onDraw(canvas);
}

void TutorialOk::onCreate() {
  x = kTutorialX;
  y = kTutorialOkY;
  sprite = "okbtn";
  depth = depths::kPopupButtons;
}

void TutorialOk::onRelease(const Touch&) {
  for (Object* o : world().all(kinds::tuto)) {
    auto* page = static_cast<TutorialPage*>(o);
    const double next = page->tutonumber + 1;
    // Pages run from 0 to 5. From page 4 the next is 5 and is shown; from page 5 it would be 6,
    // which ends the tutorial. Both flags are cleared then, because startTutorial set onpopup to 2
    // and menuup was still 1 from openMenu.
    if (next >= kTutorialPages) {
      world().destroyAll(kinds::tuto);
      destroy();
      wp1().onpopup = 0;
      wp1().menuup = 0;
      return;
    }
    page->show(static_cast<int>(next));
  }
}

// Makes a new set of objects at each call without looking for an existing one, so call it only
// while no board is up.
void openMenu(Screen& screen) {
  GameContext& context = screen.context;
  context.world.create<MenuBoard>(context);
  context.world.create<MenuClose>(context);
  for (const MenuItemRow& item : kMenuItems) context.world.create<MenuItem>(screen, item);
  context.wp1.menuup = 1;
}

// Serves both states of the board, with its buttons or with the statistics screen in their place.
// It leaves onpopup alone.
void closeMenu(GameContext& context) {
  World& world = context.world;
  world.destroyAll(kinds::menupopup);
  world.destroyAll(kinds::close);
  removeMenuButtons(world);
  world.destroyAll(kinds::statdraw);
  context.wp1.menuup = 0;
}

}  // namespace delve
