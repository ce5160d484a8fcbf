// The message window's machine: the game's gp, the window's listing, a
// window record and a text in RAM, the character classes and readers of
// the record's fields and cells.
#pragma once

#include <string>

#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/message/guest_game_message.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

namespace message_test {

using psx_test::RunMode;
using psx_test::run_mode_name;
using psx_test::StubCall;

// The control codes run through the step, as the text reaches them.
constexpr u32 kFullSetUp = 0x800F882Cu, kTextStart = 0x800F89B4u, kRasterise = 0x800F89FCu,
              kUpload = 0x800F8BFCu, kStep = 0x800F8C60u, kDraw = 0x800F931Cu, kLookup = 0x800F934Cu,
              kEmpty = 0x800F9354u;
constexpr u32 kWindow = 0x80150000u, kText = 0x80160000u;

class MessageFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("message_window.s"), kFullSetUp);
    // Digits carry bit 0x04; letters another bit that must not count.
    for (u32 b = 0; b < 256; ++b)
      cpu.write_byte(guest_char_class + b, b >= '0' && b <= '9' ? 0x04 : (b >= 'a' && b <= 'z' ? 0x02 : 0x00));
    put_word(guest_pad_pressed(0), 0);
  }
  void put_text(const std::string &s) {
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(kText + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  // A window set up by the game's own routines, typing `text` from (column, row).
  void start(const std::string &text, u32 column = 0, u32 row = 0) {
    put_text(text);
    call(kFullSetUp, {kWindow});
    call(kTextStart, {column, row, kText, kWindow});
  }
  u32 f16(u32 off) { return half(kWindow + off); }
  u32 f8(u32 off) { return cpu.read_byte(kWindow + off) & 0xFFu; }
  void put8(u32 off, u32 v) { cpu.write_byte(kWindow + off, (u8)v); }
  void put16(u32 off, u32 v) { put_half(kWindow + off, (u16)v); }
  u32 cell_at(u32 r, u32 c) { return kWindow + MW_CELLS + CELL_BYTES * (MW_COLUMNS * r + c); }
  // u | v << 8 of a cell.
  u32 uv(u32 r, u32 c) { return half(cell_at(r, c)); }
  u32 line_count(u32 t) { return f8(MW_LINE_COUNTS + t); }
  u32 step() { return call(kStep, {kWindow}); }
};

} // namespace message_test
