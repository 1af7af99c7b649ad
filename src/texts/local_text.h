// LocalText: one text the player sees, in English, Korean and Japanese. ui::localize() picks the
// entry of the game language.
#pragma once

namespace texts {

struct LocalText {
  const char* english;
  const char* korean;
  const char* japanese;
};

}  // namespace texts
