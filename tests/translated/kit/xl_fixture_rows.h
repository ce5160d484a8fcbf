// Private to tests/translated/kit.
// The dispatch rows of a kit fixture file, sorted as the build's collection
// sorts them and built once per file, for fixtures that install them.
#pragma once

#include "translated/kit/xl_sink.h"

#include <algorithm>
#include <vector>

template <void (*Rows)(XlSink &)> struct XlFixtureRows {
  XlSink sink;
  std::vector<PsxGameDispatchEntry> game;
  std::vector<PsxCodeRange> ranges;

  static const XlFixtureRows &get() {
    static const XlFixtureRows rows;
    return rows;
  }

 private:
  XlFixtureRows() {
    Rows(sink);
    std::sort(sink.bios.begin(), sink.bios.end(), [](auto &a, auto &b) { return a.key < b.key; });
    xl_game_rows_build(sink.game, game, ranges);
  }
};
