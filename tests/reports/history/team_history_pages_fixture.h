// team_history_pages_fixture.h - the history pages fixture with a scripted
// franchise beside the fixture's four teams: a new team of the league whose
// players, lines and history rows a test gives one by one, the team menus
// emptied.
#pragma once

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "reports/history/history_report.h"

// Builds a franchise for a test one object at a time and reads back the page written about it.
// Teams and players go to the league, season lines to a player and history rows to a team. Lines
// and rows copy the team's id when they are made, so the team comes first and its id must stay as
// it is afterwards. The calls that add something mostly return a reference through which a test
// sets the fields the arguments leave out. The page is text made at the moment of the call, so all
// data has to be in place before it.
class TeamHistoryPagesFixture : public HistoryPagesFixture {
protected:
    static constexpr int32_t THIS_SEASON = league_fixture::SEASON_YEAR;
    static constexpr uint8_t OVERALL_SPLIT = 1;

    TeamHistoryPagesFixture()
    {
        for (const char *name : {"history_teams_sub_menu.tpl", "history_teams_sub_menu2.tpl",
                                 "history_teams_sub_menu3.tpl"})
            report_templates::write_template_file(name, "");
    }

    // The plain pointer is taken before the move because the unique_ptr is empty afterwards. The
    // reference returned is good only while the league keeps the team.
    TEAM &add_team(const char *name = "Scripted")
    {
        auto team = std::make_unique<TEAM>(name, "SCR", "Comets");
        team->league_id = 1;
        TEAM *added = team.get();
        league.add_team(std::move(team));
        return *added;
    }

    // Batting side is fixed at 1 whatever throws is; a test that needs another one sets it on the
    // returned player.
    PLAYER &add_player(const char *first, const char *last, uint8_t position, uint8_t throws = 1)
    {
        auto player = std::make_unique<PLAYER>();
        player->set_first_name(&league, first);
        player->set_last_name(&league, last);
        player->position = position;
        player->throws = throws;
        player->bats = 1;
        PLAYER *added = player.get();
        league.add_player(std::move(player));
        return *added;
    }

    static BASIC_BATTING_STATS &add_batting(PLAYER &player, const TEAM &team, int32_t year, int16_t games,
                                            int16_t plate_appearances = 0, int16_t hits = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = OVERALL_SPLIT;
        line->g = games;
        line->pa = plate_appearances;
        // At-bats equal plate appearances, so no walk or sacrifice is implied: 10 appearances with
        // 4 hits is an average of .400. A test that adds walks has to lower ab itself.
        line->ab = plate_appearances;
        line->h = hits;
        BASIC_BATTING_STATS *added = line.get();
        player.batting_lines.add(std::move(line));
        return *added;
    }

    // One call makes one line for one position, so a player who moved around the field in a year
    // takes several calls. Nothing is returned, so the line cannot be adjusted afterwards through
    // this call.
    static void add_fielding(PLAYER &player, const TEAM &team, int32_t year, uint8_t position, int16_t games)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = OVERALL_SPLIT;
        line->position = position;
        line->g = games;
        player.fielding_lines.add(std::move(line));
    }

    // The defaults of 9 innings and 3 earned runs make an earned run average of 3.00.
    static BASIC_PITCHING_STATS &add_pitching(PLAYER &player, const TEAM &team, int32_t year, int16_t games,
                                              int16_t innings = 9, int16_t earned_runs = 3)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = team.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = OVERALL_SPLIT;
        line->g = games;
        line->ip = innings;
        line->er = earned_runs;
        BASIC_PITCHING_STATS *added = line.get();
        player.pitching_lines.add(std::move(line));
        return *added;
    }

    static TEAM_HISTORY &add_row(TEAM &team, int32_t year, int16_t wins, int16_t losses, bool playoffs = false)
    {
        auto row = std::make_unique<TEAM_HISTORY>();
        row->year = static_cast<int16_t>(year);
        row->league_id = 1;
        row->team_id = team.team_id;
        row->w = wins;
        row->l = losses;
        // Games are wins plus losses, so ties are not counted: 90 and 72 give 162. The winning
        // percentage is not filled in here.
        row->g = static_cast<int16_t>(wins + losses);
        row->made_playoffs = playoffs ? 1 : 0;
        TEAM_HISTORY *added = row.get();
        team.history.add(std::move(row));
        return *added;
    }

    // The league's archive starts in that year.
    void add_league_history(int32_t year)
    {
        auto record = std::make_unique<LEAGUE_HISTORY>(fixture_league());
        // Set after construction, so the argument holds whatever year the constructor may have put
        // there.
        record->year = static_cast<int16_t>(year);
        fixture_league().histories.add(std::move(record));
    }

    std::string team_page(int32_t type, const TEAM &team)
    {
        return content_of(history_page(make_history_report("", type, 1, -1, -1, team.team_id, -1, -1, -1, -1)));
    }
};
