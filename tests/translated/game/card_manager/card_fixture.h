// A fake kernel and the card layer's neighbours for the card manager's
// tests: event opens hand out handles and record what they were given, the
// critical section answers a scripted value, the print, the vertical-blank
// slot setter and the kernel's card services are stubs.
#pragma once

#include "core/bus/bus.h"
#include "translated/game/card_manager/guest_game_card_manager.h"
#include "translated/kit/xl_tables.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"

#include <string>
#include <vector>

namespace card_test {

constexpr u32 kPrint = 0x801282DCu, kSetVblank = 0x801063C0u;
constexpr u32 kEnterCritical = 0x80128CECu, kLeaveCritical = 0x80128CFCu;
constexpr u32 kPush = 0x8012771Cu, kRun = 0x80127798u, kStep = 0x801275ACu, kEmptyStack = 0x8012770Cu;
constexpr u32 kMap = 0x80127558u, kPath = 0x80127630u, kAck = 0x801276CCu;
constexpr u32 kOpenEvents = 0x801278EC, kCloseEvents = 0x80127AE8u, kResetEvents = 0x80127B9Cu;
constexpr u32 kSwWait = 0x80127CA4u, kHwWait = 0x80127D7Cu, kSwCode = 0x80127E54u, kHwCode = 0x80127E90u;
constexpr u32 kExchange = 0x80126F24u, kPoll = 0x80126F38u;
constexpr u32 kCheckStart = 0x80125DF8u, kCheck = 0x80125E60u;
constexpr u32 kKernelFilesStart = 0x80127ECCu;
constexpr u32 kStrcat = 0x8012825Cu;
constexpr u32 kDriverInit = 0x80127FACu, kDriverStart = 0x80127FBCu, kDriverStop = 0x80127FCCu;

// A native piece of a routine: its entry and the end of the guest words
// its function covers (a branch's delay slot that starts the next piece
// included).
struct Piece {
  u32 entry, end;
};
// Each piece is a function of its own: an entry row of the game table
// whose code range is its words, and every row of that function inside it.
inline void expect_own_rows(const std::vector<Piece> &pieces) {
  u32 n = 0, rn = 0;
  const PsxCodeRange *ranges = nullptr;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  for (const Piece &p : pieces) {
    const PsxGameDispatchEntry *entry = nullptr;
    for (u32 i = 0; i < n; ++i)
      if (rows[i].address == p.entry && rows[i].resume_pc == 0) entry = &rows[i];
    ASSERT_NE(entry, nullptr) << std::hex << p.entry;
    ASSERT_EQ(entry->range_count, 1u) << std::hex << p.entry;
    EXPECT_EQ(ranges[entry->first_range].start, p.entry) << std::hex << p.entry;
    EXPECT_EQ(ranges[entry->first_range].length, p.end - p.entry) << std::hex << p.entry;
    for (u32 i = 0; i < n; ++i)
      if (rows[i].fn == entry->fn) {
        EXPECT_LT(rows[i].address - p.entry, p.end - p.entry) << std::hex << rows[i].address;
      }
  }
}

// Handle n of the fake kernel: distinct per event.
constexpr u32 handle(u32 n) { return 0x00A10000u + 0x111u * n; }
// Flag word of event n (0-3 software, 4-7 hardware) and its handler.
constexpr u32 flag(u32 n) { return guest_card_sw_event_flags + 4u * n; }
constexpr u32 handler(u32 n) { return 0x8012781Cu + 20u * n; }
constexpr u32 kSpecs[4] = {0x0004u, 0x8000u, 0x0100u, 0x2000u};

class CardFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    stub(kPrint, 0);
    stub(kSetVblank, 0);
    stub(kEnterCritical, 1, psx_test::kCallerSaved,
         [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = enter_result; });
    stub(kLeaveCritical, 0);
    stub(kKernelFilesStart, 0x70);
    stub(kDriverInit, 0x4A);
    stub(kDriverStart, 0x4B);
    stub(kDriverStop, 0x4C);
    kernel_call(0xB0, 0x08, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      const u32 n = (c.gpr[7] - 0x8012781Cu) / 20u;
      m.gpr[2] = handle(n);
    });
    kernel_call(0xB0, 0x09, 1);
    kernel_call(0xB0, 0x0B, 0);
    kernel_call(0xB0, 0x0C, 1);
    kernel_call(0xA0, 0xAB, 1);
    kernel_call(0xA0, 0xAC, 1);
    kernel_call(0xB0, 0x4E, 1);
    kernel_call(0xB0, 0x50, 1);
  }

  void load_layer_listings() {
    load_listing(PSX_LISTING("../kernel/game_kernel.s"), 0x80128C0Cu);
    load_listing(PSX_LISTING("card_completion_wait.s"), 0x80126F24u);
    load_listing(PSX_LISTING("card_request_step.s"), 0x80127558u);
    load_listing(PSX_LISTING("card_device.s"), 0x80127630u);
    load_listing(PSX_LISTING("card_request_stack.s"), 0x8012770Cu);
    load_listing(PSX_LISTING("card_event_handlers.s"), 0x8012781Cu);
    load_listing(PSX_LISTING("card_event_setup.s"), 0x801278ECu);
    load_listing(PSX_LISTING("card_event_waits.s"), 0x80127B9Cu);
  }

  // The device-name template and the C library's string append, for the
  // routines that build a card path.
  void serve_paths() {
    const char templ[] = "bu00:";
    for (u32 i = 0; i < sizeof templ; ++i) put_byte(guest_card_device_template + i, (u8)templ[i]);
    stub(kStrcat, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      u32 to = c.gpr[4], from = c.gpr[5];
      while (m.read_byte(to) != 0) ++to;
      for (u8 b = 1; b != 0; ++to, ++from) m.write_byte(to, b = (u8)m.read_byte(from));
    });
  }
  void put_text(u32 addr, const std::string &text) {
    for (u32 i = 0; i <= text.size(); ++i) put_byte(addr + i, i < text.size() ? (u8)text[i] : 0);
  }
  std::string text(u32 addr, u32 max) {
    std::string out;
    for (u32 i = 0; i < max && byte(addr + i) != 0; ++i) out += (char)byte(addr + i);
    return out;
  }

  void put_byte(u32 addr, u8 v) { cpu.write_byte(addr, v); }
  u8 byte(u32 addr) { return (u8)cpu.read_byte(addr); }

  // The handles the open leaves, as the fake kernel gave them.
  void put_handles() {
    for (u32 n = 0; n < 8; ++n) put_word(guest_card_sw_event_handles + 4 * n, handle(n));
  }
  void put_flags(u32 sw, u32 hw) {
    for (u32 n = 0; n < 4; ++n) {
      put_word(flag(n), (sw >> n) & 1u);
      put_word(flag(4 + n), (hw >> n) & 1u);
    }
  }
  u32 flags(u32 first) {
    u32 bits = 0;
    for (u32 n = 0; n < 4; ++n) bits |= (word(flag(first + n)) & 1u) << n;
    return bits;
  }
  std::vector<u32> a0_of(const std::vector<psx_test::StubCall> &calls) {
    std::vector<u32> out;
    for (const auto &c : calls) out.push_back(c.gpr[4]);
    return out;
  }
  std::vector<u32> handles(u32 first, u32 count) {
    std::vector<u32> out;
    for (u32 n = first; n < first + count; ++n) out.push_back(handle(n));
    return out;
  }

  // A vertical blank `cycles` into the call whose handler runs at
  // `handler`, for a wait that only an interrupt ends. Call it in every run
  // mode: the modes restore the CPU, not the interrupt controller.
  void blank_after(u32 cycles, u32 handler) {
    psx_test::pend_interrupt(cpu, handler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(cycles, 0);
    psx_devices_service_to_now(); // every run meets the deadline at the same distance
    blank_armed_ = true;
  }
  // The same with a handler that only stores `value` at `address`.
  void store_at_blank(u32 cycles, u32 address, u32 value) {
    const std::vector<u32> &code =
        psx_test::listing_words(PSX_LISTING("../../bios/events/event_delivery.s"), kStoreHandler);
    for (size_t i = 0; i < code.size(); ++i) put_word(kStoreHandler + 4 * (u32)i, code[i]);
    allow_ram_code(kStoreHandler, kStoreHandler + 4 * (u32)code.size());
    allow_ram_code(0x80000080u, 0x80000090u);
    put_word(0x800FFF00u, address);
    put_word(0x800FFF04u, value);
    blank_after(cycles, kStoreHandler);
  }
  void TearDown() override {
    if (blank_armed_) {
      psx_test::line_event_detach();
      psx_test::interrupts_detach();
    }
    GuestHarness::TearDown();
  }
  static constexpr u32 kStoreHandler = 0x80100400u;

  u32 enter_result = 1;
  bool blank_armed_ = false;
};

} // namespace card_test
