/*
 * Prepares the guest machine for the C library tests and moves bytes and texts in and out of its
 * RAM. SetUp runs the harness's own set-up first, then installs the ROM image, loads the two
 * listings and sets the stack pointer. The load and store filters pick from what the harness
 * recorded.
 */
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {

namespace {

// The mask drops the segment bits, so 0x80040000 becomes 0x40000. The limit leaves out the top 64
// KB of RAM, where the stack lies.
bool is_data(const psx_test::Access &a) { return (a.address & 0x1FFFFFFFu) < 0x1F0000u; }

} // namespace

psx_test::RomImageBuilder &ClibTest::rom() {
  // Built on first use and then shared by the tests.
  static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
  return s_rom;
}

void ClibTest::SetUp() {
  GuestHarness::SetUp();
  activate(rom().install());
  load_listing(PSX_LISTING("clib_strings.s"), 0xBFC05858u);
  load_listing(PSX_LISTING("clib_bytes.s"), 0xBFC085D8u);
  cpu.gpr[29] = kStackTop;
}

void ClibTest::put_bytes(u32 address, const std::vector<u8> &bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) cpu.write_byte(address + (u32)i, bytes[i]);
}

std::vector<u8> ClibTest::bytes_at(u32 address, u32 count) {
  std::vector<u8> out;
  for (u32 i = 0; i < count; ++i) out.push_back((u8)cpu.read_byte(address + i));
  return out;
}

void ClibTest::put_text(u32 address, const std::string &text) {
  for (size_t i = 0; i < text.size(); ++i) cpu.write_byte(address + (u32)i, (u8)text[i]);
  cpu.write_byte(address + (u32)text.size(), 0);
}

std::string ClibTest::text_at(u32 address) {
  std::string s;
  // The limit of 256 characters ends the read when no NUL follows.
  for (u32 a = address; s.size() < 256; ++a) {
    const char c = (char)cpu.read_byte(a);
    if (!c) break;
    s += c;
  }
  return s;
}

std::vector<psx_test::Access> ClibTest::data_loads() const {
  std::vector<psx_test::Access> out;
  for (const psx_test::Access &a : loads())
    if (is_data(a)) out.push_back(a);
  return out;
}

std::vector<psx_test::Access> ClibTest::data_stores() const {
  std::vector<psx_test::Access> out;
  for (const psx_test::Access &a : stores())
    if (is_data(a)) out.push_back(a);
  return out;
}

} // namespace clib_test
