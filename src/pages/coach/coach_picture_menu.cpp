// coach_picture_menu.cpp - the coach page's "Picture" menu, whose items and
// actions are those of every person's picture.
#include "model/people/coach.h"
#include "model/world/database.h"
#include "pages/coach/coach_page.h"
#include "pages/people/person_picture_actions.h"
#include "app/app_state.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_manager_code.h"

// Adapts the shared person picture helpers to a coach by handing them COACH_PICTURE_PAGE: one
// function builds the menu for the page's frame, another passes its commands on, and this one
// tells whether a command is offered.
bool coach_picture_menu_offers(const COACH &coach, int32_t command)
{
    return person_picture_menu_offers(coach, COACH_PICTURE_PAGE, command);
}

void COACH_PAGE::create_picture_menu(COACH &coach)
{
    picture_menu = make_person_picture_menu(coach, COACH_PICTURE_PAGE);
    // A refused menu still belongs to this method, so it is deleted and the member cleared rather
    // than left dangling.
    if (!frame->add_holder_button(picture_menu)) {
        delete picture_menu;
        picture_menu = nullptr;
    }
}

int COACH_PAGE::handle_picture_command(int32_t command, intptr_t extra)
{
    DATABASE *database = app_state.database;
    // The coach is looked up by id for each command and may be null when handed on.
    COACH *coach = database ? database->get_coach(coach_id) : nullptr;
    bool reset = false;
    const int code = handle_person_picture_command(this, coach, COACH_PICTURE_PAGE, command, extra, &reset);
    if (reset)
        picture_coach_id = -1;
    return code;
}
