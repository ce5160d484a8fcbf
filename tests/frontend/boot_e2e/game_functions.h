// The translated game's functions as the whole-program runs see them: every
// row of the game dispatch table that is a function entry (a routine or a
// case entry of its second body), the ones a set of roots reaches through
// the kit's own transfer notes, and the ones a run entered, watched from
// the dispatcher's hook.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace game_functions {

// Every function entry of the collected game table.
const std::set<uint32_t> &all();
// The functions the roots reach by the transfers the kit notes at compile
// time (calls, jumps, branches and fall-throughs out of a function, case
// lists); code addresses held in data or returned by run-time-loaded code
// are not followed.
std::set<uint32_t> reachable(const std::vector<uint32_t> &roots);

// The game subsystem whose text holds the address (16 to 41), 0 outside.
int subsystem_of(uint32_t address);

// What a run entered. Call watch_start() once in the child before the
// machine runs, watch_dispatch() with every dispatched address; the
// functions the interpreter enters directly (the kernel's handler calls)
// and those one function runs into natively are caught too.
void watch_start();
void watch_dispatch(uint32_t pc);
const std::set<uint32_t> &entered();
// A function whose entry ran inside another's body (a case entry its
// routine's own jump reached), as the test saw it.
void note_entered(uint32_t f);

// "game functions entered: N of M reachable", then per subsystem the
// reachable functions not entered.
std::vector<std::string> report_lines(const std::set<uint32_t> &reachable, const std::set<uint32_t> &entered);
// Per subsystem: "subsystem S: E of R reachable entered".
std::vector<std::string> subsystem_lines(const std::set<uint32_t> &reachable, const std::set<uint32_t> &entered);

} // namespace game_functions
