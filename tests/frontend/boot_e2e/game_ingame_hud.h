// Which head-up display sprites the game shows in a frame, and where and
// at what scale, worked out from the game flow's rules rather than read
// from the sprite list: the announcements and round results pop their
// entries with the zoom sequence, the match result and the count show the
// second sprite set's entries, the closing sprite grows to full size. The
// model is stepped once at every drawing of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game_ingame {

// The game's own words the model takes as its clock, each read as the
// list is drawn: the flow and zoom states, the words that choose between
// their rules (the match's play decides them) and the first controller's
// held buttons as the controller read leaves them (the count's pace).
struct HudWords {
  uint32_t flow, zoom, round_count, winner, play_mode, split_layout, split_screen, held;
};

// A shown entry: image `image` of `pack` at (x, y) from the screen's centre
// at ordering depth `priority`, scaled by scale / 4096 about its centre.
struct ShownSprite {
  uint32_t entry;
  const char *pack;
  uint32_t image;
  int16_t x, y;
  uint16_t priority;
  int16_t scale;
};

class HudModel {
 public:
  void step(const HudWords &w);
  // The entries shown after the last step, in entry order.
  std::vector<ShownSprite> shown() const;
  // Empty while the run keeps to what the model follows; else why not.
  const std::string &unfollowed() const { return unfollowed_; }
  uint32_t zoom_steps() const { return zoom_count_; }
  uint32_t flow_steps() const { return flow_count_; }
  uint32_t count_step() const { return count_step_; }

 private:
  struct Slot {
    uint32_t slot;
    int16_t x, y;
  };
  bool started_ = false;
  HudWords last_{};
  uint32_t prev_flow_ = 0;
  uint32_t zoom_count_ = 0, flow_count_ = 0;
  int16_t group_scale_ = 4096, closing_base_ = 0;
  bool group_shown_ = false;
  std::vector<Slot> group_;
  uint32_t result_entry_ = 0, count_entry_ = 0, count_step_ = 0, count_frames_ = 0;
  bool result_shown_ = false, count_shown_ = false;
  std::string unfollowed_;
};

} // namespace game_ingame
