/*
 * Passes sound, storage, messages and links on to the page as plain numbers, C strings and
 * buffers. Storage has the most to do: it turns the page's sizes and status numbers into the
 * results its callers expect, and builds a copy out of a read and a replace. None of these classes
 * keeps a value of its own, so each read asks the page afresh.
 */
#include "platform/web/web_services.h"

#include <cstdint>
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

ReadResult WebStorage::read(const std::string& name, std::size_t limit) {
  // The size is also a status: -1 means no such value, any other negative number one that cannot
  // be read, and 0 an empty file, which counts as found.
  const int size = delve_page_stored_size(name.c_str());
  if (size == -1) return ReadResult::missing();
  if (size < 0) {
    char problem[256];
    delve_page_stored_problem(problem, int(sizeof problem));
    return ReadResult::unreadable(problem);
  }
  // Checked before the buffer is made, so a value over the limit costs no memory; one of exactly
  // `limit` bytes is still read.
  if (static_cast<std::size_t>(size) > limit) return ReadResult::tooLarge(limit);
  Bytes bytes(static_cast<std::size_t>(size));
  if (size > 0) delve_page_stored_copy(name.c_str(), bytes.data());
  return ReadResult::found(std::move(bytes));
}

// The page's storage keeps a value whole once it is set; there is no disk to wait for.
WriteResult WebStorage::replace(const std::string& name, const Bytes& bytes, Durability) {
  if (delve_page_store(name.c_str(), bytes.data(), int(bytes.size())) != 0) return WriteResult::done();
  // The page's storage refuses a value only when its quota is full.
  return WriteResult::failed("the browser's storage for this page is full");
}

WriteResult WebStorage::makeDurable(const std::string&) {
  return WriteResult::done();
}

WriteResult WebStorage::keepCopy(const std::string& name, const std::string& copy) {
  // Read without a limit. A value that is missing or unreadable ends the call before `copy` is
  // touched.
  const ReadResult original = read(name, SIZE_MAX);
  if (!original.isFound()) return WriteResult::failed("no file to copy");
  return replace(copy, original.bytes, Durability::Durable);
}

SetAsideResult WebStorage::setAside(const std::string& name, const std::string& label) {
  char aside[512];
  // The buffer starts uninitialised, so it is used only on success; a refusal returns an empty
  // name.
  if (delve_page_set_aside(name.c_str(), label.c_str(), aside, int(sizeof aside)) == 0)
    return {WriteResult::failed("the browser's storage for this page refused it"), {}};
  return {WriteResult::done(), aside};
}

void PageSystem::fail(const std::string& why) {
  LocalSystem::fail(why);
  delve_page_fail(why.c_str());
}

void PageSystem::tellPlayer(const std::string& message) {
  LocalSystem::tellPlayer(message);
  delve_page_notice(message.c_str());
}

std::string WebStorage::where(const std::string& name) const {
  return "the page's local storage: " + name;
}

void WebBrowser::open(const std::string& url) {
  delve_page_open(url.c_str());
}

}  // namespace delve
