// Renderer tests check the GPU packets a routine built: an ordering-table
// walker over guest RAM and a decoder of GP0 command words.
#pragma once

#include "core/types/types.h"

#include <string>
#include <vector>

namespace psx_test {

// One node of an ordering table: its guest address and its packet words.
struct OtNode {
  u32 address;
  std::vector<u32> words;
};

struct OtWalk {
  std::vector<OtNode> nodes; // in list order, empty nodes included
  bool ended = false;        // reached the 0xFFFFFF terminator
  std::string error;         // why the walk stopped otherwise
};

// Follows the list from the node at `start`: each header holds the packet's
// word count in its top byte and the next node's RAM address in the low 24
// bits. Stops at the terminator, after `max_nodes` nodes (a loop) or at a
// node outside RAM.
OtWalk ot_walk(u32 start, u32 max_nodes = 65536);

struct GpuVertex {
  s32 x, y;
  u32 color; // 24-bit colour of the vertex (the command's for flat ones)
  u32 u, v;
};

enum class GpuKind { nop, fill, polygon, line, rect, copy, to_vram, from_vram, env, unknown };

struct GpuPacket {
  u8 op = 0;
  GpuKind kind = GpuKind::unknown;
  bool textured = false, shaded = false, semi = false, raw = false;
  std::vector<GpuVertex> vertices;
  u32 clut = 0, tpage = 0; // from the first two texture words
  u32 w = 0, h = 0;        // rectangles, fills and transfers
  std::vector<u32> words;  // the command's words as sent
};

// Splits GP0 words into commands and decodes each; a command cut short
// ends the list with kind unknown and the words that were there.
std::vector<GpuPacket> gpu_decode(const std::vector<u32> &words);

// Every command of the table's nodes, in list order.
std::vector<GpuPacket> gpu_decode_ot(const OtWalk &walk);

} // namespace psx_test
