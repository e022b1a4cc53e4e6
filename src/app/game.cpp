/*
 * Joins the world to the shared context and drives it frame by frame: the first frame builds the
 * scene, later ones advance it, and both end by drawing. Global touches reach the objects through
 * the context's press state.
 */
#include "app/game.h"

#include "app/func_object.h"
#include "app/wp1_object.h"
#include "battle/battle_area.h"
#include "battle/fade_sprite.h"
#include "ui/main_screen.h"

namespace delve {

Game::Game(Platform platform) : world_(platform.catalogue), context_(platform, world_) {
  world_.onGlobalPress([this](const Touch& touch) { context_.press.yy = touch.y; });
  world_.onGlobalRelease([this](const Touch&) {
    context_.press.overlap = 0;
    // Null until startUp has created the battle area.
    if (auto* above = world_.find<BattleArea>()) above->aboveoverlap = 0;
  });
}

Game::~Game() = default;

void Game::startUp() {
  // The battle area must stand before wp1 starts: wp1 sets its backdrop.
  world_.create<BattleArea>(context_);
  world_.create<FuncObject>(context_);
  world_.create<Wp1Object>(context_);
  createMainScreen(context_);
  world_.create<FadeSprite>(context_);
  world_.flush();
}

void Game::frame(Canvas& canvas) {
  if (!started_) {
    started_ = true;
    startUp();
  } else {
    world_.advance();
  }
  world_.draw(canvas);
}

bool Game::saveNow() {
  // Before the first frame there is no Wp1Object, so the result is false.
  auto* state = world_.find<Wp1Object>();
  return state && state->saveNow();
}

}  // namespace delve
