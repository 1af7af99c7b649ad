// The fixed rules of the application start: the game language for a device language, the sounds
// preloaded at launch, the asset search paths and the frame rate.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/runtime/application.h"
#include "records/records_types.h"

namespace screens {

inline constexpr double kFrameInterval = 1.0 / 60.0;

// English for every device language but Korean and Japanese.
_e_gameLanguageType gameLanguageFor(fw::LanguageType deviceLanguage);

inline constexpr std::array<const char*, 2> kPreloadedMusic = {
    "sounds/BGM/QuiltWorld_BGM_Main.mp3",
    "sounds/BGM/QuiltWorld_BGM_Ingame.mp3",
};
inline constexpr std::array<const char*, 13> kPreloadedEffects = {
    "sounds/FX/bag_in.mp3",       "sounds/FX/bag_out.mp3",     "sounds/FX/Button_01.mp3",
    "sounds/FX/Button_02.mp3",    "sounds/FX/Draw_Miss.mp3",   "sounds/FX/Draw_Touch_pen.mp3",
    "sounds/FX/Draw_X.mp3",       "sounds/FX/go_02.mp3",       "sounds/FX/Item_Random.mp3",
    "sounds/FX/Item_Time_up.mp3", "sounds/FX/Logic_Clear.mp3", "sounds/FX/Pad_01.mp3",
    "sounds/FX/Time_Out.mp3",
};

// Exactly these two, in this order: the 720 x 1280 pictures first, then the shared ones.
std::vector<std::string> launchSearchPaths();

}  // namespace screens
