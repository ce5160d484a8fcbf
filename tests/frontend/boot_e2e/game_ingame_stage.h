// The stage the in-game code file carries: what the game's run-time code
// puts in place for the translated mode to read, in the layouts the game's
// code reads (models for the object sort and the two drawing dispatchers,
// the world objects, the ground, the players' model handles and start
// points, the four stage objects, the frame areas' ordering-table headers),
// laid out in the code file from kStageDataAt. Three lists of blocks say
// what the code file's stubs copy into the game's work RAM: at start-up,
// once when a stage is set up, and at every round start.
#pragma once

#include <cstdint>
#include <vector>

namespace game_ingame {

constexpr uint32_t kStageDataAt = 0x801F4000u;
// A return in the code file: the sequencer's event routines.
constexpr uint32_t kSequenceEvents = 0x801F3DF8u;
// kStageDataAt holds the lists' addresses, the code file's stubs read them
// there: the stage's, the round's, then the start-up's.
// One polygon record of the world objects' model, as placed: its kind
// code, where the record lies, and per corner the model vertex, the
// colour word and the texture word it names (colours by their order in the
// record, vertices and texture words by the corner the record names).
struct ModelPolygon {
  uint32_t code, record, corners, colours;
  int16_t x[4], y[4], z[4];
  uint32_t colour[4], texture[4];
  bool textured;
};
struct StageData {
  std::vector<uint8_t> bytes; // from kStageDataAt
  std::vector<ModelPolygon> model; // in record order
  uint32_t player_models[2]; // each player's model for the object sort
};
const StageData &stage_data();

// Where the players' and the stage objects' models lie, for the checks.
constexpr uint32_t kWorldObjects = 3; // world objects of the stage
// Where the world objects stand (their coordinate records: no turn).
constexpr int32_t kWorldX[kWorldObjects] = {0, -2000, 2000}, kWorldZ = 2500;
// The stage objects, which turn about their vertical axis: where each
// stands, and its two handles' attribute words (light column, subdivision,
// semi-transparency, hidden), both drawing the dispatchers' model.
constexpr uint32_t kStageObjects = 4;
constexpr int32_t kStageObjectAt[kStageObjects][3] = {{-1200, 0, 1500}, {300, 0, 1500}, {-300, 0, 3000}, {-100, 300, 0}};
constexpr uint32_t kStageHandles[kStageObjects][2] = {{0x40, 0x20},
                                                      {0x28, 0x40 | 1u << 9},
                                                      {0x20 | 1u << 9, 0x28 | 1u << 9},
                                                      {0x40 | 1u << 30, 0x80000000u}};
constexpr uint32_t kRoundScenarios = 4; // rounds with a list of their own
// One list more serves every round of game state 12 (the second match).
constexpr uint32_t kRoundLists = kRoundScenarios + 1;

} // namespace game_ingame
