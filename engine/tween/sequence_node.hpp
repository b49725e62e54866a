#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_node.hpp"

namespace zv::tween_detail {

// A timeline of tweens and callbacks played as one node. Its layout is fixed
// once it starts playing, and only tweens that have not started may join it.
class SequenceNode final : public Node {
 public:
  explicit SequenceNode(const void* target) : Node(target) {}

  void Append(const std::shared_ptr<Node>& child);
  void Join(const std::shared_ptr<Node>& child);
  void Insert(double at, const std::shared_ptr<Node>& child);
  void AppendInterval(double seconds);
  void AppendCallback(std::function<void()> callback);

  double Length() const { return length_; }
  void KillTargetInside(const void* target, bool complete) override;

 protected:
  double LoopDuration() const override { return length_; }
  void Render(double from, double to, bool fromLoopStart) override;
  void OnKilled() override;

 private:
  // Exactly one of child and callback is set.
  struct Item {
    double start;
    std::shared_ptr<Node> child;
    std::function<void()> callback;
  };

  bool RefuseLayoutChange() const;
  bool Adopt(const std::shared_ptr<Node>& child);
  void Place(Item item, double end);
  void PlayForward(double from, double to, bool fromLoopStart);
  void PlayBackward(double to);
  void Rewind();

  std::vector<Item> items_;  // by start time, ties in the order added
  double length_ = 0.0;
  double lastAppendStart_ = 0.0;
};

}  // namespace zv::tween_detail
