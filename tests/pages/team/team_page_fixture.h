// team_page_fixture.h - the team page tests' world: the editors' small
// world with the team pages installed, the top team of league 3, and a team
// page shown as the page manager shows it.
#pragma once

#include "app/app_framework.h"
#include "app/links/global_commands.h"
#include "model/links/team_pages.h"
#include "pages/page_factory.h"
#include "pages/team/team_page.h"
#include "support/world_editor_fixture.h"
#include "ui/toolkit/page_manager.h"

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

    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
};
