// What the stage objects' blocks of the normal-array form must hold: the
// packets the 3D library's plain renderers make of the placed model, by
// the lighting the object's column chooses, under the depth cue the
// library's start-up leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_ingame_draw.h"

namespace game_ingame {

// How a plain renderer colours its packets: as the record stores them, lit
// (NCCS/NCCT) or lit and depth-cued (NCDS/NCDT).
enum class Lighting { stored, lit, cued };
struct LibraryRenderer {
  uint32_t code; // the kind it draws (an even code)
  Lighting lighting;
};
// The library's plain renderer of the normal-array form at `routine`;
// false for any other routine.
bool library_renderer(uint32_t routine, LibraryRenderer &out);

// The depth-cue state: far colour and coefficients.
struct DepthCue {
  int32_t fc[3];
  int32_t dqa, dqb;
  bool operator==(const DepthCue &) const = default;
};
// The library's GTE start-up: black far colour, DQA -4194, DQB 0x1400000.
constexpr DepthCue kLibraryDepthCue = {{0, 0, 0}, -4194, 0x1400000};
std::string describe(const DepthCue &c);

// The packets a block of `count` records from `first` (in StageData::model)
// yields under transform t with the semi-transparency flag `semi`, drawn by
// a plain renderer of the given lighting: each polygon that projects
// without error and whose corners 0, 1, 2 run clockwise on the screen.
std::vector<ExpectedPacket> expected_library_block(const Transform &t, const DepthCue &cue, size_t first, uint32_t count,
                                                   uint32_t semi, Lighting lighting);

// The library's subdivision-capable renderers, by where their colours come
// from: lit, lit and depth-cued, as the normal-array record stores them
// (or the neutral grey of a textured one), the four-register record's own.
enum class Source { lit, cued, stored, own };
struct SubdividingRenderer {
  uint32_t code; // the kind it draws (odd for the four-register form)
  Source source;
};
bool subdividing_renderer(uint32_t routine, SubdividingRenderer &out);

// The packets the subdivision library writes for such a block under
// `levels` split levels: each polygon whose corners 0, 1, 2 run clockwise
// is split at its edge midpoints (and, for a quad, its centre), down to the
// last level, whose pieces are written; the polygon and every piece of an
// earlier level is dropped when all its corners lie nearer than H / 2 or
// beyond one edge of the clip rectangle (half sizes about the screen
// offset). Colour words after a packet's first are compared without their
// top byte, which the library leaves as the work area held it.
std::vector<ExpectedPacket> expected_subdivided_block(const Transform &t, const DepthCue &cue, size_t first,
                                                      uint32_t count, uint32_t semi, Source source, uint32_t levels,
                                                      int32_t half_width, int32_t half_height);

} // namespace game_ingame
