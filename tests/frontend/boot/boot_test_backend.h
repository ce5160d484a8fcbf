// A BIOS back end for tests: its image is a synthetic 512 KiB ROM whose
// identity is computed here, and its one routine draws through the GPU
// ports, lets a few frames pass and ends play.
#pragma once

#include <filesystem>
#include <vector>

#include "frontend/bios_check/bios_check.h"

namespace boot_test {

constexpr u32 kFrames = 5;
constexpr u32 kFinalRa = 0x80012344u;
constexpr u32 kFinalSp = 0x801FFF00u;
constexpr u32 kStackMark = 0xCAFEF00Du;
constexpr u32 kTracedTarget = 0x80010000u;

std::vector<u8> synthetic_rom();
// A registry of one selectable back end whose image is synthetic_rom().
BiosRegistry registry();
// What the routine saw: GPU status after drawing, and vblanks counted.
struct RunLog {
  u32 gpustat = 0;
  u64 vblanks = 0;
  bool ran = false;
};
const RunLog &run_log();

} // namespace boot_test
