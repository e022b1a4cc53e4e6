// Leaving the game from outside (the window closed, the system ending the app) writes the save first.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/test_game.h"

namespace {

// True once the process has one of the catalogue's font files open.
bool holdsOpenFont(pid_t process) {
  const auto& fonts = delve::testing::shippedCatalogue().fonts();
  std::error_code error;
  for (const auto& fd :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    const auto target = std::filesystem::read_symlink(fd.path(), error);
    if (!error &&
        std::any_of(fonts.begin(), fonts.end(), [&](const auto& f) { return target.filename() == f.file; }))
      return true;
  }
  return false;
}

TEST(Leaving, TerminationWritesTheSaveBeforeTheFirstAutosave) {
  const auto dir = std::filesystem::temp_directory_path() / ("delve_leave_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Under the sanitizers: the system's EGL and driver libraries that a window loads keep some
    // memory to the end, which is not this program's leak and would turn the exit code to 1.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    const std::string saveDir = dir.string();
    ::execl(DELVE_EXE_PATH, DELVE_EXE_PATH, "--save-dir", saveDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The window game runs in real time: the first autosave would come only after 10 seconds. It has
  // run its start-up frame once it has drawn a text, which keeps its font file open.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holdsOpenFont(child) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(holdsOpenFont(child)) << "the game never drew its first frame";
  ::kill(child, SIGTERM);  // SDL turns it into a quit event, as a closed window
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "default1.ini"));
  std::filesystem::remove_all(dir);
}

}  // namespace
