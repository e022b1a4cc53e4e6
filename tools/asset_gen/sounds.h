// The game's sounds, synthesised: short effects and a looping background tune, written as 16-bit WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace delve::art {

constexpr int kSampleRate = 22050;

// Samples of the named sound, or empty when no sound has that name.
std::vector<std::int16_t> synthesize(const std::string& name);
bool writeSound(const std::string& name, const std::filesystem::path& file);

}  // namespace delve::art
