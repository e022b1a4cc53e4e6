// The save file: wp1's saved fields as INI text with one section "w", kept scrambled on disk.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/number_text_cache.h"
#include "core/wp1_fields.h"
#include "platform/storage.h"

namespace delve {

// One key of the save file, made from the field table: its name, the field it holds and what the
// load gives when it is missing.
struct SaveKey {
  std::string_view key;  // "w22"
  int number = 0;        // 22
  FieldRef field;
  double fallback = 0;
  bool loaded = true;  // "w1" is a second copy of money that the load never reads
};

inline constexpr int kSaveKeyCount = 102;

// How soon a write must reach the disk: a routine save may go there quickly and wait for the
// disk with a later one; a save on leaving (quitting, closing, going to the background) waits.
enum class SaveUrgency { Routine, Leaving };

// Loads and writes default1.ini. The file on disk is only ever replaced as a whole with its new
// scrambled bytes. The backup default1.ini.bak only ever becomes a file that loads and whose bytes
// reached the disk, and a file that yields no key at all loads from it rather than starting a new
// game. A file that is there but cannot be loaded is never written over: before the first write
// it is moved aside under a name that says so, and a file that cannot even be read with no backup
// to take its place stops the game before anything is written.
class SaveFile {
 public:
  static constexpr const char* kFileName = "default1.ini";
  static constexpr const char* kBackupName = "default1.ini.bak";
  // A save is a few kilobytes: anything larger is damaged, and is never read whole.
  static constexpr std::size_t kMaxBytes = 1 << 20;
  // What the name of a save set aside because it could not be loaded holds.
  static constexpr const char* kDamagedLabel = "damaged";

  // Failures of writing are told to `report` (once per run of failures; std::cerr unless given),
  // never to the player.
  explicit SaveFile(Storage& storage);
  SaveFile(Storage& storage, std::ostream& report);

  // Sets every saved field to its stored value or its key's default; other fields are untouched.
  // Returns false when a save is there but neither it nor its backup can be read: the game must
  // stop (stopReason() says why), and from then on nothing is written.
  bool load(Wp1& state);
  // Returns false, leaving the previous file as it was, when the storage refuses the new bytes or
  // the file there cannot be read.
  bool write(const Wp1& state, SaveUrgency urgency = SaveUrgency::Routine);
  // How many writes were asked for so far, and whether the last of them was done.
  std::uint64_t writes() const { return writes_; }
  bool lastWriteDone() const { return lastWriteDone_; }
  // Puts the last write on the disk if it went there quickly: at the end of a run.
  bool settle();

  // Whether the load found a save (or its backup) to load; false for a new game.
  bool foundSave() const { return foundSave_; }
  // Why the load stopped the game; empty while it did not.
  const std::string& stopReason() const { return stopReason_; }
  // For the player, once: where a save that could not be loaded was kept. Empty when none was.
  std::string takeNotice() { return std::exchange(notice_, {}); }

  // The keys in the order they are written.
  static std::span<const SaveKey> keys();
  // The INI text that `write` scrambles and stores.
  static std::string text(const Wp1& state);
  // Whether the scrambled bytes are a save: they parse and hold at least one known key.
  static bool loads(const Bytes& scrambled);
  // The number a key's line holds for `value`: every number written must load back, so an
  // overflowed amount is the largest finite one of its sign and a NaN the key's default.
  static double savedValue(const SaveKey& key, double value);

 private:
  // The stored value of each key, in key order; empty when the file yields no key at all.
  using Values = std::array<std::optional<double>, kSaveKeyCount>;
  static std::optional<Values> parse(const Bytes& scrambled);
  bool writeNow(const Wp1& state, SaveUrgency urgency);
  // Tells a failure once per run of failures: the save is retried on every later write anyway.
  void reportFailure(const std::string& what);
  // Moves the file that could not be loaded out of the save's way; false while it is still there.
  bool keepAside();
  // The same text as text(state), with the numbers that did not change since the last call taken
  // from then: most fields stand still between two saves, and turning doubles into text is most
  // of a save's work.
  std::string currentText(const Wp1& state);
  // Whether the file's bytes are this run's last write, which loads and is known.
  bool isLastWrite(const ReadResult& file) const {
    return file.isFound() && !lastWritten_.empty() && file.bytes == lastWritten_;
  }

  Storage& storage_;
  std::ostream& report_;
  std::uint64_t writes_ = 0;
  bool lastWriteDone_ = true;
  bool failing_ = false;
  bool stopped_ = false;
  bool foundSave_ = false;
  std::string stopReason_;
  std::string asideLabel_;  // what the file to keep aside is ("damaged", "unreadable"); empty if none
  std::string asideWhy_;    // for the message once it is kept
  std::string notice_;
  bool reportedNaN_ = false;
  Bytes lastWritten_;                     // the scrambled bytes of this run's last good write
  bool lastDurable_ = false;              // whether they were made durable
  bool backupOnDisk_ = false;             // whether this run kept a backup whose bytes are on the disk
  NumberTextCache<kSaveKeyCount> shown_;  // the text of each key's value as last written
};

}  // namespace delve
