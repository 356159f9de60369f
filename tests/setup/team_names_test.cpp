// team_names_test.cpp - fictional teams named after cities: abbreviations,
// the city buckets, the divisions' geographic names and order, nicknames,
// and the single team of the league code.
#include "setup/world/team_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/links/setup.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "setup/setup_area.h"
#include "setup/world/new_world_builders.h"
#include "support/file_contents.h"
#include "support/loaded_league.h"
#include "support/source_data.h"
#include "utilities/game_random.h"

namespace {

// Covers how fictional teams get a city, a name, an abbreviation and a nickname, and how divisions
// are named and filled by where their teams play. The fixture builds a world of one nation and one
// state; a test adds cities whose ids follow their population, makes a league with league_of and
// runs one naming step. City choice, which also arranges the divisions, and nickname choice are
// separate calls. Both respect the carried-over mark on a team, and the nickname call clears it.
constexpr int32_t NATION_ID = 228;

class TeamNames : public LoadedLeagueFixture {
protected:
    TeamNames()
    {
        set_game_random_seed(139);
        new_world_with_nation();
    }

    // A world of one nation with one state; the teams of the database stay.
    void new_world_with_nation()
    {
        // Replacing the world frees the old nation, state and cities, so pointers to them from
        // before this call must not be used; usa and ohio are set again below.
        loaded.world = std::make_unique<WORLD>(&loaded);
        auto nation = std::make_unique<NATION>();
        nation->id = NATION_ID;
        nation->name.set("Testland");
        // The plain pointer is taken before the move, which empties the unique_ptr. The nation
        // goes in first because adding the state needs it.
        usa = nation.get();
        loaded.world->add_nation(std::move(nation));
        auto state = std::make_unique<STATE>();
        state->id = 1;
        state->name.set("Middle");
        ohio = state.get();
        loaded.world->add_state(std::move(state), usa);
    }

    // Cities 1..count, largest first, one degree of latitude (69 miles)
    // apart unless a place is given.
    void add_cities(int count, int32_t first_id = 1)
    {
        // Population falls by one per city, so a lower id means a larger city, and tests can tell
        // a city's rank from its id.
        for (int i = 0; i < count; ++i)
            add_city(first_id + i, ("City " + std::to_string(first_id + i)).c_str(), 100000 - i, 10.0 + i, -80.0);
    }
    // The world owns the city; the pointer returned is good until the world is replaced.
    CITY *add_city(int32_t id, const char *name, int32_t population, double latitude, double longitude)
    {
        auto city = std::make_unique<CITY>();
        city->id = id;
        city->name.set(name);
        city->population = population;
        city->latitude = latitude;
        city->longitude = longitude;
        CITY *added = city.get();
        loaded.world->add_city(std::move(city), usa, ohio);
        return added;
    }

    LEAGUE *league_of(const std::vector<int> &division_sizes)
    {
        // Makes one sub league with a division per entry: {2, 2} gives two divisions of two teams,
        // each division called Old Name so that a renaming shows.
        LEAGUE *league = add_league();
        league->nation_id = NATION_ID;
        std::vector<const char *> names(division_sizes.size(), "Old Name");
        add_sub_league(league, "", "", names);
        for (size_t d = 0; d < division_sizes.size(); ++d)
            for (int t = 0; t < division_sizes[d]; ++t)
                if (TEAM *team = add_team(league, 0, static_cast<int32_t>(d))) {
                    // The teams start outside the nation; tests that need a team to count as
                    // settled there set its nation themselves.
                    team->nation_id = 0;
                    set_carried_over_mark(team, 0);   // none left from a freed team at this address
                }
        return league;
    }

    // Reads the divisions as they stand now. After a call that rearranges teams the order may
    // differ, so take the list again or keep the earlier pointers to follow particular teams.
    static std::vector<TEAM *> teams_of(const DATABASE &database, const LEAGUE &league)
    {
        std::vector<TEAM *> teams;
        for (int32_t d = 0; d < league.get_sub_league(0)->division_count(); ++d)
            for (int32_t t = 0; t < league.get_division(0, d)->team_count(); ++t)
                teams.push_back(database.get_team(league.get_division(0, d)->get_team_id(t)));
        return teams;
    }

    // Replaces the nickname list for one test, one nickname to a line.
    static void write_nicknames(const std::string &text)
    {
        FOLDER folder("$MYCUSTDATA/database", true);
        write_file_text(folder.native_path("team_nick_names.txt"), text);
    }

    NATION *usa = nullptr;
    STATE *ohio = nullptr;
};

TEST(TeamNicknameFile, HoldsDistinctShortLines)
{
    const std::string text = file_text(source_data_folder() + "/database/team_nick_names.txt");
    std::set<std::string> seen;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        // Without a line end after the last nickname, find gives npos and the loop could not step
        // on.
        ASSERT_NE(std::string::npos, end) << "the last line has its line end";
        const std::string line = text.substr(start, end - start);
        EXPECT_FALSE(line.empty()) << "after " << seen.size() << " lines";
        EXPECT_LE(line.size(), 255u) << line;
        // The insert fails for a line already seen, so a repeated nickname is reported by its
        // text.
        EXPECT_TRUE(seen.insert(line).second) << line;
        start = end + 1;
    }
    EXPECT_GE(seen.size(), 300u);
    // Colour words are searched anywhere in a line and with their case, so a line such as Redbirds
    // counts for Red. Team colours are chosen from such words.
    for (const char *word : {"Red", "Blue", "Green", "Yellow", "Sea", "Black", "White", "Gold", "Silver", "Purple"})
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                                [&](const std::string &line) { return line.find(word) != std::string::npos; }))
            << word;
}

TEST(TeamAbbreviation, FollowsTheNameRule)
{
    // Two words give their initials, while a single word gives up to its first three letters in
    // capitals. A space at the very start doesn't split words but counts as a character, hence
    // space, L, E.
    const struct {
        const char *name;
        const char *abbr;
    } cases[] = {{"New York", "NY"},   {"Springfield College", "SC"}, {"Boston", "BOS"}, {"Ri", "RI"},
                 {"Boston HS", "BH"},  {"Ab Cd", "AC"},               {" Leading", " LE"}, {"", ""}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        VOND_STRING abbr;
        make_team_abbreviation(entry.name, &abbr);
        EXPECT_STREQ(entry.abbr, abbr.c_str());
    }
}

TEST_F(TeamNames, TopLeagueTakesNearCitiesAndRarelyMiddleOnes)
{
    add_cities(300);
    LEAGUE *league = league_of({8});
    int near = 0, middle = 0, far = 0;
    for (int round = 0; round < 40; ++round) {
        // Clearing the cities makes each round place the eight teams afresh; otherwise the cities
        // of the last round would still be held.
        for (TEAM *team : teams_of(loaded, *league))
            team->city_id = 0;
        create_random_team_cities(&loaded, league);
        std::set<int32_t> cities;
        for (const TEAM *team : teams_of(loaded, *league)) {
            cities.insert(team->city_id);
            EXPECT_EQ(NATION_ID, team->nation_id);
            EXPECT_EQ("City " + std::to_string(team->city_id), team->name.c_str());
            (team->city_id <= 12 ? near : team->city_id <= 112 ? middle : far) += 1;
        }
        EXPECT_EQ(8u, cities.size());   // nobody shares while free cities are left
    }
    // With eight teams the near bucket is cities 1 to 12 and the middle one the next hundred, up
    // to 112. Of 40 rounds times 8 teams, or 320 placings, about 6 should be middle ones, so the
    // limits leave wide room for chance.
    EXPECT_EQ(0, far);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 30);   // about one in 50 of 320 placings
    EXPECT_GT(near, 280);
}

TEST_F(TeamNames, MinorLeagueAlsoDrawsFarCities)
{
    add_cities(300);
    LEAGUE *league = league_of({8});
    // A parent id is enough to make this a minor league; no league 99 is added here.
    league->parent_league_id = 99;
    create_random_team_cities(&loaded, league);
    int far = 0;
    for (int round = 0; round < 10; ++round) {
        for (TEAM *team : teams_of(loaded, *league))
            team->city_id = 0;
        create_random_team_cities(&loaded, league);
        for (const TEAM *team : teams_of(loaded, *league))
            far += team->city_id > 112;
    }
    // Ten rounds place 80 teams, and more than five must land beyond city 112, where the top
    // league never went.
    EXPECT_GT(far, 5);
}

TEST_F(TeamNames, HighSchoolLeagueNamesCarryTheSuffix)
{
    add_city(1, "Boston", 1000, 42, -71);
    LEAGUE *league = league_of({1});
    // Level 10 marks a high school league.
    league->league_level = 10;
    create_random_team_cities(&loaded, league);
    const TEAM *team = teams_of(loaded, *league)[0];
    EXPECT_STREQ("Boston HS", team->name.c_str());
    // The abbreviation is made from the name with its suffix: two words give BH, where Boston
    // alone would give BOS.
    EXPECT_STREQ("BH", team->abbr.c_str());
}

TEST_F(TeamNames, TakenCitiesAreSharedOnTheLastTry)
{
    add_cities(12);
    LEAGUE *other = league_of({12});
    // The other league holds all twelve cities, so none is free for the eight teams placed next.
    // They must end up sharing, not without a city.
    for (size_t i = 0; i < 12; ++i)
        teams_of(loaded, *other)[i]->city_id = static_cast<int32_t>(i + 1);
    LEAGUE *league = league_of({8});
    create_random_team_cities(&loaded, league);
    for (const TEAM *team : teams_of(loaded, *league)) {
        EXPECT_GE(team->city_id, 1);
        EXPECT_LE(team->city_id, 12);
    }
}

TEST_F(TeamNames, NoCandidatesLeavesTeamsAndDivisions)
{
    LEAGUE *league = league_of({2, 2});
    create_random_team_cities(&loaded, league);
    // Without a city to choose from the step ends before the divisions are renamed, though two
    // divisions would otherwise get geographic names.
    EXPECT_STREQ("Old Name", league->get_division(0, 0)->name.c_str());
    EXPECT_STREQ("Team", teams_of(loaded, *league)[0]->name.c_str());
}

// Carried-over teams keep their cities, so the division step sees fixed
// places.
TEST_F(TeamNames, DivisionsAreNamedAndFilledByGeography)
{
    // A spread of 10 degrees north to south beats 15 east to west, but 5 against 15 turns the
    // split to east and west. Three divisions gain a central one, and a lone division keeps its
    // name while its teams are still put in order.
    const struct {
        std::vector<int> sizes;
        double latitude_spread, longitude_spread;
        std::vector<const char *> names;
        bool by_latitude;
    } cases[] = {
        {{2, 2}, 10, 15, {"Northern Division", "Southern Division"}, true},
        {{2, 2}, 5, 15, {"Eastern Division", "Western Division"}, false},
        {{2, 2, 2}, 10, 3, {"Northern Division", "Central Division", "Southern Division"}, true},
        {{4}, 10, 3, {"Old Name"}, true},
    };
    // Teams of earlier cases stay in the database with their city ids, so the ids run on and no
    // new city repeats one of theirs.
    int32_t next_city = 1;
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.names[0]);
        new_world_with_nation();
        LEAGUE *league = league_of(entry.sizes);
        std::vector<TEAM *> teams = teams_of(loaded, *league);
        const size_t count = teams.size();
        // Team k sits at a place that puts it at position (5k + 1) % count
        // of the expected order.
        std::map<int32_t, size_t> expected_position;
        for (size_t k = 0; k < count; ++k) {
            // Shuffles the teams without repeats because 5 shares no factor with 4 or 6: four
            // teams get positions 1, 2, 3, 0. A case with five or ten teams would break this and
            // need another step.
            const size_t position = (k * 5 + 1) % count;
            // Position 0 gets share 1, the northern and eastern end, and the last position gets 0.
            // With four teams and a spread of 10, position 1 has share 2/3 and latitude about
            // 36.7.
            const double share = 1.0 - static_cast<double>(position) / static_cast<double>(count - 1);
            CITY *city = add_city(next_city++, "Place", 1000 - static_cast<int32_t>(k), 30 + share * entry.latitude_spread,
                                  -100 + share * entry.longitude_spread);
            teams[k]->city_id = city->id;
            teams[k]->nation_id = NATION_ID;
            teams[k]->name.set("Kept");
            // The mark makes the city step leave this team's city and name alone, so the places
            // set here decide the result.
            set_carried_over_mark(teams[k], 100);
            expected_position[teams[k]->team_id] = position;
        }
        // A city list long enough for the near bucket.
        for (size_t extra = 0; extra < 2 * count; ++extra)
            add_city(next_city++, "Filler", 10, 0, 0);
        create_random_team_cities(&loaded, league);
        // Runs on across the divisions without a reset, because the expected order covers the
        // whole league.
        size_t position = 0;
        for (size_t d = 0; d < entry.sizes.size(); ++d) {
            EXPECT_STREQ(entry.names[d], league->get_division(0, static_cast<int32_t>(d))->name.c_str());
            for (int t = 0; t < entry.sizes[d]; ++t, ++position) {
                const TEAM *team = loaded.get_team(league->get_division(0, static_cast<int32_t>(d))->get_team_id(t));
                EXPECT_EQ(position, expected_position[team->team_id]);
                EXPECT_STREQ("Kept", team->name.c_str());
            }
        }
        // The nickname step that normally clears the marks isn't run here, so they are removed by
        // hand before the next case.
        for (TEAM *team : teams)
            set_carried_over_mark(team, 0);
    }
}

TEST_F(TeamNames, WithoutNicknamesTheCarryOverMarksStillGo)
{
    LEAGUE *league = league_of({2});
    TEAM *team = teams_of(loaded, *league)[0];
    set_carried_over_mark(team, 100);
    // The roots are moved to a folder without a nickname list, so the call finds nothing to draw
    // from and must still clear the mark.
    FOLDER nowhere;
    ASSERT_TRUE(nowhere.set_from_existing_path(home.path().c_str()));
    set_custom_folder_root("$MYAPPDATA", nowhere);
    get_random_team_nickname(&loaded, league);
    EXPECT_EQ(0, get_carried_over_mark(team));
    EXPECT_STREQ("Nine", team->nickname.c_str());
}

TEST_F(TeamNames, NicknamesDifferWithinALeagueAndCarriedOverTeamsKeepTheirs)
{
    // The empty line at the end must not count as a nickname; the set checked below has no empty
    // entry.
    write_nicknames("Hawks\nOwls\nBears\n\n");
    LEAGUE *league = league_of({4});
    std::vector<TEAM *> teams = teams_of(loaded, *league);
    teams[0]->nickname.set("Originals");
    set_carried_over_mark(teams[0], 100);
    get_random_team_nickname(&loaded, league);
    EXPECT_STREQ("Originals", teams[0]->nickname.c_str());
    EXPECT_EQ(0, get_carried_over_mark(teams[0]));
    std::set<std::string> given;
    // Starts at 1 to pass over the carried-over team. Three teams and three nicknames remain, so
    // each nickname has to be used once.
    for (size_t i = 1; i < teams.size(); ++i)
        given.insert(teams[i]->nickname.c_str());
    EXPECT_EQ((std::set<std::string>{"Bears", "Hawks", "Owls"}), given);

    // Seven teams and three nicknames: the pool is drawn from again.
    LEAGUE *bigger = league_of({7});
    // Seven teams use the three nicknames twice over with one left, so the counts are 2, 2 and 3
    // and none falls below 2.
    get_random_team_nickname(&loaded, bigger);
    std::map<std::string, int> uses;
    for (const TEAM *team : teams_of(loaded, *bigger))
        ++uses[team->nickname.c_str()];
    EXPECT_EQ(3u, uses.size());
    for (const auto &[nickname, count] : uses)
        EXPECT_GE(count, 2) << nickname;
}

TEST_F(TeamNames, SingleTeamRefusesCitiesNearTheLeagueOnlyAmongMany)
{
    write_nicknames("Hawks\n");
    // The two counts lie on either side of 50, above which cities close to the league's team are
    // refused.
    for (int count : {60, 40}) {
        SCOPED_TRACE(count);
        new_world_with_nation();
        // The five largest cities lie within 75 miles of the league's team.
        for (int i = 0; i < count; ++i)
            add_city(i + 1, ("City " + std::to_string(i + 1)).c_str(), 100000 - i, i < 5 ? 40 + 0.1 * i : 10 + i,
                     -80);
        LEAGUE *league = league_of({1});
        TEAM *team = teams_of(loaded, *league)[0];
        team->nation_id = NATION_ID;
        // Puts the league's team in the largest city. City 5 is 0.4 degrees, or about 28 miles, to
        // the north, so the first five cities are all close.
        team->city_id = 1;
        std::set<std::string> names;
        // The names seen must equal the expected set exactly, so there are enough draws for each
        // of the five cities to turn up.
        for (int draw = 0; draw < 60; ++draw) {
            VOND_STRING name, abbr, nickname;
            make_random_team_name(league->league_id, &name, &abbr, &nickname);
            names.insert(name.c_str());
            EXPECT_STREQ("Hawks", nickname.c_str());
        }
        // With 60 cities the five largest are refused and cities 6 to 10 are drawn. With 40 the
        // distance isn't applied, and 1 to 5 come up, the team's own city among them.
        const int first = count > 50 ? 6 : 1;
        std::set<std::string> expected;
        for (int i = first; i < first + 5; ++i)
            expected.insert("City " + std::to_string(i));
        EXPECT_EQ(expected, names);
    }
}

TEST_F(TeamNames, FillRandomTeamGivesAWholeIdentity)
{
    write_nicknames("Redbirds\n");
    LEAGUE *league = league_of({1});
    TEAM *team = teams_of(loaded, *league)[0];
    team->nation_id = NATION_ID;
    EXPECT_FALSE(fill_random_team(nullptr, team));
    // The refusal comes before anything is written, as the unchanged name shows.
    EXPECT_FALSE(fill_random_team(league, team));   // no city in the nation
    EXPECT_STREQ("Team", team->name.c_str());
    add_cities(3);
    ASSERT_TRUE(fill_random_team(league, team));
    EXPECT_STREQ("Redbirds", team->nickname.c_str());
    EXPECT_EQ(std::string("City ") + std::to_string(team->city_id), team->name.c_str());
    // The number counts as the second word: City 2 gives C2.
    EXPECT_EQ("C" + std::to_string(team->city_id), team->abbr.c_str());
    EXPECT_NE(1u, team->background_color_id);
    // One park in the database means that the refused calls made none and the successful one made
    // the team's own.
    EXPECT_EQ(1, loaded.parks.count());
    ASSERT_NE(nullptr, loaded.get_park(team->park_id));
}

TEST_F(TeamNames, AddedTeamLeavesTheOtherTeamsTheirNames)
{
    write_nicknames("Hawks\nOwls\nBears\n");
    add_cities(60);
    LEAGUE *league = league_of({2});
    std::vector<TEAM *> teams = teams_of(loaded, *league);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i]->nation_id = NATION_ID;
        teams[i]->city_id = static_cast<int32_t>(i + 1);
        teams[i]->nickname.set("Kept");
    }
    // Adding a team through the league reaches the naming code by links that this call sets up.
    install_setup_area();
    TEAM *added = league->add_team(0, 0, 0);
    // The links are taken down before the first assertion, so a failed one can't leave them set
    // for later tests.
    reset_setup_team_identity_link();
    reset_setup_relocation_link();
    reset_setup_schools_link();
    reset_setup_weather_link();
    reset_setup_nations_link();
    reset_setup_new_game_link();
    reset_setup_new_game_database_link();
    ASSERT_NE(nullptr, added);
    for (const TEAM *team : teams) {
        EXPECT_STREQ("Team", team->name.c_str());
        // Kept is not in the nickname list, so a team that had been given a new nickname would
        // show it.
        EXPECT_STREQ("Kept", team->nickname.c_str());
        // A mark left behind would make a later naming pass skip this team.
        EXPECT_EQ(0, get_carried_over_mark(team));
    }
    // With 0 as its position rfind looks at the start alone, so this checks that the name begins
    // with City.
    EXPECT_EQ(0, std::string(added->name.c_str()).rfind("City ", 0));
    EXPECT_FALSE(added->nickname.is_empty());
}

}   // namespace
