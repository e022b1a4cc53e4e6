// The bundle of backends that a game runs on: the SDL ones in a window, the headless ones in tests.
#pragma once

#include "platform/audio.h"
#include "platform/catalogue.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace delve {

struct Platform {
  Audio& audio;
  Storage& storage;
  Random& random;
  Ads& ads;
  GameServices& services;
  Browser& browser;
  System& system;
  const Catalogue& catalogue;
};

}  // namespace delve
