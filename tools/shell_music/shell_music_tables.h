// The music player's tables in the shell's initialised data: the effect
// steps by code, the period of every note at each finetune and the
// modulation wave. The image generator writes them and the player's tests
// load them.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

namespace shell_music {

// Guest addresses of the tables and of the two words behind them.
constexpr uint32_t kTickEffects = 0x8004372Cu, kRowEffects = 0x80043768u, kExtEffects = 0x8004379Cu;
constexpr uint32_t kPeriods = 0x800437D4u, kWaveTable = 0x80043C54u;
constexpr uint32_t kEnabled = 0x80043D3Cu, kMasterVolume = 0x80043D40u;

constexpr uint32_t kNextChannel = 0x80032C1Cu; // per-tick: nothing to do
constexpr uint32_t kRowContinue = 0x80033834u; // row start: nothing to do

// Per-tick steps of codes 0-14.
constexpr std::array<uint32_t, 15> kTickEffectSteps = {
    0x80032BA4u, 0x80032C74u, 0x80032C98u, 0x80032D14u, 0x80032DF8u, 0x80032CB8u, 0x80032D9Cu, 0x80032EA8u,
    kNextChannel, kNextChannel, 0x80032FA0u, kNextChannel, kNextChannel, kNextChannel, 0x80032FDCu};
// Row-start handlers of codes 3-15.
constexpr std::array<uint32_t, 13> kRowEffectSteps = {
    0x80033800u, 0x80033848u, kRowContinue, kRowContinue, 0x80033884u, kRowContinue, 0x800338C0u,
    kRowContinue, 0x800338D0u, 0x800338F0u, 0x80033950u, 0x80033970u, 0x80033ADCu};
// Extended handlers of sub-codes 1-14.
constexpr std::array<uint32_t, 14> kExtEffectSteps = {
    0x800339A0u, 0x800339F4u, kRowContinue, 0x80033A00u, 0x80033A18u, 0x80033A30u, 0x80033A68u,
    kRowContinue, kRowContinue, 0x80033A80u, 0x80033AACu, kRowContinue, kRowContinue, 0x80033AD4u};

// 16 finetune rows of 36 notes: three octaves down the semitone ladder from
// 856; finetune 1-7 raise the pitch by that many eighths of a semitone,
// 8-15 lower it by 8 down to 1 eighth.
inline std::array<uint16_t, 16 * 36> periods() {
  std::array<uint16_t, 16 * 36> out{};
  for (int f = 0; f < 16; ++f) {
    const int eighths = f < 8 ? f : f - 16;
    for (int n = 0; n < 36; ++n)
      out[(size_t)(f * 36 + n)] = (uint16_t)std::lround(856.0 * std::exp2(-(n * 8 + eighths) / 96.0));
  }
  return out;
}

// Magnitudes of the first half of a sine, 0 to 255.
inline std::array<uint8_t, 32> wave_table() {
  std::array<uint8_t, 32> out{};
  for (int i = 0; i < 32; ++i) out[(size_t)i] = (uint8_t)std::lround(255.0 * std::sin(M_PI * i / 32.0));
  return out;
}

// The master volume factor (a voice level of 0x4000 plays at 0x3000) and the
// section poll's flag as the shell starts.
constexpr uint32_t kMasterVolumeValue = 0xC000u;
constexpr uint32_t kEnabledValue = 1;

} // namespace shell_music
