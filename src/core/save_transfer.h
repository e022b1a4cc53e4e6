// Taking the save away and bringing one in. The scrambled bytes of default1.ini move as they are,
// so a file taken from the page loads on the desktop and back, byte for byte.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/storage.h"

namespace delve {

// What became of a file brought in. Anything but Installed changed nothing.
enum class ImportVerdict {
  Installed,
  Empty,              // the file holds no bytes
  NotASave,           // no key of the game's save loads from it: damaged, cut short or another file
  CurrentUnreadable,  // the save in place cannot be read, so it may not be replaced
  BackupNotKept,      // the save in place could not be kept as the backup
  DamagedNotKept,     // the save in place does not load and could not be moved aside
  NotWritten,         // the storage refused the new save
};

struct SaveImport {
  ImportVerdict verdict = ImportVerdict::Installed;
  bool backupKept = false;  // the save that was replaced is the backup now
  std::string keptAside;    // where the save in place went, when it could not be loaded
  std::string reason;       // the system's, for the verdicts that come from the storage

  static SaveImport refused(ImportVerdict why, std::string reason = {}) {
    return {why, false, {}, std::move(reason)};
  }
  explicit operator bool() const { return verdict == ImportVerdict::Installed; }
};

// Installs `file` as the save when it is one the game can load. The save it replaces becomes the
// backup when it loads, as a save moves the backup: once its bytes are on the disk, and never over
// a backup that cannot be read. One that does not load is kept under a name of its own, as the
// game keeps it, and the backup stays.
SaveImport importSave(Storage& storage, const Bytes& file);

struct SaveExport {
  std::optional<Bytes> bytes;  // the save to hand over
  bool fromBackup = false;     // the save itself does not load: these are its backup's bytes
  std::string problem;         // why there is none, naming the files

  static SaveExport of(Bytes bytes, bool fromBackup = false) { return {std::move(bytes), fromBackup, {}}; }
  static SaveExport none(std::string problem) { return {std::nullopt, false, std::move(problem)}; }
};

// The save as a start of the game would load it: the file when it loads, else its backup.
SaveExport exportSave(Storage& storage);

}  // namespace delve
