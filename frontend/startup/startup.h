// The start-up sequence: from the process entry to the text language, with
// every configuration value handed to its owner.
#pragma once

#include <string>

#include "frontend/startup/startup_state.h"

// Runs the sequence. Returns -1 when the machine boot may follow, else the
// process exit code (1 for a start-up failure, 0 when the player closed
// the launcher).
int startup_run(StartupState &state, int argc, char **argv);

// What start-up learned of the disc for a netplay session.
struct NetplayDiscCheck {
  bool accepted = false;     // mounted and acceptable for online play
  std::string reason;        // why not, empty when the check gave none
  bool has_fingerprint = false; // a verified TOC fingerprint
};

// The line that refuses or fails a requested netplay session, in the order
// of the checks.
std::string startup_netplay_refusal(const PsxNetplayConfig &net, const NetplayDiscCheck &disc);

// Where start-up hands over to the machine boot with the compiled-in BIOS
// back ends; returns the process exit code.
int startup_hand_over(StartupState &state);
