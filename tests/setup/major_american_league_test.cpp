// major_american_league_test.cpp - the top league of the North American
// group built into a world with the shipped geography, and into worlds that
// lack some of it.
#include "setup/presets/league_presets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/world/nation.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/loaded_league.h"
#include "support/sample_world.h"
#include "support/source_data.h"

namespace {

// Lets the tests build the preset league into the fixture's world and read it back. A test
// prepares the geography, sets the world's start year, calls create_major_american_league and then
// walks the league by sub league, division and position, or picks a team by its abbreviation. The
// geography and the start year must be in place before that call, since city ids, nation ids and
// dates are taken from them.
class MajorAmericanLeague : public LoadedLeagueFixture {
protected:
    // An ASSERT that fails here returns from this helper only; the calling test carries on with
    // whatever world it has.
    void use_shipped_world()
    {
        FOLDER installed;
        ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        // The regions already in the world are dropped first, so the imported ones are not mixed
        // with them.
        loaded.world->regions.clear_elements();
        ASSERT_TRUE(import_from_xml(loaded.world.get()));
    }

    // Order is part of the result: sub league first, then division, then position within the
    // division. The structure test compares it entry by entry with its list of abbreviations.
    std::vector<TEAM *> teams_in_order(const LEAGUE &league) const
    {
        std::vector<TEAM *> teams;
        for (int32_t s = 0; s < league.sub_league_count(); ++s)
            for (int32_t d = 0; d < league.get_sub_league(s)->division_count(); ++d) {
                const DIVISION *division = league.get_division(s, d);
                for (int32_t t = 0; t < division->team_count(); ++t)
                    teams.push_back(loaded.get_team(division->get_team_id(t)));
            }
        return teams;
    }

    // Searches in structure order and compares the text, not the pointers. Callers use the result
    // without checking for null, so ask only for abbreviations the preset creates.
    TEAM *by_abbr(const LEAGUE &league, const char *abbr) const
    {
        for (TEAM *team : teams_in_order(league))
            if (std::string(team->abbr.c_str()) == abbr)
                return team;
        return nullptr;
    }
};

TEST_F(MajorAmericanLeague, StructureInOrderWithCitiesOfTheShippedWorld)
{
    use_shipped_world();
    loaded.world->start_year = 2012;
    create_major_american_league(&loaded);
    LEAGUE *league = loaded.world->get_league(MAJOR_AMERICAN_LEAGUE_ID);
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ("Major American League", league->name.c_str());
    EXPECT_STREQ("MAL", league->abbr.c_str());
    EXPECT_EQ(1, league->league_level);
    EXPECT_EQ(1, league->career_record_book.league_id);
    EXPECT_EQ(0, league->parent_league_id);
    EXPECT_EQ(loaded.world->get_usa_nation_id(), league->nation_id);
    ASSERT_EQ(2, league->sub_league_count());
    const SUB_LEAGUE *ac = league->get_sub_league(0);
    const SUB_LEAGUE *nc = league->get_sub_league(1);
    EXPECT_STREQ("American Conference", ac->name.c_str());
    EXPECT_STREQ("AC", ac->abbr.c_str());
    EXPECT_EQ(1, ac->designated_hitter);
    EXPECT_STREQ("National Conference", nc->name.c_str());
    EXPECT_EQ(1, nc->sub_league_id);
    EXPECT_EQ(0, nc->designated_hitter);
    EXPECT_STREQ("Western Division", nc->get_division(2)->name.c_str());
    // Division ids count from 1, so index 2 has id 3, whereas sub league ids equal their index, as
    // the 1 checked above shows.
    EXPECT_EQ(3, nc->get_division(2)->division_id);

    // The rows do not follow the divisions. Sub league 0 holds 5, 5 and 4 teams, BAL to TEX, and
    // sub league 1 holds 5, 6 and 5, ATL to SF.
    const char *order[] = {"BAL", "BOS", "NYA", "TB",  "TOR", "CHA", "CLE", "DET", "KC",  "MIN",
                           "ANA", "OAK", "SEA", "TEX", "ATL", "MIA", "NYN", "PHI", "WSH", "CHN",
                           "CIN", "HOU", "MIL", "PIT", "STL", "ARI", "COL", "LA",  "SD",  "SF"};
    std::vector<TEAM *> teams = teams_in_order(*league);
    // Must stop the test on any other size, because the loop indexes the 30 abbreviations by the
    // number of teams found.
    ASSERT_EQ(30u, teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_STREQ(order[i], teams[i]->abbr.c_str());
        EXPECT_EQ(1, teams[i]->league_id);
        EXPECT_EQ(i < 14 ? 0 : 1, teams[i]->sub_league_id);
        EXPECT_GT(teams[i]->city_id, 0);
        // Team ids run through the structure without gaps: BAL at index 0 has id 1, ATL at index
        // 14 has 15 and opens sub league 1, and SF at index 29 has 30.
        EXPECT_EQ(static_cast<int32_t>(i + 1), teams[i]->team_id);
    }
    EXPECT_STREQ("Tampa Bay", by_abbr(*league, "TB")->name.c_str());
    EXPECT_STREQ("Rays", by_abbr(*league, "TB")->nickname.c_str());
    // Same-place teams share their city; Toronto plays in Canada.
    for (auto [a, b] : {std::pair{"NYA", "NYN"}, {"CHA", "CHN"}, {"ANA", "LA"}})
        EXPECT_EQ(by_abbr(*league, a)->city_id, by_abbr(*league, b)->city_id) << a;
    // The team's nation is looked up by name, so the test does not depend on the id the import
    // gives Canada. The league itself stays with the USA.
    const TEAM *toronto = by_abbr(*league, "TOR");
    EXPECT_EQ(loaded.world->get_nation_id_by_name("Canada"), toronto->nation_id);
    EXPECT_NE(league->nation_id, toronto->nation_id);
    EXPECT_EQ(1, league->play_off_mode);
}

TEST_F(MajorAmericanLeague, RulesBlockAndDates)
{
    use_shipped_world();
    // Set before the preset runs, which takes the year of its dates from it; the roster expansion
    // year is expected to be 2012.
    loaded.world->start_year = 2012;
    create_major_american_league(&loaded);
    const LEAGUE &l = *loaded.world->get_league(MAJOR_AMERICAN_LEAGUE_ID);
    // Both figures are widened to int, so fields of different widths fit one table and small ones
    // print as numbers when a check fails.
    struct FIELD {
        const char *name;
        int actual, expected;
    };
    // Some rows belong together. The generated draft pool has 31 rounds, one more than the 30 of
    // the amateur draft. The opening date is checked by its weekday, which must equal the
    // preferred and forced weekday 1, so the day itself may differ from the preferred 1 April.
    const FIELD fields[] = {
        {"games", l.rules_schedule_games_per_team, 162},
        {"series", l.rules_schedule_typical_series, 3},
        {"balanced", l.rules_schedule_balanced, 0},
        {"active", l.rules_active_roster_limit, 25},
        {"expanded", l.rules_expanded_roster_limit, 40},
        {"secondary", l.rules_secondary_roster_limit, 40},
        {"inter-league", l.rules_schedule_inter_league, 1},
        {"fantasy draft", l.start_fantasy_draft, 1},
        {"compensation", l.rules_fa_compensation, 1},
        {"rule 5", l.rules_rule_5, 1},
        {"options", l.rules_minor_league_options, 1},
        {"amateur draft", l.rules_amateur_draft, 1},
        {"financials", l.rules_financials, 1},
        {"trading", l.rules_trading, 1},
        {"spring training", l.rules_spring_training, 1},
        {"waivers", l.rules_waiver_period_length, 3},
        {"dfa", l.rules_dfa_period_length, 10},
        {"service days", l.rules_min_service_days, 172},
        {"fa years", l.rules_fa_minimum_years, 6},
        {"minor fa years", l.rules_minor_league_fa_minimum_years, 6},
        {"foreign pitchers", l.rules_foreigner_pitcher_limit, 0},
        {"arbitration", l.rules_salary_arbitration_minimum_years, 3},
        {"foreigners", l.rules_foreigner_limit, 0},
        {"foreign hitters", l.rules_foreigner_hitter_limit, 0},
        {"draft month", l.draft_date.month, 6},
        {"draft day", l.draft_date.day, 1},
        {"rule 5 month", l.rule_5_draft_date.month, 12},
        {"expansion month", l.roster_expand_date.month, 9},
        {"expansion year", l.roster_expand_date.year, 2012},
        {"amateur rounds", l.rules_amateur_draft_rounds, 30},
        {"pool rounds", l.draft_generate_rounds, 31},
        {"first-year rounds", l.first_year_player_draft.rounds, 30},
        {"relievers", l.strategy.strategy_relievers, 2},
        {"stamina", l.strategy.strategy_pitcher_stamina, -1},
        {"closers", l.strategy.strategy_closers, 2},
        {"pinch pitchers", l.strategy.strategy_pinch_hit_pitchers, 2},
        {"pinch players", l.strategy.strategy_pinch_hit_position_players, -1},
        {"stealing", l.strategy.strategy_stealing, 0},
        {"hit and run", l.strategy.strategy_hit_and_run, -1},
        {"bunting", l.strategy.strategy_bunting, -1},
        {"defensive subs", l.strategy.strategy_defensive_subs, 0},
        {"word a", l.strategy.strategy_tendency_a, 12},
        {"word b", l.strategy.strategy_tendency_b, 13},
        {"rotation", l.strategy.strategy_rotation_size, 5},
        {"foreigner share", l.foreigner_percentage, 30},
        {"2012 rules", l.cba_2012_rules, 1},
        {"evolution", l.evolution_enabled, 1},
        {"preferred month", l.preferred_start_date.month, 4},
        {"preferred day", l.preferred_start_date.day, 1},
        {"weekday", l.rules_schedule_preferred_start_day, 1},
        {"forced weekday", l.rules_schedule_force_start_day, 1},
        {"opening weekday", l.start_date.get_day_of_week(), 1},
        {"split season", l.split_season, 0},
    };
    // EXPECT rather than ASSERT, so one run reports every wrong field, each by its label.
    for (const FIELD &field : fields)
        EXPECT_EQ(field.expected, field.actual) << field.name;
    // The preset leaves every kind of league evolution switched on, in addition to the general
    // switch in the table.
    for (uint8_t option : l.evolution_flags)
        EXPECT_EQ(1, option);
}

TEST_F(MajorAmericanLeague, MissingGeographyGivesZeroIds)
{
    // A world of one USA nation without the five city records the preset
    // names apart from the team names, and without Canada.
    NATION *usa = sample_world::add_nation(*loaded.world, 1, "USA", 0);
    // The preset finds the league's home nation by this mark. The shipped geography is not
    // imported here, so there is only this nation to find.
    usa->this_is_the_usa = 1;
    loaded.world->start_year = -1;
    create_major_american_league(&loaded);
    const LEAGUE &league = *loaded.world->get_league(MAJOR_AMERICAN_LEAGUE_ID);
    const TEAM *toronto = by_abbr(league, "TOR");
    EXPECT_EQ(0, toronto->nation_id);
    EXPECT_EQ(0, toronto->city_id);
    // The two lookups fail separately: Tampa Bay has its nation, id 1, but no city, while Toronto
    // has neither because Canada is absent. A failed lookup leaves 0 and the team is still
    // created.
    EXPECT_EQ(1, by_abbr(league, "TB")->nation_id);
    EXPECT_EQ(0, by_abbr(league, "TB")->city_id);
    // A negative start year counts as 0.
    EXPECT_EQ(0, league.draft_date.year);
    // The opening date is checked beside the draft date, so the start year of -1 must not reach
    // either of them.
    EXPECT_EQ(0, league.preferred_start_date.year);
}

}   // namespace
