#include "core/save_transfer.h"

#include "core/save_file.h"

namespace delve {

SaveImport importSave(Storage& storage, const Bytes& file) {
  if (file.empty()) return SaveImport::refused(ImportVerdict::Empty);
  if (!SaveFile::loads(file)) return SaveImport::refused(ImportVerdict::NotASave);

  const ReadResult current = storage.read(SaveFile::kFileName);
  if (current.isUnreadable()) return SaveImport::refused(ImportVerdict::CurrentUnreadable, current.reason);
  SaveImport done;
  if (current.isFound() && SaveFile::loads(current.bytes)) {
    if (WriteResult kept = storage.keepCopy(SaveFile::kFileName, SaveFile::kBackupName); !kept)
      return SaveImport::refused(ImportVerdict::BackupNotKept, kept.reason);
    done.backupKept = true;
  }
  if (WriteResult written = storage.replace(SaveFile::kFileName, file); !written)
    return SaveImport::refused(ImportVerdict::NotWritten, written.reason, done.backupKept);
  return done;
}

SaveExport exportSave(Storage& storage) {
  const std::string file = storage.where(SaveFile::kFileName);
  const ReadResult main = storage.read(SaveFile::kFileName);
  if (main.isUnreadable()) return SaveExport::none("cannot read " + file + " (" + main.reason + ")");
  if (main.isFound() && SaveFile::loads(main.bytes)) return SaveExport::of(main.bytes);

  const ReadResult backup = storage.read(SaveFile::kBackupName);
  if (backup.isFound() && SaveFile::loads(backup.bytes)) return SaveExport::of(backup.bytes, true);
  if (main.isMissing() && backup.isMissing()) return SaveExport::none("there is no save in " + file + " yet");
  const std::string backupState = backup.isUnreadable() ? "cannot be read (" + backup.reason + ")"
                                  : backup.isMissing()  ? "is missing"
                                                        : "is damaged";
  return SaveExport::none(file + (main.isMissing() ? " is missing" : " is damaged") + " and its backup " +
                          storage.where(SaveFile::kBackupName) + " " + backupState);
}

}  // namespace delve
