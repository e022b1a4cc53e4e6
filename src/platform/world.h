// The World owns every live object and runs one frame in a fixed order:
// timers -> input -> step -> motion -> contacts, then draws by depth and creation order.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/catalogue.h"
#include "platform/name_hash.h"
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
    for (const Typed& t : typed<T>())
      if (t.object->alive()) return static_cast<T*>(t.as);
    return nullptr;
  }
  std::vector<Object*> all(std::string_view kind) const;
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const Typed& t : typed<T>())
      if (t.object->alive()) out.push_back(static_cast<T*>(t.as));
    return out;
  }
  int count(std::string_view kind) const { return liveCount(kindNumber(kind)); }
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

  // Kinds are compared by number: a kind named for the first time gets the next one.
  static constexpr std::uint32_t kNoKind = ~std::uint32_t(0);
  // The number of a kind that some object has had, else kNoKind. Code names kinds by the same
  // constants each time, so a name met at the same address is first checked against the kind it
  // was last time, which costs one comparison where the table costs a hash and a search.
  std::uint32_t kindNumber(std::string_view kind) const {
    RecentKind& recent = recentKinds_[(reinterpret_cast<std::uintptr_t>(kind.data()) >> 3) % kRecentKinds];
    if (recent.data && recent.data == kind.data() && sameName(*kindNames_[recent.number], kind))
      return recent.number;
    const auto found = kindNumbers_.find(kind);
    if (found == kindNumbers_.end()) return kNoKind;
    recent = {kind.data(), found->second};
    return found->second;
  }
  int liveCount(std::uint32_t n) const { return n < liveCounts_.size() ? liveCounts_[n] : 0; }
  void adopt(std::unique_ptr<Object> object);
  // The objects of a class, found by dynamic_cast once: a list asked for before is kept up to date
  // as objects join and leave (the game asks for its hero and walkers several times a frame).
  struct Typed {
    Object* object;
    void* as;  // the object as the class asked for
  };
  struct TypedList {
    void* (*cast)(Object*) = nullptr;  // null until the class is first asked for
    std::vector<Typed> members;
    // By an object's class number: where the asked-for class lies in it, or kUnknown / kNotOne. A
    // failing dynamic_cast walks the whole hierarchy, so each class is cast once.
    std::vector<std::ptrdiff_t> offsets;
  };
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotOne = PTRDIFF_MIN + 1;
  static void* asMember(TypedList& list, Object* o);
  static std::size_t nextTypeSlot();
  template <class T>
  static std::size_t typeSlot() {
    static const std::size_t slot = nextTypeSlot();
    return slot;
  }
  template <class T>
  const std::vector<Typed>& typed() const {
    const std::size_t slot = typeSlot<T>();
    if (slot >= typedLists_.size()) typedLists_.resize(slot + 1);
    TypedList& list = typedLists_[slot];
    if (!list.cast) {
      list.cast = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
      for (const auto& o : objects_)
        if (void* as = asMember(list, o.get())) list.members.push_back({o.get(), as});
    }
    return list.members;
  }
  // The objects of the kinds subject's contact handler wants, among the first `count`: built again
  // only after the world's membership changed.
  const std::vector<Object*>& contactCandidates(const Object& subject, std::size_t count) const;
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
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> kindNumbers_;
  std::vector<int> liveCounts_;                // by kind number
  std::uint64_t membership_ = 0;               // goes up whenever an object joins or leaves objects_
  mutable std::vector<TypedList> typedLists_;  // by type slot
  std::unordered_map<const std::type_info*, std::uint32_t> classNumbers_;
  std::vector<const std::string*> kindNames_;  // by kind number, the keys of kindNumbers_
  struct RecentKind {
    const char* data = nullptr;
    std::uint32_t number = 0;
  };
  static constexpr std::size_t kRecentKinds = 64;
  mutable std::array<RecentKind, kRecentKinds> recentKinds_{};
  std::uint64_t nextId_ = 1;
  std::int64_t frame_ = 0;
  std::vector<Event> events_;
  std::set<Key> held_;
  std::set<Key> pressedSince_;  // went down since the last input phase
  Finger finger_;
  std::function<void(const Touch&)> globalPress_, globalRelease_;
};

}  // namespace delve
