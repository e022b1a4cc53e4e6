// Where every run's Platform is put together: the storage and random source it is given, the
// shell's own sound, browser, adverts, game services and system where the shell has them, and the
// quiet stand-ins of platform/local for the rest (no sound, no adverts, never signed in, a browser
// that opens nothing, a system whose quit ends the run).
#pragma once

#include "platform/local/local_services.h"
#include "platform/platform.h"

namespace delve {

class Backends {
 public:
  Backends(const Catalogue& catalogue, Storage& storage, Random& random)
      : catalogue_(catalogue), storage_(storage), random_(random) {}
  // The bundle points into this object: it stays where it was made.
  Backends(const Backends&) = delete;
  Backends& operator=(const Backends&) = delete;

  // A backend of the shell's own in place of the quiet one.
  Backends& use(Audio& audio) {
    audio_ = &audio;
    return *this;
  }
  Backends& use(Ads& ads) {
    ads_ = &ads;
    return *this;
  }
  Backends& use(GameServices& services) {
    services_ = &services;
    return *this;
  }
  Backends& use(Browser& browser) {
    browser_ = &browser;
    return *this;
  }
  Backends& use(System& system) {
    system_ = &system;
    return *this;
  }

  Platform platform() const {
    return Platform(*audio_, storage_, random_, *ads_, *services_, *browser_, *system_, catalogue_);
  }
  // The system the game is given: it knows whether the game asked to quit.
  const System& system() const { return *system_; }

 private:
  const Catalogue& catalogue_;
  Storage& storage_;
  Random& random_;
  NoAudio noAudio_;
  NoAds noAds_;
  NoGameServices noServices_;
  LastAddressBrowser noBrowser_;
  LocalSystem localSystem_;
  Audio* audio_ = &noAudio_;
  Ads* ads_ = &noAds_;
  GameServices* services_ = &noServices_;
  Browser* browser_ = &noBrowser_;
  System* system_ = &localSystem_;
};

}  // namespace delve
