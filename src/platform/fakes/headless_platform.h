// The recording backends bundled: what tests play on.
#pragma once

#include <memory>

#include "platform/fakes/fake_services.h"
#include "platform/fakes/silent_audio.h"
#include "platform/local/backends.h"

namespace delve {

// Owns the catalogue, storage and random source beside the recording fakes, and wires them into
// one Backends from which platform() builds the bundle. A test sets up and inspects the same fakes
// that the game calls.
struct HeadlessPlatform {
  HeadlessPlatform(Catalogue c, std::unique_ptr<Storage> s, std::unique_ptr<Random> r)
      : catalogue(std::move(c)), storage(std::move(s)), random(std::move(r)) {
    backends.use(audio).use(ads).use(services).use(browser).use(system);
  }
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  Platform platform() const { return backends.platform(); }

  Catalogue catalogue;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<Random> random;
  SilentAudio audio;
  FakeAds ads;
  FakeGameServices services;
  FakeBrowser browser;
  LocalSystem system;
  // Stays below the members it refers to: they are initialised in declaration order, and both
  // pointers must be non-null here.
  Backends backends{catalogue, *storage, *random};
};

}  // namespace delve
