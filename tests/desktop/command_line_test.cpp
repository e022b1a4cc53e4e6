/*
 * Checks the command line and the touch script first as parsers called directly, then through the
 * built program run as a separate process. The parser tests feed in good and bad text and look for
 * the telling part of the UsageError message. The Program tests give each run paths in the
 * fixture's folder and judge it from outside by exit code, lines on stderr, the JSON dump, the
 * screenshot and the files in the save folder. Exit code 2 stands for bad arguments or scripts, 1
 * for a failure while running.
 */
#include "desktop/command_line.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "support/program.h"

namespace delve {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  Options o = parseCommandLine({"--headless", "--frames", "300", "--seed", "7", "--save-dir", "s", "--script",
                                "in.txt", "--autoplay", "--dump", "d.json", "--screenshot", "s.png"});
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.frames, 300);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(*o.saveDir, "s");
  EXPECT_EQ(*o.scriptFile, "in.txt");
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(*o.dumpFile, "d.json");
  EXPECT_EQ(*o.screenshotFile, "s.png");
  EXPECT_FALSE(parseCommandLine({}).headless);  // no options: play in a window
  // --save-dir goes with moving a save, because it names where the save lives; the options of a
  // run are refused further down.
  EXPECT_EQ(*parseCommandLine({"--export-save", "out.ini", "--save-dir", "s"}).exportSave, "out.ini");
  EXPECT_EQ(*parseCommandLine({"--import-save", "in.ini"}).importSave, "in.ini");
  EXPECT_TRUE(parseCommandLine({"--version"}).version);
}

TEST(CommandLine, BadArgumentsNameTheArgument) {
  struct Case {
    std::vector<std::string> args;
    // A part of the expected message, so the wording around it may change without breaking the
    // case.
    const char* named;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "0"}, "--frames needs a whole number"},
      {{"--frames", "ten"}, "'ten'"},
      {{"--frames", "5x"}, "'5x'"},
      {{"--seed", "-1"}, "--seed"},
      {{"--headless"}, "--headless needs --frames"},
      {{"--fast"}, "unknown argument '--fast'"},
      {{"--save-dir", ""}, "--save-dir"},
      {{"--export-save"}, "--export-save needs a value"},
      {{"--import-save", ""}, "--import-save needs a file"},
      // Moving the save plays nothing, so an option of a run is a mistake, not something to ignore.
      {{"--export-save", "a", "--import-save", "b"}, "it takes no --import-save"},
      {{"--import-save", "a", "--headless", "--frames", "5"},
       "--import-save moves the save and plays nothing"},
      {{"--frames", "5", "--export-save", "a"}, "it takes no --frames"},
      {{"--export-save", "a", "--autoplay"}, "it takes no --autoplay"},
  };
  for (const Case& c : cases) {
    try {
      parseCommandLine(c.args);
      // Reached only when nothing was thrown. An exception of another type passes the catch below
      // and fails the test as well.
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

TEST(Script, ReadsTouchesAndKeysInFrameOrder) {
  auto events = parseScript(
      "# a comment\n"
      "\n"
      "120 press 360 300\n"
      "121 move 360 320   # trailing comment\n"
      "100 key back down\n"
      "122 release 360.5 320\n"
      "130 key back up\n"
      "131 key a up\n");
  // Eight lines give six events, as the comment line and the blank one yield none.
  ASSERT_EQ(events.size(), 6u);
  // Written fifth in the text but first in the result: events are ordered by frame, here 100, 120,
  // 121, 122, 130, 131.
  EXPECT_EQ(events[0].type, ScriptEvent::BackDown);
  EXPECT_EQ(events[0].frame, 100);
  EXPECT_EQ(events[1].type, ScriptEvent::Press);
  // Index 3 is the release at frame 122; coordinates may have a fraction.
  EXPECT_EQ(events[3].x, 360.5);
  EXPECT_EQ(events[5].type, ScriptEvent::AUp);
}

TEST(Script, MalformedLinesNameTheirLineNumber) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 press 1 2\nx press 1 2\n", "script line 2: 'x' is not a frame number"},
      {"-5 press 1 2\n", "script line 1: '-5'"},
      {"5 tap 1 2\n", "script line 1: unknown action 'tap'"},
      {"5 press 1\n", "script line 1: press needs exactly two coordinates"},
      {"5 press 1 2 3\n", "script line 1: press needs"},
      {"5 release a b\n", "script line 1: bad coordinates"},
      {"5 press nan 2\n", "script line 1: bad coordinates"},
      {"\n\n5 key a down\n", "script line 3: unknown key event 'a' 'down'"},
      {"5 key back\n", "script line 1: key needs"},
      {"5\n", "script line 1: missing action"},
  };
  for (const Case& c : cases) {
    try {
      parseScript(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(QuoteToken, ShowsAShortEscapedPieceOfTheInput) {
  struct Case {
    const char* name;
    // The NUL case gives its length explicitly, since a plain literal would end at the NUL and
    // test only "a".
    std::string token, shown;
  } cases[] = {
      {"plain", "abc", "'abc'"},
      {"forty characters whole", std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
      {"longer cut with an ellipsis", std::string(41, 'a'), "'" + std::string(40, 'a') + "…'"},
      {"a NUL byte does not end the message", std::string("a\0b", 3), "'a\\0b'"},
      {"control bytes escaped", "\t\n\r\x1b[31m\x7f", "'\\t\\n\\r\\x1b[31m\\x7f'"},
      {"Hangul kept", "눌러", "'눌러'"},
      {"broken UTF-8 escaped", "\xff\xe2\x82", "'\\xff\\xe2\\x82'"},
      {"C1 control escaped", "\xc2\x85", "'\\xc2\\x85'"},
      {"empty", "", "''"},
  };
  // Escaping depends on whether the bytes form a printable character. "\xe2\x82" is the start of
  // an unfinished three-byte sequence, and "\xc2\x85" is valid UTF-8 for a control character, so
  // both come out byte by byte, while Hangul passes unchanged.
  for (const Case& c : cases) {
    EXPECT_EQ(quoteToken(c.token), c.shown) << c.name;
  }
  std::string hangul;
  // Each of these characters takes three bytes in UTF-8, so 45 of them are 135 bytes. The limit
  // counts characters: 40 of them, 120 bytes, are kept. A limit of 40 bytes would end inside the
  // fourteenth.
  for (int i = 0; i < 45; ++i) hangul += "가";
  std::string shown;
  for (int i = 0; i < 40; ++i) shown += "가";
  EXPECT_EQ(quoteToken(hangul), "'" + shown + "…'") << "never cuts a character in two";
}

TEST(CommandLine, ErrorsEchoAtMostAShortPieceOfTheInput) {
  // Twenty million digits, so a message that copied its input would be huge.
  const std::string huge(20'000'000, '7');
  // Turns a parse into its error text. Input that is wrongly accepted returns "accepted", which
  // holds none of the expected pieces and so fails the check below.
  const auto message = [](const std::function<void()>& parse) -> std::string {
    try {
      parse();
    } catch (const UsageError& e) {
      return e.what();
    }
    return "accepted";
  };
  struct Case {
    const char* name;
    // The messages are made while the table is being built, so all the parsers have run before the
    // loop starts.
    std::string message, shows;
  } cases[] = {
      {"huge --frames", message([&] {
         parseCommandLine({"--frames", huge + "x"});
       }),
       "got '" + std::string(40, '7') + "…'"},
      {"huge unknown argument", message([&] { parseCommandLine({huge}); }),
       "'" + std::string(40, '7') + "…'"},
      {"huge frame number", message([&] { parseScript(huge + "x press 1 2\n"); }), "script line 1: '"},
      {"NUL in a script", message([] { parseScript(std::string("1\0x press 1 2\n", 14)); }),
       "script line 1: '1\\0x' is not a frame number"},
      {"escape sequence in an action", message([] { parseScript("5 \x1b[2J 1 2\n"); }),
       "unknown action '\\x1b[2J'"},
  };
  for (const Case& c : cases) {
    // Even the failure report is cut to 200 bytes, or a broken case would print the whole input.
    EXPECT_NE(c.message.find(c.shows), std::string::npos) << c.name << ": " << c.message.substr(0, 200);
    EXPECT_LT(c.message.size(), 200u) << c.name;
    // Where char is signed, the bytes of the ellipsis are negative and would count as below a
    // space; ch >= 0 leaves them out. Zero control characters also means that the message stays on
    // one line.
    EXPECT_EQ(std::count_if(c.message.begin(), c.message.end(), [](char ch) { return ch >= 0 && ch < ' '; }),
              0)
        << c.name;
  }
}

using testing::Program;
using testing::ProgramRun;

TEST_F(Program, BadArgumentsAndScriptsExitTwoWithOneLine) {
  // The temporary stream closes at the end of this statement, so the program finds the whole file
  // on disk.
  std::ofstream(path("bad.txt")) << "10 press 1 2\n11 jump\n";
  struct Case {
    // Scripts can fail before any line is parsed: a missing file, a folder, or /dev/zero, which
    // never ends and so must be stopped by the size limit and not by reaching its end.
    std::string args, named;
  } cases[] = {
      {"--headless --frames 10 --bogus", "--bogus"},
      {"--headless --frames", "--frames"},
      {"--headless --frames -3", "--frames"},
      {"--headless", "--frames"},
      {"--headless --frames 10 --script " + path("bad.txt") + saveDir(), "script line 2"},
      {"--headless --frames 10 --script " + path("missing.txt") + saveDir(), "--script: no file"},
      {"--headless --frames 10 --script " + dir.string() + saveDir(), "Is a directory"},
      {"--headless --frames 10 --script /dev/zero" + saveDir(), "'/dev/zero' is too large (at most 16 MiB)"},
  };
  for (const Case& c : cases) {
    ProgramRun r = run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_NE(r.stderrText.find(c.named), std::string::npos) << c.args << " -> " << r.stderrText;
    // One line break means one message, with no usage text or second error after it.
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << r.stderrText;
  }
}

// Past a file-size limit the game goes on and says once why its saves fail, instead of being
// ended by the signal.
TEST_F(Program, FileSizeLimitFailsTheSavesAndTellsWhy) {
  // 512 bytes: less than a save, more than the lines of the messages and the summary.
  const std::string command = "ulimit -f 1; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              std::string(DELVE_EXE_PATH) + " --headless --frames 700" + saveDir() + " >" +
                              path("out.txt") + " 2>" + path("err.txt");
  // The limit is set inside the child shell, so this test process keeps its own. The single quotes
  // round the command mean that no path in it may contain one.
  const int status = std::system(("sh -c '" + command + "'").c_str());
  // The exit status in the next check has a meaning only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
  // Failed saves do not fail the run. A game killed inside the shell would typically show here as
  // a status above 128.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string errors = slurp(path("err.txt"));
  EXPECT_NE(errors.find("could not write " + path("save/default1.ini") + ": File too large"),
            std::string::npos)
      << errors;
  // 700 frames pass the autosave writes at 301 and 601. Both fail, yet the reason is told once.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST_F(Program, RuntimeFailureExitsOne) {
  // The asset folder does not exist. The arguments themselves are well formed, so this is a
  // failure of the run and gives 1, not 2.
  ProgramRun r = run("--headless --frames 5 --assets " + path("nowhere") + saveDir());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.stderrText.find("catalogue"), std::string::npos) << r.stderrText;
}

TEST_F(Program, DumpHoldsTheStateObjectsAndWhatWasDrawn) {
  // 100 frames go past frame 90, when the opening cover leaves, so the dump shows the game in
  // play.
  ProgramRun r = run("--headless --frames 100 --seed 3 --dump " + path("d.json") + saveDir());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  nlohmann::json j = nlohmann::json::parse(slurp(path("d.json")));
  EXPECT_EQ(j["frame"], 99);  // frames 0 .. N-1
  EXPECT_EQ(j["wp1"]["stage"], 1);
  EXPECT_EQ(j["wp1"]["monsterhp"], 25);
  EXPECT_TRUE(j["wp1"]["option"].is_array());
  EXPECT_EQ(j["wp1"]["option"][3], 140);
  EXPECT_EQ(j["wp1"]["m8"], 0);
  EXPECT_EQ(j["func"]["option"][5], "추가공격 확률");
  EXPECT_EQ(j["func"]["roomnumber"], 1);
  bool hasAbove = false;
  for (const auto& o : j["objects"]) {
    for (const char* key : {"kind", "id", "x", "y", "visible", "depth"}) EXPECT_TRUE(o.contains(key)) << key;
    // Gathered over all objects, because the order in which they are dumped is not part of the
    // check.
    hasAbove |= o["kind"] == "above";
  }
  EXPECT_TRUE(hasAbove);
  bool floorLabel = false;
  for (const auto& t : j["texts"]) {
    for (const char* key : {"text", "x", "y", "font", "align", "opacity"})
      EXPECT_TRUE(t.contains(key)) << key;
    // One and the same text must match in wording, place and font; matches spread over several
    // texts do not count.
    floorLabel |= t["text"] == "지하 1층" && t["x"] == 360 && t["y"] == 120 && t["font"] == "font4";
  }
  EXPECT_TRUE(floorLabel);
  // Guards the index 0 below, which needs at least one sprite.
  ASSERT_FALSE(j["sprites"].empty());
  for (const char* key : {"name", "frame", "x", "y", "opacity"})
    EXPECT_TRUE(j["sprites"][0].contains(key)) << key;
}

TEST_F(Program, HeadlessScreenshotIsTheWholeCanvas) {
  ProgramRun r = run("--headless --frames 3 --screenshot " + path("s.png") + saveDir());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  SDL_Surface* picture = IMG_Load(path("s.png").c_str());
  // Must stop here on failure, as the size checks dereference the picture.
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 720);
  EXPECT_EQ(picture->h, 1280);
  SDL_FreeSurface(picture);
}

TEST_F(Program, ScriptedRunIsRepeatableWithASeed) {
  std::ofstream(path("in.txt"))
      << "200 press 300 260\n201 release 300 260\n250 press 216 1230\n251 release 216 1230\n";
  // The save folder is left out on purpose: 400 frames include the autosave at 301, so runs
  // sharing a folder would load each other's progress and differ for that reason.
  const std::string args = "--headless --frames 400 --seed 11 --script " + path("in.txt");
  ASSERT_EQ(run(args + " --save-dir " + path("a") + " --dump " + path("a.json")).exitCode, 0);
  ASSERT_EQ(run(args + " --save-dir " + path("b") + " --dump " + path("b.json")).exitCode, 0);
  // Same seed and length but no script, which gives the run to compare against.
  ASSERT_EQ(
      run("--headless --frames 400 --seed 11 --save-dir " + path("c") + " --dump " + path("c.json")).exitCode,
      0);
  // Compares the game's state only; the dump's object, text and sprite lists are left out.
  const auto state = [&](const char* file) {
    const auto dump = nlohmann::json::parse(slurp(path(file)));
    return std::make_pair(dump["wp1"], dump["func"]);
  };
  EXPECT_EQ(state("a.json"), state("b.json"));
  // The script's touches must have counted (the tab switch at least): without them the run differs.
  EXPECT_NE(state("a.json"), state("c.json"));
}

// A save file that is there but cannot be read (here a folder in its place) is never replaced by a
// new game: the game stops at start-up, in the window as headless, and writes nothing.
TEST_F(Program, SaveThatCannotBeReadStopsTheGameAndWritesNothing) {
  // A folder under the save's name exists but cannot be read as a file, and this works whatever
  // rights the user running the test has.
  std::filesystem::create_directories(path("save/default1.ini"));
  // Under the sanitizers the window's run counts no leaks: the system's OpenGL drivers that SDL
  // probes when the window opens keep memory to the end, which is not the game's to mend.
  const std::pair<const char*, const char*> modes[] = {{"--headless --frames 700", ""},
                                                       {"--frames 700", "LSAN_OPTIONS=detect_leaks=0"}};
  // Both modes use the same folder, so the second run also meets whatever the first left behind.
  for (const auto& [mode, environment] : modes) {
    // A game that wrongly went on for 700 frames would reach two autosaves and leave traces in the
    // folder.
    ProgramRun r = run(std::string(mode) + saveDir(), environment);
    EXPECT_EQ(r.exitCode, 1) << mode;
    EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 1) << mode << ": " << r.stderrText;
    EXPECT_NE(r.stderrText.find("cannot read " + path("save/default1.ini") + " (Is a directory)"),
              std::string::npos)
        << mode << ": " << r.stderrText;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path("save")))
      names.push_back(entry.path().filename().string());
    // The whole listing is compared, so a backup, a temporary file or a file kept aside would each
    // be noticed.
    EXPECT_EQ(names, std::vector<std::string>{"default1.ini"}) << mode << ": something was written";
    // The name alone could now belong to a new file, so the type is checked too.
    EXPECT_TRUE(std::filesystem::is_directory(path("save/default1.ini")));
  }
}

TEST_F(Program, SaveThatCannotBeReadLoadsItsBackupAndIsKeptAside) {
  {
    // The block ends this storage's life before the game is started on the same folder.
    FolderStorage storage(path("save"));
    Wp1 saved;
    saved.stage = 7;
    saved.highstage = 7;
    ASSERT_TRUE(SaveFile(storage).write(saved));
  }
  // The order matters: the good save must move to the backup's name before a folder can take the
  // name it leaves free.
  std::filesystem::rename(path("save/default1.ini"), path("save/default1.ini.bak"));
  std::filesystem::create_directories(path("save/default1.ini"));
  const std::string backupBefore = slurp(path("save/default1.ini.bak"));

  // Long enough for the autosaves at 301 and 601. The first fills the free main name and the
  // second makes that first save the backup, which the checks below rely on.
  ProgramRun r = run("--headless --frames 700 --dump " + path("d.json") + saveDir());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  // At least 7 and not exactly 7, because play goes on from the backup. A new game would have
  // started again from floor 1.
  EXPECT_GE(nlohmann::json::parse(slurp(path("d.json")))["wp1"]["highstage"].get<double>(), 7);
  EXPECT_NE(r.stderrText.find("loading its backup"), std::string::npos) << r.stderrText;
  // Ends at the dash because what follows it is not fixed by this test.
  const std::string told =
      "kept the save that could not be loaded as " + path("save/default1.ini.unreadable-");
  EXPECT_NE(r.stderrText.find(told), std::string::npos) << r.stderrText;
  // Two lines in all: one for loading the backup, one for the name under which the unreadable save
  // was kept.
  EXPECT_EQ(std::count(r.stderrText.begin(), r.stderrText.end(), '\n'), 2) << r.stderrText;
  // The backup moves on to the game's own first save, which goes on from the one it held.
  EXPECT_NE(slurp(path("save/default1.ini.bak")), backupBefore);
  const std::string backup = slurp(path("save/default1.ini.bak"));
  EXPECT_TRUE(SaveFile::loads(Bytes(backup.begin(), backup.end())));
  int kept = 0;
  // Adds 1 for an entry that has both the prefix and the type of a folder, so a file of that name
  // would not count.
  for (const auto& entry : std::filesystem::directory_iterator(path("save")))
    kept += entry.path().filename().string().starts_with("default1.ini.unreadable-") && entry.is_directory();
  EXPECT_EQ(kept, 1) << "the folder that stood in the save's place is kept whole";
  const std::string saved = slurp(path("save/default1.ini"));
  EXPECT_TRUE(SaveFile::loads(Bytes(saved.begin(), saved.end()))) << "and the game saves again";
}

}  // namespace
}  // namespace delve
