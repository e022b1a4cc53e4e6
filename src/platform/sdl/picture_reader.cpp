/*
 * Decodes PNG files with libpng, on one worker thread that works through a queue or at once on the
 * caller's thread. ask() puts a name into waiting_, work() moves it to reading_ and its pixels
 * into read_, and take() hands them over and forgets them. mutex_ guards all of these and into_,
 * but is let go while a file is decoded, so that asking for one picture does not wait for another.
 */
#include "platform/sdl/picture_reader.h"

#include <png.h>

#include <algorithm>

namespace delve {

PictureReader::PictureReader(std::string assetDir) : assetDir_(std::move(assetDir)) {}

PictureReader::~PictureReader() {
  {
    // Set under the lock, so that the worker cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

PictureReader::Pixels PictureReader::read(const std::string& file, std::optional<Into> into) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  // B, G, R, A in memory: SDL's ARGB8888 on a little-endian machine, and its RGB888 where the
  // alpha bytes are all 255.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  Pixels p;
  p.width = int(image.width);
  p.height = int(image.height);
  // Memory that does not fit is passed over and the pixels go into p.argb; inPlace tells the
  // caller which it was.
  if (into && (into->width != p.width || into->height != p.height || (into->packed && alpha))) into.reset();
  const bool packed = into && into->packed;
  image.format = packed ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA;
  void* pixels = into ? into->pixels : nullptr;
  int pitch = into ? into->pitch : p.width * 4;
  if (!into) {
    p.argb.resize(std::size_t(image.width) * image.height);
    pixels = p.argb.data();
  }
  // The stride counts components, which are bytes here.
  if (!png_image_finish_read(&image, nullptr, pixels, pitch, nullptr)) {
    png_image_free(&image);
    return {};
  }
  p.inPlace = bool(into);
  p.opaque = true;
  // The first pixel that is not opaque settles it. A packed picture is not scanned: its file has
  // no alpha, and its rows hold three bytes a pixel, not the four read here.
  for (int y = 0; y < p.height && p.opaque && !packed; ++y) {
    const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch));
    p.opaque = std::all_of(row, row + p.width, [](std::uint32_t c) { return (c >> 24) == 0xff; });
  }
  return p;
}

void PictureReader::ask(const std::string& name, std::optional<Into> into) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || name == reading_ || read_.count(name) ||
        std::find(waiting_.begin(), waiting_.end(), name) != waiting_.end())
      return;
    waiting_.push_back(name);
    if (into) into_[name] = *into;
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
  }
  changed_.notify_all();
}

PictureReader::Pixels PictureReader::take(const std::string& name, std::optional<Into> into) {
  {
    std::unique_lock lock(mutex_);
    // Waiting saves decoding the file twice: once reading_ has changed, the pixels are in read_.
    changed_.wait(lock, [&] { return reading_ != name; });
    if (auto it = read_.find(name); it != read_.end()) {
      Pixels p = std::move(it->second);
      read_.erase(it);
      return p;
    }
    // Needed now: not behind the others, and where it was asked to go.
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), name), waiting_.end());
    if (auto asked = into_.find(name); asked != into_.end()) {
      into = asked->second;
      into_.erase(asked);
    }
  }
  // Read without the lock, so that the worker can go on with other pictures meanwhile.
  return read(assetDir_ + "/" + name + ".png", into);
}

bool PictureReader::withoutAlpha(const std::string& name) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, (assetDir_ + "/" + name + ".png").c_str())) return false;
  const bool without = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  png_image_free(&image);
  return without;
}

bool PictureReader::ready(const std::string& name) {
  std::lock_guard lock(mutex_);
  return read_.count(name) > 0;
}

bool PictureReader::readOrReading(const std::string& name) {
  std::lock_guard lock(mutex_);
  return reading_ == name || read_.count(name) > 0;
}

void PictureReader::cancel(const std::string& name) {
  std::unique_lock lock(mutex_);
  // After this wait the worker is no longer writing into the memory given to ask(), so the caller
  // may release it once cancel() returns.
  changed_.wait(lock, [&] { return reading_ != name; });
  waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), name), waiting_.end());
  into_.erase(name);
  read_.erase(name);
}

void PictureReader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    // The name enters reading_ under the same lock under which it leaves the queue, so ask()
    // cannot find it in neither place and queue it twice.
    const std::string name = reading_ = waiting_.front();
    waiting_.pop_front();
    std::optional<Into> into;
    if (auto asked = into_.find(name); asked != into_.end()) {
      into = asked->second;
      into_.erase(asked);
    }
    lock.unlock();
    Pixels p = read(assetDir_ + "/" + name + ".png", into);
    lock.lock();
    // A file that could not be read gets an entry too, without pixels or size, so ready() is true
    // for it and take() reports the failure.
    read_[name] = std::move(p);
    reading_.clear();
    changed_.notify_all();
  }
}

}  // namespace delve
