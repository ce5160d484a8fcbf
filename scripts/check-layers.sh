#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or a file of
# core/ one of a higher core folder, printing each offending file:line and
# include, when a file outside a folder that has a header named after it
# includes another of its headers that does not open with
# "// Public header of <folder>." (tests and benchmarks may), printing
# file:line and include, when a header other folders include (the named one or
# such a part) includes a heavy library header it does not use itself,
# printing file:line and include, or when a folder outside translated/ holds
# more than 40 source files directly, printing the folder and its count.
# With --objects, also fails when an object of a core folder uses a symbol
# that an object of a higher core folder (or one beside it across a '|')
# defines, unless the two folders share a link bracket, as nm reads them
# from that build folder's core objects, printing the using source, the
# symbol and the defining source; a use listed in
# scripts/layer-links-allowed.txt of the source root passes.
# Usage: check-layers.sh [--objects build folder] [source root]
set -euo pipefail
objects=
if [[ ${1-} == --objects ]]; then
  objects=$(cd "${2:?--objects needs a build folder}" && pwd)
  shift 2
fi
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Lowest first. Folders on one line form a layer and may include each other;
# a '|' parts a line into layers of equal height that may not. Every folder
# may include the layers below its own.
layers='
platform
core
gpu devices disc | translated
config
savestate overlay mods text_xlate debug
frontend
launcher
tests bench
'

folders=$(tr -s ' |\n' '\n' <<<"$layers" | sed '/^$/d')
present=()
for f in $folders; do [[ -d $f ]] && present+=("$f"); done

# Every quoted include that names a folder, as file, line and text parted by
# tabs, in file and line order; none at all is no error.
includes() {
  { grep -rnE --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' --include='*.cpp' \
      --include='*.inc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$@" || (($? == 1)); } |
    sed -E 's/^([^:]*):([0-9]+):/\1\t\2\t/' | sort -t$'\t' -k1,1 -k2,2n
}

# Inside core/ its folders stand in an order of their own, lowest first, in
# the same form: the helpers, then the machine from the CPU record and its
# clock up to the recorders and the BIOS services, and on top the one place
# that decides how a guest call runs.
core_layers='
types
checksum
hooks
netplay
cpu
diag
gte
irq
bus
dispatch
interp
replay | hle
run
'

# What the linker sees keeps the order above but for these brackets: the
# folders on one line need each other's definitions on a hot path and are
# one layer at link time, while their includes keep the order. The CPU's
# clock runs the devices' catch-up of the bus at a reached deadline, the
# catch-up steps the interrupt controller's clock, and the end of a handler
# runs the catch-up again.
core_link_brackets='
cpu irq bus
'

# The awk function both checks read an order with: each folder's rank (its
# line) and group (its line and its place among the line's '|' parts).
read_layers='
  function read_layers(layers,   n, i, g, k, j, line, word) {
    n = split(layers, line, "\n")
    for (i = 1; i <= n; ++i) {
      g = 0
      k = split(line[i], word, " ")
      for (j = 1; j <= k; ++j) {
        if (word[j] == "|") { ++g; continue }
        rank[word[j]] = i
        group[word[j]] = i "." g
      }
    }
  }'

# Fails on each include of a folder ranked above the including file's own;
# prefix names the folder whose subfolders the order ranks ('' for the top).
check_order() {
  awk -F'\t' -v layers="$1" -v prefix="$2" "$read_layers"'
    BEGIN {
      read_layers(layers)
    }
    {
      file = $1; num = $2; text = $3
      path = text; sub(/^[^"]*"/, "", path)
      if (index(file, prefix) != 1 || index(path, prefix) != 1) next
      from = substr(file, length(prefix) + 1); sub(/\/.*/, "", from)
      to = substr(path, length(prefix) + 1); sub(/\/.*/, "", to)
      if (!(to in rank) || !(from in rank)) next
      if (rank[to] > rank[from] || (rank[to] == rank[from] && group[to] != group[from])) {
        sub(/^[[:space:]]+/, "", text)
        printf "%s:%s: %s  (%s%s/ may not include %s%s/)\n", file, num, text, prefix, from, prefix, to
        bad = 1
      }
    }
    END {
      if (bad) {
        print "check-layers: includes above must go down a layer or through a table the higher layer installs" > "/dev/stderr"
        exit 1
      }
    }'
}

# Fails on each symbol a core object uses that a higher core folder's object
# defines (inline and template copies are weak and every user holds its own);
# the allowed uses are lines "using-folder defining-folder symbol". An object
# whose source is gone (a file moved since that build) is not read.
check_links() {
  local allow=scripts/layer-links-allowed.txt objs=() o
  while read -r o; do
    local src=${o#*/CMakeFiles/*.dir/}
    [[ -f core/${src%.o} ]] && objs+=("$o")
  done < <(find "$objects/core" -path '*/CMakeFiles/*.dir/*' -name '*.o' 2>/dev/null | sort)
  if ((${#objs[@]} == 0)); then
    echo "check-layers: no core objects under $objects/core: build the core first" >&2
    return 1
  fi
  nm -P -A "${objs[@]}" | awk -v layers="$core_layers" -v brackets="$core_link_brackets" \
      -v allowed="$([[ -f $allow ]] && cat "$allow")" "$read_layers"'
    BEGIN {
      read_layers(layers)
      n = split(brackets, line, "\n")
      for (i = 1; i <= n; ++i) {
        k = split(line[i], word, " ")
        for (j = 1; j <= k; ++j) bracket[word[j]] = i
      }
      n = split(allowed, line, "\n")
      for (i = 1; i <= n; ++i) {
        sub(/#.*/, "", line[i])
        if (split(line[i], word, " ") == 3) allow[word[1] " " word[2] " " word[3]] = 1
      }
    }
    {
      file = $1; sub(/:$/, "", file); sub(/.*\/CMakeFiles\/[^\/]*\.dir\//, "", file); sub(/\.o$/, "", file)
      if ($3 ~ /^[TDBRGSC]$/) def[$2] = file
      else if ($3 == "U") { use[++uses] = file; used[uses] = $2 }
    }
    END {
      for (i = 1; i <= uses; ++i) {
        sym = used[i]
        if (!(sym in def)) continue
        from = use[i]; sub(/\/.*/, "", from)
        to = def[sym]; sub(/\/.*/, "", to)
        if (!(to in rank) || !(from in rank)) continue
        if (rank[to] < rank[from] || group[to] == group[from] && rank[to] == rank[from]) continue
        if ((from in bracket) && (to in bracket) && bracket[from] == bracket[to]) continue
        if ((from " " to " " sym) in allow) { seen[from " " to " " sym] = 1; continue }
        printf "core/%s: %s  (defined in core/%s; core/%s/ may not use core/%s/)\n", use[i], sym, def[sym], from, to
        bad = 1
      }
      for (a in allow)
        if (!(a in seen)) printf "check-layers: allowed upward use no longer made: %s\n", a > "/dev/stderr"
      exit bad
    }' | sort -u | { command -v c++filt >/dev/null && c++filt || cat; } | awk '{ print } END { exit NR > 0 }' || {
    echo "check-layers: a core folder uses only what the folders below it define: move the definition down, or call up through a table in core/hooks" >&2
    return 1
  }
}

status=0
includes "${present[@]}" | check_order "$layers" '' || status=1
if [[ -d core ]]; then
  includes core | check_order "$core_layers" core/ || status=1
fi
if [[ -n $objects ]]; then
  check_links || status=1
fi

# A folder with a header named after it is entered through that header, or
# through a header that opens as one of the folder's public headers; its
# other headers are for the folder itself and its subfolders.
scanned=("${present[@]}")
[[ -d tools ]] && scanned+=(tools)
entries=$(find "${present[@]}" -type f -name '*.h' -printf '%h %f\n' 2>/dev/null |
          awk '{ n = split($1, p, "/"); if ($2 == p[n] ".h") print $1 }')
parts=$(find "${present[@]}" -type f -name '*.h' -exec awk 'FNR == 1 {
          d = FILENAME; sub(/\/[^\/]*$/, "", d)
          if (index($0, "// Public header of " d ".") == 1) print FILENAME
          nextfile }' {} + 2>/dev/null)
includes "${scanned[@]}" |
  awk -F'\t' -v entries="$entries" -v parts="$parts" '
    BEGIN {
      n = split(entries, e, "\n"); for (i = 1; i <= n; ++i) named[e[i]] = 1
      n = split(parts, e, "\n"); for (i = 1; i <= n; ++i) public[e[i]] = 1
    }
    {
      file = $1; num = $2; text = $3
      path = text; sub(/^[^"]*"/, "", path); sub(/".*/, "", path)
      folder = path; sub(/\/[^\/]*$/, "", folder)
      if (!(folder in named) || file ~ /^(tests|bench)\//) next
      base = folder; sub(/.*\//, "", base)
      if (path == folder "/" base ".h" || (path in public) || index(file, folder "/") == 1) next
      sub(/^[[:space:]]+/, "", text)
      printf "%s:%s: %s  (include %s/%s.h)\n", file, num, text, folder, base
      bad = 1
    }
    END {
      if (bad) {
        print "check-layers: other folders include a folder through the header named after it" > "/dev/stderr"
        exit 1
      }
    }' || status=1

# A header other folders include brings a heavy library header (SDL, the
# file-system or file-stream library, TOML, JSON, Dear ImGui) only when it
# names what that header declares; its users include the rest themselves.
entry_headers=$(awk 'NF { n = split($0, p, "/"); print $0 "/" p[n] ".h" }' <<<"$entries")
heavy=$(for h in $entry_headers $parts; do
  awk -v file="$h" '
    BEGIN {
      use["SDL"] = "SDL_[A-Za-z]|SDLK_"
      use["filesystem"] = "std::filesystem|fs::"
      use["fstream"] = "fstream|filebuf"
      use["toml"] = "toml::"
      use["json"] = "nlohmann::|json"
      use["imgui"] = "ImGui|Im[A-Z][a-z]"
    }
    /\/\*/ { comment = 1 }
    comment { if (/\*\//) comment = 0; next }
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/ {
      name = $0; sub(/^[^<"]*[<"]/, "", name); sub(/[>"].*/, "", name)
      kind = ""
      if (name ~ /^SDL2?\/|^SDL[_.]/) kind = "SDL"
      else if (name == "filesystem") kind = "filesystem"
      else if (name == "fstream") kind = "fstream"
      else if (name ~ /^toml(\+\+)?[\/.]/ && name ~ /hpp$|\.h$/) kind = "toml"
      else if (name ~ /^nlohmann\//) kind = "json"
      else if (name ~ /^imgui/) kind = "imgui"
      if (kind != "") { line[kind] = line[kind] ? line[kind] : FNR; text[kind] = $0 }
      next
    }
    { code = $0; sub(/\/\/.*/, "", code); body = body "\n" code }
    END {
      for (k in line)
        if (body !~ use[k]) printf "%s:%d: %s  (uses nothing of it)\n", file, line[k], text[k]
    }' "$h"
done | sort)
if [[ -n $heavy ]]; then
  echo "$heavy"
  echo "check-layers: a header other folders include brings a heavy library header only where it uses it" >&2
  status=1
fi

# A folder past 40 sources wants its prefixes as subfolders.
max_files=40
sized=("${present[@]}")
[[ -d tools ]] && sized+=(tools)
big=$(find "${sized[@]}" -path translated -prune -o -type f \
        \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.inc' \) \
        -printf '%h\n' 2>/dev/null | sort | uniq -c | awk -v max=$max_files '$1 > max { print $2 ": " $1 " source files (at most " max ")" }')
if [[ -n $big ]]; then
  echo "$big"
  echo "check-layers: split each folder above into subfolders by its file prefixes" >&2
  status=1
fi
exit $status
