// setup_boxes.h - the league options page's question and result boxes: a
// question titled "Question" whose OK sends the confirmed command to the
// page (Cancel -5; a help id of -1 leaves out "Help"), and a result box
// with help id 0 over the page's area.
#pragma once

#include <cstdint>

class GAME_SETUP_PAGE;

void ask_setup_question(GAME_SETUP_PAGE &page, const char *question, int32_t help_id, int32_t confirmed_id);
void setup_result(GAME_SETUP_PAGE &page, const char *text, const char *title = "Information");
// "Operation complete!"; answers 4, closing the question box it came from.
int setup_operation_complete(GAME_SETUP_PAGE &page);
