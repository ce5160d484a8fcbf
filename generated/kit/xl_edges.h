// Private to generated/kit.
// The targets of a translated function's transfers out of it, as the kit
// knows them at compile time: every call, jump, branch and fall-through
// whose target lies outside the body leaves one note in the section
// xl_edge_notes, a constant the compiler keeps although nothing reads it
// at run time. The closure check (tests/generated/kit/xl_closure.h) reads
// them all and looks each target up in the dispatch tables.
#pragma once

#include "core/types/types.h"

// What kind of transfer a note stands for.
enum XlEdgeKind : u32 {
  xl_edge_call = 1,       // JAL, BLTZAL, BGEZAL
  xl_edge_jump = 2,       // J, B and the taken branches
  xl_edge_next = 3,       // a branch not taken, to the instruction after its slot
  xl_edge_falls_into = 4, // XL_FALLS_INTO
  xl_edge_falls_out = 5,  // XL_FALLS_OUT
  xl_edge_case = 6,       // an entry of a JR_TABLE list
  xl_edge_guard = 7,      // a host guard's taken edge
};

// One note: 16 bytes and aligned to them, so the section is an array.
struct alignas(16) XlEdgeNote {
  u32 tag;  // xl_edge_tag(kind, bios)
  u32 from; // the pc of the transfer (the block's, for a guard)
  u32 to;   // its target as the code names it
  u32 fn;   // the key of the function the transfer lies in
};

constexpr u32 xl_edge_magic = 0x58450000u; // 'XE'
constexpr u32 xl_edge_tag(u32 kind, bool bios) { return xl_edge_magic | kind << 8 | (bios ? 1u : 0u); }
constexpr u32 xl_edge_kind(u32 tag) { return tag >> 8 & 0xFFu; }
constexpr bool xl_edge_bios(u32 tag) { return (tag & 1u) != 0; }
constexpr bool xl_edge_valid(u32 tag) { return (tag & 0xFFFF0000u) == xl_edge_magic; }

// The note of a transfer at `from` to `to`, inside a function body (xl_fn
// and xl_bios in scope). A statement of its own; it runs no code.
#define XL_NOTE_EDGE(kind, from, to)                                                                         \
  do {                                                                                                       \
    [[gnu::used, gnu::section("xl_edge_notes")]] static constexpr XlEdgeNote xl_note = {                     \
        xl_edge_tag((kind), xl_bios != 0), (from), (to), xl_fn::key};                                        \
  } while (0)

PSX_EXTERN_C_BEGIN
// Every note linked into the program (none: count 0).
const XlEdgeNote *xl_edge_notes(u32 *count);
PSX_EXTERN_C_END
