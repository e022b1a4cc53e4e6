// `delve --export-save FILE` and `delve --import-save FILE`: the save moved in and out of the save
// folder without playing. Both print what they did; exit code 0 done, 1 with a message naming the
// file and the reason.
#pragma once

#include <string>

#include "platform/storage.h"

namespace delve {

int exportSaveTo(Storage& saves, const std::string& file);
int importSaveFrom(Storage& saves, const std::string& file);

}  // namespace delve
