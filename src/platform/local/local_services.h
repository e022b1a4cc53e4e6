// What real runs use where the platform offers no service: no sound device in a headless run, no
// adverts and no game services off the phone, a browser that only keeps the last address asked
// for. None of them keeps a history, so a run's memory stays flat however long it plays.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/services.h"

namespace delve {

class NoAudio : public Audio {
 public:
  void play(int) override {}
  void loop(int) override {}
  void stop(int) override {}
  void setVolume(int, double) override {}
};

// No banner and no interstitial is ever ready; the system is not Android and has no network.
class NoAds : public Ads {
 public:
  void initialise(const std::string&) override {}
  void addBanner(const std::string&, int) override {}
  int bannerWidth() override { return 0; }
  void moveBanner(int, int) override {}
  void loadInterstitial() override {}
  std::string interstitialStatus() override { return "Not ready"; }
  void showInterstitial() override {}
  bool isAndroid() override { return false; }
  int displayWidth() override { return 720; }
  bool networkConnected() override { return false; }
};

// Never signed in: the sign-in shows nothing and nothing is posted.
class NoGameServices : public GameServices {
 public:
  bool available() override { return false; }
  bool signedIn() override { return false; }
  void startSignIn() override {}
  void postScore(const std::string&, double) override {}
  void showLeaderboards() override {}
};

// Opens nothing; remembers the last address only.
class LastAddressBrowser : public Browser {
 public:
  void open(const std::string& url) override { last = url; }
  std::string last;
};

// Ends when asked; shows the player nothing, keeping only the last message for a look afterwards.
class LocalSystem : public System {
 public:
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void fail(const std::string& why) override {
    quit_ = true;
    failure_ = why;
  }
  const std::string& failure() const override { return failure_; }
  void tellPlayer(const std::string& message) override { lastMessage_ = message; }
  const std::string& lastMessage() const { return lastMessage_; }

 private:
  bool quit_ = false;
  std::string failure_;
  std::string lastMessage_;
};

}  // namespace delve
