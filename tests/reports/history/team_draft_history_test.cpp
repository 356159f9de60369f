// team_draft_history_test.cpp - a team's draft history: five picks to a
// row beside the year box, supplemental picks between the first and second
// rounds, shading per year also across years without picks, and only the
// team's picks of the league's seasons.
#include "reports/history/team_draft_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/player.h"
#include "reports/history/history_report.h"

namespace {

constexpr int32_t DRAFT_SEASON = league_fixture::SEASON_YEAR;

class TeamDraftHistoryTest : public HistoryPagesFixture {
protected:
    TeamDraftHistoryTest()
    {
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            league.get_player(id)->draft_team_id = 0;
        for (const int32_t year : {DRAFT_SEASON - 2, DRAFT_SEASON - 1}) {
            auto season = std::make_unique<LEAGUE_HISTORY>();
            season->year = year;
            fixture_league().histories.add(std::move(season));
        }
        for (const char *name : {"history_teams_sub_menu.tpl", "history_teams_sub_menu2.tpl",
                                 "history_teams_sub_menu3.tpl"})
            report_templates::write_template_file(name, "");
        report_templates::write_template_file("history_team_draft_table_start.tpl", "<start [%SUBTITLE]>\n");
        report_templates::write_template_file("history_team_draft_headline.tpl", "");
        report_templates::write_template_file("history_team_draft_table_end.tpl", "<end>\n");
        report_templates::write_template_file("history_team_draft_line.tpl",
                                              "[%CLASS]|[%Data0]|[%Data1]|[%Data2]|[%Data3]|[%Data4]|[%Data5]\n");
        report_templates::write_template_file("history_team_draft_year.tpl", "<[%Year] [%Text]>");
        report_templates::write_template_file("history_team_draft_player.tpl", "[%Player_ID]r[%Pick]");
    }

    PLAYER &pick(int32_t id, int32_t year, uint8_t round, uint8_t pick_in_round, int32_t team_id = 1)
    {
        PLAYER &player = *league.get_player(id);
        player.draft_team_id = team_id;
        player.draft_year = static_cast<uint16_t>(year);
        player.draft_round = round;
        player.draft_pick = pick_in_round;
        player.draft_supplemental = 0;
        return player;
    }

    std::vector<std::string> rows()
    {
        const std::string page =
            content_of(history_page(make_history_report("", 78, 1, -1, -1, 1, -1, -1, -1, -1)));
        std::vector<std::string> found;
        size_t at = 0;
        for (size_t end = page.find('\n'); end != std::string::npos; at = end + 1, end = page.find('\n', at))
            if (page.compare(at, 7, "<start ") != 0 && page.compare(at, 5, "<end>") != 0)
                found.push_back(page.substr(at, end - at));
        return found;
    }
};

TEST_F(TeamDraftHistoryTest, PicksFillRowsOfFiveBesideTheYearInDraftOrder)
{
    TEAM &team = *league.get_team(1);
    team.w = 12;
    team.l = 9;
    // Five picks two years ago: one row.
    for (int32_t id = 1; id <= 5; ++id)
        pick(id, DRAFT_SEASON - 2, static_cast<uint8_t>(id), 1);
    // Seven this year, given out of order: a supplemental pick after both
    // first-rounders, two of one round and pick by name from Z to A.
    pick(10, DRAFT_SEASON, 2, 1);
    pick(11, DRAFT_SEASON, 1, 2);
    pick(12, DRAFT_SEASON, 1, 1).draft_supplemental = 1;
    pick(13, DRAFT_SEASON, 1, 1);
    pick(14, DRAFT_SEASON, 3, 4).set_last_name(&league, "Abbot");
    pick(15, DRAFT_SEASON, 3, 4).set_last_name(&league, "Zane");
    pick(16, DRAFT_SEASON, 0, 9);
    // Another team's pick, and one before the league's first season.
    pick(20, DRAFT_SEASON, 1, 3, 2);
    pick(21, DRAFT_SEASON - 3, 1, 3);

    const std::vector<std::string> found = rows();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].rfind("g|<" + std::to_string(DRAFT_SEASON - 2) + " ", 0), 0u) << found[0];
    EXPECT_NE(found[0].find("|1r1|2r2|3r3|4r4|5r5"), std::string::npos) << found[0];
    // The year without picks flipped the shading back.
    EXPECT_EQ(found[1], "g|<" + std::to_string(DRAFT_SEASON) + " 12-9>|16r0|13r1|11r1|12r1|10r2");
    EXPECT_EQ(found[2], "g|&#160;|15r3|14r3|&#160;|&#160;|&#160;");
}

TEST_F(TeamDraftHistoryTest, ShadingAlternatesByYearAndUnknownTeamsGetNoContent)
{
    pick(1, DRAFT_SEASON - 2, 1, 1);
    pick(2, DRAFT_SEASON - 1, 1, 1);
    const std::vector<std::string> found = rows();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].rfind("g|", 0), 0u);
    EXPECT_EQ(found[1].rfind("|<", 0), 0u) << found[1];

    // A team that never drafted has one row that says so, every cell filled.
    pick(1, DRAFT_SEASON - 2, 1, 1, 2);
    pick(2, DRAFT_SEASON - 1, 1, 1, 2);
    EXPECT_EQ(rows(), std::vector<std::string>{"g|&#160;|No players drafted|&#160;|&#160;|&#160;|&#160;"});

    for (const int32_t team_id : {0, 99})
        EXPECT_EQ(content_of(history_page(make_history_report("", 78, 1, -1, -1, team_id, -1, -1, -1, -1))), "");
    EXPECT_FALSE(write_history_team_draft_history(nullptr, 1));
}

}   // namespace
