// team_changes_test.cpp - the coming real season's team lines of a small
// "Teams.csv", the real names split, park factors, schedule lengths and the
// pending moves pointed at a team's new id.
#include "setup/historical/team_changes.h"

#include <gtest/gtest.h>

#include <string>

#include "model/leagues/league_log_records.h"
#include "model/world/park.h"
#include "utilities/game_random.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"

namespace {

// Checks how a league that replays real seasons takes over the coming year's clubs from a team
// file. The first tests cover the single steps: splitting names, converting park factors, looking
// up schedule lengths, reading one year's lines and renaming clubs in pending moves. The later
// fixture sets up a 1972 league and runs apply_historical_team_changes over all of it. There a
// club is recognised by its franchise id, so it can change team id and name; a franchise new to
// the league becomes an expansion team, and one without a line is marked deleted.
constexpr const char *TEAM_CHANGES_STATS_PATH = "$MYCUSTDATA/stats";

// A Teams.csv line: year, league, team id, franchise id, division, the name
// in field 40, the park in 41 and the batting park factor in 43.
std::string team_line(const char *year, const char *league, const char *id, const char *franchise, const char *name,
                      const char *factor)
{
    std::string line = std::string(year) + "," + league + "," + id + "," + franchise + ",E";
    // Five fields, 0 to 4, are already there and the loop adds 5 to 39, which puts the name at 40.
    // The name is quoted so that it may hold a comma.
    for (int field = 5; field < 40; ++field)
        line += ",0";
    return line + ",\"" + name + "\",Park of " + id + ",x," + factor + "\n";
}

// The last word is normally the nickname, as in "Kansas City" and "Royals", but known pairs such
// as "Red Sox" stay together and "of Anaheim" is dropped. A single word is all nickname, with an
// empty city.
TEST(HistoricalTeamNames, CityAndNickname)
{
    const struct {
        const char *name;
        const char *city;
        const char *nickname;
    } cases[] = {
        {"Boston Red Sox", "Boston", "Red Sox"},
        {"Toronto Blue Jays", "Toronto", "Blue Jays"},
        {"Kansas City Royals", "Kansas City", "Royals"},
        {"Houston Colt .45's", "Houston", "Colt .45's"},
        {"Houston Colt .45 s", "Houston Colt", ".45s"},   // ".45s" is no joined word
        {"Los Angeles Angels of Anaheim", "Los Angeles", "Angels"},
        {"Tampa Bay Devil Rays", "Tampa Bay", "Devil Rays"},
        {"Chicago White Stockings", "Chicago", "White Stockings"},
        {"Sox", "", "Sox"},
        {"", "", ""},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        std::string city, nickname;
        split_historical_team_name(entry.name, &city, &nickname);
        EXPECT_EQ(city, entry.city);
        EXPECT_EQ(nickname, entry.nickname);
    }
}

TEST(HistoricalTeamNames, ParkFactorsAndGamesPerTeam)
{
    // The results fit (factor / 100 + 1) / 2: 104 gives (1.04 + 1) / 2 = 1.02. Empty text counts
    // as 0 and gives 0.5, not a neutral 1.
    EXPECT_DOUBLE_EQ(historical_park_factor(VOND_STRING("104")), 1.02);
    EXPECT_DOUBLE_EQ(historical_park_factor(VOND_STRING("")), 0.5);
    // Each pair is a year and its games per team. The numbers don't simply rise: 154 in 1892 is
    // followed by 132 in 1897 and 154 again in 1899, so a year's length can't be guessed from its
    // neighbours.
    const int games[][2] = {{1871, 30}, {1873, 50}, {1878, 60}, {1882, 84}, {1883, 98},   {1885, 112},
                            {1887, 126}, {1892, 154}, {1897, 132}, {1899, 154}, {1903, 140}, {1919, 140},
                            {1960, 154}, {1961, 162}, {1973, 162}};
    for (const auto &entry : games)
        EXPECT_EQ(historical_games_per_team(entry[0]), entry[1]) << entry[0];
}

class HistoricalTeamLines : public LoadedLeagueFixture {};

TEST_F(HistoricalTeamLines, OnlyTheYearsLeagueLines)
{
    FOLDER folder(TEAM_CHANGES_STATS_PATH, true);
    // Of the four data lines two survive: the 1972 line has the wrong year, and the 1973 line of
    // league "NA" is left out although its year fits.
    write_file_text(folder.native_path(HISTORICAL_TEAMS_FILE),
                    "yearID,lgID,teamID\n" + team_line("1972", "AL", "BOS", "BOS", "Boston Red Sox", "104")
                        + team_line("1973", "AL", "BOS", "BOS", "Boston, Red Sox", "104")
                        + team_line("1973", "NA", "XXX", "XXX", "Nobody", "100")
                        + team_line("1973", "NL", "MON", "WSN", "Montreal Expos", ""));
    std::vector<std::unique_ptr<CSV_FIELD_LIST>> lines;
    ASSERT_TRUE(read_historical_team_lines(TEAM_CHANGES_STATS_PATH, 1973, &lines));
    ASSERT_EQ(lines.size(), 2u);
    // The comma inside the quotes is turned into a slash, so it doesn't split the field and the
    // park is still found at its usual number.
    EXPECT_STREQ(get_csv_field(lines[0].get(), TEAM_FIELD_NAME).c_str(), "Boston/ Red Sox");
    EXPECT_STREQ(get_csv_field(lines[0].get(), TEAM_FIELD_PARK).c_str(), "Park of BOS");
    EXPECT_STREQ(get_csv_field(lines[1].get(), TEAM_FIELD_FRANCHISE_ID).c_str(), "WSN");

    // A line of the year with nothing after the year ends it all.
    write_file_text(folder.native_path(HISTORICAL_TEAMS_FILE),
                    team_line("1973", "AL", "BOS", "BOS", "Boston Red Sox", "104") + "1973\n");
    // The good line before the broken one is lost as well: the call fails and leaves the list
    // empty, without the two lines of the earlier call.
    EXPECT_FALSE(read_historical_team_lines(TEAM_CHANGES_STATS_PATH, 1973, &lines));
    EXPECT_TRUE(lines.empty());
    folder.delete_file(HISTORICAL_TEAMS_FILE);
    EXPECT_FALSE(read_historical_team_lines(TEAM_CHANGES_STATS_PATH, 1973, &lines));
}

TEST_F(HistoricalTeamLines, PendingMovesFollowTheNewId)
{
    LEAGUE *league = add_league();
    loaded.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(1972), CALENDAR_DAY(5));
    const int months[] = {9, 11, 12};
    for (int month : months) {
        auto move = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
        move->date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(1972), CALENDAR_DAY(1));
        // The December move uses the other of the two old ids, so the test covers a match on
        // either.
        move->from_team_ref.set(month == 12 ? "WS2" : "WSA");
        move->to_team_ref.set("BOS");
        league->historical_transactions.add(std::move(move));
    }
    // The last argument replaces both ids before it, but only in moves still to come. With the
    // date at 5 October, the September move keeps "WSA".
    retarget_historical_transactions(league, "WSA", "WS2", "TEX");
    EXPECT_STREQ(league->historical_transactions.get(0)->from_team_ref.c_str(), "WSA");   // already past
    EXPECT_STREQ(league->historical_transactions.get(1)->from_team_ref.c_str(), "TEX");
    EXPECT_STREQ(league->historical_transactions.get(2)->from_team_ref.c_str(), "TEX");
    EXPECT_STREQ(league->historical_transactions.get(2)->to_team_ref.c_str(), "BOS");
}

}   // namespace

namespace {

// A 1972 league with three clubs, two in the first sub-league and one in the second, and a park
// for Boston only. The raw pointers own nothing; the objects belong to the loaded league data.
class HistoricalTeamChanges : public LoadedLeagueFixture {
protected:
    HistoricalTeamChanges()
    {
        league = add_league();
        league->historical_league = 1;
        // The changes are read for the year after this one, so the tests write lines for 1973.
        league->season_year = 1972;
        league->historical_import_path.set(TEAM_CHANGES_STATS_PATH);
        league->rules_average_attendance = 35000;
        add_sub_league(league, "American", "AL", {"East", "West"});
        add_sub_league(league, "National", "NL", {"East", "West"});
        boston = add_franchise("BOS", "BOS", 0);
        senators = add_franchise("WS2", "WSA", 0);
        leaving = add_franchise("SE1", "SEP", 1);
        auto park = std::make_unique<PARK>();
        park->capacity = 20000;
        // The pointer is taken before the move, because park is null afterwards.
        PARK *added = park.get();
        loaded.add_park(std::move(park));
        boston->park_id = added->park_id;
        boston_park = added;
        loaded.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(1972), CALENDAR_DAY(5));
    }

    TEAM *add_franchise(const char *historical_id, const char *franchise_id, int32_t sub_league)
    {
        TEAM *team = add_team(league, sub_league, 0, historical_id);
        team->historical_id.set(historical_id);
        // The abbreviation starts out equal to the historical id, so a test can see both change
        // when a club moves.
        team->abbr.set(historical_id);
        team->historical_franchise_id.set(franchise_id);
        return team;
    }

    void write_teams(const std::string &text)
    {
        FOLDER folder(TEAM_CHANGES_STATS_PATH, true);
        write_file_text(folder.native_path(HISTORICAL_TEAMS_FILE), text);
    }

    LEAGUE *league = nullptr;
    TEAM *boston = nullptr;
    TEAM *senators = nullptr;
    TEAM *leaving = nullptr;
    PARK *boston_park = nullptr;
};

TEST_F(HistoricalTeamChanges, TheComingSeasonsTeamsAndRules)
{
    auto pending = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
    // The date lies after the fixture's 5 October, so this move is still pending and has to follow
    // the Senators to their new id.
    pending->date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(1972), CALENDAR_DAY(1));
    pending->to_team_ref.set("WS2");
    league->historical_transactions.add(std::move(pending));
    std::string text = team_line("1973", "AL", "BOS", "BOS", "Boston Red Sox", "104")
                     + team_line("1973", "AL", "TEX", "WSA", "Texas Rangers", "")
                     + team_line("1973", "NL", "MON", "WSN", "Montreal Expos", "98");
    write_teams(text);
    apply_historical_team_changes(league);

    EXPECT_STREQ(boston->name.c_str(), "Boston");
    EXPECT_STREQ(boston->nickname.c_str(), "Red Sox");
    EXPECT_DOUBLE_EQ(boston_park->avg, 1.02);
    EXPECT_DOUBLE_EQ(boston_park->hr_l, 1.02);
    EXPECT_STREQ(boston_park->name.c_str(), "Park of BOS");
    // One and a half times the average attendance of 35000 is 52500, well above the 20000 the park
    // began with. The expected value goes through the same rounding function, so the check doesn't
    // depend on its steps.
    EXPECT_EQ(boston_park->capacity, round_up_money_amount(52500, false));
    EXPECT_STREQ(senators->abbr.c_str(), "TEX");
    EXPECT_STREQ(senators->historical_id.c_str(), "TEX");
    EXPECT_STREQ(league->historical_transactions.get(0)->to_team_ref.c_str(), "TEX");
    // The club is only flagged, not destroyed, so the pointer can still be read.
    EXPECT_EQ(leaving->deleted, 1);
    TEAM *expos = loaded.find_team_by_historical_franchise_id("WSN", league->league_id, false);
    ASSERT_NE(expos, nullptr);
    EXPECT_EQ(expos->expansion_team, 1);
    EXPECT_EQ(expos->sub_league_id, 1);
    EXPECT_STREQ(expos->nickname.c_str(), "Expos");

    // One eastern group per sub-league: one unnamed division each.
    ASSERT_EQ(league->get_sub_league(0)->division_count(), 1);
    EXPECT_STREQ(league->get_sub_league(0)->get_division(0)->name.c_str(), "");
    EXPECT_EQ(league->get_sub_league(0)->get_division(0)->team_count(), 2);
    EXPECT_EQ(league->get_sub_league(0)->designated_hitter, 1);
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);
    EXPECT_EQ(league->best_of[0], 5);

    // A season after 2007 changes nothing.
    league->season_year = 2008;
    // The 2009 file does have a Boston line, so this name would be overwritten if the line were
    // applied.
    boston->name.set("Kept");
    write_teams(team_line("2009", "AL", "BOS", "BOS", "Boston Red Sox", "104"));
    apply_historical_team_changes(league);
    EXPECT_STREQ(boston->name.c_str(), "Kept");
}

}   // namespace

namespace {

// Three lines keep the existing clubs, and eleven franchises unknown to the league follow, all for
// the second sub-league.
TEST_F(HistoricalTeamChanges, ElevenNewTeamsAreAllPlaced)
{
    std::string text = team_line("1973", "AL", "BOS", "BOS", "Boston Red Sox", "100")
                     + team_line("1973", "AL", "WS2", "WSA", "Washington Senators", "100")
                     + team_line("1973", "AL", "SE1", "SEP", "Seattle Pilots", "100");
    for (int i = 0; i < 11; ++i) {
        const std::string id = "N" + std::to_string(i);
        // The same made-up id serves as team and franchise id, so no line can match an existing
        // club.
        text += team_line("1973", "NL", id.c_str(), id.c_str(), ("City" + id + " Club").c_str(), "100");
    }
    write_teams(text);
    apply_historical_team_changes(league);
    ASSERT_EQ(league->get_sub_league(1)->division_count(), 1);
    EXPECT_EQ(league->get_sub_league(1)->get_division(0)->team_count(), 11);
    int new_teams = 0;
    // The flag is 0 or 1, so the sum counts the new clubs; the three old ones must add nothing.
    for (int32_t i = 0; i < loaded.teams.count(); ++i)
        new_teams += loaded.teams.get(i)->expansion_team;
    EXPECT_EQ(new_teams, 11);
    EXPECT_EQ(leaving->deleted, 0);
}

}   // namespace
