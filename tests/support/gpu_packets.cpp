/*
 * Turns guest ordering tables and GP0 word streams into structures a test can compare. The walk
 * copies each node's words out of RAM, and the decoder cuts such words into commands, taking each
 * length from gp0_command_word_count and the kind from the opcode range. Vertex reading relies on
 * the decoder having checked the length and set the shaded and textured flags first.
 */
#include "tests/support/gpu_packets.h"

#include "core/bus/bus.h"
#include "gpu/gpu.h"

#include <algorithm>
#include <cstring>

namespace psx_test {

static u32 ram_word(u32 a) {
  // The mask drops the two low bits and wraps the address within RAM, so a packet running past the
  // end stays inside the buffer.
  u32 v;
  std::memcpy(&v, memory_get_ram_ptr() + (a & (PSX_RAM_SIZE - 4u)), 4);
  return v;
}

OtWalk ot_walk(u32 start, u32 max_nodes) {
  OtWalk w;
  u32 a = start & 0x00FFFFFFu;
  for (u32 n = 0; n < max_nodes; ++n) {
    // Tested before the range check, which would otherwise report the terminator as a bad node.
    if (a == 0x00FFFFFFu) {
      w.ended = true;
      return w;
    }
    if (a >= PSX_RAM_SIZE || (a & 3u)) {
      w.error = "node outside RAM or misaligned: " + std::to_string(a);
      return w;
    }
    const u32 head = ram_word(a);
    OtNode node{a, {}};
    // A header of 0x04001000 means four words at a + 4 to a + 16, with the next node at 0x001000.
    for (u32 i = 1; i <= head >> 24; ++i) node.words.push_back(ram_word(a + 4 * i));
    w.nodes.push_back(std::move(node));
    a = head & 0x00FFFFFFu;
  }
  w.error = "more than " + std::to_string(max_nodes) + " nodes: a loop?";
  return w;
}

// Bit 10 is the sign and higher bits are ignored: 0x7FF gives -1, 0x400 gives -1024.
static s32 sext11(u32 v) { return (s32)(v << 21) >> 21; }

static GpuVertex vertex_at(u32 xy, u32 color) {
  return {sext11(xy & 0xFFFFu), sext11(xy >> 16), color & 0xFFFFFFu, 0, 0};
}

// The vertices of a polygon or line: per vertex [colour], xy, [uv].
static void read_vertices(GpuPacket &p, u32 count) {
  size_t i = 1;
  u32 color = p.words[0];
  for (u32 k = 0; k < count; ++k) {
    // The first colour sits in the command word, so only later vertices bring their own.
    if (p.shaded && k > 0) color = p.words[i++];
    GpuVertex v = vertex_at(p.words[i++], color);
    if (p.textured) {
      const u32 uv = p.words[i++];
      v.u = uv & 0xFFu;
      v.v = (uv >> 8) & 0xFFu;
      if (k == 0) p.clut = uv >> 16;
      if (k == 1) p.tpage = uv >> 16;
    }
    p.vertices.push_back(v);
  }
}

static bool polyline_end(u32 w) { return (w & 0xF000F000u) == 0x50005000u; }

std::vector<GpuPacket> gpu_decode(const std::vector<u32> &words) {
  std::vector<GpuPacket> out;
  size_t at = 0;
  while (at < words.size()) {
    GpuPacket p;
    p.op = (u8)(words[at] >> 24);
    const int n = gp0_command_word_count(p.op);
    // An unknown opcode still uses up one word, so the loop moves on.
    size_t len = n > 0 ? (size_t)n : 1;
    if (n < 0) { // poly-line: up to its end marker
      len = 1;
      while (at + len < words.size() && !polyline_end(words[at + len])) ++len;
      if (at + len < words.size()) ++len;
    }
    if (at + len > words.size()) {
      p.words.assign(words.begin() + (long)at, words.end());
      out.push_back(std::move(p));
      break;
    }
    p.words.assign(words.begin() + (long)at, words.begin() + (long)(at + len));
    at += len;
    const u8 op = p.op;
    p.raw = op & 1u;
    p.semi = (op >> 1) & 1u;
    p.textured = (op >> 2) & 1u;
    p.shaded = (op >> 4) & 1u;
    if (n == 0) {
      p.kind = GpuKind::unknown;
    } else if (op == 0x02) {
      p.kind = GpuKind::fill;
      p.vertices.push_back(vertex_at(p.words[1], p.words[0]));
      p.w = p.words[2] & 0xFFFFu;
      p.h = p.words[2] >> 16;
    } else if (op < 0x20) {
      p.kind = GpuKind::nop;
    } else if (op < 0x40) {
      p.kind = GpuKind::polygon;
      read_vertices(p, (op >> 3) & 1u ? 4 : 3);
    } else if (op < 0x60) {
      p.kind = GpuKind::line;
      // Must be cleared before the vertices are read, or coordinates would be taken for texture
      // words.
      p.textured = false;
      // Words after the command, the end marker left out.
      const size_t k = p.words.size() - 1 - (n < 0 && polyline_end(p.words.back()) ? 1 : 0);
      // A shaded poly-line has one colour fewer than it has points, so 5 words make 3 vertices; a
      // flat one has a vertex per word.
      read_vertices(p, n > 0 ? 2 : (u32)(p.shaded ? (k + 1) / 2 : k));
    } else if (op < 0x80) {
      p.kind = GpuKind::rect;
      // In rectangles this bit belongs to the size field: 0x74 has size 2, which is 8 by 8.
      p.shaded = false;
      read_vertices(p, 1);
      static const u32 k_size[4] = {0, 1, 8, 16};
      const u32 size = (op >> 3) & 3u;
      p.w = p.h = k_size[size];
      if (size == 0) {
        p.w = p.words.back() & 0xFFFFu;
        p.h = p.words.back() >> 16;
      }
    } else if (op < 0xA0) {
      p.kind = GpuKind::copy;
    } else if (op < 0xE0) {
      p.kind = op < 0xC0 ? GpuKind::to_vram : GpuKind::from_vram;
      p.vertices.push_back(vertex_at(p.words[1], 0));
      p.w = p.words[2] & 0xFFFFu;
      p.h = p.words[2] >> 16;
      // A CPU-to-VRAM copy's pixels follow its three words.
      if (op < 0xC0) {
        // A zero width or height means the full 0x400 or 0x200. Two pixels share a word, rounded
        // up: 3 by 3 takes 5 words.
        const size_t pixels = ((size_t)(p.w ? p.w : 0x400u) * (p.h ? p.h : 0x200u) + 1) / 2;
        const size_t take = std::min(pixels, words.size() - at);
        p.words.insert(p.words.end(), words.begin() + (long)at, words.begin() + (long)(at + take));
        at += take;
      }
    } else if (op >= 0xE1 && op <= 0xE6) {
      p.kind = GpuKind::env;
    } else {
      p.kind = GpuKind::nop;
    }
    out.push_back(std::move(p));
  }
  return out;
}

std::vector<GpuPacket> gpu_decode_ot(const OtWalk &walk) {
  std::vector<GpuPacket> out;
  for (const OtNode &n : walk.nodes) {
    // Nodes are decoded one by one, so a command cut short ends only its own node's part.
    std::vector<GpuPacket> part = gpu_decode(n.words);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

} // namespace psx_test
