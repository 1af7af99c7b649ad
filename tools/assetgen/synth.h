// A small additive/FM synthesizer: instruments are functions of time since the note began, notes
// are mixed into a stereo track, and tracks that loop wrap every note tail (and every echo) around
// their end, so the last sample joins the first without a step.
#pragma once

#include <cstdint>
#include <vector>

#include "sound.h"

namespace assetgen {

enum class Instrument { MusicBox, Marimba, EPiano, Pad, Bass, Flute, Pluck, Kick, Shaker, Snap, Chime };

struct Track {
  int rate = 44100;
  bool wrap = false;        // note tails past the end continue at the start
  std::vector<float> l, r;  // one buffer per channel

  Track(double seconds, bool loop, int sampleRate = 44100);
  size_t frames() const { return l.size(); }
};

struct Note {
  double start;   // seconds
  double length;  // seconds the key is held
  double freq;    // Hz (ignored by the drums)
  Instrument instrument;
  double gain = 0.5;
  double pan = 0.0;  // -1 left .. +1 right
};

double midiFreq(double midi);

// Mixes one note into the track (its release tail included).
void addNote(Track& t, const Note& n);
// A frequency sweep from f0 to f1 (exponential) with a soft envelope, for effects.
void addSweep(Track& t, double start, double length, double f0, double f1, double gain, double pan,
              Instrument timbre);
// Filtered noise burst between low and high cut-offs (Hz), for swishes and scratches.
void addNoise(Track& t, double start, double length, double lowHz, double highHz, double gain, double pan,
              uint32_t seed);

// A stereo echo (delay seconds, feedback) and a small room; on a wrapping track both run over
// two periods so the effect tails are continuous across the loop point.
void addEcho(Track& t, double delay, double feedback, double mix);
void addRoom(Track& t, double size, double mix);

// Scales to the given peak and hands the samples over as a Sound (mono averages the channels).
Sound finish(const Track& t, int channels, double peak);

}  // namespace assetgen
