// The driver's own routines: status, ordering-table clear by DMA 6, VRAM
// to RAM by GPUREAD and DMA 2, the upload, the rectangle fill and the
// control, send, list-start and information routines.
#include "tests/translated/game/gpu_driver/gpu_driver_fixture.h"

#include <algorithm>

namespace {

using namespace gpu_test;

// Runs the driver's routines at their guest addresses in each run mode and checks what each
// returns and what it writes to the GPU and DMA registers. A test first sets the registers, the
// rectangle at kRect and the data at kData, then makes the calls inside each_mode. Most checks
// compare writes() with a full vector, so the order of the writes counts as much as their values.
// The vertical-blank counter is a stub: its values decide whether a wait goes on or times out, and
// the number of its calls shows how often the time-out was checked.
constexpr u32 kRect = 0x80060000u, kData = 0x80061000u;

// Takes the first list by value, so the caller's list stays as it was and the result can be
// assigned back to it.
std::vector<Write> with(std::vector<Write> a, const std::vector<Write> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

using GpuTransferTest = GpuDriverTest;

TEST_F(GpuTransferTest, StatusAndOrderingTableClear) {
  status(0x1C8A2000u);
  // The enable bit of channel 6 starts clear while another bit is set: the expected 0x08000800
  // shows that the clear adds its own bit and keeps the rest.
  dma(kDpcr, 0x00000800u);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(0x801238A4u), 0x1C8A2000u) << run_mode_name(mode);
    EXPECT_EQ(call(0x801238BCu, {0x80070000u, 256}), 256u);
    // Channel 6 runs downwards, so it is given the last entry: 0x80070000 + 4 * 255 = 0x800703FC
    // for 256 entries.
    EXPECT_EQ(writes(), (std::vector<Write>{{kDpcr, 0x08000800u}, {kChcr6, 0}, {kMadr6, 0x800703FCu},
                                            {kBcr6, 256}, {kChcr6, 0x11000002u}}));
    EXPECT_EQ(stub_calls(kVblankCount).size(), 1u) << "done at once: no time-out check";
  });
  dma(kChcr6, 0x11000002u);
  // The first value is the start of the wait, the second comes 241 blanks later and is past the
  // limit.
  vblanks_ = {100, 341};
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(0x801238BCu, {0x80070000u, 1}), 0xFFFFFFFFu) << "stuck channel " << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kPrint).size(), 1u);
  });
}

// A channel or GPU that turns ready after one time-out check: the wait goes on.
TEST_F(GpuTransferTest, TheClearAndTheUploadWaitOnPastOneCheck) {
  stub(kVblankCount, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
    c.gpr[2] = 1000;
    // The count includes the current call, so 2 is the first check after the start read. The
    // counter stays at 1000, so no time passes and the wait ends only through these registers. One
    // stub serves both routines, so it frees both the channel and the GPU.
    if (stub_calls(kVblankCount).size() == 2) dma(kChcr6, 0), status(0x1C802000u);
  });
  for (u32 i = 0; i < 2; ++i) put_word(kData + 4 * i, 0x50500000u + i);
  put_rect(kRect, 0, 0, 2, 2);
  each_mode([&](RunMode mode) {
    // Set again in each run, because the stub has cleared the channel in the run before.
    dma(kChcr6, 0x11000002u);
    EXPECT_EQ(call(0x801238BCu, {0x80070000u, 16}), 16u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kVblankCount).size(), 2u);
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
  each_mode([&](RunMode mode) {
    // Bit 26, ready for a command word, is clear here and set in the 0x1C802000 that the stub puts
    // in.
    status(0x10000000u);
    EXPECT_EQ(call(0x80123BCCu, {kRect, kData}), 0u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kVblankCount).size(), 2u);
    // 2 by 2 pixels are 4 halfwords, so two words, too few for a block of 16: both go through GP0
    // and DMA 2 is not started.
    EXPECT_EQ(writes(), (std::vector<Write>{{kGp1, 0x04000000u}, {kGp0, 0x01000000u}, {kGp0, 0xA0000000u},
                                            {kGp0, 0}, {kGp0, 0x00020002u}, {kGp0, 0x50500000u},
                                            {kGp0, 0x50500001u}}));
  });
}

// Pixels are halfwords, rounded up to whole words. The words beyond a multiple of 16 are read by
// the CPU from GPUREAD, the rest go as DMA blocks of 16: 33 by 1 is 17 words, so 1 read and 1
// block, while 3 by 1 is 2 words and no block.
TEST_F(GpuTransferTest, VramToRamByGpureadAndDma) {
  struct Case {
    s16 w, h;
    u32 cpu_words, blocks;
  };
  gpuread(0x12345678u);
  for (const Case k : {Case{16, 1, 8, 0}, Case{64, 1, 0, 2}, Case{33, 1, 1, 1}, Case{3, 1, 2, 0}}) {
    put_rect(kRect, 16, 32, k.w, k.h);
    // One word more than the largest CPU count of 8, so a read too many shows as a word that is no
    // longer 0.
    for (u32 i = 0; i < 9; ++i) put_word(kData + 4 * i, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x80123E08u, {kRect, kData}), 0u) << k.w << ' ' << run_mode_name(mode);
      EXPECT_EQ(reads_of("gpu_read_gpuread"), k.cpu_words) << k.w;
      // With 64 by 1 all nine words stay 0, since starting the DMA moves no data here; only the
      // CPU's reads fill memory.
      for (u32 i = 0; i < 9; ++i) EXPECT_EQ(word(kData + 4 * i), i < k.cpu_words ? 0x12345678u : 0u);
      std::vector<Write> expect = {{kGp1, 0x04000000u}, {kGp0, 0x01000000u}, {kGp0, 0xC0000000u},
                                   {kGp0, 0x00200010u}, {kGp0, ((u32)k.h << 16) | (u16)k.w}};
      // The DMA goes on where the CPU stopped: for 33 by 1 that is kData + 4. Direction 3 in the
      // GP1 word selects GPUREAD to memory, and the block count sits above the block size of 16.
      if (k.blocks)
        expect = with(expect, {{kGp1, 0x04000003u}, {kMadr2, kData + 4 * k.cpu_words},
                               {kBcr2, (k.blocks << 16) | 16}, {kChcr2, 0x01000200u}});
      EXPECT_EQ(writes(), expect) << k.w;
    });
  }
}

// The cut sizes are stored in the caller's record even when the call then refuses: -5 by 4 leaves
// a width of 0, returns 0xFFFFFFFF and writes no register.
TEST_F(GpuTransferTest, VramToRamClampsAndWritesBackFirst) {
  struct Case {
    s16 w, h, cut_w, cut_h;
    u32 result;
  };
  for (const Case k : {Case{1200, 2, 1024, 2, 0}, Case{-5, 4, 0, 4, 0xFFFFFFFFu}, Case{2, 600, 2, 512, 0},
                       Case{4, -3, 4, 0, 0xFFFFFFFFu}}) {
    put_rect(kRect, 0, 0, k.w, k.h);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x80123E08u, {kRect, kData}), k.result) << k.w << ' ' << run_mode_name(mode);
      EXPECT_EQ(half(kRect + VRAMRECT_W), (u16)k.cut_w);
      EXPECT_EQ(half(kRect + VRAMRECT_H), (u16)k.cut_h);
      if (k.result) {
        EXPECT_TRUE(writes().empty());
      } else {
        // Stops the test before the index below could run past the end of the list.
        ASSERT_GE(writes().size(), 5u);
        // The fifth write is the size word, which has to carry the cut size and not the one asked
        // for.
        EXPECT_EQ(writes()[4], (Write{kGp0, ((u32)k.cut_h << 16) | (u16)k.cut_w}));
      }
    });
  }
}

// Each wait polls the status until its bit is set, checking the time-out
// between polls: ready after one check each, or timed out at either.
TEST_F(GpuTransferTest, VramToRamWaitsForEachReadyBitUnderTheTimeOut) {
  const std::vector<Write> commands = {{kGp1, 0x04000000u}, {kGp0, 0x01000000u}, {kGp0, 0xC0000000u},
                                       {kGp0, 0x00200010u}, {kGp0, 0x00010003u}};
  gpuread(0x12345678u);
  // The status after each vertical-blank read: the start, then each check.
  std::vector<u32> statuses;
  // Numbers the reads from 0. Past the end of vblanks_ the last value repeats; past the end of
  // statuses the status stays as it is.
  stub(kVblankCount, 0, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &) {
    const size_t n = stub_calls(kVblankCount).size() - 1;
    c.gpr[2] = n < vblanks_.size() ? vblanks_[n] : vblanks_.back();
    if (n < statuses.size()) status(statuses[n]);
  });
  put_rect(kRect, 16, 32, 3, 1);
  // The first value has neither ready bit, the second adds bit 26 (command word) and the third bit
  // 27 (VRAM to CPU), so each of the two waits needs one check.
  statuses = {0x10802000u, 0x14802000u, 0x1C802000u};
  vblanks_ = {100};
  each_mode([&](RunMode mode) {
    // The run before ended with a ready status, which would let this one through without a check.
    status(0x10802000u);
    EXPECT_EQ(call(0x80123E08u, {kRect, kData}), 0u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kVblankCount).size(), 3u);
    EXPECT_EQ(writes(), commands);
    EXPECT_EQ(reads_of("gpu_read_gpuread"), 2u);
  });
  statuses = {};
  vblanks_ = {100, 341};
  // The first value lacks bit 26, so the wait before the command times out; the second lacks bit
  // 27, so the wait for the data does.
  for (const u32 stuck : {0x18802000u, 0x14802000u}) {
    each_mode([&](RunMode mode) {
      status(stuck);
      EXPECT_EQ(call(0x80123E08u, {kRect, kData}), 0xFFFFFFFFu) << std::hex << stuck << ' ' << run_mode_name(mode);
      EXPECT_EQ(stub_calls(kPrint).size(), 1u);
      EXPECT_EQ(reads_of("gpu_read_gpuread"), 0u);
      const std::vector<Write> w = writes();
      // Looked for as a run within the list, because the time-out adds writes of its own and the
      // whole list would not match.
      const bool sent = std::search(w.begin(), w.end(), commands.begin(), commands.end()) != w.end();
      EXPECT_EQ(sent, stuck == 0x14802000u) << "the command goes out only once the GPU takes commands";
    });
  }
}

TEST_F(GpuTransferTest, ControlSendListAndInformation) {
  for (u32 i = 0; i < 3; ++i) put_word(kData + 4 * i, 0xC0DE0000u + i);
  gpuread(0xAB123456u);
  each_mode([&](RunMode mode) {
    // The control routine returns the command byte, 3, and keeps the low byte of the word in a
    // table indexed by it; the next routine reads that entry back.
    EXPECT_EQ(call(0x80124088u, {0x03000001u}), 3u) << run_mode_name(mode);
    EXPECT_EQ(cpu.read_byte(guest_gpu_control_params + 3), 1u);
    EXPECT_EQ(call(0x801240ACu, {3}), 1u);
    // A count of 0 still writes the transfer direction, hence the two equal GP1 words in a row
    // below.
    EXPECT_EQ(call(0x801240C0u, {kData, 0}), 0u);
    EXPECT_EQ(call(0x801240C0u, {kData, 3}), 0u);
    call(0x80124100u, {0x80070000u});
    // The reply in GPUREAD is cut to its low 24 bits: 0xAB123456 comes back as 0x00123456.
    EXPECT_EQ(call(0x80124148u, {4}), 0x00123456u);
    EXPECT_EQ(writes(), (std::vector<Write>{{kGp1, 0x03000001u},
                                            {kGp1, 0x04000000u},
                                            {kGp1, 0x04000000u},
                                            {kGp0, 0xC0DE0000u},
                                            {kGp0, 0xC0DE0001u},
                                            {kGp0, 0xC0DE0002u},
                                            {kGp1, 0x04000002u},
                                            {kMadr2, 0x80070000u},
                                            {kBcr2, 0},
                                            {kChcr2, 0x01000401u},
                                            {kGp1, 0x10000004u}}));
  });
}

TEST_F(GpuTransferTest, UploadSendsSingleWordsThenBlocks) {
  struct Case {
    s16 w, h;
    u32 single, bcr;
  };
  for (u32 i = 0; i < 8; ++i) put_word(kData + 4 * i, 0x50500000u + i);
  // The same split as for reading: 17 by 2 is 34 halfwords or 17 words, so 1 single word and 1
  // block. The full 1024 by 512 is 262144 words, so 0x4000 blocks and no single word.
  for (const Case k : {Case{1, 1, 1, 0}, Case{16, 2, 0, 0x00010010u}, Case{17, 2, 1, 0x00010010u},
                       Case{3, 3, 5, 0}, Case{1024, 512, 0, 0x40000010u}}) {
    put_rect(kRect, 64, 128, k.w, k.h);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x80123BCCu, {kRect, kData}), 0u) << k.w << 'x' << k.h << ' ' << run_mode_name(mode);
      std::vector<Write> expect = {{kGp1, 0x04000000u}, {kGp0, 0x01000000u}, {kGp0, 0xA0000000u},
                                   {kGp0, 0x00800040u}, {kGp0, ((u32)k.h << 16) | (u16)k.w}};
      // The data words all differ, so a skipped, repeated or swapped word shows.
      for (u32 i = 0; i < k.single; ++i) expect.push_back({kGp0, 0x50500000u + i});
      if (k.bcr)
        expect = with(expect, {{kGp1, 0x04000002u}, {kMadr2, kData + 4 * k.single}, {kBcr2, k.bcr},
                               {kChcr2, 0x01000201u}});
      EXPECT_EQ(writes(), expect) << k.w << 'x' << k.h;
    });
  }
}

TEST_F(GpuTransferTest, UploadClampsAndRefusesAnEmptyRectangle) {
  struct Case {
    s16 w, h, cut_w, cut_h;
    u32 result;
  };
  // A negative width or height becomes 0, so nothing goes up.
  for (const Case k : {Case{1200, 1, 1024, 1, 0}, Case{4, 0, 4, 0, 0xFFFFFFFFu}, Case{-5, 1, 0, 1, 0xFFFFFFFFu},
                       Case{4, -3, 4, 0, 0xFFFFFFFFu}, Case{4, 600, 4, 512, 0}}) {
    put_rect(kRect, 0, 0, k.w, k.h);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x80123BCCu, {kRect, kData}), k.result) << k.w << ' ' << run_mode_name(mode);
      EXPECT_EQ(half(kRect + VRAMRECT_W), (u16)k.cut_w);
      EXPECT_EQ(half(kRect + VRAMRECT_H), (u16)k.cut_h);
      if (k.result) { EXPECT_TRUE(writes().empty()) << "the GPU is untouched"; }
    });
  }
}

TEST_F(GpuTransferTest, UploadWaitsForTheGpuUnderTheTimeOut) {
  status(0x10000000u);
  // 200 is only 100 blanks after the start and the wait goes on; 341 is 241 after it and ends the
  // wait, so the counter is read three times.
  vblanks_ = {100, 200, 341};
  put_rect(kRect, 0, 0, 2, 2);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(0x80123BCCu, {kRect, kData}), 0xFFFFFFFFu) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kVblankCount).size(), 3u);
    EXPECT_EQ(writes().size(), 4u) << "only the time-out's recovery";
  });
}

// The short form, GP0 command 0x02, is used when both x and the cut width are multiples of 64,
// otherwise a 0x60 rectangle is drawn. Widths are cut to 1023 and heights to 511, so a width of
// 1024 becomes 1023 and takes the long form.
TEST_F(GpuTransferTest, FillShortAndLongForms) {
  struct Case {
    s16 x, w;
    bool longform;
    s16 cut_w;
    s16 h = 600, cut_h = 511;
  };
  status(0x14000ABCu);
  gpuread(0x00012345u);
  // A negative width or height becomes 0: the short form.
  // The short forms come first: they leave the restore packet as they find it.
  for (const Case k : {Case{0, -8, false, 0}, Case{0, 320, false, 320, -4, 0}, Case{0, 320, false, 320, 100, 100},
                       Case{0, 320, false, 320}, Case{0, 300, true, 300}, Case{16, 64, true, 64},
                       Case{0, 1024, true, 1023}}) {
    put_rect(kRect, k.x, 8, k.w, k.h);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x8012399Cu, {kRect, 0x80332211u}), 0u) << k.x << ' ' << k.w << ' ' << run_mode_name(mode);
      EXPECT_EQ(half(kRect + VRAMRECT_W), (u16)k.cut_w);
      EXPECT_EQ(half(kRect + VRAMRECT_H), (u16)k.cut_h);
      // The mode word keeps the low bits 0x2BC of the status 0xABC and has bit 10 set, which lets
      // the GPU draw to the displayed area.
      const u32 pos = 0x00080000u | (u16)k.x, size = (u32)k.cut_h << 16 | (u16)k.cut_w, e1 = 0xE10006BCu;
      // The top byte of the first word counts the words after it, 8 or 5. The long form opens the
      // drawing area and zeroes the offset first, because a drawn rectangle obeys both.
      const std::vector<u32> packet =
          k.longform ? std::vector<u32>{0x081B1330u, 0xE3000000u, 0xE4FFFFFFu, 0xE5000000u, 0xE6000000u, e1,
                                        0x60332211u, pos, size}
                     : std::vector<u32>{0x05FFFFFFu, 0xE6000000u, e1, 0x02332211u, pos, size};
      for (u32 i = 0; i < packet.size(); ++i) EXPECT_EQ(word(guest_gpu_fill_packet + 4 * i), packet[i]) << i;
      // The replies to the three information requests, 0x12345 each, come back under the commands
      // for the area corners and the offset, so the long form must ask before it sends its packet.
      const u32 restore[] = {0x03FFFFFFu, 0xE3012345u, 0xE4012345u, 0xE5012345u};
      for (u32 i = 0; i < 4; ++i)
        EXPECT_EQ(word(guest_gpu_fill_restore_packet + 4 * i), k.longform ? restore[i] : 0u) << i;
      std::vector<Write> expect;
      if (k.longform) expect = {{kGp1, 0x10000003u}, {kGp1, 0x10000004u}, {kGp1, 0x10000005u}};
      expect = with(expect, {{kGp1, 0x04000002u}, {kMadr2, guest_gpu_fill_packet}, {kBcr2, 0},
                             {kChcr2, 0x01000401u}});
      EXPECT_EQ(writes(), expect);
    });
  }
}

TEST_F(GpuTransferTest, AQueuedUploadClampsTheEntrysCopyOnly) {
  dma(0x1F8010A8u, 0x01000000u);
  put_rect(kRect, 0, 0, 1200, 1);
  each_mode([&](RunMode mode) {
    // A busy channel 2 makes the add store the upload instead of running it. It is set in each run
    // because the channel is freed below, before the runner is called.
    dma(kChcr2, 0x01000000u);
    EXPECT_EQ(call(0x8012419Cu, {0x80123BCCu, kRect, 8, kData}), 1u) << run_mode_name(mode);
    dma(kChcr2, 0);
    call(kRunner);
    EXPECT_EQ(half(kRect + VRAMRECT_W), 1200u) << "the caller's record keeps its size";
    EXPECT_EQ(half(guest_gpu_queue + GPUQ_COPY + VRAMRECT_W), 1024u);
  });
}

} // namespace
