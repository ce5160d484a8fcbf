// The edge notes of every translated function linked into the program: the
// linker gathers the section xl_edge_notes and names its bounds.
#include "translated/kit/xl_frame.h"

// Weak, so that a program without a single note links (both stay null).
extern "C" const XlEdgeNote __start_xl_edge_notes[] __attribute__((weak));
extern "C" const XlEdgeNote __stop_xl_edge_notes[] __attribute__((weak));

extern "C" const XlEdgeNote *xl_edge_notes(u32 *count) {
  const XlEdgeNote *first = __start_xl_edge_notes, *last = __stop_xl_edge_notes;
  *count = first && last > first ? (u32)(last - first) : 0u;
  return first;
}
