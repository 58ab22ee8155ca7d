# The shell's smaller windows against real widgets on the offscreen platform:
# result details, user settings, notification pop-up and device type filter.
# The main window's test support is shared with the shell's own tests.
quillon_add_test(NAME quillon_shelltools_test
  SOURCES ${PROJECT_SOURCE_DIR}/tests/quillon/main/ShellTestSupport.cpp ResultDetailsTest.cpp UserSettingsTest.cpp NotifierTest.cpp FilterPanelTest.cpp ShotsTest.cpp
  LIBS quillon_main_all
  WIDGET TIMEOUT 120)
target_include_directories(quillon_shelltools_test PRIVATE ${PROJECT_SOURCE_DIR}/tests/quillon/main)
target_compile_definitions(quillon_shelltools_test PRIVATE QUILLON_RUNTIME="${QUILLON_RUNTIME_DIR}"
                                                         SHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
add_dependencies(quillon_shelltools_test quillon_widget_resources quillon_runtime)
