// The bundle of backends that a game runs on: the SDL ones in a window, the page's in a browser,
// quiet ones headless, the recording fakes in tests. Only Backends (platform/local/backends.h)
// makes one, so that every run's bundle is put together in one place.
#pragma once

#include "platform/audio.h"
#include "platform/catalogue.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace delve {

class Backends;

class Platform {
 public:
  Audio& audio;
  Storage& storage;
  Random& random;
  Ads& ads;
  GameServices& services;
  Browser& browser;
  System& system;
  const Catalogue& catalogue;

  // The same bundle with another audio in front of this one's: a recorder that passes the sounds on.
  Platform withAudio(Audio& other) const {
    return Platform(other, storage, random, ads, services, browser, system, catalogue);
  }

 private:
  friend class Backends;
  Platform(Audio& a, Storage& st, Random& r, Ads& ad, GameServices& se, Browser& b, System& sy,
           const Catalogue& c)
      : audio(a), storage(st), random(r), ads(ad), services(se), browser(b), system(sy), catalogue(c) {}
};

}  // namespace delve
