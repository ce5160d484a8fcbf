#!/usr/bin/env bash
# The layer check on a scratch tree: includes down a layer and between peers
# pass, an include up a layer fails with its file, line and include.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{platform,core/bus,devices/dma,disc,generated/kit,frontend}
printf '#include "platform/env/env.h"\n' >"$tree/core/bus/bus.cpp"
printf '#include "core/bus/bus.h"\n#include "disc/cdrom.h"\n' >"$tree/devices/dma/dma.cpp"
printf '#include "devices/dma/dma.h"\n' >"$tree/disc/cdrom.cpp"
printf '#include "core/bus/bus.h"\n' >"$tree/generated/kit/xl_ops.h"
printf '#include <stdio.h>\n#include "gpu/gpu.h"\n#include "devices/dma/dma.h"\n' >"$tree/frontend/main.cpp"

bash "$check" "$tree" >/dev/null || { echo "FAIL: a tree without upward includes was refused"; exit 1; }

printf '// the report\n  #  include "frontend/host_osd/host_osd.h"\n' >>"$tree/core/bus/bus.cpp"
printf '#include "disc/cdrom.h"\n' >>"$tree/generated/kit/xl_ops.h"
if out=$(bash "$check" "$tree" 2>/dev/null); then
  echo "FAIL: upward includes passed"
  exit 1
fi
want='core/bus/bus.cpp:3: #  include "frontend/host_osd/host_osd.h"  (core/ may not include frontend/)
generated/kit/xl_ops.h:2: #include "disc/cdrom.h"  (generated/ may not include disc/)'
[[ $out == "$want" ]] || { printf 'FAIL: expected\n%s\ngot\n%s\n' "$want" "$out"; exit 1; }

# Forty sources in a folder pass, forty-one fail naming it; generated/ holds
# any number.
tree2=$(mktemp -d)
trap 'rm -rf "$tree" "$tree2"' EXIT
mkdir -p "$tree2"/{gpu/gl,generated/game}
for i in $(seq 1 40); do : >"$tree2/gpu/gl/f$i.cpp"; done
for i in $(seq 1 45); do : >"$tree2/generated/game/g$i.cpp"; done
bash "$check" "$tree2" >/dev/null || { echo "FAIL: a folder of 40 sources was refused"; exit 1; }
: >"$tree2/gpu/gl/extra.h"
if out=$(bash "$check" "$tree2" 2>/dev/null); then
  echo "FAIL: a folder of 41 sources passed"
  exit 1
fi
[[ $out == "gpu/gl: 41 source files (at most 40)" ]] || { printf 'FAIL: got\n%s\n' "$out"; exit 1; }
echo "ok"
