// Delve in a web page: the same game on the page's backends (no adverts, not signed in), and what
// the page's save controls tell the player.
#include <memory>
#include <string>

#include "core/save_file.h"
#include "core/save_transfer.h"
#include "core/version.h"
#include "game/game_client.h"
#include "platform/web/web_shell.h"

namespace delve {
namespace {

// An import that installed nothing always says that nothing changed.
constexpr const char* kUnchanged = " 아무것도 바뀌지 않았습니다.";

// Only the verdicts about a save that could not be read, kept or written put the reason in
// brackets; an empty or foreign file is reported without it.
std::string importNotice(const SaveImport& result) {
  const std::string why = result.reason.empty() ? "" : " (" + result.reason + ")";
  switch (result.verdict) {
    case ImportVerdict::Installed:
      // A kept backup is reported first, so keptAside counts here only when backupKept is false.
      if (result.backupKept) return "저장 파일을 가져왔습니다. 전의 저장은 백업으로 남겨 두었습니다.";
      if (!result.keptAside.empty())
        return "저장 파일을 가져왔습니다. 불러올 수 없던 전의 저장은 " + result.keptAside +
               "에 남겨 두었습니다.";
      return "저장 파일을 가져왔습니다.";
    case ImportVerdict::Empty:
      return std::string("빈 파일입니다.") + kUnchanged;
    case ImportVerdict::NotASave:
      return std::string("이 게임의 저장 파일이 아닙니다 (손상되었거나 다른 파일).") + kUnchanged;
    case ImportVerdict::CurrentUnreadable:
      return "지금의 저장을 읽을 수 없어 그대로 두었습니다" + why + "." + kUnchanged;
    case ImportVerdict::BackupNotKept:
      return "지금의 저장을 백업으로 남길 수 없습니다" + why + "." + kUnchanged;
    case ImportVerdict::DamagedNotKept:
      return "불러올 수 없는 지금의 저장을 따로 남길 수 없습니다" + why + "." + kUnchanged;
    case ImportVerdict::NotWritten:
      // A write can fail after the old save was put aside, so this message names that place
      // instead of ending with kUnchanged.
      if (!result.keptAside.empty())
        return "저장할 수 없습니다" + why + ". 전의 저장은 " + result.keptAside + "에 남겨 두었습니다.";
      return "저장할 수 없습니다" + why + ". 지금의 저장은 그대로입니다.";
  }
  return {};
}

class PageSaveRules : public SaveRules {
 public:
  // On success notice is left as it was; on failure it carries the problem and the result is
  // nullopt.
  std::optional<SaveDownload> exportSave(Storage& storage, std::string& notice) override {
    const SaveExport save = delve::exportSave(storage);
    if (!save.bytes) {
      notice = "내보낼 저장이 없습니다: " + save.problem;
      return std::nullopt;
    }
    return SaveDownload{SaveFile::kFileName, *save.bytes};
  }

  bool mayBeSave(double bytes, std::string& notice) override {
    if (bytes <= double(SaveFile::kMaxBytes)) return true;
    notice = std::string("저장 파일이라기엔 너무 큰 파일입니다 (1 MiB 초과).") + kUnchanged;
    return false;
  }

  bool importSave(Storage& storage, const Bytes& file, std::string& notice) override {
    // The limit is applied here too, so an import does not depend on the caller having asked
    // mayBeSave first; notice is already filled when it refuses.
    if (!mayBeSave(double(file.size()), notice)) return false;
    const SaveImport result = delve::importSave(storage, file);
    notice = importNotice(result);
    return static_cast<bool>(result);
  }
};

}  // namespace
}  // namespace delve

int main() {
  // Static storage keeps the rules alive beyond main's stack frame, so a reference held by the
  // page's shell stays valid.
  static delve::PageSaveRules rules;
  delve::runInPage([](delve::Platform platform) { return std::make_unique<delve::GameClient>(platform); },
                   rules, delve::versionText());
}
