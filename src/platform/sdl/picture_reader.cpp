#include "platform/sdl/picture_reader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace delve {
namespace {

// True when every pixel of a 32-bit surface with alpha is fully opaque.
bool everyPixelOpaque(SDL_Surface* s) {
  const Uint32 mask = s->format->Amask;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

}  // namespace

PictureReader::PictureReader(std::string assetDir, Formats formats)
    : assetDir_(std::move(assetDir)), formats_(formats) {}

PictureReader::~PictureReader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (auto& [name, pixels] : read_)
    if (pixels.surface) SDL_FreeSurface(pixels.surface);
}

PictureReader::Pixels PictureReader::read(const std::string& file, Formats formats) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return {};
  auto convert = [&](Uint32 format) {
    if (s && s->format->format != format) {
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
      SDL_FreeSurface(s);
      s = converted;
    }
  };
  // Palettes and colour keys first become alpha, so that opacity can be read off each pixel.
  if (s->format->BytesPerPixel != 4 || SDL_HasColorKey(s)) convert(SDL_PIXELFORMAT_ARGB8888);
  const bool opaque = s && (!s->format->Amask || everyPixelOpaque(s));
  convert(opaque ? formats.opaque : formats.alpha);
  return {s, opaque};
}

void PictureReader::ask(const std::string& name) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || name == reading_ || read_.count(name) ||
        std::find(waiting_.begin(), waiting_.end(), name) != waiting_.end())
      return;
    waiting_.push_back(name);
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  changed_.notify_all();
}

PictureReader::Pixels PictureReader::take(const std::string& name) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return reading_ != name; });
    if (auto it = read_.find(name); it != read_.end()) {
      const Pixels p = it->second;
      read_.erase(it);
      return p;
    }
    // Needed now: not behind the others.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), name), waiting_.end());
  }
  return read(assetDir_ + "/" + name + ".png", formats_);
}

std::optional<PictureReader::Pixels> PictureReader::takeIfRead(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = read_.find(name);
  if (it == read_.end()) return std::nullopt;
  const Pixels p = it->second;
  read_.erase(it);
  return p;
}

void PictureReader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    const std::string name = reading_ = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    const Pixels p = read(assetDir_ + "/" + name + ".png", formats_);
    lock.lock();
    read_[name] = p;
    reading_.clear();
    changed_.notify_all();
  }
}

}  // namespace delve
