#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

namespace delve {

SdlAudio::SdlAudio(const Catalogue& catalogue, const std::string& assetDir, Open when)
    : catalogue_(catalogue), assetDir_(assetDir) {
  if (when == Open::Now) openDevice();
}

void SdlAudio::openDevice() {
  if (tried_) return;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "delve: no sound device (%s); playing silent\n", SDL_GetError());
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [number, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}

std::string SdlAudio::file(int sound) const {
  const SoundInfo* info = catalogue_.soundByNumber(sound);
  return info ? assetDir_ + "/" + info->file : std::string();
}

int SdlAudio::mixerVolume(int sound) const {
  auto it = volumes_.find(sound);
  return int(std::clamp(it == volumes_.end() ? 1.0 : it->second, 0.0, 1.0) * MIX_MAX_VOLUME);
}

Mix_Chunk* SdlAudio::chunk(int sound) {
  if (auto it = chunks_.find(sound); it != chunks_.end()) return it->second;
  const std::string path = file(sound);
  if (path.empty()) return nullptr;  // no such sound
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) std::fprintf(stderr, "delve: missing sound '%s'\n", path.c_str());
  if (c) Mix_VolumeChunk(c, mixerVolume(sound));
  chunks_[sound] = c;
  return c;
}

void SdlAudio::play(int sound) {
  openDevice();
  if (!open_) return;
  Mix_Chunk* c = chunk(sound);
  if (!c) return;
  int channel = Mix_PlayChannel(-1, c, 0);
  if (channel >= 0) channels_[sound] = channel;
}

void SdlAudio::loop(int sound) {
  openDevice();
  if (!open_) return;
  if (musicSound_ != sound) {
    const std::string path = file(sound);
    if (path.empty()) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    musicSound_ = sound;
    if (!music_) std::fprintf(stderr, "delve: missing sound '%s'\n", path.c_str());
  }
  if (!music_) return;
  Mix_VolumeMusic(mixerVolume(sound));
  Mix_PlayMusic(music_, -1);
}

void SdlAudio::stop(int sound) {
  if (!open_) return;
  if (sound == musicSound_) Mix_HaltMusic();
  auto it = channels_.find(sound);
  auto c = chunks_.find(sound);
  if (it != channels_.end() && c != chunks_.end() && Mix_GetChunk(it->second) == c->second)
    Mix_HaltChannel(it->second);
}

void SdlAudio::setVolume(int sound, double volume) {
  volumes_[sound] = volume;
  if (!open_) return;
  if (auto c = chunks_.find(sound); c != chunks_.end() && c->second)
    Mix_VolumeChunk(c->second, mixerVolume(sound));
  if (sound == musicSound_) Mix_VolumeMusic(mixerVolume(sound));
}

}  // namespace delve
