// The real program's calls on the save folder's files, logged by a preloaded library, in order:
// the backup only ever becomes a file whose bytes were synced, a save that is not synced stands
// beside a backup that is, the last save of a run is synced, the disk is waited for a few times a
// run rather than at every save, and no call of a save fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

#ifdef DELVE_FILE_CALL_LOG

struct Call {
  long long microseconds = 0;
  std::string name;
  std::vector<std::string> words;  // between the name and the "="
  long result = 0;
  int error = 0;
  std::string text;
};

std::vector<Call> readCalls(const std::string& file) {
  std::vector<Call> calls;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    Call c;
    c.text = line;
    words >> c.microseconds >> c.name;
    for (std::string w; words >> w && w != "=";) c.words.push_back(w);
    words >> c.result;
    if (c.result < 0) words >> c.error;
    calls.push_back(c);
  }
  return calls;
}

// The files of the folder as the calls leave them: which file each name holds and whether its
// bytes were synced since they were last written.
class FolderModel {
 public:
  // Applies a call that went through. Returns what the call made of the backup's name: the file
  // it now holds, or 0 when the call did not touch it.
  int apply(const Call& c) {
    const auto fileAt = [&](const std::string& name) { return names_.count(name) ? names_[name] : 0; };
    int before = fileAt(SaveFile::kBackupName);
    if (c.name == "open") {
      const int flags = std::stoi(c.words[1]);
      if ((flags & O_CREAT) && !names_.count(c.words[0])) names_[c.words[0]] = ++files_;
      descriptors_[static_cast<int>(c.result)] = fileAt(c.words[0]);
    } else if (c.name == "write") {
      synced_[descriptors_[std::stoi(c.words[0])]] = false;
    } else if (c.name == "fsync" || c.name == "fdatasync") {
      synced_[descriptors_[std::stoi(c.words[0])]] = true;
    } else if (c.name == "close") {
      descriptors_.erase(std::stoi(c.words[0]));
    } else if (c.name == "rename" || (c.name == "renameat2" && c.words.size() == 2)) {
      names_[c.words[1]] = fileAt(c.words[0]);
      names_.erase(c.words[0]);
    } else if (c.name == "renameat2") {  // RENAME_EXCHANGE
      std::swap(names_[c.words[0]], names_[c.words[1]]);
    } else if (c.name == "link") {
      names_[c.words[1]] = fileAt(c.words[0]);
    } else if (c.name == "unlink") {
      names_.erase(c.words[0]);
    }
    const int after = fileAt(SaveFile::kBackupName);
    return after != before ? after : 0;
  }
  // Files that were there before the run count as on the disk.
  void existing(const std::string& name) {
    names_[name] = ++files_;
    synced_[files_] = true;
  }
  bool synced(int file) const { return synced_.count(file) && synced_.at(file); }
  int at(const std::string& name) const { return names_.count(name) ? names_.at(name) : 0; }

 private:
  std::map<std::string, int> names_;
  std::map<int, int> descriptors_;
  std::map<int, bool> synced_;
  int files_ = 0;
};

struct Played {
  int exitCode;
  std::string errors;
  std::vector<Call> calls;
};

Played play(const std::filesystem::path& folder, int frames, const std::string& fail = "") {
  TempFolder logs;
  const std::string log = logs / "calls.txt", errors = logs / "errors.txt";
  std::string folderName = folder.string();
  if (folderName.back() != '/') folderName += '/';
  const std::string command =
      "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LD_PRELOAD=" + std::string(DELVE_FILE_CALL_LOG) +
      " DELVE_CALL_FOLDER=" + folderName + " DELVE_CALL_LOG=" + log +
      (fail.empty() ? "" : " DELVE_CALL_FAIL=" + fail) + " " + DELVE_EXE_PATH +
      " --headless --autoplay --seed 3 --frames " + std::to_string(frames) + " --save-dir " + folderName +
      " >/dev/null 2>" + errors;
  const int status = std::system(command.c_str());
  std::ifstream in(errors);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {}),
          readCalls(log)};
}

bool loads(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return SaveFile::loads(Bytes(std::istreambuf_iterator<char>(in), {}));
}

// What every run's calls must keep to.
void checkCalls(const Played& run, const std::vector<std::string>& before) {
  FolderModel model;
  for (const std::string& name : before) model.existing(name);
  int saves = 0, syncs = 0, failed = 0;
  for (const Call& c : run.calls) {
    SCOPED_TRACE(c.text);
    if (c.result < 0) {
      // Only the look for a save or a backup that is not there yet, and a new game's first
      // exchange of names, which has no file to exchange with.
      const bool missingRead =
          c.name == "open" && (std::stoi(c.words[1]) & O_ACCMODE) == O_RDONLY && model.at(c.words[0]) == 0;
      const bool firstExchange = c.name == "renameat2" && model.at(SaveFile::kFileName) == 0;
      EXPECT_TRUE(c.error == ENOENT && (missingRead || firstExchange)) << "a call of a save failed";
      ++failed;
      continue;
    }
    const int backup = model.apply(c);
    if (backup != 0) {
      EXPECT_TRUE(model.synced(backup)) << "the backup became a file whose bytes are not on the disk";
    }
    const bool intoSave = (c.name == "rename" || c.name == "renameat2") && c.words.size() >= 2 &&
                          c.words[1] == SaveFile::kFileName;
    // A save whose bytes may not be on the disk yet stands beside a backup whose bytes are: a
    // power cut then leaves at least one whole save.
    if (intoSave && !model.synced(model.at(SaveFile::kFileName))) {
      EXPECT_TRUE(model.synced(model.at(SaveFile::kBackupName)))
          << "a quick save without a backup on the disk";
    }
    saves += intoSave;
    syncs += c.name == "fsync" || c.name == "fdatasync";
  }
  ASSERT_FALSE(run.calls.empty());
  EXPECT_LE(failed, 4) << "calls that fail are few, and none in the saves that follow";
  EXPECT_TRUE(model.synced(model.at(SaveFile::kFileName))) << "the last save of the run is on the disk";
  // The disk is waited for at most every 100 ms of the run (twice at such a moment: the file that
  // becomes the backup and the new one), at its end, and at the first save.
  const double milliseconds = (run.calls.back().microseconds - run.calls.front().microseconds) / 1000.0;
  EXPECT_LE(syncs, 2 * (static_cast<int>(milliseconds / 100) + 1) + 2)
      << saves << " saves in " << milliseconds << " ms";
  EXPECT_GE(saves, 9);
}

TEST(SaveCalls, BackupOnlyEverHoldsSyncedBytesAndTheDiskIsWaitedForRarely) {
  TempFolder temp;
  const std::filesystem::path folder = temp / "save";
  const Played fresh = play(folder, 3100);
  ASSERT_EQ(fresh.exitCode, 0) << fresh.errors;
  checkCalls(fresh, {});

  // Again on the save the first run left, which becomes the backup once it is synced.
  const Played again = play(folder, 3100);
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  checkCalls(again, {SaveFile::kFileName});
  EXPECT_TRUE(loads(folder / SaveFile::kBackupName));
  EXPECT_TRUE(loads(folder / SaveFile::kFileName));
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    EXPECT_FALSE(FolderStorage::isTemporaryOf(entry.path().filename().string(), SaveFile::kFileName))
        << entry.path();
}

// An empty save beside a good backup, with the first save's rename failing as a full disk's might:
// the game plays on from the backup, and the backup stays a save that loads.
TEST(SaveCalls, EmptySaveWithAFailingRenameNeverEmptiesTheBackup) {
  TempFolder temp;
  const std::filesystem::path folder = temp / "save";
  ASSERT_EQ(play(folder, 2000).exitCode, 0);
  std::filesystem::rename(folder / SaveFile::kFileName, folder / SaveFile::kBackupName);
  std::ofstream(folder / SaveFile::kFileName).close();
  for (const char* failing : {"renameat2:1", "fsync:1"}) {
    SCOPED_TRACE(failing);
    const Played run = play(folder, 700, failing);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("loading its backup"), std::string::npos) << run.errors;
    EXPECT_TRUE(loads(folder / SaveFile::kBackupName)) << run.errors;
    EXPECT_TRUE(loads(folder / SaveFile::kFileName)) << run.errors;
    std::ofstream(folder / SaveFile::kFileName).close();
  }
}

#else

TEST(SaveCalls, BackupOnlyEverHoldsSyncedBytesAndTheDiskIsWaitedForRarely) {
  GTEST_SKIP() << "the call log cannot be preloaded into a sanitized program";
}

#endif

}  // namespace
}  // namespace delve
