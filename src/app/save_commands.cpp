/*
 * Runs the export and import of a save from the command line, turning each outcome into printed
 * text and an exit code: 0 on success, 1 through fail, which prints to stderr. Export takes its
 * bytes from exportSave and writes them with a FolderStorage made for the target's folder. Import
 * reads the file whole and hands the bytes to importSave, whose verdict refusal puts into words.
 */
#include "app/save_commands.h"

#include <cstdio>
#include <filesystem>

#include "core/save_file.h"
#include "core/save_transfer.h"
#include "platform/local/folder_storage.h"

namespace delve {
namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "delve: %s\n", message.c_str());
  return 1;
}

// Why an import changed nothing, as the command line says it.
std::string refusal(const SaveImport& result, Storage& saves) {
  // Installed falls through to the empty text at the end; importSaveFrom asks only when the result
  // tests false.
  switch (result.verdict) {
    case ImportVerdict::Installed:
      break;
    case ImportVerdict::Empty:
      return "the file is empty";
    case ImportVerdict::NotASave:
      return "it is no save of the game (nothing in it loads: damaged, cut short or another kind of file)";
    case ImportVerdict::CurrentUnreadable:
      return "the save in place, " + saves.where(SaveFile::kFileName) + ", cannot be read (" + result.reason +
             "), so it is left as it is";
    case ImportVerdict::BackupNotKept:
      return "could not keep the save in place as " + saves.where(SaveFile::kBackupName) + " (" +
             result.reason + ")";
    case ImportVerdict::NotWritten:
      return "could not write " + saves.where(SaveFile::kFileName) + " (" + result.reason + ")";
  }
  return {};
}

}  // namespace

int exportSaveTo(Storage& saves, const std::string& file) {
  const SaveExport save = exportSave(saves);
  if (!save.bytes) return fail("nothing to export: " + save.problem);
  // A bare name such as out.sav has an empty parent path; made absolute, it gets the current
  // directory as its folder.
  const std::filesystem::path target = std::filesystem::absolute(file);
  FolderStorage folder(target.parent_path().string());
  if (WriteResult written = folder.replace(target.filename().string(), *save.bytes); !written)
    return fail("cannot export to " + file + ": " + written.reason);
  const std::string source = saves.where(save.fromBackup ? SaveFile::kBackupName : SaveFile::kFileName);
  if (save.fromBackup)
    std::printf("%s is damaged: exported its backup %s to %s (%zu bytes)\n",
                saves.where(SaveFile::kFileName).c_str(), source.c_str(), file.c_str(), save.bytes->size());
  else
    std::printf("exported %s to %s (%zu bytes)\n", source.c_str(), file.c_str(), save.bytes->size());
  return 0;
}

int importSaveFrom(Storage& saves, const std::string& file) {
  const ReadResult brought = readWholeFile(file, true, SaveFile::kMaxBytes);
  if (brought.isMissing()) return fail("cannot import " + file + ": no such file; nothing was changed");
  if (brought.isUnreadable())
    return fail("cannot import " + file + ": " + brought.reason + "; nothing was changed");
  const SaveImport result = importSave(saves, brought.bytes);
  // Once a backup has been kept, storage did change, so the message then promises only that the
  // save in place is as it was.
  if (!result)
    return fail("cannot import " + file + ": " + refusal(result, saves) +
                (result.backupKept ? "; the save in place is as it was" : "; nothing was changed"));
  // The joined text is a temporary that lives until printf returns, so its c_str() holds for the
  // call.
  std::printf("imported %s as %s%s\n", file.c_str(), saves.where(SaveFile::kFileName).c_str(),
              result.backupKept
                  ? ("; the save it replaced is kept as " + saves.where(SaveFile::kBackupName)).c_str()
                  : "");
  return 0;
}

}  // namespace delve
