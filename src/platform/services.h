// The platform's outside services: adverts, game services, the browser and ending the program.
#pragma once

#include <string>

namespace delve {

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(const std::string& adUnit) = 0;
  virtual void addBanner(const std::string& adUnit, int sizeCode) = 0;
  virtual int bannerWidth() = 0;
  virtual void moveBanner(int x, int y) = 0;
  virtual void loadInterstitial() = 0;
  // "Ready" once an interstitial can be shown.
  virtual std::string interstitialStatus() = 0;
  virtual void showInterstitial() = 0;
  // System queries that the advert set-up asks.
  virtual bool isAndroid() = 0;
  virtual int displayWidth() = 0;
  virtual bool networkConnected() = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  // False where the system has no game services at all (the desktop's substitute).
  virtual bool available() { return true; }
  virtual bool signedIn() = 0;
  virtual void startSignIn() = 0;
  virtual void postScore(const std::string& leaderboard, double score) = 0;
  virtual void showLeaderboards() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void open(const std::string& url) = 0;
};

class System {
 public:
  virtual ~System() = default;
  // Asks the program to end after the current frame.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Asks the program to end after the current frame because it cannot go on; `why` is for the
  // person running it (a message naming the file and the reason).
  virtual void fail(const std::string& why) = 0;
  // Why the program must end; empty while nothing failed.
  virtual const std::string& failure() const = 0;
  // Shows the player a message that needs no answer: a message box of the window, a note on the
  // page. Headless runs have nobody to show it to.
  virtual void tellPlayer(const std::string& message) = 0;
};

}  // namespace delve
