# The translated code's build constants in one generated header,
# "build/codegen_hash.h", of the interface target psx_codegen_hash:
# - PSX_CODEGEN_HASH, 32 bits taken from the contents of the translated
#   sources, so savestates and cached overlay modules made with other
#   translated code are refused; rewritten at build time whenever a
#   translated source changes;
# - PSX_OVERLAY_ABI, the number native overlay modules must report;
# - PSX_CODEGEN_VERSION, the code generator's version.
set(PSX_OVERLAY_ABI 21)
set(PSX_CODEGEN_VERSION 10)

set(PSX_CODEGEN_HASH_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/codegen_hash_compute.cmake)
set(_psx_codegen_dir ${CMAKE_BINARY_DIR}/include/build)
set(_psx_codegen_header ${_psx_codegen_dir}/codegen_hash.h)

file(GLOB_RECURSE _psx_codegen_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/translated/bios/*
  ${PROJECT_SOURCE_DIR}/translated/game/*)

add_custom_command(
  OUTPUT ${_psx_codegen_header}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DOUT=${_psx_codegen_header}
          -DABI=${PSX_OVERLAY_ABI} -DVERSION=${PSX_CODEGEN_VERSION} -P ${PSX_CODEGEN_HASH_SCRIPT}
  DEPENDS ${_psx_codegen_sources} ${PSX_CODEGEN_HASH_SCRIPT} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Hashing the translated sources"
  VERBATIM)
add_custom_target(psx_codegen_hash_header DEPENDS ${_psx_codegen_header})

add_library(psx_codegen_hash INTERFACE)
target_include_directories(psx_codegen_hash INTERFACE ${CMAKE_BINARY_DIR}/include)
add_dependencies(psx_codegen_hash psx_codegen_hash_header)
