// The BIOS GPU driver in every run mode, against a fixture GPU status word
// and DMA channel 2: the print wrapper is a stub, every register store is
// recorded in order.
#include "translated/bios/gpu/guest_bios_gpu.h"
#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"
#include "tests/support/guest_harness.h"

#include <ostream>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kGp1Write = 0xBFC05190u, kAbort = 0xBFC051A0u, kAbortReport = 0xBFC051CCu,
              kCpuUpload = 0xBFC051F8u, kStatus = 0xBFC052E4u, kReadyWait = 0xBFC052F4u,
              kDmaUpload = 0xBFC053C4u, kGp0Word = 0xBFC05474u, kGp0List = 0xBFC054A0u, kListSend = 0xBFC054F4u;
constexpr u32 kPrint = 0xBFC04F64u;
constexpr u32 kGp0 = 0x1F801810u, kGp1 = 0x1F801814u, kBase = 0x1F8010A0u, kBlock = 0x1F8010A4u,
              kChannel = 0x1F8010A8u, kDpcr = 0x1F8010F0u, kDicr = 0x1F8010F4u;
constexpr u32 kStackTop = 0x801FFF00u, kPixels = 0x80010000u;
constexpr u32 kReady = 0x14000000u; // bits 26 and 28

// The status word reads `busy` for its first `busy_polls` reads, then
// `ready`; channel 2's control word reads busy for `channel_busy_polls`.
struct FakeGpu {
  u32 busy = 0, ready = kReady, busy_polls = 0, status_reads = 0;
  u32 channel_busy_polls = 0, channel_reads = 0, dpcr = 0x07654321u;
};
FakeGpu s_gpu;
MmioDevices s_ports;

u32 read_status() { return s_gpu.status_reads++ < s_gpu.busy_polls ? s_gpu.busy : s_gpu.ready; }
u32 read_dma(u32 P) {
  if (P == kChannel) return s_gpu.channel_reads++ < s_gpu.channel_busy_polls ? 0x01000401u : 0x00000401u;
  return P == kDpcr ? s_gpu.dpcr : 0u;
}

std::vector<Access> word_stores(const std::vector<Access> &all) {
  std::vector<Access> out;
  for (const Access &a : all)
    if (psx_test::is_mmio(a.address)) out.push_back({4, a.address & 0x1FFFFFFFu, a.value, 0});
  return out;
}
Access st(u32 address, u32 value) { return {4, address, value, 0}; }
const std::vector<Access> kAbortStores = {st(kChannel, 0x401u), st(kGp1, 0x04000000u), st(kGp1, 0x02000000u),
                                          st(kGp1, 0x01000000u)};

class GpuTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    if (with_listing_) load_listing(PSX_LISTING("gpu.s"), kGp1Write);
    s_ports = *g_mmio_devices;
    s_ports.gpu_read_gpustat = read_status;
    s_ports.dma_read = read_dma;
    mmio_devices_install(&s_ports);
    cpu.gpr[29] = kStackTop;
    // Each print answers with the low half of its format's address.
    stub(kPrint, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) { m.gpr[2] = c.gpr[4] & 0xFFFFu; });
    record_stores();
  }
  void TearDown() override {
    mmio_devices_install(nullptr);
    GuestHarness::TearDown();
  }
  bool with_listing_ = true;
  // Fresh device state for each run mode.
  void gpu(FakeGpu g) { s_gpu = g; }
  std::vector<Access> device_stores() { return word_stores(stores()); }
};

TEST_F(GpuTest, WithAReadyGpuEveryWaitEndsAtItsFirstPollAndNothingIsPrinted) {
  const u32 words[] = {0xE1000600u, 0xE3000000u, 0xE5000000u};
  for (u32 i = 0; i < 3; ++i) put_word(kPixels + 4 * i, words[i]);
  struct Case {
    u32 routine, a0, a1, v0;
    std::vector<Access> stores;
  };
  const Case cases[] = {
      {kReadyWait, 0, 0, 0, {}},
      {kGp0Word, 0xE1000123u, 0, 0, {st(kGp0, 0xE1000123u)}},
      {kGp0List, kPixels, 3, 0x1F800000u, {st(kGp0, words[0]), st(kGp0, words[1]), st(kGp0, words[2])}},
      {kGp0List, kPixels, 0, 0x1F800000u, {}},
      {kGp1Write, 0x03000001u, 0, 0x1F800000u, {st(kGp1, 0x03000001u)}},
      {kStatus, 0, 0, 0x14000000u, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.routine);
    in_all_modes([&](RunMode mode) {
      gpu({});
      EXPECT_EQ(call(c.routine, {c.a0, c.a1}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(device_stores(), c.stores);
      EXPECT_LE(s_gpu.status_reads, 2u) << "the direction and one poll at most";
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(GpuTest, AbortStopsTheChannelAndResetsTheGpuInOrder) {
  in_all_modes([&](RunMode) {
    gpu({});
    EXPECT_EQ(call(kAbort), 0x1F800000u);
    EXPECT_EQ(device_stores(), kAbortStores);
  });
  in_all_modes([&](RunMode) {
    gpu({.ready = 0x1C0000A5u});
    EXPECT_EQ(call(kAbortReport, {0xBFC09999u}), 0x1F800000u);
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    const StubCall &p = stub_calls(kPrint)[0];
    EXPECT_EQ(p.gpr[4], bios_gpu_abort_format);
    EXPECT_EQ(p.gpr[5], 0xBFC09999u) << "the caller's text";
    EXPECT_EQ(p.gpr[6], 0x1C0000A5u) << "the status word";
    EXPECT_EQ(device_stores(), kAbortStores);
  });
}

TEST_F(GpuTest, CpuUploadSendsTheHeaderAndHalfTheProductInWords) {
  for (u32 i = 0; i < 8; ++i) put_word(kPixels + 4 * i, 0x11110000u * (i + 1) + i);
  struct Case {
    u32 x, y, w, h, words;
  };
  const Case cases[] = {{0x10, 0x20, 4, 2, 4}, {0x3FF, 0x1FF, 3, 3, 4}, {0x12345, 0x7, 1, 1, 0}, {0, 0, 5, 3, 7}};
  put_word(kStackTop, kPixels); // the fifth argument, at the caller's sp + 16
  for (const Case &c : cases) {
    cpu.gpr[29] = kStackTop;
    in_all_modes([&](RunMode) {
      gpu({.busy = 0x10000000u, .busy_polls = 2});
      EXPECT_EQ(call(kCpuUpload, {c.x, c.y, c.w, c.h}), 0u);
      std::vector<Access> want = {st(kGp0, 0xA0000000u), st(kGp0, (c.y << 16) | (c.x & 0xFFFFu)),
                                  st(kGp0, (c.h << 16) | (c.w & 0xFFFFu))};
      for (u32 i = 0; i < c.words; ++i) want.push_back(st(kGp0, word(kPixels + 4 * i)));
      EXPECT_EQ(device_stores(), want) << c.w << " x " << c.h;
      EXPECT_EQ(s_gpu.status_reads, 3u);
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(GpuTest, DmaUploadProgramsBlocksOfSixteenWordsAndStartsWithoutWaiting) {
  struct Case {
    u32 w, h, block;
  };
  const Case cases[] = {{4, 4, 0x00000010u},    {32, 1, 0x00010010u},   {31, 1, 0x00000010u},
                        {640, 480, 0x25800010u}, {2048, 1024, 0x10u}, {2048, 1025, 0x00400010u}};
  put_word(kStackTop, kPixels); // the fifth argument, at the caller's sp + 16
  for (const Case &c : cases) {
    cpu.gpr[29] = kStackTop;
    in_all_modes([&](RunMode) {
      gpu({});
      call(kDmaUpload, {0xABCD0140u, 0x0F0u, c.w, c.h});
      const std::vector<Access> want = {st(kGp0, 0xA0000000u),      st(kGp0, 0x00F00140u),
                                        st(kGp0, (c.h << 16) | (c.w & 0xFFFFu)),
                                        st(kGp1, 0x04000002u),      st(kDpcr, 0x07654B21u),
                                        st(kBase, kPixels),         st(kBlock, c.block),
                                        st(kChannel, 0x01000201u)};
      EXPECT_EQ(device_stores(), want) << c.w << " x " << c.h;
      EXPECT_EQ(s_gpu.channel_reads, 0u) << "no wait for the transfer";
    });
  }
}

TEST_F(GpuTest, WithADirectionSetTheWaitAwaitsTheIdleChannelThenBit26) {
  in_all_modes([&](RunMode) {
    gpu({.channel_busy_polls = 3});
    // The first read sees the direction; bit 26 comes at the fifth.
    struct Flip {
      static u32 read() { return s_gpu.status_reads++ < 4 ? 0x40000000u : 0x44000000u; }
    };
    s_ports.gpu_read_gpustat = Flip::read;
    EXPECT_EQ(call(kReadyWait), 0u);
    EXPECT_EQ(s_gpu.channel_reads, 4u) << "three busy polls, then idle";
    EXPECT_EQ(s_gpu.status_reads, 5u) << "the direction, three clear polls, one set";
    EXPECT_EQ(device_stores(), (std::vector<Access>{st(kGp1, 0x04000000u)}));
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
  s_ports.gpu_read_gpustat = read_status;
}

// Without a direction the wait polls bit 28 until it is set. Its time-out
// takes 268,435,457 clear polls, past any run's budget: the entered cases
// below take it from the counter's last values.
TEST_F(GpuTest, WithoutADirectionTheWaitPollsBit28UntilItIsSet) {
  in_all_modes([&](RunMode) {
    gpu({.busy = 0x84000000u, .ready = 0x90000000u, .busy_polls = 4});
    EXPECT_EQ(call(kReadyWait), 0u);
    EXPECT_EQ(s_gpu.status_reads, 5u) << "the direction, three clear polls, one set";
    EXPECT_EQ(s_gpu.channel_reads, 0u);
    EXPECT_TRUE(device_stores().empty());
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
}

// The 1,048,577th clear poll reports and aborts; the upload then waits
// again and sends once bit 26 comes.
TEST_F(GpuTest, ACpuUploadReportsAfterItsCountOfClearPollsThenSends) {
  set_step_budget(50'000'000);
  put_word(kPixels, 0xCAFE0001u);
  in_all_modes([&](RunMode) {
    gpu({.busy = 0, .busy_polls = 0x100001u});
    EXPECT_EQ(call(kCpuUpload, {0x0140u, 0x20u, 2, 1}, {kPixels}), 0u);
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], bios_gpu_upload_timeout_text);
    std::vector<Access> want = kAbortStores;
    for (const Access &a : {st(kGp0, 0xA0000000u), st(kGp0, 0x00200140u), st(kGp0, 0x00010002u),
                            st(kGp0, 0xCAFE0001u)})
      want.push_back(a);
    EXPECT_EQ(device_stores(), want);
  });
}

// Entered inside a routine, which the interpreter cannot return from: these
// cases run the translations only.
class GpuEnteredTest : public GpuTest {
 protected:
  GpuEnteredTest() { with_listing_ = false; }
};

// Entered at a stage's poll with its counter one poll from the end, as
// after 0x10000000 polls: the report names the stage, the abort's stores
// come, and the wait fails.
TEST_F(GpuEnteredTest, AReadyWaitTimeOutReportsAbortsAndFails) {
  struct Case {
    u32 entry, text;
    FakeGpu g;
  };
  const Case cases[] = {
      {0xBFC05324u, bios_gpu_dma_ready_timeout_text, {.busy = 0x04000000u, .ready = 0x04000000u}},
      {0xBFC05384u, bios_gpu_channel_idle_timeout_text, {.channel_busy_polls = 100}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    cpu.gpr[29] = kStackTop - 24;
    put_word(kStackTop - 4, psx_test::kSentinelRa);
    cpu.gpr[8] = 0x1F800000u;  // t0: the register page
    cpu.gpr[3] = 2;            // v1: the counter
    cpu.gpr[10] = 0x10000000u; // t2: bit 28
    cpu.gpr[11] = 0x01000000u; // t3: bit 24
    cpu.gpr[4] = 0xBFC10000u;  // a0: the texts' upper half
    stop_at(psx_test::kSentinelRa);
    in_all_modes([&](RunMode) {
      gpu(c.g);
      enter(c.entry);
      EXPECT_EQ(stopped_at(), psx_test::kSentinelRa & 0x1FFFFFFFu);
      EXPECT_EQ(stop_regs().gpr[2], 0xFFFFFFFFu);
      EXPECT_EQ(stop_regs().gpr[29], kStackTop);
      EXPECT_EQ(s_gpu.status_reads + s_gpu.channel_reads, 3u) << "two polls, then the report's status read";
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], c.text);
      EXPECT_EQ(device_stores(), kAbortStores);
    });
  }
}

TEST_F(GpuEnteredTest, ACpuUploadTimeOutReportsAbortsAndWaitsAgain) {
  constexpr u32 kFrame = kStackTop - 48;
  cpu.gpr[29] = kFrame;
  put_word(kFrame + 44, psx_test::kSentinelRa);
  for (u32 r = 16; r < 20; ++r) put_word(kFrame + 28 + 4 * (r - 16), 0x5000u + r);
  cpu.gpr[16] = 0x0140u;                   // s0: x
  cpu.gpr[17] = kPixels;                   // s1: the pixel words
  cpu.gpr[18] = 0x04000000u;               // s2: bit 26
  cpu.gpr[19] = 0x1F800000u;               // s3: the register page
  cpu.gpr[3] = 1;                          // v1: the counter
  cpu.gpr[4] = bios_gpu_upload_timeout_text;
  cpu.gpr[5] = 0x20u;
  cpu.gpr[6] = 2;
  cpu.gpr[7] = 1;
  put_word(kPixels, 0xCAFE0001u);
  stop_at(psx_test::kSentinelRa);
  in_all_modes([&](RunMode) {
    // Bit 26 clear for five reads: the second poll ends the count, the
    // report reads the status, two more clear polls, then ready.
    gpu({.busy = 0, .busy_polls = 5});
    enter(0xBFC0522Cu);
    EXPECT_EQ(stopped_at(), psx_test::kSentinelRa & 0x1FFFFFFFu);
    EXPECT_EQ(stop_regs().gpr[2], 0u);
    EXPECT_EQ(stop_regs().gpr[16], 0x5010u) << "s0 restored";
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], bios_gpu_upload_timeout_text);
    std::vector<Access> want = kAbortStores;
    for (const Access &a : {st(kGp0, 0xA0000000u), st(kGp0, 0x00200140u), st(kGp0, 0x00010002u),
                            st(kGp0, 0xCAFE0001u)})
      want.push_back(a);
    EXPECT_EQ(device_stores(), want) << "a1-a3 reloaded after the report";
  });
}

TEST_F(GpuTest, CallersOfAFailedWaitGoOnRegardless) {
  stub(kReadyWait, 0xFFFFFFFFu);
  put_word(kPixels, 0x01020304u);
  in_all_modes([&](RunMode) {
    gpu({});
    EXPECT_EQ(call(kGp0Word, {0xE6000000u}), 0xFFFFFFFFu);
    EXPECT_EQ(call(kGp0List, {kPixels, 1}), 0x1F800000u);
    EXPECT_EQ(device_stores(), (std::vector<Access>{st(kGp0, 0xE6000000u), st(kGp0, 0x01020304u)}));
  });
}

TEST_F(GpuTest, TheListSendArmsChannelTwoAndPrintsThreeTimes) {
  in_all_modes([&](RunMode) {
    gpu({.dpcr = 0x00000800u});
    cpu.gpr[16] = 0x5016u;
    EXPECT_EQ(call(kListSend, {0x800FF000u}), bios_gpu_list_sent_text & 0xFFFFu) << "the last print answers";
    const std::vector<StubCall> &p = stub_calls(kPrint);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].gpr[4], bios_gpu_list_start_text);
    EXPECT_EQ(p[0].gpr[5], 0x800FF000u);
    EXPECT_EQ(p[1].gpr[4], bios_gpu_list_armed_text);
    EXPECT_EQ(p[1].gpr[5], 0x800FF000u);
    EXPECT_EQ(p[2].gpr[4], bios_gpu_list_sent_text);
    EXPECT_EQ(p[2].gpr[31], psx_test::kSentinelRa) << "a tail jump";
    EXPECT_EQ(device_stores(), (std::vector<Access>{st(kGp1, 0x04000002u), st(kDicr, 0), st(kDpcr, 0x800u),
                                                    st(kBase, 0x800FF000u), st(kBlock, 0),
                                                    st(kChannel, 0x01000401u)}));
  });
}

} // namespace
