/* Dialog and control IDs of the check's two windows, its progress and its
   result; read by the resource compiler too, so plain defines only. Cancel
   and Close are the platform's IDCANCEL, Go to Line its IDOK, so that Enter
   and Esc work. */
#pragma once

#define IDD_CHECK_PROGRESS 120
#define IDD_CHECK_RESULT 121

#define IDC_CHECK_PROGRESS_TEXT 1201
#define IDC_CHECK_PROGRESS_BAR 1202
#define IDC_CHECK_FOLDER 1211
#define IDC_CHECK_ROWS 1212
#define IDC_CHECK_GRIP 1213
