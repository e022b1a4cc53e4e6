#include "platform/sdl/picture_reader.h"

#include <png.h>

#include <algorithm>

namespace delve {

PictureReader::PictureReader(std::string assetDir) : assetDir_(std::move(assetDir)) {}

PictureReader::~PictureReader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

PictureReader::Pixels PictureReader::read(const std::string& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  // B, G, R, A in memory: SDL's ARGB8888 on a little-endian machine, and its RGB888 where the
  // alpha bytes are all 255.
  image.format = PNG_FORMAT_BGRA;
  Pixels p;
  p.width = int(image.width);
  p.height = int(image.height);
  p.argb.resize(std::size_t(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, p.argb.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  p.opaque = std::all_of(p.argb.begin(), p.argb.end(), [](std::uint32_t c) { return (c >> 24) == 0xff; });
  return p;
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
      Pixels p = std::move(it->second);
      read_.erase(it);
      return p;
    }
    // Needed now: not behind the others.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), name), waiting_.end());
  }
  return read(assetDir_ + "/" + name + ".png");
}

bool PictureReader::ready(const std::string& name) {
  std::lock_guard lock(mutex_);
  return read_.count(name) > 0;
}

void PictureReader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    const std::string name = reading_ = waiting_.front();
    waiting_.pop_front();
    lock.unlock();
    Pixels p = read(assetDir_ + "/" + name + ".png");
    lock.lock();
    read_[name] = std::move(p);
    reading_.clear();
    changed_.notify_all();
  }
}

}  // namespace delve
