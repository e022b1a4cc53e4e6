// Raw bytes of named files in the game's private folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace delve {

using Bytes = std::vector<std::uint8_t>;

// What reading a file found. "Missing" and "cannot be read" are different answers: a file that is
// there but cannot be read (no permission, an I/O error, a folder in its place) may hold a player's
// progress, so nothing may treat it as absent and write over it.
struct ReadResult {
  enum class Status { Found, Missing, Unreadable };
  Status status = Status::Missing;
  Bytes bytes;         // the whole file, when found
  std::string reason;  // the system's reason, when unreadable

  static ReadResult found(Bytes b) { return {Status::Found, std::move(b), {}}; }
  static ReadResult missing() { return {}; }
  static ReadResult unreadable(std::string why) { return {Status::Unreadable, {}, std::move(why)}; }
  bool isFound() const { return status == Status::Found; }
  bool isMissing() const { return status == Status::Missing; }
  bool isUnreadable() const { return status == Status::Unreadable; }
};

// Whether a change of the storage took place, and the system's reason when it did not.
struct WriteResult {
  bool ok = true;
  std::string reason;

  static WriteResult done() { return {}; }
  static WriteResult failed(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual ReadResult read(const std::string& name) = 0;
  // Replaces the file as one step: afterwards it holds either the old bytes or all of the new ones,
  // whatever happens meanwhile. A failed write leaves the old file.
  virtual WriteResult replace(const std::string& name, const Bytes& bytes) = 0;
  // Makes `copy` hold what `name` holds now, replacing `copy` as one step like `replace`; `name`
  // itself is left alone.
  virtual WriteResult keepCopy(const std::string& name, const std::string& copy) = 0;
  // Where the file lies, as the player would look for it: for messages.
  virtual std::string where(const std::string& name) const = 0;
};

}  // namespace delve
