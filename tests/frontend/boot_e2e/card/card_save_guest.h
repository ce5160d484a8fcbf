// The program of card_save_exe.s on a test disc: the shape of its saves,
// where it has got to (read from its RAM while it runs), and what a card
// holds of them: the one generation every byte of the save area holds, or
// none when the area holds a mix of two.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/disc_builder.h"

namespace boot_e2e {

struct SaveShape {
  const char *name;
  uint32_t saves;  // generations written, one after the other
  uint32_t pieces; // write calls per save
  uint32_t pause;  // vertical blanks between two write calls
};

// The shapes the tests cut: one write call; three, 5, 30 or 120 frames
// apart; five saves back to back.
extern const SaveShape kOnePiece, kPause5, kPause30, kPause120, kLoop;

// The disc: SYSTEM.CNF and the program with the shape set.
psx_test::DiscBuilder card_save_disc(const SaveShape &shape);

// The program's progress, from guest RAM.
struct SaveProgress {
  uint32_t gen;    // the save being written (or the last one, once closed)
  uint32_t closed; // the last save closed, 0 before the first
  uint32_t pieces; // write calls of `gen` that returned
  bool open;       // `gen`'s file is open
};
SaveProgress save_progress();

// The save area's bytes hold one generation: its number (0 for the
// formatted card's 0xFF), or -1 for a mix. Of a card file's bytes, and of
// card 1 as the machine holds it.
int save_generation(const std::string &card_file);
int card_generation_in_memory(void);
constexpr uint32_t kSaveSectors = 12, kSaveBytes = kSaveSectors * 128;
// Save `gen` of `shape` is open, `pieces` of its write calls returned and
// the card does not hold it whole yet; with `mid_piece`, the next call has
// written some of its sectors but not all.
bool save_is_at(const SaveShape &shape, uint32_t gen, uint32_t pieces, bool mid_piece);

} // namespace boot_e2e
