#pragma once

namespace zv {

// The tutorial doors hold the hint bar back until they have taught the keypad,
// then bring it in. Without a hint bar in the scene this does nothing.
void SetHintBarShown(bool shown);

// A tutorial door's hold on the hint bar. Its panel is shown again by each run
// of the next-level routine, which brings the hint bar with it: until the tip
// has let the bar in, every showing of the panel holds it back.
class HintBarHold {
 public:
  void PanelShown() const;  // from the door's OnEnable
  void LetIn();             // the tip has been read

 private:
  bool letIn_ = false;
};

}  // namespace zv
