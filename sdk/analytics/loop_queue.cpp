#include "sdk/analytics/loop_queue.hpp"

#include "engine/core/engine.hpp"

namespace zv::analytics {

LoopQueue::LoopQueue(Engine& engine) {
  engine.AddPhaseHook(Engine::Phase::BeforeUpdate, [weak = std::weak_ptr<Posted>(posted_)] {
    const auto posted = weak.lock();
    if (!posted) return;
    // Work posted while this runs waits for the next frame, as on a device.
    Posted now;
    now.swap(*posted);
    for (auto& fn : now) fn();
  });
}

void LoopQueue::Post(std::function<void()> fn) {
  posted_->push_back(std::move(fn));
}

}  // namespace zv::analytics
