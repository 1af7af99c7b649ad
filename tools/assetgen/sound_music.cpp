// The two background tunes. Each is written as a melody line in note names with lengths in eighth
// notes, a chord per bar for the accompaniment and a bass line, rendered on a looping track whose
// length is a whole number of beats (and of samples per beat), so it repeats without a seam.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "sound.h"
#include "synth.h"

namespace assetgen {
namespace {

// "C5" -> 72, "F#4" -> 66, "Bb3" -> 58.
int noteNumber(const std::string& name) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = kSemitone[std::toupper(name[0]) - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') n += 1, ++i;
  if (i < name.size() && name[i] == 'b') n -= 1, ++i;
  int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + n;
}

struct Line {
  std::string text;  // "E5:2 G5:2 R:2 ..." lengths in eighths
  Instrument instrument;
  double gain, pan, octaveShift = 0;
};

void addLine(Track& t, const Line& line, double eighth, double holdFactor) {
  // Bar lines are only for the reader.
  std::string text = line.text;
  for (char& ch : text)
    if (ch == '|') ch = ' ';
  std::istringstream in(text);
  std::string token;
  double at = 0;
  while (in >> token) {
    size_t colon = token.find(':');
    double len = std::stod(token.substr(colon + 1));
    std::string pitch = token.substr(0, colon);
    if (pitch != "R") {
      double f = midiFreq(noteNumber(pitch) + 12 * line.octaveShift);
      addNote(t, Note{at * eighth, len * eighth * holdFactor, f, line.instrument, line.gain, line.pan});
    }
    at += len;
  }
}

// Chords: one per bar, its notes held for the bar (pad) or broken into eighths (arpeggio).
void addChords(Track& t, const std::vector<std::string>& bars, double eighth, bool arpeggio, double gain) {
  for (size_t b = 0; b < bars.size(); ++b) {
    std::istringstream in(bars[b]);
    std::vector<int> notes;
    std::string n;
    while (in >> n) notes.push_back(noteNumber(n));
    double barStart = b * 8 * eighth;
    if (!arpeggio) {
      for (size_t i = 0; i < notes.size(); ++i)
        addNote(t,
                Note{barStart, 8 * eighth * 0.96, midiFreq(notes[i]), Instrument::Pad, gain, -0.4 + 0.4 * i});
      continue;
    }
    static const int kPattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int e = 0; e < 8; ++e) {
      int k = kPattern[e] % static_cast<int>(notes.size());
      addNote(t,
              Note{barStart + e * eighth, eighth * 0.9, midiFreq(notes[k]), Instrument::EPiano, gain, 0.35});
    }
  }
}

// Soft drums: kick on beats 1 and 3, a snap on 2 and 4, shaker eighths.
void addDrums(Track& t, int bars, double eighth, double gain) {
  for (int b = 0; b < bars; ++b)
    for (int e = 0; e < 8; ++e) {
      double at = (b * 8 + e) * eighth;
      if (e == 0 || e == 4) addNote(t, Note{at, 0.1, 0, Instrument::Kick, gain * 0.9, 0});
      if (e == 2 || e == 6) addNote(t, Note{at, 0.1, 0, Instrument::Snap, gain * 0.25, 0.1});
      addNote(t, Note{at, 0.05, 0, Instrument::Shaker, gain * (e % 2 ? 0.12 : 0.08), -0.3});
    }
}

// Menus: a bright music-box tune in C major, 90 beats a minute, 16 bars (42.7 s).
Sound mainTheme() {
  const double beat = 29400.0 / 44100.0, eighth = beat / 2;  // 29400 samples per beat
  const int bars = 16;
  Track t(bars * 4 * beat, true);
  Line melody{
      "E5:2 G5:2 C6:2 G5:2 | A5:3 G5:1 E5:4 | F5:2 A5:2 C6:2 A5:2 | G5:4 D5:2 B4:2 |"
      "E5:2 G5:2 C6:2 E6:2 | D6:3 C6:1 A5:4 | F5:2 A5:2 G5:2 B5:2 | C6:6 R:2 |"
      "A5:2 C6:2 F6:3 E6:1 | D6:2 B5:2 G5:4 | G5:2 B5:2 E6:3 D6:1 | C6:2 A5:2 E5:4 |"
      "F5:2 A5:2 D6:2 C6:2 | B5:2 D6:2 G5:4 | E5:2 G5:2 A5:2 C6:2 | D6:3 C6:1 B5:2 G5:2",
      Instrument::MusicBox, 0.30, 0.15};
  Line counter{
      "R:4 E5:2 G5:2 | R:4 C5:4 | R:4 A4:2 C5:2 | R:4 B4:4 | R:4 G5:2 E5:2 | R:4 E5:4 | R:4 D5:4 | R:4 G5:2 "
      "E5:2 |"
      "R:4 C5:4 | R:4 D5:4 | R:4 B4:4 | R:4 C5:4 | R:4 A4:4 | R:4 B4:4 | R:4 C5:4 | R:4 D5:2 B4:2",
      Instrument::Marimba, 0.16, -0.35};
  Line bass{
      "C3:4 G2:4 | A2:4 E2:4 | F2:4 C3:4 | G2:4 D2:4 | C3:4 G2:4 | A2:4 E2:4 | D2:4 G2:4 | C3:4 G2:4 |"
      "F2:4 C3:4 | G2:4 D3:4 | E2:4 B2:4 | A2:4 E2:4 | D2:4 A2:4 | G2:4 D2:4 | E2:4 F2:4 | G2:4 G2:2 B2:2",
      Instrument::Bass, 0.34, 0.0};
  std::vector<std::string> chords = {"C4 E4 G4", "A3 C4 E4", "F3 A3 C4", "G3 B3 D4", "C4 E4 G4", "A3 C4 E4",
                                     "D4 F4 A4", "C4 E4 G4", "F3 A3 C4", "G3 B3 D4", "E3 G3 B3", "A3 C4 E4",
                                     "D4 F4 A4", "G3 B3 D4", "E4 G4 C5", "G3 B3 F4"};
  addLine(t, melody, eighth, 0.9);
  addLine(t, counter, eighth, 0.9);
  addLine(t, bass, eighth, 0.85);
  addChords(t, chords, eighth, true, 0.07);
  addChords(t, chords, eighth, false, 0.05);
  addDrums(t, bars, eighth, 0.22);
  addEcho(t, beat * 0.75, 0.3, 0.22);
  addRoom(t, 1.0, 0.25);
  return finish(t, 2, 0.85);
}

// Play: a calm electric-piano piece in F, 75 beats a minute, 12 bars (38.4 s), light enough to think over.
Sound ingameTheme() {
  const double beat = 35280.0 / 44100.0, eighth = beat / 2;  // 35280 samples per beat
  const int bars = 12;
  Track t(bars * 4 * beat, true);
  std::vector<std::string> chords = {"F3 A3 C4 E4", "E3 G3 B3 D4", "D3 F3 A3 C4", "C3 E3 G3 B3",
                                     "F3 A3 C4 E4", "E3 G3 B3 D4", "D3 F3 A3 C4", "G3 B3 D4 F4",
                                     "A3 C4 E4 G4", "F3 A3 C4 E4", "D3 F3 A3 C4", "G3 B3 D4 F4"};
  Line melody{
      "A5:3 G5:1 E5:4 | G5:3 F5:1 D5:4 | F5:2 E5:2 C5:2 A4:2 | B4:6 R:2 |"
      "A5:3 C6:1 A5:2 G5:2 | G5:3 B5:1 G5:2 E5:2 | F5:2 A5:2 C6:2 F5:2 | G5:6 R:2 |"
      "E5:2 A5:2 C6:2 B5:2 | A5:3 G5:1 F5:4 | D5:2 F5:2 A5:2 C6:2 | B5:4 G5:2 R:2",
      Instrument::Flute, 0.16, 0.2};
  Line bells{
      "R:6 C6:2 | R:6 B5:2 | R:6 A5:2 | R:6 G5:2 | R:6 E6:2 | R:6 D6:2 | R:6 C6:2 | R:6 D6:2 |"
      "R:6 E6:2 | R:6 C6:2 | R:6 A5:2 | R:6 F5:2",
      Instrument::Chime, 0.08, -0.45};
  Line bass{"F2:8 | E2:8 | D2:8 | C2:8 | F2:8 | E2:8 | D2:8 | G2:8 | A2:8 | F2:8 | D2:8 | G2:6 G2:2",
            Instrument::Bass, 0.3, 0.0};
  addChords(t, chords, eighth, true, 0.09);
  addChords(t, chords, eighth, false, 0.05);
  addLine(t, melody, eighth, 0.95);
  addLine(t, bells, eighth, 1.0);
  addLine(t, bass, eighth, 0.95);
  for (int b = 0; b < bars; ++b)
    for (int e = 0; e < 8; ++e)
      addNote(t, Note{(b * 8 + e) * eighth, 0.05, 0, Instrument::Shaker, e % 2 ? 0.03 : 0.02, 0.3});
  addEcho(t, beat * 1.5, 0.35, 0.25);
  addRoom(t, 1.3, 0.3);
  return finish(t, 2, 0.8);
}

}  // namespace

void addMusicSounds(SoundMap& map) {
  map["sounds/BGM/QuiltWorld_BGM_Main.mp3"] = mainTheme;
  map["sounds/BGM/QuiltWorld_BGM_Ingame.mp3"] = ingameTheme;
}

}  // namespace assetgen
