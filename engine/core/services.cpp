#include "engine/core/services.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"

namespace zv {

Services::Services(Engine& engine) : input_(std::make_unique<Input>()) {
  engine.AddPhaseHook(Engine::Phase::EndOfFrame, [this] { input_->EndFrame(); });
}

Services::~Services() = default;

}  // namespace zv
