// Recording stand-ins for the adverts, the game services and the browser, for tests: they show and
// post nothing, record every call, and let a test say "an interstitial is ready" or "signed in".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace delve {

class FakeAds : public Ads {
 public:
  void initialise(const std::string& adUnit) override { calls.push_back("initialise " + adUnit); }
  void addBanner(const std::string& adUnit, int sizeCode) override {
    calls.push_back("addBanner " + adUnit + " " + std::to_string(sizeCode));
  }
  int bannerWidth() override { return bannerWidthValue; }
  void moveBanner(int x, int y) override {
    calls.push_back("moveBanner " + std::to_string(x) + " " + std::to_string(y));
  }
  void loadInterstitial() override { calls.push_back("loadInterstitial"); }
  std::string interstitialStatus() override { return ready ? "Ready" : "Not ready"; }
  void showInterstitial() override {
    calls.push_back("showInterstitial");
    ready = false;
  }
  bool isAndroid() override { return android; }
  int displayWidth() override { return displayWidthValue; }
  bool networkConnected() override { return connected; }

  std::vector<std::string> calls;
  bool ready = false;  // no interstitial is ever ready unless a test says so
  bool android = false;
  bool connected = false;
  int bannerWidthValue = 320;
  int displayWidthValue = 720;
};

class FakeGameServices : public GameServices {
 public:
  bool available() override { return availableValue; }
  bool signedIn() override { return signedInValue; }
  void startSignIn() override { ++signInStarts; }
  void postScore(const std::string& leaderboard, double score) override {
    posts.emplace_back(leaderboard, score);
  }
  void showLeaderboards() override { ++leaderboardShows; }

  bool availableValue = true;
  bool signedInValue = false;
  int signInStarts = 0;
  int leaderboardShows = 0;
  std::vector<std::pair<std::string, double>> posts;
};

class FakeBrowser : public Browser {
 public:
  void open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace delve
