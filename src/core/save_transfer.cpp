/*
 * Moves saves in and out as scrambled bytes, with SaveFile::loads as the single test of whether
 * they are a save. An import first tests the new bytes, then secures what is in place (as the
 * backup, or set aside if it does not load), and replaces the main file last. An export only
 * reads, trying the main file before the backup.
 */
#include "core/save_transfer.h"

#include "core/save_file.h"

namespace delve {

SaveImport importSave(Storage& storage, const Bytes& file) {
  if (file.empty()) return SaveImport::refused(ImportVerdict::Empty);
  if (!SaveFile::loads(file)) return SaveImport::refused(ImportVerdict::NotASave);

  // A missing or zero-length current file matches neither branch below: there is nothing to keep,
  // so the import goes straight to the replacement.
  const ReadResult current = storage.read(SaveFile::kFileName, SaveFile::kMaxBytes);
  if (current.isUnreadable()) return SaveImport::refused(ImportVerdict::CurrentUnreadable, current.reason);
  SaveImport done;
  if (current.isFound() && SaveFile::loads(current.bytes)) {
    // The read serves only to detect an unreadable backup, which stops the import; a missing or
    // damaged one may be overwritten.
    const ReadResult backup = storage.read(SaveFile::kBackupName, SaveFile::kMaxBytes);
    if (backup.isUnreadable())
      return SaveImport::refused(ImportVerdict::BackupNotKept,
                                 "the backup there cannot be read: " + backup.reason);
    // A routine save may still be waiting for the disk, so the main file is made durable before
    // its copy takes the place of the older backup.
    if (WriteResult synced = storage.makeDurable(SaveFile::kFileName); !synced)
      return SaveImport::refused(ImportVerdict::BackupNotKept, synced.reason);
    if (WriteResult kept = storage.keepCopy(SaveFile::kFileName, SaveFile::kBackupName); !kept)
      return SaveImport::refused(ImportVerdict::BackupNotKept, kept.reason);
    done.backupKept = true;
  } else if (current.isTooLarge() || (current.isFound() && !current.bytes.empty())) {
    const SetAsideResult aside = storage.setAside(SaveFile::kFileName, SaveFile::kDamagedLabel);
    if (!aside.result) return SaveImport::refused(ImportVerdict::DamagedNotKept, aside.result.reason);
    done.keptAside = aside.name;
  }
  if (WriteResult written = storage.replace(SaveFile::kFileName, file, Durability::Durable); !written) {
    // Copying done keeps backupKept and keptAside, because those steps have already happened when
    // the write fails.
    SaveImport failed = done;
    failed.verdict = ImportVerdict::NotWritten;
    failed.reason = written.reason;
    return failed;
  }
  return done;
}

SaveExport exportSave(Storage& storage) {
  const std::string file = storage.where(SaveFile::kFileName);
  const ReadResult main = storage.read(SaveFile::kFileName, SaveFile::kMaxBytes);
  if (main.isUnreadable()) return SaveExport::none("cannot read " + file + " (" + main.reason + ")");
  if (main.isFound() && SaveFile::loads(main.bytes)) return SaveExport::of(main.bytes);

  const ReadResult backup = storage.read(SaveFile::kBackupName, SaveFile::kMaxBytes);
  if (backup.isFound() && SaveFile::loads(backup.bytes)) return SaveExport::of(backup.bytes, true);
  // A file that exists but does not load is not "no save yet", so this answer needs both to be
  // missing.
  if (main.isMissing() && backup.isMissing()) return SaveExport::none("there is no save in " + file + " yet");
  return SaveExport::none("neither " + file + " nor its backup " + storage.where(SaveFile::kBackupName) +
                          " holds a save that loads");
}

}  // namespace delve
