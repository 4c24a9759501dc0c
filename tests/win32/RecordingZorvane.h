// What the tests and their recording stand-in for Zorvane agree on
// (tests/win32/RecordingZorvane.cpp): where it writes how it was started and
// what tells it to end.
#pragma once

namespace recording_zorvane {

inline constexpr wchar_t kRecordsVariable[] = L"PLENVAR_TEST_RECORDS";
inline constexpr wchar_t kEndVariable[] = L"PLENVAR_TEST_RECORDER_END";
inline constexpr wchar_t kRecordExtension[] = L".record";

}  // namespace recording_zorvane
