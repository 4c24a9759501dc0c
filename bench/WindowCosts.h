// What the commands cost on the real main window, in this process: Add to
// Modlist on long lists, Open Modlist, the option commands on a long
// parameters text and Create Modlist, with the plain boxes' own costs beside
// them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A mod list of at least `characters` characters, in whole entry lines.
std::wstring ModlistOf(std::size_t characters);

struct AddCosts {
  double add = 0;           // Add to Modlist, until the window has repainted
  double plainSetText = 0;  // the plain box's own WM_SETTEXT of the list and the line
  double plainAppend = 0;   // the plain box's own append of the line at the end
  bool listRight = false;   // the list held exactly the old text and every added line
};

AddCosts MeasureAdd(const std::wstring& list, int repeats);

// Where the mod list's caret and view are when Add to Modlist is pressed.
enum class ListPlace {
  CaretAtEnd,
  CaretAndViewAtTop,    // as an open leaves them
  CaretAtTopViewAtEnd,  // the caret left at the top, the list scrolled to its end
};
inline constexpr std::array kListPlaces{ListPlace::CaretAtEnd, ListPlace::CaretAndViewAtTop,
                                        ListPlace::CaretAtTopViewAtEnd};
std::string_view NameOf(ListPlace place);

// A command on the real window against the plain window's box doing the same
// to its text by itself, measured in interleaved pairs (the order flips every
// pair), each until its window has repainted.
struct PairedCost {
  double plenvar = 0;    // median of the command
  double plain = 0;      // median of the plain box's own
  double pairRatio = 0;  // median of the pairs' ratios
  bool right = false;    // the real box read exactly what it should afterwards
};

// Add to Modlist of one line against the plain box's own append of it at the
// end and the emptying of the fields that held text, with `list` in both
// boxes, for each place of the caret.
std::array<PairedCost, kListPlaces.size()> MeasureAddPlaces(const std::wstring& list, int pairs);

// How a mod list file is opened: dropped on the window, or chosen in the open
// dialog of File > Open Modlist, timed from the dialog's OK.
enum class OpenWay { Dropped, FromTheMenu };

// Opening a mod list file that holds `list` into the empty box, until the
// window has repainted, against the plain box's own WM_SETTEXT of it.
PairedCost MeasureOpen(const std::wstring& list, OpenWay way, int pairs);

struct OptionCost {
  std::string option;
  double command = 0;        // the whole command, dialogs answered at once
  double outsideDialog = 0;  // the same without the time its dialog was open
};

// The plain single-line box's own append of `addition` at the end of a text
// of `parametersLength` characters, until it has repainted.
double MeasureLineBoxAppend(std::size_t parametersLength, const std::wstring& addition,
                            int repeats);

std::vector<OptionCost> MeasureOptions(std::size_t parametersLength, int repeats);

// From the save dialog's OK to the question that follows a successful save.
double MeasureCreate(const std::wstring& list, int repeats);

struct EntryCommandCosts {
  double command = 0;       // the command at the middle line, until the window has repainted
  double plainReplace = 0;  // the plain box's own replacement of the same range
  bool listRight = false;   // both boxes held exactly the expected list after every round
};

enum class EntryCommand { MoveDown, Delete };

// An entry command on the middle line of a list of at least `characters`
// characters, each round beside the plain box's own replacement of the same
// range, in turn.
EntryCommandCosts MeasureEntryCommand(EntryCommand command, std::size_t characters, int repeats);

// Find Next (F3) from the top of a list of at least `characters` characters
// to a match on its last line, against the plain box's own work for it: its
// text read once and the selection set and scrolled to.
PairedCost MeasureFindNext(std::size_t characters, int pairs);

// Replace All from the Replace dialog's button to its count box, on a list of
// at least `characters` characters with `matches` matches spread over it,
// against the plain box's own replacement of its whole text.
PairedCost MeasureReplaceAll(std::size_t characters, std::size_t matches, int pairs);

// Where a Zorvane started by the benchmark writes its command line, named
// by this variable of the environment it is started in.
inline constexpr wchar_t kPlayedVariable[] = L"PLENVAR_BENCH_PLAYED";

// Play Entry on the last entry of a list of at least `characters`
// characters, with `program` (which writes its command line where
// kPlayedVariable says and ends) stored as Zorvane: from the command to the
// process created, against the benchmark's own CreateProcessW of the same
// command line in the same folder, in interleaved pairs. Each run has ended
// before the next pair.
PairedCost MeasurePlay(const std::wstring& program, std::size_t characters, int pairs);

}  // namespace bench
