// A text written with its caret, for the tables of the entry commands: "|"
// marks the caret, "[" and "]" a selection. None of the three is part of the
// text. Shared by the native and the Windows tests.
#pragma once

#include <cstddef>
#include <string>

namespace marked {

struct Text {
  std::wstring text;
  std::size_t start = 0;  // the selection; start == end for the caret alone
  std::size_t end = 0;
};

inline Text Unmark(const std::wstring& marked) {
  Text result;
  for (const wchar_t c : marked) {
    if (c == L'|' || c == L'[') {
      result.start = result.end = result.text.size();
    } else if (c == L']') {
      result.end = result.text.size();
    } else {
      result.text += c;
    }
  }
  return result;
}

// The text with "|" where the caret is.
inline std::wstring Mark(const std::wstring& text, std::size_t caret) {
  return text.substr(0, caret) + L"|" + text.substr(caret);
}

// The text with its selection marked, or its caret where nothing is selected.
inline std::wstring Mark(const std::wstring& text, std::size_t start, std::size_t end) {
  if (start == end) return Mark(text, start);
  return text.substr(0, start) + L"[" + text.substr(start, end - start) + L"]" + text.substr(end);
}

}  // namespace marked
