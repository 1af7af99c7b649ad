// Enumerations of the screen frame: which full-screen background a screen shows.
#pragma once

enum _e_backgroundType : int {
  BACKGROUND_TYPE_HOME = 1,   // "bg_03.jpg"
  BACKGROUND_TYPE_WORLD = 2,  // "bg_01.jpg": world selection, tutorial
  BACKGROUND_TYPE_STAGE = 3,  // "bg_02.jpg": stage selection, shop
  BACKGROUND_TYPE_PLAY = 4,   // "bg_04.jpg"
};
