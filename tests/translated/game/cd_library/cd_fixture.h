// A machine for the game's CD library: scripted drive, DMA and SPU
// registers, the library's pointer words and per-command tables as the
// executable brings them, and the prints as stubs.
#pragma once

#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "translated/game/cd_library/guest_game_cd_library.h"
#include "tests/support/guest_harness.h"
#include "tests/support/scripted_ports.h"

#include <functional>
#include <utility>
#include <vector>

namespace cd_test {

using psx_test::RunMode;

constexpr u32 kIndexPort = 0x1F801800u, kResponsePort = 0x1F801801u, kParameterPort = 0x1F801802u,
              kFlagPort = 0x1F801803u;
constexpr u32 kSpuBase = 0x1F801C00u, kDpcr = 0x1F8010F0u, kMadr3 = 0x1F8010B0u, kBcr3 = 0x1F8010B4u,
              kChcr3 = 0x1F8010B8u, kDicr = 0x1F8010F4u, kDelaySize = 0x1F801018u, kCommonDelay = 0x1F801020u;
constexpr u32 kPrintf = 0x801282DCu, kPuts = 0x80128234u;
// The interrupt manager's vertical-blank counter and in-interrupt flag.
constexpr u32 kVblankCount = 0x801060ECu, kInInterrupt = 0x80106450u, kVblankWord = 0x80133C4Cu;
// A spare guest word the counter's stub counts its reads in.
constexpr u32 kVblankReads = 0x800F0000u;

using psx_test::PortIo;
using psx_test::ScriptedPorts;
inline PortIo cd_read(u32 address, u32 index) { return {'r', address, index, 0}; }
inline PortIo cd_write(u32 address, u32 index, u32 value) { return {'w', address, index, value}; }

// Per-command table values, one row per code the tests use.
struct CommandRow {
  u32 code, position, name, completion, ready_reset, carries_status, parameters;
};
// Setloc three parameters, Setmode one, ReadN/ReadS position-flagged,
// Init/Pause completion-follows; names at distinct addresses.
inline const std::vector<CommandRow> &command_rows() {
  static const std::vector<CommandRow> rows = {
      {0x01, 0, 0x800E2400u, 0, 0, 1, 0},          // Getstat
      {0x02, 0, 0x800E2408u, 0, 0, 1, 3},          // Setloc
      {0x06, 1, 0x800E2410u, 0, 1, 1, 0},          // ReadN
      {0x09, 0, 0x800E2418u, 1, 1, 1, 0},          // Pause
      {0x0A, 0, 0x800E2420u, 1, 1, 1, 0},          // Init
      {0x0C, 0, 0x800E2428u, 0, 0, 1, 0},          // Demute
      {0x0E, 0, 0x800E2430u, 0, 0, 1, 1},          // Setmode
      {0x13, 0, 0x800E2438u, 0, 0, 0, 0},          // an acknowledge without the status
      {0x1B, 1, 0x800E2440u, 0, 1, 1, 0},          // ReadS
      {0x1F, 0, 0x800E2448u, 0, 0, 1, (u32)-1},    // a negative count: needs p, writes none
  };
  return rows;
}

class CdLibraryTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    ScriptedPorts::install();
    const u32 pointers[][2] = {
        {guest_cd_index_port_pointer, kIndexPort},       {guest_cd_response_port_pointer, kResponsePort},
        {guest_cd_parameter_port_pointer, kParameterPort}, {guest_cd_flag_port_pointer, kFlagPort},
        {guest_cd_common_delay_pointer, kCommonDelay},   {guest_cd_spu_base_pointer, kSpuBase},
        {guest_cd_delay_size_pointer, kDelaySize},       {guest_cd_dpcr_pointer, kDpcr},
        {guest_cd_dma3_madr_pointer, kMadr3},            {guest_cd_dma3_bcr_pointer, kBcr3},
        {guest_cd_dma3_chcr_pointer, kChcr3}};
    for (const auto &p : pointers) put_word(p[0], p[1]);
    for (u32 code = 0; code < 32; ++code) put_word(guest_cd_command_names + 4 * code, 0x800E2300u + 4 * code);
    for (const CommandRow &r : command_rows()) {
      put_word(guest_cd_position_flags + 4 * r.code, r.position);
      put_word(guest_cd_command_names + 4 * r.code, r.name);
      put_word(guest_cd_completion_follows + 4 * r.code, r.completion);
      put_word(guest_cd_ready_resets + 4 * r.code, r.ready_reset);
      put_word(guest_cd_ack_carries_status + 4 * r.code, r.carries_status);
      put_word(guest_cd_parameter_counts + 4 * r.code, r.parameters);
    }
    const u32 cases[] = {0x80107A64u, 0x80107A18u, 0x80107918u, 0x80107AE4u, 0x80107B64u};
    for (u32 i = 0; i < 5; ++i) put_word(guest_cd_report_cases + 4 * i, cases[i]);
    for (u32 s = 0; s < 8; ++s) put_word(guest_cd_status_names + 4 * s, 0x800E2380u + 4 * s);
    stub(kPrintf, 0x11u);
    stub(kPuts, 0x12u);
  }
  void put_bytes(u32 address, const std::vector<u8> &bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) cpu.write_byte(address + (u32)i, bytes[i]);
  }
  std::vector<u8> bytes(u32 address, u32 n) {
    std::vector<u8> out;
    for (u32 i = 0; i < n; ++i) out.push_back((u8)cpu.read_byte(address + i));
    return out;
  }
  u8 byte(u32 address) { return (u8)cpu.read_byte(address); }
  void put_byte(u32 address, u8 v) { cpu.write_byte(address, v); }

  // func_801060EC(-1): the counter word, moved on by `step` after each read;
  // `on_read(m, n)` runs at the n-th read (from 1).
  void vblank_counter(u32 start, u32 step, std::function<void(CPUState &, u32)> on_read = {}) {
    put_word(kVblankWord, start);
    put_word(kVblankReads, 0);
    stub(kVblankCount, 0, psx_test::kCallerSaved, [step, on_read](CPUState &m, const psx_test::StubCall &) {
      const u32 now = m.read_word(kVblankWord), n = m.read_word(kVblankReads) + 1;
      m.write_word(kVblankReads, n);
      m.write_word(kVblankWord, now + step);
      m.gpr[2] = now;
      if (on_read) on_read(m, n);
    });
  }
  // func_80106450: the in-interrupt flag.
  void in_interrupt(u16 flag) { stub(kInInterrupt, flag); }

  // The ready and sync callbacks as stubs; each call notes its mark (ready
  // 1, sync 2) in the guest word `order`, one hex digit a call.
  static constexpr u32 kReadyCallback = 0x80105000u, kSyncCallback = 0x80105100u;
  void stub_callbacks(u32 order) {
    for (const auto &[address, mark] : {std::pair{kReadyCallback, 1u}, std::pair{kSyncCallback, 2u}})
      stub(address, 0, psx_test::kCallerSaved, [order, mark = mark](CPUState &m, const psx_test::StubCall &) {
        m.write_word(order, m.read_word(order) * 16 + mark);
      });
  }
  // Each callback called once, with its status byte and its result record.
  void expect_each_callback_once(u32 ready_status, u32 sync_status) {
    const u32 expected[][3] = {{kReadyCallback, ready_status, guest_cd_ready_result},
                               {kSyncCallback, sync_status, guest_cd_sync_result}};
    for (const auto &e : expected) {
      ASSERT_EQ(stub_calls(e[0]).size(), 1u) << std::hex << e[0];
      EXPECT_EQ(stub_calls(e[0])[0].gpr[4], e[1]);
      EXPECT_EQ(stub_calls(e[0])[0].gpr[5], e[2]);
    }
  }

  // Each mode starts from rewound scripts.
  void each_mode(const std::function<void(RunMode)> &body) {
    in_all_modes([&](RunMode mode) {
      ScriptedPorts::rewind();
      body(mode);
    });
  }
};

} // namespace cd_test
