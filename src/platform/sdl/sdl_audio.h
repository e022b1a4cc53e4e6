// Sounds by number through SDL2_mixer. Without a sound device the game runs silent and says so once.
#pragma once

#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/catalogue.h"

struct Mix_Chunk;

namespace delve {

class SdlAudio : public Audio {
 public:
  SdlAudio(const Catalogue& catalogue, const std::string& assetDir);
  ~SdlAudio() override;
  bool open() const { return open_; }

  void play(int sound) override;
  void loop(int sound) override;
  void stop(int sound) override;
  void setVolume(int sound, double volume) override;

 private:
  void start(int sound, int loops);
  bool open_ = false;
  std::map<int, Mix_Chunk*> chunks_;
  std::map<int, int> channels_;  // the channel each sound last started on
};

}  // namespace delve
