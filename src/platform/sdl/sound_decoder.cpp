/*
 * Turns a WAV or Ogg Vorbis file into PCM that is pulled in pieces. The first four bytes pick the
 * decoder, which takes over the open file and closes it when destroyed. Opening also fills in the
 * format, channel count and rate. Each read continues where the last one stopped; rewind() resets
 * that position, and decodeAll() rewinds, reads to the end and converts everything through an SDL
 * audio stream.
 */
#include "platform/sdl/sound_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace delve {
namespace {

Uint32 littleEndian32(const Uint8* p) {
  return Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16 | Uint32(p[3]) << 24;
}
Uint16 littleEndian16(const Uint8* p) {
  return Uint16(p[0] | p[1] << 8);
}

// Plain PCM from a RIFF WAVE file, read straight from its data chunk.
class WavDecoder : public SoundDecoder {
 public:
  static std::unique_ptr<SoundDecoder> open(std::FILE* file, std::string& error) {
    // The decoder owns the file from its constructor on, so a refused header closes it through the
    // destructor.
    std::unique_ptr<WavDecoder> d(new WavDecoder(file));
    if (!d->readHeader(error)) return nullptr;
    return d;
  }
  ~WavDecoder() override { std::fclose(file_); }

  std::size_t read(void* into, std::size_t bytes) override {
    // Whole frames only: a stream of SDL's takes no part of one.
    const std::size_t frame = std::size_t(channels_) * SDL_AUDIO_BITSIZE(format_) / 8;
    // The cut to whole frames comes after the limit to what is left: in 16-bit stereo a frame is 4
    // bytes, so a request for 10 with 7 left reads 4. A buffer smaller than one frame gives 0, the
    // same as the end.
    bytes = std::min(bytes, left_) / frame * frame;
    const std::size_t n = std::fread(into, 1, bytes, file_) / frame * frame;
    // A short read means the file ends before its header said, so nothing more is offered until
    // rewind().
    left_ = n < bytes ? 0 : left_ - n;
    return n;
  }
  bool rewind() override {
    left_ = size_;
    return std::fseek(file_, long(start_), SEEK_SET) == 0;
  }

 private:
  explicit WavDecoder(std::FILE* file) : file_(file) {}

  // Walks the chunks in file order until the data chunk, skipping unknown ones, and leaves the
  // file at the first sample. The format must come first, since read() derives its frame size from
  // it.
  bool readHeader(std::string& error) {
    Uint8 riff[12];
    if (std::fread(riff, 1, 12, file_) != 12 || std::memcmp(riff + 8, "WAVE", 4) != 0)
      return fail(error, "not a WAVE file");
    bool haveFormat = false;
    for (;;) {
      Uint8 chunk[8];
      if (std::fread(chunk, 1, 8, file_) != 8) return fail(error, "no sound data");
      const Uint32 size = littleEndian32(chunk + 4);
      if (std::memcmp(chunk, "fmt ", 4) == 0) {
        Uint8 f[16];
        if (size < 16 || std::fread(f, 1, 16, file_) != 16) return fail(error, "a damaged format");
        const Uint16 tag = littleEndian16(f), bits = littleEndian16(f + 14);
        channels_ = littleEndian16(f + 2);
        rate_ = int(littleEndian32(f + 4));
        // 1 PCM, 3 floating point, 0xFFFE either, told by its sub-format (taken here as PCM).
        if (tag == 3 && bits == 32)
          format_ = AUDIO_F32LSB;
        else if ((tag == 1 || tag == 0xFFFE) && (bits == 8 || bits == 16 || bits == 32))
          format_ = bits == 8 ? AUDIO_U8 : bits == 16 ? AUDIO_S16LSB : AUDIO_S32LSB;
        else
          return fail(error, "an encoding other than plain PCM");
        if (channels_ < 1 || channels_ > 8 || rate_ <= 0) return fail(error, "a damaged format");
        haveFormat = true;
        // Skips what the format chunk holds beyond the 16 bytes read, plus the padding byte after
        // an odd size: 18 skips 2, and 17 also skips 1 + 1.
        if (std::fseek(file_, long(size) - 16 + long(size & 1), SEEK_CUR) != 0)
          return fail(error, "a damaged file");
      } else if (std::memcmp(chunk, "data", 4) == 0) {
        if (!haveFormat) return fail(error, "sound data before its format");
        start_ = std::ftell(file_);
        size_ = left_ = size;
        return true;
      } else if (std::fseek(file_, long(size) + long(size & 1), SEEK_CUR) != 0) {
        return fail(error, "a damaged file");
      }
    }
  }
  static bool fail(std::string& error, const char* why) {
    error = why;
    return false;
  }

  std::FILE* file_;
  long start_ = 0;
  std::size_t size_ = 0, left_ = 0;
};

class OggDecoder : public SoundDecoder {
 public:
  static std::unique_ptr<SoundDecoder> open(std::FILE* file, std::string& error) {
    std::unique_ptr<OggDecoder> d(new OggDecoder);
    // The stream owns the file from here, also when it fails.
    if (ov_open_callbacks(file, &d->vorbis_, nullptr, 0, callbacks()) != 0) {
      // A failed open leaves the file with the caller, and opened_ is still false, so the
      // destructor would not close it either.
      std::fclose(file);
      error = "not an Ogg Vorbis stream";
      return nullptr;
    }
    // Set before the checks below, so that their early returns still close the file, through
    // ov_clear() and close_func.
    d->opened_ = true;
    const vorbis_info* info = ov_info(&d->vorbis_, -1);
    if (!info || info->channels < 1 || info->rate <= 0) {
      error = "a damaged Ogg Vorbis stream";
      return nullptr;
    }
    d->format_ = AUDIO_S16LSB;
    d->channels_ = info->channels;
    d->rate_ = int(info->rate);
    return d;
  }
  ~OggDecoder() override {
    if (opened_) ov_clear(&vorbis_);
  }

  std::size_t read(void* into, std::size_t bytes) override {
    std::size_t done = 0;
    // ov_read() may hand over far less than asked, so it is called until the buffer is full. An
    // end or an error stops the loop, and what was gathered before it is still returned.
    while (done < bytes) {
      int section = 0;
      const long n = ov_read(&vorbis_, static_cast<char*>(into) + done,
                             int(std::min<std::size_t>(bytes - done, 1 << 16)), 0 /* little-endian */,
                             2 /* 16-bit */, 1 /* signed */, &section);
      if (n == OV_HOLE) continue;  // a gap in the stream: the samples after it still play
      if (n <= 0) break;
      done += std::size_t(n);
    }
    return done;
  }
  bool rewind() override { return ov_raw_seek(&vorbis_, 0) == 0; }

 private:
  static ov_callbacks callbacks() {
    ov_callbacks c{};
    c.read_func = [](void* p, std::size_t size, std::size_t n, void* f) {
      return std::fread(p, size, n, static_cast<std::FILE*>(f));
    };
    c.seek_func = [](void* f, ogg_int64_t offset, int whence) {
      return std::fseek(static_cast<std::FILE*>(f), long(offset), whence);
    };
    c.close_func = [](void* f) { return std::fclose(static_cast<std::FILE*>(f)); };
    c.tell_func = [](void* f) { return std::ftell(static_cast<std::FILE*>(f)); };
    return c;
  }

  OggVorbis_File vorbis_{};
  bool opened_ = false;
};

}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& file, std::string& error) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    error = std::strerror(errno);
    return nullptr;
  }
  char magic[4] = {};
  const bool read = std::fread(magic, 1, 4, f) == 4;
  // Both decoders parse from the first byte, so the four bytes looked at are given back.
  std::rewind(f);
  if (read && std::memcmp(magic, "RIFF", 4) == 0) return WavDecoder::open(f, error);
  if (read && std::memcmp(magic, "OggS", 4) == 0) return OggDecoder::open(f, error);
  std::fclose(f);
  error = "neither WAV nor Ogg Vorbis";
  return nullptr;
}

// Gives an empty vector when the stream cannot be made or the file cannot go back. Afterwards the
// decoder stands at its end, so a caller must rewind() before reading again.
std::vector<Uint8> SoundDecoder::decodeAll(SDL_AudioFormat format, int channels, int rate) {
  std::vector<Uint8> out;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format_, Uint8(channels_), rate_, format, Uint8(channels), rate);
  if (!stream || !rewind()) {
    if (stream) SDL_FreeAudioStream(stream);
    return out;
  }
  std::vector<Uint8> piece(std::size_t{16} * 1024);
  for (std::size_t n; (n = read(piece.data(), piece.size())) > 0;)
    SDL_AudioStreamPut(stream, piece.data(), int(n));
  // The converter may hold back samples while it waits for more input; without the flush the tail
  // of the sound would be missing.
  SDL_AudioStreamFlush(stream);
  out.resize(std::size_t(SDL_AudioStreamAvailable(stream)));
  // Trims the buffer to the bytes really delivered; an error comes back negative and leaves it
  // empty.
  out.resize(std::size_t(std::max(0, SDL_AudioStreamGet(stream, out.data(), int(out.size())))));
  SDL_FreeAudioStream(stream);
  return out;
}

}  // namespace delve
