# A few seconds of each fuzz target in the sanitizer build. The targets need clang's libFuzzer,
# so they are built by clang in build/<preset>/fuzz (fuzz/CMakeLists.txt) as part of this build.
set(HEXPOP_FUZZ_NAMES level board prefs scene script)
set(HEXPOP_FUZZ_SECONDS 4 CACHE STRING "How long each fuzz smoke test runs")
set(seeds_level ${CMAKE_SOURCE_DIR}/data/levels ${CMAKE_SOURCE_DIR}/tests/data/levels)
set(seeds_board ${seeds_level})
set(seeds_prefs ${CMAKE_SOURCE_DIR}/fuzz/seeds/prefs)
set(seeds_scene ${CMAKE_SOURCE_DIR}/data/scenes ${CMAKE_SOURCE_DIR}/data/templates
    ${CMAKE_SOURCE_DIR}/tests/data/engine/scenes ${CMAKE_SOURCE_DIR}/tests/data/engine/templates)
set(seeds_script ${CMAKE_SOURCE_DIR}/fuzz/seeds/scripts)

find_program(HEXPOP_CLANGXX NAMES clang++ clang++-14)
if(HEXPOP_CLANGXX)
  execute_process(COMMAND ${HEXPOP_CLANGXX} -print-file-name=libclang_rt.fuzzer-x86_64.a
                  OUTPUT_VARIABLE fuzzer_lib OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT EXISTS "${fuzzer_lib}")
    execute_process(COMMAND ${HEXPOP_CLANGXX} -print-resource-dir
                    OUTPUT_VARIABLE resource_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    file(GLOB fuzzer_lib "${resource_dir}/lib/linux/libclang_rt.fuzzer-*.a")
  endif()
  if(NOT fuzzer_lib)
    set(HEXPOP_CLANGXX "")
  endif()
endif()

if(NOT HEXPOP_CLANGXX)
  message(STATUS "fuzz smoke: no clang++ with libFuzzer; the fuzz tests are skipped")
  foreach(name ${HEXPOP_FUZZ_NAMES})
    add_test(NAME FuzzSmoke.${name}
             COMMAND ${CMAKE_COMMAND} -E echo "fuzz smoke skipped: no clang++ with libFuzzer (scripts/install-deps installs clang)")
    set_tests_properties(FuzzSmoke.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped")
  endforeach()
  return()
endif()

include(ExternalProject)
set(fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(hexpop_fuzz
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${fuzz_dir}
  # -O1 with asserts kept: what libFuzzer suggests, and a quicker build.
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${HEXPOP_CLANGXX} -DHEXPOP_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
             "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" -DHEXPOP_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_dir}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

foreach(name ${HEXPOP_FUZZ_NAMES})
  # New inputs go to the first folder, in the build tree; the seeds stay as they are.
  set(corpus ${fuzz_dir}/corpus/${name})
  file(MAKE_DIRECTORY ${corpus} ${fuzz_dir}/artifacts)
  add_test(NAME FuzzSmoke.${name}
           COMMAND ${fuzz_dir}/fuzz/fuzz_${name} -max_total_time=${HEXPOP_FUZZ_SECONDS} -seed=1 -timeout=10
                   -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=${fuzz_dir}/artifacts/${name}-
                   ${corpus} ${seeds_${name}})
  set_tests_properties(FuzzSmoke.${name} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
