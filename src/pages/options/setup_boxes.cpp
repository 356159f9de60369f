// setup_boxes.cpp - the league options page's boxes.
#include "pages/options/setup_boxes.h"

#include "pages/options/league_options_page.h"
#include "platform/vond_string.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/toolkit/page_manager_code.h"

// Puts the league options page's questions and results on screen; a question does no work itself,
// its OK sends confirmed_id to the page as a second command.
void ask_setup_question(GAME_SETUP_PAGE &page, const char *question, int32_t help_id, int32_t confirmed_id)
{
    VOND_STRING title;
    VOND_STRING text;
    title.set("Question");
    text.set(question);
    show_ok_cancel_box(&page, confirmed_id, title, text, help_id, PAGE_BOX_CANCEL);
}

void setup_result(GAME_SETUP_PAGE &page, const char *text, const char *title)
{
    show_help_box(0, page.area_index, title, text);
}

int setup_operation_complete(GAME_SETUP_PAGE &page)
{
    setup_result(page, "Operation complete!");
    // The code closes the question box whose OK led here, once the result is shown.
    return PMC_REMOVE_FROM_DIALOG_STACK;
}
