// Delve in a web page: the same game on the page's backends (no adverts, not signed in), and the
// debug hook through which tests read how it stands.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/decimal.h"
#include "core/wp1_fields.h"
#include "platform/local/local_services.h"
#include "platform/local/seeded_random.h"
#include "platform/web/web_services.h"
#include "platform/web/web_shell.h"

namespace delve {
namespace {

// JSON cannot write infinity or NaN, so these become null; a reader must expect null where a
// number usually stands.
std::string jsonNumber(double v) {
  return std::isfinite(v) ? decimal::shortest(v) : "null";
}

std::string jsonText(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The escape takes six characters and a terminator, 7 of the 8 bytes.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Joins the page's calls to one Game. The session owns the random source, adverts, services and
// system object itself and takes the other backends from the page.
class PageSession : public WebClient {
 public:
  explicit PageSession(const WebBackends& b)
      : game_(Platform{b.audio, b.storage, random_, ads_, services_, b.browser, system_, b.catalogue}) {}

  void press(double x, double y) override { game_.press(x, y); }
  void move(double x, double y) override { game_.drag(x, y); }
  void release(double x, double y) override { game_.release(x, y); }
  // Only Back passes its held state on; other keys act through releaseKey.
  void holdKey(Key key, bool held) override {
    if (key == Key::Back) game_.holdBack(held);
  }
  void releaseKey(Key key) override { game_.releaseKey(key); }
  void frame(Canvas& canvas) override { game_.frame(canvas); }
  void leaving() override { game_.saveNow(); }
  bool finished() const override { return system_.quitRequested(); }

  // The frame, wp1's fields, the open panel, the kinds of the live objects and the texts drawn.
  std::string debugState(const RecordingCanvas& lastFrame) override {
    std::string j = "{\"frame\":" + std::to_string(game_.lastFrame());
    j += ",\"roomnumber\":" + jsonNumber(game_.func().roomnumber) + ",\"wp1\":{";
    // Puts a comma before each entry but the first; it is set again for each list, so an empty
    // list stays valid.
    bool first = true;
    forEachWp1Field(game_.wp1(), [&](const std::string& name, double value) {
      j += (first ? "" : ",") + jsonText(name) + ":" + jsonNumber(value);
      first = false;
    });
    j += "},\"kinds\":[";
    first = true;
    for (Object* o : game_.world().objects()) {
      j += (first ? "" : ",") + jsonText(o->kind());
      first = false;
    }
    j += "],\"texts\":[";
    first = true;
    for (const DrawnText& t : lastFrame.texts()) {
      j += (first ? "" : ",") + jsonText(t.text);
      first = false;
    }
    return j + "]}";
  }

 private:
  // These stand before game_ because members are built in this order and destroyed in reverse:
  // what the game is given exists before it and outlives it.
  SeededRandom random_;
  NoAds ads_;
  NoGameServices services_;
  PageSystem system_;
  Game game_;
};

}  // namespace
}  // namespace delve

int main() {
  delve::runInPage(
      [](const delve::WebBackends& backends) { return std::make_unique<delve::PageSession>(backends); });
}
