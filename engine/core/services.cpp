#include "engine/core/services.hpp"

namespace zv {

Services::Services(Engine& engine) : engine_(engine) {}
Services::~Services() = default;

}  // namespace zv
