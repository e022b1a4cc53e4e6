// Which sound an action plays, seen from outside: the real program played by a script, and the
// sounds of its --dump with the frames they played in.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "support/program.h"

namespace delve::testing {
namespace {

// Presses and releases at screen positions: each tap's release is the frame its action runs in.
constexpr const char* kScript =
    "100 press 633 738\n101 release 633 738\n"    // sell tier 1, of which there is none
    "110 press 360 771\n111 release 360 771\n"    // OK of the notice that says so
    "120 press 611 599\n121 release 611 599\n"    // sell all: the tier-2 ore
    "130 press 360 1230\n131 release 360 1230\n"  // the mines' tab
    "140 press 633 917\n141 release 633 917\n"    // the first key, ready
    "150 press 360 600\n151 release 360 600\n"    // the mine picture during the visit
    "160 press 216 1230\n161 release 216 1230\n"  // the gear's tab, then the list up to the ring
    "170 press 360 1150\n171 move 360 1000\n172 move 360 850\n173 move 360 700\n174 move 360 600\n"
    "180 release 360 600\n"
    "250 press 500 812\n251 release 500 812\n";  // the ring's reroll: its question

TEST_F(Program, DumpTellsTheSoundsOfASaleARefusalAMineTapAndNoneForARerollRequest) {
  Wp1 saved;
  saved.m[2] = 5;
  saved.crystal = 50;
  saved.mine1cool = 0;
  {
    FolderStorage storage(path("save"));
    ASSERT_TRUE(SaveFile(storage).write(saved));
  }
  std::ofstream(path("script.txt")) << kScript;
  ProgramRun r =
      run("--headless --frames 260 --script " + path("script.txt") + " --dump " + path("d.json") + saveDir());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  const nlohmann::json j = nlohmann::json::parse(slurp(path("d.json")));
  std::map<int, std::vector<std::string>> played;
  for (const auto& sound : j["sounds"]) played[sound[0].get<int>()].push_back(sound[1].get<std::string>());
  EXPECT_EQ(played[90], std::vector<std::string>{"backsound"}) << "the tune starts with the game";
  EXPECT_EQ(played[101], std::vector<std::string>{"cancel"}) << "a refused sale";
  EXPECT_EQ(played[121], std::vector<std::string>{"cash1"}) << "a sale";
  EXPECT_EQ(played[141], std::vector<std::string>{}) << "a mine key starts the visit without a sound";
  EXPECT_EQ(played[151], std::vector<std::string>{"mine"}) << "a tap on the mine";
  EXPECT_EQ(played[251], std::vector<std::string>{}) << "a reroll request";
  EXPECT_EQ(j["wp1"]["popup"], 1) << "the reroll's question stands";
}

}  // namespace
}  // namespace delve::testing
