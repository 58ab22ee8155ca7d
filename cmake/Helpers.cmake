# Adds every immediate child folder of DIR that has a CMakeLists.txt, so a new
# folder joins the build without editing the parent.
function(quillon_add_children dir)
  get_filename_component(abs ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB children LIST_DIRECTORIES true ${abs}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# quillon_add_test(NAME name SOURCES ... LIBS ... [WIDGET] [TIMEOUT s] [LABELS ...])
# One test program, one CTest entry. WIDGET runs it on the offscreen platform.
# Its main (tests/support/TestMain.cpp) runs the tests in a temporary folder.
function(quillon_add_test)
  cmake_parse_arguments(T "WIDGET" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} quillon_test_main GTest::gtest GTest::gmock Threads::Threads)
  # Shared helpers and fakes are included as "support/…" and "fakes/…".
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(env ${QUILLON_SANITIZER_ENV})
  if(T_WIDGET)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # Sanitized programs run several times slower.
  if(QUILLON_SANITIZE)
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 4")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}" LABELS "${T_LABELS}")
  set_property(GLOBAL APPEND PROPERTY QUILLON_TEST_TARGETS ${T_NAME})
endfunction()

# Run once all folders are read (cmake_language(DEFER) in the top CMakeLists).
# A test program that is told where the program's folder is (a compile
# definition of its own or of an object library it links)
# reads what the build puts there: the copied runtime files, the rendered
# pictures and the workbook templates. It waits for all of them, so that it
# reads the same files when it is built alone as after a whole build.
function(quillon_add_test_runtime_dependencies)
  get_property(tests GLOBAL PROPERTY QUILLON_TEST_TARGETS)
  set(makers quillon_runtime quillon_widget_resources quillon_workbook_templates quillon_device_ca)
  foreach(test ${tests})
    get_target_property(defs ${test} COMPILE_DEFINITIONS)
    get_target_property(links ${test} LINK_LIBRARIES)
    set(seen "${defs}")
    foreach(link ${links})
      if(TARGET ${link})
        get_target_property(type ${link} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
          get_target_property(linkdefs ${link} COMPILE_DEFINITIONS)
          string(APPEND seen ";${linkdefs}")
        endif()
      endif()
    endforeach()
    string(FIND "${seen}" "${QUILLON_RUNTIME_DIR}" at)
    if(at GREATER -1)
      foreach(maker ${makers})
        if(TARGET ${maker})
          add_dependencies(${test} ${maker})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# quillon_add_bench(NAME name SOURCES ... LIBS ...): built, not run by the tests.
function(quillon_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  # What the benchmarks share ("BenchChild.h").
  target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
endfunction()

# quillon_link_whole(target lib...): links every object of each library (also
# those only a static registration reaches). The objects go in directly, so a
# library that another one links as usual is not pulled in a second time.
function(quillon_link_whole target)
  foreach(lib ${ARGN})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${lib}>)
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()

# quillon_link_program(target): the program's parts (the shell and every
# feature's ui/ library, listed in quillon/main), linked whole as the program
# links them; for the program and for tests of the whole main window.
function(quillon_link_program target)
  get_property(parts GLOBAL PROPERTY QUILLON_PROGRAM_PARTS)
  quillon_link_whole(${target} ${parts})
endfunction()

# quillon_widget_free(target): a library that must not use widgets. Any
# QtWidgets header it includes stops the build (a guard header stands in front
# of Qt's), and no library it links may bring widgets in.
function(quillon_widget_free target)
  target_include_directories(${target} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/widget_free)
  set_property(GLOBAL APPEND PROPERTY QUILLON_WIDGET_FREE_TARGETS ${target})
endfunction()

# Run once all folders are read (cmake_language(DEFER) in the top CMakeLists).
function(quillon_check_widget_free)
  get_property(targets GLOBAL PROPERTY QUILLON_WIDGET_FREE_TARGETS)
  foreach(target ${targets})
    set(pending ${target})
    set(seen "")
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen OR NOT TARGET ${current})
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "^(Qt5::Widgets|quillon_widgets|.*_ui)$")
        message(FATAL_ERROR "${target} is widget-free but links ${current}")
      endif()
      get_target_property(type ${current} TYPE)
      get_target_property(imported ${current} IMPORTED)
      set(links "")
      if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${current} LINK_LIBRARIES)
      endif()
      get_target_property(ilinks ${current} INTERFACE_LINK_LIBRARIES)
      foreach(link ${links} ${ilinks})
        if(link AND NOT link MATCHES "NOTFOUND$" AND NOT link MATCHES "^\\$<")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/FeatureIncludes.cmake)

# quillon_rooms(SERVICES a b … FEATURES c d …): the kind of every folder of
# quillon/, each named once; services anyone may include, features keep to the
# rules of FeatureIncludes.cmake.
function(quillon_rooms)
  cmake_parse_arguments(PARSE_ARGV 0 ROOMS "" "" "SERVICES;FEATURES")
  if(ROOMS_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quillon_rooms: ${ROOMS_UNPARSED_ARGUMENTS} before SERVICES or FEATURES")
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILLON_SERVICES ${ROOMS_SERVICES})
  set_property(GLOBAL APPEND PROPERTY QUILLON_FEATURES ${ROOMS_FEATURES})
endfunction()

# quillon_public_ui_headers(feature X.h …): the headers of the feature's ui/
# that other features may include (its page module, the dialogs it offers).
function(quillon_public_ui_headers feature)
  foreach(header ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUILLON_PUBLIC_UI_HEADERS ${feature}/ui/${header})
  endforeach()
endfunction()

# quillon_feature_interface(feature path/X.h …): the feature's named interfaces,
# paths below its folder. Any feature may include them, and two features may
# include each other when one of them reaches the other only through these.
function(quillon_feature_interface feature)
  foreach(header ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUILLON_FEATURE_INTERFACES ${feature}/${header})
  endforeach()
endfunction()

# Run once all folders are read (cmake_language(DEFER) in the top CMakeLists).
function(quillon_check_feature_includes)
  get_property(services GLOBAL PROPERTY QUILLON_SERVICES)
  get_property(features GLOBAL PROPERTY QUILLON_FEATURES)
  get_property(public GLOBAL PROPERTY QUILLON_PUBLIC_UI_HEADERS)
  get_property(interfaces GLOBAL PROPERTY QUILLON_FEATURE_INTERFACES)
  # Rooms besides quillon/ whose includes with ../ are checked too.
  file(GLOB platform_rooms LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*)
  set(rooms ${PROJECT_SOURCE_DIR}/safefile ${PROJECT_SOURCE_DIR}/digest ${PROJECT_SOURCE_DIR}/tamblix ${PROJECT_SOURCE_DIR}/quendrel)
  foreach(room ${platform_rooms})
    if(IS_DIRECTORY ${room})
      list(APPEND rooms ${room})
    endif()
  endforeach()
  quillon_scan_includes(${PROJECT_SOURCE_DIR}/quillon "${services}" "${features}" "${public}" "${interfaces}" "${rooms}" faults)
  quillon_report_include_faults("${faults}")
endfunction()
