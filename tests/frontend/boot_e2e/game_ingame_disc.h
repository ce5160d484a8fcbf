// A synthetic disc for the game's in-game mode: the start-up's executable
// and files (game_start_disc.h) with what the mode reads besides, each
// item in the layout the game's code reads it in and as small as will do:
// the game-mode handler words, the file names and the files they name
// (picture packs, sprite sets, the fixed-buffer file, the archives), the
// request machine's and the palette animation's case tables, the stage
// tables and the game's code file with the run-time-loaded entries.
// Nothing of the game's real disc is in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_start_disc.h"

namespace game_ingame {

// The game mode whose handler slots hold the in-game pair (the test's
// choice: mode 0 is the title code's, which hands over to it).
constexpr uint32_t kInGameMode = 1;
constexpr uint32_t kInGameUpdate = 0x800E6AFCu, kWorldRender = 0x800E71E8u;

// The game's code file: linked at kCodeAt, the destination of the main
// routine's first load, the in-game update's code load and the match end's
// reload; game mode 0's first handler lies at its start.
constexpr uint32_t kCodeAt = 0x801B3800u, kModeZeroHandler = kCodeAt, kModeZeroSecond = kCodeAt + 0x60u;
// The word of the code file that names a match's own set-up words (0 in
// the file the start-up and the in-game update load); the file the match
// end loads names the second match's: game state 12.
constexpr uint32_t kMatchWords = 0x801F3E00u, kSecondMatchWords = 0x801F3E08u;
constexpr uint32_t kSecondGameState = 12;
std::vector<uint32_t> code_file_words();

// The executable's words and texts: the start-up's and the mode's.
const std::vector<game_start::DataWord> &data_words();
const std::vector<game_start::DataText> &data_texts();

// The files of the disc, by the name the game's data gives them.
using game_start::DiscFile;
const std::vector<DiscFile> &disc_files();

psx_test::DiscBuilder game_disc(const game_start::GameExe &g);
// The same disc with some of the executable's words changed (a fault a
// test injects): each replaces the word at its address.
psx_test::DiscBuilder game_disc(const game_start::GameExe &g, const std::vector<game_start::DataWord> &changed);

// The packs' images as the game uploads them: each image's pixel block and
// its colour table, the VRAM rectangle (in 16-bit units) and its halves.
struct VramBlock {
  std::string file;
  uint16_t x, y, w, h;
  std::vector<uint16_t> halves;
};
std::vector<VramBlock> pack_blocks();

} // namespace game_ingame
