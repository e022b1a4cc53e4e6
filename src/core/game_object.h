// The base of every object of the game: an Object of the World that reaches the shared records
// (wp1, func, the press record) and the backends by name.
#pragma once

#include <string_view>

#include "core/game_context.h"
#include "platform/object.h"

namespace delve {

class GameObject : public Object {
 public:
  GameObject(GameContext& context, std::string_view kind) : Object(kind), context_(context) {}

 protected:
  GameContext& context() const { return context_; }
  Wp1& wp1() const { return context_.wp1; }
  Func& func() const { return context_.func; }
  PressRecord& press() const { return context_.press; }
  Platform& platform() const { return context_.platform; }
  Random& random() const { return context_.platform.random; }
  void play(int sound) const { context_.platform.audio.play(sound); }

 private:
  GameContext& context_;
};

}  // namespace delve
