#include "platform/web/web_shell.h"

#include <emscripten/emscripten.h>

#include <optional>

#include "platform/local/backends.h"
#include "platform/local/seeded_random.h"
#include "platform/web/frame_schedule.h"
#include "platform/web/page.h"
#include "platform/web/painted_frame.h"
#include "platform/web/redraw_regions.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_services.h"

namespace delve {
namespace {

constexpr Rect kScreen{0, 0, 720, 1280};

// Everything of the one run of the page, from the first call of the page on.
struct PageRun {
  WebClientMaker makeClient;
  SaveRules* saveRules = nullptr;
  std::optional<Catalogue> catalogue;
  std::optional<WebCanvas> screen;
  WebAudio audio;
  WebStorage storage;
  WebBrowser browser;
  PageSystem system;
  SeededRandom random;
  std::optional<Backends> backends;
  std::unique_ptr<ShellClient> client;
  PaintedFrame shown, next;  // the frame on the screen, and the one being run
  OpaquePictures opaque = [this](const SpriteInfo& picture) { return screen->opaque(picture); };
  bool drawn = false;
  FrameSchedule schedule{30};
  bool hidden = false, ended = false;
  std::string state;
};

PageRun& page() {
  static PageRun run;
  return run;
}

bool running() {
  return page().client && !page().ended;
}

}  // namespace

void runInPage(WebClientMaker makeClient, SaveRules& rules, const std::string& version) {
  page().makeClient = std::move(makeClient);
  page().saveRules = &rules;
  delve_page_show_version(version.c_str());
  delve_page_boot();
}

namespace {

void startClient() {
  PageRun& run = page();
  run.client = run.makeClient(run.backends->platform());
  // The first frame of a new game is drawn whole.
  run.drawn = false;
  run.schedule.restart();
}

void tell(const std::string& notice) {
  if (!notice.empty()) delve_page_notice(notice.c_str());
}

}  // namespace

}  // namespace delve

using delve::page;

extern "C" {

EMSCRIPTEN_KEEPALIVE void delve_web_catalogue(const char* text) {
  const delve::Catalogue& catalogue =
      page().catalogue.emplace(delve::Catalogue::parse(text, "catalogue.txt"));
  for (std::size_t i = 0; i < catalogue.sprites().size(); ++i)
    delve_page_want_picture(int(i), catalogue.sprites()[i].name.c_str());
  for (std::size_t i = 0; i < catalogue.fonts().size(); ++i)
    delve_page_want_font(int(i), catalogue.fonts()[i].file.c_str(), catalogue.fonts()[i].size);
  for (const delve::SoundInfo& s : catalogue.sounds()) delve_page_want_sound(s.number, s.file.c_str());
  delve_page_load();
}

EMSCRIPTEN_KEEPALIVE void delve_web_begin() {
  delve::PageRun& run = page();
  run.screen.emplace(*run.catalogue);
  run.backends.emplace(*run.catalogue, run.storage, run.random)
      .use(run.audio)
      .use(run.browser)
      .use(run.system);
  delve::startClient();
  delve_page_start_refreshes();
}

EMSCRIPTEN_KEEPALIVE void delve_web_refresh(double now) {
  delve::PageRun& run = page();
  if (!delve::running() || run.hidden || !run.schedule.due(now)) return;
  run.client->frame();
  run.client->draw(run.next.canvas());
  run.next.place(*run.catalogue, run.opaque);
  // A frame that shows what the screen shows draws nothing at all.
  const std::vector<delve::Rect> regions =
      run.drawn ? changedRegions(run.shown, run.next, delve::kScreen) : std::vector{delve::kScreen};
  redrawRegions(run.next, regions, delve::WebCanvas::kBackground, *run.screen);
  run.drawn = true;
  std::swap(run.shown, run.next);
  if (run.client->finished()) {
    // The quit was confirmed (and saved): the program ends, the page stays, empty.
    run.ended = true;
    delve_page_stop_refreshes();
    run.screen->begin();
  }
}

// The frame on the screen drawn again whole: after the canvas took another size (which empties
// it), so that no refresh shows it blank, and for the page's tests to hold against what the
// changed regions drew.
EMSCRIPTEN_KEEPALIVE void delve_web_redraw() {
  delve::PageRun& run = page();
  if (!delve::running() || !run.drawn) return;
  const delve::Rect whole[] = {delve::kScreen};
  redrawRegions(run.shown, whole, delve::WebCanvas::kBackground, *run.screen);
}

EMSCRIPTEN_KEEPALIVE void delve_web_press(double x, double y) {
  if (delve::running()) page().client->press(x, y);
}
EMSCRIPTEN_KEEPALIVE void delve_web_move(double x, double y) {
  if (delve::running()) page().client->move(x, y);
}
EMSCRIPTEN_KEEPALIVE void delve_web_release(double x, double y) {
  if (delve::running()) page().client->release(x, y);
}
EMSCRIPTEN_KEEPALIVE void delve_web_back(int held) {
  if (delve::running()) page().client->holdKey(delve::Key::Back, held != 0);
}
EMSCRIPTEN_KEEPALIVE void delve_web_key_a() {
  if (delve::running()) page().client->releaseKey(delve::Key::A);
}

// Hidden is going to the background, where the browser may end the page unasked: save now. Time
// away never counts: no frames run, and the schedule starts again on return.
EMSCRIPTEN_KEEPALIVE void delve_web_visibility(int hidden) {
  delve::PageRun& run = page();
  if (hidden && !run.hidden && delve::running()) run.client->leaving();
  if (!hidden) run.schedule.restart();
  run.hidden = hidden != 0;
}

EMSCRIPTEN_KEEPALIVE void delve_web_leaving() {
  if (delve::running()) page().client->leaving();
}

// The page's save controls: the download of the save, and a file the player chose.
// The page's save controls: the download of the save, and a file the player chose.
EMSCRIPTEN_KEEPALIVE void delve_web_export() {
  delve::PageRun& run = page();
  if (!delve::running()) return;
  // Saved first, so that the file holds this moment.
  run.client->leaving();
  std::string notice;
  if (const std::optional<delve::SaveDownload> save = run.saveRules->exportSave(run.storage, notice))
    delve_page_download(save->name.c_str(), save->bytes.data(), int(save->bytes.size()));
  delve::tell(notice);
}

EMSCRIPTEN_KEEPALIVE int delve_web_may_import(double bytes) {
  if (!delve::running()) return 0;
  std::string notice;
  const bool may = page().saveRules->mayBeSave(bytes, notice);
  delve::tell(notice);
  return may ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void delve_web_import(const std::uint8_t* bytes, int length) {
  delve::PageRun& run = page();
  if (!delve::running()) return;
  std::string notice;
  if (run.saveRules->importSave(run.storage, delve::Bytes(bytes, bytes + length), notice)) {
    // The game that ran ends here without a word more; the new one loads the file just installed.
    run.client.reset();
    delve::startClient();
  }
  delve::tell(notice);
}

EMSCRIPTEN_KEEPALIVE const char* delve_web_state() {
  delve::PageRun& run = page();
  run.state = run.client ? run.client->report(run.shown.drawn()) : "null";
  return run.state.c_str();
}
}
