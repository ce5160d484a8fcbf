/*
 * Patches an assembled guest program with the shape of its saves, puts it on a bootable disc, and
 * tells how far the saving has got while it runs. Progress comes from two places, the counters the
 * program keeps in guest RAM and the bytes on the card. save_is_at needs both: the piece count
 * covers only write calls that returned, the card also shows sectors of a call still running.
 */
#include "tests/frontend/boot_e2e/card/card_save_guest.h"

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
  // One byte that differs from the first makes the whole area a mix.
  for (uint32_t i = 1; i < kSaveBytes; ++i)
    if (area[i] != area[0]) return -1;
  return area[0] == 0xFF ? 0 : area[0];
}

// The sector of the save area at `index` (0-11) holds `gen` in card 1 as
// the machine holds it.
bool card_sector_holds(uint32_t index, uint32_t gen) {
  uint8_t sector[128];
  if (memcard_debug_read_buffer(0, kSaveArea + index * 128, 128, sector) != 128) return false;
  for (uint8_t b : sector)
    if (b != gen) return false;
  return true;
}

} // namespace

const SaveShape kOnePiece{"one write call", 1, 1, 0};
const SaveShape kPause5{"three write calls 5 frames apart", 1, 3, 5};
const SaveShape kPause30{"three write calls 30 frames apart", 1, 3, 30};
const SaveShape kPause120{"three write calls 120 frames apart", 1, 3, 120};
const SaveShape kLoop{"five saves back to back", 5, 1, 0};

psx_test::DiscBuilder card_save_disc(const SaveShape &shape) {
  std::vector<uint32_t> words = program();
  if (words.size() > kPauseWord) {
    words[kSavesWord] = shape.saves;
    words[kPiecesWord] = shape.pieces;
    // With 3 pieces each call writes 1536 / 3 = 512 bytes, four whole sectors. The piece count
    // must divide 12, or the sector sums in save_is_at no longer match.
    words[kBytesWord] = kSaveBytes / shape.pieces;
    words[kPauseWord] = shape.pause;
  }
  char cnf[160];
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

int card_generation_in_memory(void) {
  uint8_t area[kSaveBytes];
  if (memcard_debug_read_buffer(0, kSaveArea, kSaveBytes, area) != kSaveBytes) return -1;
  return generation_of(area);
}

bool save_is_at(const SaveShape &shape, uint32_t gen, uint32_t pieces, bool mid_piece) {
  const SaveProgress p = save_progress();
  // The last sector can reach the card before its write call returns, so a card that already holds
  // all of gen is ruled out here.
  if (!p.open || p.gen != gen || p.pieces != pieces || card_generation_in_memory() == (int)gen) return false;
  const uint32_t per_piece = kSaveSectors / shape.pieces;
  // With 3 pieces and 1 returned, the next call covers sectors 4 to 7: sector 4 must hold gen and
  // sector 7 must not. For this case pieces must be below shape.pieces.
  return !mid_piece ||
         (card_sector_holds(pieces * per_piece, gen) && !card_sector_holds((pieces + 1) * per_piece - 1, gen));
}

} // namespace boot_e2e
