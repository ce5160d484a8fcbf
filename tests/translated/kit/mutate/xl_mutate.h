// The mutation check's planner: the wrong instructions it can make in a
// translated routine and its listing together (a branch condition moved by
// one, signed and unsigned swapped, an offset or a register one off, a
// bound one off), each as the same edit of the form's line and of every
// listing line that holds the instruction, so the word-for-word listing
// check still agrees; a seeded draw of them, and batches of mistakes in
// different files whose tests cannot see each other's, built together.
#pragma once

#include "core/types/types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xl_mutate {

// One line of one file replaced, paths relative to the project.
struct Edit {
  std::string file;
  int line;
  std::string before, after;
};

// One wrong instruction: its pc (as the translation writes it), its kind
// ("BLEZ>BLTZ", "LBU>LB", "offset+4", "a0>a1", "bound+1"), the routine, its
// translated file, the test folders that load its listing, the edits.
struct Mistake {
  u32 pc;
  std::string kind, routine, source;
  std::vector<std::string> tests;
  std::vector<Edit> edits;
  bool edge_sign_table; // the routine compares at an edge, reads a sign or indexes a table
};

// A translated routine as the planner sees it: its entry and the
// addresses it calls or jumps to outside itself.
struct Routine {
  u32 entry;
  std::set<u32> callees;
};

struct Tree {
  std::vector<Mistake> mistakes; // every one the tree allows, in file order
  std::map<std::string, Routine> routines; // by key
  // Per test folder, the routine entries its cases reach: those its
  // listings hold and those its sources name, with their callees.
  std::map<std::string, std::set<u32>> reached;
  std::vector<std::string> errors;
};

// Every mistake of the translated files under `dirs` (relative to
// `project`) whose pc a listing the tests under `tests` load holds.
Tree read_tree(const std::string &project, const std::vector<std::string> &dirs, const std::string &tests);

// The draw: `count` mistakes, at most `per_routine` in one routine and at
// distinct pcs, routines that compare at an edge, read a sign or index a
// table four times as likely as others; with `only` set, only those
// routines (by key), and count 0 takes every mistake they allow.
std::vector<Mistake> draw(const Tree &tree, u64 seed, size_t count, size_t per_routine,
                          const std::set<std::string> &only);

// Batches of at most `size`: no two of a batch in one file or one test
// folder, and none in a routine the other's tests reach.
std::vector<std::vector<size_t>> batches(const Tree &tree, const std::vector<Mistake> &drawn, size_t size);

// The plan's text and back: "M <id> <batch> <pc> <kind> <routine> <source>
// <test folders, comma-separated>", then per edit "E <file> <line>", "- <line
// before>", "+ <line after>".
std::string plan_text(const std::vector<Mistake> &drawn, const std::vector<std::vector<size_t>> &batched);
struct Planned {
  int id, batch;
  Mistake mistake;
};
std::vector<Planned> read_plan(const std::string &text, std::string *error);

// Makes (or with `undo`, takes back) the edits of a mistake under `root`;
// false, touching nothing, when a line is not as the plan says.
bool apply(const std::string &root, const Mistake &m, bool undo, std::string *error);

// The edit of one listing line for a mistake kind, given the form's
// mnemonic as the translation writes it; empty when the line does not hold
// that instruction as expected.
std::string edit_listing_line(const std::string &line, const std::string &form, const std::string &kind);
// The same for the form's line: the form at `pc`.
std::string edit_form_line(const std::string &line, const std::string &form, const std::string &pc_text,
                           const std::string &kind);

} // namespace xl_mutate
