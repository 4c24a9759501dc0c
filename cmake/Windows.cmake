# Plenvar.exe and the tests that drive its real windows under Wine.
enable_language(RC)

# comdlg32, shell32 and shlwapi are looked up when first needed (common/win32/SystemLibrary.h),
# so they are not imported; their headers still declare what is looked up.
set(PLENVAR_WIN32_LIBRARIES comctl32 user32 gdi32 kernel32)

add_library(plenvar_win32 STATIC
  common/win32/AccessibleNames.cpp
  common/win32/Ansi.cpp
  common/win32/Controls.cpp
  common/win32/Dpi.cpp
  common/win32/EditText.cpp
  common/win32/FileReader.cpp
  common/win32/FileWriter.cpp
  common/win32/MessageBoxes.cpp
  common/win32/PressSource.cpp
  common/win32/ProgramFolder.cpp
  common/win32/SettingsFile.cpp
  common/win32/SystemLibrary.cpp
  editor/document/win32/RecoveryStore.cpp
  editor/document/win32/SaveQuestion.cpp
  editor/files/win32/ShellDrop.cpp
  editor/find/win32/FindDialogs.cpp
  editor/find/win32/PlatformRules.cpp
  editor/win32/ButtonNames.cpp
  editor/win32/ButtonTooltips.cpp
  editor/win32/DocumentLifecycle.cpp
  editor/win32/MainControls.cpp
  editor/win32/MainDesktop.cpp
  editor/win32/MainWindow.cpp
  editor/win32/MessageLoop.cpp
  editor/win32/RecentMenu.cpp
  filedialogs/win32/FileDialogs.cpp
  filedialogs/win32/SelectionGuard.cpp
  parameters/win32/OptionMenu.cpp
  parameters/win32/ValueDialogs.cpp
  zorvane/win32/CheckDesktop.cpp
  zorvane/win32/DiskLookup.cpp
  zorvane/win32/ProblemsDialog.cpp
  zorvane/win32/ProcessLauncher.cpp
  zorvane/win32/ProgressWindow.cpp
)
target_compile_definitions(plenvar_win32 PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                               _WIN32_WINNT=0x0601)
target_link_libraries(plenvar_win32 PUBLIC plenvar_logic ${PLENVAR_WIN32_LIBRARIES})
plenvar_warnings(plenvar_win32)

# One file that needs only Windows' own DLLs.
set(PLENVAR_STATIC_LINK -static -static-libgcc -static-libstdc++)

# The resource compiler reports no dependencies: the script is compiled again
# when a file it includes changes.
set(PLENVAR_RC_INCLUDES
  ${PROJECT_SOURCE_DIR}/parameters/win32/ValueDialogs.rc
  ${PROJECT_SOURCE_DIR}/parameters/ValueDialogIds.h
  ${PROJECT_SOURCE_DIR}/resources/ResourceIds.h
  ${PROJECT_SOURCE_DIR}/zorvane/win32/CheckDialogs.rc
  ${PROJECT_SOURCE_DIR}/zorvane/CheckDialogIds.h
  ${PROJECT_SOURCE_DIR}/resources/Plenvar.ico)
set_source_files_properties(resources/Plenvar.rc PROPERTIES OBJECT_DEPENDS "${PLENVAR_RC_INCLUDES}")

add_executable(Plenvar WIN32 editor/win32/WinMain.cpp resources/Plenvar.rc)
target_link_libraries(Plenvar PRIVATE plenvar_win32)
target_link_options(Plenvar PRIVATE -municode ${PLENVAR_STATIC_LINK} -s)
plenvar_warnings(Plenvar)

# The same sources give the same bytes, wherever and whenever they are built:
# no source or build folder in the code, no link time in the PE header.
foreach(target plenvar_logic plenvar_win32 Plenvar)
  target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                                           -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
endforeach()
target_link_options(Plenvar PRIVATE -Wl,--no-insert-timestamp)

include(cmake/Bench.cmake)

# The Windows tests need GoogleTest's sources (Debian's googletest package);
# a build on Windows itself, and the release build, make only the program.
option(PLENVAR_WINDOWS_TESTS "Build the Windows tests when GoogleTest's sources are there" ON)
set(PLENVAR_GTEST_SOURCE /usr/src/googletest)
if(PLENVAR_WINDOWS_TESTS AND EXISTS ${PLENVAR_GTEST_SOURCE}/CMakeLists.txt)
  # The tests run under Wine through this wrapper, which keeps a prefix of its own.
  set(PLENVAR_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PLENVAR_WINE_RUN})

  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${PLENVAR_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  add_executable(plenvar_win32_tests
    tests/win32/AboutAndExitTest.cpp
    tests/win32/AccessibilityTest.cpp
    tests/win32/AddToModlistTest.cpp
    tests/win32/ButtonTooltipsTest.cpp
    tests/win32/CheckModlistTest.cpp
    tests/win32/ClosingTest.cpp
    tests/win32/DocumentTest.cpp
    tests/win32/Driver.cpp
    tests/win32/EditTextTest.cpp
    tests/win32/EntryCommandsTest.cpp
    tests/win32/FileDropTest.cpp
    tests/win32/FindReplaceTest.cpp
    tests/win32/FaultsToldTest.cpp
    tests/win32/FileOptionsTest.cpp
    tests/win32/KeyboardTest.cpp
    tests/win32/MainWindowTest.cpp
    tests/win32/MessageBoxesTest.cpp
    tests/win32/NoRoomTest.cpp
    tests/win32/OpenModlistTest.cpp
    tests/win32/OpenSelectionTest.cpp
    tests/win32/PlayTest.cpp
    tests/win32/PlayWarningTest.cpp
    tests/win32/ProgramTest.cpp
    tests/win32/RecentListsTest.cpp
    tests/win32/ReleasedExeTest.cpp
    tests/win32/SaveModlistTest.cpp
    tests/win32/SelectionKeptTest.cpp
    tests/win32/SystemTextTest.cpp
    tests/win32/Utf8SystemTest.cpp
    tests/win32/ValueDialogsTest.cpp
    tests/win32/WindowIconTest.cpp
    tests/win32/WinTestMain.cpp
    tests/win32/ZorvaneLocationTest.cpp
    resources/Plenvar.rc
  )
  # The tests read the windows through Active Accessibility, as a screen reader does.
  target_link_libraries(plenvar_win32_tests PRIVATE plenvar_win32 GTest::gtest version oleacc
                                                    oleaut32 ole32 shell32)
  # The stand-in for Zorvane that the play tests have Plenvar start: it
  # writes down how it was started, then waits to be told to end.
  add_executable(plenvar_recording_zorvane WIN32 tests/win32/RecordingZorvane.cpp)
  target_compile_definitions(plenvar_recording_zorvane PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                                                               NOMINMAX _WIN32_WINNT=0x0601)
  target_include_directories(plenvar_recording_zorvane PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_options(plenvar_recording_zorvane PRIVATE -municode ${PLENVAR_STATIC_LINK})
  plenvar_warnings(plenvar_recording_zorvane)

  # The released-exe and program tests read and start the built Plenvar.exe,
  # and the play tests the stand-in, through Wine's drive Z:.
  add_dependencies(plenvar_win32_tests Plenvar plenvar_recording_zorvane)
  target_compile_definitions(
    plenvar_win32_tests PRIVATE ${PLENVAR_TEST_RELEASE_DEFINITIONS}
                                PLENVAR_TEST_EXE="Z:$<TARGET_FILE:Plenvar>"
                                PLENVAR_TEST_RECORDER="Z:$<TARGET_FILE:plenvar_recording_zorvane>")
  target_link_options(plenvar_win32_tests PRIVATE ${PLENVAR_STATIC_LINK})
  plenvar_warnings(plenvar_win32_tests)

  # Tests named *AtDpi144* run with the screen at 144 DPI, the rest at 96; the
  # wrapper switches the prefix's DPI before it starts a test. Tests named
  # *OnAUtf8System* run where the ANSI code page is UTF-8: Wine takes it from
  # the locale (its registry value is not read), and gives UTF-8 to a locale
  # that Windows has no ANSI code page for, such as Armenian.
  set(PLENVAR_DPI144 "*AtDpi144*")
  set(PLENVAR_UTF8_SYSTEM "*OnAUtf8System*")
  set(PLENVAR_UTF8_LOCALE "hy_AM.UTF-8")
  gtest_discover_tests(plenvar_win32_tests
    TEST_PREFIX "win32."
    NO_PRETTY_VALUES
    TEST_FILTER "-${PLENVAR_DPI144}:${PLENVAR_UTF8_SYSTEM}"
    TEST_LIST PLENVAR_WIN32_TESTS
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 ENVIRONMENT PLENVAR_DPI=96)
  gtest_discover_tests(plenvar_win32_tests
    TEST_PREFIX "win32."
    NO_PRETTY_VALUES
    TEST_FILTER "${PLENVAR_DPI144}"
    TEST_LIST PLENVAR_DPI144_TESTS
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 ENVIRONMENT PLENVAR_DPI=144)
  gtest_discover_tests(plenvar_win32_tests
    TEST_PREFIX "win32."
    NO_PRETTY_VALUES
    TEST_FILTER "${PLENVAR_UTF8_SYSTEM}"
    TEST_LIST PLENVAR_UTF8_SYSTEM_TESTS
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES RUN_SERIAL TRUE TIMEOUT 120 ENVIRONMENT PLENVAR_LOCALE=${PLENVAR_UTF8_LOCALE})
endif()
