# Helpers shared by every folder's CMakeLists.txt.

# despatchly_library(NAME <target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# A static library whose headers are included as "platform/db/connection.h",
# "shell/login.h" and so on, relative to src/.
function(despatchly_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# despatchly_test(NAME <target> SOURCES ... [LIBS ...] [DATABASE])
# A GoogleTest executable registered with CTest. With DATABASE the same
# executable is registered once per engine; the test support library reads
# DESPATCHLY_TEST_DB to choose SQLite or PostgreSQL.
function(despatchly_test)
  cmake_parse_arguments(ARG "DATABASE" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} despatchly_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  set(common_env "QT_QPA_PLATFORM=offscreen;DESPATCHLY_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_DATABASE)
    foreach(engine sqlite postgres)
      add_test(NAME ${ARG_NAME}.${engine} COMMAND ${ARG_NAME})
      set_tests_properties(${ARG_NAME}.${engine} PROPERTIES
        ENVIRONMENT "${common_env};DESPATCHLY_TEST_DB=${engine}"
        LABELS "${engine}")
    endforeach()
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${common_env}")
  endif()
endfunction()
