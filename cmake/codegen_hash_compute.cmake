# cmake -DROOT=<source root> -DOUT=<header> -DABI=<n> -DVERSION=<n> -P codegen_hash_compute.cmake
# Hashes every file under translated/bios and translated/game: each file's
# path relative to ROOT and the SHA-256 of its bytes, in sorted order, go
# into one SHA-256 whose first eight hex digits are the constant. The header
# is only rewritten when the value changes.

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
  ${ROOT}/translated/bios/* ${ROOT}/translated/game/*)
list(SORT files)
set(listing "")
foreach(f IN LISTS files)
  file(SHA256 ${ROOT}/${f} digest)
  string(APPEND listing "${f} ${digest}\n")
endforeach()
string(SHA256 all "${listing}")
string(SUBSTRING ${all} 0 8 value)
string(TOUPPER ${value} value)

set(text "// Made by cmake/codegen_hash_compute.cmake; do not edit.
#pragma once

// The translated sources' hash, the overlay module ABI and the code
// generator's version.
#define PSX_CODEGEN_HASH 0x${value}u
#define PSX_OVERLAY_ABI ${ABI}
#define PSX_CODEGEN_VERSION ${VERSION}u
")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE ${OUT} "${text}")
