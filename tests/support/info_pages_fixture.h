// info_pages_fixture.h - the world editors' small world with people: named
// players and coaches on its teams, and helpers that install one of the
// info pages and run it.
#pragma once

#include <memory>
#include <string>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "support/world_editor_fixture.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/page_manager.h"

class InfoPagesTest : public WorldEditorTest {
protected:
    PLAYER *add_player(const char *first, const char *last, int32_t team_id, uint8_t position = 2)
    {
        auto made = std::make_unique<PLAYER>();
        PLAYER *player = made.get();
        database->add_player(std::move(made));
        player->set_first_name(database.get(), first);
        player->set_last_name(database.get(), last);
        player->position = position;
        if (team_id > 0)
            player->set_team(team_id, team_id, database->get_team(team_id)->league_id);
        return player;
    }
    COACH *add_coach(const char *first, const char *last, int32_t team_id, uint8_t occupation)
    {
        auto made = std::make_unique<COACH>();
        COACH *coach = made.get();
        database->add_coach(std::move(made));
        coach->set_first_name(database.get(), first);
        coach->set_last_name(database.get(), last);
        coach->occupation = occupation;
        if (team_id > 0)
            coach->set_team(team_id, team_id, database->get_team(team_id)->league_id);
        return coach;
    }
    // Installs the page in the content area and runs frames until it shows.
    template <typename PAGE> PAGE *show(PAGE *page)
    {
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames(3);
        return page;
    }
};
