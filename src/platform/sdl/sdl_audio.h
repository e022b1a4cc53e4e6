// Sounds by number through SDL2_mixer. Without a sound device the game runs silent and says so once.
// A sound is read when it is first played; the looping tune is streamed from its file through the
// mixer's music channel instead of being decoded whole (a long tune is megabytes once converted).
#pragma once

#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/catalogue.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace delve {

class SdlAudio : public Audio {
 public:
  // Opens the sound device at once, or (Later) when first asked to play or by openDevice():
  // the window opens it after its first frame is on the screen.
  enum class Open { Now, Later };
  SdlAudio(const Catalogue& catalogue, const std::string& assetDir, Open when = Open::Now);
  ~SdlAudio() override;
  // Opens the device unless that was tried already.
  void openDevice();
  bool open() const { return open_; }

  void play(int sound) override;
  // One tune loops at a time: looping another sound replaces it.
  void loop(int sound) override;
  void stop(int sound) override;
  void setVolume(int sound, double volume) override;

  // How many sounds have been decoded into memory so far.
  std::size_t decodedSounds() const { return chunks_.size(); }

 private:
  Mix_Chunk* chunk(int sound);
  std::string file(int sound) const;
  int mixerVolume(int sound) const;

  const Catalogue& catalogue_;
  std::string assetDir_;
  bool tried_ = false;
  bool open_ = false;
  std::map<int, Mix_Chunk*> chunks_;  // read so far; null when the file is missing
  std::map<int, int> channels_;       // the channel each sound last started on
  std::map<int, double> volumes_;     // the volumes set so far, 0..1
  Mix_Music* music_ = nullptr;
  int musicSound_ = -1;  // the sound that music_ streams
};

}  // namespace delve
