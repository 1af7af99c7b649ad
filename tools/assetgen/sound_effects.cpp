// The sound effects: short, soft and in one key (C major), so that effects heard together or over
// the music never clash.
#include "sound.h"
#include "synth.h"

namespace assetgen {
namespace {

Sound render(double seconds, void (*compose)(Track&), double peak = 0.8) {
  Track t(seconds, false);
  compose(t);
  return finish(t, 1, peak);
}

double m(int midi) {
  return midiFreq(midi);
}

void button1(Track& t) {
  addSweep(t, 0, 0.05, 700, 1300, 0.5, 0, Instrument::Pluck);
  addNote(t, Note{0.0, 0.04, m(84), Instrument::Marimba, 0.6, 0});
}
void button2(Track& t) {
  addNote(t, Note{0.0, 0.04, m(79), Instrument::Marimba, 0.55, 0});
  addNote(t, Note{0.05, 0.05, m(86), Instrument::Marimba, 0.5, 0});
}
void drawMiss(Track& t) {
  addSweep(t, 0, 0.28, 230, 120, 0.7, 0, Instrument::Pad);
  addSweep(t, 0.02, 0.26, 150, 90, 0.5, 0, Instrument::Pluck);
  addNote(t, Note{0, 0.1, 0, Instrument::Kick, 0.5, 0});
}
void drawPen(Track& t) {
  addNote(t, Note{0, 0.05, m(88), Instrument::Marimba, 0.6, 0});
  addNote(t, Note{0, 0.05, m(76), Instrument::Pluck, 0.25, 0});
}
void drawX(Track& t) {
  addNoise(t, 0, 0.09, 1500, 4200, 0.45, 0, 7);
  addNote(t, Note{0.01, 0.03, m(74), Instrument::Pluck, 0.25, 0});
}
void itemRandom(Track& t) {
  const int notes[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) addNote(t, Note{i * 0.065, 0.08, m(notes[i]), Instrument::Chime, 0.32, 0});
  addNoise(t, 0, 0.5, 5000, 12000, 0.06, 0, 11);
}
void itemTime(Track& t) {
  addSweep(t, 0, 0.35, 300, 1200, 0.3, 0, Instrument::Pad);
  addNote(t, Note{0.3, 0.2, m(84), Instrument::Chime, 0.45, 0});
  addNote(t, Note{0.42, 0.3, m(91), Instrument::Chime, 0.4, 0});
}
void logicClear(Track& t) {
  const int run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) addNote(t, Note{i * 0.13, 0.12, m(run[i]), Instrument::MusicBox, 0.5, 0});
  for (int n : {72, 76, 79, 84, 88}) addNote(t, Note{0.56, 0.9, m(n), Instrument::EPiano, 0.22, 0});
  addNote(t, Note{0.56, 0.9, m(48), Instrument::Bass, 0.4, 0});
  const int sparkle[] = {91, 96, 100, 103};
  for (int i = 0; i < 4; ++i)
    addNote(t, Note{0.62 + i * 0.09, 0.1, m(sparkle[i]), Instrument::Chime, 0.12, 0});
  addNote(t, Note{0.56, 0.1, 0, Instrument::Kick, 0.4, 0});
}
// The picture standing alone after a clear: a soft rise and a few bells, under a second.
void reveal(Track& t) {
  addSweep(t, 0, 0.6, 260, 780, 0.22, 0, Instrument::Pad);
  const int bells[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) addNote(t, Note{0.08 + i * 0.11, 0.35, m(bells[i]), Instrument::Chime, 0.3, 0});
  addNoise(t, 0.05, 0.6, 6000, 12000, 0.04, 0, 13);
}
void padStep(Track& t) {
  addNote(t, Note{0, 0.02, m(91), Instrument::Pluck, 0.5, 0});
}
void timeOut(Track& t) {
  const int fall[] = {79, 78, 77, 76};
  for (int i = 0; i < 4; ++i) {
    double at = i * 0.32, len = i == 3 ? 0.7 : 0.26;
    addSweep(t, at, len, m(fall[i]) / 2, m(fall[i] - (i == 3 ? 3 : 1)) / 2, 0.35, 0, Instrument::Pad);
    addNote(t, Note{at, len, m(fall[i] - 12), Instrument::EPiano, 0.3, 0});
  }
}
void bagIn(Track& t) {
  addSweep(t, 0, 0.1, 400, 900, 0.4, 0, Instrument::Pluck);
  addNote(t, Note{0.1, 0.1, m(93), Instrument::Chime, 0.35, 0});
  addNote(t, Note{0.17, 0.15, m(98), Instrument::Chime, 0.3, 0});
}
void bagOut(Track& t) {
  addNote(t, Note{0.0, 0.1, m(98), Instrument::Chime, 0.3, 0});
  addNote(t, Note{0.08, 0.1, m(93), Instrument::Chime, 0.3, 0});
  addSweep(t, 0.12, 0.12, 900, 400, 0.35, 0, Instrument::Pluck);
}
void go(Track& t) {
  addSweep(t, 0, 0.18, 250, 700, 0.3, 0, Instrument::Pad);
  for (int n : {60, 67, 72, 76}) addNote(t, Note{0.16, 0.3, m(n), Instrument::EPiano, 0.25, 0});
  addNote(t, Note{0.16, 0.3, m(84), Instrument::Chime, 0.3, 0});
  addNote(t, Note{0.16, 0.1, 0, Instrument::Kick, 0.6, 0});
}

}  // namespace

void addEffectSounds(SoundMap& map) {
  map["sounds/FX/Button_01.mp3"] = [] { return render(0.25, button1); };
  map["sounds/FX/Button_02.mp3"] = [] { return render(0.3, button2); };
  map["sounds/FX/Draw_Miss.mp3"] = [] { return render(0.4, drawMiss); };
  map["sounds/FX/Draw_Touch_pen.mp3"] = [] { return render(0.3, drawPen); };
  map["sounds/FX/Draw_X.mp3"] = [] { return render(0.2, drawX); };
  map["sounds/FX/Item_Random.mp3"] = [] { return render(1.2, itemRandom); };
  map["sounds/FX/Item_Time_up.mp3"] = [] { return render(1.4, itemTime); };
  map["sounds/FX/Logic_Clear.mp3"] = [] { return render(2.6, logicClear, 0.85); };
  map["sounds/FX/Reveal.mp3"] = [] { return render(1.1, reveal); };
  map["sounds/FX/Pad_01.mp3"] = [] { return render(0.12, padStep, 0.6); };
  map["sounds/FX/Time_Out.mp3"] = [] { return render(2.4, timeOut); };
  map["sounds/FX/bag_in.mp3"] = [] { return render(0.8, bagIn); };
  map["sounds/FX/bag_out.mp3"] = [] { return render(0.8, bagOut); };
  map["sounds/FX/go_02.mp3"] = [] { return render(1.0, go, 0.85); };
}

const SoundMap& allSounds() {
  static const SoundMap map = [] {
    SoundMap m;
    addEffectSounds(m);
    addMusicSounds(m);
    return m;
  }();
  return map;
}

}  // namespace assetgen
