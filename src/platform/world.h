// The World owns every live object and runs one frame in a fixed order:
// timers -> input -> step -> motion -> contacts, then draws by depth and creation order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "platform/catalogue.h"
#include "platform/class_lists.h"
#include "platform/kind_numbers.h"
#include "platform/object.h"

namespace delve {

struct Finger {
  bool down = false;
  double x = 0, y = 0;
};

class World {
 public:
  explicit World(const Catalogue& catalogue) : catalogue_(catalogue) {}
  ~World();

  // Creation takes effect at once and runs the object's creation handler, but a phase under way
  // does not visit objects created during it.
  template <class T, class... Args>
  T& create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *object;
    adopt(std::move(object));
    ref.onCreate();
    return ref;
  }

  // The first live object of a kind, or null.
  Object* find(std::string_view kind) const;
  template <class T>
  T* find() const {
    for (const ClassLists::Member& m : classLists_.of<T>(objects_))
      if (m.object->alive()) return static_cast<T*>(m.as);
    return nullptr;
  }
  std::vector<Object*> all(std::string_view kind) const;
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const ClassLists::Member& m : classLists_.of<T>(objects_))
      if (m.object->alive()) out.push_back(static_cast<T*>(m.as));
    return out;
  }
  int count(std::string_view kind) const { return liveCount(kindNumbers_.find(kind)); }
  void destroyAll(std::string_view kind);
  template <class T>
  void destroyAll() {
    for (T* t : all<T>()) t->destroy();
  }
  // Every live object in creation order.
  std::vector<Object*> objects() const;

  std::int64_t frame() const { return frame_; }
  const Catalogue& catalogue() const { return catalogue_; }

  // Input events are queued and delivered in the input phase of the next frame, in order.
  void press(double x, double y);
  void move(double x, double y);
  void release(double x, double y);
  void releaseKey(Key key);
  // A key that went down since the last frame counts as held in the next frame even when it is up
  // again by then: a press shorter than a frame (a quick tap, a phone's back gesture) is not lost.
  void holdKey(Key key, bool held);
  // Where the finger is now (as the input phase has delivered it).
  const Finger& finger() const { return finger_; }
  bool keyHeld(Key key) const { return held_.count(key) > 0 || pressedSince_.count(key) > 0; }

  // The global press runs before any object sees a press; the global release after all have seen it.
  void onGlobalPress(std::function<void(const Touch&)> hook) { globalPress_ = std::move(hook); }
  void onGlobalRelease(std::function<void(const Touch&)> hook) { globalRelease_ = std::move(hook); }

  // Runs the next frame's phases (frame() goes up by one first). Frame 0 has no phases: it is the
  // start-up frame in which the first objects are created.
  void advance();
  void draw(Canvas& canvas);
  // Removes the objects destroyed so far; the phases call it at their ends.
  void flush();

 private:
  friend class Object;
  struct Event {
    enum Type { Press, Move, Release, KeyRelease } type;
    double x = 0, y = 0;
    Key key = Key::Back;
  };

  int liveCount(std::uint32_t n) const { return n < liveCounts_.size() ? liveCounts_[n] : 0; }
  void adopt(std::unique_ptr<Object> object);
  void runTimers();
  void runInput();
  void runStep();
  void runMotion();
  void runContacts();
  void deliverPress(const Touch& touch);
  void deliverRelease(const Touch& touch);
  // Live objects under the point, bottom-most first.
  std::vector<Object*> under(double x, double y) const;

  const Catalogue& catalogue_;
  std::vector<std::unique_ptr<Object>> objects_;
  bool removals_ = false;  // an object was destroyed since the last flush
  KindNumbers kindNumbers_;
  std::vector<int> liveCounts_;   // by kind number
  std::uint64_t membership_ = 0;  // goes up whenever an object joins or leaves objects_
  mutable ClassLists classLists_;
  std::uint64_t nextId_ = 1;
  std::int64_t frame_ = 0;
  std::vector<Event> events_;
  std::set<Key> held_;
  std::set<Key> pressedSince_;  // went down since the last input phase
  Finger finger_;
  std::function<void(const Touch&)> globalPress_, globalRelease_;
};

}  // namespace delve
