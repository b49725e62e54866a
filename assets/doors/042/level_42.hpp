#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// Door 42: four numbered pieces tapped in number order; each tap shows the
// piece's face at once and counts a moment later, a piece out of turn clears
// every face, and the fourth writes the code.
class Level42 : public Component {
 public:
  static constexpr int kOrderLength = 4;
  static constexpr float kFaceSeconds = 0.2f;
  static constexpr const char* kCode = "4587";

  // Each piece is named by its number: child 0 its face, child 1 its tap target.
  std::vector<Ref<GameObject>> coins;
  Ref<Text> codeText;
  Ref<AudioSource> audioSource;
  SoundRef buttonClickClip;

  int coinCounter = 1;  // the piece expected next

  static void Describe(FieldSet& f);

  void FlipCoin();

 private:
  Routine CountAfterFace(Ref<GameObject> coin);
};

}  // namespace zv
