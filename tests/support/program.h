// Black-box runs of the real program, as a player's shell would start it: no display (a failure's
// dialog box cannot show and wait for a click), offscreen video and dummy audio, in a fresh folder
// of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace delve::testing {

struct ProgramRun {
  int exitCode;
  std::string stdoutText, stderrText;
};

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("delve_cli_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProgramRun run(const std::string& args, const std::string& environment = "") {
    const std::string out = (dir / "out.txt").string(), err = (dir / "err.txt").string();
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") +
        environment + " " + DELVE_EXE_PATH + " " + args + " >" + out + " 2>" + err + " </dev/null";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
  }
  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  std::string saveDir() const { return " --save-dir " + path("save"); }

  std::filesystem::path dir;
};

}  // namespace delve::testing
