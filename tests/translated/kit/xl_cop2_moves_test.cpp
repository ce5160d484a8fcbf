// The moves of translated code between the CPU and the GTE take their
// common road inline: each must leave the block, the cycles and the load
// state as the interpreter's transfer does, for every register, with the
// GTE idle or still busy with a command.
#include "core/bus/bus.h"
#include "core/cpu/cycles.h"
#include "core/cpu/load_issue.h"
#include "core/gte/gte.h"
#include "core/interp/interp_parts.h"
#include "translated/kit/xl_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds the delay load timing and deferred cycle charging for the length of a test, and gives the
// tests their two halves: equal starting states for the interpreter's road and the inline one, and
// the comparison of what each leaves.
class XlCop2Moves : public ::testing::Test {
 protected:
  void SetUp() override {
    timing_ = psx_cyc_timing_mode();
    psx_load_timing_mode_put(PSX_LOAD_MODE_DELAY);
    g_psx_cyc_bb_defer = 1;
  }
  // Deferral goes off first and the held cycles are flushed before the old timing mode returns, so
  // that no batch is carried into the next test.
  void TearDown() override {
    g_psx_cyc_bb_defer = 0;
    psx_cyc_batch_flush();
    psx_load_timing_mode_put(timing_);
  }

  // A canonical block of random words, the GTE busy for `busy` more cycles.
  static CPUState start(u32 seed, u32 busy) {
    CPUState cpu{};
    // The same seed gives the same registers, which lets a test build the state twice and run one
    // road on each copy.
    std::mt19937 rng(seed);
    for (u32 i = 0; i < 32; ++i) {
      cpu.gte_data[i] = rng();
      cpu.gte_ctrl[i] = rng();
    }
    // Random words need not be in the form the registers are kept in, so they are brought into it
    // before a road reads them.
    gte_canonicalize_cpu_state(&cpu);
    // Zero would not do here: it names r0, which the read test expects to see as a pending
    // register.
    cpu.pending_load_reg = PSX_LOAD_REG_NONE;
    cpu.read_word = psx_read_word;
    cpu.write_word = psx_write_word;
    // The ready time is an absolute cycle, so a state has to be built right before its road runs:
    // cycles charged in between would use up part of `busy`.
    cpu.gte_ready_cycle = psx_get_cycle_count() + busy;
    return cpu;
  }

  // One road: the cycles it charged.
  template <typename Road> static u64 run(CPUState &cpu, Road road) {
    const u64 mark = psx_get_cycle_count();
    road(cpu);
    return psx_get_cycle_count() - mark;
  }

  // Compares the registers and the load state. gte_ready_cycle is left out, being an absolute
  // count, while the two states are built at different moments.
  static void expect_same(const CPUState &want, const CPUState &got) {
    for (u32 n = 0; n < 32; ++n) {
      EXPECT_EQ(got.gte_data[n], want.gte_data[n]) << "data " << n;
      EXPECT_EQ(got.gte_ctrl[n], want.gte_ctrl[n]) << "ctrl " << n;
      EXPECT_EQ(got.gpr[n], want.gpr[n]) << "r" << n;
    }
    EXPECT_EQ(got.pending_load_reg, want.pending_load_reg);
    EXPECT_EQ(got.pending_latency, want.pending_latency);
    EXPECT_EQ(got.last_load_reg, want.last_load_reg);
    EXPECT_EQ(got.load_sink, want.load_sink);
    // The bound is inclusive because load_stall has an entry for PSX_LOAD_REG_NONE as well.
    for (u32 r = 0; r <= PSX_LOAD_REG_NONE; ++r) EXPECT_EQ(got.load_stall[r], want.load_stall[r]) << "stall " << r;
  }

  s32 timing_ = 0;
};

// The issue itself takes one cycle, so 0 and 1 leave nothing to wait for, while 3 leaves 2 cycles
// and 22 leaves 21.
constexpr u32 kBusy[] = {0, 1, 3, 22};
// The first four cover each combination of bits 15 and 31: neither, both, only 31, only 15.
// Registers that keep a signed half extend it from bit 15, so a wrong extension shows in the upper
// half.
constexpr u32 kValues[] = {0x00000000u, 0xFFFFFFFFu, 0x80007FFFu, 0x12348000u, 0x00010F80u};

TEST_F(XlCop2Moves, WritesLeaveWhatTheInterpretersTransferLeaves) {
  for (int control = 0; control < 2; ++control)
    for (u32 busy : kBusy)
      for (u32 v : kValues)
        for (u32 n = 0; n < 32; ++n) {
          SCOPED_TRACE(testing::Message() << (control ? "CTC2 " : "MTC2 ") << n << std::hex << " 0x" << v << std::dec
                                          << " busy " << busy);
          CPUState want = start(n + 100 * busy, busy);
          const u64 want_cycles = run(want, [&](CPUState &c) {
            // The issue is charged before the stall, so its cycle counts towards the busy time:
            // with busy 3 the whole move takes 3 cycles, not 4.
            psx_cyc_step(&c, 0);
            psx_gte_stall(&c);
            if (control)
              gte_write_ctrl(&c, n, v);
            else
              gte_write_data(&c, n, v);
          });
          CPUState got = start(n + 100 * busy, busy);
          const u64 got_cycles = run(got, [&](CPUState &c) { EXPECT_TRUE(xl_mtc2(&c, n, v, control, false)); });
          expect_same(want, got);
          EXPECT_EQ(got_cycles, want_cycles);
          EXPECT_EQ(got_cycles, 1 + (busy > 1 ? busy - 1 : 0)) << "the issue, then what is left of the busy time";
        }
}

TEST_F(XlCop2Moves, ReadsLeaveWhatTheInterpretersTransferLeaves) {
  for (int control = 0; control < 2; ++control)
    for (u32 busy : kBusy)
      for (u32 n = 0; n < 32; ++n)
        for (u32 rt : {0u, 2u, 31u}) {
          SCOPED_TRACE(testing::Message() << (control ? "CFC2 " : "MFC2 ") << n << " into r" << rt << " busy " << busy);
          CPUState want = start(n + 7 * rt + 1000 * busy, busy);
          const u64 want_cycles = run(want, [&](CPUState &c) {
            psx_cyc_step(&c, 0);
            psx_gte_read(&c, (int)rt);
            c.gpr[rt] = control ? gte_read_ctrl(&c, n) : gte_read_data(&c, n);
            // The line above writes gpr[0] when rt is 0, and r0 has to read as zero afterwards.
            // The load state still names r0 as pending.
            c.gpr[0] = 0;
          });
          CPUState got = start(n + 7 * rt + 1000 * busy, busy);
          const u64 got_cycles = run(got, [&](CPUState &c) { EXPECT_TRUE(xl_mfc2(&c, rt, n, control, false)); });
          expect_same(want, got);
          EXPECT_EQ(got_cycles, want_cycles);
          EXPECT_EQ(got.pending_load_reg, rt) << "pending like a load";
        }
}

// RAM through two of its views and the scratchpad: LWC2 into every data
// register and SWC2 of every one, against the interpreter's LWC2 and SWC2
// (which read and store through the bus).
TEST_F(XlCop2Moves, LoadsAndStoresLeaveWhatTheInterpretersTransferLeaves) {
  // The opcodes with the other fields clear. The register goes in at bit 16, so LWC2 of register 5
  // is 0xC8050000; the address is passed separately.
  constexpr u32 kLwc2 = 0xC8000000u, kSwc2 = 0xE8000000u;
  for (u32 at : {0x80010040u, 0xA0010044u, 0x1F800100u})
    for (u32 busy : kBusy)
      for (u32 n = 0; n < 32; ++n) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << at << std::dec << " register " << n << " busy " << busy);
        // Each register gets a word of its own, such as 0x8100F10C for register 1, so a word left
        // over from the register before cannot pass for the loaded one.
        const u32 word = 0x8001F00Du ^ (n * 0x01010101u);
        psx_write_word(at, word);
        CPUState want = start(n + 10 * busy, busy);
        const u64 want_load = run(want, [&](CPUState &c) {
          psx_cyc_step(&c, 0);
          interp_lwc2(&c, 0, kLwc2 | (n << 16), at, n);
        });
        CPUState got = start(n + 10 * busy, busy);
        const u64 got_load = run(got, [&](CPUState &c) { EXPECT_TRUE(xl_lwc2(&c, n, at, false)); });
        expect_same(want, got);
        EXPECT_EQ(got_load, want_load) << "LWC2";

        // Memory is cleared before each road's store, or the word already there would hide a store
        // that never happened. The stores go on from the states the loads left, so they also run
        // with a load state that has a history.
        psx_write_word(at, 0);
        const u64 want_store = run(want, [&](CPUState &c) {
          psx_cyc_step(&c, 0);
          interp_swc2(&c, kSwc2 | (n << 16), at, n);
        });
        const u32 stored = psx_read_word(at);
        psx_write_word(at, 0);
        const u64 got_store = run(got, [&](CPUState &c) { EXPECT_TRUE(xl_swc2(&c, 0x80010000u, n, at, false)); });
        EXPECT_EQ(psx_read_word(at), stored) << "SWC2";
        EXPECT_EQ(got_store, want_store) << "SWC2";
        expect_same(want, got);
      }
}

// A load outstanding, retiring or paying the issue, a batch held, and the
// next device service before, at or after the moment the GTE is ready: each
// move leaves the block, the load state, the cycles committed and those
// still in the batch as the interpreter's transfer does (a stall that
// reaches the service runs it on both).
struct LoadState {
  const char *what;
  u8 pending;
  u32 latency;
  // The register `sink` starts with `left` cycles in load_stall, and `last` goes into
  // last_load_reg.
  u8 sink, left, last;
};
// The rows with left 2 and left 1 differ in whether any overlap outlasts the one issue cycle. The
// last row has both a pending load and an overlap, so a road that handles only one of them shows.
constexpr LoadState kLoadStates[] = {
    {"nothing outstanding", PSX_LOAD_REG_NONE, 0, 0, 0, PSX_LOAD_REG_NONE},
    {"a load into r5 retires at the move", 5, 5, 0, 0, PSX_LOAD_REG_NONE},
    {"r7's overlap pays the issue", PSX_LOAD_REG_NONE, 0, 7, 2, 7},
    {"r7's last overlap cycle pays the issue", PSX_LOAD_REG_NONE, 0, 7, 1, 7},
    {"a load into r3 retires beside r7's overlap", 3, 2, 7, 3, 7},
};

// Where the next device service falls. With busy 3 the five are now, now + 1, now + 3, now + 4 and
// now + 100000. With a small busy some coincide: at busy 0, kAtReady is the same moment as kNow.
enum class Due { kNow, kBeforeReady, kAtReady, kAfterReady, kFar };
constexpr Due kDues[] = {Due::kNow, Due::kBeforeReady, Due::kAtReady, Due::kAfterReady, Due::kFar};

struct Move {
  std::string name;
  std::function<void(CPUState &)> interp;
  // The inline road's answer, which has to be true in each case.
  std::function<bool(CPUState &)> xl;
};

// Builds 48 moves, eight for each of six registers. `bios` reaches only the inline roads, so both
// of its values are held to the same interpreter result.
std::vector<Move> every_kind_of_move(bool bios) {
  constexpr u32 kLwc2 = 0xC8000000u, kSwc2 = 0xE8000000u;
  std::vector<Move> moves;
  // On the GTE a write to data register 28 also sets 9 to 11, and a write to 30 sets the count
  // read from 31, so these moves reach registers other than the one they name.
  for (u32 n : {0u, 7u, 9u, 28u, 30u, 31u}) {
    const u32 v = 0x8001F0F0u ^ (n * 0x01030507u);
    // The closures capture by value because they run after this loop has ended; references to n, v
    // or at would dangle.
    moves.push_back({"MTC2 " + std::to_string(n),
                     [=](CPUState &c) {
                       psx_cyc_step(&c, 0);
                       psx_gte_stall(&c);
                       gte_write_data(&c, n, v);
                     },
                     [=](CPUState &c) { return xl_mtc2(&c, n, v, false, bios); }});
    moves.push_back({"CTC2 " + std::to_string(n),
                     [=](CPUState &c) {
                       psx_cyc_step(&c, 0);
                       psx_gte_stall(&c);
                       gte_write_ctrl(&c, n, v);
                     },
                     [=](CPUState &c) { return xl_mtc2(&c, n, v, true, bios); }});
    for (int control = 0; control < 2; ++control)
      moves.push_back({(control ? "CFC2 " : "MFC2 ") + std::to_string(n) + " into r5",
                       [=](CPUState &c) {
                         psx_cyc_step(&c, 0);
                         // r5 is also the register of the pending load in the second row of
                         // kLoadStates, so there the move targets the register whose load is just
                         // retiring.
                         psx_gte_read(&c, 5);
                         c.gpr[5] = control ? gte_read_ctrl(&c, n) : gte_read_data(&c, n);
                       },
                       [=](CPUState &c) { return xl_mfc2(&c, 5, n, control, bios); }});
    for (u32 at : {0x80010080u, 0x1F800180u}) {
      // The scratchpad spans 0x400 bytes from 0x1F800000: 0x1F800180 lies in it, and 0x80010080
      // lies above it and is named RAM.
      const std::string where = at < 0x1F800000u || at >= 0x1F800400u ? " RAM" : " scratchpad";
      moves.push_back({"LWC2 " + std::to_string(n) + where,
                       [=](CPUState &c) {
                         psx_cyc_step(&c, 0);
                         interp_lwc2(&c, 0, kLwc2 | (n << 16), at, n);
                       },
                       [=](CPUState &c) { return xl_lwc2(&c, n, at, bios); }});
      moves.push_back({"SWC2 " + std::to_string(n) + where,
                       [=](CPUState &c) {
                         psx_cyc_step(&c, 0);
                         interp_swc2(&c, kSwc2 | (n << 16), at, n);
                       },
                       [=](CPUState &c) { return xl_swc2(&c, 0x80010000u, n, at, bios); }});
    }
  }
  return moves;
}

TEST_F(XlCop2Moves, MovesLeaveTheTimeAndLoadStateOfTheInterpretersTransfer) {
  // The due time is a global the fixture does not restore, so the test puts it back itself.
  const u64 saved_due = psx_next_service_cycle;
  struct After {
    u64 committed;
    u32 batch, word;
  };
  // The move on a block from `seed` in the given state; what it committed,
  // what it left in the batch and the word at the moves' addresses.
  auto run_from = [&](CPUState &cpu, u32 seed, const LoadState &ls, u32 busy, Due due,
                      const std::function<void(CPUState &)> &move) {
    // Clears the traces of the case before: its due time is dropped and its held cycles are
    // flushed, and only then is the batch set to 3. Setting the batch first would lose that and
    // start the move with another amount.
    psx_next_service_cycle = 0;
    psx_cyc_batch_flush();
    g_psx_cyc_batch = 3;
    // An SWC2 of an earlier case may have changed either word, and both roads have to start from
    // the same memory.
    psx_write_word(0x80010080u, 0x13572468u);
    psx_write_word(0x1F800180u, 0x9ABCDEF0u);
    cpu = start(seed, busy);
    cpu.pending_load_reg = ls.pending;
    cpu.pending_latency = ls.latency;
    cpu.load_sink = ls.sink;
    cpu.load_stall[ls.sink] = ls.left;
    cpu.last_load_reg = ls.last;
    // The current time includes the held cycles, so the due times below count from 3 cycles after
    // psx_cycle_count.
    const u64 now = psx_cycle_count + g_psx_cyc_batch;
    const u64 ready = cpu.gte_ready_cycle;
    psx_next_service_cycle = due == Due::kNow           ? now
                             : due == Due::kBeforeReady ? now + 1
                             : due == Due::kAtReady     ? ready
                             : due == Due::kAfterReady  ? ready + 1
                                                        : now + 100000;
    // Taken after the setup, so that the difference holds only what the move itself commits.
    const u64 count = psx_cycle_count;
    move(cpu);
    // A move stores to at most one of the two addresses, so with the other word unchanged the XOR
    // differs whenever the stored word does.
    return After{psx_cycle_count - count, g_psx_cyc_batch, psx_read_word(0x80010080u) ^ psx_read_word(0x1F800180u)};
  };
  for (bool bios : {false, true})
    for (const Move &m : every_kind_of_move(bios))
      for (const LoadState &ls : kLoadStates)
        for (u32 busy : kBusy)
          for (Due due : kDues) {
            SCOPED_TRACE(testing::Message() << m.name << (bios ? " (BIOS)" : "") << ", " << ls.what << ", busy "
                                            << busy << ", service " << (int)due);
            const u32 seed = busy * 31 + (u32)due;
            CPUState want{}, got{};
            // Both roads go through the same setup, one after the other, because cycle count,
            // batch, due time and memory are globals that the first run changes.
            const After w = run_from(want, seed, ls, busy, due, m.interp);
            bool answer = false;
            const After g = run_from(got, seed, ls, busy, due, [&](CPUState &c) { answer = m.xl(c); });
            EXPECT_TRUE(answer);
            expect_same(want, got);
            EXPECT_EQ(g.committed, w.committed) << "cycles committed";
            EXPECT_EQ(g.batch, w.batch) << "cycles in the batch";
            EXPECT_EQ(g.word, w.word) << "the stored words";
          }
  psx_next_service_cycle = saved_due;
}

} // namespace
