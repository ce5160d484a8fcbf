// Model-data fixtures shared by the dispatcher and walker tests: a plausible
// mapping of kind codes (the GPU command family, bit 0 the four-register
// form) to the routines' cases. The game's own tables may map otherwise.
#pragma once
#include "tests/support/guest_harness.h"

#include <array>
#include <utility>

namespace model_dispatch_test {

// One dispatcher case: its kind code, entry, slot (offset from the table
// base, for half 0 and column 0, with the step per half and per column) and
// record size; flagged kinds give the per-vertex-colour slot and size too.
struct DrawCase {
  u8 mode;
  u32 entry;
  bool four; // four-register form
  u32 slot, half_step, column_step, size;
  bool flagged;
  u32 flag_slot, flag_size;
};

constexpr std::array<DrawCase, 16> kDrawCases = {{
    {0x20, 0x80116704u, false, 0x00, 12, 4, 16, true, 0x100, 24},
    {0x21, 0x80116AECu, true, 0x18, 4, 0, 16, false, 0, 0},
    {0x24, 0x80116778u, false, 0x40, 12, 4, 24, false, 0, 0},
    {0x25, 0x80116BC8u, true, 0x58, 4, 0, 28, false, 0, 0},
    {0x28, 0x801168E8u, false, 0x80, 12, 4, 20, true, 0x118, 32},
    {0x29, 0x80116B18u, true, 0x98, 4, 0, 16, false, 0, 0},
    {0x2C, 0x80116994u, false, 0xC0, 12, 4, 32, false, 0, 0},
    {0x2D, 0x80116CBCu, true, 0xD8, 4, 0, 32, false, 0, 0},
    {0x30, 0x801167BCu, false, 0x20, 12, 4, 20, true, 0x10C, 28},
    {0x31, 0x80116B6Cu, true, 0x38, 4, 0, 24, false, 0, 0},
    {0x34, 0x80116884u, false, 0x60, 12, 4, 28, false, 0, 0},
    {0x35, 0x80116C18u, true, 0x78, 4, 0, 36, false, 0, 0},
    {0x38, 0x801169D8u, false, 0xA0, 12, 4, 24, true, 0x124, 36},
    {0x39, 0x80116C6Cu, true, 0xB8, 4, 0, 28, false, 0, 0},
    {0x3C, 0x80116A84u, false, 0xE0, 12, 4, 36, false, 0, 0},
    {0x3D, 0x80116D10u, true, 0xF8, 4, 0, 44, false, 0, 0},
}};
constexpr u32 kDrawReport = 0x80116D74u;

// The walker's case per kind code (the same codes), and its report case.
constexpr std::array<std::pair<u8, u32>, 16> kGroupCases = {{
    {0x20, 0x80116468u}, {0x21, 0x801164ACu}, {0x24, 0x80116474u}, {0x25, 0x80116488u},
    {0x28, 0x80116490u}, {0x29, 0x801164ACu}, {0x2C, 0x8011649Cu}, {0x2D, 0x8011649Cu},
    {0x30, 0x8011647Cu}, {0x31, 0x80116474u}, {0x34, 0x80116488u}, {0x35, 0x801164C8u},
    {0x38, 0x801164BCu}, {0x39, 0x80116488u}, {0x3C, 0x801164C8u}, {0x3D, 0x801164B4u},
}};
constexpr u32 kGroupReport = 0x801164D0u;

} // namespace model_dispatch_test
