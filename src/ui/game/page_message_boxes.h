// page_message_boxes.h - the boxes a page opens to ask a question or show a
// message: a MESSAGE_BOX whose buttons go to the page's own command handler
// (page_owner_callback), so "OK", "Cancel" and "Help" reach the page like
// any other command. The box stays until the page answers a button with 4,
// but for the plain OK of a message and the usual Cancel of a question,
// which close it when the page does nothing with them.
#pragma once

#include <cstdint>

class VOND_STRING;
class WM_PAGE_BASE;

// The command of "OK" in a help box, and the usual one of "Cancel"; pages
// answer both with 4 (close the box).
constexpr int32_t PAGE_BOX_OK = -4;
constexpr int32_t PAGE_BOX_CANCEL = -5;
// The help topic of a help box opened with help id 0.
constexpr int32_t PAGE_BOX_DEFAULT_HELP = 20000003;

// "Help" (help_id, when 0 or more), "OK" (ok_id; Enter) and "Cancel"
// (cancel_id; Escape), left to right. The box opens over the page's area,
// or the current area for a page without one (or none). The title and text
// are taken over: their buffers are freed before the call returns.
void show_ok_cancel_box(WM_PAGE_BASE *page, int32_t ok_id, VOND_STRING &title, VOND_STRING &text,
                        int32_t help_id, int32_t cancel_id);
// "Help" (help_id, 0 giving PAGE_BOX_DEFAULT_HELP; F1) and "OK"
// (PAGE_BOX_OK; Enter). Takes over the title and text as above.
void show_help_ok_box(int32_t help_id, WM_PAGE_BASE *page, VOND_STRING &title, VOND_STRING &text);
