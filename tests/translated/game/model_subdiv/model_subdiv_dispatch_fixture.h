// The second dispatcher's test set-up: a jump table mapping the sixteen
// masked modes to their handlers, renderer-table slots that record their
// arguments and return their packet pointer plus a per-slot step, and an
// object whose blocks are laid back to back.
#pragma once
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv.h"
#include "translated/game/renderers/guest_game_renderers.h"
#include "tests/support/guest_harness.h"

#include <array>
#include <vector>

namespace model_subdiv_test {

constexpr u32 kDispatch = 0x8011F11Cu, kReport = 0x8011F964u, kPrint = 0x801282DCu;
constexpr u32 kRecord = 0x80100000u, kObject = 0x80100100u, kBlocks = 0x80110000u;
constexpr u32 kVerts = 0x80120000u, kNormals = 0x80130000u, kHeader = 0x80140000u;
constexpr u32 kWork = 0x1F800000u, kShift = 2u, kPackets = 0x80150000u;
constexpr u32 kRenderers = 0x80170000u; // slot i holds kRenderers + 16 i
constexpr u32 kSlots = 76u;             // 304 bytes
constexpr u32 kA0 = 4, kA1 = 5, kA2 = 6, kA3 = 7, kSp = 29;

// One mode: its handler, kind row, whether its records carry normals, the
// record size and, for the flat and gouraud kinds with normals, the
// vertex-colour row and record size.
struct Kind {
  u8 mode;
  u32 entry, row;
  bool normals;
  u32 size;
  int colour_row;
  u32 colour_size;
};

constexpr std::array<Kind, 16> kKinds = {{
    {0x20, 0x8011F2F4u, 0, true, 16, 0, 24},  {0x21, 0x8011F6DCu, 0, false, 16, -1, 0},
    {0x24, 0x8011F368u, 2, true, 24, -1, 0},  {0x25, 0x8011F7B8u, 2, false, 28, -1, 0},
    {0x28, 0x8011F4D8u, 4, true, 20, 2, 32},  {0x29, 0x8011F708u, 4, false, 16, -1, 0},
    {0x2C, 0x8011F584u, 6, true, 32, -1, 0},  {0x2D, 0x8011F8ACu, 6, false, 32, -1, 0},
    {0x30, 0x8011F3ACu, 1, true, 20, 1, 28},  {0x31, 0x8011F75Cu, 1, false, 24, -1, 0},
    {0x34, 0x8011F474u, 3, true, 28, -1, 0},  {0x35, 0x8011F808u, 3, false, 36, -1, 0},
    {0x38, 0x8011F5C8u, 5, true, 24, 3, 36},  {0x39, 0x8011F85Cu, 5, false, 28, -1, 0},
    {0x3C, 0x8011F674u, 7, true, 36, -1, 0},  {0x3D, 0x8011F900u, 7, false, 44, -1, 0},
}};

struct Block {
  u16 count;
  u8 flags, mode;
  u32 size; // bytes per record, to lay the next block
};

// A renderer call: the slot, the registers and sp+16..28 at the call, and
// guest_next_primitive as the renderer found it.
struct Call {
  u32 slot;
  psx_test::StubCall regs;
  std::array<u32, 4> stack;
  u32 next_primitive;
};

// Slots of records without normals get p in a2, all others in a3.
inline bool plain_slot(u32 slot) { return slot < 64 && (slot & 7) >= 6; }

class SubdivDispatch : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    for (u32 i = 0; i < 30; ++i) put_word(guest_subdiv_case_table + 4 * i, kReport);
    for (const Kind &k : kKinds) put_word(guest_subdiv_case_table + 4 * (k.mode - 0x20u), k.entry);
    for (u32 i = 0; i < kSlots; ++i) {
      const u32 at = kRenderers + 16 * i;
      put_word(guest_game_renderer_table + 4 * i, at);
      stub(at, 0, psx_test::kCallerSaved, [this, i](CPUState &m, const psx_test::StubCall &c) {
        m.gpr[2] = (plain_slot(i) ? c.gpr[kA2] : c.gpr[kA3]) + 0x40 + 4 * i;
        Call k{i, c, {}, m.read_word(guest_next_primitive)};
        for (u32 j = 0; j < 4; ++j) k.stack[j] = m.read_word(c.gpr[kSp] + 16 + 4 * j);
        calls_.push_back(k);
      });
    }
    stub(kPrint, 0);
    put_word(screen_width, 320);
    put_word(screen_height, 240);
    put_word(kRecord + MODINST_MODEL, kObject);
    put_word(kObject + MODENTRY_VERTICES, kVerts);
    put_word(kObject + MODENTRY_NORMALS, kNormals);
    put_word(kObject + MODENTRY_PRIMITIVES, kBlocks);
    for (u32 k = 0; k < 3; ++k) put_word(kWork + 4 * k, 0xDEAD0000u | k);
  }

  // Lays blocks back to back (a block of count 0 still takes one record);
  // primitive_count = the sum of their counts unless given.
  void lay(const std::vector<Block> &blocks, int total = -1) {
    u32 at = kBlocks, sum = 0;
    for (const Block &b : blocks) {
      put_word(at, (u32)b.count | (u32)b.flags << 16 | (u32)b.mode << 24);
      at += (b.count ? b.count : 1u) * b.size;
      sum += b.count;
    }
    put_word(at, 0x21000001u); // a block past the end, which must not be drawn
    put_word(guest_next_primitive, kPackets);
    put_word(kObject + MODENTRY_PRIMITIVE_COUNT, total < 0 ? sum : (u32)total);
  }

  void draw(u32 attribute) {
    if (word(kRecord + MODINST_ATTRIBUTE) != attribute) put_word(kRecord + MODINST_ATTRIBUTE, attribute);
    calls_.clear();
    call(kDispatch, {kRecord, kHeader, kShift, kWork});
  }

  std::vector<Call> calls_;
};

} // namespace model_subdiv_test
