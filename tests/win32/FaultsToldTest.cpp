// Faults planted in the program through its test-only seams: each is told in
// a box, and nothing is lost.
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/document/RecoveryCopy.h"
#include "editor/win32/DocumentLifecycle.h"
#include "tests/logic/CaseNames.h"
#include "tests/win32/MainWindowFixture.h"

namespace {

using driver::Responder;

// Plants faults for as long as it lives.
class Planted {
 public:
  explicit Planted(const editor::win32::PlantedFaults& faults) {
    editor::win32::PlantFaultsForTests(faults);
  }
  // Planting an empty set takes the fault away on each way out of the scope, an exception
  // included, so it can't reach the next test.
  ~Planted() { editor::win32::PlantFaultsForTests({}); }
  // A copy would clear the fault when it was destroyed, while the first object still counted on
  // it.
  Planted(const Planted&) = delete;
  Planted& operator=(const Planted&) = delete;
};

struct FaultCase {
  const char* name;
  // A plain function pointer, so the lambdas in kFaults can't capture anything.
  void (*fault)();
  const wchar_t* reason;  // the second line of the start box
};

const FaultCase kFaults[] = {
    {"OutOfMemory", [] { throw std::bad_alloc(); }, L"Not enough memory."},
    {"AnythingElse", [] { throw 42; }, L"Internal error."},
};

class StartFailure : public testing::TestWithParam<FaultCase> {};

TEST_P(StartFailure, IsToldInACriticalBoxAndEndsWithANonZeroCode) {
  int exitCode = 0;
  Responder responder;
  responder.ExpectBox(L"Plenvar", IDOK);
  {
    // The first slot makes the start throw, the second a command; the other one stays null. The
    // inner scope ends the fault before the checks run.
    const Planted planted({GetParam().fault, nullptr});
    responder.Run(
        [&] { exitCode = editor::win32::RunProgram(GetModuleHandleW(nullptr), SW_SHOW); });
  }
  // Stops the test here if no box came, since the next line reads the first one.
  ASSERT_EQ(responder.seen.size(), 1u);
  const auto& box = responder.seen[0];
  EXPECT_EQ(box.text, std::wstring(L"Plenvar could not start.\r\n") + GetParam().reason);
  EXPECT_EQ(box.icon, driver::Icon::Error);
  EXPECT_TRUE(box.ok && !box.yes && !box.no && !box.cancel) << "OK only";
  EXPECT_NE(exitCode, 0);
  EXPECT_EQ(FindWindowW(editor::win32::kMainWindowClass, nullptr), nullptr) << "no window is left";
}

INSTANTIATE_TEST_SUITE_P(Faults, StartFailure, testing::ValuesIn(kFaults), CaseName());

class ThrowingCommand : public MainWindowTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(ThrowingCommand, ShowsTheUnexpectedProblemBoxAndLosesNothing) {
  SetText(ids::kTxtModname, L"Castle");
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  SetText(ids::kTxtModlist, L"Old,DOOM.WAD\r\n");
  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  {
    // The command throws while the modlist already holds a row, so the checks below can tell
    // whether that text survives.
    const Planted planted({nullptr, GetParam().fault});
    responder.Run([&] { Click(ids::kCmdAddtoModlist); });
  }
  ASSERT_EQ(responder.seen.size(), 1u);
  EXPECT_EQ(responder.seen[0].text, L"The command stopped because of an unexpected problem.");
  EXPECT_EQ(responder.seen[0].icon, driver::Icon::Error);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(Text(ids::kTxtModlist), L"Old,DOOM.WAD\r\n");
  EXPECT_EQ(Text(ids::kTxtModname), L"Castle");

  // The window goes on working once the fault is gone.
  Responder again;
  // The same click now appends a row made of the name and the IWAD set at the top,
  // "Castle,DOOM2.WAD", which shows that both were kept.
  again.Run([&] { Click(ids::kCmdAddtoModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist), L"Old,DOOM.WAD\r\nCastle,DOOM2.WAD\r\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, ThrowingCommand, testing::ValuesIn(kFaults), CaseName());

class ThrowingStart : public MainWindowTest, public testing::WithParamInterface<FaultCase> {};

// A failure in the start of a run (the recovery offer, the command line) ends
// nothing: it is told as any unexpected one, the rest of the start is
// skipped, and the window goes on, empty. The copy left behind waits, as it
// was, for the next start.
TEST_P(ThrowingStart, ShowsTheUnexpectedProblemBoxAndGoesOnEmpty) {
  driver::RemoveTree(driver::RecoveryFolder());
  const auto recovery = driver::RecoveryFolder();
  CreateDirectoryW(recovery.substr(0, recovery.rfind(L'\\')).c_str(), nullptr);
  CreateDirectoryW(recovery.c_str(), nullptr);
  editor::RecoveryCopy left;
  left.texts = {L"Name", L"DOOM2.WAD", L"", L"", L"Castle,DOOM2.WAD\r\n"};
  const auto leftPath = recovery + L"\\0000000000000001-00000001.recovery";
  const auto bytes = editor::EncodeRecoveryCopy(left);
  driver::WriteBytes(leftPath, bytes);
  driver::TempFolder folder;
  driver::WriteBytes(folder.File(L"Castle.txt"), "Castle,DOOM2.WAD\r\n\r\n");

  Responder responder;
  responder.ExpectBox(L"Error", IDOK);
  {
    const Planted planted({nullptr, nullptr, GetParam().fault});
    responder.Run([&] { editor::win32::BeginSession(window, {folder.File(L"Castle.txt")}); });
  }
  ASSERT_EQ(responder.seen.size(), 1u) << "the restore was asked about, or nothing was told";
  EXPECT_EQ(responder.seen[0].text, L"The command stopped because of an unexpected problem.");
  EXPECT_TRUE(IsWindow(window));
  EXPECT_EQ(AllTexts(), std::vector<std::wstring>(5)) << "the list of the command line opened";
  EXPECT_EQ(driver::TextOf(window), L"Plenvar");
  EXPECT_EQ(driver::ReadBytes(leftPath), bytes);

  Responder again;
  SetText(ids::kTxtModname, L"Castle");
  SetText(ids::kCmbDoomIWADneeded, L"DOOM2.WAD");
  again.Run([&] { Click(ids::kCmdAddtoModlist); });
  EXPECT_EQ(Text(ids::kTxtModlist), L"Castle,DOOM2.WAD\r\n");
  driver::RemoveTree(recovery);
}

INSTANTIATE_TEST_SUITE_P(Faults, ThrowingStart, testing::ValuesIn(kFaults), CaseName());

}  // namespace
