// `delve --export-save` and `delve --import-save` on real folders, and `delve --version`.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "support/program.h"

namespace delve {
namespace {

using testing::Program;
using testing::ProgramRun;

// Runs the real program's save commands on scratch folders and compares the files, messages and
// exit codes it leaves with what went in. Saves come from two places: saveFloor writes them in
// this process through SaveFile, and one test lets the autoplayer earn one. Byte comparison is the
// main check, and loadedFloor adds that the game itself reads the moved save. Refusals are checked
// against a snapshot of the folder taken beforehand.
class SaveMoving : public Program {
 protected:
  // Writes a save of a game on floor `stage` into the folder, the way the game writes it.
  void saveFloor(const std::string& folder, double stage) {
    FolderStorage storage(path(folder));
    Wp1 state;
    state.stage = state.highstage = stage;
    // A fatal assertion leaves just this helper, so a test that called it goes on after a failed
    // write, though it is marked as failed.
    ASSERT_TRUE(SaveFile(storage).write(state));
  }
  // Every entry of a folder: name -> bytes ("<folder>" for a folder).
  std::map<std::string, std::string> entries(const std::string& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory iterator
    // yields.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path(folder)))
      found[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : slurp(entry.path());
    return found;
  }
  double loadedFloor(const std::string& folder) {
    // One headless frame is enough to load the save and dump its state. The export test compares
    // the save's bytes around such runs, so they must leave the save as it was.
    const ProgramRun r =
        run("--headless --frames 1 --save-dir " + path(folder) + " --dump " + path("d.json"));
    // ASSERT_EQ cannot stand in a function that returns a value, hence the non-fatal check.
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    return nlohmann::json::parse(slurp(path("d.json")))["wp1"]["stage"].get<double>();
  }
  static int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(SaveMoving, ExportedSaveImportsElsewhereByteForByteAndKeepsTheReplacedSave) {
  ASSERT_EQ(run("--headless --frames 2500 --autoplay --seed 4 --save-dir " + path("here")).exitCode, 0);
  const std::string played = slurp(path("here/default1.ini"));
  const double floor = loadedFloor("here");
  ASSERT_GT(floor, 1);

  ProgramRun out = run("--export-save " + path("moved.ini") + " --save-dir " + path("here"));
  ASSERT_EQ(out.exitCode, 0) << out.stderrText;
  EXPECT_EQ(out.stdoutText, "exported " + path("here/default1.ini") + " to " + path("moved.ini") + " (" +
                                std::to_string(played.size()) + " bytes)\n");
  EXPECT_EQ(slurp(path("moved.ini")), played);

  saveFloor("there", 3);
  // Read before the import, which moves these bytes to the .bak name.
  const std::string replaced = slurp(path("there/default1.ini"));
  ProgramRun in = run("--import-save " + path("moved.ini") + " --save-dir " + path("there"));
  ASSERT_EQ(in.exitCode, 0) << in.stderrText;
  EXPECT_EQ(in.stdoutText, "imported " + path("moved.ini") + " as " + path("there/default1.ini") +
                               "; the save it replaced is kept as " + path("there/default1.ini.bak") + "\n");
  EXPECT_EQ(in.stderrText, "");
  EXPECT_EQ(slurp(path("there/default1.ini")), played);
  EXPECT_EQ(slurp(path("there/default1.ini.bak")), replaced);
  EXPECT_EQ(loadedFloor("there"), floor);

  // And back out again: the same bytes.
  ASSERT_EQ(run("--export-save " + path("again.ini") + " --save-dir " + path("there")).exitCode, 0);
  EXPECT_EQ(slurp(path("again.ini")), played);
}

TEST_F(SaveMoving, ImportRefusesAFileThatDoesNotLoadAndChangesNothing) {
  saveFloor("save", 5);
  saveFloor("save", 7);  // the first becomes the backup
  const auto before = entries("save");
  // The current save and its backup, so the comparisons below cover both.
  ASSERT_EQ(before.size(), 2u);
  const std::string good = slurp(path("save/default1.ini"));

  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(path(name), std::ios::binary) << bytes;
  };
  write("empty.ini", "");
  write("cut.ini", good.substr(0, good.size() - 4));
  write("plain.ini", "[w]\nw6=30\nw111=30\n");
  std::filesystem::copy_file(std::string(DELVE_ASSET_DIR) + "/app_icon.png", path("icon.png"));
  // The comma expression creates the file first, because resize_file needs an existing one; it
  // then grows to 100,000,000 bytes, far above the limit of 1,048,576 named in the message.
  std::filesystem::resize_file((write("huge.ini", ""), path("huge.ini")), 100'000'000);
  std::filesystem::create_directories(path("folder.ini"));
  struct Case {
    const char* file;
    const char* reason;
  } cases[] = {
      {"empty.ini", "the file is empty"},
      {"cut.ini", "it is no save of the game"},
      {"plain.ini", "it is no save of the game"},
      {"icon.png", "it is no save of the game"},
      {"huge.ini", "larger than 1048576 bytes"},
      {"folder.ini", "Is a directory"},
      {"missing.ini", "no such file"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run("--import-save " + path(c.file) + saveDir());
    EXPECT_EQ(r.exitCode, 1) << c.file;
    EXPECT_EQ(lines(r.stderrText), 1) << c.file << ": " << r.stderrText;
    EXPECT_NE(r.stderrText.find("cannot import " + path(c.file) + ": " + c.reason), std::string::npos)
        << r.stderrText;
    EXPECT_NE(r.stderrText.find("; nothing was changed"), std::string::npos) << r.stderrText;
    EXPECT_EQ(r.stdoutText, "") << c.file;
    // Comparing the whole snapshot also catches a stray extra file or a shifted backup, not just a
    // changed save.
    EXPECT_EQ(entries("save"), before) << c.file;
  }
}

TEST_F(SaveMoving, ExportHandsOverOnlyASaveThatLoads) {
  ProgramRun none = run("--export-save " + path("out.ini") + saveDir());
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.stderrText,
            "delve: nothing to export: there is no save in " + path("save/default1.ini") + " yet\n");
  EXPECT_FALSE(std::filesystem::exists(path("out.ini")));

  // A damaged save is not what the game would play: its backup is.
  saveFloor("save", 6);
  const std::string backup = slurp(path("save/default1.ini"));
  std::filesystem::rename(path("save/default1.ini"), path("save/default1.ini.bak"));
  // The good save now exists as the backup alone, beside a main file that does not load.
  std::ofstream(path("save/default1.ini"), std::ios::binary) << "garbage";
  ProgramRun fromBackup = run("--export-save " + path("out.ini") + saveDir());
  EXPECT_EQ(fromBackup.exitCode, 0) << fromBackup.stderrText;
  EXPECT_NE(fromBackup.stdoutText.find("does not load: exported its backup " + path("save/default1.ini.bak")),
            std::string::npos)
      << fromBackup.stdoutText;
  EXPECT_EQ(slurp(path("out.ini")), backup);

  // A file that cannot be written names it.
  std::filesystem::create_directories(path("taken"));
  // The target is a folder, so the write fails; the save itself can still be had from its backup.
  ProgramRun taken = run("--export-save " + path("taken") + saveDir());
  EXPECT_EQ(taken.exitCode, 1);
  EXPECT_NE(taken.stderrText.find("cannot export to " + path("taken") + ": Is a directory"),
            std::string::npos)
      << taken.stderrText;
}

TEST_F(Program, VersionNamesTheVersionAndTheCommit) {
  const ProgramRun r = run("--version");
  EXPECT_EQ(r.exitCode, 0);
  // With start position 0, rfind can match at the beginning alone, which makes this a prefix test.
  EXPECT_EQ(r.stdoutText.rfind("Delve " DELVE_VERSION " (commit ", 0), 0u) << r.stdoutText;
  EXPECT_EQ(std::count(r.stdoutText.begin(), r.stdoutText.end(), '\n'), 1) << r.stdoutText;
  // Without git or a checkout the command fails and the commit comparison is skipped; the checks
  // above still count.
  if (std::system(
          ("git -C " DELVE_SOURCE_DIR " rev-parse --short=12 HEAD >" + path("head.txt") + " 2>/dev/null")
              .c_str()) != 0)
    GTEST_SKIP() << "the sources are no git checkout";
  std::string head = slurp(path("head.txt"));
  // Drops the newline git prints; with it the search below would look for a line break straight
  // after the hash.
  head.pop_back();
  EXPECT_NE(r.stdoutText.find("(commit " + head), std::string::npos)
      << r.stdoutText << " is not of commit " << head;
}

}  // namespace
}  // namespace delve
