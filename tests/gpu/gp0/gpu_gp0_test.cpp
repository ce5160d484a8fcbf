// The GP0 command processor: command lengths, transfers, polylines and the
// environment and VRAM block commands.
#include "tests/gpu/gpu_fixture.h"

#include "gpu/trace/gpu_trace_read.h"
#include "gpu/ws/ws.h"

#include <algorithm>
#include <cstring>

namespace {

using Gp0 = GpuTest;

// Opcode 0x1F is left out of the table because it ends the process, and the polylines and uploads
// because their length is not fixed by the opcode.
TEST_F(Gp0, EachCommandTakesItsWordsAndThenTheProcessorIsIdle) {
  struct Case {
    u8 first, last;
    int words;
  } cases[] = {
      {0x00, 0x01, 1},  {0x02, 0x02, 3},  {0x03, 0x1E, 1},  {0x20, 0x23, 4},  {0x24, 0x27, 7},
      {0x28, 0x2B, 5},  {0x2C, 0x2F, 9},  {0x30, 0x33, 6},  {0x34, 0x37, 9},  {0x38, 0x3B, 8},
      {0x3C, 0x3F, 12}, {0x40, 0x47, 3},  {0x50, 0x57, 4},  {0x60, 0x63, 3},  {0x64, 0x67, 4},
      {0x68, 0x6B, 2},  {0x6C, 0x6F, 3},  {0x70, 0x73, 2},  {0x74, 0x77, 3},  {0x78, 0x7B, 2},
      {0x7C, 0x7F, 3},  {0x80, 0x9F, 4},  {0xE0, 0xEF, 1},  {0xFF, 0xFF, 1},
  };
  for (const Case &c : cases) {
    for (int op = c.first; op <= c.last; ++op) {
      SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << op);
      EXPECT_EQ(gp0_command_word_count((u8)op), c.words);
      gpu_write_gp0((u32)op << 24);
      // The state is checked before each further word, so a command that runs too early fails here
      // and one that runs too late fails at the idle check below.
      for (int k = 1; k < c.words; ++k) {
        EXPECT_EQ(g_gpu.gp0_state, GP0_COLLECT);
        gpu_write_gp0(0);
      }
      EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
      // The word count of the finished command stays readable after the processor has gone idle.
      EXPECT_EQ(g_gpu.gp0_words_needed, c.words);
    }
  }
  // Polylines run until an end word, hence -1 for no fixed length.
  for (int op : {0x48, 0x4F, 0x58, 0x5F}) EXPECT_EQ(gp0_command_word_count((u8)op), -1);
  for (int op = 0xF0; op <= 0xFE; ++op) EXPECT_EQ(gp0_command_word_count((u8)op), 0);
  // Three is the header alone: command, position and size. The pixel words that follow are counted
  // from the size.
  EXPECT_EQ(gp0_command_word_count(0xA0), 3);
  EXPECT_EQ(gp0_command_word_count(0xDF), 3);
}

TEST_F(Gp0, CommandRemembersWhereItsFirstWordCameFrom) {
  EXPECT_EQ(g_gpu.gp0_cmd_source_addr, 0xFFFFFFFFu);
  // 0x20 needs four words, so the word from 0x100004 is a parameter of the same command and must
  // not replace the address recorded for its first word.
  gpu_set_gp0_source(0x100000u);
  gpu_write_gp0(0x20000000u);
  gpu_set_gp0_source(0x100004u);
  gpu_write_gp0(0);
  EXPECT_EQ(g_gpu.gp0_cmd_source_addr, 0x100000u);
}

TEST_F(Gp0, SmallUploadTakesTwoWordsAndDropsTheLastHighHalf) {
  // A marker in the pixel just right of the 3 by 1 rectangle, where the spare half word would land
  // if it were stored.
  g_gpu_vram[20 * 1024 + 13] = 0x5555;
  gp0({0xA0000000u, 10u | (20u << 16), 3u | (1u << 16)});
  EXPECT_EQ(g_gpu.gp0_state, GP0_CPU_TO_VRAM);
  // Each word carries two pixels, so three pixels round up to two words.
  EXPECT_EQ(g_gpu.vram_write_remaining, 2u);
  gp0({0x22221111u});
  // The renderer hears of the upload once, after its last data word, and not word by word.
  EXPECT_TRUE(calls("vram_transfer_in").empty());
  gp0({0x44443333u});
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  EXPECT_EQ(vram(10, 20), 0x1111);
  EXPECT_EQ(vram(11, 20), 0x2222);
  EXPECT_EQ(vram(12, 20), 0x3333);
  EXPECT_EQ(vram(13, 20), 0x5555) << "the dropped half is not stored";
  EXPECT_EQ(calls("vram_transfer_in"), (std::vector<GrCall>{{"vram_transfer_in", {10, 20, 3, 1}}}));
  // Bit 27 reports data ready to be read out of VRAM, which an upload must not raise.
  EXPECT_EQ(gpu_read_gpustat() & (1u << 27), 0u);
  gp0({0xE1000003u});
  EXPECT_EQ(g_gpu.texpage_x, 3) << "the next word is a command again";
}

TEST_F(Gp0, SizeWordZeroUploadsAllOfVram) {
  gp0({0xA0000000u, 0u, 0u});
  // A zero size means the full side: 1024 * 512 pixels at two per word make 262,144 words.
  EXPECT_EQ(g_gpu.vram_write_w, 1024);
  EXPECT_EQ(g_gpu.vram_write_h, 512);
  EXPECT_EQ(g_gpu.vram_write_remaining, 262144u);
  // Stops one word short to show that the transfer is still open. Both halves of word i hold i &
  // 0x7FFF, so pixels 2 and 3 of the first row, sent in word 1, read 1.
  for (u32 i = 0; i < 262143u; ++i) gpu_write_gp0(0x00010001u * (i & 0x7FFF));
  EXPECT_EQ(g_gpu.gp0_state, GP0_CPU_TO_VRAM);
  gpu_write_gp0(0x7FFF7FFFu);
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  EXPECT_EQ(vram(1023, 511), 0x7FFF);
  EXPECT_EQ(vram(2, 0), 1);
  EXPECT_EQ(calls("vram_transfer_in"),
            (std::vector<GrCall>{{"vram_transfer_in", {0, 0, 1024, 512}}}));
}

TEST_F(Gp0, UploadWrapsAtTheRightAndBottomEdges) {
  // Pixels go row by row, low half first. From (1023,511) the second wraps to column 0, the third
  // to row 0 and the fourth in both directions.
  gp0({0xA0000000u, 1023u | (511u << 16), 2u | (2u << 16), 0x00020001u, 0x00040003u});
  EXPECT_EQ(vram(1023, 511), 1);
  EXPECT_EQ(vram(0, 511), 2);
  EXPECT_EQ(vram(1023, 0), 3);
  EXPECT_EQ(vram(0, 0), 4);
}

TEST_F(Gp0, UploadHonoursTheMaskBits) {
  g_gpu_vram[0] = 0x8001;
  g_gpu_vram[1] = 0x0002;
  // Bit 0 of 0xE6 sets the mask bit on written pixels and bit 1 protects pixels that already have
  // it. The renderer receives them in that order, as (set, check).
  gp0({0xE6000002u}); // check only
  gp0({0xA0000000u, 0u, 2u | (1u << 16), 0x00440033u});
  EXPECT_EQ(vram(0, 0), 0x8001) << "a masked pixel is kept";
  EXPECT_EQ(vram(1, 0), 0x0044);
  // With the check off, the pixel protected a moment ago is overwritten, and both new pixels gain
  // bit 15: 0x0055 becomes 0x8055.
  gp0({0xE6000001u}); // set only
  gp0({0xA0000000u, 0u, 2u | (1u << 16), 0x00660055u});
  EXPECT_EQ(vram(0, 0), 0x8055);
  EXPECT_EQ(vram(1, 0), 0x8066);
  EXPECT_EQ(calls("set_mask_bits"),
            (std::vector<GrCall>{{"set_mask_bits", {0, 1}}, {"set_mask_bits", {1, 0}}}));
}

TEST_F(Gp0, MonoPolylineDrawsSegmentsWithTheOffsetAndSkipsLongOnes) {
  gp0({0xE5000000u | 10u | (20u << 11)});
  // Bit 1 of the opcode 0x4A turns on semi-transparency, and red 0xFF becomes 0x1F in 15 bits. The
  // offset (10,20) moves (0,0)->(5,5) to (10,20)->(15,25), and x -1019 to -1009.
  gp0({0x4A0000FFu, 0u, 5u | (5u << 16), 1029u | (5u << 16), 1029u | (6u << 16), 0x55555555u});
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  EXPECT_EQ(calls("set_semi_transparency"),
            (std::vector<GrCall>{{"set_semi_transparency", {1, 0}}}));
  // (5,5)->(1029,5) is 1024 wide and skipped, but (1029,5) still starts the next one;
  // 1029 sign-extends from 11 bits to -1019.
  EXPECT_EQ(calls("draw_line"), (std::vector<GrCall>{{"draw_line", {10, 20, 15, 25, 0x1F}},
                                                     {"draw_line", {-1009, 25, -1009, 26, 0x1F}}}));
}

TEST_F(Gp0, ShadedPolylinePairsColoursWithVertices) {
  // The command word holds the first vertex's colour, and after that each colour comes before its
  // vertex. The end word therefore stands where the next colour would, and three vertices give two
  // segments.
  gp0({0x580000FCu, 0u, 0x0000FC00u, 10u, 0x00FC0000u, 10u | (10u << 16), 0x50005000u});
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  // The full 8-bit colours reach the renderer.
  EXPECT_EQ(calls("draw_shaded_line"),
            (std::vector<GrCall>{{"draw_shaded_line", {0, 0, 0xFC, 10, 0, 0xFC00}},
                                 {"draw_shaded_line", {10, 0, 0xFC00, 10, 10, 0xFC0000}}}));
}

TEST_F(Gp0, ColourWordMatchingTheEndPatternEndsAShadedPolyline) {
  // Green 0x50 and blue 0x50 with a 5 in bits 12-15 and 28-31 reads as the end.
  gp0({0x58000000u, 0u, 0x5A505A50u});
  // Only one vertex has arrived by then, so the line ends without a segment.
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  gp0({0xE1000007u});
  EXPECT_EQ(g_gpu.texpage_x, 7);
  EXPECT_TRUE(calls("draw_shaded_line").empty());
}

TEST_F(Gp0, CommandResetDuringAPolylineReadsTheNextWordAsACommand) {
  gp0({0x48000000u, 0u});
  EXPECT_EQ(g_gpu.gp0_state, GP0_MONO_POLYLINE);
  // GP1 command 0x01 drops the open polyline. Without it the 0xE1 word below would be taken as the
  // next vertex and the texture page would stay unchanged.
  gpu_write_gp1(0x01000000u);
  gp0({0xE1000009u});
  EXPECT_EQ(g_gpu.texpage_x, 9);
  EXPECT_TRUE(calls("draw_line").empty());
}

TEST_F(Gp0, FillAlignsXAndWidthToSixteenAndIgnoresTheOffset) {
  gp0({0xE5000000u | 100u | (100u << 11)});
  // x 17 rounds down to 16 and width 1 up to 16, so columns 16..31 of rows 3 and 4 are filled. The
  // offset of 100 set above plays no part, as the position is in VRAM coordinates.
  gp0({0x02FF0000u, 17u | (3u << 16), 1u | (2u << 16)});
  EXPECT_EQ(calls("fill_rect"), (std::vector<GrCall>{{"fill_rect", {16, 3, 16, 2, 0x7C00}}}));
  EXPECT_EQ(vram(16, 3), 0x7C00);
  EXPECT_EQ(vram(31, 4), 0x7C00);
  EXPECT_EQ(vram(32, 3), 0);
  EXPECT_EQ(vram(15, 3), 0);
}

TEST_F(Gp0, VramCopyTreatsZeroSizesAsTheWholeSide) {
  gp0({0x80000000u, 1u | (2u << 16), 3u | (4u << 16), 0u});
  // Positions are cut to the size of VRAM: x 0x7FF keeps ten bits and gives 0x3FF, y 0xFFFF keeps
  // nine and gives 0x1FF.
  gp0({0x80000000u, 0x7FFu | (0xFFFFu << 16), 0u, 5u | (6u << 16)});
  EXPECT_EQ(calls("copy_rect"), (std::vector<GrCall>{{"copy_rect", {1, 2, 3, 4, 1024, 512}},
                                                     {"copy_rect", {0x3FF, 0x1FF, 0, 0, 5, 6}}}));
}

TEST_F(Gp0, EnvironmentCommandsSetStateAndTheRenderer) {
  gp0({0xE1000FFFu});
  // Bits 0-10 of the command land in the same status bits, while bit 11, texture disable, goes to
  // bit 15: 0x7FF + 0x8000 = 0x87FF.
  EXPECT_EQ(gpu_read_gpustat() & 0xFFFFu, 0x87FFu);
  EXPECT_EQ(g_gpu.texpage_x, 15);
  EXPECT_EQ(g_gpu.texpage_y, 1);
  EXPECT_EQ(g_gpu.semi_transparency, 3);
  EXPECT_EQ(g_gpu.texpage_colors, 3);
  EXPECT_EQ(g_gpu.texture_disable, 1);
  gp0({0xE2FFFFFFu, 0xE3FFFFFFu, 0xE4000000u | 319u | (239u << 10), 0xE5000000u | 0x400u});
  EXPECT_EQ(g_gpu.texture_window_value, 0xFFFFFu);
  EXPECT_EQ(g_gpu.draw_area_left, 0x3FF);
  EXPECT_EQ(g_gpu.draw_area_top, 0x3FF);
  // The offset is an 11-bit signed number, so 0x400 is its lowest value.
  EXPECT_EQ(g_gpu.draw_offset_x, -1024);
  EXPECT_EQ(g_gpu.draw_offset_y, 0);
  EXPECT_EQ(calls("set_texture_window"),
            (std::vector<GrCall>{{"set_texture_window", {0xFFFFF}}}));
  // Each corner command passes on the whole area, so after the first one the right and bottom
  // edges are still 0.
  EXPECT_EQ(calls("set_draw_area"),
            (std::vector<GrCall>{{"set_draw_area", {0x3FF, 0x3FF, 0, 0}},
                                 {"set_draw_area", {0x3FF, 0x3FF, 319, 239}}}));
  EXPECT_EQ(calls("set_draw_offset"), (std::vector<GrCall>{{"set_draw_offset", {-1024, 0}}}));
  int area[6];
  gpu_get_draw_area(area);
  EXPECT_EQ(std::vector<int>(area, area + 6), (std::vector<int>{0x3FF, 0x3FF, 319, 239, -1024, 0}));
}

// What a run of GP0 words leaves behind.
struct Gp0Outcome {
  std::vector<GrCall> calls;
  std::vector<u16> vram;
  s32 state, collected, needed;
  u32 buf[GP0_CMD_WORDS], next_source, cmd_source, gpustat;
  u64 words;
};

TEST_F(Gp0, APacketLeavesWhatItsWordsOneByOneLeave) {
  // Environment words, a fill, polygons of every length, lines, polylines,
  // rectangles, a copy and an upload with its data, cut into packets of
  // every length from 1 to 16 and whole: each word and its source address
  // as the word-by-word road takes them.
  const std::vector<u32> words = {
      0xE1000208u, 0xE3000000u, 0xE4080100u, 0xE5000000u, 0xE6000000u,
      0x02FF00FFu, 0x00100010u, 0x00200030u,
      0x20112233u, 0x00000000u, 0x00000020u, 0x00200000u,
      0x3C808080u, 0x00100010u, 0x00001020u, 0x00404040u, 0x00100050u, 0x01082010u,
      0x00202020u, 0x00500010u, 0x00001040u, 0x00606060u, 0x00500050u, 0x00004040u,
      0x2C808080u, 0x00300030u, 0x00000000u, 0x00300060u, 0x01000030u, 0x00600030u,
      0x00003000u, 0x00600060u, 0x00003030u,
      0x40FF0000u, 0x00050005u, 0x00400040u,
      0x48FFFFFFu, 0x00000000u, 0x00100010u, 0x00200005u, 0x55555555u,
      0x58FF0000u, 0x00010001u, 0x0000FF00u, 0x00300020u, 0x000000FFu, 0x00050040u,
      0x50005000u,
      0x60123456u, 0x00080008u, 0x00040004u,
      0x64808080u, 0x00200020u, 0x00001010u, 0x00080008u,
      0x00000000u,
      0x80000000u, 0x00000000u, 0x00400100u, 0x00100010u,
      0xA0000000u, 0x00140200u, 0x00020003u, 0x11112222u, 0x33334444u, 0x55556666u,
      0x2C808080u, 0x00300030u, 0x00000000u,
  };
  auto outcome = [](u64 words_before) {
    Gp0Outcome o;
    // Calls are gathered by name. The order within one kind of call is compared, the order between
    // different kinds is not.
    for (const char *op : {"fill_rect", "copy_rect", "draw_line", "draw_shaded_line",
                           "vram_transfer_in", "set_draw_area", "set_draw_offset", "set_mask_bits",
                           "set_texture_window", "set_semi_transparency"})
      for (const GrCall &c : calls(op)) o.calls.push_back(c);
    o.vram.assign(g_gpu_vram, g_gpu_vram + 1024 * 512);
    o.state = g_gpu.gp0_state;
    o.collected = g_gpu.gp0_words_collected;
    o.needed = g_gpu.gp0_words_needed;
    // The whole buffer is taken, including words past the collected count, so both roads must also
    // leave the same old words behind.
    memcpy(o.buf, g_gpu.gp0_cmd_buf, sizeof o.buf);
    o.next_source = g_gpu.gp0_next_source_addr;
    o.cmd_source = g_gpu.gp0_cmd_source_addr;
    o.gpustat = gpu_read_gpustat();
    // Counted as a difference, so words from earlier runs do not matter.
    o.words = gpu_get_gp0_count() - words_before;
    return o;
  };
  const u32 base = 0x00123400u;
  // packet < 0: word by word; 0: one packet; else packets of that length.
  auto run = [&](int packet) {
    // The list ends three words into a nine-word polygon. Each run needs a fresh start, or its
    // first word would be taken as that polygon's fourth.
    SetUp();
    const u64 before = gpu_get_gp0_count();
    for (size_t i = 0; i < words.size();) {
      // The last packet may be shorter. With packet 0 or below, n is the whole list and the outer
      // loop runs once.
      const size_t n = packet > 0 ? std::min(words.size() - i, size_t(packet)) : words.size();
      if (packet < 0) {
        for (size_t k = 0; k < n; ++k) {
          gpu_set_gp0_source(base + 4 * u32(i + k));
          gpu_write_gp0(words[i + k]);
        }
      } else {
        // Only the address of the first word is given. The packet road has to work out the others,
        // four bytes apart, to match the sources set one by one above.
        gpu_write_gp0_packet(words.data() + i, u32(n), base + 4 * u32(i));
      }
      i += n;
    }
    return outcome(before);
  };
  // The word-by-word run is the reference for every packet length.
  const Gp0Outcome want = run(-1);
  EXPECT_EQ(want.words, words.size());
  EXPECT_EQ(want.state, GP0_COLLECT) << "the last command left short";
  EXPECT_FALSE(want.calls.empty());
  // Different lengths cut the commands in different places. At 5, the first packet holds just the
  // environment words and the second ends two words into the first triangle.
  for (int packet = 0; packet <= 16; ++packet) {
    SCOPED_TRACE(packet);
    const Gp0Outcome got = run(packet);
    EXPECT_EQ(got.calls, want.calls);
    EXPECT_TRUE(got.vram == want.vram);
    EXPECT_EQ(got.state, want.state);
    EXPECT_EQ(got.collected, want.collected);
    EXPECT_EQ(got.needed, want.needed);
    EXPECT_EQ(memcmp(got.buf, want.buf, sizeof want.buf), 0);
    EXPECT_EQ(got.next_source, want.next_source);
    EXPECT_EQ(got.cmd_source, want.cmd_source);
    EXPECT_EQ(got.gpustat, want.gpustat);
    EXPECT_EQ(got.words, want.words);
  }
}

TEST_F(Gp0, RankCountsEmptyNodesInsideALinkedListOnly) {
  EXPECT_EQ(g_gpu.gp0_ot_rank, 0xFFFF);
  gpu_ws_begin_linked_list();
  EXPECT_EQ(g_gpu.gp0_ot_rank, 0xFFFF);
  // The second argument is the node's packet length in words. Zero makes it an empty slot, and the
  // first such slot has rank 0.
  gpu_set_gp0_linked_list_node(0x1000u, 0);
  EXPECT_EQ(g_gpu.gp0_ot_rank, 0);
  gpu_set_gp0_linked_list_node(0x1004u, 3);
  EXPECT_EQ(g_gpu.gp0_ot_rank, 0) << "a node with a packet is no slot";
  gpu_set_gp0_linked_list_node(0x1008u, 0);
  EXPECT_EQ(g_gpu.gp0_ot_rank, 1);
  gpu_ws_end_linked_list();
  EXPECT_EQ(g_gpu.gp0_ot_rank, 0xFFFF);
}

TEST(Gp0Death, CommandsThatMarkAFaultStopTheRunNamingTheCommand) {
  // This style starts the test program afresh for each child, so gpu_init above runs again there
  // before the fatal word is written.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gpu_init();
  // The expected text is a regular expression looked for in the child's error output, so the
  // literal brackets are escaped.
  EXPECT_EXIT(gpu_write_gp0(0xF0123456u), ::testing::ExitedWithCode(1),
              "FATAL: GPU GP0 unknown command 0xF0 \\(word 0xF0123456\\)");
  EXPECT_EXIT(gpu_write_gp0(0xFE000000u), ::testing::ExitedWithCode(1),
              "GPU GP0 unknown command 0xFE \\(word 0xFE000000\\)");
  EXPECT_EXIT(gpu_write_gp0(0x1F00ABCDu), ::testing::ExitedWithCode(1),
              "FATAL: GPU GP0 unimplemented command 0x1F \\(word 0x1F00ABCD\\)");
}

} // namespace
