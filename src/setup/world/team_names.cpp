// team_names.cpp - cities, names, abbreviations and nicknames of fictional
// teams, and the identity of a single new or relocating team.
#include "setup/world/team_names.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "setup/world/new_world_builders.h"
#include "setup/world/team_colors.h"
#include "setup/world/world_completion.h"
#include "utilities/data_text_file.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"

namespace {

constexpr const char *NICKNAMES_FILE = "team_nick_names.txt";
constexpr size_t LONGEST_NICKNAME = 255;
// The mark of a team that keeps its city and nickname in a rebuild. get_random_team_nickname sets
// it back to 0, so cities must be given out before nicknames.
constexpr uint8_t NAMES_CARRIED_OVER = 100;
constexpr int MIDDLE_BUCKET_SIZE = 100;
// A hundred tries look for a free city; the last one takes what it draws.
constexpr int CITY_TRIES = 101;
// A bucket is used when it holds more than this, so at least six cities.
constexpr int SMALL_BUCKET = 5;
constexpr size_t NEAR_REFUSAL_CANDIDATES = 50;
constexpr int32_t NEAR_MILES = 75;
constexpr size_t ACCEPTED_CITIES = 5;

// The league's teams in structure order, from the database given.
std::vector<TEAM *> league_teams(const DATABASE *database, const LEAGUE &league)
{
    // Empty sub-leagues and divisions are passed over, and so are team ids the database does not
    // know. The list can therefore be shorter than the number of places in the structure.
    std::vector<TEAM *> teams;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d)
            if (const DIVISION *division = sub_league->get_division(d))
                for (int32_t t = 0; t < division->team_count(); ++t)
                    if (TEAM *team = database->get_team(division->get_team_id(t)))
                        teams.push_back(team);
    }
    return teams;
}

bool is_carried_over(const TEAM *team)
{
    return get_carried_over_mark(team) == NAMES_CARRIED_OVER;
}

// 0 stands for no nation, also when the city itself is null.
int32_t city_nation_id(const CITY *city)
{
    return city && city->nation ? city->nation->id : 0;
}

// Candidates of a league for a nation, largest first: the league's region's
// cities when it has one, else the nation's; cached for one call.
class CANDIDATE_CITIES {
public:
    // Keeps references, so world and league must outlive this object.
    CANDIDATE_CITIES(const WORLD &world, const LEAGUE &league) : world(world), league(league) {}

    const std::vector<CITY *> &of_nation(int32_t nation_id)
    {
        // A region's list does not depend on the nation, so one key, -1, serves all teams of such
        // a league.
        const int32_t key = league.region_id != 0 ? -1 : nation_id;
        auto found = lists.find(key);
        if (found != lists.end())
            return found->second;
        // The entry is made before it is filled, so an empty result is remembered too. Adding to a
        // std::map leaves its other entries in place, which keeps lists returned earlier valid.
        std::vector<CITY *> &list = lists[key];
        if (league.region_id != 0)
            world.get_region_cities(&list, world.get_region(league.region_id));
        else
            world.get_nation_cities_by_population(nation_id, &list);
        return list;
    }

private:
    const WORLD &world;
    const LEAGUE &league;
    std::map<int32_t, std::vector<CITY *>> lists;
};

// The bucket must not be empty; the callers see to that.
CITY *draw_from(const std::vector<CITY *> &bucket)
{
    return bucket[static_cast<size_t>(get_random_number(static_cast<int>(bucket.size())) - 1)];
}

// How many teams of the database hold each city: the test of every try,
// kept up to date as teams are named.
using CITY_HOLDERS = std::unordered_map<int32_t, int32_t>;

// Counts teams of the whole database, not just the league, so cities used by other leagues count
// as taken as well.
CITY_HOLDERS count_city_holders(const DATABASE &database)
{
    CITY_HOLDERS holders;
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (const TEAM *team = database.teams.get(i))
            ++holders[team->city_id];
    return holders;
}

// Near must not be empty, since it is the bucket used when the others are too small.
CITY *pick_team_city(const LEAGUE &league, const std::vector<CITY *> &near, const std::vector<CITY *> &middle,
                     const std::vector<CITY *> &far, const CITY_HOLDERS &holders)
{
    CITY *city = nullptr;
    for (int attempt = 1; attempt <= CITY_TRIES; ++attempt) {
        // A league with a parent draws from the far bucket one time in four and otherwise from the
        // middle one, so its teams land mostly in smaller places. A league without a parent stays
        // with the largest cities except for one draw in 50.
        if (league.parent_league_id != 0) {
            if (get_random_number(4) == 1 && far.size() > SMALL_BUCKET)
                city = draw_from(far);
            else if (middle.size() > SMALL_BUCKET)
                city = draw_from(middle);
            else
                city = draw_from(near);
        } else if (get_random_number(50) == 1 && middle.size() > SMALL_BUCKET) {
            city = draw_from(middle);
        } else {
            city = draw_from(near);
        }
        if (attempt == CITY_TRIES)
            break;   // the last try shares a city rather than leave the team without one
        // A city whose count has gone back to 0 is as free as one that was never listed.
        const auto held = holders.find(city->id);
        if (held == holders.end() || held->second == 0)
            break;
    }
    return city;
}

// The abbreviation is made last, from the name with its suffix: "Riverton HS" gives "RH". The
// team's nation follows the city when the city has one.
void name_team_after_city(const LEAGUE &league, TEAM *team, const CITY &city)
{
    team->name.set(city.name.c_str());
    if (league.league_level == 9)
        team->name.append(" College");
    else if (league.league_level == 10)
        team->name.append(" HS");
    team->city_id = city.id;
    if (const int32_t nation_id = city_nation_id(&city); nation_id != 0)
        team->nation_id = nation_id;
    make_team_abbreviation(team->name.c_str(), &team->abbr);
}

// False when the league's candidates cannot fill the near bucket: the
// remaining teams and the divisions stay as they are.
bool give_team_a_city(const DATABASE &database, const LEAGUE &league, TEAM *team, size_t team_count,
                      CANDIDATE_CITIES *candidates, CITY_HOLDERS *holders)
{
    const TEAM *parent = team->parent_team_id != 0 ? database.get_team(team->parent_team_id) : nullptr;
    // A team without a nation takes its parent team's, or else the league's, because the
    // candidates are looked up by nation.
    if (team->nation_id == 0)
        team->nation_id = parent && parent->nation_id != 0 ? parent->nation_id : league.nation_id;
    const std::vector<CITY *> &cities = candidates->of_nation(team->nation_id);
    // With 10 teams the 15 largest cities are near, the next 100 middle and the rest far.
    const size_t near_end = (3 * team_count) / 2;
    std::vector<CITY *> near, middle, far;
    for (size_t i = 0; i < cities.size(); ++i) {
        // In a region league a team with a parent gets cities of the parent's nation. Skipped
        // cities still count in i, so the bucket limits refer to the whole list and a bucket may
        // end up smaller.
        if (league.region_id != 0 && parent && city_nation_id(cities[i]) != parent->nation_id)
            continue;
        if (i < near_end)
            near.push_back(cities[i]);
        else if (i < near_end + MIDDLE_BUCKET_SIZE)
            middle.push_back(cities[i]);
        else
            far.push_back(cities[i]);
    }
    // Tested before the carried-over mark, so a team that would keep its city can stop the run as
    // well.
    if (near.empty())
        return false;
    if (is_carried_over(team))
        return true;
    CITY *city = pick_team_city(league, near, middle, far, *holders);
    // The old city is released after the pick, so the team's own city counts as taken and is not
    // drawn again before the last try. Both counts have to change around the renaming, which
    // replaces city_id.
    --(*holders)[team->city_id];
    name_team_after_city(league, team, *city);
    ++(*holders)[team->city_id];
    return true;
}

struct PLACED_TEAM {
    TEAM *team;
    double coordinate;
};

// Sorts the teams by position along the league's longer axis and deals them out to the divisions
// of their sub-league. Team ids are written over the existing places, so the size of each division
// stays the same.
void refill_divisions_by_geography(const DATABASE &database, LEAGUE *league, const std::vector<TEAM *> &teams)
{
    // The limits start outside any real coordinate, so the first located city replaces them. With
    // no located city the test below is false and the split is east to west.
    double smallest_latitude = 1000, largest_latitude = -1000;
    double smallest_longitude = 1000, largest_longitude = -1000;
    std::unordered_map<const TEAM *, const CITY *> located;
    for (TEAM *team : teams) {
        const CITY *city = database.world->get_city_of_nation(team->nation_id, team->city_id);
        if (!city)
            continue;
        located[team] = city;
        smallest_latitude = std::min(smallest_latitude, city->latitude);
        largest_latitude = std::max(largest_latitude, city->latitude);
        smallest_longitude = std::min(smallest_longitude, city->longitude);
        largest_longitude = std::max(largest_longitude, city->longitude);
    }
    // Latitude counts double: a spread of 10 degrees north to south against 18 east to west gives
    // 20 > 18, so the divisions run north to south.
    const bool north_to_south =
        2 * (largest_latitude - smallest_latitude) > largest_longitude - smallest_longitude;
    std::vector<PLACED_TEAM> sorted;
    for (TEAM *team : teams) {
        // A team without a found city keeps the coordinates it never had: 0.
        const auto city = located.find(team);
        const double coordinate = city == located.end() ? 0
                                  : north_to_south      ? city->second->latitude
                                                        : city->second->longitude;
        sorted.push_back({team, coordinate});
    }
    // Largest first puts the northern or eastern teams at the front, matching the order of the
    // division names below. Equal coordinates are settled by the higher team id, so the result
    // does not depend on the order of the structure.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PLACED_TEAM &left, const PLACED_TEAM &right) {
        if (left.coordinate != right.coordinate)
            return left.coordinate > right.coordinate;
        return left.team->team_id > right.team->team_id;
    });
    static const char *const TWO[2][2] = {{"Eastern Division", "Western Division"},
                                          {"Northern Division", "Southern Division"}};
    static const char *const THREE[2][3] = {{"Eastern Division", "Central Division", "Western Division"},
                                            {"Northern Division", "Central Division", "Southern Division"}};
    // north_to_south is used as the row number, 0 for east to west and 1 for north to south. It is
    // settled once for the whole league, so all sub-leagues are split the same way.
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        SUB_LEAGUE *sub_league = league->get_sub_league(s);
        if (!sub_league)
            continue;
        std::vector<int32_t> ids;
        for (const PLACED_TEAM &placed : sorted)
            if (placed.team->sub_league_id == s)
                ids.push_back(placed.team->team_id);
        const int32_t divisions = sub_league->division_count();
        // Runs on across the divisions: with ten teams and two divisions of five, the first gets
        // the first five ids and the second the rest.
        size_t next = 0;
        for (int32_t d = 0; d < divisions; ++d) {
            DIVISION *division = sub_league->get_division(d);
            if (!division)
                continue;
            // With any number of divisions other than two or three the names stay as they are.
            if (divisions == 2)
                division->name.set(TWO[north_to_south][d]);
            else if (divisions == 3)
                division->name.set(THREE[north_to_south][d]);
            for (int32_t t = 0; t < division->team_count() && next < ids.size(); ++t)
                *division->team_ids.get(t) = ids[next++];
        }
    }
}

}   // namespace

// Blank lines are left out and long ones cut to 255 characters. An empty pool means a missing file
// or one without names; the caller has to cope with both.
std::vector<std::string> read_team_nickname_pool()
{
    std::vector<std::string> pool;
    // Not read from here; it is built so that the folder exists.
    const FOLDER user_copies("$MYCUSTDATA/database", true);   // made when missing
    std::vector<std::string> lines;
    if (!read_data_text_lines("database", NICKNAMES_FILE, &lines))
        return pool;
    for (std::string &text : lines) {
        if (text.size() > LONGEST_NICKNAME)
            text.resize(LONGEST_NICKNAME);
        if (!text.empty())
            pool.push_back(std::move(text));
    }
    return pool;
}

namespace {

// One of the league's candidate cities for a single team, not within 75
// miles of a team of the league when there are many; null without any.
CITY *choose_single_city(const DATABASE &database, const LEAGUE &league, int32_t nation_id)
{
    // The list is used largest first, so the five accepted below are the largest that are far
    // enough away.
    std::vector<CITY *> cities;
    if (league.region_id != 0)
        database.world->get_region_cities(&cities, database.world->get_region(league.region_id));
    else
        database.world->get_nation_cities_by_population(nation_id, &cities);
    if (cities.empty())
        return nullptr;
    std::vector<const CITY *> league_cities;
    // With 50 candidates or fewer league_cities stays empty, nothing is too near and simply the
    // first five are accepted.
    if (cities.size() > NEAR_REFUSAL_CANDIDATES)
        for (const TEAM *team : league_teams(&database, league))
            if (const CITY *city = database.world->get_city_of_nation(team->nation_id, team->city_id))
                league_cities.push_back(city);
    std::vector<CITY *> accepted;
    for (CITY *candidate : cities) {
        if (accepted.size() == ACCEPTED_CITIES)
            break;
        const bool too_near = std::any_of(league_cities.begin(), league_cities.end(), [&](const CITY *city) {
            return CITY::get_distance(city, *candidate) < NEAR_MILES;
        });
        if (!too_near)
            accepted.push_back(candidate);
    }
    // When each candidate lies too near, distance is given up and the first five, or all if there
    // are fewer, are used. The list is not empty here, so the draw has something to choose from.
    if (accepted.empty())
        accepted.assign(cities.begin(), cities.begin() + static_cast<std::ptrdiff_t>(
                                                                std::min(cities.size(), ACCEPTED_CITIES)));
    return draw_from(accepted);
}

}   // namespace

// "New Haven" gives "NH", "Riverton" gives "RIV". From three words just the first two initials are
// taken. A blank at the very start or end does not count as a word break, and a text of one or two
// characters is used whole.
void make_team_abbreviation(const char *name, VOND_STRING *abbr)
{
    const std::string text = name ? name : "";
    const size_t blank = text.find(' ');
    if (text.size() > 2 && blank != std::string::npos && blank != 0 && blank + 1 < text.size())
        abbr->set((std::string(1, text[0]) + text[blank + 1]).c_str());
    else if (text.size() > 2)
        abbr->set(text.substr(0, 3).c_str());
    else
        abbr->set(text.c_str());
    abbr->to_upper();
}

// Names the teams one by one and then sorts them into divisions. The holder counts are made once
// and passed along, so a city given to one team is taken for the next.
void create_random_team_cities(DATABASE *database, LEAGUE *league)
{
    if (!database || !database->world || !league)
        return;
    const std::vector<TEAM *> teams = league_teams(database, *league);
    CANDIDATE_CITIES candidates(*database->world, *league);
    CITY_HOLDERS holders = count_city_holders(*database);
    // Teams already named keep their new cities when this stops early; the divisions are then not
    // refilled.
    for (TEAM *team : teams)
        if (!give_team_a_city(*database, *league, team, teams.size(), &candidates, &holders))
            return;
    refill_divisions_by_geography(*database, league, teams);
}

// With a nickname to fill, draws one and leaves the league alone, so it may repeat one in use.
// With null, it names all teams of the league except those carried over.
void get_random_team_nickname(DATABASE *database, LEAGUE *league, VOND_STRING *nickname)
{
    const std::vector<std::string> whole = read_team_nickname_pool();
    if (whole.empty()) {
        // The marks only last one rebuild: they go even without nicknames, or
        // a later renaming would pass the teams over.
        if (!nickname && database && league)
            for (TEAM *team : league_teams(database, *league))
                set_carried_over_mark(team, 0);
        return;
    }
    if (nickname) {
        nickname->set(whole[static_cast<size_t>(get_random_number(static_cast<int>(whole.size())) - 1)].c_str());
        return;
    }
    if (!database || !league)
        return;
    // Drawn nicknames are removed from this copy, so none is drawn twice before the list runs out:
    // with 30 nicknames and 32 teams, two are drawn from a fresh copy.
    std::vector<std::string> pool = whole;
    for (TEAM *team : league_teams(database, *league)) {
        if (is_carried_over(team)) {
            set_carried_over_mark(team, 0);
            continue;
        }
        if (pool.empty())
            pool = whole;   // more teams than nicknames: the file is drawn from again
        const size_t pick = static_cast<size_t>(get_random_number(static_cast<int>(pool.size())) - 1);
        team->nickname.set(pool[pick].c_str());
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Each output may be null and is then skipped. Without a league or a candidate city nothing is
// written, so callers should set their texts beforehand.
void make_random_team_name(int32_t league_id, VOND_STRING *name, VOND_STRING *abbr, VOND_STRING *nickname)
{
    DATABASE *database = app_state.database;
    LEAGUE *league = database && database->world ? database->world->get_league(league_id) : nullptr;
    if (!league)
        return;
    const CITY *city = choose_single_city(*database, *league, league->nation_id);
    if (!city)
        return;
    if (name)
        name->set(city->name.c_str());
    if (abbr)
        make_team_abbreviation(city->name.c_str(), abbr);
    if (nickname)
        get_random_team_nickname(database, league, nickname);
}

bool fill_random_team(LEAGUE *league, TEAM *team)
{
    DATABASE *database = app_state.database;
    if (!league || !team || !database || !database->world)
        return false;
    // Uses the nation the team has now; the league's nation replaces it further down. Nothing of
    // the team has changed yet if this fails.
    const CITY *city = choose_single_city(*database, *league, team->nation_id);
    if (!city)
        return false;
    // Passing the team's nickname asks for a single draw; null would rename the whole league.
    get_random_team_nickname(database, league, &team->nickname);
    team->name.set(city->name.c_str());
    make_team_abbreviation(team->name.c_str(), &team->abbr);
    team->nation_id = league->nation_id;
    team->city_id = city->id;
    // Name and nickname must be in place by now, since both the colours and the logo's file name
    // are made from them.
    set_team_colors_from_nickname(team, database);
    const int hitting = draw_park_rating();
    const int wall = draw_park_rating();
    // Half the time size balances hitting, so a hitting of 2 gives 4. A quarter of the time it is
    // 2 to 4, and otherwise it stays 0.
    int size = 0;
    if (coin_flip())
        size = 6 - hitting;
    else if (coin_flip())
        size = 1 + get_random_number(3);
    // Half the time 2 to 4, otherwise 1 to 5, which makes the middle values more common.
    const int capacity = coin_flip() ? 1 + get_random_number(3) : get_random_number(5);
    auto park = std::make_unique<PARK>();
    park->create_random_park(team->team_id, capacity, hitting, size, wall, true, database);
    // The database takes over the park and leaves the unique_ptr empty, so a plain pointer is kept
    // to read the id, which is taken after the park has been added.
    PARK *made = park.get();
    database->add_park(std::move(park));
    team->park_id = made->park_id;
    league->compute_team_budgets(team, false, true);
    team->get_roster();
    // The players' pictures are drawn again in the new colours.
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i); player && player->face) {
            player->face->person_picture_outdated = 1;
            player->face->profile_picture_outdated = 1;
        }
    return true;
}
