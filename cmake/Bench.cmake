# The benchmark (scripts/bench): the plain same window as the yardstick for
# the start, and the program that measures. Not built by default, so the
# test build never waits for them.
add_executable(plenvar_plain_window WIN32 EXCLUDE_FROM_ALL bench/PlainWindow.cpp
                                    bench/PlainControls.cpp resources/Plenvar.rc)
target_compile_definitions(plenvar_plain_window PRIVATE UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                                                        NOMINMAX _WIN32_WINNT=0x0601)
target_include_directories(plenvar_plain_window PRIVATE ${PROJECT_SOURCE_DIR} ${PLENVAR_GENERATED_DIR})
target_link_libraries(plenvar_plain_window PRIVATE ${PLENVAR_WIN32_LIBRARIES})
target_link_options(plenvar_plain_window PRIVATE -municode ${PLENVAR_STATIC_LINK} -s)
plenvar_warnings(plenvar_plain_window)

add_executable(plenvar_bench EXCLUDE_FROM_ALL
  bench/BenchMain.cpp
  bench/CheckCosts.cpp
  bench/PlainControls.cpp
  bench/Processes.cpp
  bench/Timing.cpp
  bench/WindowCosts.cpp
  resources/Plenvar.rc
)
target_link_libraries(plenvar_bench PRIVATE plenvar_win32 psapi)
target_link_options(plenvar_bench PRIVATE -municode ${PLENVAR_STATIC_LINK})
plenvar_warnings(plenvar_bench)
