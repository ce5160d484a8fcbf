// A synthetic disc for the game's memory-card manager run as a whole: the
// start-up's disc (game_start_disc.h) whose first file also carries the
// code that stands in for the disc's run-time code (game_saves_code.s),
// a table of the manager's entries to call with their arguments, the
// texts they name and the bytes of a save; game mode 0's handlers are
// that code's. The executable carries what the manager reads of the
// game's data: its messages, the card's device name and the directory
// load's step table. Nothing of the game's real disc is in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/game_start_disc.h"

namespace game_saves {

// The code and its words in the first file (loaded at
// game_start::kFirstFileAt), after the run-time entries' returns.
constexpr uint32_t kHandler = 0x801ED200u, kSecondHandler = kHandler + 0x200u, kCallback = kHandler + 0x220u;
constexpr uint32_t kState = 0x801ED800u; // mark, next row, pending, callbacks, kind, result, polls
constexpr uint32_t kLog = 0x801ED900u, kLogRows = 32;
constexpr uint32_t kResults = 0x801EDA00u, kRows = 0x801EE000u, kRowBytes = 32, kMaxRows = 48;
constexpr uint32_t kTexts = 0x801EE600u, kTextBytes = 0x200u;
constexpr uint32_t kDirectory = 0x801EE800u, kDirEntryBytes = 40, kDirCount = 0x801EEA80u;
// The save's bytes (the first file ends with them), and where it is read
// back to.
constexpr uint32_t kSaveData = 0x801EF000u, kSaveBlocks = 3, kBlockBytes = 8192;
constexpr uint32_t kSaveBytes = kSaveBlocks * kBlockBytes, kFirstFileEnd = kSaveData + kSaveBytes;
constexpr uint32_t kReadBack = 0x801E4000u;
constexpr uint32_t kDone = 0x454E4F44u; // "DONE" in the state's mark

// One call of the table. A row that starts an operation (`operation`)
// has its completion collected by polling, or at once (`blocking`), when
// the call returned 1.
struct Row {
  uint32_t routine;
  uint32_t a[4];
  uint32_t stack[2]; // the caller's argument words at $sp + 16, + 20
  bool operation = false, blocking = false;
};
// What a row left: the call's $v0, the wait's code (1 for a completion),
// the kind and result it reported, the polls it took and the callbacks
// logged by then.
struct RowResult {
  uint32_t v0, wait, kind, result, polls, callbacks;
};

// A text of the table's own at kTexts + offset.
struct Text {
  uint32_t offset;
  std::string text;
};
constexpr uint32_t text_at(uint32_t offset) { return kTexts + offset; }

// The save's bytes: every 128-byte sector different.
std::vector<uint8_t> save_bytes(uint8_t seed);

// The manager's messages as this disc carries them, by address.
struct Message {
  uint32_t address;
  const char *text;
};
const std::vector<Message> &messages();

psx_test::DiscBuilder saves_disc(const game_start::GameExe &g, const std::vector<Row> &rows,
                                 const std::vector<Text> &texts, uint8_t save_seed);

} // namespace game_saves
