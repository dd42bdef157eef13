// Numeric ids of the resources, shared by the C++ code and the resource scripts (*.rc).
// Only "#define NAME number" lines and comments: the scripts read this file too.
// Never #define a string list's name (IDR_STR_<n>): a #defined name in front of MENU makes
// the menu numbered, and the string lists are found by name.
#pragma once

// String table
#define IDS_APP_TITLE 57344 // the program's title, "Corvalind"

// Grid window popup menus (each one popup) and their commands
#define IDR_GRID_MENU_COLUMNS 1521
#define IDR_GRID_MENU_TABLE 1522
#define IDR_GRID_MENU_COLUMNS_HIDING 1523
#define IDR_GRID_MENU_TABLE_HIDING 1524
#define IDR_GRID_MENU_COLUMNS_SORTING 1525
#define IDR_GRID_MENU_TABLE_SORTING 1526
#define IDR_GRID_MENU_CELLS 1527
#define IDR_GRID_MENU_FILL 1528
#define IDM_GRID_COPY 57634
#define IDM_GRID_PASTE 57637
#define IDM_GRID_HIDE_COLUMNS 34900
#define IDM_GRID_SHOW_COLUMNS 34901
#define IDM_GRID_SHOW_ALL_COLUMNS 34902
#define IDM_GRID_SORT_ASCENDING 34905
#define IDM_GRID_SORT_DESCENDING 34906
#define IDM_GRID_UNSORT 34907
#define IDM_GRID_SIZE_TO_TEXT 34908
#define IDM_GRID_FILL_DOWN 34910
#define IDM_GRID_FILL_RIGHT 34911
#define IDM_GRID_FREEZE_COLUMNS 34903
#define IDM_GRID_UNFREEZE_COLUMNS 34904
#define IDM_GRID_CELL_COMMAND 34912
#define IDM_GRID_ZOOM_IN 32776
#define IDM_GRID_ZOOM_OUT 32778
#define IDM_GRID_ERASE 57632

// The main frame: its menu and accelerators, the status-bar texts and the bar commands
#define IDR_MAINFRAME 128
#define IDS_IDLE_MESSAGE 57345 // "Ready"
#define IDM_FRAME_FILE_NEW 57600
#define IDM_FRAME_FILE_OPEN 57601
#define IDM_FRAME_PRINT_SETUP 57606
#define IDM_FRAME_RECENT_FILE 57616
#define IDM_FRAME_APP_ABOUT 57664
#define IDM_FRAME_APP_EXIT 57665
#define IDM_FRAME_HELP_CONTENTS 57667
#define IDM_FRAME_VIEW_TOOLBAR 59392
#define IDM_FRAME_VIEW_STATUS_BAR 59393
#define IDS_INDICATOR_CAPS 59137
#define IDS_INDICATOR_NUM 59138
#define IDS_INDICATOR_SCROLL 59139
