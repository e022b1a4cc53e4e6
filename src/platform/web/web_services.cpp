#include "platform/web/web_services.h"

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

std::optional<Bytes> WebStorage::read(const std::string& name) {
  const int size = delve_page_stored_size(name.c_str());
  if (size < 0) return std::nullopt;
  Bytes bytes(static_cast<std::size_t>(size));
  if (size > 0) delve_page_stored_copy(name.c_str(), bytes.data());
  return bytes;
}

bool WebStorage::replace(const std::string& name, const Bytes& bytes) {
  return delve_page_store(name.c_str(), bytes.data(), int(bytes.size())) != 0;
}

void WebBrowser::open(const std::string& url) {
  delve_page_open(url.c_str());
}

}  // namespace delve
