// Writes the late save of the strategies' tests into a folder, so that bench/window_cpu can play the
// window from deep in the game as well as from a new one.
//
//   delve_late_save FOLDER
#include "support/late_save.h"

#include <cstdio>
#include <filesystem>

#include "core/save_file.h"
#include "platform/local/folder_storage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: delve_late_save FOLDER\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  delve::FolderStorage storage(argv[1]);
  return delve::SaveFile(storage).write(delve::lateSave()) ? 0 : 1;
}
