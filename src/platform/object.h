// One object of the game world: a kind name, a stable id, a position that moves by its speed, a
// picture, numbered frame timers and handlers that the World calls in a fixed order each frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/catalogue.h"
#include "platform/contact_candidates.h"
#include "platform/name_hash.h"

namespace delve {

class World;
struct SpriteInfo;

struct Touch {
  double x = 0, y = 0;
};

enum class Key { Back, A };

inline constexpr int kTimerCount = 12;

class Object {
 public:
  explicit Object(std::string_view kind) : kind_(kind) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& kind() const { return kind_; }
  std::uint64_t id() const { return id_; }
  World& world() const { return *world_; }
  bool alive() const { return alive_; }
  // Removal takes effect at the end of the current phase; from now on no handler of it runs.
  void destroy();

  // Frame timer n runs onTimer(n) in the N-th frame after this one; setting it again restarts it.
  void setTimer(int n, int frames);
  void clearTimer(int n);
  bool timerSet(int n) const { return deadlines_[n] >= 0; }
  // The frame in which timer n runs, or -1 when it is not set.
  std::int64_t deadline(int n) const { return deadlines_[n]; }

  // The hit area in canvas units: the explicit box if one was set, else the picture's catalogue box
  // placed by its origin; none when the object has neither.
  // Virtual so that a control inside a scrolling panel can cut its area to the visible region.
  virtual std::optional<Rect> hitArea() const;
  // A box relative to the object's position.
  void setHitBox(Rect relative) { hitBox_ = relative; }
  void clearHitBox() { hitBox_.reset(); }

  // The catalogue entry of the current picture, or null; looked up again only when `sprite` changes.
  const SpriteInfo* spriteInfo() const {
    if (sprite.empty() || !world_) return nullptr;
    return sameName(sprite, cachedSprite_) ? cachedInfo_ : lookUpSprite();
  }

  // Fixed controls receive a press before every other object under the finger.
  virtual bool fixedControl() const { return false; }
  // Only objects that say so are tested for contacts; asked once, when the object joins the world.
  virtual bool wantsContacts() const { return false; }
  // Of the objects it touches, those of the kinds for which this is true reach onContact(); the
  // others are not even tested. Asked once per kind: the answer must hold for the object's life.
  virtual bool contactsKind(std::string_view /*kind*/) const { return true; }

  virtual void onCreate() {}
  virtual void onTimer(int /*n*/) {}
  virtual void onStep() {}
  virtual void onPress(const Touch&) {}
  virtual void onRelease(const Touch&) {}
  virtual void onKeyRelease(Key) {}
  virtual void onKeyHeld(Key) {}
  virtual void onContact(Object& /*other*/) {}
  // Draws the picture at its frame by default.
  virtual void onDraw(Canvas& canvas);

  double x = 0, y = 0;
  double speed = 0;
  double direction = 0;  // degrees, counter-clockwise, 0 to the right
  double friction = 0;
  std::string sprite;
  double frame = 0;
  double animSpeed = 0;  // picture frames per game frame
  bool visible = true;
  double opacity = 1;
  int depth = 0;  // greater depth is further back: drawn earlier, receives a release earlier

 private:
  friend class World;
  friend class ClassLists;
  friend class ContactCandidates;
  std::string kind_;
  std::uint32_t kindNumber_ = 0;   // the world's number for kind_
  std::uint32_t classNumber_ = 0;  // the world's number for the object's own class
  bool contactSubject_ = false;
  ContactCandidates contacts_;  // what its contact handler is tested against
  std::uint64_t id_ = 0;
  World* world_ = nullptr;
  bool alive_ = true;
  std::array<std::int64_t, kTimerCount> deadlines_ = [] {
    std::array<std::int64_t, kTimerCount> d{};
    d.fill(-1);
    return d;
  }();
  int armedTimers_ = 0;  // how many deadlines are set
  std::optional<Rect> hitBox_;
  const SpriteInfo* lookUpSprite() const;
  mutable std::string cachedSprite_;
  mutable const SpriteInfo* cachedInfo_ = nullptr;
};

}  // namespace delve
