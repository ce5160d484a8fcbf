#include "tests/frontend/boot_e2e/game_ingame_hud.h"

namespace game_ingame {

namespace {

// The zoom sequence's states: grow, hold, shrink, hide; its step of 512.
constexpr uint32_t kGrow = 2, kHold = 3, kShrink = 4, kHide = 5;
constexpr int16_t kZoomStep = 512, kClosingStep = 200, kUnit = 4096;
// The count: ten steps of 30 frames, cut to 10 while the held word's bit
// 0x40 is set.
constexpr uint32_t kCountSteps = 10, kStepFrames = 30, kHeldStepFrames = 10, kSpeedUp = 0x40;

} // namespace

void HudModel::step(const HudWords &w) {
  const HudWords was = started_ ? last_ : w;
  const bool first = !started_;
  started_ = true;
  prev_flow_ = was.flow;
  last_ = w;
  if (!unfollowed_.empty()) return;
  if (w.split_layout || w.split_screen) {
    unfollowed_ = "two views, whose sprite copies the model does not follow";
    return;
  }
  const bool flow_moved = first || w.flow != was.flow;
  flow_count_ = flow_moved ? 1 : flow_count_ + 1;
  // A handler that starts a sequence moves the flow on in the same call;
  // the list is not drawn in the round start's frames, so a sequence may
  // follow another without a drawn frame between.
  const bool starts = w.zoom == kGrow && (w.zoom != was.zoom || (flow_moved && !first));
  zoom_count_ = starts || w.zoom != was.zoom ? 1 : zoom_count_ + 1;
  if (starts) {
    // The state the starting handler left names it (the round's result for
    // the after-round state): its slots and their places.
    group_.clear();
    if (w.flow == 3) {
      if (w.round_count == 0) group_ = {{7, 0, -32}, {8, 0, 32}};
      else if (w.round_count == 1) group_ = {{7, 0, -32}, {9, 0, 32}};
      else group_ = {{10, 0, -32}, {7, 0, 32}};
    } else if (w.flow == 4) {
      group_ = {{3, 0, 0}};
    } else if (w.flow == 5) {
      group_ = {{4, 0, 0}};
    } else if (w.flow == 9 && was.flow >= 6 && was.flow <= 8) {
      group_ = {{was.flow == 6 ? 5u : was.flow == 7 ? 6u : 11u, 0, -40}};
    } else {
      unfollowed_ = "a zoom sequence started in flow state " + std::to_string(w.flow);
      return;
    }
  }
  switch (w.zoom) {
  case kGrow: group_scale_ = (int16_t)(kZoomStep * (zoom_count_ - 1)), group_shown_ = true; break;
  case kHold: group_scale_ = kUnit, group_shown_ = true; break;
  case kShrink: group_scale_ = (int16_t)(kUnit - kZoomStep * (zoom_count_ - 1)), group_shown_ = true; break;
  case kHide:
    // The shrink's last step leaves the entries at 0, shown until the hide
    // step; a sequence cut short (the halt check's button) is hidden at
    // once, its scale where it stood.
    if (zoom_count_ == 1 && was.zoom == kShrink && group_scale_ == kZoomStep) group_scale_ = 0;
    else group_shown_ = false;
    break;
  default: group_shown_ = false; break;
  }
  // The match result (state 10) shows one entry until the count ends; the
  // count shows the entry of its step from its first call on.
  if (w.flow == 12 && was.flow == 10) {
    if (w.play_mode != 0 && w.play_mode != 3 && !(w.play_mode == 1 && w.winner == 1)) {
      unfollowed_ = "the count after play mode " + std::to_string(w.play_mode);
      return;
    }
    result_entry_ = w.winner == 1 ? 0 : 50;
    count_step_ = count_frames_ = 0;
  }
  result_shown_ = w.flow == 12;
  count_shown_ = false;
  if (was.flow == 12 && (w.flow == 12 || w.flow == 13)) {
    // A call of the count: it shows the entry of the step it found, counts
    // the frame, ends when the tenth step is over, else steps on early on
    // the held button.
    count_entry_ = count_step_ + 1;
    if (++count_frames_ == kStepFrames) count_frames_ = 0, ++count_step_;
    const bool ended = count_step_ == kCountSteps;
    if (!ended && count_frames_ >= kHeldStepFrames && (w.held & kSpeedUp)) count_frames_ = 0, ++count_step_;
    count_shown_ = !ended;
    if (ended != (w.flow == 13))
      unfollowed_ = "the count at step " + std::to_string(count_step_) + " in flow state " + std::to_string(w.flow);
  }
  if (was.flow == 12 && w.flow != 12 && w.flow != 13) unfollowed_ = "a count accepted";
  // The closing sprite keeps the scale the zoom group left (its entry is
  // one of the group's) and grows from it.
  if (w.flow == 14 && flow_moved) closing_base_ = group_scale_;
}

std::vector<ShownSprite> HudModel::shown() const {
  std::vector<ShownSprite> out;
  if (!unfollowed_.empty()) return out;
  auto put = [&](uint32_t entry, int16_t x, int16_t y, uint16_t priority, int16_t scale) {
    // Entries 22 to 33 and 34 are images 0 to 11 and 2 of the first set,
    // entries 0 to 10 and 50, 51 images 0 to 10 and 11 of the second.
    const bool first_set = entry >= 22 && entry <= 34;
    const uint32_t image = entry == 34 ? 2 : first_set ? entry - 22 : entry >= 50 ? 11 : entry;
    out.push_back({entry, first_set ? "SPRITES.PAK" : "STAGESPR.PAK", image, x, y, priority, scale});
  };
  if (count_shown_) put(count_entry_, 0, 30, 1, kUnit); // the second loader's priority 1
  if (result_shown_) put(result_entry_, 0, -30, 0, kUnit);
  const uint32_t f = last_.flow;
  const bool closing = f == 14 || f == 15 || (f == 16 && prev_flow_ == 15);
  if (closing)
    put(24, 0, 0, 0, f == 14 ? (int16_t)(closing_base_ + kClosingStep * (flow_count_ - 1)) : kUnit);
  if (group_shown_)
    for (const Slot &s : group_)
      if (!(closing && s.slot == 2)) put(22 + s.slot, s.x, s.y, 0, group_scale_);
  return out;
}

} // namespace game_ingame
