// A saver killed at random moments must leave a file that loads the last or the one-before-last
// state it wrote: never a new game, never a mixture. The number of kills comes from
// DELVE_CRASH_RUNS (a few by default, to keep the suite fast), the random moments from
// DELVE_CRASH_SEED when given.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "support/env.h"
#include "support/temp_folder.h"

namespace delve {
namespace {

// The state of iteration i: money is i and every other saved field follows from i, so a file
// that mixed two iterations, or any garbage, cannot pass for one.
Wp1 stateOf(std::int64_t i) {
  Wp1 state;
  double k = 0;
  for (const SaveKey& key : SaveFile::keys()) key.field.get(state) = static_cast<double>(i) * 1024 + ++k / 8;
  state.money = static_cast<double>(i);
  return state;
}

// Also fails the test when the load had to fall back on the backup: the file itself must never be
// left truncated or half-written.
Wp1 loadFrom(const std::string& folder) {
  FolderStorage storage(folder);
  std::ostringstream report;
  Wp1 state;
  SaveFile(storage, report).load(state);
  EXPECT_EQ(report.str(), "") << "default1.ini was damaged";
  return state;
}

// The child: saves iterations first, first + 1, ... until it is killed, telling the parent the number
// of each save that has completed. Never returns.
[[noreturn]] void saveUntilKilled(const std::string& folder, std::int64_t first, int doneFd) {
  FolderStorage storage(folder);
  std::ostringstream report;
  SaveFile save(storage, report);
  for (std::int64_t i = first;; ++i) {
    if (!save.write(stateOf(i))) ::_exit(3);
    if (::write(doneFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(4);
  }
}

TEST(SaveCrash, KilledSaverLeavesTheLastOrPreviousState) {
  const int runs = envOr("DELVE_CRASH_RUNS", 25);
  const unsigned seed =
      static_cast<unsigned>(envOr("DELVE_CRASH_SEED", static_cast<int>(std::random_device{}())));
  SCOPED_TRACE("DELVE_CRASH_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMicroseconds(300, 5000);

  // One folder for all runs, so each saver also starts over whatever the last kill left behind.
  TempFolder temp;
  const std::string folder = temp.path().string();
  {
    FolderStorage storage(folder);
    ASSERT_TRUE(SaveFile(storage).write(stateOf(1)));
  }

  std::int64_t totalSaves = 0;
  for (int run = 0; run < runs; ++run) {
    const std::int64_t start = static_cast<std::int64_t>(loadFrom(folder).money);
    ASSERT_FALSE(HasFailure());
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(done[0]);
      saveUntilKilled(folder, start + 1, done[1]);
    }
    ::close(done[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped on its own, status " << status;

    std::int64_t last = start, reported = 0;
    while (::read(done[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported))
      last = reported;
    ::close(done[0]);
    totalSaves += last - start;

    // The save after the last reported one may have completed just before the kill.
    const Wp1 loaded = loadFrom(folder);
    ASSERT_FALSE(HasFailure()) << "run " << run;
    ASSERT_TRUE(loaded.money == static_cast<double>(last) || loaded.money == static_cast<double>(last + 1))
        << "run " << run << ": loaded iteration " << loaded.money << ", last completed " << last;
    ASSERT_TRUE(loaded == stateOf(static_cast<std::int64_t>(loaded.money)))
        << "run " << run << ": the file holds no state that the saver wrote";
  }
  RecordProperty("runs", runs);
  RecordProperty("completedSaves", static_cast<int>(totalSaves));
}

}  // namespace
}  // namespace delve
