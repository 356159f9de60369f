// rookie_draft_pages_test.cpp - a season's rookies with their careers in
// the league, and its draft class in draft order with minor-league totals
// for those who never played in the league.
#include "reports/history/rookie_draft_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "history_pages_fixture.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "reports/history/history_report.h"

namespace {

// Two seasons before the fixture's own, so that a career begun here can still run on to 2031.
constexpr int32_t ROOKIE_SEASON = league_fixture::SEASON_YEAR - 2;   // 2029

// A fixture for the rookie page (69) and the draft page (70). The helpers fill in players that the
// constructor has emptied, and page() turns them into compact text that the tests compare whole.
class RookieDraftPagesTest : public HistoryPagesFixture {
protected:
    RookieDraftPagesTest()
    {
        // Lines that the base fixture gave its players would make some of them rookies or veterans
        // by accident. Emptying them, and taking the players out of the draft, leaves the tests
        // with exactly what they add.
        for (int32_t id = 1; id <= league_fixture::PLAYER_COUNT; ++id) {
            PLAYER &player = *league.get_player(id);
            player.batting_lines.clear_elements();
            player.pitching_lines.clear_elements();
            player.draft_league_id = 0;
        }
        for (const char *name : {"history_sl_sub_menu1.tpl", "history_sl_sub_menu2.tpl"})
            report_templates::write_template_file(name, "");
        // The four tables get the same marks, so a table is recognised by the title in its section
        // line.
        for (const char *part : {"history_sl_rookies_batting", "history_sl_rookies_pitching",
                                 "history_sl_drafted_batters", "history_sl_drafted_pitchers"}) {
            // Two character pointers cannot be joined with +, so the name has to become a string
            // first.
            const std::string base = part;
            report_templates::write_template_file((base + "_table_start.tpl").c_str(), "<table>\n");
            show_tokens((base + "_section.tpl").c_str(), {"POSITION_UPPER"}, "\n");
            report_templates::write_template_file((base + "_headline.tpl").c_str(), "<heads>\n");
            // The mark differs from that of the first heads, so the two can be counted separately:
            // "<heads>" does not occur within "<heads again>".
            report_templates::write_template_file((base + "_headline_add.tpl").c_str(), "<heads again>\n");
            report_templates::write_template_file((base + "_table_end.tpl").c_str(), "<end [%Count]>\n");
        }
        for (const char *part : {"history_sl_rookies_batting", "history_sl_rookies_pitching"})
            show_tokens((std::string(part) + "_line.tpl").c_str(), {"CLASS", "Player_ID", "FromTo", "G"}, "\n");
        // The draft tables have lines of their own, because batters show hits where pitchers show
        // wins.
        show_tokens("history_sl_drafted_batters_line.tpl",
                    {"CLASS", "Rd", "Pick", "By", "Player_ID", "G", "H", "COLOR", "LINKCLASS"}, "\n");
        show_tokens("history_sl_drafted_pitchers_line.tpl",
                    {"CLASS", "Rd", "Pick", "By", "Player_ID", "G", "W", "COLOR", "LINKCLASS"}, "\n");
    }

    // Gives an existing player his position and last name. Call it before season_line(), which
    // reads the position to decide whether a pitching line is needed.
    PLAYER &player(int32_t id, uint8_t position, const char *last_name)
    {
        PLAYER &found = *league.get_player(id);
        found.position = position;
        found.set_last_name(&league, last_name);
        return found;
    }

    // An overall line of the season: batting for a batter, pitching (and
    // batting) for a pitcher.
    static void season_line(PLAYER &player, int32_t year, int32_t league_id, uint8_t level, int16_t games)
    {
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = static_cast<int16_t>(year);
        batting->team_id = 1;
        batting->league_id = league_id;
        batting->level_id = level;
        batting->split_id = 1;
        batting->g = games;
        // Hits equal games, so an expected G and H carry the same number.
        batting->h = games;
        player.batting_lines.add(std::move(batting));
        // Position 1 is pitcher. Other players end here with their batting line alone.
        if (player.position != 1)
            return;
        auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
        pitching->year = static_cast<int16_t>(year);
        pitching->team_id = 1;
        pitching->league_id = league_id;
        pitching->level_id = level;
        pitching->split_id = 1;
        // The field takes 8 bits, so keep a pitcher's games at 255 or below. Wins are half the
        // games rounded down: 8 games give 4 wins.
        pitching->g = static_cast<uint8_t>(games);
        pitching->w = static_cast<uint8_t>(games / 2);
        player.pitching_lines.add(std::move(pitching));
    }

    // Puts the player into league 1's draft class of ROOKIE_SEASON. Team 2 is the default, and the
    // draft test gives that team the abbreviation it expects in the By column.
    static void drafted(PLAYER &player, uint8_t round, uint8_t pick, bool supplemental, int32_t team_id = 2)
    {
        player.draft_league_id = 1;
        player.draft_year = ROOKIE_SEASON;
        player.draft_round = round;
        player.draft_pick = pick;
        player.draft_supplemental = supplemental ? 1 : 0;
        player.draft_team_id = team_id;
    }

    // For the rookies, sub league 0 and sub league 1 give the same text, as the first test checks.
    // A number without a sub league gives an empty page.
    std::string page(int32_t type, int32_t sub_league = 0)
    {
        return content_of(history_page(make_history_report("", type, 1, sub_league, -1, -1, ROOKIE_SEASON, -1, -1, -1)));
    }
};

// A rookie has his first line of this league in the season asked for. His row sums up his career
// in the league, with one year in FromTo if he played one season and a range otherwise.
TEST_F(RookieDraftPagesTest, RookiesOfTheWholeLeagueShowTheirCareersInIt)
{
    // A second sub league with team 4 in it: its rookies are listed too.
    auto second = std::make_unique<SUB_LEAGUE>();
    second->name.set("Other");
    auto division = std::make_unique<DIVISION>();
    division->add_team_id(4);
    second->divisions.add(std::move(division));
    fixture_league().sub_leagues.add(std::move(second));
    PLAYER &one_season = player(1, 6, "Able");
    season_line(one_season, ROOKIE_SEASON, 1, 1, 20);
    PLAYER &lasting = player(2, 6, "Baker");
    season_line(lasting, ROOKIE_SEASON, 1, 1, 30);
    // With the 30 games of 2029 this makes G=70 and FromTo=2029-2031. The 99 games in league 5 are
    // not added.
    season_line(lasting, ROOKIE_SEASON + 2, 1, 1, 40);
    season_line(lasting, ROOKIE_SEASON - 1, 5, 1, 99);   // another league's line counts neither way
    // Team 4 belongs to the second sub league, so this player checks that the page is not limited
    // to the first one.
    lasting.batting_lines.get(0)->team_id = 4;
    PLAYER &pitcher = player(3, 1, "Cole");
    season_line(pitcher, ROOKIE_SEASON, 1, 1, 10);
    // His 2028 line in league 1 makes him no rookie in 2029, so he is absent from the expected
    // text.
    PLAYER &veteran = player(4, 6, "Dunn");
    season_line(veteran, ROOKIE_SEASON - 1, 1, 1, 50);
    season_line(veteran, ROOKIE_SEASON, 1, 1, 50);
    // The pitcher also has a batting line but is listed under pitching alone. The count stands at
    // the end of the second table and covers both: 2 batters and 1 pitcher are 3 players.
    EXPECT_EQ(page(69, 0), "<table>\nPOSITION_UPPER=BATTING STATS;\n<heads>\n"
                           "CLASS=g;Player_ID=1;FromTo=2029;G=20;\n"
                           "CLASS=;Player_ID=2;FromTo=2029-2031;G=70;\n"
                           "<end >\n"
                           "<table>\nPOSITION_UPPER=PITCHING STATS;\n<heads>\n"
                           "CLASS=g;Player_ID=3;FromTo=2029;G=10;\n"
                           "<end 3 Players>\n");
    EXPECT_EQ(page(69, 1), page(69, 0));
}

// The supplemental pick of round 3 is listed between rounds 1 and 2. A player without a line in
// this league shows his minor-league totals and is marked by COLOR and LINKCLASS.
TEST_F(RookieDraftPagesTest, TheDraftClassRunsInDraftOrderWithMinorLeagueTotalsMarked)
{
    PLAYER &late_first = player(1, 6, "Able");
    drafted(late_first, 1, 30, false);
    season_line(late_first, ROOKIE_SEASON + 1, 1, 1, 12);
    PLAYER &supplemental = player(2, 6, "Baker");
    drafted(supplemental, 3, 1, true, 77);   // a team that is no more
    season_line(supplemental, ROOKIE_SEASON + 1, 9, 3, 44);   // the minors of another league
    // The total therefore stays at G=44 and does not become 49.
    season_line(supplemental, ROOKIE_SEASON + 1, 9, 1, 5);    // a major line elsewhere is no minor line
    PLAYER &second_round = player(3, 6, "Cole");
    // He has no line anywhere, so he shows zeros, with the same marks as a player who has
    // minor-league totals.
    drafted(second_round, 2, 1, false);
    PLAYER &arm = player(4, 1, "Dunn");
    drafted(arm, 1, 5, true);
    // Level 4 in another league counts as minor-league play: 8 games and 4 wins, with COLOR=m in
    // the pitchers' table where the batters' table has "light".
    season_line(arm, ROOKIE_SEASON + 1, 4, 4, 8);
    PLAYER &other_arm = player(5, 1, "Eads");
    drafted(other_arm, 1, 2, false);
    season_line(other_arm, ROOKIE_SEASON, 1, 1, 6);
    player(6, 6, "Fink").draft_league_id = 2;   // another league's pick
    league.get_team(2)->abbr.set("EAS");
    // Unlike the rookie page, each table here has a count of its own, and the shading begins again
    // with CLASS=g in the second one.
    EXPECT_EQ(page(70), "<table>\nPOSITION_UPPER=BATTERS;\n<heads>\n"
                        "CLASS=g;Rd=1;Pick=30;By=EAS;Player_ID=1;G=12;H=12;COLOR=;LINKCLASS=a1;\n"
                        "CLASS=;Rd=3 (S);Pick=1;By= ;Player_ID=2;G=44;H=44;COLOR=light;LINKCLASS=m;\n"
                        "CLASS=g;Rd=2;Pick=1;By=EAS;Player_ID=3;G=0;H=0;COLOR=light;LINKCLASS=m;\n"
                        "<end 3 Batters Drafted>\n"
                        "<table>\nPOSITION_UPPER=PITCHERS;\n<heads>\n"
                        "CLASS=g;Rd=1;Pick=2;By=EAS;Player_ID=5;G=6;W=3;COLOR=s;LINKCLASS=a1;\n"
                        "CLASS=;Rd=1 (S);Pick=5;By=EAS;Player_ID=4;G=8;W=4;COLOR=m;LINKCLASS=m;\n"
                        "<end 2 Pitchers Drafted>\n");
}

// An empty part keeps its column heads: a table of its title row alone is
// invalid HTML (its columns have no cells).
TEST_F(RookieDraftPagesTest, EmptySeasonsWriteBothPartsWithTheirHeadsAndCountsOfNone)
{
    // The batting table's count stays blank even in an empty season, and the total of 0 follows
    // the pitching table.
    EXPECT_EQ(page(69), "<table>\nPOSITION_UPPER=BATTING STATS;\n<heads>\n<end >\n"
                        "<table>\nPOSITION_UPPER=PITCHING STATS;\n<heads>\n<end 0 Players>\n");
    EXPECT_EQ(page(70), "<table>\nPOSITION_UPPER=BATTERS;\n<heads>\n<end 0 Batters Drafted>\n"
                        "<table>\nPOSITION_UPPER=PITCHERS;\n<heads>\n<end 0 Pitchers Drafted>\n");
    EXPECT_EQ(page(70, 3), "");   // no such sub league
}

// Thirty-one rookies are the fewest that need a second set of heads: thirty lines, the repeated
// heads, then one more line.
TEST_F(RookieDraftPagesTest, HeadsComeAgainAfterEveryThirtiethLine)
{
    for (int32_t id = 1; id <= 31; ++id) {
        // Giving them the same full name leaves the id as the one thing that can decide their
        // order.
        player(id, 6, "Same").set_first_name(&league, "Sam");
        season_line(*league.get_player(id), ROOKIE_SEASON, 1, 1, 1);
    }
    // The batting part (the empty pitching part has its heads too).
    const std::string rookies = page(69).substr(0, page(69).find("PITCHING STATS"));
    // The text is cut before the pitching title. The heads of that second table would otherwise be
    // counted too.
    EXPECT_EQ(times_in(rookies, "<heads>\n"), 1);
    EXPECT_EQ(times_in(rookies, "<heads again>\n"), 1);
    EXPECT_LT(rookies.find("Player_ID=2;"), rookies.find("Player_ID=1;"));   // equal names: higher id first
}

}   // namespace
