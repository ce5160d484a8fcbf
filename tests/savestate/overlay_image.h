// Taking an overlay image the way the presenter does, checking its size.
#pragma once

#include <gtest/gtest.h>

#include "core/types/types.h"

namespace savestate_test {

inline u32 *take_image(int (*image)(u32 **, int *, int *), int want_w, int want_h) {
  u32 *px = nullptr;
  int w = 0, h = 0;
  EXPECT_EQ(image(&px, &w, &h), 1);
  EXPECT_EQ(w, want_w);
  EXPECT_EQ(h, want_h);
  return px;
}

// No image: 0, with null and 0 x 0 through the pointers.
inline ::testing::AssertionResult no_image(int (*image)(u32 **, int *, int *)) {
  u32 *px = reinterpret_cast<u32 *>(1);
  int w = 1, h = 1;
  const int got = image(&px, &w, &h);
  if (got == 0 && px == nullptr && w == 0 && h == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "returned " << got << " with " << w << " x " << h;
}

} // namespace savestate_test
