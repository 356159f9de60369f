// team_changes.cpp - the coming real season's teams of a historical league.
#include "setup/historical/team_changes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>

#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/schedule_selection.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"
#include "setup/historical/db_entry.h"
#include "setup/historical/historical_folder.h"
#include "setup/presets/real_team_colors.h"
#include "setup/world/team_colors.h"
#include "setup/world/team_logos.h"
#include "utilities/game_random.h"

namespace {

// Brings a historical league's teams, divisions and rules in line with the coming real season.
// apply_historical_team_changes reads that year's lines from the teams file, matches them to teams
// by franchise id, and updates or creates each team. While doing so it collects team ids into six
// groups, from which the divisions are then rebuilt. The rebuild in turn finds the places of the
// new teams, which the schedule needs, so schedules come last. The smaller functions split names,
// convert park factors, give the season length and rename teams in pending transactions.
constexpr int NAME_WORDS = 6;

// The words of a text split at single blanks, counted from 1; two blanks
// in a row give an empty word.
std::vector<std::string> words_of(const std::string &text)
{
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return words;
}

// Compares the whole nickname gathered so far, not just its newest word. "Sox" asks for the word
// before it, but "Red Sox" no longer matches, so the walk stops there.
bool is_joined_word(const std::string &nickname)
{
    static constexpr const char *JOINED[] = {"Jays", "Citys", "Sox", "Caps", "Stockings", ".45's"};
    for (const char *word : JOINED)
        if (nickname == word)
            return true;
    return false;
}

}   // namespace

// False means the folder or file could not be opened or a line of the year was too short. A year
// that is not in the file gives true with an empty list, so callers must test both.
bool read_historical_team_lines(const char *folder_path, int32_t year,
                                std::vector<std::unique_ptr<CSV_FIELD_LIST>> *lines)
{
    lines->clear();
    FOLDER folder;
    if (!point_at_historical_folder(folder_path, &folder))
        return false;
    TEXT_FILE file;
    if (!file.open(folder, TEXT_FILE_READ, false, HISTORICAL_TEAMS_FILE))
        return false;
    std::vector<char> buffer(HISTORICAL_TEAMS_LINE_LIMIT + 1);
    while (file.read_line(buffer.data(), HISTORICAL_TEAMS_LINE_LIMIT + 1)) {
        VOND_STRING line(buffer.data());
        std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
        if (leading_number(get_csv_field(fields.get(), TEAM_FIELD_YEAR).c_str()) != year)
            continue;
        // Tested after the year, so a short line of another season does no harm. One of the wanted
        // season voids the whole read, and no partial list is left behind.
        if (fields->count() < 2) {
            lines->clear();
            return false;
        }
        const VOND_STRING &league_code = get_csv_field(fields.get(), TEAM_FIELD_LEAGUE);
        if (league_code.equals_text("AL") || league_code.equals_text("NL"))
            lines->push_back(std::move(fields));
    }
    return true;
}

// Walks back from the sixth word, adding words to the nickname until one stands on its own; the
// words before it form the city. For "Springfield Red Sox", "Sox" is joined, "Red" completes "Red
// Sox" and stops the walk at word 2, which leaves "Springfield". When the walk runs out without a
// stop, the city stays empty.
void split_historical_team_name(const char *full_name, std::string *city, std::string *nickname)
{
    // Null counts as an empty name. Because of the added blank, the fixed names below are compared
    // with a blank at their end.
    std::string text = std::string(full_name ? full_name : "") + " ";
    // Closes the gap in names such as "Colt 45 s", whose "s" would otherwise be taken as the whole
    // nickname.
    for (size_t at = text.find("45 s"); at != std::string::npos; at = text.find("45 s", at))
        text.replace(at, 4, "45s");
    city->clear();
    nickname->clear();
    // The walk would take "Anaheim" as the nickname here, and just "Rays" for the next fixed name.
    if (text == "Los Angeles Angels of Anaheim ") {
        *city = "Los Angeles";
        *nickname = "Angels";
        return;
    }
    if (text == "Tampa Bay Devil Rays ") {
        *city = "Tampa Bay";
        *nickname = "Devil Rays";
        return;
    }
    const std::vector<std::string> words = words_of(text);
    auto word = [&](int n) { return n >= 1 && n <= static_cast<int>(words.size()) ? words[n - 1] : std::string(); };
    int stop = 0;   // the word the walk stopped at; 0 when it ran out
    for (int n = NAME_WORDS; n >= 1; --n) {
        if (word(n).empty())
            continue;
        *nickname = word(n) + *nickname;
        if (is_joined_word(*nickname)) {
            *nickname = " " + *nickname;
            continue;
        }
        stop = n;
        break;
    }
    // A name of joined words only keeps no leading blank.
    if (!nickname->empty() && (*nickname)[0] == ' ')
        nickname->erase(0, 1);
    for (int n = 1; n < stop; ++n) {
        if (word(n).empty())
            continue;
        if (!city->empty())
            *city += " ";
        *city += word(n);
    }
}

// Halves the distance from 100: a field of 110 gives 1.05, and 90 gives 0.95.
double historical_park_factor(const VOND_STRING &field)
{
    return (leading_number(field.c_str()) + 100) / 200.0;
}

// The first limit that fits wins, so the limits must stay in rising order. 1919 comes first
// because it would otherwise fall under 1960 and get 154.
int historical_games_per_team(int32_t year)
{
    if (year == 1919)
        return 140;
    if (year <= 1871)
        return 30;
    if (year <= 1873)
        return 50;
    if (year <= 1878)
        return 60;
    if (year <= 1882)
        return 84;
    if (year == 1883)
        return 98;
    if (year <= 1885)
        return 112;
    if (year <= 1887)
        return 126;
    if (year <= 1892)
        return 154;
    if (year <= 1897)
        return 132;
    if (year <= 1899)
        return 154;
    if (year <= 1903)
        return 140;
    if (year <= 1960)
        return 154;
    return 162;
}

// Points moves that are still to come at the team's new id; without this they would name a team by
// a text it no longer carries. Moves up to the current date keep their old text. Empty references
// and empty old ids match nothing.
void retarget_historical_transactions(LEAGUE *league, const char *old_abbr, const char *old_historical_id,
                                      const char *new_text)
{
    if (!league || !league->world || !new_text)
        return;
    auto names_team = [&](const VOND_STRING &text) {
        return !text.is_empty() && ((old_abbr && *old_abbr && text.equals_text(old_abbr))
                                    || (old_historical_id && *old_historical_id && text.equals_text(old_historical_id)));
    };
    for (int32_t i = 0; i < league->historical_transactions.count(); ++i) {
        LEAGUE_HISTORICAL_TRANSACTION *move = league->historical_transactions.get(i);
        if (!move || !move->date.is_after(league->world->current_date))
            continue;
        if (names_team(move->from_team_ref))
            move->from_team_ref.set(new_text);
        if (names_team(move->to_team_ref))
            move->to_team_ref.set(new_text);
    }
}

namespace {

constexpr int GROUPS = 6;   // two sub-leagues of eastern, central and western

DATABASE *database_of_league(const LEAGUE *league)
{
    return league->world && league->world->database ? league->world->database : app_state.database;
}

// The USA is the default, with two Canadian cities as exceptions. An unknown nation, an empty city
// or a negative lookup result all end as city id 0.
void set_nation_and_city(WORLD *world, TEAM *team, const std::string &city)
{
    team->nation_id = world->get_usa_nation_id();
    if (city == "Toronto" || city == "Montreal")
        team->nation_id = world->get_nation_id_by_name("Canada");
    NATION *nation = team->nation_id > 0 ? world->get_nation(team->nation_id) : nullptr;
    team->city_id = !city.empty() && nation ? std::max<int32_t>(nation->get_city_id_by_name(city.c_str()), 0) : 0;
}

void set_park_factors(PARK *park, const CSV_FIELD_LIST *line)
{
    const double factor = historical_park_factor(get_csv_field(line, TEAM_FIELD_PARK_FACTOR));
    for (double PARK::*member : {&PARK::avg, &PARK::avg_l, &PARK::avg_r, &PARK::d, &PARK::t, &PARK::hr, &PARK::hr_r,
                                 &PARK::hr_l})
        park->*member = factor;
}

void new_looks(DATABASE *database, TEAM *team)
{
    set_real_team_colors(team);
    set_team_colors_from_nickname(team, database);
    create_random_team_logo(database, team);
    randomize_uniform_colors(team);
    team->make_chosen_colors_opaque();
}

// Groups 0 to 2 belong to the first sub-league and 3 to 5 to the second. "NL" with "W" gives 1 * 3
// + 2 = 5. Any division other than C or W counts as eastern, so a season without divisions fills
// one group per league.
int group_of(const CSV_FIELD_LIST *line)
{
    const int sub_league = get_csv_field(line, TEAM_FIELD_LEAGUE).equals_text("NL") ? 1 : 0;
    const VOND_STRING &division = get_csv_field(line, TEAM_FIELD_DIVISION);
    return sub_league * 3 + (division.equals_text("C") ? 1 : division.equals_text("W") ? 2 : 0);
}

}   // namespace

void apply_historical_team_changes(LEAGUE *league)
{
    DATABASE *database = league ? database_of_league(league) : nullptr;
    if (!database || !league->world || league->season_year > LAST_HISTORICAL_TEAM_CHANGES_SEASON)
        return;
    WORLD *world = league->world;
    const int32_t year = league->season_year + 1;
    std::vector<std::unique_ptr<CSV_FIELD_LIST>> lines;
    if (!read_historical_team_lines(league->historical_import_path.c_str(), year, &lines) || lines.empty())
        return;

    // Taken before new teams are created, so the later search for teams that left runs over the
    // old ones only.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t)
        teams.get_as<TEAM>(t)->expansion_team = 0;
    std::set<int32_t> present;
    std::vector<int32_t> groups[GROUPS];
    // Growable: a file may list more new teams than any fixed table holds.
    std::vector<TEAM *> new_teams;
    for (const auto &owned_line : lines) {
        const CSV_FIELD_LIST *line = owned_line.get();
        std::string city, nickname;
        split_historical_team_name(get_csv_field(line, TEAM_FIELD_NAME).c_str(), &city, &nickname);
        const char *team_id_text = get_csv_field(line, TEAM_FIELD_TEAM_ID).c_str();
        team_id_text = team_id_text ? team_id_text : "";
        TEAM *team = database->find_team_by_historical_franchise_id(
            get_csv_field(line, TEAM_FIELD_FRANCHISE_ID).c_str(), league->league_id, false);
        if (team) {
            const bool renamed = !team->name.equals_text(city.c_str()) || !team->nickname.equals_text(nickname.c_str());
            team->name.set(city.c_str());
            team->nickname.set(nickname.c_str());
            const std::string old_abbr = team->abbr.c_str() ? team->abbr.c_str() : "";
            const std::string old_id = team->historical_id.c_str() ? team->historical_id.c_str() : "";
            // Needs the old abbreviation and id, so it must run before the two are overwritten.
            retarget_historical_transactions(league, old_abbr.c_str(), old_id.c_str(), team_id_text);
            team->abbr.set(team_id_text);
            team->historical_id.set(team_id_text);
            set_nation_and_city(world, team, city);
            // An existing team gets new looks only when it has no logo and its name changed, while
            // a new team needs only to lack a logo.
            if (!find_team_logo(database, team, false) && renamed)
                new_looks(database, team);
            if (PARK *park = team->park_id > 0 ? database->get_park(team->park_id) : nullptr) {
                park->name.set(get_csv_field(line, TEAM_FIELD_PARK).c_str());
                set_park_factors(park, line);
                // The park grows only when it holds fewer people than the average attendance, and
                // then to one and a half times that. With an attendance of 20000, a park of 18000
                // compares 27000 with 30000 and is raised to about 30000; one of 25000 stays. The
                // 64-bit value is capped before the cast to int.
                const int64_t wanted = std::llround(league->rules_average_attendance * 1.5);
                if (std::llround(park->capacity * 1.5) < wanted)
                    park->capacity = round_up_money_amount(static_cast<int>(std::min<int64_t>(wanted, INT32_MAX)), false);
            }
        } else {
            auto created = std::make_unique<TEAM>(city.c_str(), team_id_text, nickname.c_str());
            created->historical_id.set(team_id_text);
            created->historical_franchise_id.set(get_csv_field(line, TEAM_FIELD_FRANCHISE_ID).c_str());
            created->background_color_id = 1;
            created->third_color_id = 2;
            created->text_color_id = 0;
            created->league_id = league->league_id;
            created->level = 1;
            set_nation_and_city(world, created.get(), city);
            created->expansion_team = 1;
            team = created.get();
            if (!find_team_logo(database, team, false))
                new_looks(database, team);
            // The database takes ownership, and the raw pointer taken above goes on pointing at
            // the same object. The team's id is read only after this call, and the park's id
            // likewise only after add_park.
            database->add_team(std::move(created));
            auto park = std::make_unique<PARK>();
            park->create_default_park(team->team_id, database);
            park->name.set(get_csv_field(line, TEAM_FIELD_PARK).c_str());
            set_park_factors(park.get(), line);
            PARK *added = park.get();
            database->add_park(std::move(park));
            team->park_id = added->park_id;
            added->set_weather_from_city(database);
            team->create_default_staff(false);
            replace_owner(team);
            if (league->parent_league_id == 0)
                league->compute_team_budgets(team, false, true);
            new_teams.push_back(team);
        }
        present.insert(team->team_id);
        const int group = group_of(line);
        team->sub_league_id = group / 3;
        groups[group].push_back(team->team_id);
    }

    // Teams that left: inactive, and their affiliates out of every league.
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        if (present.count(team->team_id))
            continue;
        team->deleted = 1;
        for (int32_t l = 0; l < world->leagues.count(); ++l) {
            LEAGUE *other = world->leagues.get(l);
            PTRARRAY affiliates;
            if (!other)
                continue;
            // The list is a separate array, so remove_team can change the league without
            // disturbing this loop.
            other->get_teams(&affiliates, true);
            for (int32_t a = 0; a < affiliates.count(); ++a)
                if (TEAM *affiliate = affiliates.get_as<TEAM>(a); affiliate->parent_team_id == team->team_id)
                    other->remove_team(affiliate->team_id);
        }
    }

    // The divisions rebuilt from the groups.
    std::vector<EXPANSION_TEAM_ENTRY> places;
    // Runs parallel to places: entry i there describes team i here, so both must be filled
    // together.
    PTRARRAY placed_new_teams;
    for (int s = 0; s < std::min<int32_t>(league->sub_league_count(), 2); ++s) {
        SUB_LEAGUE *sub_league = league->get_sub_league(s);
        sub_league->divisions.clear();
        if (s == 0 && year == 1973)
            sub_league->designated_hitter = 1;
        // The eastern group takes its division name only when the sub-league also has central or
        // western teams.
        const bool named_east = !groups[s * 3 + 1].empty() || !groups[s * 3 + 2].empty();
        static constexpr const char *NAMES[] = {"Eastern Division", "Central Division", "Western Division"};
        for (int g = 0; g < 3; ++g) {
            const std::vector<int32_t> &ids = groups[s * 3 + g];
            if (ids.empty())
                continue;
            auto division = std::make_unique<DIVISION>();
            // The count before the add serves as the id, so ids have no gaps: with no central
            // teams, the western division gets 1.
            division->division_id = sub_league->division_count();
            division->name.set(g == 0 && !named_east ? "" : NAMES[g]);
            for (int32_t id : ids) {
                division->add_team_id(id);
                TEAM *team = database->get_team(id);
                if (team && team->expansion_team) {
                    EXPANSION_TEAM_ENTRY entry;
                    entry.name.set(team->name.c_str());
                    entry.nickname.set(team->nickname.c_str());
                    entry.abbr.set(team->abbr.c_str());
                    // Packs both indexes into one number: division 1 of sub-league 1 becomes 101.
                    entry.target_division = s * 100 + division->division_id;
                    places.push_back(entry);
                    placed_new_teams.add(team);
                }
            }
            sub_league->divisions.add(std::move(division));
        }
    }

    // The era's rules for the coming season.
    if (year == 1901)
        league->expansion_protected_players = 25;
    league->rules_schedule_games_per_team = static_cast<uint16_t>(historical_games_per_team(year));
    if (year >= 1997)
        league->rules_schedule_inter_league = 1;
    for (int32_t l = 0; l < world->leagues.count(); ++l) {
        LEAGUE *child = world->leagues.get(l);
        if (!child || child->parent_league_id != league->league_id
            || !(child->league_state == LEAGUE_STATE_PRESEASON || child->league_state > 3))
            continue;
        // The floor is applied first and the two caps after it, so the caps win. Under a parent of
        // 162 games, a level 2 league with 120 is raised to 162 and cut to 140, and a level 5
        // league with 50 gets 60. Under a parent of 30, both get 30.
        const uint16_t floor = child->league_level < 5 ? league->rules_schedule_games_per_team : 60;
        uint16_t games = std::max(child->rules_schedule_games_per_team, floor);
        games = std::min<uint16_t>(games, 140);
        games = std::min(games, league->rules_schedule_games_per_team);
        child->rules_schedule_games_per_team = games;
        alter_schedule(child, true, false);
    }
    league->best_of[0] = 5;
    league->best_of[1] = 7;
    league->best_of[2] = 7;
    const SUB_LEAGUE *first = league->sub_league_count() > 0 ? league->get_sub_league(0) : nullptr;
    const int32_t first_divisions = first ? first->division_count() : 0;
    league->play_off_mode = (first_divisions >= 3 && first_divisions % 2 == 1)
                                    || (league->sub_league_count() == 1 && first_divisions == 1)
                                ? 1
                                : 0;
    league->setup_playoff_rounds();
    // The exceptions for the first round overwrite each other, so their order matters. With two
    // rounds or fewer, 1920 goes from 5 to 7 to 9, and 1975 from 5 to 7 and back to 5.
    if (league->max_round <= 2)
        league->best_of[0] = 7;
    if (year >= 1969 && year <= 1983)
        league->best_of[0] = 5;
    if (year == 1903 || (year >= 1919 && year <= 1921))
        league->best_of[0] = 9;
    if (year >= 1933) {
        league->allstar_game = 1;
        league->auto_schedule_allstar = 1;
    }

    // Waits until divisions, season length and playoff rules are final. Without new teams, this
    // function does not regenerate the league's own schedule.
    if (!new_teams.empty()) {
        league->reset_playoff_structure();
        league->regenerate_schedules(placed_new_teams, places, true);
    }
}
