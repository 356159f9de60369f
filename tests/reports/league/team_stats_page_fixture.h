// team_stats_page_fixture.h - the fixture league for the team statistics,
// ratings, schedule and roster pages: players of our own with lines of the
// season for team 1, the error boxes the pages show, and the teams folder's
// pages read back.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/people/player.h"
#include "model/teams/team.h"
#include "reports/engine/template_cache.h"
#include "team_page_fixture.h"
#include "utilities/program_log.h"

inline std::vector<std::string> team_page_boxes;

class TeamStatsPageFixture : public TeamPageFixture {
protected:
    TeamStatsPageFixture()
    {
        team_page_boxes.clear();
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            team_page_boxes.push_back(text);
        });
        report_templates::write_template_file("page_header_team.tpl", "<team header [%TITLE_SECTION]>");
        report_templates::write_template_file("page_header_team_data1.tpl", "[%TITLE_UPPER]");
        // Team 1 starts with no lines, so that a test's own players are the
        // only ones of its season.
        for (int32_t i = 0; i < league.players_by_id.count(); ++i)
            if (PLAYER *player = league.players_by_id.get(i); player && player->team_id == 1) {
                player->batting_lines.clear();
                player->pitching_lines.clear();
                player->fielding_lines.clear();
            }
    }
    ~TeamStatsPageFixture() override { set_message_box_presenter(nullptr); }

    // A season line of team 1 in the split.
    BASIC_BATTING_STATS &add_season_batting(PLAYER &player, int ab, int games = 1, uint8_t split = 1)
    {
        BASIC_BATTING_STATS &line = add_batting(player, league_fixture::SEASON_YEAR, player.team_id, 1, split);
        line.ab = static_cast<int16_t>(ab);
        line.pa = static_cast<int16_t>(ab);
        line.g = static_cast<int16_t>(games);
        return line;
    }

    BASIC_PITCHING_STATS &add_season_pitching(PLAYER &player, int innings, int thirds, int earned_runs,
                                              uint8_t split = 1)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        line->year = league_fixture::SEASON_YEAR;
        line->team_id = player.team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = split;
        line->g = 1;
        line->ip = static_cast<int16_t>(innings);
        line->ipf = static_cast<int16_t>(thirds);
        line->er = static_cast<int16_t>(earned_runs);
        line->bf = static_cast<int16_t>(innings * 3 + thirds);
        line->ab = line->bf;
        BASIC_PITCHING_STATS *added = line.get();
        player.pitching_lines.add(std::move(line));
        return *added;
    }

    // One of a team's roster lists holds these players only.
    static void set_list(int32_t (&list)[TEAM_ROSTER_SLOTS], std::initializer_list<const PLAYER *> players)
    {
        std::fill(std::begin(list), std::end(list), 0);
        int slot = 0;
        for (const PLAYER *player : players)
            list[slot++] = player->player_id;
    }

    std::string teams_page(const std::string &name) const
    {
        return file_text(league.html_teams_folder->native_path(name.c_str()));
    }
    bool has_teams_page(const std::string &name) const { return league.html_teams_folder->file_exists(name.c_str()); }
};

// The texts between each "(" and the next ")", in order.
inline std::vector<std::string> rows_of(const std::string &text)
{
    std::vector<std::string> rows;
    for (size_t at = text.find('('); at != std::string::npos; at = text.find('(', at + 1))
        rows.push_back(text.substr(at + 1, text.find(')', at) - at - 1));
    return rows;
}
