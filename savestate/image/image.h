// An overlay image drawn on one thread and presented from another: drawing
// goes into a back buffer, a finished drawing is published under a small
// lock, and the presenter takes the newest published one. No side ever sees
// a buffer the other is writing.
#pragma once

#include <mutex>

#include "core/types/types.h"

class OverlayPublisher {
 public:
  // `pixels` holds 3 buffers of `count` pixels each and outlives the publisher.
  OverlayPublisher(u32 *pixels, size_t count) : back_(pixels), published_(pixels + count), front_(pixels + 2 * count) {}
  // The drawing thread's buffer.
  u32 *back() { return back_; }
  // Hands the back buffer out as the newest drawing.
  void publish() {
    std::lock_guard<std::mutex> hold(lock_);
    u32 *t = published_;
    published_ = back_;
    back_ = t;
    fresh_ = true;
  }
  // The presenter's buffer, the newest drawing; stays unchanged until the
  // next take.
  u32 *take() {
    std::lock_guard<std::mutex> hold(lock_);
    if (fresh_) {
      u32 *t = front_;
      front_ = published_;
      published_ = t;
      fresh_ = false;
    }
    return front_;
  }

 private:
  u32 *back_, *published_, *front_;
  bool fresh_ = false;
  std::mutex lock_;
};
