// team_page_fixture.h - the team page tests' world: the editors' small
// world with the team pages installed, the top team of league 3, and a team
// page shown as the page manager shows it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/links/team_pages.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "pages/page_factory.h"
#include "pages/team/team_page.h"
#include "platform/input.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"

class TeamPageFixture : public WorldEditorTest {
protected:
    void SetUp() override
    {
        WorldEditorTest::SetUp();
        team_page_settings = TEAM_PAGE_SETTINGS();
        league = database->get_league(3);
        top = database->get_team(1);
        install_team_pages();
        APP_FRAMEWORK::clear_recent_page_links();
    }
    void TearDown() override
    {
        set_selected_league_id(0);
        install_team_pages_link(nullptr);
        global_command_link.open_team_page = nullptr;
        register_page_constructor(TEAM_PAGE_ID, nullptr);
        WorldEditorTest::TearDown();
    }
    // The page on the tab, built and shown.
    TEAM_PAGE *show(int32_t team_id, int32_t tab)
    {
        auto *page = new TEAM_PAGE(manager, team_id, tab, 0);
        page->install_content_page(1);
        manager->install_area_pages(AREA_CONTENT);
        frames();
        return page;
    }

    // The player named "Joe" and the last name, the name entries kept here.
    void name_player(PLAYER *player, const std::string &last_name)
    {
        auto last = std::make_unique<PERSON_NAME>();
        last->set_text(last_name.c_str());
        player->set_last_name_entry(last.get());
        names.push_back(std::move(last));
        auto first = std::make_unique<PERSON_NAME>();
        first->set_text("Joe");
        player->set_first_name_entry(first.get());
        names.push_back(std::move(first));
    }
    // A player of the database on the team's roster and active roster, who
    // bats right: "Joe" and the last name's stem with a count.
    PLAYER *add_named_player(TEAM *team, const char *last_stem, uint8_t position, uint8_t throws)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        player->bats = 1;
        player->throws = throws;
        name_player(player.get(), last_stem + std::to_string(names.size()));
        PLAYER *added = player.get();
        database->add_player(std::move(player));
        for (int32_t *list : {team->roster.edit(), team->active_roster})
            for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i)
                if (list[i] == 0) {
                    list[i] = added->player_id;
                    break;
                }
        added->set_team(team->team_id, team->team_id, team->league_id);
        return added;
    }

    // Clicks into the edit, clears it and types the text.
    void type_over(WM_TEXT_EDIT *edit, const char *text)
    {
        click_at(edit->x + edit->width - 4, edit->y + 4);
        type_key(VK_END);
        for (int i = 0; i < 20; ++i)
            type_key(VK_BACK);
        headless->inject_text(text);
        pump_messages();
        frames(2);
    }
    // The same, then ENTER.
    void type_into(WM_TEXT_EDIT *edit, const char *text)
    {
        type_over(edit, text);
        type_key(VK_RETURN);
        frames(3);
    }

    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
    std::vector<std::unique_ptr<PERSON_NAME>> names;   // of the players added
};
