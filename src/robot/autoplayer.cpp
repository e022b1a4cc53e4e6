/*
 * While no gesture is pending, a frame asks the errands from the highest priority down until one
 * returns true; then the queued finger steps that have come due go to the game. An errand may
 * return true with nothing queued, which still keeps the lower ones from being asked in that
 * frame. A false passes the turn on, as when the control to tap is not showing.
 */
#include "robot/autoplayer.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "game/game.h"
#include "robot/accessories.h"
#include "robot/menu.h"
#include "robot/mines.h"
#include "robot/shop.h"
#include "robot/spending.h"

namespace delve {
namespace {

// A spot of the battle area away from the menu and save buttons.
constexpr double kTapX = 300, kTapY = 260;
// About every 20 seconds the ore goes to the market.
constexpr int kSellPeriod = 600;

bool sellOre(Autoplayer& player, Game& game) {
  // The match is exact: when a gesture or a higher errand holds frame 600, the sale waits for
  // frame 1200.
  if (player.frames() % kSellPeriod != 0 || game.func().roomnumber != 1 || !screenOpen(game)) return false;
  return player.tapControl(game, kinds::totalsell);
}

bool tapTheMonster(Autoplayer& player, Game& game) {
  const int period = player.strategy().tapPeriod;
  // A period of 0 turns the tapping off, and is tested first because the remainder would divide by
  // zero.
  if (period == 0 || player.frames() % period != 0 || game.wp1().movement != 0 || !screenOpen(game))
    return false;
  player.tap(kTapX, kTapY);
  return true;
}

// clang-format off
constexpr Errand kErrands[] = {
    {.name = "dismiss a notice", .priority = 100, .act = dismissNotice},
    {.name = "look at the menu's screens", .priority = 90, .act = useTheMenu},
    {.name = "use the mines", .priority = 40, .act = useTheMines},
    {.name = "buy the second key", .priority = 35, .act = buyTheSecondKey},
    {.name = "tend the accessories", .priority = 30, .act = tendTheAccessories},
    {.name = "save now and then", .priority = 30, .act = pressSave},
    {.name = "sell ore", .priority = 20, .act = sellOre},
    {.name = "spend miles", .priority = 15, .act = spendMiles},
    {.name = "leave the mines", .priority = 15, .act = leaveTheMines},
    {.name = "leave the accessories", .priority = 15, .act = leaveTheAccessories},
    {.name = "shop for rewards, pets and potion 1", .priority = 15, .act = shopForWhatIsWanted},
    {.name = "tap the monster", .priority = 10, .act = tapTheMonster},
};
// clang-format on

// The errands, the highest priority first.
std::vector<const Errand*> byPriority(std::vector<const Errand*> errands) {
  // Stable, so equal priorities keep the order they came in: the table's, or the caller's for a
  // player made from names.
  std::stable_sort(errands.begin(), errands.end(),
                   [](const Errand* a, const Errand* b) { return a->priority > b->priority; });
  return errands;
}

}  // namespace

bool screenOpen(Game& game) {
  return game.wp1().onpopup == 0 && game.wp1().menuup == 0;
}

std::span<const Errand> allErrands() {
  return kErrands;
}

// Only a reference to the strategy is kept, so it must outlive the player.
Autoplayer::Autoplayer(const Strategy& strategy) : strategy_(strategy) {
  for (const Errand& e : kErrands) errands_.push_back(&e);
  errands_ = byPriority(errands_);
}

Autoplayer::Autoplayer(std::initializer_list<std::string_view> names) : strategy_(defaultStrategy()) {
  for (std::string_view name : names) {
    auto found = std::find_if(std::begin(kErrands), std::end(kErrands),
                              [&](const Errand& e) { return e.name == name; });
    if (found == std::end(kErrands))
      throw std::invalid_argument("no errand named '" + std::string(name) + "'");
    errands_.push_back(&*found);
  }
  errands_ = byPriority(errands_);
}

void Autoplayer::beforeFrame(Game& game) {
  ++frames_;
  if (gesture_.empty()) {
    for (const Errand* errand : errands_)
      if (errand->act(*this, game)) break;
  }
  // Every step that is due now goes in, in order.
  while (!gesture_.empty() && waited_ >= gesture_.front().wait) {
    game.apply(gesture_.front());
    gesture_.pop_front();
    waited_ = 0;
  }
  // A tap's press goes in on the frame it is planned and leaves the count at 1 here, so the
  // release, with a wait of 1, follows on the next frame.
  ++waited_;
}

double& Autoplayer::memory(std::string_view name) {
  return memory_[name];
}

void Autoplayer::tap(double x, double y) {
  gesture_.push_back({{Input::Press, x, y}, 0});
  gesture_.push_back({{Input::Release, x, y}, 1});
}

void Autoplayer::drag(double x0, double y0, double x1, double y1, int steps) {
  gesture_.push_back({{Input::Press, x0, y0}, 0});
  // From 1150 to 560 in 8 steps each move is -73.75, the first reaching 1076.25. With the press on
  // frame 0, the moves take frames 1 to 8 and the release comes on frame 10.
  for (int i = 1; i <= steps; ++i)
    gesture_.push_back({{Input::Move, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps}, 1});
  gesture_.push_back({{Input::Release, x1, y1}, 2});
}

std::optional<Rect> Autoplayer::controlArea(Game& game, std::string_view kind) {
  // The first object with a non-empty area is taken; those without one are passed over.
  for (Object* o : game.world().all(kind))
    if (auto area = o->hitArea(); area && area->w > 0 && area->h > 0) return area;
  return std::nullopt;
}

bool Autoplayer::tapControl(Game& game, std::string_view kind) {
  const std::optional<Rect> area = controlArea(game, kind);
  if (!area) return false;
  tap(area->x + area->w / 2, area->y + area->h / 2);
  return true;
}

}  // namespace delve
