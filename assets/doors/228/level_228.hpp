#pragma once

#include <vector>

#include "engine/core/asset_refs.hpp"
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"

namespace zv {

class Image;
class Slider;

// The keeper's packing list thrown as slides on the wall: `displayImage` shows
// one entry of `sprites` at a time, stepped by the carrier's two knobs. The
// things hung about the room are the picture buttons under `panel`; tapping
// one that a slide pictures packs it (the button locks and `slider` counts
// it), anything else unpacks the lot. Browsing the slides unpacks the lot too,
// so the list has to be remembered. All packed, `code` shows.
class Level228 : public Component {
 public:
  std::vector<PictureRef> sprites;
  Ref<Image> displayImage;
  Ref<GameObject> panel;
  Ref<GameObject> code;
  Ref<Slider> slider;
  int displaycounter = 0;

  static void Describe(FieldSet& f);

  void Start() override;
  void testColour();
  void nextImage();
  void prevImage();
  void resetGame();

 private:
  void ShowSlide();
};

}  // namespace zv
