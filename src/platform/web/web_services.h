// The page's sound, storage and browser behind the platform's interfaces.
#pragma once

#include "platform/audio.h"
#include "platform/local/local_services.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace delve {

// Sounds by number through Web Audio. The browser holds sound back until the player first touches
// the page; the music that started before then plays from that moment on.
class WebAudio : public Audio {
 public:
  void play(int sound) override;
  void loop(int sound) override;
  void stop(int sound) override;
  void setVolume(int sound, double volume) override;
};

// Files as values of the page's local storage, under the file's own name. A value holds exactly the
// bytes of the file on the desktop, one character (code 0 to 255) per byte, so a save moves between
// the two as text. Each value is replaced in one step, so the crash-safe promise of Storage holds.
class WebStorage : public Storage {
 public:
  ReadResult read(const std::string& name, std::size_t limit) override;
  WriteResult replace(const std::string& name, const Bytes& bytes, Durability durability) override;
  WriteResult makeDurable(const std::string& name) override;
  WriteResult keepCopy(const std::string& name, const std::string& copy) override;
  SetAsideResult setAside(const std::string& name, const std::string& label) override;
  std::string where(const std::string& name) const override;
};

// The page's system: a failure and a message for the player show on the page.
class PageSystem : public LocalSystem {
 public:
  void fail(const std::string& why) override;
  void tellPlayer(const std::string& message) override;
};

// Opens web addresses in a new tab.
class WebBrowser : public Browser {
 public:
  void open(const std::string& url) override;
};

}  // namespace delve
