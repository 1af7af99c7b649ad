// Language mapping and search paths of the application start.
#include "screens/logic/app_start_rules.h"

namespace screens {

_e_gameLanguageType gameLanguageFor(fw::LanguageType deviceLanguage) {
  switch (deviceLanguage) {
    case fw::LanguageType::Korean:
      return GAME_LANGUAGE_TYPE_KOREAN;
    case fw::LanguageType::Japanese:
      return GAME_LANGUAGE_TYPE_JAPANESE;
    default:
      return GAME_LANGUAGE_TYPE_ENGLISH;
  }
}

std::vector<std::string> launchSearchPaths() {
  return {"images/720x1280", "images/"};
}

}  // namespace screens
