// Audio that plays nothing and records what was asked of it.
#pragma once

#include <map>
#include <vector>

#include "platform/audio.h"

namespace delve {

// Appends each request to one ordered log and keeps the latest volume per sound beside it, so
// tests can check both the sequence of calls and the resulting volume.
class SilentAudio : public Audio {
 public:
  struct Call {
    enum Type { Play, Loop, Stop, Volume } type;
    int sound;
    double volume = 0;
  };

  void play(int sound) override { calls_.push_back({Call::Play, sound}); }
  void loop(int sound) override { calls_.push_back({Call::Loop, sound}); }
  void stop(int sound) override { calls_.push_back({Call::Stop, sound}); }
  void setVolume(int sound, double volume) override {
    calls_.push_back({Call::Volume, sound, volume});
    volumes_[sound] = volume;
  }

  const std::vector<Call>& calls() const { return calls_; }
  // Volumes survive this: after setVolume(3, 0.5) and clear(), volume(3) is still 0.5.
  void clear() { calls_.clear(); }
  // Loops are not counted: play(3), loop(3), play(3) gives 2.
  int plays(int sound) const {
    int n = 0;
    for (const Call& c : calls_)
      if (c.type == Call::Play && c.sound == sound) ++n;
    return n;
  }
  double volume(int sound) const {
    auto it = volumes_.find(sound);
    // A sound whose volume was never set counts as full.
    return it == volumes_.end() ? 1.0 : it->second;
  }

 private:
  std::vector<Call> calls_;
  std::map<int, double> volumes_;
};

}  // namespace delve
