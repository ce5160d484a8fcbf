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
// The sector of the save area at `index` (0-11) holds `gen` in card 1 as
// the machine holds it.
bool card_sector_holds(uint32_t index, uint32_t gen);
constexpr uint32_t kSaveSectors = 12, kSaveBytes = kSaveSectors * 128;

} // namespace boot_e2e
