// The guest routines the translated-code ratios run, their plain C++ twins
// and the MIPS words the interpreter runs for the same loop.
#pragma once

#include "core/cpu/cpu.h"
#include "translated/kit/xl_kit.h"

#include <vector>

namespace xlate_bench {

// Translated game routines (kit code), at addresses in the last pages of
// the game text window that hold no code of the game.
constexpr u32 kRegLoop = 0x8013A000u;  // v0 = mix of a0 .. 1, a0 turns
constexpr u32 kMemLoop = 0x8013A040u;  // v0 = mix of a1 words from a0
constexpr u32 kCaller = 0x8013A080u;   // a0 calls of kCallee, returns to s0's ra
constexpr u32 kCallee = 0x8013A0C0u;   // v0 += 1
constexpr u32 kCodeLo = 0x8013A000u, kCodeBytes = 0x100u;
// The same two through the BIOS table, in the last ROM page.
constexpr u32 kBiosCaller = 0xBFC7F000u;
constexpr u32 kBiosCallee = 0xBFC7F040u;
// Where the sine leaf of the game's math library is.
constexpr u32 kSine = 0x8010AEC8u;

// The rows of the routines above.
void add_rows(XlSink &s);

// Plain C++: the same loops over host data.
u32 plain_reg_loop(u32 n);
u32 plain_mem_loop(const u32 *words, u32 n);
s32 plain_sine(const s16 *quarter, u32 angle);

// kMemLoop as the MIPS words the interpreter runs.
std::vector<u32> mem_loop_words();

} // namespace xlate_bench
