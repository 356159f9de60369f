// awards_index_pages_test.cpp - the awards index's lines per sub league,
// and the Hall of Fame's two tables: who is listed with and without the
// league's involvement cache, career years, and one shading over both.
#include "reports/history/awards_index_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/involvement_cache.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "reports/history/history_report.h"

namespace {

// Writes real history pages of types 57 and 59 for the fixture league and compares the text
// between head and foot with exact strings. The constructor swaps the templates for ones that
// print their tokens, so an expected string shows the values a page writer filled in, and it
// clears every player's Hall of Fame flag. Each test then marks its own inductees or edits the
// league, and reads the page back through one helper.
class AwardsIndexPagesTest : public HistoryPagesFixture {
protected:
    AwardsIndexPagesTest()
    {
        show_tokens("history_league_awards_index_line.tpl", {"LINK", "TEXT"}, "\n");
        // The two tables share their template shapes, so the header marker alone tells which table
        // a line belongs to.
        for (const char *part : {"batters", "pitchers"}) {
            const std::string base = std::string("history_league_hall_of_fame_") + part;
            report_templates::write_template_file((base + "_header.tpl").c_str(), ("<" + std::string(part) + ">\n").c_str());
            report_templates::write_template_file((base + "_footer.tpl").c_str(), "<footer>\n");
            show_tokens((base + "_line.tpl").c_str(), {"CLASS", "Player_ID", "From-To", "G"}, "\n");
        }
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id)
            league.get_player(id)->hall_of_fame = 0;
    }

    std::string page(int32_t type)
    {
        return content_of(history_page(make_history_report("", type, 1, -1, -1, -1, -1, -1, -1, -1)));
    }

    // An inductee with the fixture's lines of the last two seasons, in
    // the league and at its level.
    PLAYER &inductee(int32_t id, uint8_t position)
    {
        // Only the flag and the position are set. Position 1 puts the player in the pitchers'
        // table, the others used here in the batters' table.
        PLAYER &player = *league.get_player(id);
        player.hall_of_fame = 1;
        player.position = position;
        return player;
    }
};

TEST_F(AwardsIndexPagesTest, EachSubLeagueHasItsAwardLinesAndTheHallOfFameComesLast)
{
    auto second = std::make_unique<SUB_LEAGUE>();
    second->name.set("North");
    // The list takes the sub league over and "second" is null afterwards. It gets index 1, the
    // last number in its two links.
    fixture_league().sub_leagues.add(std::move(second));
    fixture_league().defense_award_name.set("Glove Wizard Award");
    const std::string two_lines = "LINK=sl_award_winners_1_0.html;TEXT=Only Award Winners;\n"
                                  "LINK=sl_golden_glove_award_winners_1_0.html;TEXT=Only Glove Wizard Award Winners;\n";
    const std::string hall = "LINK=league_1_hall_of_fame_inductees.html;TEXT=Hall of Fame Inductees;\n";
    EXPECT_EQ(page(57), two_lines +
                            "LINK=sl_award_winners_1_1.html;TEXT=North Award Winners;\n"
                            "LINK=sl_golden_glove_award_winners_1_1.html;TEXT=North Glove Wizard Award Winners;\n" +
                            hall);
    // The name adds a third line per sub league, and its "&" must come out escaped.
    fixture_league().custom_award_name.set("Iron & Steel");
    fixture_league().sub_leagues.remove(1);
    EXPECT_EQ(page(57), two_lines + "LINK=sl_custom_award_winners_1_0.html;TEXT=Only Iron &amp; Steel Winners;\n" + hall);
}

TEST_F(AwardsIndexPagesTest, InducteesAreListedByKindWithOneShadingOverBothTables)
{
    // Players 1 to 13 are on team 1 with lines of both seasons.
    PLAYER &batter = inductee(2, 6);
    batter.set_last_name(&league, "Able");
    PLAYER &second_batter = inductee(3, 7);
    second_batter.set_last_name(&league, "Baker");
    // With the older line gone, the span shrinks from 2030-2031 to 2031-2031.
    second_batter.batting_lines.remove(0);   // the current season alone
    PLAYER &third_batter = inductee(5, 5);
    third_batter.set_last_name(&league, "Cole");
    PLAYER &pitcher = inductee(1, 1);        // with batting lines too
    PLAYER &elsewhere = inductee(4, 6);      // no line of this league
    elsewhere.batting_lines.clear_elements();
    elsewhere.pitching_lines.clear_elements();
    // A career line in league 7 shows that the flag and some batting line are not enough to be
    // listed in league 1.
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = 2031;
    line->league_id = 7;
    line->split_id = 1;
    line->g = 5;
    elsewhere.batting_lines.add(std::move(line));
    // Two seasons of 9 games give the G=18 expected below.
    for (int32_t i = 0; i < pitcher.pitching_lines.count(); ++i)
        pitcher.pitching_lines.get(i)->g = 9;
    // The expected games come from the model's own career sum, not from a fixed number. The cast
    // is needed because summing stores its totals in the player.
    const auto g_of = [](const PLAYER &player) {
        PLAYER &summed = const_cast<PLAYER &>(player);
        summed.calc_career_batting_stats(1, 1, 0, 0, 0);
        return std::to_string(summed.batting_totals.g);
    };
    const std::string batters = "<batters>\n"
                                "CLASS=g;Player_ID=2;From-To=2030-2031;G=" + g_of(batter) + ";\n"
                                "CLASS=;Player_ID=3;From-To=2031-2031;G=" + g_of(second_batter) + ";\n"
                                "CLASS=g;Player_ID=5;From-To=2030-2031;G=" + g_of(third_batter) + ";\n"
                                "<footer>\n";
    // Three batters: the first pitcher's line is the fourth, unshaded.
    EXPECT_EQ(page(59), batters + "<pitchers>\nCLASS=;Player_ID=1;From-To=2030-2031;G=18;\n<footer>\n");
    // During a report run the league's cache says who played there.
    ASSERT_TRUE(create_player_involvement_caches());
    PLAYER_INVOLVEMENT_CACHE &cache = *fixture_league().player_involvement_cache;
    // The entry names 2031 alone, yet the page still shows 2030-2031: the cache decides who is
    // listed, and the years come from the player's lines.
    player_involvement_cache_add(&cache, &batter, 2031);
    cache.is_sorted = true;
    // The page must be written while the cache exists, so its text is kept before the cache is
    // freed.
    const std::string from_cache = page(59);
    free_player_involvement_caches();
    EXPECT_EQ(from_cache, "<batters>\nCLASS=g;Player_ID=2;From-To=2030-2031;G=" + g_of(batter) +
                              ";\n<footer>\n<pitchers>\n<footer>\n");
}

TEST_F(AwardsIndexPagesTest, WithoutInducteesBothTablesAreEmpty)
{
    // Headers and footers are written even when no line stands between them.
    EXPECT_EQ(page(59), "<batters>\n<footer>\n<pitchers>\n<footer>\n");
    // For the unknown league 8 not even the table headers appear.
    EXPECT_EQ(content_of(history_page(make_history_report("", 59, 8, -1, -1, -1, -1, -1, -1, -1))), "");
}

}   // namespace
