// One write and one load of the save file, in memory and in a real folder. The folder write keeps
// the backup as a hard link and syncs only the new file, so on a real disk that one sync dominates;
// set TMPDIR to choose the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"
#include "platform/local/memory_storage.h"

namespace delve {
namespace {

// A late-game state: long numbers with fractions in every key, the worst case for the text.
Wp1 lateGame() {
  Wp1 state;
  double k = 0;
  for (const SaveKey& key : SaveFile::keys()) key.field.get(state) = ++k * 1.2345678901234567e17 + 0.1;
  return state;
}

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "delve-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void writeLoop(benchmark::State& bench, Storage& storage) {
  std::ostringstream report;
  SaveFile save(storage, report);
  Wp1 state = lateGame();
  for (auto _ : bench) {
    state.money += 1;  // a new state every time, as in play
    if (!save.write(state)) {
      bench.SkipWithError("the write failed");
      break;
    }
  }
}

void loadLoop(benchmark::State& bench, Storage& storage) {
  std::ostringstream report;
  SaveFile save(storage, report);
  save.write(lateGame());
  save.write(lateGame());
  for (auto _ : bench) {
    Wp1 state;
    save.load(state);
    benchmark::DoNotOptimize(state);
  }
}

void BM_SaveWriteMemory(benchmark::State& bench) {
  MemoryStorage storage;
  writeLoop(bench, storage);
}
BENCHMARK(BM_SaveWriteMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveWriteFolder(benchmark::State& bench) {
  BenchFolder folder;
  if (folder.path().empty()) return bench.SkipWithError("no temporary folder");
  FolderStorage storage(folder.path());
  writeLoop(bench, storage);
}
BENCHMARK(BM_SaveWriteFolder)->Unit(benchmark::kMicrosecond);

void BM_SaveLoadMemory(benchmark::State& bench) {
  MemoryStorage storage;
  loadLoop(bench, storage);
}
BENCHMARK(BM_SaveLoadMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveLoadFolder(benchmark::State& bench) {
  BenchFolder folder;
  if (folder.path().empty()) return bench.SkipWithError("no temporary folder");
  FolderStorage storage(folder.path());
  loadLoop(bench, storage);
}
BENCHMARK(BM_SaveLoadFolder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace delve
