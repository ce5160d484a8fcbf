/*
 * Makes the disc for a guest program that saves to the card, and reads back what it has done. The
 * shape of the saves goes in as four words patched into the program before it is packed; the
 * results come out through its counters in guest RAM and through the card's bytes, read from a
 * card file or from the running machine.
 */
#include "tests/frontend/boot_e2e/card_save_guest.h"

#include <cstdio>

#include "devices/sio/memcard.h"
#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

namespace boot_e2e {

namespace {

// Words the program keeps at 0x80100000, and those the test sets after
// its first jump.
enum : uint32_t { kGen = 0x08, kClosed = 0x0C, kPieces = 0x10, kOpen = 0x14 };
enum : size_t { kSavesWord = 2, kPiecesWord = 3, kBytesWord = 4, kPauseWord = 5 };
// The file the program creates takes the first block of a fresh card.
constexpr uint32_t kSaveArea = 0x2000;

const std::vector<uint32_t> &program() {
  static const psx_test::MipsProgram s_program =
      psx_test::assemble_mips(psx_test::source_dir(__FILE__) / "card_save_exe.s", kEntry);
  if (!s_program.error.empty()) std::fprintf(stderr, "card save program: %s\n", s_program.error.c_str());
  return s_program.words;
}

int generation_of(const uint8_t *area) {
  for (uint32_t i = 1; i < kSaveBytes; ++i)
    if (area[i] != area[0]) return -1;
  // An area full of 0xFF counts as generation 0, so a save numbered 255 could not be told from it.
  return area[0] == 0xFF ? 0 : area[0];
}

} // namespace

psx_test::DiscBuilder card_save_disc(const SaveShape &shape) {
  // A copy, because program() hands out one shared static that the next shape must find unpatched.
  std::vector<uint32_t> words = program();
  if (words.size() > kPauseWord) {
    words[kSavesWord] = shape.saves;
    words[kPiecesWord] = shape.pieces;
    words[kBytesWord] = kSaveBytes / shape.pieces;
    words[kPauseWord] = shape.pause;
  }
  char cnf[160];
  // The numbers are written in hexadecimal, so 12 events appear as C.
  std::snprintf(cnf, sizeof cnf, "BOOT = cdrom:\\GAME.EXE;1\r\nTCB = %X\r\nEVENT = %X\r\nSTACK = %08X\r\n", kThreads,
                kEvents, kStack);
  psx_test::DiscBuilder disc;
  disc.text_file("SYSTEM.CNF", cnf).file("GAME.EXE", ps_x_exe(words)).min_sectors(64);
  return disc;
}

SaveProgress save_progress() {
  return {ram_word(kResults + kGen), ram_word(kResults + kClosed), ram_word(kResults + kPieces),
          ram_word(kResults + kOpen) != 0};
}

int save_generation(const std::string &card_file) {
  if (card_file.size() != MEMCARD_SIZE) return -1;
  return generation_of(reinterpret_cast<const uint8_t *>(card_file.data()) + kSaveArea);
}

// A short read gives the same -1 as a mix of saves.
int card_generation_in_memory(void) {
  uint8_t area[kSaveBytes];
  if (memcard_debug_read_buffer(0, kSaveArea, kSaveBytes, area) != kSaveBytes) return -1;
  return generation_of(area);
}

// The index counts from the start of the save area: 3 reads the 128 bytes at 0x2000 + 0x180 =
// 0x2180.
bool card_sector_holds(uint32_t index, uint32_t gen) {
  uint8_t sector[128];
  if (memcard_debug_read_buffer(0, kSaveArea + index * 128, 128, sector) != 128) return false;
  for (uint8_t b : sector)
    if (b != gen) return false;
  return true;
}

} // namespace boot_e2e
