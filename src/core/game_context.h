// What every object of the game reaches: the two long-lived records wp1 and func, the global press
// record, the backends and the world itself.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/feedback.h"
#include "core/func.h"
#include "core/save_file.h"
#include "core/timers.h"
#include "core/wp1.h"
#include "platform/platform.h"
#include "platform/world.h"

namespace delve {

struct GameContext {
  GameContext(Platform p, World& w);
  Wp1 wp1;
  Func func;
  PressRecord press;
  Platform platform;
  World& world;
  SaveFile saveFile;
  // wp1 as an object of the world, the owner of the game state's frame timers; set when it is made.
  Object* state = nullptr;
  // Where the game tells the person running it what a player never needs to see (std::cerr).
  std::ostream* log;
  // What the screen shows in answer to the player; no rule reads it.
  Feedback feedback;
};

// Asks for a save: the file is written on the next frame, once however many ask in one frame.
inline void requestSave(GameContext& context) {
  context.state->setTimer(wp1timers::kSaveWrite, 1);
}

// Leaves a cue for the screen, stamped with this frame.
inline void cue(GameContext& context, Cue c) {
  c.frame = context.world.frame();
  context.feedback.post(c);
}

// Leaves what an action did on screen at `at`; an answer of no kind leaves nothing.
inline void answerAt(GameContext& context, const Answer& answer, const CueAnchor& at) {
  if (answer.kind != CueKind::None) cue(context, {answer.kind, at, answer.value, 0, answer.says});
}

}  // namespace delve
