/*
 * Builds executable images and answers the guest's file calls from bytes in host memory, so a
 * loader can run without a disc or device. The open handler records the name and rewinds, and the
 * read handler then hands out bytes from that position, cut short or failed as the test's list of
 * answers says. Both handlers share the position and the count of reads, so each open restarts the
 * two together.
 */
#include "tests/translated/bios/exec/loader_fixture.h"

#include <algorithm>

namespace psx_test {

std::vector<u8> executable(const std::vector<u32> &info, u32 body) {
  std::vector<u8> b(2048 + body);
  const char id[] = "PS-X EXE";
  for (u32 i = 0; i < 16; ++i) b[i] = i < 8 ? (u8)id[i] : 0;
  for (u32 i = 16; i < 2048; ++i) b[i] = (u8)(0x40 + i);
  // The words go in little-endian from byte 16: info[1] = 0x80010000 becomes 00 00 01 80 at bytes
  // 20 to 23. Words past the fifteenth are ignored, and ones not given keep the fill pattern.
  for (size_t w = 0; w < info.size() && w < 15; ++w)
    for (u32 k = 0; k < 4; ++k) b[16 + 4 * w + k] = (u8)(info[w] >> (8 * k));
  for (u32 i = 0; i < body; ++i) b[2048 + i] = (u8)(i * 7 + 3);
  return b;
}

void LoaderHarness::SetUp() {
  GuestHarness::SetUp();
  kernel_call(0xB0, 0x32, 0, kCallerSaved, [this](CPUState &m, const StubCall &c) {
    std::string name;
    // The limit of 64 characters ends the loop even when the guest string has no terminator.
    for (u32 a = c.gpr[4]; name.size() < 64; ++a) {
      const char ch = (char)m.read_byte(a);
      if (!ch) break;
      name += ch;
    }
    opened_.push_back(name);
    position_ = read_calls_ = 0;
    m.gpr[2] = (u32)open_result_;
  });
  kernel_call(0xB0, 0x34, 0, kCallerSaved, [this](CPUState &m, const StubCall &c) {
    // A failing answer uses up its entry in the list but leaves the position where it was.
    const s32 answer = read_calls_ < reads_.size() ? reads_[read_calls_] : (s32)c.gpr[6];
    ++read_calls_;
    if (answer < 0) {
      m.gpr[2] = (u32)answer;
      return;
    }
    // The position is capped at the file size before the subtraction, which would otherwise wrap.
    // With 3000 bytes, position 2048 and a request for 2048, 952 are left and 952 are read.
    const u32 left = (u32)file_.size() - std::min<u32>(position_, (u32)file_.size());
    const u32 n = std::min<u32>({(u32)answer, c.gpr[6], left});
    for (u32 i = 0; i < n; ++i) m.write_byte(c.gpr[5] + i, file_[position_ + i]);
    position_ += n;
    m.gpr[2] = n;
  });
  kernel_call(0xB0, 0x36, 0);
}

} // namespace psx_test
