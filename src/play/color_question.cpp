// The colour question.
#include "play/color_question.h"

#include "texts/item_paint_texts.h"
#include "ui/ui_text.h"

namespace play {

QuestionPopupBox* makeColorQuestion() {
  QuestionPopupBox* question = QuestionPopupBox::create(ui::localize(kColorQuestionText));
  if (question) question->setBackgroundVisible(false);
  return question;
}

}  // namespace play
