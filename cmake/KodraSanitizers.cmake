# Instrumented builds, each in a build folder of its own:
#   -DKODRA_SANITIZE=ON    everything (tests, GUI included) with AddressSanitizer and
#                          UndefinedBehaviorSanitizer; the first finding ends the program
#   -DKODRA_BUILD_FUZZ=ON  the same with libFuzzer's coverage, for the targets in fuzz/
#                          (clang only: CXX=clang++)
# Libraries from the system (Qt, the C++ runtime) are not instrumented.
include_guard(GLOBAL)

if(KODRA_SANITIZE OR KODRA_BUILD_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # What the tests run with (leaks are looked for by default):
  #   detect_stack_use_after_return  also catch a pointer to a finished call's locals
  #   check_initialization_order     a global read before it is made
  #   print_stacktrace               where undefined behaviour happened
  #   suppressions                   fontconfig only (why: lsan.supp); print_suppressions=0
  #                                  keeps standard error as the tests expect it
  set(KODRA_SANITIZER_ENV
      "ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1"
      "UBSAN_OPTIONS=print_stacktrace=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
endif()

if(KODRA_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang's libFuzzer: configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
