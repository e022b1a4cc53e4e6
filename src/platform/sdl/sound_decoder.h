// Reads a sound file as PCM in pieces: WAV (plain PCM) or Ogg Vorbis, told apart by their first
// bytes, so that the same file plays whichever of the two the build ships. A long tune is read a
// piece at a time while it plays instead of being decoded whole.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace delve {

class SoundDecoder {
 public:
  // Null when the file is missing or is neither kind (`error` then says why).
  static std::unique_ptr<SoundDecoder> open(const std::string& file, std::string& error);
  virtual ~SoundDecoder() = default;

  // The PCM's layout: an SDL_AudioFormat, channels and frames a second.
  SDL_AudioFormat format() const { return format_; }
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // Up to `bytes` bytes of PCM from where the last read ended; 0 at the end (or on a fault).
  virtual std::size_t read(void* into, std::size_t bytes) = 0;
  // Back to the first sample; false when the file cannot go back.
  virtual bool rewind() = 0;

  // The whole sound in the given layout, from the start.
  std::vector<Uint8> decodeAll(SDL_AudioFormat format, int channels, int rate);

 protected:
  SDL_AudioFormat format_ = AUDIO_S16LSB;
  int channels_ = 1;
  int rate_ = 22050;
};

}  // namespace delve
