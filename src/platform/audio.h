// Sounds by number: play once, loop, stop, volume.
#pragma once

namespace delve {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(int sound) = 0;
  virtual void loop(int sound) = 0;
  virtual void stop(int sound) = 0;
  // 0 silent .. 1 full.
  virtual void setVolume(int sound, double volume) = 0;
};

}  // namespace delve
