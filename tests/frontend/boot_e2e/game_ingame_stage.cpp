#include "tests/frontend/boot_e2e/game_ingame_stage.h"

#include <array>
#include <stdexcept>

#include "tests/translated/game/model_dispatch/primitive_layout.h"

namespace game_ingame {

namespace {

constexpr uint32_t kPlayerRecords = 0x8017F958u, kPlayerBytes = 2752;

// Guest memory laid out from a base address: room taken in order, words
// and half-words put anywhere in what was taken.
class GuestImage {
 public:
  explicit GuestImage(uint32_t base) : base_(base) {}
  uint32_t take(uint32_t bytes) {
    const uint32_t at = base_ + (uint32_t)bytes_.size();
    bytes_.resize(bytes_.size() + ((bytes + 3) & ~3u));
    return at;
  }
  void w32(uint32_t at, uint32_t v) {
    for (uint32_t i = 0; i < 4; ++i) bytes_.at(at - base_ + i) = (uint8_t)(v >> (8 * i));
  }
  void w16(uint32_t at, uint32_t v) {
    bytes_.at(at - base_) = (uint8_t)v;
    bytes_.at(at - base_ + 1) = (uint8_t)(v >> 8);
  }
  void w8(uint32_t at, uint32_t v) { bytes_.at(at - base_) = (uint8_t)v; }
  // A vertex, a normal or a ground point: three s16 and a pad half-word.
  void point(uint32_t at, int x, int y, int z) {
    w32(at, (uint16_t)x | (uint32_t)(uint16_t)y << 16);
    w32(at + 4, (uint16_t)z);
  }
  std::vector<uint8_t> bytes() const { return bytes_; }

 private:
  uint32_t base_;
  std::vector<uint8_t> bytes_;
};

// A copy list of the code file: (destination, source, bytes) triples up to
// a zero destination; every block is whole half-words.
class CopyList {
 public:
  void add(uint32_t dest, uint32_t src, uint32_t bytes) {
    if (bytes == 0 || bytes % 2) throw std::logic_error("a copied block must be whole half-words");
    blocks_.push_back({dest, src, bytes});
  }
  // The words of `fill`, put in the image, copied to dest.
  template <class Fill> void add(GuestImage &img, uint32_t dest, uint32_t bytes, Fill fill) {
    const uint32_t src = img.take(bytes);
    fill(src);
    add(dest, src, bytes);
  }
  uint32_t lay(GuestImage &img) const {
    const uint32_t at = img.take(12 * (uint32_t)blocks_.size() + 12);
    for (size_t i = 0; i < blocks_.size(); ++i)
      for (uint32_t k = 0; k < 3; ++k) img.w32(at + 12 * (uint32_t)i + 4 * k, blocks_[i][k]);
    return at;
  }

 private:
  std::vector<std::array<uint32_t, 3>> blocks_;
};

// The polygons of a model: one per kind, each in its cell of a 4 x 4 grid
// of the object's xy plane (y down), corners top left, top right, bottom
// left, bottom right.
int corner_x(uint32_t cell, uint32_t k, int scale) { return scale * (-300 + 150 * (int)(cell % 4) + 10 + (k & 1 ? 130 : 0)) / 4; }
int corner_y(uint32_t cell, uint32_t k, int scale) { return scale * (-220 + 110 * (int)(cell / 4) + 10 + (k & 2 ? 90 : 0)) / 4; }
uint32_t colour_of(uint32_t cell, uint32_t k) { return 0x402010u + 0x0C1830u * cell + 0x300000u * k; }

// Texture words: the first stage sprite set's image 0 (4-bit, 16 x 8 at
// VRAM (640, 272), its colour table at (0, 497)).
constexpr uint32_t kTexturePage = 640 / 64 | 1u << 4, kColourTable = 497u << 6;
uint32_t uv_of(uint32_t k) { return (k & 1 ? 15u : 0u) | (16u + (k & 2 ? 7u : 0u)) << 8; }
uint32_t texture_word(uint32_t k) { return uv_of(k) | (k == 0 ? kColourTable : k == 1 ? kTexturePage : 0u) << 16; }

// --- models for the drawing dispatchers ---------------------------------------

using model_layout::Layout;
using model_layout::layout_of;

// The sixteen kind codes of the dispatchers' case tables: the GPU command
// family, bit 0 for the four-register form.
constexpr uint32_t kOutsideKind = 0x40;
constexpr uint32_t kCodes[] = {0x20, 0x21, 0x24, 0x25, 0x28, 0x29, 0x2C, 0x2D,
                               0x30, 0x31, 0x34, 0x35, 0x38, 0x39, 0x3C, 0x3D};

// A ModelObjectRecord with one block of two records per kind code: the
// polygon of its cell and the same polygon turned over, so that one of the
// two faces the viewer whichever way the object turns.
uint32_t dispatcher_model(GuestImage &img, std::vector<ModelPolygon> &placed) {
  const uint32_t verts = img.take(8 * 4 * 16), normals = img.take(8);
  img.point(normals, 0, 0, -4096);
  uint32_t bytes = 0;
  for (uint32_t code : kCodes) bytes += 2 * layout_of(code).size;
  const uint32_t prims = img.take(bytes + 16);
  uint32_t at = prims;
  for (uint32_t c = 0; c < 16; ++c) {
    const uint32_t code = kCodes[c];
    const Layout l = layout_of(code);
    const bool quad = code & 0x08u;
    for (uint32_t k = 0; k < 4; ++k) img.point(verts + 8 * (4 * c + k), corner_x(c, k, 4), corner_y(c, k, 4), 0);
    for (uint32_t side = 0; side < 2; ++side) {
      ModelPolygon m{code, at, quad ? 4u : 3u, l.colours, {}, {}, {}, {}, {}, l.texture >= 0};
      img.w32(at, (side == 0 ? 2u : 0u) | code << 24); // the block's count in its first record
      for (uint32_t k = 0; k < (quad ? 4u : 3u); ++k) {
        const uint32_t corner = side == 0 ? k : k ^ 1u; // the turned-over face swaps left and right
        img.w16(at + l.vertex + l.vertex_step * k, 4 * c + corner);
        if (l.texture >= 0) img.w32(at + (uint32_t)l.texture + 4 * k, texture_word(corner));
        m.x[k] = (int16_t)corner_x(c, corner, 4), m.y[k] = (int16_t)corner_y(c, corner, 4), m.z[k] = 0;
        m.texture[k] = texture_word(corner);
      }
      for (uint32_t n = 0; n < l.colours; ++n) {
        const uint32_t command = l.texture < 0 && n == 0 ? (code & 0xFCu) << 24 : 0u;
        img.w32(at + (uint32_t)l.colour + 4 * n, command | colour_of(c, n));
        m.colour[n] = command | colour_of(c, n);
      }
      placed.push_back(m);
      at += l.size;
    }
  }
  // Last, one record of a kind outside the dispatchers' case tables: each
  // reports it and ends the object there, in every frame.
  img.w32(at, 1 | kOutsideKind << 24);
  const uint32_t object = img.take(28);
  img.w32(object + 0, verts);
  img.w32(object + 8, normals);
  img.w32(object + 16, prims);
  img.w32(object + 20, 33);
  return object;
}

// --- models for the object sort -------------------------------------------------

// The object sort's sixteen kinds in the order of its cases: textured
// before untextured, flat before gouraud, triangles before quads; the
// inline-vertex renderers, then the indexed ones.
struct SortKind {
  bool quad, textured, gouraud;
  uint32_t packet; // P
};
constexpr SortKind kSortKinds[8] = {
    {false, true, false, 32}, {true, true, false, 40},  {false, true, true, 40}, {true, true, true, 52},
    {false, false, false, 20}, {true, false, false, 24}, {false, false, true, 28}, {true, false, true, 36},
};

// The packet words a renderer never writes: the command and colours, and
// for the textured kinds the texture words (CLUT and page with corners 0
// and 1).
void sort_packet(GuestImage &img, uint32_t p, const SortKind &s, uint32_t cell) {
  const uint32_t command = (s.quad ? 0x28u : 0x20u) | (s.textured ? 0x04u : 0u) | (s.gouraud ? 0x10u : 0u);
  // Word 1 the command and colour 0; per corner then its colour (gouraud,
  // from corner 1 on), its xy, its texture word (textured).
  const uint32_t per = 1 + (s.textured ? 1u : 0u) + (s.gouraud ? 1u : 0u);
  for (uint32_t k = 0; k < (s.quad ? 4u : 3u); ++k) {
    const uint32_t xy = 2 + per * k;
    if (k == 0 || s.gouraud) img.w32(p + 4 * (xy - 1), (k == 0 ? command << 24 : 0u) | colour_of(cell, k));
    if (s.textured) img.w32(p + 4 * (xy + 1), texture_word(k));
  }
}

// A PackedModel of one object whose primitive list holds one block per
// kind, each with one polygon of its cell; no-cull is set in every block.
uint32_t sort_model(GuestImage &img) {
  const uint32_t model = img.take(16 + 4 + 4 * 16);
  const uint32_t vtab = img.take(8 * 4 * 8);
  img.w32(model + 8, vtab - model);
  img.w32(model + 12, 1);
  img.w32(model + 16, 16);
  for (uint32_t kind = 0; kind < 16; ++kind) {
    const SortKind &s = kSortKinds[kind % 8];
    const bool indexed = kind >= 8;
    const uint32_t corners = s.quad ? 4 : 3;
    const uint32_t record = 2 * s.packet + (indexed ? 4 : 8) * corners;
    const uint32_t block = img.take(4 + record);
    img.w32(model + 20 + 4 * kind, block - model);
    img.w32(block, 1 | (kind | 0x20u) << 16);
    for (uint32_t b = 0; b < 2; ++b) sort_packet(img, block + 4 + b * s.packet, s, kind);
    const uint32_t data = block + 4 + 2 * s.packet;
    for (uint32_t k = 0; k < corners; ++k) {
      const int x = corner_x(kind, k, 2), y = corner_y(kind, k, 2);
      if (indexed) {
        const uint32_t v = 4 * (kind - 8) + k;
        img.point(vtab + 8 * v, x, y, 0);
        img.w32(data + 4 * k, 8 * v);
      } else {
        img.point(data + 8 * k, x, y, 0);
      }
    }
  }
  return model;
}

// A coordinate record with the identity matrix at (x, y, z) and no parent.
uint32_t coordinate_record(GuestImage &img, int x, int y, int z) {
  const uint32_t r = img.take(80);
  for (uint32_t d = 0; d < 3; ++d) img.w16(r + 4 + 8 * d, 4096);
  img.w32(r + 24, (uint32_t)x), img.w32(r + 28, (uint32_t)y), img.w32(r + 32, (uint32_t)z);
  return r;
}

// --- the ground ------------------------------------------------------------------

// One grid cell over x and z from -4096 to 4096, two triangles of a level
// ground at height 0 whose normal points up (y points down).
void ground(GuestImage &img, CopyList &stage) {
  const uint32_t verts = img.take(4 * 8), normals = img.take(8), tris = img.take(2 * 16), cells = img.take(4),
                 lists = img.take(4);
  const int corner[4][2] = {{-4096, -4096}, {4096, -4096}, {4096, 4096}, {-4096, 4096}};
  for (uint32_t v = 0; v < 4; ++v) img.point(verts + 8 * v, corner[v][0], 0, corner[v][1]);
  img.point(normals, 0, -4096, 0);
  // Corners in the order whose edge products are all >= 0 inside (the
  // turn from A to B to C is the negative one in x-z).
  const uint32_t order[2][3] = {{0, 2, 1}, {0, 3, 2}};
  for (uint32_t t = 0; t < 2; ++t)
    for (uint32_t k = 0; k < 3; ++k) img.w16(tris + 16 * t + 10 + 2 * k, order[t][k]);
  img.w32(cells, 2u << 16); // first list index 0, two triangles
  img.w32(lists, 1u << 16); // triangles 0 and 1
  stage.add(img, 0x8017F910u, 16, [&](uint32_t s) {
    img.w16(s + 0, 1), img.w16(s + 2, 1); // one column, one row
    img.w16(s + 4, 16400);                // the cell size: twice 8192 fits in one cell
    img.w16(s + 6, 4096), img.w16(s + 8, 4096);
    img.w16(s + 14, 1); // the quad count of collision group 2 (groups 0 and 1: none)
  });
  const uint32_t tables[][2] = {{0x8013BB04u, cells}, {0x8013BB08u, lists}, {0x8013B81Cu, tris},
                                {0x8013B838u, verts}, {0x8013B828u, normals}};
  for (const auto &t : tables) stage.add(img, t[0], 4, [&](uint32_t s) { img.w32(s, t[1]); });
}

// A field of a player record, a half-word, set by a round's list.
void player_half(GuestImage &img, CopyList &list, uint32_t player, uint32_t offset, uint32_t value) {
  list.add(img, kPlayerRecords + kPlayerBytes * player + offset, 2, [&](uint32_t s) { img.w16(s, value); });
}
void word_at(GuestImage &img, CopyList &list, uint32_t address, uint32_t value) {
  list.add(img, address, 4, [&](uint32_t s) { img.w32(s, value); });
}

// The rounds, one list each (the fourth serves every later round; a fifth
// every round of game state 12). No translated routine sets a player's
// state code, the amounts it hands on or its contact state, and none reads
// the controllers to choose them: the game's run-time code does, and what
// it would write is this stage's choice, made at each round start. From
// there the translated contact, reaction, damage, judge and knock-out
// logic decides each round.
// 1. player 0 in the stop state (code 21) hands 50 to player 1 it touches,
//    who is then blocked for 60 frames: player 0 is ahead when time runs out;
// 2. the same the other way round: player 1 is ahead;
// 3. player 1's objects (one of each kind, through the object pass) reach
//    player 0 with nothing to take, and player 0 is pushed sideways: a
//    drawn round;
// 4. as round 1;
// 5. player 1 knocks player 0 out (game state 12, the second match).
void fight(GuestImage &img, CopyList *rounds) {
  auto hands = [&](CopyList &list, uint32_t from, uint32_t amount) {
    player_half(img, list, from, 0x502, 21);
    player_half(img, list, from, 0x57C, amount);
    player_half(img, list, from ^ 1, 0x590, 60);
  };
  hands(rounds[0], 0, 50);
  hands(rounds[1], 1, 50);
  player_half(img, rounds[1], 0, 0x57C, 0);
  // The players' lift values, which the hit player holds raised by half
  // while it is handed the amount.
  player_half(img, rounds[0], 1, 0x5D8, 300);
  player_half(img, rounds[1], 0, 0x5D8, 300);
  // Round 4: player 0 in the strong contact state (2) hands 50 through the
  // pair routine instead.
  player_half(img, rounds[3], 0, 0x5F4, 2);
  player_half(img, rounds[3], 0, 0x57C, 50);
  player_half(img, rounds[3], 1, 0x57C, 0);

  word_at(img, rounds[2], 0x8013B858u, 1); // the object pass on
  player_half(img, rounds[2], 1, 0x57C, 0);
  player_half(img, rounds[2], 0, 0x4FC, 20); // the side push, 20 frames
  const uint32_t block = 0x8017D810u + 896; // player 1's objects
  struct Object {
    uint32_t state, kind, radius, variant;
  };
  const Object objects[] = {{1, 1, 400, 0}, {1, 2, 400, 1}, {1, 3, 400, 0}, {1, 4, 1001, 0},
                            {1, 5, 400, 0}, {1, 6, 400, 0}, {1, 7, 400, 0}, {18, 8, 1001, 1}};
  for (uint32_t k = 0; k < sizeof objects / sizeof objects[0]; ++k)
    rounds[2].add(img, block + 32 * k, 32, [&](uint32_t s) {
      const Object &o = objects[k];
      img.w32(s, o.state);
      img.w32(s + 4, o.kind << 8 | o.radius << 16);
      img.w16(s + 12, o.variant);
      img.w32(s + 16, (uint32_t)-100), img.w32(s + 24, 50); // beside player 0's start point
    });
  word_at(img, rounds[3], 0x8013B858u, 0);
  // Game state 12: player 1 in the strong contact state (2) hands player 0
  // more than its health through the axis contact test, which runs the
  // pair routine with player 1 as the one whose contact is handled.
  player_half(img, rounds[kRoundScenarios], 1, 0x5F4, 2);
  player_half(img, rounds[kRoundScenarios], 1, 0x57C, 3000);
}

// Collision group 2's quad, around player 1's start point (100, 0): corners
// j in the x-z plane, each edge's coefficients such that a point inside
// gives every edge value above 0, edge 0's normal pointing away from
// player 0 and its length as the push-back's divisor.
void collision_quad(GuestImage &img, CopyList &stage) {
  const uint32_t q = img.take(60);
  const int corner[4][2] = {{60, -80}, {60, 80}, {260, 80}, {260, -80}};
  for (uint32_t j = 0; j < 4; ++j) {
    const int *a = corner[j], *b = corner[(j + 1) % 4];
    img.w16(q + 4 * j, (uint32_t)a[0]), img.w16(q + 4 * j + 2, (uint32_t)a[1]);
    img.w16(q + 16 + 4 * j, (uint32_t)(a[0] - b[0])), img.w16(q + 18 + 4 * j, (uint32_t)(a[1] - b[1]));
  }
  img.w16(q + 48, 4096);
  img.w32(q + 56, 160);
  stage.add(img, 0x8013BDF8u + 4 * 2, 4, [&](uint32_t s) { img.w32(s, q); });
}

// --- a sequence -----------------------------------------------------------------

// One open slot of two sequence records, as the game's run-time code opens
// them: sequence 0 plays twice with a volume and a tempo ramp, then starts
// sequence 1, which plays once. Their events: notes (one under running
// status), a program change, a control change, a pitch bend, a meta event
// and the end of the track; every event routine is the code file's return.
// Round 2 asks sequence 0 (ended by then) to pause, round 3 to resume.
void sequence(GuestImage &img, CopyList &stage, CopyList *rounds) {
  const uint8_t first[] = {0x90, 0x3C, 0x64, 0x0A, 0x3E, 0x64, 0x0A, 0xC0, 0x05, 0xB0, 0x07, 0xE0,
                           0x00, 0xFF, 0x51, 0x90, 0x40, 0x64, 0x0A, 0xFF, 0x2F};
  const uint8_t second[] = {0x90, 0x30, 0x50, 0x05, 0xFF, 0x2F};
  const uint32_t data0 = img.take(sizeof first), data1 = img.take(sizeof second);
  for (uint32_t i = 0; i < sizeof first; ++i) img.w8(data0 + i, first[i]);
  for (uint32_t i = 0; i < sizeof second; ++i) img.w8(data1 + i, second[i]);
  const uint32_t records = img.take(2 * 176);
  for (uint32_t i = 0; i < 2; ++i) {
    const uint32_t r = records + 176 * i, data = i == 0 ? data0 : data1;
    img.w32(r + 0, data), img.w32(r + 4, data), img.w32(r + 8, data), img.w32(r + 12, data);
    img.w8(r + 20, i == 0);          // active
    img.w8(r + 32, 2);               // loop limit: two plays
    img.w8(r + 34, i == 0 ? 0 : 0xFF); // the successor: sequence 1, or none
    img.w8(r + 35, 1);
    img.w16(r + 80, 48);             // time base
    img.w16(r + 82, 0xFFFF);         // normal mode
    img.w16(r + 84, 10), img.w16(r + 86, 10); // ticks per frame: one delta-time tick
    img.w16(r + 88, 80), img.w16(r + 90, 80); // volume
    img.w32(r + 148, 120);           // tempo
  }
  // Sequence 0: playing, a volume ramp of +20 over 10 frames and a tempo
  // ramp from 120 to 130, one unit every 3 ticks over 30.
  img.w16(records + 72, 20);
  img.w32(records + 156, 10);
  img.w16(records + 78, 3);
  img.w32(records + 168, 30);
  img.w32(records + 172, 130);
  img.w32(records + 152, 0x51);
  stage.add(img, 0x801A9448u, 4, [&](uint32_t s) { img.w32(s, records); }); // slot 0's records
  stage.add(img, 0x801A9440u, 4, [&](uint32_t s) { img.w32(s, 1); });       // slot 0 open
  stage.add(img, 0x801A9CC8u, 4, [&](uint32_t s) { img.w32(s, 1 | 2u << 16); }); // one slot, two records
  stage.add(img, 0x801A93A8u, 20, [&](uint32_t s) {
    for (uint32_t k = 0; k < 5; ++k) img.w32(s + 4 * k, kSequenceEvents);
  });
  word_at(img, rounds[1], records + 152, 0x2); // pause request
  word_at(img, rounds[2], records + 152, 0x8); // resume request
}

StageData build() {
  GuestImage img(kStageDataAt);
  const uint32_t heads = img.take(0x10 + 4 * kRoundLists);
  CopyList start, stage, round, rounds[kRoundLists];
  // At start-up: the ordering-table headers of both frame areas, which the
  // sorters link through (no translated routine fills them).
  for (uint32_t area : {0x80143188u, 0x801603FCu})
    for (uint32_t t = 0; t < 2; ++t)
      start.add(img, area + 204 + 20 * t + 4, 8, [&](uint32_t s) { img.w32(s, area + 244 + 0x4000 * t); });
  std::vector<ModelPolygon> placed;
  const uint32_t model = dispatcher_model(img, placed);

  // The stage: its world objects, shown by the world object pass through
  // the game's renderer table (column 0, no subdivision: the game's lit
  // renderers; the four-register kinds take the library's routines).
  // Kind 8 always shown; 0-2 shown by the round start. As collision groups
  // only object 2 (kind 1, centred on player 1's start point, one quad)
  // takes part.
  const uint32_t world_kind[kWorldObjects] = {8, 2, 1};
  stage.add(img, 0x8013B9F8u, 4, [&](uint32_t s) { img.w32(s, kWorldObjects); });
  // Object 1 is placed through a parent record (the identity at the
  // origin), so that its composition walks a chain of two.
  const uint32_t origin = coordinate_record(img, 0, 0, 0);
  for (uint32_t k = 0; k < kWorldObjects; ++k) {
    const uint32_t coord = coordinate_record(img, kWorldX[k], 0, kWorldZ);
    if (k == 1) img.w32(coord + 72, origin);
    stage.add(img, 0x80142F30u + 20 * k, 20, [&](uint32_t s) {
      img.w32(s, world_kind[k]);
      if (k == 2) img.w16(s + 4, 100); // the group's centre (100, 0)
    });
    stage.add(img, 0x8017EA88u + 100 * k + 4, 16, [&](uint32_t s) {
      img.w32(s, 0x20);    // the object's own light mode 0: column 0
      img.w32(s + 4, coord);
      img.w32(s + 8, model);
    });
  }
  static const uint32_t own[8] = {0x80116DBCu, 0x8011789Cu, 0x8011850Cu, 0x8011915Cu,
                                  0x801172CCu, 0x80117E4Cu, 0x80118ABCu, 0x8011979Cu};
  for (uint32_t r = 0; r < 8; ++r)
    stage.add(img, 0x801ACDC8u + 32 * r + 24, 4, [&](uint32_t s) { img.w32(s, own[r]); });
  ground(img, stage);
  collision_quad(img, stage);
  sequence(img, stage, rounds);
  // The players: their start points, which the round start places them at.
  for (uint32_t p = 0; p < 2; ++p)
    stage.add(img, kPlayerRecords + kPlayerBytes * p + 0x45C, 6, [&](uint32_t s) {
      img.w16(s, (uint32_t)(p == 0 ? -100 : 100));
    });

  // Each round: the players' model handles (one part, through the object
  // sort, no back-face culling) and the four stage objects shown.
  uint32_t player_models[2] = {};
  for (uint32_t p = 0; p < 2; ++p) {
    const uint32_t pm = sort_model(img), record = kPlayerRecords + kPlayerBytes * p;
    player_models[p] = pm;
    round.add(img, record + 0x7C, 24, [&](uint32_t s) {
      img.w32(s, 0x100);              // attributes: every block drawn without the back-face test
      img.w32(s + 4, record + 508);   // the body's coordinate record
      img.w32(s + 8, pm);             // model
      img.w32(s + 12, pm + 16);       // primitive list
      img.w32(s + 16, pm + (16 + 4 + 4 * 16)); // vertex table
    });
    round.add(img, 0x8017D738u + 72 * p + 2, 2, [&](uint32_t s) { img.w16(s, 0xFFFF); }); // part 1 ends the list
  }
  // Icons: player 0 has two of its ten to remove at every round start.
  round.add(img, 0x8013BB24u, 2, [&](uint32_t s) { img.w16(s, 2); });
  fight(img, rounds);
  // Stage object j: kind, handles A and B (light column and subdivision by
  // their attributes), its coordinate record at +0x24, its position.
  // Objects 1 and 2, the subdivided ones, lie in view (the subdivision
  // library drops pieces off the screen). Object 3 lies right under player
  // 0's start point: player 0 takes it (its motion, the gravity, points at
  // it) in the first frame of a round.
  for (uint32_t j = 0; j < kStageObjects; ++j) {
    const uint32_t r = 0x801840B8u + 116 * j;
    round.add(img, r, 72, [&](uint32_t s) {
      img.w16(s, j < 2 ? 1 : 2);
      for (uint32_t h = 0; h < 2; ++h) {
        img.w32(s + 4 + 16 * h, kStageHandles[j][h]);
        img.w32(s + 8 + 16 * h, r + 0x24);
        img.w32(s + 12 + 16 * h, model);
      }
      for (uint32_t a = 0; a < 3; ++a) img.w32(s + 60 + 4 * a, (uint32_t)kStageObjectAt[j][a]);
    });
  }
  img.w32(heads, stage.lay(img));
  img.w32(heads + 4, round.lay(img));
  img.w32(heads + 8, start.lay(img));
  for (uint32_t r = 0; r < kRoundLists; ++r) img.w32(heads + 0x10 + 4 * r, rounds[r].lay(img));
  return {img.bytes(), placed, {player_models[0], player_models[1]}};
}

} // namespace

const StageData &stage_data() {
  static const StageData s_data = build();
  return s_data;
}

} // namespace game_ingame
