/*
 * Mixes short sounds and one looping tune into the 16-bit stereo stream that SDL's audio thread
 * asks for. play() decodes a sound whole on first use and gives it a free voice, while loop()
 * opens a decoder that mixTune() reads piece by piece. Voices, tune and volumes are shared with
 * the audio thread: the public methods change them under Locked, and SDL already holds the
 * device's lock when it calls mixInto().
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdio>

#include "platform/sdl/sound_decoder.h"

namespace delve {
namespace {

constexpr int kRate = 44100, kChannels = 2, kFrames = 1024;
constexpr int kFullVolume = 128;

// Keeps the device's thread out while the mixer's state changes.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) {
    // Device 0 means none is open, so there is no callback to keep out; setVolume() may come that
    // early.
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~Locked() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudio::SdlAudio(const Catalogue& catalogue, const std::string& assetDir, Open when)
    : catalogue_(catalogue), assetDir_(assetDir) {
  if (when == Open::Now) openDevice();
}

SdlAudio::~SdlAudio() {
  // Closing the device ends the callback, which uses the tune's stream, so this must come before
  // the stream is freed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (tune_.stream) SDL_FreeAudioStream(tune_.stream);
}

void SdlAudio::openDevice() {
  if (tried_) return;
  // Set before the attempt, so that a failed one is not repeated, message and all, at each play()
  // or loop().
  tried_ = true;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kFrames;
  want.callback = &SdlAudio::mixInto;
  want.userdata = this;
  // SDL converts to whatever the device takes: the mixer always works in this one layout.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      (device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0)) == 0) {
    std::fprintf(stderr, "delve: no sound device (%s); playing silent\n", SDL_GetError());
    return;
  }
  // Both buffers need their size before the device is unpaused, because mix() works in them from
  // its first call.
  sum_.resize(std::size_t(spec_.samples) * kChannels);
  piece_.resize(sum_.size());
  SDL_PauseAudioDevice(device_, 0);
}

std::string SdlAudio::file(int sound) const {
  const SoundInfo* info = catalogue_.soundByNumber(sound);
  return info ? assetDir_ + "/" + info->file : std::string();
}

int SdlAudio::volume(int sound) const {
  auto it = volumes_.find(sound);
  // A sound without an entry plays at 1.0. A volume of 0.5 gives 64, and the mixer turns a sample
  // of 1000 into 1000 * 64 / 128 = 500.
  return int(std::clamp(it == volumes_.end() ? 1.0 : it->second, 0.0, 1.0) * kFullVolume);
}

// A sound that cannot be opened is stored without samples, so its file is tried and its message
// printed once. Voices hold on to the returned pointer, so an entry must not move or go away while
// it plays.
const SdlAudio::Decoded* SdlAudio::decoded(int sound) {
  if (auto it = sounds_.find(sound); it != sounds_.end()) return &it->second;
  const std::string path = file(sound);
  if (path.empty()) return nullptr;  // no such sound
  Decoded d;
  std::string error;
  if (std::unique_ptr<SoundDecoder> decoder = SoundDecoder::open(path, error)) {
    const std::vector<Uint8> bytes = decoder->decodeAll(AUDIO_S16SYS, kChannels, kRate);
    d.samples.resize(bytes.size() / sizeof(Sint16));
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(d.samples.size() * sizeof(Sint16)),
              reinterpret_cast<Uint8*>(d.samples.data()));
  } else {
    std::fprintf(stderr, "delve: missing sound '%s' (%s)\n", path.c_str(), error.c_str());
  }
  return &sounds_.emplace(sound, std::move(d)).first->second;
}

void SdlAudio::play(int sound) {
  openDevice();
  if (!device_) return;
  // Decoded before the lock is taken, as the audio thread would otherwise wait for the file.
  const Decoded* d = decoded(sound);
  if (!d || d->samples.empty()) return;
  Locked locked(device_);
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.sound; });
  // When every voice is taken the new sound is dropped and the others play on.
  if (free != voices_.end()) *free = {d, sound, 0};
}

void SdlAudio::loop(int sound) {
  openDevice();
  if (!device_) return;
  // The tune already loaded keeps its decoder and merely starts over.
  if (tune_.number != sound) {
    Tune next;
    next.number = sound;
    const std::string path = file(sound);
    if (path.empty()) return;
    std::string error;
    next.decoder = SoundDecoder::open(path, error);
    if (next.decoder)
      next.stream = SDL_NewAudioStream(next.decoder->format(), Uint8(next.decoder->channels()),
                                       next.decoder->rate(), AUDIO_S16SYS, kChannels, kRate);
    if (!next.stream) {
      next.decoder.reset();
      std::fprintf(stderr, "delve: missing sound '%s' (%s)\n", path.c_str(),
                   error.empty() ? SDL_GetError() : error.c_str());
    }
    {
      // Only the swap is locked; opening files and freeing the old stream happen outside. A tune
      // that failed to open is swapped in too, so its number is remembered and the file is not
      // tried again on the next call.
      Locked locked(device_);
      std::swap(tune_, next);
    }
    if (next.stream) SDL_FreeAudioStream(next.stream);
  }
  if (!tune_.decoder) return;
  Locked locked(device_);
  tune_.decoder->rewind();
  // Samples converted before the rewind would otherwise be heard ahead of the tune's start.
  SDL_AudioStreamClear(tune_.stream);
  tune_.playing = true;
}

void SdlAudio::stop(int sound) {
  if (!device_) return;
  Locked locked(device_);
  if (sound == tune_.number) tune_.playing = false;
  for (Voice& v : voices_)
    if (v.number == sound) v = {};
}

void SdlAudio::setVolume(int sound, double volume) {
  Locked locked(device_);
  // mix() looks the volume up for each buffer, so a change also reaches sounds already playing.
  volumes_[sound] = volume;
}

void SdlAudio::mixInto(void* self, Uint8* out, int bytes) {
  static_cast<SdlAudio*>(self)->mix(reinterpret_cast<Sint16*>(out), bytes / int(sizeof(Sint16)));
}

void SdlAudio::mix(Sint16* out, int samples) {
  samples = std::min(samples, int(sum_.size()));
  std::fill(sum_.begin(), sum_.begin() + samples, 0);
  for (Voice& v : voices_) {
    if (!v.sound) continue;
    const int level = volume(v.number);
    const std::vector<Sint16>& s = v.sound->samples;
    // play() refuses empty sounds and a voice is freed at its end, so v.at is below s.size() here
    // and the subtraction cannot wrap.
    const int n = int(std::min<std::size_t>(std::size_t(samples), s.size() - v.at));
    for (int i = 0; i < n; ++i) sum_[std::size_t(i)] += s[v.at + std::size_t(i)] * level / kFullVolume;
    v.at += std::size_t(n);
    if (v.at >= s.size()) v = {};
  }
  if (tune_.playing && !mixTune(samples)) tune_.playing = false;
  // The sums are wider than a sample and are cut only here: 30000 + 10000 stays 40000 until it
  // becomes 32767.
  for (int i = 0; i < samples; ++i) out[i] = Sint16(std::clamp(sum_[std::size_t(i)], -32768, 32767));
}

// Feeds the stream until it holds a full buffer, then adds what it gives to the sum. False means
// that nothing came out, and mix() then stops the tune.
bool SdlAudio::mixTune(int samples) {
  const int wanted = samples * int(sizeof(Sint16));
  bool rewound = false;
  Uint8 raw[4096];
  while (SDL_AudioStreamAvailable(tune_.stream) < wanted) {
    const std::size_t n = tune_.decoder->read(raw, sizeof raw);
    if (n > 0) {
      SDL_AudioStreamPut(tune_.stream, raw, int(n));
      // Data since the last rewind clears the mark, so a tune shorter than one buffer can start
      // over several times in a call.
      rewound = false;
      continue;
    }
    // At its end the tune starts again; one that gives nothing even from its start is over.
    if (rewound || !tune_.decoder->rewind()) break;
    rewound = true;
  }
  // SDL_AudioStreamGet returns -1 on failure, which counts as no samples here.
  const int got = std::max(0, SDL_AudioStreamGet(tune_.stream, piece_.data(), wanted)) / int(sizeof(Sint16));
  const int level = volume(tune_.number);
  for (int i = 0; i < got; ++i) sum_[std::size_t(i)] += piece_[std::size_t(i)] * level / kFullVolume;
  return got > 0;
}

}  // namespace delve
