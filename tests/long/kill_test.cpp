// The real program, headless and autoplaying, killed with SIGKILL at random moments, again and
// again in one save folder: every time, the folder loads a continuation of the run. Once a save
// has completed the file is never missing, damaged or reset, no value is NaN or infinite, the
// deepest floor never goes back, and at most one stray temporary file lies beside the save. And
// from an empty or damaged save, killed in its first saves: never without a save that loads, never
// without the damaged bytes. DELVE_KILLS sets the number of kills of the first (200 by default),
// DELVE_KILLS_DAMAGED of the second (300), DELVE_KILL_SEED the random moments.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/save_file.h"
#include "core/wp1_fields.h"
#include "platform/local/folder_storage.h"
#include "support/env.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

// Starts `delve --headless` on the folder, autoplaying for far longer than it will live.
pid_t startGame(const std::string& folder, int seed) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int quiet = ::open("/dev/null", O_WRONLY);
  ::dup2(quiet, STDOUT_FILENO);
  ::dup2(quiet, STDERR_FILENO);
  const std::string seedText = std::to_string(seed);
  ::execl(DELVE_EXE_PATH, DELVE_EXE_PATH, "--headless", "--frames", "1000000000", "--autoplay", "--seed",
          seedText.c_str(), "--save-dir", folder.c_str(), static_cast<char*>(nullptr));
  ::_exit(127);
}

// The temporary files beside the save and its backup.
std::vector<std::string> strays(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (FolderStorage::isTemporaryOf(name, SaveFile::kFileName) ||
        FolderStorage::isTemporaryOf(name, SaveFile::kBackupName))
      names.push_back(name);
  }
  return names;
}

// Starts the game on the folder, waits a random moment and kills it; fails the test if it stopped
// on its own. At most one temporary file may be left.
void startAndKill(const std::string& folder, int seed, int microseconds, int kill) {
  const pid_t child = startGame(folder, seed);
  ASSERT_GT(child, 0);
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "kill " << kill << ": the game stopped on its own, status " << status;
  const std::vector<std::string> left = strays(folder);
  ASSERT_LE(left.size(), 1u) << "kill " << kill << ": stray files " << testing::PrintToString(left);
}

Bytes fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

unsigned killSeed() {
  return static_cast<unsigned>(envOr("DELVE_KILL_SEED", static_cast<int>(std::random_device{}())));
}

TEST(KillTest, EveryKillLeavesAContinuationOfTheRun) {
  const int kills = envOr("DELVE_KILLS", 200);
  const unsigned seed = killSeed();
  SCOPED_TRACE("DELVE_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  // From before the first save (start-up takes about 10 ms, the first save comes at frame 301)
  // to dozens of saves later.
  std::uniform_int_distribution<int> killAfterMicroseconds(1000, 60000);

  TempFolder temp;
  const std::string folder = temp.path().string();
  bool saved = false;
  double deepest = 0, cleared = 0;
  int killsAfterASave = 0;
  for (int kill = 0; kill < kills; ++kill) {
    startAndKill(folder, kill + 1, killAfterMicroseconds(random), kill);
    if (HasFatalFailure()) return;

    FolderStorage storage(folder);
    const ReadResult file = storage.read(SaveFile::kFileName, SaveFile::kMaxBytes);
    ASSERT_FALSE(file.isUnreadable()) << "kill " << kill << ": " << file.reason;
    if (saved) {
      ASSERT_TRUE(file.isFound()) << "kill " << kill << ": the save is gone";
    }
    if (!file.isFound()) continue;
    killsAfterASave += saved ? 1 : 0;
    saved = true;

    std::ostringstream report;
    Wp1 loaded;
    SaveFile(storage, report).load(loaded);
    ASSERT_EQ(report.str(), "") << "kill " << kill << ": the file itself did not load";
    bool finite = true;
    for (const Wp1Field& field : kWp1Fields) {
      if (const double value = field.field.read(loaded); !std::isfinite(value)) {
        finite = false;
        ADD_FAILURE() << "kill " << kill << ": " << field.name << " = " << value;
      }
    }
    ASSERT_TRUE(finite);
    ASSERT_GE(loaded.highstage, deepest) << "kill " << kill << ": the deepest floor went back";
    ASSERT_GE(loaded.plusstage, cleared) << "kill " << kill << ": the floors cleared went back";
    ASSERT_GE(loaded.stage, 1) << "kill " << kill;
    deepest = loaded.highstage;
    cleared = loaded.plusstage;
  }
  EXPECT_TRUE(saved) << "no run lived to its first save";
  EXPECT_GT(deepest, 1) << "the runs made no progress across the kills";
  RecordProperty("kills", kills);
  RecordProperty("killsAfterASave", killsAfterASave);
  RecordProperty("deepest", static_cast<int>(deepest));
  std::printf("%d kills, %d after the first save; deepest floor %.0f\n", kills, killsAfterASave, deepest);
}

// A save that a crash or a full disk left empty or damaged, beside a good backup or none, and the
// game killed again and again in its first saves: the pair always holds a save that loads, and
// damaged bytes are never lost.
TEST(KillTest, AnEmptyOrDamagedSaveIsNeverAllThatIsLeft) {
  const int kills = envOr("DELVE_KILLS_DAMAGED", 300);
  const unsigned seed = killSeed();
  SCOPED_TRACE("DELVE_KILL_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  // The first save comes some 10 to 30 ms after the start, later on a busy machine: kills land on
  // both sides of it.
  std::uniform_int_distribution<int> killAfterMicroseconds(5000, 60000);

  TempFolder temp;
  const std::string folder = temp.path().string();
  {
    FolderStorage storage(folder);
    Wp1 good;
    good.stage = good.highstage = 40;
    ASSERT_TRUE(SaveFile(storage).write(good));
  }
  const std::filesystem::path main = temp / SaveFile::kFileName, backup = temp / SaveFile::kBackupName;
  const Bytes good = fileBytes(main);
  const Bytes damaged = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
  struct Scenario {
    const char* name;
    Bytes main;
    bool backup;
  } scenarios[] = {
      {"a 0-byte save beside a good backup", {}, true},
      {"a damaged save beside a good backup", damaged, true},
      {"a damaged save without a backup", damaged, false},
  };
  int savesSeen = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const Scenario& s = scenarios[kill % std::size(scenarios)];
    SCOPED_TRACE(std::string(s.name) + ", kill " + std::to_string(kill));
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) std::filesystem::remove(entry);
    std::ofstream(main, std::ios::binary).write(reinterpret_cast<const char*>(s.main.data()), s.main.size());
    if (s.backup)
      std::ofstream(backup, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), good.size());

    startAndKill(folder, kill + 1, killAfterMicroseconds(random), kill);
    if (HasFatalFailure()) return;

    const bool mainLoads = SaveFile::loads(fileBytes(main)), backupLoads = SaveFile::loads(fileBytes(backup));
    if (s.backup) {
      ASSERT_TRUE(mainLoads || backupLoads) << "neither the save nor its backup loads";
      if (std::filesystem::exists(backup)) {
        ASSERT_TRUE(backupLoads) << "the backup no longer loads";
      }
    }
    savesSeen += mainLoads;
    if (!s.main.empty()) {
      // The damaged bytes: still in the save's place, or kept beside it.
      bool kept = fileBytes(main) == s.main;
      for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
        kept = kept || (entry.path().filename().string().starts_with("default1.ini.damaged-") &&
                        fileBytes(entry.path()) == s.main);
      ASSERT_TRUE(kept) << "the damaged save is lost";
    }
  }
  EXPECT_GT(savesSeen, 0) << "no run lived to its first save";
  std::printf("%d kills in the first saves, %d left a save of their own\n", kills, savesSeen);
}

}  // namespace
}  // namespace delve
