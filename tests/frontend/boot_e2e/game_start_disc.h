// A synthetic disc for the translated game's own start-up: SYSTEM.CNF boots
// an executable whose header carries the load address, entry point and text
// size of the shipped game.toml, and whose body is the game's initialised
// data as far as it is known and its text as its listings give it
// (game_text.h), zero elsewhere; beside it the
// files the start-up reads. Nothing of the game's real disc is in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/disc_builder.h"

namespace game_start {

// The executable's description from the shipped game.toml.
struct GameExe {
  std::string name;      // [game] name
  std::string exe;       // [game] exe: the file SYSTEM.CNF boots
  uint32_t load = 0;     // [game] load_address
  uint32_t entry = 0;    // [game] entry_pc
  uint32_t text_size = 0; // [game] text_size
};
GameExe shipped_game();
// The shipped game.toml in the source tree.
std::string shipped_game_toml();

// One initialised word of the executable. `given` words hold what the game's code
// states the word holds; the others are the test's own choice where nothing
// says the value comes with the game's executable and the start-up cannot
// go on without one, each with its reason.
struct DataWord {
  uint32_t address;
  uint32_t value;
  bool given;
  const char *why;
};
const std::vector<DataWord> &data_words();
// The words the frame loop reads once a game mode's handlers return: the
// music controller's state table.
const std::vector<DataWord> &frame_loop_words();
// Byte strings the executable carries at fixed addresses (names and paths),
// all of them the test's own.
struct DataText {
  uint32_t address;
  std::string text; // stored with its terminating zero
  const char *why;
};
const std::vector<DataText> &data_texts();

// The first file (main's step 11): loaded at kFirstFileAt; it
// holds a return at each of the five entry points of run-time-loaded code
// that the main routine calls, zero elsewhere.
constexpr uint32_t kFirstFileAt = 0x801EB000u;
constexpr const char *kFirstFileName = "FIRST.BIN";
constexpr uint32_t kRuntimeEntries[] = {0x801ECA54u, 0x801ECC8Cu, 0x801ED1BCu, 0x801EBE9Cu, 0x801EBF74u};
psx_test::Bytes first_file();
// The one file of the game's file table, one sector.
constexpr const char *kTableFileName = "TABLE0.BIN";
constexpr uint32_t kTableFilePath = 0x800DF100u; // its name, in a corner of the data nothing names
psx_test::Bytes table_file();

// The executable with the start-up's words and texts, or with the given
// ones, in its body.
psx_test::Bytes game_exe(const GameExe &g);
psx_test::Bytes game_exe(const GameExe &g, const std::vector<DataWord> &words, const std::vector<DataText> &texts);

// A file of the disc besides the executable, by the name the game's data
// gives it.
struct DiscFile {
  std::string name;
  psx_test::Bytes data;
  const char *why;
};
// The start-up's disc; and one whose executable holds the given words and
// texts, whose SYSTEM.CNF gives `events` event slots and which carries the
// given files.
psx_test::DiscBuilder game_disc(const GameExe &g);
psx_test::DiscBuilder game_disc(const GameExe &g, const std::vector<DataWord> &words,
                                const std::vector<DataText> &texts, uint32_t events,
                                const std::vector<DiscFile> &files);
// The words with each of `changed` in place of the word at its address,
// or added.
std::vector<DataWord> with_words(std::vector<DataWord> words, const std::vector<DataWord> &changed);

} // namespace game_start
