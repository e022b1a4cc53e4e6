// The menu over the battle scene: opening and closing, its buttons, the statistics screen, the sound
// switch, the outside pages, the tutorial, the leaderboards and the save button.
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/save_file.h"
#include "core/sounds.h"
#include "settings.h"
#include "ui/popup.h"
#include "ui/ui_game.h"

namespace delve::testing {
namespace {

using namespace screen;

// Only taps the spot and does not check the result, so the tests where the menu must stay shut use
// it too.
void openTheMenu(UiGame& game) {
  game.tap(kMenuX, kMenuY);
}

// Asks for exactly one of each, so a doubled menu counts as not shown. The statistics screen keeps
// the menupopup object and the cross as well, so this does not tell the two screens apart.
bool menuShown(UiGame& game) {
  return game.world().count(kinds::menupopup) == 1 && game.world().count(kinds::close) == 1;
}

// Picks the lines by font and height, from kStatTop up to but not including 490, and returns them
// in drawing order. Other text in font1 drawn within that band would be counted as a statistics
// line.
std::vector<std::string> statisticsLines(UiGame& game) {
  std::vector<std::string> lines;
  for (const DrawnText& t : game.drawn().texts())
    if (t.font == "font1" && t.y >= kStatTop && t.y < 490) lines.push_back(t.text);
  return lines;
}

TEST(Menu, OpensWithItsSevenButtonsAndClosesWithTheCross) {
  UiGame game;
  openTheMenu(game);
  EXPECT_TRUE(menuShown(game));
  for (const MenuItemRow& item : kMenuItems) EXPECT_EQ(game.world().count(item.kind), 1) << item.kind;
  EXPECT_EQ(game.wp1().menuup, 1);
  openTheMenu(game);
  EXPECT_EQ(game.world().count(kinds::menupopup), 1) << "the open menu ignores its button";
  game.tapControl(kinds::close);
  // Counts cannot be negative, so a sum of 0 means both are gone.
  EXPECT_EQ(game.world().count(kinds::menupopup) + game.world().count(kinds::close), 0);
  for (const MenuItemRow& item : kMenuItems) EXPECT_EQ(game.world().count(item.kind), 0) << item.kind;
  EXPECT_EQ(game.wp1().menuup, 0);
}

TEST(Menu, RefusedWhileAPopupOrTheTutorialIsUp) {
  {
    UiGame game;
    openNotice(game.game().context(), Message::kNotEnoughMiles);
    openTheMenu(game);
    EXPECT_FALSE(menuShown(game)) << "notice";
  }
  {
    UiGame game;
    // Sets the tutorial's flag without opening its pages, which shows that the flag alone is
    // enough to refuse the menu.
    game.wp1().onpopup = 2;
    openTheMenu(game);
    EXPECT_FALSE(menuShown(game)) << "tutorial";
  }
}

TEST(Menu, TheBattleAreaTakesNoTapWhileItIsOpen) {
  UiGame game;
  openTheMenu(game);
  game.runUntil([&] { return game.wp1().movement == 0; }, 400);
  // Set after the wait, so nothing that happens during those frames can change the value. The
  // exact comparison below then fails on even a small hit.
  game.wp1().monsterhp = game.wp1().tmonsterhp = 1e9;
  game.tap(kBattleX, 470);  // the battle area below the board
  EXPECT_EQ(game.wp1().monsterhp, 1e9);
  EXPECT_EQ(game.world().count(kinds::userdamage_), 0);
}

// Everything of the menu stands inside the battle scene, clear of the menu and save buttons, so no
// menu button ever lies over a list button of any panel at any scroll position.
TEST(Menu, NoMenuButtonLiesOverAnythingButTheBattleScene) {
  // Each panel gets its own game, which starts on panel 1, so the switch is needed only for the
  // others. The lookups below dereference what they find, so they rely on the menu having opened.
  for (int tab = 1; tab <= 5; ++tab) {
    UiGame game;
    if (tab != 1) game.switchTab(tab);
    openTheMenu(game);
    std::vector<Rect> menuAreas;
    for (std::string_view kind : {kinds::menupopup, kinds::close})
      menuAreas.push_back(*game.world().find(kind)->hitArea());
    for (const MenuItemRow& item : kMenuItems) menuAreas.push_back(*game.world().find(item.kind)->hitArea());
    const Rect menuButton = *game.world().find(kinds::menu)->hitArea();
    const Rect saveButton = *game.world().find(kinds::selfsave)->hitArea();
    for (const Rect& a : menuAreas) {
      EXPECT_GE(a.y, 100);
      EXPECT_LE(a.y + a.h, 490);
      EXPECT_FALSE(a.overlaps(menuButton));
      EXPECT_FALSE(a.overlaps(saveButton));
    }
    // Whatever the panel holds, wherever it is scrolled, it stays below the battle scene.
    for (Object* o : game.world().objects()) {
      if (o->depth != 6) continue;  // the panel's controls
      const auto area = o->hitArea();
      // An object without a hit area cannot take a press, so it cannot conflict with a menu
      // button.
      if (!area) continue;
      for (const Rect& a : menuAreas) EXPECT_FALSE(a.overlaps(*area)) << o->kind() << " on panel " << tab;
    }
  }
}

TEST(Statistics, ANewGameReadsTheBaseStats) {
  UiGame game;
  openTheMenu(game);
  game.tapControl(kinds::statb);
  EXPECT_EQ(game.world().count(kinds::statdraw), 1);
  // The statistics screen reuses the menu's popup object with another picture, while the seven
  // buttons are removed.
  EXPECT_EQ(game.world().find(kinds::menupopup)->sprite, "statpopup_");
  for (const MenuItemRow& item : kMenuItems) EXPECT_EQ(game.world().count(item.kind), 0) << item.kind;
  // The lines are read from the last drawing, so a frame has to run before they are collected.
  game.frame();
  const std::vector<std::string> expected = {"크리티컬 데미지 +40%",
                                             "크리티컬 확률 +30%",
                                             "추가공격 확률 +10%",
                                             "추가 공격력 0",
                                             "이속 0%",
                                             "총 데미지 0% (환생 총데미지 +0%)",
                                             "5초당 수입 0M",
                                             "마일 획득 0%",
                                             "일반전리품 드랍 0%",
                                             "레어전리품 드랍확률 0%",
                                             "몬스터 hp 0%"};
  std::vector<std::string> lines = statisticsLines(game);
  // Both lists are sorted because the order of drawing is not under test. A missing, extra or
  // doubled line still makes them differ.
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(lines, sorted);
  game.tapControl(kinds::close);
  EXPECT_EQ(game.world().count(kinds::statdraw) + game.world().count(kinds::menupopup), 0);
  // One press of the cross leaves the statistics for the battle; it does not lead back to the
  // menu's buttons.
  EXPECT_EQ(game.wp1().menuup, 0);
}

// The two forms of a line: above the threshold with a plus and rounded down, otherwise without the
// plus and unrounded.
TEST(Statistics, LinesTakeTheirFormFromTheThreshold) {
  // Critical damage is shown relative to 100: 150.5 is 50.5 above and rounds down to +50%, while
  // 99.5 is below and keeps its fraction as -0.5%. A value right on the threshold, like stat 10 at
  // 0, takes the form without a plus. The rebirth part in brackets keeps its plus even at 0, and a
  // restartdamage of 2 reads as 10%.
  struct Case {
    int stat;
    double value;
    double restartdamage;
    const char* text;
  } cases[] = {
      {5, -2, 0, "추가공격 확률 -2%"},
      {3, 150.5, 0, "크리티컬 데미지 +50%"},
      {3, 99.5, 0, "크리티컬 데미지 -0.5%"},
      {6, 12, 0, "추가 공격력 +12"},
      {4, 110, 2, "총 데미지 +10% (환생 총데미지 +10%)"},
      {4, 90, 0, "총 데미지 -10% (환생 총데미지 +0%)"},
      {10, 0, 0, "레어전리품 드랍확률 0%"},
      {12, 105, 0, "이속 +5%"},
  };
  for (const Case& c : cases) {
    Wp1 w;
    w.option[c.stat] = c.value;
    w.restartdamage = c.restartdamage;
    const StatLineRow* row = nullptr;
    for (const StatLineRow& r : kStatLines)
      if (r.stat == c.stat) row = &r;
    // Stops the test here, because the next line dereferences the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(statLineText(*row, w), c.text) << "stat " << c.stat << " at " << c.value;
  }
  Wp1 w;
  w.build[0] = 3;
  w.build[1] = 2;
  EXPECT_EQ(incomeLineText(w), "5초당 수입 11M");
}

TEST(SoundSwitch, SilencesTheFiveSoundsAndBringsThemBack) {
  UiGame game;
  openTheMenu(game);
  EXPECT_EQ(game.world().find(kinds::soundb)->sprite, "sprite262");
  // Clears the volume calls made so far, so the list below holds only what the switch does.
  game.audio().clear();
  game.tapControl(kinds::soundb);
  EXPECT_EQ(game.wp1().sound, 0);
  EXPECT_EQ(game.world().find(kinds::soundb)->sprite, "sprite264");
  std::vector<int> silenced;
  for (const SilentAudio::Call& c : game.audio().calls())
    if (c.type == SilentAudio::Call::Volume && c.volume == 0) silenced.push_back(c.sound);
  // The comparison covers the order of the calls as well as the set. Switching back on restores
  // the same five sounds in a different order, so reordering either sequence breaks this test.
  EXPECT_EQ(silenced, (std::vector<int>{0, 1, 3, 4, 5}));
  game.audio().clear();
  game.tapControl(kinds::soundb);
  EXPECT_EQ(game.wp1().sound, 1);
  EXPECT_EQ(game.world().find(kinds::soundb)->sprite, "sprite262");
  std::vector<int> restored;
  for (const SilentAudio::Call& c : game.audio().calls())
    if (c.type == SilentAudio::Call::Volume && c.volume == 1) restored.push_back(c.sound);
  EXPECT_EQ(restored, (std::vector<int>{4, 1, 0, 3, 5}));
  EXPECT_EQ(game.storage().writes(SaveFile::kFileName), 0) << "the switch asks for no save";
}

// Sound off, an autosave, a new start: silent from the start, and the switch shows it.
TEST(SoundSwitch, IsSavedAndAppliedAtTheNextStart) {
  Bytes saved;
  {
    UiGame game;
    openTheMenu(game);
    game.tapControl(kinds::soundb);
    // Runs far enough for the autosave to write the file, since the switch itself does not ask for
    // one. The bytes are copied out because this game and its storage end with the block.
    game.runThrough(302);
    saved = game.storage().files().at(SaveFile::kFileName);
  }
  // The callback puts the saved file into the new game's storage, so that its start finds it
  // there.
  TestGame next([&](TestGame& t) { t.storage().files()[SaveFile::kFileName] = saved; });
  next.runThrough(91);
  for (int sound : sounds::kSwitched) EXPECT_EQ(next.audio().volume(sound), 0) << sound;
  next.tap(kMenuX, kMenuY);
  EXPECT_EQ(next.world().find(kinds::soundb)->sprite, "sprite264");
}

TEST(OutsidePages, OpenInTheBrowserAndGrantNothing) {
  UiGame game;
  // A full copy taken before the menu opens, to compare the options against afterwards.
  const Wp1 before = game.wp1();
  openTheMenu(game);
  game.tapControl(kinds::faceb);
  game.tapControl(kinds::errorb);
  EXPECT_EQ(game.browser().opened,
            (std::vector<std::string>{settings::kMakerPageUrl, settings::kStorePageUrl}));
  // These flags mark a reward as taken, so visiting a page from the menu must leave them at 0.
  EXPECT_EQ(game.wp1().facebook, 0);
  EXPECT_EQ(game.wp1().playstore, 0);
  EXPECT_EQ(game.wp1().option, before.option);
  EXPECT_TRUE(menuShown(game)) << "the menu stays open";
}

TEST(Tutorial, SixPagesAndTheSixthOkClosesIt) {
  UiGame game;
  openTheMenu(game);
  game.tapControl(kinds::tutob);
  EXPECT_EQ(game.wp1().onpopup, 2);
  // menuup stays 1 although the menu's objects are gone; it returns to 0 when the last page
  // closes.
  EXPECT_EQ(game.wp1().menuup, 1);
  EXPECT_FALSE(menuShown(game));
  for (const MenuItemRow& item : kMenuItems) EXPECT_EQ(game.world().count(item.kind), 0) << item.kind;
  std::vector<std::string> pages;
  for (int ok = 1; ok <= 6; ++ok) {
    // The picture is read before each OK, so the first entry is the page the tutorial opens with
    // and the sixth OK is pressed on tuto_5. Closing early would leave find() with no page to
    // return.
    pages.push_back(game.world().find(kinds::tuto)->sprite);
    game.tapControl(kinds::accept8);
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"tuto_0", "tuto_1", "tuto_2", "tuto_3", "tuto_4", "tuto_5"}));
  EXPECT_EQ(game.world().count(kinds::tuto) + game.world().count(kinds::accept8), 0);
  EXPECT_EQ(game.wp1().onpopup, 0);
  EXPECT_EQ(game.wp1().menuup, 0);
  EXPECT_FALSE(menuShown(game)) << "the menu does not come back";
}

TEST(Tutorial, BlocksTheInterfaceAndShowsNoPopupText) {
  UiGame game;
  // Gives the sell button something to sell, so an unchanged 5 means the press was blocked and not
  // merely useless.
  game.wp1().m[1] = 5;
  openTheMenu(game);
  game.tapControl(kinds::tutob);
  game.tap(kSellX, rowY(game.panelY(), 1));
  EXPECT_EQ(game.wp1().m[1], 5) << "a panel button acted under the tutorial";
  game.tap(tabX(2), kTabY);
  game.frame();
  EXPECT_EQ(game.func().roomnumber, 1);
  // onpopup is 2 here, not 0, so drawing popup text for any nonzero value could put a notice's
  // words over the tutorial.
  for (const DrawnText& t : game.drawn().texts()) EXPECT_NE(t.text, "크리스탈이 부족합니다.");
}

TEST(Leaderboards, SignedInPostsThenShowsSignedOutSignsInElsewhereSaysSo) {
  {
    UiGame game;
    game.services().signedInValue = true;
    game.wp1().highstage = 77;
    game.wp1().plusstage = 88;
    openTheMenu(game);
    game.tapControl(kinds::rankb);
    // Has to stop the test on a wrong count, because the next lines index both posts. The two
    // scores differ, 77 and 88, so swapping the boards would show.
    ASSERT_EQ(game.services().posts.size(), 2u);
    EXPECT_EQ(game.services().posts[0], std::make_pair(std::string(settings::kLeaderboardDeepest), 77.0));
    EXPECT_EQ(game.services().posts[1], std::make_pair(std::string(settings::kLeaderboardCleared), 88.0));
    EXPECT_EQ(game.services().leaderboardShows, 1);
    EXPECT_TRUE(menuShown(game));
  }
  {
    UiGame game;
    // Counted before the tap because starting the game may already have begun a sign-in; the test
    // asks for exactly one more.
    const int signIns = game.services().signInStarts;
    openTheMenu(game);
    game.tapControl(kinds::rankb);
    EXPECT_EQ(game.services().signInStarts, signIns + 1);
    EXPECT_TRUE(game.services().posts.empty());
    EXPECT_EQ(game.services().leaderboardShows, 0);
  }
  {
    UiGame game;
    std::ostringstream log;
    game.game().context().log = &log;
    game.services().availableValue = false;
    const int signIns = game.services().signInStarts;
    openTheMenu(game);
    game.tapControl(kinds::rankb);
    EXPECT_EQ(log.str(), "delve: leaderboards are not available here\n");
    // Where there is no service the tap writes one log line and does not try to sign in.
    EXPECT_EQ(game.services().signInStarts, signIns);
  }
}

TEST(RebirthButton, OneTapOpensOneQuestionAndCancelKeepsTheMenu) {
  UiGame game;
  // The question quotes the current floor and the bonus it would give, 20% at floor 450, so the
  // text checked below depends on this value.
  game.wp1().stage = 450;
  openTheMenu(game);
  game.tapControl(kinds::resetb);
  EXPECT_EQ(game.world().count(kinds::accept[6]), 1);
  EXPECT_EQ(game.world().count(kinds::qpopup), 1);
  EXPECT_EQ(game.wp1().popup, 6);
  EXPECT_EQ(game.wp1().popupm, 6);
  game.frame();
  EXPECT_NE(game.drawn().findText("(현재 450층 : 환생 총데미지 20% 증가)"), nullptr);
  game.tap(kCancelX, kPopupButtonY);
  EXPECT_EQ(game.world().count(kinds::qpopup), 0);
  EXPECT_TRUE(menuShown(game));
  EXPECT_EQ(game.wp1().menuup, 1);
}

TEST(SaveButton, TwoQuickReleasesGiveOneSaveAndTheSavingPictureShowsTwentyFrames) {
  UiGame game;
  game.tap(kSaveX, kSaveY);
  // The frame of the release, from which the twenty frames of the picture are counted.
  const std::int64_t released = game.game().lastFrame();
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "saving_");
  // Comes while the saving picture is up, so it must not lead to a second write.
  game.tap(kSaveX, kSaveY);
  game.runFrames(3);
  EXPECT_EQ(game.storage().writes(SaveFile::kFileName), 1);
  // runThrough takes a frame number, not a count. The release frame and the 19 after it make
  // twenty; the single frame that follows is number released + 20 and brings the plain picture
  // back.
  game.runThrough(released + 19);
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "saving_");
  game.frame();
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "save_");
}

// A save that the button asked for and that failed goes back to the plain picture at once, with the
// refusal's sound, instead of showing a save that did not happen.
TEST(SaveButton, AFailedSaveIsNotShownAsSaving) {
  UiGame game;
  game.storage().setFailWrites(true);
  game.audio().clear();
  game.tap(kSaveX, kSaveY);
  // The picture changes on the release itself, before the result of the write is known, so a
  // failure has to undo it.
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "saving_");
  game.frame();  // the write runs in the frame after the release
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "save_");
  EXPECT_EQ(game.audio().plays(sounds::kCancel), 1);
  // The same game tries again, which shows that a failed save does not leave the button blocked.
  game.storage().setFailWrites(false);
  game.tap(kSaveX, kSaveY);
  game.frame();
  EXPECT_EQ(game.world().find(kinds::selfsave)->sprite, "saving_") << "the next good save shows";
}

}  // namespace
}  // namespace delve::testing
