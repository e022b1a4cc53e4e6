/*
 * Carries a save between the storage and a file named on the command line, then turns the outcome
 * into one printed line and an exit code. Export gets its bytes from `exportSave` and writes them
 * through a second storage opened on the target's own folder. Import reads the file whole, hands
 * the bytes to `importSave` and words a refused result through `refusal`. Failures of both leave
 * through `fail`.
 */
#include "desktop/save_commands.h"

#include <cstdio>
#include <filesystem>

#include "core/save_file.h"
#include "core/save_transfer.h"
#include "platform/local/folder_storage.h"

namespace delve {
namespace {

// Returns the exit code 1 so that a caller can report and leave in one `return`.
int fail(const std::string& message) {
  std::fprintf(stderr, "delve: %s\n", message.c_str());
  return 1;
}

// Why an import changed nothing, or what it left, as the command line says it.
std::string refusal(const SaveImport& result, Storage& saves) {
  const std::string main = saves.where(SaveFile::kFileName);
  switch (result.verdict) {
    case ImportVerdict::Installed:
      break;
    case ImportVerdict::Empty:
      return "the file is empty; nothing was changed";
    case ImportVerdict::NotASave:
      return "it is no save of the game (nothing in it loads: damaged, cut short or another kind of file); "
             "nothing was changed";
    case ImportVerdict::CurrentUnreadable:
      return "the save in place, " + main + ", cannot be read (" + result.reason +
             "), so it is left as it is; nothing was changed";
    case ImportVerdict::BackupNotKept:
      return "could not keep the save in place as " + saves.where(SaveFile::kBackupName) + " (" +
             result.reason + "); nothing was changed";
    case ImportVerdict::DamagedNotKept:
      return "could not move the save in place, which does not load, aside (" + result.reason +
             "); nothing was changed";
    // Unlike the refusals above, this one can leave the folder changed: a non-empty `keptAside`
    // names where the earlier save now is.
    case ImportVerdict::NotWritten:
      return "could not write " + main + " (" + result.reason + ")" +
             (!result.keptAside.empty()
                  ? "; the save that was there is kept as " + saves.where(result.keptAside)
                  : "; the save in place is as it was");
  }
  // Reached for `Installed`, or for a verdict added without a case, which would print an empty
  // reason.
  return {};
}

}  // namespace

int exportSaveTo(Storage& saves, const std::string& file) {
  const SaveExport save = exportSave(saves);
  if (!save.bytes) return fail("nothing to export: " + save.problem);
  // A bare name has an empty parent path, so it is made absolute first: "out.sav" run from
  // /home/me gives folder /home/me and name out.sav.
  const std::filesystem::path target = std::filesystem::absolute(file);
  FolderStorage folder(target.parent_path().string());
  if (WriteResult written = folder.replace(target.filename().string(), *save.bytes, Durability::Durable);
      !written)
    return fail("cannot export to " + file + ": " + written.reason);
  const std::string source = saves.where(save.fromBackup ? SaveFile::kBackupName : SaveFile::kFileName);
  if (save.fromBackup)
    std::printf("%s does not load: exported its backup %s to %s (%zu bytes)\n",
                saves.where(SaveFile::kFileName).c_str(), source.c_str(), file.c_str(), save.bytes->size());
  else
    std::printf("exported %s to %s (%zu bytes)\n", source.c_str(), file.c_str(), save.bytes->size());
  return 0;
}

int importSaveFrom(Storage& saves, const std::string& file) {
  const ReadResult brought = readWholeFile(file, SaveFile::kMaxBytes);
  const auto cannot = [&](const std::string& why) { return fail("cannot import " + file + ": " + why); };
  if (brought.isMissing()) return cannot("no such file; nothing was changed");
  // Both early exits come before `importSave`, the first call that is given `saves`.
  if (!brought.isFound()) return cannot(brought.reason + "; nothing was changed");
  const SaveImport result = importSave(saves, brought.bytes);
  if (!result) return cannot(refusal(result, saves));
  std::string done = "imported " + file + " as " + saves.where(SaveFile::kFileName);
  // The two notes are independent: the line can end with either, both or neither.
  if (result.backupKept) done += "; the save it replaced is kept as " + saves.where(SaveFile::kBackupName);
  if (!result.keptAside.empty())
    done += "; the save there did not load and is kept as " + saves.where(result.keptAside);
  std::printf("%s\n", done.c_str());
  return 0;
}

}  // namespace delve
