// Where a model's primitive record of one kind code keeps its words: the
// four-register form (odd codes) without a normal, the normal-array form
// with one. Shared by the model tests and the in-game run's stage.
#pragma once

#include <cstdint>

#include "translated/game/model_plain/guest_game_model_plain.h"

namespace model_layout {

struct Layout {
  uint32_t size;
  int texture;      // first texture word, or -1
  int colour;       // first colour word, or -1
  uint32_t colours; // colour words laid
  uint32_t vertex, vertex_step;
};

inline Layout layout_of(uint32_t code) {
  switch (code) {
  case 0x20: return {FLATTRI_BYTES, -1, FLATTRI_N_COLOUR, 1, FLATTRI_N_VERTEX(0), 2};
  case 0x21: return {FLATTRI_BYTES, -1, FLATTRI_COLOUR, 1, FLATTRI_VERTEX(0), 2};
  case 0x28: return {FLATQUAD_N_BYTES, -1, FLATQUAD_N_COLOUR, 1, FLATQUAD_N_VERTEX(0), 2};
  case 0x29: return {FLATQUAD_BYTES, -1, FLATQUAD_COLOUR, 1, FLATQUAD_VERTEX(0), 2};
  case 0x30: return {GOURTRI_N_BYTES, -1, GOURTRI_N_COLOUR, 1, GOURTRI_N_VERTEX(0), 4};
  case 0x31: return {GOURTRI_BYTES, -1, GOURTRI_COLOUR(0), 3, GOURTRI_VERTEX(0), 2};
  case 0x38: return {GOURQUAD_N_BYTES, -1, GOURQUAD_N_COLOUR, 1, GOURQUAD_N_VERTEX(0), 4};
  case 0x39: return {GOURQUAD_BYTES, -1, GOURQUAD_COLOUR(0), 4, GOURQUAD_VERTEX(0), 2};
  case 0x24: return {FTEXTRI_N_BYTES, FTEXTRI_N_TEXTURE(0), -1, 0, FTEXTRI_N_VERTEX(0), 2};
  case 0x25: return {FTEXTRI_BYTES, FTEXTRI_TEXTURE(0), FTEXTRI_COLOUR, 1, FTEXTRI_VERTEX(0), 2};
  case 0x2C: return {FLATTEXQUAD_BYTES, FLATTEXQUAD_TEXTURE(0), -1, 0, FLATTEXQUAD_N_VERTEX(0), 2};
  case 0x2D: return {FLATTEXQUAD_BYTES, FLATTEXQUAD_TEXTURE(0), FLATTEXQUAD_COLOUR, 1, FLATTEXQUAD_VERTEX(0), 2};
  case 0x34: return {GOURTEXTRI_N_BYTES, GOURTEXTRI_N_TEXTURE(0), -1, 0, GOURTEXTRI_N_VERTEX(0), 4};
  case 0x35: return {GOURTEXTRI_BYTES, GOURTEXTRI_TEXTURE(0), GOURTEXTRI_COLOUR(0), 3, GOURTEXTRI_VERTEX(0), 2};
  case 0x3C: return {GTEXQUAD_N_BYTES, GTEXQUAD_N_TEXTURE(0), -1, 0, GTEXQUAD_N_VERTEX(0), 4};
  default: return {GTEXQUAD_BYTES, GTEXQUAD_TEXTURE(0), GTEXQUAD_COLOUR(0), 4, GTEXQUAD_VERTEX(0), 2}; // 0x3D
  }
}

} // namespace model_layout
