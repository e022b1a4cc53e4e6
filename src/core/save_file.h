// The save file: wp1's saved fields as INI text with one section "w", kept scrambled on disk.
#pragma once

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "core/wp1.h"
#include "platform/storage.h"

namespace delve {

// Names one double of wp1. Built from a generic lambda `[](auto& w) -> auto& { return w.m[1]; }`,
// which gives both the writable and the read-only way to the same field. The lambda is called
// through a plain lambda of each signature, not converted itself: compilers disagree on converting
// a generic lambda with a deduced reference result to a function pointer.
struct FieldRef {
  double& (*get)(Wp1&);
  const double& (*read)(const Wp1&);

  // Through plain lambdas of their own: Clang will not turn the generic one into a pointer to a
  // function returning const double&.
  template <class Lambda>
  constexpr FieldRef(Lambda)
      : get([](Wp1& w) -> double& { return Lambda{}(w); }),
        read([](const Wp1& w) -> const double& { return Lambda{}(w); }) {}
};

// One key of the save file: its name, the field it holds and what the load gives when it is missing.
struct SaveKey {
  const char* key;
  FieldRef field;
  double fallback;
  bool loaded = true;  // "w1" is a second copy of money that the load never reads
};

inline constexpr int kSaveKeyCount = 102;

// No save could be read, though one is there: the game must stop at start-up and write nothing,
// so that the player's file is never replaced by a new game. The message names the file and the
// system's reason.
class SaveUnreadable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads and writes default1.ini. The file on disk is only ever replaced as a whole with its new
// scrambled bytes; the previous file that loaded is kept beside it as default1.ini.bak, and a file
// that yields no key at all loads from that backup rather than starting a new game. A file that is
// there but cannot be read is never written over.
class SaveFile {
 public:
  static constexpr const char* kFileName = "default1.ini";
  static constexpr const char* kBackupName = "default1.ini.bak";

  // Failures of writing are told to `report` (once per run of failures), never to the player.
  explicit SaveFile(Storage& storage, std::ostream& report = std::cerr);

  // Sets every saved field to its stored value or its key's default; other fields are untouched.
  // Returns whether a save was loaded (false: a new game). Throws SaveUnreadable when a save is
  // there but neither it nor its backup can be read; from then on nothing is written.
  bool load(Wp1& state);
  // Returns false, leaving the previous file as it was, when the storage refuses the new bytes or
  // the file there cannot be read.
  bool write(const Wp1& state);

  // The keys in the order they are written.
  static std::span<const SaveKey> keys();
  // The INI text that `write` scrambles and stores.
  static std::string text(const Wp1& state);

 private:
  // The stored value of each key, in key order; empty when the file yields no key at all.
  using Values = std::array<std::optional<double>, kSaveKeyCount>;
  static std::optional<Values> parse(const Bytes& scrambled);
  // Tells a failure once per run of failures: the save is retried on every later write anyway.
  void reportFailure(const std::string& what);
  // The same text as text(state), with the numbers that did not change since the last call taken
  // from then: most fields stand still between two saves, and turning doubles into text is most
  // of a save's work.
  std::string currentText(const Wp1& state);

  Storage& storage_;
  std::ostream& report_;
  bool failing_ = false;
  bool stopped_ = false;
  Bytes lastWritten_;  // the scrambled bytes of this run's last good write
  struct ShownValue {
    std::uint64_t bits = 0;  // of the double, so that -0 and 0 differ and a NaN equals itself
    std::string text;        // empty until first shown
  };
  std::array<ShownValue, kSaveKeyCount> shown_;
};

}  // namespace delve
