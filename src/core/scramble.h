// The save file's scrambling: the byte order is reversed and every byte negated modulo 256.
#pragma once

#include "platform/storage.h"

namespace delve {

// The transform is its own inverse, so the same call scrambles and unscrambles.
Bytes scramble(const Bytes& bytes);

}  // namespace delve
