# quillon_add_reader_fuzz(NAME n SOURCES ... LIBS ...): one libFuzzer target for
# a reader of outside files. Built only in a fuzz build (QUILLON_BUILD_FUZZ=ON,
# clang); scripts/checks.d/fuzz-readers runs them. The reader's own sources go
# into SOURCES so that they carry the fuzzer's coverage instrumentation.
function(quillon_add_reader_fuzz)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT QUILLON_BUILD_FUZZ)
    return()
  endif()
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(WARNING "${F_NAME} needs clang; skipped")
    return()
  endif()
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_executable(${F_NAME} ${F_SOURCES})
  target_include_directories(${F_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/quillon/fuzz_support)
  target_compile_options(${F_NAME} PRIVATE ${flags})
  target_link_options(${F_NAME} PRIVATE ${flags})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} Threads::Threads)
endfunction()
