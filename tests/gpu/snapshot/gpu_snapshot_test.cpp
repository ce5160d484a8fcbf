// The 288-byte GPU snapshot: layout, restore in mid-command and refusal of
// payloads no GPU could have written.
#include "tests/gpu/gpu_fixture.h"

#include "gpu/snapshot/snapshot.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using GpuSnapshot = GpuTest;

std::vector<u8> take() {
  std::vector<u8> buf(gpu_snapshot_bytes());
  gpu_snapshot_write(buf.data());
  return buf;
}

u32 le32(const std::vector<u8> &b, size_t at) {
  // The payload is little-endian whatever the host is. The top byte is cast first because a byte
  // promotes to int, and 0x80 << 24 does not fit in one.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (u32)b[at + 3] << 24;
}
u16 le16(const std::vector<u8> &b, size_t at) { return (u16)(b[at] | b[at + 1] << 8); }
void put32(std::vector<u8> &b, size_t at, u32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (u8)(v >> (8 * i));
}
void put16(std::vector<u8> &b, size_t at, u16 v) {
  b[at] = (u8)v;
  b[at + 1] = (u8)(v >> 8);
}

TEST_F(GpuSnapshot, IsAlways288BytesAndSizeMismatchesAreRefused) {
  EXPECT_EQ(gpu_snapshot_bytes(), 288u);
  // A shaded quad takes eight words and gets two here. The six zeros below complete it; without
  // them 0xA0000000 would be collected as one of its parameters and no upload would start.
  gp0({0x38000000u, 0u}); // mid-command
  EXPECT_EQ(gpu_snapshot_bytes(), 288u);
  gp0({0, 0, 0, 0, 0, 0, 0xA0000000u, 0u, 0x00020002u}); // mid-upload
  EXPECT_EQ(gpu_snapshot_bytes(), 288u);
  EXPECT_EQ(gpu_cosim_snapshot_bytes(), 288u);

  std::vector<u8> buf = take();
  buf.push_back(0);
  const GpuState before = g_gpu;
  EXPECT_EQ(gpu_snapshot_read(buf.data(), 289), 0);
  EXPECT_EQ(gpu_snapshot_read(buf.data(), 287), 0);
  EXPECT_EQ(gpu_snapshot_read(nullptr, 288), 0);
  // Comparing the whole struct shows that a refused payload changes no field at all.
  EXPECT_EQ(std::memcmp(&before, &g_gpu, sizeof before), 0);
  gpu_snapshot_write(nullptr);
}

TEST_F(GpuSnapshot, FieldsSitAtTheirOffsets) {
  gpu_write_gp1(0x05000000u | 320u | (16u << 10));
  gpu_write_gp1(0x07000000u | 16u | (256u << 10));
  // The command carries 11 bits, and the snapshot holds the sign-extended 32-bit value, 0xFFFFFFFF
  // at 0x40.
  gp0({0xE5000000u | 0x7FFu});                          // draw offset x -1
  gp0({0x48000000u | 0x00F800u, 3u | (4u << 16)}); // mono polyline, one vertex
  std::vector<u8> b = take();
  EXPECT_EQ(le32(b, 0x40), 0xFFFFFFFFu);
  EXPECT_EQ(le32(b, 0x70), 320u);
  EXPECT_EQ(le32(b, 0x74), 16u);
  EXPECT_EQ(le32(b, 0x80), 16u);
  EXPECT_EQ(le32(b, 0x84), 256u);
  EXPECT_EQ(le32(b, 0x8C), (u32)GP0_MONO_POLYLINE);
  EXPECT_EQ(le32(b, 0xD8), 0xFFFFFFFFu);
  // The polyline colour is kept in 15 bits: green 0xF8 >> 3 = 0x1F, moved up by 5, is 0x03E0. It
  // takes two bytes, so the fields after it sit at 0xE2 and 0xE6 with no padding.
  EXPECT_EQ(le16(b, 0xE0), 0x03E0);
  // The vertex is stored with the draw offset already added: 3 - 1 = 2, and y stays 4.
  EXPECT_EQ(le32(b, 0xE2), 2u);
  EXPECT_EQ(le32(b, 0xE6), 4u);
  EXPECT_EQ(le32(b, 0xF0), 1u);
  EXPECT_EQ(le32(b, 0x11C), 240u);

  // A short buffer stops at the first field that does not fit.
  std::vector<u8> part(6, 0xEE);
  // Six bytes hold one 4-byte field. The next would need bytes 4 to 7, so none of it is written
  // and the count stays 4.
  GpuSnapEmitter e = {part.data(), part.data() + 6, 0};
  gpu_snap_emit(&e);
  EXPECT_EQ(e.count, 4u);
  EXPECT_EQ(part[4], 0xEE);
}

TEST_F(GpuSnapshot, RestoreMidUploadContinuesAtTheSavedColumnAndRow) {
  gp0({0xE1000005u, 0xE3000000u | 8u | (9u << 10), 0xE4000000u | 100u | (90u << 10)});
  // Six pixels are due and four are sent. Three fill the first row and the fourth opens the
  // second, which leaves column 1 of row 1 as the next position.
  gp0({0xA0000000u, 100u | (50u << 16), 3u | (2u << 16), 0x00020001u, 0x00040003u});
  ASSERT_EQ(g_gpu.vram_write_col, 1);
  ASSERT_EQ(g_gpu.vram_write_row, 1);
  const std::vector<u8> saved = take();

  // The argument 1 clears VRAM as well, where 0 keeps it; the check on pixel (100, 50) below
  // depends on that.
  gpu_reset_state(1);
  forget_calls();
  ASSERT_EQ(gpu_snapshot_read(saved.data(), (u32)saved.size()), 1);
  // The renderer keeps its own draw area, so a restore has to send it again and not just fill in
  // g_gpu.
  EXPECT_EQ(calls("set_draw_area"), (std::vector<GrCall>{{"set_draw_area", {8, 9, 100, 90}}}));
  EXPECT_EQ(g_gpu.texpage_x, 5);
  EXPECT_EQ(take(), saved);

  gp0({0x00060005u});
  EXPECT_EQ(g_gpu.gp0_state, GP0_IDLE);
  EXPECT_EQ(vram(101, 51), 5);
  EXPECT_EQ(vram(102, 51), 6);
  EXPECT_EQ(vram(100, 50), 0) << "VRAM is not part of the payload";
  // The commit covers the whole rectangle, including the row received before the snapshot.
  EXPECT_EQ(calls("vram_transfer_in"),
            (std::vector<GrCall>{{"vram_transfer_in", {100, 50, 3, 2}}}));
}

TEST_F(GpuSnapshot, RestoreMidReadAndMidCommandContinue) {
  g_gpu_vram[0] = 0x1111;
  g_gpu_vram[1] = 0x2222;
  g_gpu_vram[2] = 0x3333;
  gp0({0xC0000000u, 0u, 3u | (1u << 16)});
  // Takes two of the three pixels. The copy command that follows gets two of its four words, so
  // the snapshot holds an open read and a half-collected command together.
  gpu_read_gpuread();
  gp0({0x80000000u, 0u});
  const std::vector<u8> saved = take();
  // VRAM has to survive this reset, since the restored read fetches its third pixel from there.
  gpu_reset_state(0);
  ASSERT_EQ(gpu_snapshot_read(saved.data(), (u32)saved.size()), 1);
  EXPECT_EQ(gpu_read_gpuread(), 0x3333u);
  forget_calls();
  gp0({5u, 2u | (2u << 16)});
  EXPECT_EQ(calls("copy_rect"), (std::vector<GrCall>{{"copy_rect", {0, 0, 5, 0, 2, 2}}}));
}

TEST_F(GpuSnapshot, AShadedPolylineRestoredMidwayKeepsItsFullColours) {
  // Stops after the second colour, before its vertex. 0xFC shows whether all 8 bits survive: cut
  // to 5 bits and shifted back it would be 0xF8.
  gp0({0x580000FCu, 0u, 0x0000FC00u});
  const std::vector<u8> saved = take();
  gpu_reset_state(0);
  ASSERT_EQ(gpu_snapshot_read(saved.data(), (u32)saved.size()), 1);
  forget_calls();
  gp0({10u, 0x00FC0000u, 10u | (10u << 16), 0x50005000u});
  EXPECT_EQ(calls("draw_shaded_line"),
            (std::vector<GrCall>{{"draw_shaded_line", {0, 0, 0xFC, 10, 0, 0xFC00}},
                                 {"draw_shaded_line", {10, 0, 0xFC00, 10, 10, 0xFC0000}}}));
}

TEST_F(GpuSnapshot, PayloadsThatWouldOverrunTheBuffersAreRefused) {
  gp0({0xA0000000u, 0u, 4u | (4u << 16), 0u}); // upload in progress
  gp0({});
  const std::vector<u8> upload = take();
  // Ends the upload; otherwise the next words would be taken as its pixels.
  gpu_reset_state(0);
  gp0({0xC0000000u, 0u, 4u | (4u << 16)});
  const std::vector<u8> reading = take();
  gpu_reset_state(0);
  // This command is 12 words long and the buffer holds 16. So 13 collected is too many, 17 needed
  // cannot fit, and 16 needed fits but is not this command's length.
  gp0({0x3C000000u});
  const std::vector<u8> collecting = take();

  struct Case {
    const char *what;
    const std::vector<u8> *base;
    size_t at;
    int width; // 2 or 4
    u32 value;
  } cases[] = {
      {"state 5", &collecting, 0x8C, 4, 5},
      {"negative state", &collecting, 0x8C, 4, 0xFFFFFFFFu},
      {"collected past needed", &collecting, 0xD0, 4, 13},
      {"needed past the buffer", &collecting, 0xD4, 4, 17},
      {"negative collected", &collecting, 0xD0, 4, 0x80000000u},
      {"needed not the command's length", &collecting, 0xD4, 4, 16},
      {"upload width 0", &upload, 0xF8, 2, 0},
      {"upload width 1025", &upload, 0xF8, 2, 1025},
      {"upload height 513", &upload, 0xFA, 2, 513},
      {"upload column at width", &upload, 0xFC, 2, 4},
      {"upload row at height", &upload, 0xFE, 2, 4},
      {"read height 0", &reading, 0x10E, 2, 0},
      {"read width 2000", &reading, 0x10C, 2, 2000},
      {"read column at width", &reading, 0x110, 2, 4},
      {"read row past height", &reading, 0x112, 2, 9},
  };
  gpu_reset_state(0);
  gp0({0xE1000001u});
  const GpuState before = g_gpu;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<u8> bad = *c.base;
    // The unchanged base must restore first, so that the refusal below can only come from the one
    // altered field. That restore replaces g_gpu, hence the copy back on the next line.
    ASSERT_EQ(gpu_snapshot_read(bad.data(), 288), 1) << "the base restores";
    g_gpu = before;
    if (c.width == 4)
      put32(bad, c.at, c.value);
    else
      put16(bad, c.at, (u16)c.value);
    EXPECT_EQ(gpu_snapshot_read(bad.data(), 288), 0);
    EXPECT_EQ(std::memcmp(&before, &g_gpu, sizeof before), 0) << "nothing changed";
  }
  // Rectangles that no transfer uses are not looked at.
  std::vector<u8> idle = take();
  put16(idle, 0xF8, 0xFFFF);
  put16(idle, 0x10C, 0xFFFF);
  EXPECT_EQ(gpu_snapshot_read(idle.data(), 288), 1);
}

TEST_F(GpuSnapshot, TextDumpListsTheFieldsInOrder) {
  gp0({0xE1000005u});
  char line[4096];
  gpu_cosim_dump(line, sizeof line);
  const std::string s = line;
  EXPECT_EQ(s.rfind(" texpage_x 5 texpage_y 0 ", 0), 0u) << s;
  // The command buffer still shows the last word after the command has run.
  EXPECT_NE(s.find(" gp0_cmd_buf0 e1000005 gp0_cmd_buf1 00000000"), std::string::npos);
  EXPECT_NE(s.find(" gp0_next_source_addr ffffffff"), std::string::npos);
  EXPECT_EQ(s.find(" lcf "), std::string::npos);
  EXPECT_EQ(s.find("s_d24"), std::string::npos);
  EXPECT_EQ(s.back(), '\n');
  EXPECT_NE(s.find(" vram_read_row 0\n"), std::string::npos);

  char small[16];
  std::memset(small, 'x', sizeof small);
  gpu_cosim_dump(small, sizeof small);
  // Fifteen characters and the terminator fill the 16 bytes, cutting a field name short.
  EXPECT_STREQ(small, " texpage_x 5 te") << "filled up and terminated";
  char tiny[1] = {'x'};
  // A one-byte buffer is left untouched and does not even get a terminator.
  gpu_cosim_dump(tiny, 1);
  EXPECT_EQ(tiny[0], 'x');
}

} // namespace
