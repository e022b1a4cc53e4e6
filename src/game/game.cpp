/*
 * Builds the world, the sound log, the shared context and the screen, then runs them one frame per
 * call. The first call creates the starting objects and later ones advance the world. Input
 * records become calls on the world.
 */
#include "game/game.h"

#include "battle/battle_area.h"
#include "battle/fade_sprite.h"
#include "battle/monster_placeholder.h"
#include "core/wp1_object.h"
#include "game/wiring.h"
#include "ui/func_object.h"
#include "ui/main_screen.h"

namespace delve {

// Each member is built from those declared before it, so their order in the class matters. The
// context gets the log as its audio, so sounds played through it can be recorded.
Game::Game(Platform platform)
    : world_(platform.catalogue),
      sounds_(platform.audio, world_),
      context_(platform.withAudio(sounds_), world_),
      screen_(context_) {
  plugInFeatures(screen_);
  // Capturing this is sound because a Game can be neither copied nor moved.
  world_.onGlobalPress([this](const Touch& touch) { context_.press.yy = touch.y; });
  world_.onGlobalRelease([this](const Touch&) {
    context_.press.overlap = 0;
    context_.press.aboveoverlap = 0;
  });
}

Game::~Game() = default;

void Game::startUp() {
  // The battle area must stand before wp1 starts: wp1 sets its backdrop.
  world_.create<BattleArea>(context_);
  world_.create<FuncObject>(screen_);
  world_.create<MonsterPlaceholder>(context_);
  world_.create<Wp1Object>(context_, wp1Wiring());
  createMainScreen(screen_);
  world_.create<FadeSprite>(context_);
  world_.flush();
}

void Game::frame() {
  if (!started_) {
    // Set before startUp(), so lastFrame() no longer answers -1 during it.
    started_ = true;
    startUp();
  } else {
    world_.advance();
  }
}

void Game::frame(Canvas& canvas) {
  frame();
  draw(canvas);
}

void Game::apply(const Input& input) {
  switch (input.type) {
    case Input::Press:
      press(input.x, input.y);
      break;
    case Input::Move:
      drag(input.x, input.y);
      break;
    case Input::Release:
      release(input.x, input.y);
      break;
    case Input::BackDown:
      holdBack(true);
      break;
    case Input::BackUp:
      holdBack(false);
      break;
    case Input::AUp:
      releaseKey(Key::A);
      break;
  }
}

bool Game::saveNow() {
  return context_.state && context_.saveFile.write(context_.wp1, SaveUrgency::Leaving);
}

}  // namespace delve
