// Raw bytes of named files in the game's private folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace delve {

using Bytes = std::vector<std::uint8_t>;

// What reading a file found. "Missing" and "cannot be read" are different answers: a file that is
// there but cannot be read (no permission, an I/O error, a folder in its place) may hold a player's
// progress, so nothing may treat it as absent and write over it. A file larger than the reader
// asked for is not read at all.
struct ReadResult {
  enum class Status { Found, Missing, Unreadable, TooLarge };
  Status status = Status::Missing;
  Bytes bytes;         // the whole file, when found
  std::string reason;  // the system's reason, when unreadable or too large

  static ReadResult found(Bytes b) { return {Status::Found, std::move(b), {}}; }
  static ReadResult missing() { return {}; }
  static ReadResult unreadable(std::string why) { return {Status::Unreadable, {}, std::move(why)}; }
  static ReadResult tooLarge(std::size_t limit) {
    return {Status::TooLarge, {}, "larger than " + std::to_string(limit) + " bytes"};
  }
  bool isFound() const { return status == Status::Found; }
  bool isMissing() const { return status == Status::Missing; }
  bool isUnreadable() const { return status == Status::Unreadable; }
  bool isTooLarge() const { return status == Status::TooLarge; }
};

// Whether a change of the storage took place, and the system's reason when it did not.
struct WriteResult {
  bool ok = true;
  std::string reason;

  static WriteResult done() { return {}; }
  static WriteResult failed(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

// How far a replaced file must have got when replace() returns. A durable file is on the disk;
// a quick one is whole for every reader at once, also after the program is killed, but a power
// cut may leave the old bytes or an empty file under its name.
enum class Durability { Durable, Quick };

// Where a file moved aside now lies, or why it could not be moved.
struct SetAsideResult {
  WriteResult result;
  std::string name;  // the new name, when moved
};

class Storage {
 public:
  virtual ~Storage() = default;
  // The whole file, or TooLarge without reading it when it holds more than `limit` bytes.
  virtual ReadResult read(const std::string& name, std::size_t limit) = 0;
  // Replaces the file as one step: afterwards it holds either the old bytes or all of the new ones,
  // whatever happens meanwhile. A failed write leaves the old file.
  virtual WriteResult replace(const std::string& name, const Bytes& bytes, Durability durability) = 0;
  // Whether the file is still exactly what this storage's last replace of it left there: nobody
  // replaced, moved or wrote into it since. False when that cannot be told cheaply.
  virtual bool unchangedSinceReplace(const std::string&) { return false; }
  // Puts the bytes of a quick replace on the disk.
  virtual WriteResult makeDurable(const std::string& name) = 0;
  // Whether the next replace should be durable: a disk is asked to wait for its writes at most so
  // often, so that a run of quick saves costs no wait each.
  virtual bool durableWriteDue() { return true; }
  // Makes `copy` hold what `name` holds now, replacing `copy` as one step like `replace`; `name`
  // itself is left alone.
  virtual WriteResult keepCopy(const std::string& name, const std::string& copy) = 0;
  // Renames the file to a name of its own that holds `label` and the moment, never replacing a
  // file already there.
  virtual SetAsideResult setAside(const std::string& name, const std::string& label) = 0;
  // Where the file lies, as the player would look for it: for messages.
  virtual std::string where(const std::string& name) const = 0;
};

}  // namespace delve
