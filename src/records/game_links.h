// What the records keep of screens and popups without depending on them: the running play
// screen (the settings box switches its game pad mode) and the open settings box. The play
// screen and the settings box implement these.
#pragma once

class PlayScreenLink {
 public:
  // Shows or hides the game pad at once (true: pad mode).
  virtual void updateUI(bool pad) = 0;

 protected:
  ~PlayScreenLink() = default;
};

class SettingBoxLink {
 protected:
  ~SettingBoxLink() = default;
};
