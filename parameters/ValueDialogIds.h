/* Dialog and control IDs of the value dialogs; read by the resource compiler
   too, so plain defines only. cmdOK and cmdCancel are the platform's IDOK and
   IDCANCEL, so that Enter and Esc work. */
#pragma once

#define IDD_FRM_EPISODE 101
#define IDD_FRM_LOADGAME 102
#define IDD_FRM_SKILL 103
#define IDD_FRM_WARP 104

#define IDC_CMD_OK 1
#define IDC_CMD_CANCEL 2
#define IDC_CMB_EPISODE 1001
#define IDC_CMB_SAVESLOT 1002
#define IDC_CMB_SKILL 1003
#define IDC_CMB_LEVEL 1004
#define IDC_LBL_EPISODE 1005
#define IDC_LBL_LEVEL 1006
