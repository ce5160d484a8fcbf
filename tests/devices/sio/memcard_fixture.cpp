/*
 * Builds the byte sequences a guest sends to a card and controls what the card slots are bound to.
 * The command builders return a whole exchange, with zero bytes appended to clock out the rest of
 * the reply. Time is the global cycle counter, which must move before the tick that acts on it.
 * Each CardTest clears the three guest words first and unbinds both cards before its folder is
 * destroyed.
 */
#include "tests/devices/sio/memcard_fixture.h"

#include <fstream>
#include <iterator>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/irq/irq.h"

namespace sio_test {

void set_guest_word(u32 ram_offset, u32 value) { psx_le_put32(memory_get_ram_ptr() + ram_offset, value); }

std::vector<u8> read_command(u16 sector) {
  std::vector<u8> b = {0x81, 0x52, 0x00, 0x00, (u8)(sector >> 8), (u8)sector};
  b.resize(140, 0x00);
  return b;
}

std::vector<u8> write_command(u16 sector, const std::vector<u8> &data, u8 check_delta) {
  std::vector<u8> b = {0x81, 0x57, 0x00, 0x00, (u8)(sector >> 8), (u8)sector};
  // The check byte is the XOR of both sector bytes and the data: sector 0x0105 with all-zero data
  // gives 0x04.
  u8 check = (u8)(sector >> 8) ^ (u8)sector;
  for (u8 d : data) check ^= d;
  b.reserve(b.size() + data.size() + 4); // at once: GCC 12 misreads the growth in steps
  b.insert(b.end(), data.begin(), data.end());
  b.push_back((u8)(check + check_delta));
  b.resize(b.size() + 3, 0x00);
  return b;
}

std::vector<u8> card_file(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<u8>(std::istreambuf_iterator<char>(in), {});
}

void let_the_card_be_quiet(void) {
  psx_cycle_count += 10 * PSX_VBLANK_PERIOD;
  memcard_tick();
}

void unbind_cards() {
  // Both enable flags are 0, so no folder is needed.
  const MemcardBinding none = {nullptr, 0, nullptr, 0};
  memcard_init_slots(nullptr, &none);
}

void CardTest::SetUp() {
  SioTest::SetUp();
  for (u32 w : {kWordA, kWordB, kWordC}) set_guest_word(w, 0);
}

void CardTest::TearDown() { unbind_cards(); }

} // namespace sio_test
