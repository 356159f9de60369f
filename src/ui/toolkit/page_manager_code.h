// page_manager_code.h - the codes that monitor, update, page timers and
// widget callbacks hand back up to the page manager, which acts on them.
#pragma once

constexpr int PMC_END_PROGRAM = -1;
constexpr int PMC_NOTHING = 0;
constexpr int PMC_HANDLED = 1;                  // no focus check this frame
constexpr int PMC_CLOSE_DIALOG = 2;             // acted on inside dialogs
constexpr int PMC_CLOSE_AUTO_CLOSE_DIALOGS = 3;
constexpr int PMC_REMOVE_FROM_DIALOG_STACK = 4;
constexpr int PMC_REBUILD_PAGE = 5;             // the area that returned it
constexpr int PMC_REBUILD_ALL_PAGES = 6;        // every visible area
constexpr int PMC_REBUILD_PAGE_DELETE_DIALOGS = 7;
constexpr int PMC_REBUILD_ALL_DELETE_DIALOGS = 8;
constexpr int PMC_DELETE_DIALOGS = 9;
constexpr int PMC_INSTALL_PAGES = 10;           // pending pages, no effect
constexpr int PMC_CROSS_FADE = 11;
constexpr int PMC_FADE_IN_FROM_BLACK = 12;
constexpr int PMC_GREY_TO_COLOUR = 13;
constexpr int PMC_DIP_TO_BLACK = 14;
constexpr int PMC_DIP_TO_GREY = 15;
constexpr int PMC_FADE_TO_BLACK = 16;
constexpr int PMC_COLOUR_TO_GREY = 17;
constexpr int PMC_SLIDE_FIRST = 18;             // 18..32: direction and variant
constexpr int PMC_SLIDE_LAST = 32;
