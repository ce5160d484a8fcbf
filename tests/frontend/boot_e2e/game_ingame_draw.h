// What the in-game run must draw, worked out from the data the stage placed
// with a reference perspective transform of the test's own (the geometry
// coprocessor's documented arithmetic, not the runtime's): the packets the
// game's unlit four-register renderers write for one block of the world
// objects' model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_ingame_stage.h"

namespace game_ingame {

// The transform state a renderer relies on: rotation (4.12), translation,
// screen offset (16.16) and projection distance.
struct Transform {
  int32_t r[3][3];
  int32_t tr[3];
  int32_t ofx, ofy;
  uint16_t h;
  // The lighting: light directions, light colours (4.12), background colour.
  int32_t light[3][3], colours[3][3], bk[3];
  bool operator==(const Transform &) const = default;
};
std::string describe(const Transform &t);

// One vertex projected as the perspective transform does (sf 1, lm 0):
// the screen point and whether the transform reports an error (FLAG bit
// 31's summary of the bits one vertex can raise).
struct Projected {
  int16_t sx, sy;
  uint16_t sz;
  bool error;
  uint32_t q; // the division's quotient, which the depth cue takes
  bool depth_fault; // a division overflow or a depth outside 0..0xFFFF (FLAG bits 17, 18)
};
Projected project(const Transform &t, int16_t x, int16_t y, int16_t z);

// The depth cue of the depth-cued colour commands: the far colour and the
// factor (IR0) the last perspective transform left.
struct Cue {
  int32_t fc[3];
  int32_t ir0;
};

// The colour lighting a normal gives a material colour (sf 1, lm 1), as
// the lit renderers' colour commands make it: 24-bit RGB; with `cue`, moved
// towards the far colour as the depth-cued commands do.
uint32_t light(const Transform &t, int16_t nx, int16_t ny, int16_t nz, uint32_t rgb, const Cue *cue = nullptr);

// A packet as the GPU takes it: the GP0 words after the tag.
struct ExpectedPacket {
  std::vector<uint32_t> words, masks; // a word is compared under its mask
  std::vector<std::string> what;      // each word's name
};

// The kind each of the game's renderers of the world objects draws: the
// unlit ones of the four-register form (odd codes) and the lit ones (even
// codes); 0 for any other routine.
uint32_t own_renderer_code(uint32_t routine);
uint32_t lit_renderer_code(uint32_t routine);

// What the game's lit renderers add to the transform: the screen window a
// polygon must touch, and the depths (the largest screen depth / 4) below
// which a polygon is split by the subdivision library or made
// semi-transparent.
struct LitRules {
  int32_t window_x, window_y, subdivide_below, translucent_below;
};

// The packets a block of `count` records from `first` (in StageData::model)
// yields under transform t with the semi-transparency flag `semi`, in
// record order. Unlit (`lit` null): each polygon that projects without
// error and faces the viewer (corners 0, 1, 2 clockwise on the screen).
// Lit: each that faces the viewer and touches the window, its colours the
// lighting of the model's normal 0 on the row's material grey. `split` counts the polygons handed
// to the subdivision library instead, whose pieces are not worked out.
std::vector<ExpectedPacket> expected_block(const Transform &t, size_t first, uint32_t count, uint32_t semi,
                                           const LitRules *lit, uint32_t &split);

} // namespace game_ingame
