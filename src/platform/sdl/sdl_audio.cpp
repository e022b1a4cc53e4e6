#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace delve {

SdlAudio::SdlAudio(const Catalogue& catalogue, const std::string& assetDir) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "delve: no sound device (%s); playing silent\n", SDL_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
  for (const SoundInfo& s : catalogue.sounds()) {
    Mix_Chunk* chunk = Mix_LoadWAV((assetDir + "/" + s.file).c_str());
    if (!chunk) std::fprintf(stderr, "delve: missing sound '%s'\n", s.file.c_str());
    chunks_[s.number] = chunk;
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [number, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

void SdlAudio::start(int sound, int loops) {
  if (!open_) return;
  auto it = chunks_.find(sound);
  if (it == chunks_.end() || !it->second) return;
  int channel = Mix_PlayChannel(-1, it->second, loops);
  if (channel >= 0) channels_[sound] = channel;
}

void SdlAudio::play(int sound) {
  start(sound, 0);
}
void SdlAudio::loop(int sound) {
  start(sound, -1);
}

void SdlAudio::stop(int sound) {
  if (!open_) return;
  auto it = channels_.find(sound);
  if (it != channels_.end() && Mix_GetChunk(it->second) == chunks_[sound]) Mix_HaltChannel(it->second);
}

void SdlAudio::setVolume(int sound, double volume) {
  if (!open_) return;
  auto it = chunks_.find(sound);
  if (it != chunks_.end() && it->second) Mix_VolumeChunk(it->second, int(volume * MIX_MAX_VOLUME));
}

}  // namespace delve
