// A whole run's record for comparing two runs of one program: for every
// vertical blank a line, taken where the next interrupt is delivered (the
// handler's first dispatch; at the next blank, without the memory digests,
// if none was), with the device accesses so far (each port access
// with its value and the clock, optionally every load), the GPU words sent
// (port and DMA), the SPU writes (port and DMA), digests of RAM, the
// scratchpad, VRAM and the CPU registers, the cycle count and I_STAT. A
// run may be held to another's lines: at the first frame that differs it
// writes its whole state and ends, and a run told a frame writes the same
// there, so the two states name the first address that differs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/frontend/boot_e2e/boot_e2e_fixture.h"

namespace run_record {

namespace fs = std::filesystem;

struct Options {
  fs::path dir;                        // where the lines and a state go
  bool loads = false;                  // every load in the access digest too
  bool registers = true;               // the CPU registers in each line
  uint64_t state_at = 0;               // write the state at this frame and end there
  uint64_t last_frame = 0;             // end the run at this frame (0: where it ends)
  bool writers = false;                // keep the routine that last stored each RAM word, for the state
  std::vector<std::string> against;    // lines to meet: the first that differs writes the state and ends
  // Called in the child at its first dispatch, after the run's own hooks.
  void (*set_up)() = nullptr;
  // The routine a pc enters, 0 when none (for "the last routine run").
  bool (*routine)(uint32_t pc) = nullptr;
};

// Puts the record's hooks around the run's own (call in the parent before
// the child starts).
void wrap(boot_e2e::RunSpec &run, const Options &options);

// In the parent: a run's lines, "" past the end.
std::vector<std::string> lines(const fs::path &dir);
// The frame (1-based) of the first line that differs, 0 when all agree
// (a shorter list differs at its end).
uint64_t first_difference(const std::vector<std::string> &a, const std::vector<std::string> &b);
// What differs between the states two runs wrote: each part's first
// differing address (RAM and scratchpad as guest addresses, VRAM as x, y,
// the frame's GPU words and SPU writes by index), with both values, the
// routine each run last entered before it stored the first differing RAM
// word (when the runs kept their writers), and the last routine each run
// entered.
std::string describe(const fs::path &a_dir, const char *a_name, const fs::path &b_dir, const char *b_name);

} // namespace run_record
