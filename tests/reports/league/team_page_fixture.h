// team_page_fixture.h - the fixture league for the team home page: its
// templates reduced to markers that show the tokens a test reads, each
// page token between tags of its own name.
#pragma once

#include <string>

#include "player_page_fixture.h"
#include "model/teams/team.h"
#include "reports/teams/team_report_page.h"

// Supplies the templates and helpers for tests that write a team's home page and inspect single
// parts of it. The constructor replaces the page's templates with short ones whose output is easy
// to compare, wrapping page tokens in tags of the same name. A test then changes the league
// through team or add_batting_games, calls home_page to write and read the page, and passes the
// text to block for one token's value. The templates and the strings expected by the tests depend
// on each other, so a changed separator or column breaks the comparisons.
class TeamPageFixture : public PlayerPageFixture {
protected:
    TeamPageFixture()
    {
        std::string page;
        // Tokens of the page itself. A new one has to be added here before block can find it;
        // until then block returns its missing marker.
        for (const char *token : {"LEADERBOX_FRAME", "WHOS_HOT_WHOS_NOT", "BOX_1", "BOX_2", "BOX_3", "BOX_4",
                                  "BOX_5", "BOX_6", "BOX_7", "INJURIES", "CATCHERS", "INFIELDERS", "OUTFIELDERS",
                                  "UPCOMING_GAMES", "LINEUP1", "LINEUP2", "PITCHING_STAFF"})
            page += std::string("<") + token + ">[%" + token + "]</" + token + ">\n";
        report_templates::write_template_file("team_report_page.tpl", page);
        std::string upcoming;
        // These tags end up inside the UPCOMING_GAMES block. When that whole table is left out
        // they vanish with it, and block reports them as missing, not as empty.
        for (const char *token : {"UPCOMINGGAME1", "UPCOMINGGAME2", "UPCOMINGGAME3", "UPCOMINGGAME4", "UPCOMINGGAME5"})
            upcoming += std::string("<") + token + ">[%" + token + "]</" + token + ">\n";
        report_templates::write_template_file("team_upcoming_games.tpl", upcoming);
        // Empty, so the header adds no text of its own to the page.
        report_templates::write_template_file("page_header_team.tpl", "");
        report_templates::write_template_file("team_report_leaderbox_frame.tpl",
                                              "1=[%LEADER1];2=[%LEADER2];3=[%LEADER3];4=[%LEADER4];"
                                              "5=[%LEADER5];6=[%LEADER6];");
        report_templates::write_template_file("box_links2.tpl", "links:[%LINES_LINKS]");
        report_templates::write_template_file(
            "box_links_line2.tpl", "([%LINE]|[%LINK_HREF1]|[%LINK_TITLE1]|[%LINK_HREF2]|[%LINK_TITLE2])");
        report_templates::write_template_file("box_headlines2.tpl", "news:[%NEWS]");
        report_templates::write_template_file("box_headlines_line2.tpl", "[%NEWS_ID],");
        report_templates::write_template_file("league_standings_box_start2.tpl", "standings:");
        report_templates::write_template_file("box_info2.tpl", "[%TITLE]:[%LINES]");
        // Tests count rows by their opening brackets, so a row template may hold just one, and a
        // value containing a bracket would upset the count.
        report_templates::write_template_file("box_info_line2.tpl", "([%CLASS]|[%TEXT]|[%VALUE])");
        report_templates::write_template_file("box_info_line_team_link2.tpl", "([%Team_ID]|[%TEAM_STATUS])");
        report_templates::write_template_file("team_injuries_report_table_start.tpl", "<inj>");
        report_templates::write_template_file("team_injuries_report_table_end.tpl", "</inj>");
        report_templates::write_template_file("team_injuries_report_line.tpl",
                                              "([%CLASS]|[%Player_ID]|[%Injury]|[%OutFor]|[%DLS])");
        report_templates::write_template_file("team_position_players_table_start.tpl", "[%TITLE]:");
        report_templates::write_template_file("team_position_players_table_end.tpl", "");
        // LINE is a number here where the info and injury rows have a CLASS; tests read the
        // striping carried over from the injury table from it.
        report_templates::write_template_file("team_position_players_line.tpl",
                                              "([%LINE]|[%PLAYER_ID]|[%POS])");
        // Five fields with four bars: a game without a named starter still shows its place, as in
        // "@|3|||".
        report_templates::write_template_file("team_upcoming_game.tpl",
                                              "[%VS_AT]|[%TEAM_ID]|[%PLAYER_URL]|[%PLAYER_NAME]|[%PLAYER_INFO]");
        report_templates::write_template_file("team_lineups_overview_table_start.tpl", "[%TITLE]:");
        report_templates::write_template_file("team_lineups_overview_table_end.tpl", "");
        // Nr is the batting spot and LINE the striping, so the first two rows start with "1|1" and
        // "2|2".
        report_templates::write_template_file("team_lineups_overview_line.tpl",
                                              "([%Nr]|[%LINE]|[%PLAYER_NAME]|[%POS])");
        report_templates::write_template_file("team_pitching_staff_table_start.tpl", "");
        report_templates::write_template_file("team_pitching_staff_table_end.tpl", "");
        report_templates::write_template_file("team_pitching_staff_line.tpl",
                                              "([%CLASS]|[%Role]|[%Player_ID]|[%STATUS])");
    }

    // Returns a reference into the league, so changes made through it are seen by the next page
    // written. The id must name an existing team.
    TEAM &team(int32_t id) { return *league.get_team(id); }

    // Game lines of a batter, oldest first, in played games of his team:
    // the hits of each four at-bat game, against a league line that has
    // seen enough at-bats to judge him by.
    void add_batting_games(PLAYER &player, std::initializer_list<int> hits)
    {
        // The league line is chosen by the player's position, so the position has to be set before
        // this is called.
        BATTING_STATS &league_line = fixture_league().league_batting_stats[player.position];
        league_line.ab = 500;
        league_line.ops = 0.7;
        // Counts down to keep the games oldest first: three entries fall 40, 39 and 38 days ago.
        // More than 40 entries would reach today and beyond.
        int day = 40;
        for (const int h : hits) {
            // The batter's team is at home, and the opponent is the next of four teams: team 1
            // meets team 2, and team 4 meets team 1.
            SCHEDULED_GAME &game = add_game(player.team_id, player.team_id % 4 + 1, -day--);
            game.played = 1;
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            // Ties the line to the game just added, whose date tells when the hits were made.
            line->game_id = game.game_id;
            line->league_id = 1;
            line->team_id = player.team_id;
            line->year = league_fixture::SEASON_YEAR;
            line->g = 1;
            // At-bats equal plate appearances, so there are no walks and a game's average is h /
            // 4. Hits should stay between 0 and 4.
            line->ab = 4;
            line->pa = 4;
            line->h = static_cast<int16_t>(h);
            player.game_batting_lines.add(std::move(line));
        }
    }

    // The team's home page, written anew.
    std::string home_page(int32_t team_id)
    {
        VOND_STRING name;
        // A failed write is recorded without ending the test, and the read below is still
        // attempted.
        EXPECT_TRUE(write_team_report_page(&name, team_id)) << team_id;
        return file_text(league.html_teams_folder->native_path(name.c_str()));
    }

    // The page token's value, between its tags.
    static std::string block(const std::string &page, const std::string &token)
    {
        // The closing bracket belongs to the search text, so "BOX_1" cannot match a longer token
        // that starts the same way.
        const std::string open = "<" + token + ">";
        const size_t start = page.find(open);
        // Returns a marker naming the token, so that a test expecting an empty block fails when
        // the token is absent.
        if (start == std::string::npos)
            return "<missing " + token + ">";
        const size_t from = start + open.size();
        // The closing tag is looked for from the content on, which lets a block contain other
        // tagged tokens.
        return page.substr(from, page.find("</" + token + ">", from) - from);
    }
};
