/*
 * Registers the language manager and the two tag components with the component registry, pairing a
 * name string with the type it stands for.
 */
#include "shell/localization/localization_components.hpp"

#include "engine/core/registry.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/localized_image.hpp"
#include "shell/localization/localized_text.hpp"

namespace zv {

void RegisterLocalizationComponents(ComponentRegistry& r) {
  // The string is separate from the class name, so renaming the class does not change the
  // registered name.
  r.Register<LocalizationManager>("LocalizationManager");
  r.Register<LocalizedText>("LocalizedText");
  r.Register<LocalizedImage>("LocalizedImage");
}

}  // namespace zv
