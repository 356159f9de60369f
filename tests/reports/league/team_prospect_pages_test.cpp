// team_prospect_pages_test.cpp - the team top prospects page (the twenty
// shown, ranks across both tables, the candidates, dynamic rankings through
// the scorer link), the readiness level and text, and the streamed minor
// league system page.
#include "reports/teams/team_prospect_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league.h"
#include "model/links/reports.h"
#include "platform/ptr_array.h"
#include "team_stats_page_fixture.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Checks the top prospects page, the readiness grading and the minor league system page by
// comparing rendered text. Small templates with visible separators replace the real ones, so that
// a table can be compared as one string. The constructor here takes the fixture's own players out
// of the running; a test then adds candidates with prospect(), renders with prospects() and cuts
// the ranks out with ranks(). The fixtures further down work the same way on other data: one
// grades single players, the other streams a parent club with two affiliates.
class TeamProspectPagesTest : public TeamStatsPageFixture {
protected:
    TeamProspectPagesTest()
    {
        report_templates::write_template_file("team_top_prospects.tpl",
                                              "[%TITLE]|<B>[%LINES_BATTERS]</B><P>[%LINES_PITCHERS]</P>");
        // ranks() reads the second field of a line, so the rank has to stay directly behind the
        // class in both line templates.
        report_templates::write_template_file("team_top_prospects_batters_line.tpl",
                                              "([%CLASS]|[%Rank]|[%Player_Name]|[%Team_ID]|[%Team_Name])");
        report_templates::write_template_file("team_top_prospects_pitchers_line.tpl", "([%CLASS]|[%Rank])");
        // The fixture's own players are no prospects.
        for (PLAYER *player : league.active_players) {
            // Rank 0 alone would not keep them off a page with dynamic rankings, where an unranked
            // player is listed too. The 45 service days are the same figure that shuts out
            // "Served" in the candidates test.
            player->prospect_rank = 0;
            player->mlb_service_days = 45;
        }
    }
    // The link is installed outside the fixture, and the scorer a test installs is a local of that
    // test, so it has to be taken out again before the next test renders a page.
    ~TeamProspectPagesTest() override { reset_player_scores_link(); }

    // Adds a player who qualifies as he stands: in organization 1, born in 2010 and without the
    // service days given to the fixture's players. Tests spoil one property at a time through the
    // returned reference. The organization stays 1 whatever the team, which makes a candidate on
    // team 0 possible.
    PLAYER &prospect(const char *first, uint8_t position, uint16_t rank, int32_t team_id = 1)
    {
        PLAYER &player = add_player(first, "Kid", position, team_id);
        player.organization_id = 1;
        player.prospect_rank = rank;
        player.date_of_birth.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
        return player;
    }

    // The writer chooses the file name and hands it back; the page is then read under that same
    // name, so a wrong name shows up as well as wrong content.
    std::string prospects()
    {
        VOND_STRING name;
        EXPECT_TRUE(write_team_top_prospects_page(&name, 1));
        EXPECT_EQ(std::string(name.c_str()), "team_1_top_prospects.html");
        return teams_page(name.c_str());
    }

    // The ranks of one table's lines.
    static std::string ranks(const std::string &table)
    {
        std::string out;
        for (const std::string &row : rows_of(table)) {
            // The second field lies between the first and second bar: "g|1|Free Kid||" gives "1,".
            // A pitcher's row such as "g|3" has no second bar; find then returns npos, the length
            // becomes huge and substr takes the rest of the row, "3".
            const size_t from = row.find('|') + 1;
            out += row.substr(from, row.find('|', from) - from) + ",";
        }
        return out;
    }
};

}   // namespace

TEST_F(TeamProspectPagesTest, TheFirstTwentyShowInTwoTablesThatKeepTheirOverallRanks)
{
    // Counting down adds the players in the reverse of the expected order, so the page has to sort
    // them. The unsigned counter stops at 0 and does not wrap.
    for (uint16_t rank = 21; rank >= 1; --rank) {
        // Six of the ranks are pitchers and fifteen are shortstops. Rank 21 is a shortstop and
        // drops out, which leaves 14 and 6 lines, twenty together.
        const bool pitcher = rank % 2 == 1 && rank >= 3 && rank <= 13;   // 3, 5 ... 13
        prospect(("P" + std::to_string(rank)).c_str(), pitcher ? 1 : 6, rank);
    }
    const std::string page = prospects();
    EXPECT_EQ(page.rfind("Top Prospects|", 0), 0u);
    EXPECT_EQ(ranks(block(page, "B")), "1,2,4,6,8,10,12,14,15,16,17,18,19,20,");
    EXPECT_EQ(ranks(block(page, "P")), "3,5,7,9,11,13,");
    // Each table stripes from its own first line.
    EXPECT_EQ(rows_of(block(page, "P")).front().substr(0, 2), "g|");
    // An unstriped line has an empty class, so its row begins with the bar itself.
    EXPECT_EQ(rows_of(block(page, "B"))[1].substr(0, 1), "|");
}

// The first page is rendered with stored ranks, the second with the scorer link, from the same
// players. "Old" and "Served" have to stay away both times, while "Unranked" may enter on the
// second.
TEST_F(TeamProspectPagesTest, CandidatesAreYoungUnrankedOnlyWithDynamicRankingsAndMayBeFreeAgents)
{
    prospect("Ranked", 6, 2);
    prospect("Unranked", 6, 0);
    prospect("Free", 6, 1, 0);   // of the organisation, on no team
    PLAYER &old = prospect("Old", 6, 3);
    // The two birth dates lie on either side of the age limit: born on 1 January 2005 he is
    // already 26 on the reference day, born one day later he is still 25 and stays a candidate.
    old.date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2005), CALENDAR_DAY(1));   // 26 on 1 January
    PLAYER &young = prospect("Young", 6, 4);
    young.date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2005), CALENDAR_DAY(2));
    PLAYER &veteran = prospect("Served", 6, 5);
    veteran.mlb_service_days = 45;
    std::string page = prospects();
    // The printed rank is the place among the candidates left, not the stored value: "Young" holds
    // rank 4 but prints 3, because "Old" with rank 3 is gone. A free agent's team id and name are
    // empty, leaving just their bars.
    EXPECT_EQ(block(page, "B"), "(g|1|Free Kid||)(|2|Ranked Kid|1|Harbourton)(g|3|Young Kid|1|Harbourton)");

    // Dynamic rankings score every candidate through the link: here the
    // reverse of table order.
    league.world->top_prospect_list = 1;
    PLAYER_SCORES_LINK scores{};
    // The scorer answers through the order of the array it is given, so it must refill that same
    // array. The pointers wait in a second array while the first is emptied.
    scores.compute_prospect_scores = [](PTRARRAY *players, int32_t, int) {
        PTRARRAY reversed;
        for (int32_t i = players->count() - 1; i >= 0; --i)
            reversed.add(players->get(i));
        players->clear_elements();
        for (int32_t i = 0; i < reversed.count(); ++i)
            players->add(reversed.get(i));
    };
    install_player_scores_link(&scores);
    page = prospects();
    // The candidates were added as Ranked, Unranked, Free, Young and come out reversed. The stored
    // ranks 2, 0, 1 and 4 no longer matter.
    EXPECT_EQ(block(page, "B"), "(g|1|Young Kid|1|Harbourton)(|2|Free Kid||)(g|3|Unranked Kid|1|Harbourton)"
                                "(|4|Ranked Kid|1|Harbourton)");
}

namespace {

// Sets the reference value for position 6 to 100, so that a shortstop's overall value reads
// directly as a percentage of it.
class ReadinessTest : public TeamStatsPageFixture {
protected:
    ReadinessTest() { league.get_league(1)->value_grade_table[6] = 100; }

    // Adds a new player on each call, so no case inherits what grading did to the player before.
    // The slot matches the one filled entry of the grade table.
    PLAYER &shortstop(int16_t value)
    {
        PLAYER &player = add_player("Ray", "Dee", 6);
        player.roster_slot = 6;
        player.values.overall_value = value;
        return player;
    }
};

}   // namespace

// Each level from 1 to 5 has an upper part where the grade is sure and a lower part where it is
// uncertain. The neighbours 90 and 89, 85 and 84, 38 and 37 mark exact edges; the other values are
// samples from inside the bands.
TEST_F(ReadinessTest, GhostPlayerLeaguesGradeByShareOfTheirOwnReferenceValue)
{
    LEAGUE &organisation = *league.get_league(1);
    organisation.allow_ghost_players = 1;
    struct CASE {
        int16_t value;
        int level;
        bool uncertain;
    };
    for (const CASE &c : {CASE{90, 1, false}, CASE{89, 1, true}, CASE{85, 1, true}, CASE{84, 2, false},
                          CASE{70, 2, false}, CASE{65, 2, true}, CASE{60, 3, false}, CASE{55, 3, true},
                          CASE{52, 4, false}, CASE{48, 4, true}, CASE{43, 5, false}, CASE{38, 5, true},
                          CASE{37, 6, false}}) {
        // Starting from true makes an expected false meaningful: the call has to write the flag
        // even when the grade is sure.
        bool uncertain = true;
        EXPECT_EQ(organisation.get_readiness_level(shortstop(c.value), &uncertain), c.level) << c.value;
        EXPECT_EQ(uncertain, c.uncertain) << c.value;
    }
    // A pitcher is measured by his pitching value at evaluation position 1.
    organisation.value_grade_table[1] = 200;
    // With an overall value of 0 he would fall to the lowest grade, so level 1 can only come from
    // his pitching value: 180 of 200 is 90 percent, the share of the first case above.
    PLAYER &pitcher = shortstop(0);
    pitcher.position = 1;
    pitcher.values.pitching_value = 180;
    bool uncertain = false;
    EXPECT_EQ(organisation.get_readiness_level(pitcher, &uncertain), 1);
    // Grading changes the player it is given: the slot was 6 before the call and is 1 after it.
    EXPECT_EQ(pitcher.roster_slot, 1);
}

// Without ghost players the starting point is the level of the player's own league, here 3, and
// the result moves at most one step from it, to 2 or 4.
TEST_F(ReadinessTest, OtherLeaguesStepOneLevelFromThePlayersOwn)
{
    LEAGUE &own = *league.get_league(1);
    own.league_level = 3;
    struct CASE {
        int16_t value;
        int level;
        bool uncertain;
    };
    // 1.25 and 1.15 times 100; 100 / 1.35 = 74.07 and 100 / 1.25 = 80, rounded.
    for (const CASE &c : {CASE{126, 2, false}, CASE{125, 2, true}, CASE{116, 2, true}, CASE{115, 3, false},
                          CASE{80, 3, false}, CASE{79, 4, true}, CASE{74, 4, true}, CASE{73, 4, false}}) {
        bool uncertain = true;
        EXPECT_EQ(own.get_readiness_level(shortstop(c.value), &uncertain), c.level) << c.value;
        EXPECT_EQ(uncertain, c.uncertain) << c.value;
    }
    PLAYER &nowhere = shortstop(100);
    // League 0 gives no level to step from. The answer is then 50, far outside the levels 1 to 6
    // graded above.
    nowhere.league_id = 0;
    bool uncertain = false;
    EXPECT_EQ(own.get_readiness_level(nowhere, &uncertain), 50);
    // A major leaguer is ready for no higher level than his own.
    own.league_level = 1;
    // A value of 200 is well past the 125 that means one level up, which from level 1 would be 0.
    EXPECT_EQ(own.get_readiness_level(shortstop(200), &uncertain), 1);
}

TEST_F(ReadinessTest, HintsSendPlayersUpOrDownButNobodyBelowTheBottomAffiliate)
{
    LEAGUE &organisation = *league.get_league(1);
    organisation.allow_ghost_players = 1;
    TEAM &parent = *league.get_team(1);
    TEAM &middle = *league.get_team(2);
    TEAM &bottom = *league.get_team(3);
    // The link is set in both directions, in the parent's slots and in the farm teams' parent ids.
    parent.affiliate_team_ids[0] = 2;
    parent.affiliate_team_ids[1] = 3;
    middle.parent_team_id = bottom.parent_team_id = 1;
    // The expected hints take their level names from the same function as the text, so the test
    // fixes the wording around the names but not the names themselves.
    auto long_name = [](int level) { return std::string(get_league_level_name(level, true).c_str()); };
    struct CASE {
        int16_t value;   // the level it is ready for, by the ghost-player shares
        int level;
        const TEAM *team;
        std::string hint;
    };
    // A hint needs a gap of two levels here. Value 90 is ready for level 1, so at level 3 it is
    // "Ready for", and 85, uncertain, becomes "Possibly ready for". Downward, 37 grades as 6 and
    // is "Probably overmatched" at 4, while the uncertain 38 grades as 5 and is "Not ready" at 3.
    // The bottom affiliate silences the downward hint; a null team does not.
    const CASE cases[] = {
        {90, 2, &middle, ""},                                      // one level up, no statistics
        {90, 3, &middle, "Ready for " + long_name(1)},             // two levels up
        {85, 3, &middle, "Possibly ready for " + long_name(1)},
        {90, 1, &middle, ""},                                      // where he is ready for
        {37, 4, &middle, "Probably overmatched at " + long_name(4)},   // two levels down
        {38, 3, &middle, "Not ready for " + long_name(3)},
        {37, 4, &bottom, ""},                                      // nowhere further down
        {37, 4, nullptr, "Probably overmatched at " + long_name(4)},
        {60, 4, &middle, ""},                                      // one level up, no statistics
        {43, 4, &middle, ""},                                      // one level down, no statistics
    };
    for (const CASE &c : cases) {
        // A new text for each case, so that a hint left over from the case before cannot pass for
        // an empty or matching one.
        VOND_STRING text;
        EXPECT_EQ(std::string(get_readiness_text(&text, shortstop(c.value), organisation, c.level, c.team).c_str()),
                  c.hint)
            << c.value << " at " << c.level;
    }
}

namespace {

// Gives each streamed piece its own marker, so the finished page shows in which order the pieces
// were written. Team 1 gets two farm teams with emptied rosters, which leaves it to the test who
// appears.
class MinorLeagueSystemTest : public TeamStatsPageFixture {
protected:
    MinorLeagueSystemTest()
    {
        report_templates::write_template_file("team_minor_league_system_report_start.tpl",
                                              "<start [%TITLE_UPPER]|[%TEAM_NAME]>");
        // Batters come with the team's opening piece and pitchers with the middle one. The outer
        // square brackets are plain text and make an empty list visible as "[]".
        report_templates::write_template_file("team_minor_league_system_report_team_start.tpl",
                                              "<team [%TEAM_NAME]|[%LEVEL]|[%RECORD]>[[%LINES_BATTERS]]");
        report_templates::write_template_file("team_minor_league_system_report_team_middle.tpl",
                                              "<middle [%TEAM_ID]>[[%LINES_PITCHERS]]");
        report_templates::write_template_file("team_minor_league_system_report_team_end.tpl", "<end>");
        report_templates::write_template_file("team_minor_league_system_report_batters_line.tpl",
                                              "([%CLASS]|[%Player_Name]|[%Pos]|[%Team_ID])");
        report_templates::write_template_file("team_minor_league_system_report_pitchers_line.tpl",
                                              "([%CLASS]|[%Player_Name])");
        report_templates::write_template_file("team_minor_league_system_report_end.tpl", "<page end>");
        TEAM &parent = *league.get_team(1);
        for (int32_t id = 2; id <= 3; ++id) {
            TEAM &farm = *league.get_team(id);
            farm.parent_team_id = 1;
            farm.roster.clear();
        }
        parent.affiliate_team_ids[0] = 3;   // the lower level first in the slots
        parent.affiliate_team_ids[1] = 2;
        league.get_team(2)->level = 2;
        league.get_team(3)->level = 3;
        league.get_team(2)->w = 43;
        league.get_team(2)->l = 41;
        // The 43.0 forces floating division; 43 / 84 in integers would be 0. The result, 0.5119,
        // prints as .512.
        league.get_team(2)->pct = 43.0 / 84;
    }
};

}   // namespace

// Team 3 holds the first affiliate slot but has level 3, so team 2 with level 2 has to come first
// on the page.
TEST_F(MinorLeagueSystemTest, AffiliatesStreamInLevelOrderWithTheirPlayers)
{
    PLAYER &batter = add_player("Ben", "Bat", 0, 2);   // no position yet: a first baseman
    PLAYER &arm = add_player("Al", "Arm", 1, 2);
    PLAYER &low = add_player("Lou", "Low", 4, 3);
    league.get_team(2)->roster.set(0, batter.player_id);
    league.get_team(2)->roster.set(1, arm.player_id);
    league.get_team(3)->roster.set(0, low.player_id);
    VOND_STRING name;
    ASSERT_TRUE(write_minor_league_system_report(&name, 1));
    EXPECT_EQ(std::string(name.c_str()), "team_1_minor_league_system.html");
    EXPECT_EQ(teams_page(name.c_str()), "<start MINOR LEAGUE SYSTEM REPORT|Harbourton Gulls>"
                                        "<team Easton Pilots|AAA|43-41, .512>[(g|Ben Bat|1B|2)]"
                                        "<middle 2>[(g|Al Arm)]<end>"
                                        "<team Millbrook Otters|AA|" +
                                            std::to_string(league.get_team(3)->w) + "-" +
                                            std::to_string(league.get_team(3)->l) + ", " +
                                            double_to_string(league.get_team(3)->pct, 3).c_str() +
                                            ">[(g|Lou Low|2B|3)]<middle 3>[]<end><page end>");
    // Writing the report changes the player himself: the position, 0 before, is now stored as 3,
    // and his slot follows his best position.
    EXPECT_EQ(batter.position, 3);
    EXPECT_EQ(batter.roster_slot, batter.best_position_cache);

    // A team without league: nothing, and no box.
    league.get_team(1)->league_id = 9;
    // The team still exists but its league id, 9, leads to no league, and the writer reports
    // failure by its return value.
    EXPECT_FALSE(write_minor_league_system_report(&name, 1));
    // The boxes are kept outside the call, so the false result alone would not show one left
    // behind.
    EXPECT_TRUE(team_page_boxes.empty());
}
