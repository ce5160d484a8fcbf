// Both memory cards bound to files in a fresh folder, and the card commands
// a guest driver sends, driven through the SIO0 port.
#pragma once

#include <string>
#include <vector>

#include "devices/sio/memcard.h"
#include "tests/devices/sio/sio_fixture.h"
#include "tests/support/test_env.h"

namespace sio_test {

// The guest words that the card-unstick heuristics consult.
constexpr u32 kWordA = 0x0A6C10u;
constexpr u32 kWordB = 0x0B4E30u;
constexpr u32 kWordC = 0x0B4E38u;
void set_guest_word(u32 ram_offset, u32 value);

std::vector<u8> read_command(u16 sector);
// A write of `data` with its correct check byte, plus `check_delta`.
std::vector<u8> write_command(u16 sector, const std::vector<u8> &data, u8 check_delta = 0);
std::vector<u8> card_file(const std::filesystem::path &p);
// Ten vertical blanks with no card write, and the host turn after them: a
// save of sectors written without the guest's files has ended and reached
// its file.
void let_the_card_be_quiet(void);

class CardTest : public SioTest {
protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path card_path(int n) const { return dir_ / ("card" + std::to_string(n) + ".mcd"); }
  // Binds both cards to their default names in the folder.
  void bind() const { memcard_init(dir_.path().c_str()); }

  psx_test::TempDir dir_;
};

// Leaves both slots without a card, so later tests start from empty slots.
void unbind_cards();

} // namespace sio_test
