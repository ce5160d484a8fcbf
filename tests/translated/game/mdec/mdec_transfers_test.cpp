// The movie-decoder driver's transfers, waits, status read and time-out
// handler, against the fixture devices.
#include "tests/translated/game/mdec/mdec_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace mdec_test;
using psx_test::run_mode_name;

constexpr u32 kInput = 0x801255CCu, kOutput = 0x8012565Cu;
constexpr u32 kInputWait = 0x801256E8u, kOutputWait = 0x8012577Cu;
constexpr u32 kStatus = 0x80125810u, kTimeout = 0x80125828u;
constexpr u32 kBuffer = 0x80060000u, kPixels = 0x80070000u;
constexpr u32 kPolls = 0x100000u; // the waits' count

// A busy bit that clears after a number of reads: the devices in place with
// the one register's read answering busy that many times.
MmioDevices s_devices;
const MmioDevices *s_before;
u32 s_busy_reads;
u32 busy_for_a_while(u32 read, u32 busy) {
  if (s_busy_reads == 0) return read;
  --s_busy_reads;
  return read | busy;
}

class MdecTransferTest : public MdecDriverTest {
 protected:
  void TearDown() override {
    if (s_before) mmio_devices_install(s_before);
    s_before = nullptr;
    MdecDriverTest::TearDown();
  }
  // From here on the first `reads` reads of the MDEC status and of DMA 1's
  // control (per mode) answer busy.
  void busy_first(u32 reads) {
    if (!s_before) s_before = g_mmio_devices;
    s_devices = *s_before;
    s_devices.mdec_read = [](u32 P) {
      const u32 v = s_before->mdec_read(P);
      return P == kControl ? busy_for_a_while(v, kMdecBusy) : v;
    };
    s_devices.dma_read = [](u32 P) {
      const u32 v = s_before->dma_read(P);
      return P == kChcr1 ? busy_for_a_while(v, kDma1Busy) : v;
    };
    mmio_devices_install(&s_devices);
    busy_reads_ = reads;
  }
  void each_busy_mode(const std::function<void(RunMode)> &body) {
    each_mode([&](RunMode mode) {
      s_busy_reads = busy_reads_;
      body(mode);
    });
  }
  u32 counter() { return word(cpu.gpr[29] - 16); } // the wait's word at its sp+16

  u32 busy_reads_ = 0;
};

// Transfers with the hardware ready: one poll, then the channel; the block
// count is n / 32 rounded down, so the words past a multiple of 32 stay.
TEST_F(MdecTransferTest, TransfersProgramTheirChannelThroughTheCells) {
  struct Case {
    u32 n, bcr;
  };
  for (const Case k : {Case{100, 0x00030020u}, Case{31, 0x00000020u}, Case{32, 0x00010020u},
                       Case{0xFFFFu, 0x07FF0020u}}) {
    put_word(kBuffer, 0x30000000u | k.n);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kInput, {kBuffer, k.n}), kChcr0) << k.n << ' ' << run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[4], 0x01000201u);
      EXPECT_EQ(io(), std::vector<Io>{rd(kControl)} + input_transfer(kBuffer, 0x30000000u | k.n, k.n));
      EXPECT_EQ(io()[4], wr(kBcr0, k.bcr));
      FakeDevices::calls.clear();
      call(kOutput, {kPixels, k.n});
      EXPECT_EQ(io(), std::vector<Io>{rd(kChcr1)} + output_transfer(kPixels, k.n)) << k.n;
      EXPECT_EQ(io()[5], wr(kBcr1, k.bcr));
    });
  }
}

// Every register access loads its cell again: two loads of the DPCR cell
// for the read and the write back, one of each other.
TEST_F(MdecTransferTest, EachAccessLoadsItsCell) {
  record_loads_and_gte();
  call(kInput, {kBuffer, 64});
  const auto loads_of = [&](u32 cell) {
    size_t n = 0;
    for (const psx_test::Access &a : loads()) n += a.address == cell;
    return n;
  };
  EXPECT_EQ(loads_of(guest_mdec_control_port), 1u);
  EXPECT_EQ(loads_of(guest_mdec_dma_enable), 2u);
  for (u32 cell : {guest_mdec_in_address, guest_mdec_in_block, guest_mdec_command_port, guest_mdec_in_control})
    EXPECT_EQ(loads_of(cell), 1u) << std::hex << cell;
}

// The waits: ready at once (one read, the count untouched), ready after a
// few polls (the count down by one per poll), never ready (time-out).
TEST_F(MdecTransferTest, WaitsPollUntilReady) {
  struct Case {
    u32 wait, reg;
    u32 busy_reads;
  };
  for (const Case k : {Case{kInputWait, kControl, 0}, Case{kInputWait, kControl, 5}, Case{kOutputWait, kChcr1, 0},
                       Case{kOutputWait, kChcr1, 3}}) {
    busy_first(k.busy_reads);
    each_busy_mode([&](RunMode mode) {
      EXPECT_EQ(call(k.wait), 0u) << std::hex << k.wait << ' ' << k.busy_reads << ' ' << run_mode_name(mode);
      EXPECT_EQ(io(), std::vector<Io>(k.busy_reads + 1, rd(k.reg)));
      EXPECT_EQ(counter(), kPolls - k.busy_reads);
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

// The MDEC's data-out flag (bit 24) means nothing to the input wait, nor
// its busy bit to the output wait.
TEST_F(MdecTransferTest, WaitsTestOnlyTheirBit) {
  status(~kMdecBusy);
  dma1_control(~kDma1Busy);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kInputWait), 0u) << run_mode_name(mode);
    EXPECT_EQ(call(kOutputWait), 0u);
    EXPECT_EQ(io(), (std::vector<Io>{rd(kControl), rd(kChcr1)}));
  });
}

// A register that never gets ready: 1,048,577 reads, then the message with
// the wait's name, the hardware reset and -1; a transfer behind the wait is
// started all the same.
TEST_F(MdecTransferTest, StuckHardwareTimesOut) {
  struct Case {
    u32 routine, reg, name;
    std::vector<Io> after;
    u32 result;
  };
  const Case cases[] = {
      {kInputWait, kControl, guest_mdec_in_wait_name, {}, 0xFFFFFFFFu},
      {kInput, kControl, guest_mdec_in_wait_name, input_transfer(kBuffer, 0x3800ABCDu, 40), kChcr0},
      {kOutput, kChcr1, guest_mdec_out_wait_name, output_transfer(kPixels, 40), kChcr1},
  };
  put_word(kBuffer, 0x3800ABCDu);
  set_step_budget(20'000'000);
  for (const Case &k : cases) {
    busy_first(0xFFFFFFFFu);
    each_busy_mode([&](RunMode mode) {
      const u32 address = k.routine == kOutput ? kPixels : kBuffer;
      EXPECT_EQ(call(k.routine, {address, 40}), k.result) << std::hex << k.routine << ' ' << run_mode_name(mode);
      const std::vector<Io> seen = io();
      const size_t polls = kPolls + 1;
      ASSERT_EQ(seen.size(), polls + 5 + k.after.size());
      size_t stray = 0;
      for (size_t i = 0; i < polls; ++i) stray += !(seen[i] == rd(k.reg));
      EXPECT_EQ(stray, 0u);
      EXPECT_EQ(std::vector<Io>(seen.begin() + polls, seen.end()), hardware_reset() + k.after);
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_mdec_timeout_format);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], k.name);
    });
  }
}

// The status read and the time-out handler on their own.
TEST_F(MdecTransferTest, StatusAndTimeoutHandler) {
  status(0x8123ABCDu);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kStatus), 0x8123ABCDu) << run_mode_name(mode);
    EXPECT_EQ(call(kTimeout, {0x800E1234u}), 0u);
    EXPECT_EQ(io(), std::vector<Io>{rd(kControl)} + hardware_reset());
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_mdec_timeout_format);
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], 0x800E1234u);
  });
}

} // namespace
