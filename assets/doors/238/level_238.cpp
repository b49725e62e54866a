/*
 * Compares the tapped note's number with the running count: a match advances it, anything else
 * goes through WrongButton, and the sixth match drops the plank.
 */
#include "assets/doors/238/level_238.hpp"

#include "engine/core/engine.hpp"
#include "levels/toolkit/toolkit.hpp"

namespace zv {

void Level238::Describe(FieldSet& f) {
  f.field("plank", &Level238::plank)
      .field("doorButton", &Level238::doorButton)
      .op("checkOrder", &Level238::checkOrder)
      .op("WrongButton", &Level238::WrongButton);
}

void Level238::checkOrder() {
  GameObject& note = kit::TappedControl(engine());
  if (kit::NumberOf(note) != counter) {
    WrongButton();
    return;
  }
  ++counter;
  kit::Tint(note, Color::Green());
  if (counter == kNotes) kit::DropThePlank(plank, doorButton);
}

void Level238::WrongButton() {
  // Looks the note up again instead of taking it as an argument, because this also runs as an op
  // of its own, without checkOrder before it.
  GameObject& note = kit::TappedControl(engine());
  GameObject* tray = note.parent();
  if (!tray) throw MissingReference("'" + note.Path() + "' is in no tray");
  counter = 0;
  for (const auto& n : tray->children()) kit::Tint(*n, Color::White());
}

}  // namespace zv
