// organization_league.h - one organization for the roster move tests: a
// top team in a major league with two sub leagues and a rival in each, and
// a Triple A affiliate in a minor league below it. The text-file cache is
// empty and the world's day is 10 March 2025.
#pragma once

#include <string>

#include "model/people/player.h"
#include "support/buffered_txt_lines.h"
#include "support/loaded_league.h"

class OrganizationFixture : public LoadedLeagueFixture {
protected:
    OrganizationFixture()
    {
        install_empty_txt_file_cache();
        loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2025), CALENDAR_DAY(10));
        major = add_league();
        major->name.set("Korven League");
        major->league_state = LEAGUE_STATE_REGULAR_SEASON;
        major->season_year = 2025;
        add_sub_league(major, "North", "N", {"East"});
        add_sub_league(major, "South", "S", {"West"});
        top = add_team(major, 0, 0, "Top");
        top->level = 1;
        rival = add_team(major, 0, 0, "Rival");
        rival->level = 1;
        south = add_team(major, 1, 0, "South");
        south->level = 1;
        minor = add_league();
        minor->name.set("Vask League");
        minor->parent_league_id = major->league_id;
        minor->league_state = LEAGUE_STATE_REGULAR_SEASON;
        add_sub_league(minor, "Coast", "C", {"Bay"});
        farm = add_team(minor, 0, 0, "Farm");
        farm->level = 2;
        farm->parent_team_id = top->team_id;
        top->affiliate_team_ids[0] = farm->team_id;
    }
    ~OrganizationFixture() override { app_state.txt_file_cache.reset(); }

    // On the team roster and the active roster, held by the team.
    PLAYER *player_on(TEAM *team, const char *name = "Orsk", uint8_t position = 2)
    {
        PLAYER *player = add_player(name, position);
        join(team, player);
        return player;
    }
    static void join(TEAM *team, PLAYER *player)
    {
        put(team->roster.edit(), player->player_id);
        put(team->active_roster, player->player_id);
        player->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id,
                         team->league_id);
    }
    static void put(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        for (int32_t &slot : list)
            if (slot == 0) {
                slot = id;
                return;
            }
    }
    static void remove_id(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        for (int32_t &slot : list)
            if (slot == id)
                slot = 0;
    }
    static bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
    {
        for (int32_t slot : list)
            if (slot == id)
                return true;
        return false;
    }
    // Every free slot taken by ids that name no player.
    static void fill(int32_t (&list)[TEAM_ROSTER_SLOTS])
    {
        for (int i = 0; i < TEAM_ROSTER_SLOTS; ++i)
            if (list[i] == 0)
                list[i] = 900000 + i;
    }
    // The day's lines of the team, one text.
    static std::string all_lines(const TEAM *team) { return team->day_all_transactions_text.c_str(); }
    static std::string major_lines(const TEAM *team) { return team->day_transactions_text.c_str(); }
    static std::string label(const PLAYER *player, const char *abbreviation)
    {
        return std::string(abbreviation) + " " + player->get_html_link().c_str();
    }
    static std::string level_link(const TEAM *team, const char *level)
    {
        return std::string(level) + " " + team->get_html_link(false).c_str();
    }

    LEAGUE *major = nullptr;
    LEAGUE *minor = nullptr;
    TEAM *top = nullptr;
    TEAM *rival = nullptr;
    TEAM *south = nullptr;
    TEAM *farm = nullptr;
};
