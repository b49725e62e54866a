/*
 * Copies the current level's hint and answer into two labels; when no record can be read, both
 * take the default texts of an empty LevelRecord.
 */
#include "economy/hints_and_answers.hpp"

#include "gameplay/level_reader.hpp"

namespace zv {

void HintsAndAnswers::Describe(FieldSet& f) {
  f.field("hintText", &HintsAndAnswers::hintText)
      .field("answerText", &HintsAndAnswers::answerText)
      .op("Hint", &HintsAndAnswers::Hint);
}

void HintsAndAnswers::Hint() {
  const LevelRecord record = LevelReader::Instance(engine())->ReadLevel().value_or(LevelRecord{});
  if (hintText) hintText->text = record.hint;
  if (answerText) answerText->text = record.answer;
}

}  // namespace zv
