# Helpers shared by every folder's CMakeLists.txt.

# Precompiled headers, where most of a source's compile time went into
# parsing them: the library sources share one copy of the standard headers
# they use most (DESPATCHLY_PCH_HEADERS, made by the first library), the test
# targets one of GoogleTest and the standard headers
# (DESPATCHLY_TEST_PCH_HEADERS). Libraries and test code all compile -fPIC
# (tests/CMakeLists.txt), so one copy serves each family, Qt users included.
# GCC does not keep the system-header mark of precompiled headers, so its
# known false alarms about libstdc++'s own inlined string copies
# (-Warray-bounds, -Wstringop-overflow, and in optimised builds
# -Wstringop-overread and -Wrestrict) would be reported in our sources: a
# target with a precompiled header leaves those warnings out
# (AddressSanitizer still finds real out-of-bounds accesses).
option(DESPATCHLY_PCH "Precompile the headers most sources include" ON)
set(DESPATCHLY_PCH_HEADERS
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <stdexcept>
  <string> <string_view> <utility> <vector>)
# The subsystems' libraries and the tests also share the platform headers
# nearly every screen includes (DESPATCHLY_APP_PCH_HEADERS, made by the first
# library outside src/platform and src/server); parsing those was a third of
# a screen's compile.
set(DESPATCHLY_PLATFORM_PCH_HEADERS)
foreach(header IN ITEMS platform/db/connection.h platform/db/recordset.h platform/gfx/printer.h
    platform/gfx/drawing.h platform/ui/application.h platform/ui/form.h platform/ui/controls.h
    platform/ui/list_controls.h platform/ui/text_box.h platform/ui/flex_grid.h platform/ui/date_picker.h
    common/shared_state.h)
  list(APPEND DESPATCHLY_PLATFORM_PCH_HEADERS "\"${header}\"")
endforeach()
set(DESPATCHLY_APP_PCH_HEADERS ${DESPATCHLY_PCH_HEADERS} ${DESPATCHLY_PLATFORM_PCH_HEADERS})
set(DESPATCHLY_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <chrono> <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream>
  <stdexcept> <string> <vector> ${DESPATCHLY_PLATFORM_PCH_HEADERS})

# Compiles through ccache when it is installed (and no other launcher was
# asked for), so a rebuild of unchanged sources costs next to nothing. The
# sloppiness lets ccache cache sources compiled with the precompiled header;
# the base folder, with the build folder left out of the hash, lets clones
# and work trees of the project share one cache.
option(DESPATCHLY_CCACHE "Compile through ccache when it is installed" ON)
if(DESPATCHLY_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(DESPATCHLY_CCACHE_PROGRAM ccache)
  if(DESPATCHLY_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${DESPATCHLY_CCACHE_PROGRAM})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

function(_despatchly_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
      -Wno-restrict)
  endif()
endfunction()

# A test target compiles with the test support library's precompiled
# headers.
function(despatchly_test_pch target)
  if(DESPATCHLY_PCH AND TARGET despatchly_test_support)
    target_precompile_headers(${target} REUSE_FROM despatchly_test_support)
    _despatchly_pch_warnings(${target})
  endif()
endfunction()

# despatchly_library(NAME <target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A library (shared unless DESPATCHLY_SHARED_LIBS is off) whose headers are included as "platform/db/connection.h",
# "shell/login.h" and so on, relative to src/.
function(despatchly_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(DESPATCHLY_SHARED_LIBS)
    add_library(${ARG_NAME} SHARED ${ARG_SOURCES})
    # No <target>_EXPORTS macro: it differs per library and would keep the
    # libraries from sharing a precompiled header.
    set_target_properties(${ARG_NAME} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(DESPATCHLY_PCH)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^src/(platform|server)(/|$)")
      set(family DESPATCHLY_PCH_LIBRARY)
      set(headers ${DESPATCHLY_PCH_HEADERS})
    else()
      set(family DESPATCHLY_APP_PCH_LIBRARY)
      set(headers ${DESPATCHLY_APP_PCH_HEADERS})
    endif()
    get_property(pch_library GLOBAL PROPERTY ${family})
    if(pch_library)
      target_precompile_headers(${ARG_NAME} REUSE_FROM ${pch_library})
    else()
      target_precompile_headers(${ARG_NAME} PRIVATE ${headers})
      set_property(GLOBAL PROPERTY ${family} ${ARG_NAME})
    endif()
    _despatchly_pch_warnings(${ARG_NAME})
  endif()
endfunction()

# despatchly_test(NAME <target> SOURCES ... [LIBS ...] [DATABASE]
#                 [ENGINE_SPECIFIC | ENGINE_SPECIFIC_TESTS <gtest pattern> ...]
#                 [SHARDS <n>])
# A GoogleTest executable registered with CTest. With DATABASE the same
# executable is registered once per engine; the test support library reads
# DESPATCHLY_TEST_DB to choose SQLite or PostgreSQL.
#
# So that ctest spreads a long executable over the cores, it is registered as
# several entries ("<target>.<engine>.<k>"), each running its share of the
# tests through GoogleTest's sharding; every test runs in exactly one share.
# SHARDS sets their number; a database executable without it gets one share
# per DESPATCHLY_TESTS_PER_SHARD tests found in its sources (counted when
# CMake runs), others one.
#
# Labels: "sqlite" and "postgres" name the engine of a database entry. Tests
# of engine-specific code (the libpq connection, the dialect, several PCs at
# once) are marked ENGINE_SPECIFIC (the whole executable) or listed by
# ENGINE_SPECIFIC_TESTS (GoogleTest patterns: they get an entry of their own
# per engine, "<target>.<engine>.engine_specific"). Those entries carry the
# label "engine_specific"; the other PostgreSQL entries carry
# "postgres_neutral": they repeat on PostgreSQL what SQLite already runs
# through the same code, and the sanitizer build leaves them out.
set(DESPATCHLY_TESTS_PER_SHARD 12 CACHE STRING "Tests per ctest entry of a database test executable")

# An executable's test sources are compiled as one (a generated source that
# includes them all): most of a test source's compile goes into the
# templates and inline functions it shares with the others (GoogleTest, the
# ui model, the standard library), which are then compiled once. The
# generated source names them relative to the build folder, so clones share
# the compiler cache.
option(DESPATCHLY_UNITY_TESTS "Compile each test executable's sources as one" ON)

function(_despatchly_test_unity out executable)
  set(unity ${CMAKE_CURRENT_BINARY_DIR}/${executable}_sources.cpp)
  set(content "// Generated by CMake: the sources of ${executable}, compiled as one.\n")
  foreach(source IN LISTS ARGN)
    get_filename_component(file ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR} ${file})
    string(APPEND content "#include \"${relative}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${unity} CONTENT "${content}")
  set(${out} ${unity} PARENT_SCOPE)
endfunction()

function(despatchly_test)
  cmake_parse_arguments(ARG "DATABASE;ENGINE_SPECIFIC" "NAME;SHARDS" "SOURCES;LIBS;ENGINE_SPECIFIC_TESTS"
    ${ARGN})
  # A source without tests of its own (a test station, drawing tools) is
  # compiled once, however many executables list it.
  set(test_sources)
  set(support_objects)
  foreach(source IN LISTS ARG_SOURCES)
    _despatchly_count_tests(n ${source})
    if(n EQUAL 0)
      _despatchly_support_objects(objects ${source} ${ARG_NAME} ${ARG_LIBS})
      list(APPEND support_objects ${objects})
    else()
      list(APPEND test_sources ${source})
    endif()
  endforeach()
  list(LENGTH test_sources count)
  if(DESPATCHLY_UNITY_TESTS AND count GREATER 1)
    _despatchly_test_unity(test_sources ${ARG_NAME} ${test_sources})
  endif()
  add_executable(${ARG_NAME} ${test_sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${support_objects} ${ARG_LIBS} despatchly_test_support GTest::gtest
    GTest::gmock GTest::gtest_main)
  despatchly_test_pch(${ARG_NAME} ${ARG_LIBS})
  set(common_env "QT_QPA_PLATFORM=offscreen;DESPATCHLY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")

  _despatchly_count_tests(tests ${ARG_SOURCES})
  if(ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  elseif(ARG_DATABASE)
    math(EXPR shards "(${tests} + ${DESPATCHLY_TESTS_PER_SHARD} - 1) / ${DESPATCHLY_TESTS_PER_SHARD}")
  else()
    set(shards 1)
  endif()
  if(shards LESS 1)
    set(shards 1)
  endif()

  if(NOT ARG_DATABASE)
    _despatchly_add_test_entries(${ARG_NAME} ${ARG_NAME} ${shards} "" "${common_env}" "" ${tests})
    return()
  endif()
  list(JOIN ARG_ENGINE_SPECIFIC_TESTS ":" patterns)
  if(patterns)
    # One entry per engine-specific test: they are few and long. A
    # "Suite.*" (or "Prefix/Suite.*") pattern counts the suite's tests, a
    # named test one.
    set(specific 0)
    foreach(pattern IN LISTS ARG_ENGINE_SPECIFIC_TESTS)
      if(pattern MATCHES "^([A-Za-z_0-9]+/)?([A-Za-z_0-9]+)\\.\\*$")
        _despatchly_count_tests(n ${ARG_SOURCES} SUITES ${CMAKE_MATCH_2})
      else()
        set(n 1)
      endif()
      math(EXPR specific "${specific} + ${n}")
    endforeach()
  endif()
  foreach(engine sqlite postgres)
    set(env "${common_env};DESPATCHLY_TEST_DB=${engine}")
    if(ARG_ENGINE_SPECIFIC)
      set(labels "${engine};engine_specific")
    elseif(engine STREQUAL "postgres")
      set(labels "${engine};postgres_neutral")
    else()
      set(labels "${engine}")
    endif()
    if(patterns)
      # The engine-specific tests (often several PCs at once, the longest)
      # in an entry of their own, which ctest starts first.
      _despatchly_add_test_entries(${ARG_NAME} ${ARG_NAME}.${engine} ${shards} "-${patterns}" "${env}" "${labels}"
        ${tests})
      _despatchly_add_test_entries(${ARG_NAME} ${ARG_NAME}.${engine}.engine_specific ${specific} "${patterns}"
        "${env}" "${engine};engine_specific" ${tests})
    else()
      _despatchly_add_test_entries(${ARG_NAME} ${ARG_NAME}.${engine} ${shards} "" "${env}" "${labels}" ${tests})
    endif()
  endforeach()
endfunction()

# An object library of one test support source, made by the first test
# executable that lists it (compiled with that executable's libraries,
# include folders and definitions, also those it is given later) and linked
# by every one that does.
function(_despatchly_support_objects out source executable)
  get_filename_component(file ${source} ABSOLUTE)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${file})
  string(MAKE_C_IDENTIFIER "support_${name}" target)
  if(NOT TARGET ${target})
    add_library(${target} OBJECT ${file})
    get_filename_component(folder ${file} DIRECTORY)
    target_include_directories(${target} PRIVATE ${folder}
      $<TARGET_PROPERTY:${executable},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${executable},COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PUBLIC ${ARGN} despatchly_test_support GTest::gtest GTest::gmock)
    despatchly_test_pch(${target} ${ARGN})
  endif()
  set(${out} ${target} PARENT_SCOPE)
endfunction()

# The number of TEST, TEST_F and TEST_P definitions in the sources
# (_despatchly_count_tests(<out> <source>... [SUITES <suite>...]): of those
# suites only).
function(_despatchly_count_tests out)
  cmake_parse_arguments(ARG "" "" "SUITES" ${ARGN})
  set(suite "[A-Za-z_0-9]+")
  if(ARG_SUITES)
    list(JOIN ARG_SUITES "|" suite)
  endif()
  set(count 0)
  foreach(source IN LISTS ARG_UNPARSED_ARGUMENTS)
    get_filename_component(file ${source} ABSOLUTE)
    if(EXISTS ${file})
      file(STRINGS ${file} definitions
        REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\([ \t]*(${suite})[ \t]*,")
      list(LENGTH definitions n)
      math(EXPR count "${count} + ${n}")
    endif()
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

# Registers the executable as `shards` entries named <name> (one share) or
# <name>.1 ... <name>.<shards>, with an optional GoogleTest filter. COST
# (the tests per entry) lets ctest start the longest entries first on a
# build folder that has no timings of an earlier run yet.
function(_despatchly_add_test_entries target name shards filter env labels tests)
  math(EXPR cost "(${tests} + ${shards} - 1) / ${shards}")
  if(filter)
    list(APPEND env "GTEST_FILTER=${filter}")
  endif()
  foreach(index RANGE 1 ${shards})
    if(shards EQUAL 1)
      set(entry ${name})
      set(entry_env "${env}")
    else()
      set(entry ${name}.${index})
      math(EXPR shard_index "${index} - 1")
      set(entry_env "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard_index}")
    endif()
    add_test(NAME ${entry} COMMAND ${target})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "${entry_env}" COST ${cost})
    if(labels)
      set_tests_properties(${entry} PROPERTIES LABELS "${labels}")
    endif()
  endforeach()
endfunction()
