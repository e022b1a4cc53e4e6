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
  NotWritten,         // the storage refused the new save
};

struct SaveImport {
  ImportVerdict verdict = ImportVerdict::Installed;
  bool backupKept = false;  // the save that was replaced is the backup now
  std::string reason;       // the system's, for the verdicts that come from the storage

  static SaveImport refused(ImportVerdict why, std::string reason = {}, bool backupKept = false) {
    return {why, backupKept, std::move(reason)};
  }
  explicit operator bool() const { return verdict == ImportVerdict::Installed; }
};

// Installs `file` as the save when it is one the game can load. The save it replaces becomes the
// backup when it loads; when it does not, the backup stays, since that is what the game played.
SaveImport importSave(Storage& storage, const Bytes& file);

struct SaveExport {
  std::optional<Bytes> bytes;  // the save to hand over
  bool fromBackup = false;     // the save itself does not load: these are its backup's bytes
  std::string problem;         // why there is none, naming the file

  static SaveExport of(Bytes bytes, bool fromBackup = false) { return {std::move(bytes), fromBackup, {}}; }
  static SaveExport none(std::string problem) { return {std::nullopt, false, std::move(problem)}; }
};

// The save as a start of the game would load it: the file when it loads, else its backup.
SaveExport exportSave(Storage& storage);

}  // namespace delve
