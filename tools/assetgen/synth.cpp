// The synthesizer (see synth.h).
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Sounds are computed sample by sample and summed into a track's two buffers through mixInto,
// which settles panning and the loop wrap in one place. Notes take their values from sampleOf and
// their rendered span from noteSpan, so a change to a tail's length touches both. The echo and the
// room work on what the track holds when they are called, so sounds added later stay dry. finish
// comes last, because it scales by the loudest sample it finds.
constexpr double kTau = 2 * M_PI;

// Attack-decay envelope with a release after the key is let go.
double envelope(double t, double length, double attack, double decayRate, double release) {
  double a = t < attack ? t / attack : 1.0;
  double body = a * std::exp(-decayRate * std::max(0.0, t - attack));
  if (t <= length) return body;
  // The body's level at the moment of letting go, so the release starts without a step. Letting go
  // during the attack counts too: length 0.001 with attack 0.002 gives 0.5.
  double atRelease =
      (length < attack ? length / attack : 1.0) * std::exp(-decayRate * std::max(0.0, length - attack));
  double k = 1.0 - (t - length) / release;
  return k <= 0 ? 0 : atRelease * k * k * std::exp(-decayRate * (t - length));
}

// A partial of frequency f; partials near or above the Nyquist limit would fold back as harsh
// inharmonic whistles, so they are left out.
double partial(double f, double t) {
  return f < 16000 ? std::sin(kTau * f * t) : 0.0;
}

double triangle(double phase) {
  double p = phase - std::floor(phase);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

// How long a note sounds after its key is let go.
double releaseTime(Instrument i) {
  switch (i) {
    case Instrument::MusicBox:
      return 1.6;
    case Instrument::Marimba:
      return 0.6;
    case Instrument::EPiano:
      return 0.9;
    case Instrument::Pad:
      return 0.8;
    case Instrument::Bass:
      return 0.12;
    case Instrument::Flute:
      return 0.12;
    case Instrument::Pluck:
      return 0.3;
    case Instrument::Chime:
      return 2.0;
    default:
      return 0.05;
  }
}

// Shaker and Snap step the noise state once per call, so their samples must be computed in order,
// one call for each frame.
double sampleOf(Instrument ins, double t, double length, double f, uint32_t& noise) {
  switch (ins) {
    case Instrument::MusicBox: {
      // noteSpan adds the same 0.4 s for the longer hold; if the two differ, the tail is cut short
      // or silence is rendered.
      double e = envelope(t, length + 0.4, 0.002, 2.2, releaseTime(ins));
      return e * (partial(f, t) + 0.35 * partial(2 * f, t) * std::exp(-4 * t) +
                  0.12 * partial(3.01 * f, t) * std::exp(-7 * t));
    }
    case Instrument::Marimba: {
      double e = envelope(t, length, 0.002, 5.0, releaseTime(ins));
      return e * (partial(f, t) + 0.3 * partial(3.93 * f, t) * std::exp(-14 * t) +
                  0.08 * partial(9.2 * f, t) * std::exp(-30 * t));
    }
    case Instrument::EPiano: {
      double e = envelope(t, length, 0.004, 1.3, releaseTime(ins));
      // Frequency modulation at the note's own pitch: the index falls from 1.85 at the strike
      // towards 0.25, so the tone starts bright and mellows.
      double index = 1.6 * std::exp(-3.5 * t) + 0.25;
      return e * std::sin(kTau * f * t + index * partial(f, t));
    }
    case Instrument::Pad: {
      double a = std::min(1.0, t / 0.35);
      double e = t <= length ? a : a * std::max(0.0, 1 - (t - length) / releaseTime(ins));
      // Detuned voices beat against each other: a 440 Hz note also sounds at 441.76 and 438.24 Hz.
      // Dividing their sum by 3 keeps it within -1..1.
      double v = triangle(f * t) + triangle(f * 1.004 * t + 0.3) + triangle(f * 0.996 * t + 0.6);
      return e * v / 3.0;
    }
    case Instrument::Bass: {
      double e = envelope(t, length, 0.006, 2.5, releaseTime(ins));
      return e * (partial(f, t) + 0.25 * partial(2 * f, t));
    }
    case Instrument::Flute: {
      double a = std::min(1.0, t / 0.05);
      double e = t <= length ? a : a * std::max(0.0, 1 - (t - length) / releaseTime(ins));
      double vib = 1 + 0.004 * partial(5.2, t) * std::min(1.0, t / 0.3);
      return e * (partial(f * vib, t) + 0.18 * partial(2 * f * vib, t));
    }
    case Instrument::Pluck: {
      double e = envelope(t, length, 0.001, 9.0, releaseTime(ins));
      return e * (partial(f, t) + 0.5 * partial(2 * f, t) * std::exp(-20 * t));
    }
    case Instrument::Chime: {
      double e = envelope(t, length + 0.5, 0.001, 1.6, releaseTime(ins));
      return e * (partial(f, t) + 0.4 * partial(2.76 * f, t) * std::exp(-3 * t) +
                  0.2 * partial(5.4 * f, t) * std::exp(-6 * t));
    }
    case Instrument::Kick: {
      double fk = 45 + 90 * std::exp(-30 * t);
      return std::exp(-11 * t) * partial(fk, t);
    }
    case Instrument::Shaker:
    case Instrument::Snap: {
      // This generator relies on unsigned overflow wrapping at 2^32. Its low bits repeat quickly,
      // so the next line drops eight of them and maps the other 24 to -1 up to just under 1.
      noise = noise * 1664525u + 1013904223u;
      double n = (noise >> 8) / double(1 << 24) * 2 - 1;
      double rate = ins == Instrument::Shaker ? 55.0 : 30.0;
      double a = std::min(1.0, t / 0.004);
      return a * std::exp(-rate * t) * n;
    }
  }
  return 0;
}

// The drums ignore the note's length and stop when their decay has sunk below one percent: for the
// Shaker, exp(-55 * 0.12) is about 0.0014.
double noteSpan(const Note& n) {
  switch (n.instrument) {
    case Instrument::Kick:
      return 0.45;
    case Instrument::Shaker:
      return 0.12;
    case Instrument::Snap:
      return 0.2;
    default:
      return n.length + releaseTime(n.instrument) + (n.instrument == Instrument::MusicBox ? 0.4 : 0);
  }
}

void mixInto(Track& t, size_t index, double v, double pan) {
  if (index >= t.frames()) {
    if (!t.wrap) return;
    index %= t.frames();
  }
  // Equal-power pan.
  double a = (pan + 1) * M_PI / 4;
  t.l[index] += static_cast<float>(v * std::cos(a));
  t.r[index] += static_cast<float>(v * std::sin(a));
}

// One-pole high-pass then low-pass over a buffer (used to shape noise).
void bandLimit(std::vector<double>& x, int rate, double lowHz, double highHz) {
  double aH = std::exp(-kTau * lowHz / rate), aL = std::exp(-kTau * highHz / rate);
  double prevIn = 0, hp = 0, lp = 0;
  for (double& v : x) {
    // The high-pass follows changes of the input, so a constant level dies away. prevIn must take
    // the raw sample before v is overwritten.
    hp = aH * (hp + v - prevIn);
    prevIn = v;
    lp = (1 - aL) * hp + aL * lp;
    v = lp;
  }
}

}  // namespace

Track::Track(double seconds, bool loop, int sampleRate) : rate(sampleRate), wrap(loop) {
  size_t n = static_cast<size_t>(std::llround(seconds * sampleRate));
  l.assign(n, 0.0f);
  r.assign(n, 0.0f);
}

double midiFreq(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void addNote(Track& t, const Note& n) {
  size_t start = static_cast<size_t>(std::llround(n.start * t.rate));
  size_t span = static_cast<size_t>(noteSpan(n) * t.rate);
  // Seeding from the start frame keeps the noise repeatable between runs, yet different for hits
  // at different times.
  uint32_t noise = static_cast<uint32_t>(start * 2654435761u + 17u);
  for (size_t i = 0; i < span; ++i) {
    double tt = double(i) / t.rate;
    mixInto(t, start + i, n.gain * sampleOf(n.instrument, tt, n.length, n.freq, noise), n.pan);
  }
}

void addSweep(Track& t, double start, double length, double f0, double f1, double gain, double pan,
              Instrument timbre) {
  size_t s0 = static_cast<size_t>(std::llround(start * t.rate));
  size_t span = static_cast<size_t>(length * t.rate);
  double phase = 0;
  for (size_t i = 0; i < span; ++i) {
    double u = double(i) / span;
    double f = f0 * std::pow(f1 / f0, u);
    // The phase, in cycles, is summed frame by frame because f keeps changing; the sine of kTau *
    // f * t would not sound at f.
    phase += f / t.rate;
    double e = std::sin(M_PI * u) * (timbre == Instrument::Pluck ? std::exp(-3 * u) : 1.0);
    double v = timbre == Instrument::Pad ? triangle(phase) * 0.8 : std::sin(kTau * phase);
    mixInto(t, s0 + i, gain * e * v, pan);
  }
}

void addNoise(Track& t, double start, double length, double lowHz, double highHz, double gain, double pan,
              uint32_t seed) {
  size_t s0 = static_cast<size_t>(std::llround(start * t.rate));
  size_t span = static_cast<size_t>(length * t.rate);
  std::vector<double> x(span);
  uint32_t st = seed * 2654435761u + 1u;
  for (double& v : x) {
    st = st * 1664525u + 1013904223u;
    v = (st >> 8) / double(1 << 24) * 2 - 1;
  }
  bandLimit(x, t.rate, lowHz, highHz);
  for (size_t i = 0; i < span; ++i) {
    double u = double(i) / span;
    double e = std::min(1.0, u * 12) * (1 - u) * (1 - u);
    mixInto(t, s0 + i, gain * e * x[i] * 2.5, pan);
  }
}

void addEcho(Track& t, double delay, double feedback, double mix) {
  size_t d = static_cast<size_t>(delay * t.rate), n = t.frames();
  if (d == 0 || d >= n) return;
  std::vector<float> dl = t.l, dr = t.r;  // the dry signal
  std::vector<float> wl(n, 0), wr(n, 0);  // the echoes, left and right swapped each repeat
  // A loop needs a second pass: during the first, the opening d frames read echoes from the end of
  // the buffers, which are still zero there.
  size_t passes = t.wrap ? 2 : 1;
  for (size_t p = 0; p < passes; ++p)
    for (size_t i = 0; i < n; ++i) {
      size_t j = (i + n - d) % n;
      bool fromPast = t.wrap || i >= d;
      float inL = fromPast ? dl[j] + wr[j] * float(feedback) : 0;
      float inR = fromPast ? dr[j] + wl[j] * float(feedback) : 0;
      // mix sits inside the feedback path and weakens later repeats too: with mix 0.4 and feedback
      // 0.5 the first echo has level 0.4, the second 0.4 * 0.5 * 0.4 = 0.08.
      wl[i] = inR * float(mix);
      wr[i] = inL * float(mix);
    }
  for (size_t i = 0; i < n; ++i) {
    t.l[i] += wl[i];
    t.r[i] += wr[i];
  }
}

void addRoom(Track& t, double size, double mix) {
  // Four feedback combs per side with a slight spread, as a soft room.
  static const double kCombs[4] = {0.0297, 0.0371, 0.0411, 0.0437};
  size_t n = t.frames();
  for (int side = 0; side < 2; ++side) {
    std::vector<float>& ch = side == 0 ? t.l : t.r;
    std::vector<float> dry = ch, wet(n, 0);
    for (double c : kCombs) {
      // The right side's combs are 0.0011 s longer, so the sides differ: with size 1 at 44100 Hz
      // the first comb is 1309 frames left, 1358 right.
      size_t d = static_cast<size_t>((c * size + side * 0.0011) * t.rate);
      if (d == 0 || d >= n) continue;
      std::vector<float> buf(n, 0);
      float fb = 0.72f;
      size_t passes = t.wrap ? 3 : 1;
      for (size_t p = 0; p < passes; ++p)
        for (size_t i = 0; i < n; ++i) {
          bool fromPast = t.wrap || i >= d;
          size_t j = (i + n - d) % n;
          // Assigning instead of adding keeps further passes from stacking up the dry signal; they
          // just carry the tail across the loop point.
          buf[i] = dry[i] + (fromPast ? buf[j] * fb : 0);
        }
      for (size_t i = 0; i < n; ++i) wet[i] += buf[i] - dry[i];
    }
    for (size_t i = 0; i < n; ++i) ch[i] = dry[i] + wet[i] * float(mix / 4);
  }
}

Sound finish(const Track& t, int channels, double peak) {
  Sound s;
  s.rate = t.rate;
  s.channels = channels;
  s.loop = t.wrap;
  // The small floor avoids a division by zero, so a silent track stays silent.
  double top = 1e-9;
  for (size_t i = 0; i < t.frames(); ++i)
    top = std::max({top, double(std::fabs(t.l[i])), double(std::fabs(t.r[i]))});
  double k = peak / top;
  // A one-shot sound fades out over its last 30 % so it always ends in silence (no click when
  // a tail is cut); a loop keeps every sample, its end runs into its start.
  size_t fade = t.wrap ? 0 : std::max<size_t>(static_cast<size_t>(0.03 * t.rate), t.frames() * 3 / 10);
  s.samples.reserve(t.frames() * channels);
  for (size_t i = 0; i < t.frames(); ++i) {
    size_t left = t.frames() - i;
    double g = k;
    // left - 1 is 0 on the last frame, which makes its gain exactly zero. For a loop fade is 0 and
    // left is at least 1, so this is skipped.
    if (left <= fade) g *= 0.5 - 0.5 * std::cos(M_PI * double(left - 1) / double(fade));
    // channels must be 1 or 2: any other value would be stored in the Sound but still produce one
    // sample per frame.
    if (channels == 2) {
      s.samples.push_back(static_cast<float>(t.l[i] * g));
      s.samples.push_back(static_cast<float>(t.r[i] * g));
    } else {
      s.samples.push_back(static_cast<float>((t.l[i] + t.r[i]) * 0.5 * g));
    }
  }
  return s;
}

}  // namespace assetgen
