// Reads the game's pictures from their PNG files on a thread of its own, so that decoding costs the
// frames nothing: a picture asked for ahead of its first draw is ready when it is drawn, and the
// first frame's pictures are read while SDL opens the window. A picture that nobody asked for is
// read when it is taken, as before. libpng gives the pixels in the window's byte order at once,
// into memory of the reader's or straight into the caller's (a texture's own pixels), so that a
// picture is never held twice.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace delve {

class PictureReader {
 public:
  // A picture's pixels in ARGB8888 (bytes B, G, R, A: RGB888 too where every one is opaque),
  // rows without gaps; none when they went into the caller's memory. Neither pixels nor a size: no
  // such file, or not a PNG.
  struct Pixels {
    std::vector<std::uint32_t> argb;
    int width = 0, height = 0;
    bool opaque = false;
    bool inPlace = false;  // the pixels are in the memory the caller gave
  };
  // Memory of the caller's for a picture of exactly this size, which it keeps until it has taken
  // the picture or cancelled the read. A file of another size is read into the reader's own.
  struct Into {
    void* pixels;
    int pitch;  // bytes from a row to the next
    int width, height;
    // Three bytes a pixel, B, G, R (SDL's BGR24): for a file without alpha only; one with alpha is
    // read into the reader's own memory.
    bool packed = false;
  };

  explicit PictureReader(std::string assetDir);
  // Waits for the picture being read, and drops what nobody took.
  ~PictureReader();
  PictureReader(const PictureReader&) = delete;
  PictureReader& operator=(const PictureReader&) = delete;

  // Reads the picture in the background, after those asked for before it, into `into` when given;
  // nothing when it was asked for already.
  void ask(const std::string& name, std::optional<Into> into = std::nullopt);
  // The picture, which the caller then owns: waits while it is being read, and reads it at once
  // when it was not (even when it waits its turn), into `into` when given (and the picture was not
  // asked for into memory of its own).
  Pixels take(const std::string& name, std::optional<Into> into = std::nullopt);
  // Whether take() would return at once.
  bool ready(const std::string& name);
  // Whether the picture is being read or has been (into whatever memory it was asked to go).
  bool readOrReading(const std::string& name);
  // Forgets the picture, asked for or read; waits while it is being read.
  void cancel(const std::string& name);
  // Reads a file as take() would, without the thread.
  static Pixels read(const std::string& file, std::optional<Into> into = std::nullopt);
  // Whether the picture's file has no alpha channel, from its header: every pixel is opaque.
  bool withoutAlpha(const std::string& name) const;

 private:
  void work();

  std::string assetDir_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> waiting_;
  std::unordered_map<std::string, Into> into_;  // where the waiting and the one being read go
  std::string reading_;                         // empty when none
  std::unordered_map<std::string, Pixels> read_;
  bool stopping_ = false;
  std::thread thread_;  // started by the first ask()
};

}  // namespace delve
