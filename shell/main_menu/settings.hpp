#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/slider.hpp"

namespace zv {

// The settings panel: the music and effects volume sliders, which follow the
// sound controller's players and store what the player sets, and two links.
class Settings : public Component {
 public:
  Ref<Slider> musicSlider;
  Ref<Slider> soundSlider;
  std::string privacyPolicyURL, supportURL;

  static void Describe(FieldSet& f);
  void Start() override;
  void OnEnable() override;

  void OnSoundChange(float val);
  void OnVolumeChange(float val);
  void OnCloseButtonPressed();
  void OnPrivacyPolicyButtonPressed();
  void OnSupportButtonPressed();

 private:
  void ShowVolumes();
};

}  // namespace zv
