// player_suggested_role.cpp - the player page's suggested pitcher role: the
// starter grade in the picked league put in words, and the league pick that
// rewrites it in place.
#include <string>

#include "app/app_state.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "pages/player/player_page.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"

std::string suggested_role_words(int grade, int32_t view_id)
{
    static const char *const WORDS[] = {"Strictly Bullpen", "Bullpen", "Bullpen / Emergency Starter",
                                        "Borderline Starter"};
    const std::string words = grade >= 0 && grade <= 3 ? WORDS[grade] : "Starter";
    // The profile's label sits in a cell of its own; the others follow a label.
    return view_id == PLAYER_VIEW_PROFILE ? words : "   " + words;
}

void PLAYER_PAGE::update_suggested_role_text()
{
    if (!role_label)
        return;
    const DATABASE *database = app_state.database;
    const PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    const int grade = player ? player->get_starting_pitcher_grade(role_league, false) : 0;
    const int32_t view = frame ? frame->get_selected_item_id() : tab_id;
    role_label->set_text(suggested_role_words(grade, view).c_str());
}

int PLAYER_PAGE::pick_role_league(WM_SCREEN_OBJECT *source)
{
    if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
        role_league = static_cast<int32_t>(list->get_selected_value());
    update_suggested_role_text();
    return PMC_NOTHING;
}
