/*
 * Runs each frame's phases over one list of objects in creation order. Input calls only queue
 * events, which the input phase hands out later. A destroyed object stays in the list, passed over
 * by its alive() check, until flush() frees it between phases, so pointers held within a phase
 * stay good. Handlers may create objects while a phase runs: its loops go by index up to a count
 * taken beforehand, because growth can move the list's storage and would break iterators.
 */
#include "platform/world.h"

#include <algorithm>
#include <cmath>

#include "platform/zero_bits.h"

namespace delve {

World::~World() = default;

// The object gets its world, id and kind number before create() calls onCreate(), so that handler
// can already use them. It joins the class lists before the move, which leaves `object` null.
void World::adopt(std::unique_ptr<Object> object) {
  object->world_ = this;
  object->id_ = nextId_++;
  object->kindNumber_ = kindNumbers_.add(object->kind_);
  if (object->kindNumber_ >= liveCounts_.size()) liveCounts_.resize(object->kindNumber_ + 1, 0);
  ++liveCounts_[object->kindNumber_];
  // Asked once; the contact phase goes by this stored answer.
  object->contactSubject_ = object->wantsContacts();
  classLists_.join(*object);
  objects_.push_back(std::move(object));
  ++membership_;
}

Object* World::find(std::string_view kind) const {
  const std::uint32_t n = kindNumbers_.find(kind);
  // A number beyond the table also counts as 0, so a kind with a zero count costs no walk through
  // the objects.
  if (liveCount(n) == 0) return nullptr;
  for (const auto& o : objects_)
    if (o->alive() && o->kindNumber_ == n) return o.get();
  return nullptr;
}

std::vector<Object*> World::all(std::string_view kind) const {
  std::vector<Object*> out;
  const std::uint32_t n = kindNumbers_.find(kind);
  if (liveCount(n) == 0) return out;
  for (const auto& o : objects_)
    if (o->alive() && o->kindNumber_ == n) out.push_back(o.get());
  return out;
}

void World::destroyAll(std::string_view kind) {
  const std::uint32_t n = kindNumbers_.find(kind);
  if (liveCount(n) == 0) return;
  for (const auto& o : objects_)
    if (o->kindNumber_ == n) o->destroy();
}

std::vector<Object*> World::objects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o->alive()) out.push_back(o.get());
  return out;
}

void World::press(double x, double y) {
  events_.push_back({Event::Press, x, y});
}
void World::move(double x, double y) {
  events_.push_back({Event::Move, x, y});
}
void World::release(double x, double y) {
  events_.push_back({Event::Release, x, y});
}
void World::releaseKey(Key key) {
  events_.push_back({Event::KeyRelease, 0, 0, key});
}

void World::holdKey(Key key, bool held) {
  if (held) {
    held_.insert(key);
    pressedSince_.insert(key);
  } else {
    // The key stays in pressedSince_, which is what lets a quick tap reach the next input phase.
    held_.erase(key);
  }
}

void World::flush() {
  if (!removals_) return;
  removals_ = false;
  // The class lists hold plain pointers, so they must let go before erase_if frees the objects.
  classLists_.leave();
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
  ++membership_;
}

void World::advance() {
  // Goes up before the timers run, so a deadline of 11 fires in the call that takes the frame from
  // 10 to 11.
  ++frame_;
  runTimers();
  flush();
  runInput();
  flush();
  runStep();
  flush();
  runMotion();
  flush();
  runContacts();
  flush();
}

void World::runTimers() {
  // Objects created by a timer handler are not visited this phase; their timers lie in the future anyway.
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object* o = objects_[i].get();
    if (o->armedTimers_ == 0) continue;  // most objects never use a timer
    // The alive() check is made before each timer, so an object destroyed by one handler gets no
    // further timers.
    for (int n = 0; n < kTimerCount && o->alive(); ++n) {
      if (o->deadlines_[n] == frame_) {
        // Disarmed before the handler runs, so that the handler can set the same timer again
        // without losing it. No frame is ever -1.
        o->deadlines_[n] = -1;
        --o->armedTimers_;
        o->onTimer(n);
      }
    }
  }
}

std::vector<Object*> World::under(double x, double y) const {
  std::vector<Object*> hits;
  for (const auto& o : objects_) {
    if (!o->alive()) continue;
    auto area = o->hitArea();
    if (area && area->contains(x, y)) hits.push_back(o.get());
  }
  // Bottom-most first: greater depth first, then creation order (stable).
  std::stable_sort(hits.begin(), hits.end(), [](Object* a, Object* b) { return a->depth > b->depth; });
  return hits;
}

void World::deliverPress(const Touch& touch) {
  // Chosen before the global hook runs: what the hook creates misses this press, and what it
  // destroys is passed over. Fixed controls then move to the front, each group keeping its order:
  // A, fixed B, C becomes B, A, C.
  std::vector<Object*> receivers = under(touch.x, touch.y);
  std::stable_partition(receivers.begin(), receivers.end(), [](Object* o) { return o->fixedControl(); });
  if (globalPress_) globalPress_(touch);
  for (Object* o : receivers)
    if (o->alive()) o->onPress(touch);
}

void World::deliverRelease(const Touch& touch) {
  std::vector<Object*> receivers = under(touch.x, touch.y);
  for (Object* o : receivers)
    if (o->alive()) o->onRelease(touch);
  if (globalRelease_) globalRelease_(touch);
}

void World::runInput() {
  std::vector<Event> events;
  // Events that a handler queues during delivery land in the emptied list and wait for the next
  // frame.
  events.swap(events_);
  for (const Event& e : events) {
    switch (e.type) {
      case Event::Press:
        finger_ = {true, e.x, e.y};
        deliverPress({e.x, e.y});
        break;
      case Event::Move:
        // A move changes only the position; whether the finger is down stays as it was, and no
        // object is called.
        finger_.x = e.x;
        finger_.y = e.y;
        break;
      case Event::Release:
        finger_ = {false, e.x, e.y};
        deliverRelease({e.x, e.y});
        break;
      case Event::KeyRelease: {
        const std::size_t count = objects_.size();
        for (std::size_t i = 0; i < count; ++i)
          if (objects_[i]->alive()) objects_[i]->onKeyRelease(e.key);
        break;
      }
    }
  }
  if (held_.empty() && pressedSince_.empty()) return;  // as in most frames
  std::set<Key> heldThisFrame = held_;
  heldThisFrame.insert(pressedSince_.begin(), pressedSince_.end());
  // Cleared before the handlers run, so a key that goes down during one of them still counts in
  // the next frame.
  pressedSince_.clear();
  for (Key key : heldThisFrame) {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (objects_[i]->alive()) objects_[i]->onKeyHeld(key);
  }
}

void World::runStep() {
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (objects_[i]->alive()) objects_[i]->onStep();
}

namespace {
// Exact for the right angles, so that straight motion never drifts sideways.
void unitVector(double degrees, double& cx, double& sy) {
  // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  if (d == 0)
    cx = 1, sy = 0;
  else if (d == 90)
    cx = 0, sy = 1;
  else if (d == 180)
    cx = -1, sy = 0;
  else if (d == 270)
    cx = 0, sy = -1;
  else {
    const double r = d * M_PI / 180;
    cx = std::cos(r);
    sy = std::sin(r);
  }
}
}  // namespace

void World::runMotion() {
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object* o = objects_[i].get();
    if (!o->alive() || allZero(o->friction, o->speed, o->animSpeed)) continue;
    if (o->friction != 0) {
      // Friction takes from the size of the speed and stops at zero, so it never turns an object
      // round: -3 with friction 1 becomes -2, and 0.5 becomes 0.
      double magnitude = std::max(0.0, std::abs(o->speed) - o->friction);
      o->speed = std::copysign(magnitude, o->speed);
    }
    if (o->speed != 0) {
      double cx, sy;
      unitVector(o->direction, cx, sy);
      o->x += o->speed * cx;
      o->y -= o->speed * sy;  // y grows downward
    }
    if (o->animSpeed != 0 && !o->sprite.empty()) {
      o->frame += o->animSpeed;
      if (const SpriteInfo* info = o->spriteInfo(); info && o->frame >= info->frames)
        o->frame = std::fmod(o->frame, info->frames);
    }
  }
}

void World::runContacts() {
  const std::size_t count = objects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Object* a = objects_[i].get();
    if (!a->alive() || !a->contactSubject_) continue;
    // Taken once for a's whole turn, while each b's area is asked for afresh. Only a is told of
    // the contact; b hears of it in its own turn, if it wants contacts.
    auto areaA = a->hitArea();
    if (!areaA) continue;
    // A handler that creates objects leaves this list alone: only a's own next turn builds it again.
    for (Object* b : a->contacts_.of(*a, objects_, count, membership_, kindNumbers_.size())) {
      if (!a->alive()) break;
      if (!b->alive()) continue;
      auto areaB = b->hitArea();
      if (areaB && areaA->overlaps(*areaB)) a->onContact(*b);
    }
  }
}

void World::draw(Canvas& canvas) {
  std::vector<Object*> order;
  order.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o->alive() && o->visible) order.push_back(o.get());
  // Greater depth is painted first and so lies underneath; at equal depth the later created object
  // ends up on top.
  std::stable_sort(order.begin(), order.end(), [](Object* a, Object* b) { return a->depth > b->depth; });
  canvas.begin();
  for (Object* o : order) o->onDraw(canvas);
  canvas.end();
}

}  // namespace delve
