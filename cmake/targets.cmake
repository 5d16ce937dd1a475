# keron_library(NAME SOURCES files... LINKS targets...)
# A static library keron_NAME. What it links is all that it may include.
function(keron_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_library(keron_${name} STATIC ${arg_SOURCES})
  target_include_directories(keron_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(keron_${name} PUBLIC ${arg_LINKS})
endfunction()

# keron_test(NAME [WIDGETS] SOURCES files... LINKS targets...)
# A test program NAME_test. With WIDGETS it runs inside an offscreen QApplication.
function(keron_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "SOURCES;LINKS")
  add_executable(${name}_test ${arg_SOURCES})
  set_target_properties(${name}_test PROPERTIES
    AUTOMOC OFF RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
  if(arg_WIDGETS)
    target_link_libraries(${name}_test PRIVATE keron_widget_test_main ${arg_LINKS})
  else()
    target_link_libraries(${name}_test PRIVATE keron_core_test_main ${arg_LINKS})
  endif()
  gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endfunction()
