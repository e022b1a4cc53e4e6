/*
 * Keeps an object in step with its world: the live count of its kind falls when it is destroyed,
 * timers are stored as absolute world frames, and its picture's catalogue entry is cached for the
 * hit area.
 */
#include "platform/object.h"

#include "platform/world.h"

namespace delve {

void Object::destroy() {
  // A second call finds alive_ false, so the kind's count drops only once.
  if (alive_ && world_) {
    world_->removals_ = true;
    --world_->liveCounts_[kindNumber_];
  }
  alive_ = false;
}

void Object::setTimer(int n, int frames) {
  if (n < 0 || n >= kTimerCount) return;
  const bool wasSet = deadlines_[n] >= 0;
  deadlines_[n] = frames >= 1 ? world_->frame() + frames : -1;
  // Restarting a set timer adds 0; a frames value below 1 clears a set timer and adds -1.
  armedTimers_ += int(deadlines_[n] >= 0) - int(wasSet);
}

void Object::clearTimer(int n) {
  if (n < 0 || n >= kTimerCount || deadlines_[n] < 0) return;
  deadlines_[n] = -1;
  --armedTimers_;
}

const SpriteInfo* Object::lookUpSprite() const {
  cachedSprite_ = sprite;
  cachedInfo_ = world_->catalogue().sprite(sprite);
  return cachedInfo_;
}

std::optional<Rect> Object::hitArea() const {
  if (hitBox_) return Rect{x + hitBox_->x, y + hitBox_->y, hitBox_->w, hitBox_->h};
  const SpriteInfo* info = spriteInfo();
  if (!info) return std::nullopt;
  return Rect{x - info->originX + info->boxX, y - info->originY + info->boxY, double(info->boxW),
              double(info->boxH)};
}

void Object::onDraw(Canvas& canvas) {
  if (!sprite.empty()) canvas.sprite(sprite, static_cast<int>(frame), x, y, 0, opacity);
}

}  // namespace delve
