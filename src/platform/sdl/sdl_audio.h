// Sounds by number, mixed on SDL's own audio device. Without a sound device the game runs silent and
// says so once. A sound is read when it is first played, into the device's layout; the looping tune
// is read from its file a piece at a time while it plays instead of being decoded whole (a long tune
// is megabytes once converted). The mixer is ours, not SDL_mixer: the game plays five short sounds
// and one tune, WAV or Ogg Vorbis, and SDL_mixer's codec libraries for a dozen other formats took
// more memory than all the game's pictures on screen.
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/catalogue.h"

namespace delve {

class SoundDecoder;

class SdlAudio : public Audio {
 public:
  // Opens the sound device at once, or (Later) when first asked to play or by openDevice():
  // the window opens it after its first frame is on the screen.
  enum class Open { Now, Later };
  // Sounds that play at once at most: one asked for beyond them is not heard.
  static constexpr int kVoices = 16;

  SdlAudio(const Catalogue& catalogue, const std::string& assetDir, Open when = Open::Now);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  // Opens the device unless that was tried already.
  void openDevice();
  bool open() const { return device_ != 0; }

  void play(int sound) override;
  // One tune loops at a time, from its start: looping another sound replaces it.
  void loop(int sound) override;
  void stop(int sound) override;
  void setVolume(int sound, double volume) override;

  // How many sounds have been decoded into memory so far.
  std::size_t decodedSounds() const { return sounds_.size(); }

 private:
  // A sound decoded whole, in the device's layout; empty when it cannot be read.
  struct Decoded {
    std::vector<Sint16> samples;
  };
  struct Voice {
    const Decoded* sound = nullptr;  // null: free
    int number = -1;
    std::size_t at = 0;  // the next sample
  };
  struct Tune {
    std::unique_ptr<SoundDecoder> decoder;
    SDL_AudioStream* stream = nullptr;  // from the file's layout to the device's
    int number = -1;
    bool playing = false;
  };

  static void mixInto(void* self, Uint8* out, int bytes);
  void mix(Sint16* out, int samples);
  // Adds up to `samples` samples of the tune, looping it; false when it gave none.
  bool mixTune(int samples);
  const Decoded* decoded(int sound);
  std::string file(int sound) const;
  int volume(int sound) const;  // 0 .. 128

  const Catalogue& catalogue_;
  std::string assetDir_;
  bool tried_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::map<int, Decoded> sounds_;  // read so far, by number
  // What the device's thread reads, changed only while it is locked out.
  std::map<int, double> volumes_;  // the volumes set so far, 0..1
  std::array<Voice, kVoices> voices_{};
  Tune tune_;
  std::vector<int> sum_;       // the device thread's mixing room
  std::vector<Sint16> piece_;  // and its room for the tune's samples
};

}  // namespace delve
