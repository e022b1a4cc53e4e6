// The sounds that the game played, with the frame of each: what --dump tells, so that a test from
// outside can check which sound an action plays. Every call goes on to the real audio; plays (and
// loops) are written down only once recording is asked for, so a run that nobody dumps keeps no
// history however long it plays.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/world.h"

namespace delve {

class SoundLog : public Audio {
 public:
  struct Played {
    std::int64_t frame;
    int sound;  // the sound's number
  };

  SoundLog(Audio& audio, const World& world) : audio_(audio), world_(world) {}

  void record() { recording_ = true; }
  const std::vector<Played>& played() const { return played_; }

  void play(int sound) override {
    note(sound);
    audio_.play(sound);
  }
  void loop(int sound) override {
    note(sound);
    audio_.loop(sound);
  }
  void stop(int sound) override { audio_.stop(sound); }
  void setVolume(int sound, double volume) override { audio_.setVolume(sound, volume); }

 private:
  void note(int sound) {
    if (recording_) played_.push_back({world_.frame(), sound});
  }

  Audio& audio_;
  const World& world_;
  bool recording_ = false;
  std::vector<Played> played_;
};

}  // namespace delve
