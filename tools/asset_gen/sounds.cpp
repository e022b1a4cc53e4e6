/*
 * Builds sounds from formulas and writes them as mono WAV files. synthesize() picks a recipe by
 * name; the recipe adds notes and noise into a Mix, where overlapping parts simply sum, and
 * Mix::finish scales the result to a chosen peak and rounds it to 16 bits. The noise comes from a
 * generator seeded with the sound's name, so the order of draws within a recipe is part of how it
 * sounds. writeSound() treats an empty result as an unknown name and creates no file.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "raster.h"

namespace delve::art {
namespace {

constexpr double kTau = 2 * M_PI;

// Note 69 is the A at 440 Hz and twelve steps double the pitch, so 81 gives 880.
double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A soft square: odd harmonics only, so it carries no offset.
double softSquare(double phase) {
  return std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 * 0.6;
}

// Runs from 1 at phase 0 through -1 at half a turn and back. It therefore starts at full height,
// and the envelope's attack is what prevents a click. The phase must not be negative, as fmod
// would keep the sign.
double triangle(double phase) {
  const double t = std::fmod(phase / kTau, 1.0);
  return 4 * std::fabs(t - 0.5) - 1;
}

// Attack, then exponential decay, and a short release so that every note ends exactly at zero.
double envelope(double t, double length, double attack, double decay) {
  if (t < 0 || t >= length) return 0;
  const double a = std::min(1.0, t / attack);
  // The release covers the last 10 ms: 5 ms before the end the factor is 0.5. Decay is the time to
  // fall to about 37 percent, not to silence.
  const double release = std::min(1.0, (length - t) / 0.01);
  return a * std::exp(-t / decay) * release;
}

struct Mix {
  std::vector<double> s;
  explicit Mix(double seconds) : s(std::size_t(seconds * kSampleRate), 0.0) {}

  template <class Wave>
  void note(double start, double length, double hz, double gain, double attack, double decay, Wave wave) {
    const std::size_t from = std::size_t(start * kSampleRate);
    const std::size_t n = std::size_t(length * kSampleRate);
    // A note that runs past the end of the buffer is cut there.
    for (std::size_t i = 0; i < n && from + i < s.size(); ++i) {
      const double t = double(i) / kSampleRate;
      // Time counts from the note's own start, so its phase begins at 0. The wave gets both phase
      // and time and may ignore either.
      s[from + i] += gain * envelope(t, length, attack, decay) * wave(kTau * hz * t, t);
    }
  }

  std::vector<std::int16_t> finish(double peak) const {
    // The tiny floor avoids dividing by zero when the mix is silent.
    double top = 1e-9;
    for (double v : s) top = std::max(top, std::fabs(v));
    std::vector<std::int16_t> out(s.size());
    // Gains in a recipe are only relative, because the loudest sample is brought to the peak: 0.55
    // becomes 18022. A peak above 1 would not fit 16 bits.
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = std::int16_t(std::lround(s[i] / top * peak * 32767));
    return out;
  }
};

std::vector<std::int16_t> coinJingle() {
  Mix m(0.42);
  auto bell = [](double p, double) { return std::sin(p) + 0.3 * std::sin(2 * p) + 0.15 * softSquare(p); };
  m.note(0.00, 0.16, noteHz(83), 0.7, 0.002, 0.06, bell);  // B5
  m.note(0.07, 0.35, noteHz(88), 0.8, 0.002, 0.11, bell);  // E6
  // The glint an octave up stays a pure sine: its overtones would fold back below the Nyquist limit.
  m.note(0.07, 0.35, noteHz(100), 0.15, 0.002, 0.05, [](double p, double) { return std::sin(p); });
  return m.finish(0.55);
}

std::vector<std::int16_t> softCancel() {
  Mix m(0.3);
  auto buzz = [](double p, double t) { return triangle(p) * 0.8 + 0.2 * softSquare(p) * std::exp(-t * 20); };
  m.note(0.00, 0.12, 233, 0.8, 0.004, 0.08, buzz);
  m.note(0.11, 0.18, 175, 0.8, 0.004, 0.08, buzz);
  return m.finish(0.45);
}

std::vector<std::int16_t> punch(Rng& rng) {
  Mix m(0.2);
  // A falling thump under a short burst of filtered noise.
  m.note(0.0, 0.2, 1.0, 1.0, 0.001, 0.05, [](double, double t) {
    return std::sin(kTau * (55 * t + 5 * (1 - std::exp(-t * 25))));  // 180 Hz falling to 55
  });
  double low = 0;
  for (std::size_t i = 0; i < std::size_t(0.06 * kSampleRate); ++i) {
    const double t = double(i) / kSampleRate;
    // Moving 35 percent of the way to each new random value smooths the noise and takes off its
    // highs.
    low += (double(rng.uniform(-1, 1)) - low) * 0.35;
    m.s[i] += 0.6 * low * envelope(t, 0.06, 0.0005, 0.015);
  }
  return m.finish(0.7);
}

std::vector<std::int16_t> clink(Rng& rng) {
  Mix m(0.32);
  // Rows hold frequency, gain and decay. The frequencies are not whole multiples of the lowest,
  // which gives a metallic ring, and the higher ones die away sooner.
  const double partials[][3] = {
      {1870, 0.6, 0.09}, {2950, 0.4, 0.06}, {4410, 0.25, 0.04}, {6200, 0.12, 0.025}};
  for (const auto& p : partials)
    m.note(0, 0.32, p[0], p[1], 0.0008, p[2], [](double ph, double) { return std::sin(ph); });
  for (std::size_t i = 0; i < std::size_t(0.01 * kSampleRate); ++i)
    m.s[i] += 0.4 * double(rng.uniform(-1, 1)) * envelope(double(i) / kSampleRate, 0.01, 0.0005, 0.003);
  return m.finish(0.5);
}

struct Tone {
  int midi;  // 0 for a rest
  int eighths;
};

// 16 bars of 4/4 at 120 beats a minute: exactly 32 seconds, so the loop falls on a bar line.
std::vector<std::int16_t> backgroundTune(Rng& rng) {
  constexpr double kEighth = 0.25;
  constexpr int kBars = 16;
  Mix m(kBars * 8 * kEighth);
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
  // Each phrase must add up to 32 eighths, or four bars; otherwise the melody drifts away from the
  // chords, which are placed by bar number.
  const std::vector<Tone> phraseA = {{76, 2}, {79, 2}, {84, 2}, {79, 2}, {81, 3}, {79, 1}, {76, 2}, {72, 2},
                                     {77, 2}, {81, 2}, {84, 2}, {81, 1}, {79, 1}, {79, 4}, {74, 2}, {0, 2}};
  const std::vector<Tone> phraseB = {{84, 3}, {83, 1}, {79, 2}, {76, 2}, {76, 2}, {81, 2}, {84, 2}, {88, 2},
                                     {86, 3}, {84, 1}, {81, 2}, {77, 2}, {79, 2}, {83, 2}, {86, 4}};
  const std::vector<Tone> phraseEnd = {{76, 2}, {79, 2}, {84, 2}, {79, 2}, {81, 3}, {79, 1}, {76, 2}, {72, 2},
                                       {77, 2}, {81, 2}, {79, 2}, {77, 2}, {74, 2}, {71, 2}, {67, 4}};
  auto lead = [](double p, double t) {
    return std::sin(p + 0.08 * std::sin(kTau * 5.5 * t)) + 0.2 * std::sin(2 * p);
  };
  auto arp = [](double p, double) { return softSquare(p); };
  auto bass = [](double p, double) { return triangle(p); };
  double at = 0;
  for (const auto* phrase : {&phraseA, &phraseA, &phraseB, &phraseEnd})
    for (const Tone& tone : *phrase) {
      const double len = tone.eighths * kEighth;
      // Stopping 20 ms early separates repeated notes. A rest only moves the time on.
      if (tone.midi) m.note(at, len - 0.02, noteHz(tone.midi), 0.32, 0.015, 0.6, lead);
      at += len;
    }
  for (int bar = 0; bar < kBars; ++bar) {
    const int* c = chords[bar % 4];
    const double bt = bar * 8 * kEighth;
    const int arpOrder[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int e = 0; e < 8; ++e) {
      // Step 3 stands for the chord's first note an octave up, so the C bar plays 60, 64, 67, 72,
      // 67, 64, 60, 64.
      const int pitch = arpOrder[e] == 3 ? c[0] + 12 : c[arpOrder[e]];
      m.note(bt + e * kEighth, kEighth - 0.01, noteHz(pitch), 0.09, 0.005, 0.12, arp);
    }
    const int bassLine[4] = {c[0] - 24, c[2] - 24, c[0] - 12, c[2] - 24};
    for (int q = 0; q < 4; ++q)
      m.note(bt + q * 2 * kEighth, 2 * kEighth - 0.03, noteHz(bassLine[q]), 0.2, 0.01, 0.35, bass);
    // A whisper of hi-hat on the off-beats.
    for (int e = 1; e < 8; e += 2) {
      const std::size_t from = std::size_t((bt + e * kEighth) * kSampleRate);
      double prev = 0;
      for (std::size_t i = 0; i < std::size_t(0.03 * kSampleRate); ++i) {
        // The difference between neighbouring random values keeps mainly the high frequencies,
        // which makes the hiss of a cymbal.
        const double n = double(rng.uniform(-1, 1)), hi = n - prev;
        prev = n;
        m.s[from + i] += 0.035 * hi * envelope(double(i) / kSampleRate, 0.03, 0.001, 0.01);
      }
    }
  }
  return m.finish(0.6);
}

}  // namespace

std::vector<std::int16_t> synthesize(const std::string& name) {
  Rng rng(name);
  if (name == "cash1") return coinJingle();
  if (name == "cancel") return softCancel();
  if (name == "hit1") return punch(rng);
  if (name == "mine") return clink(rng);
  if (name == "backsound") return backgroundTune(rng);
  return {};
}

bool writeSound(const std::string& name, const std::filesystem::path& file) {
  const std::vector<std::int16_t> pcm = synthesize(name);
  if (pcm.empty()) return false;
  std::ofstream f(file, std::ios::binary);
  // Shifting the bytes out low end first gives WAV's order on any machine.
  auto u32 = [&](std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    f.write(b, 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    f.write(b, 2);
  };
  const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (std::int16_t v : pcm) u16(std::uint16_t(v));
  return bool(f);
}

}  // namespace delve::art
