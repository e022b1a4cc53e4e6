#include "platform/web/web_services.h"

#include <utility>

#include "platform/web/page.h"

namespace delve {

void WebAudio::play(int sound) {
  delve_page_play(sound, 0);
}
void WebAudio::loop(int sound) {
  delve_page_play(sound, 1);
}
void WebAudio::stop(int sound) {
  delve_page_stop(sound);
}
void WebAudio::setVolume(int sound, double volume) {
  delve_page_volume(sound, volume);
}

ReadResult WebStorage::read(const std::string& name) {
  const int size = delve_page_stored_size(name.c_str());
  if (size < 0) return ReadResult::missing();
  Bytes bytes(static_cast<std::size_t>(size));
  if (size > 0) delve_page_stored_copy(name.c_str(), bytes.data());
  return ReadResult::found(std::move(bytes));
}

WriteResult WebStorage::replace(const std::string& name, const Bytes& bytes) {
  if (delve_page_store(name.c_str(), bytes.data(), int(bytes.size())) != 0) return WriteResult::done();
  // The page's storage refuses a value only when its quota is full.
  return WriteResult::failed("the browser's storage for this page is full");
}

WriteResult WebStorage::keepCopy(const std::string& name, const std::string& copy) {
  const ReadResult original = read(name);
  if (!original.isFound()) return WriteResult::failed("no file to copy");
  return replace(copy, original.bytes);
}

std::string WebStorage::where(const std::string& name) const {
  return "the page's local storage: " + name;
}

void WebBrowser::open(const std::string& url) {
  delve_page_open(url.c_str());
}

}  // namespace delve
