// Delve in a web page: the same game on the page's backends (no adverts, not signed in), and the
// debug hook through which tests read how it stands.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/decimal.h"
#include "core/save_file.h"
#include "core/save_transfer.h"
#include "core/version.h"
#include "core/wp1_fields.h"
#include "platform/local/local_services.h"
#include "platform/local/seeded_random.h"
#include "platform/web/web_shell.h"

namespace delve {
namespace {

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
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// What the page tells the player after a use of its save controls. An import that installed
// nothing always says that nothing changed.
constexpr const char* kUnchanged = " 아무것도 바뀌지 않았습니다.";

std::string importNotice(const SaveImport& result) {
  const std::string why = result.reason.empty() ? "" : " (" + result.reason + ")";
  switch (result.verdict) {
    case ImportVerdict::Installed:
      return result.backupKept ? "저장 파일을 가져왔습니다. 전의 저장은 백업으로 남겨 두었습니다."
                               : "저장 파일을 가져왔습니다.";
    case ImportVerdict::Empty:
      return std::string("빈 파일입니다.") + kUnchanged;
    case ImportVerdict::NotASave:
      return std::string("이 게임의 저장 파일이 아닙니다 (손상되었거나 다른 파일).") + kUnchanged;
    case ImportVerdict::CurrentUnreadable:
      return "지금의 저장을 읽을 수 없어 그대로 두었습니다" + why + "." + kUnchanged;
    case ImportVerdict::BackupNotKept:
      return "지금의 저장을 백업으로 남길 수 없습니다" + why + "." + kUnchanged;
    case ImportVerdict::NotWritten:
      return "저장할 수 없습니다" + why + ". 지금의 저장은 그대로입니다.";
  }
  return {};
}

class PageSession : public WebClient {
 public:
  explicit PageSession(const WebBackends& b)
      : storage_(b.storage),
        game_(Platform{b.audio, b.storage, random_, ads_, services_, b.browser, system_, b.catalogue}) {}

  void press(double x, double y) override { game_.press(x, y); }
  void move(double x, double y) override { game_.drag(x, y); }
  void release(double x, double y) override { game_.release(x, y); }
  void holdKey(Key key, bool held) override {
    if (key == Key::Back) game_.holdBack(held);
  }
  void releaseKey(Key key) override { game_.releaseKey(key); }
  void frame(Canvas& canvas) override { game_.frame(canvas); }
  void leaving() override {
    if (!replaced_) game_.saveNow();
  }
  bool finished() const override { return system_.quitRequested(); }

  std::optional<SaveDownload> exportSave(PageNotice& notice) override {
    game_.saveNow();
    const SaveExport save = delve::exportSave(storage_);
    if (!save.bytes) {
      notice = {"내보낼 저장이 없습니다: " + save.problem, true};
      return std::nullopt;
    }
    return SaveDownload{SaveFile::kFileName, *save.bytes};
  }

  bool mayBeSave(double bytes, PageNotice& notice) override {
    if (bytes <= double(SaveFile::kMaxBytes)) return true;
    notice = {std::string("저장 파일이라기엔 너무 큰 파일입니다 (1 MiB 초과).") + kUnchanged, true};
    return false;
  }

  bool importSave(const Bytes& file, PageNotice& notice) override {
    if (!mayBeSave(double(file.size()), notice)) return false;
    const SaveImport result = delve::importSave(storage_, file);
    notice = {importNotice(result), !result};
    replaced_ = static_cast<bool>(result);
    return replaced_;
  }

  // The frame, wp1's fields, the open panel, the kinds of the live objects and the texts drawn.
  std::string debugState(const RecordingCanvas& lastFrame) override {
    std::string j = "{\"frame\":" + std::to_string(game_.lastFrame());
    j += ",\"roomnumber\":" + jsonNumber(game_.func().roomnumber) + ",\"wp1\":{";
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
  Storage& storage_;
  bool replaced_ = false;  // a save brought in took this game's place: it writes nothing more
  SeededRandom random_;
  NoAds ads_;
  NoGameServices services_;
  LocalSystem system_;
  Game game_;
};

}  // namespace
}  // namespace delve

int main() {
  delve::runInPage(
      [](const delve::WebBackends& backends) { return std::make_unique<delve::PageSession>(backends); },
      delve::versionText());
}
