// The translated game's functions as the whole-program runs see them: every
// row of the game dispatch table that is a function entry (a routine or a
// case entry of its second body), and the ones a run entered.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game_functions {

// Every function entry of the collected game table.
const std::set<uint32_t> &all();

// The game subsystem whose text holds the address (16 to 41), 0 outside.
int subsystem_of(uint32_t address);

// What a run entered. Call watch_start() once in the child before the
// machine runs, watch_dispatch() with every dispatched address. An entry
// counts when its own first block runs: dispatched, or reached natively
// (a routine at its top, a case block however the body got there); a
// second body resumed anywhere else enters none of its cases.
void watch_start();
void watch_dispatch(uint32_t pc);
const std::set<uint32_t> &entered();

// "game functions entered: N of M", then per subsystem
// "  subsystem S: E of T entered" over all its function entries.
std::vector<std::string> report_lines(const std::set<uint32_t> &entered);

} // namespace game_functions
