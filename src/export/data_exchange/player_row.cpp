// player_row.cpp - the player columns players.csv and the roster file share.
#include "export/data_exchange/player_row.h"

#include <algorithm>
#include <cmath>

#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/platoon_generation.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

namespace {

// Turns a player into exchange columns and back. The writing functions append fields one after
// another, so a column's number follows only from the order of the calls, while the reading
// functions use fixed numbers; a field moved on one side has to move on the other. Most reading
// goes through read_if_set, so the record's present values serve as defaults. The expected-line
// readers go on to derive ratings from a statistics line of 550 at-bats, starting from what the
// present ratings would produce.
constexpr double EXPECTED_LINE_VOLUME = 550;
constexpr double EXPECTED_LINE_BABIP = 0.298;

// The city of birth by id within the person's nation; one blank for none.
const char *birth_city_name(const DATABASE &database, const PERSON &person)
{
    const CITY *city = database.world ? database.world->get_city_of_nation(person.nation_id, person.city_of_birth_id)
                                      : nullptr;
    return city ? city->name.c_str() : " ";
}

const char *nation_name(const DATABASE &database, int32_t nation_id)
{
    return database.world ? database.world->get_nation_name(nation_id) : "";
}

// Adds six fields, which read_batting_set takes at offsets 0 to 5. With the first set at column
// 25, the second starts at 31 and the talent at 37.
void add_batting_set(EXCHANGE_ROW &row, const BATTING_RATING_SET &set)
{
    row.number(set.contact).number(set.gap).number(set.power).number(set.eye).number(set.strikeouts);
    row.number(set.babip);
}

void read_batting_set(const CSV_FIELD_LIST &row, int first, BATTING_RATING_SET *set)
{
    read_if_set(row, first, &set->contact);
    read_if_set(row, first + 1, &set->gap);
    read_if_set(row, first + 2, &set->power);
    read_if_set(row, first + 3, &set->eye);
    read_if_set(row, first + 4, &set->strikeouts);
    read_if_set(row, first + 5, &set->babip);
}

// Rounds to a rating from 1 to 255, so a side's stuff is never zero: 0.4 becomes 1, 127.6 becomes
// 128 and 300 becomes 255.
uint8_t stuff_byte(double value)
{
    if (value <= 0)
        return 1;
    return static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(value)), 1, 255));
}

} // namespace

void add_person_start(EXCHANGE_ROW &row, const DATABASE &database, const PERSON &person, bool deleted_flag,
                      bool by_organization)
{
    // The id written is team_id even when by_organization takes the name from organization_id, so
    // the two fields can refer to different teams.
    row.number(person.player_id).flag(deleted_flag).number(person.team_id);
    const VOND_STRING &team = by_organization ? database.get_team_abbr(person.organization_id)
                                              : database.get_team_name(person.team_id, true);
    row.text(trim_blanks(team.c_str()).c_str());
    row.text(person.get_last_name()).text(person.get_first_name()).text(person.get_nick_name());
}

// Adds ten fields. The nation and city names at offsets 4 and 6 are not read back;
// read_person_body uses the ids at 3 and 5.
void add_person_body(EXCHANGE_ROW &row, const DATABASE &database, const PERSON &person)
{
    row.number(person.date_of_birth.day).number(person.date_of_birth.month);
    row.number(person.date_of_birth.year);
    row.number(person.nation_id).text(nation_name(database, person.nation_id));
    row.number(person.city_of_birth_id).text(birth_city_name(database, person));
    row.number(person.facial_type).number(person.height).number(person.weight);
}

void add_player_identity(EXCHANGE_ROW &row, const DATABASE &database, const PLAYER &player, bool deleted_flag,
                         bool by_organization)
{
    // The start fills columns 0 to 6, the uniform number 7 and the body 8 to 17. That puts bats,
    // throws and position at 18 to 20, where read_player_hands_and_position expects them.
    add_person_start(row, database, player, deleted_flag, by_organization);
    row.number(player.uniform_number);
    add_person_body(row, database, player);
    // A pitcher is written as position 1 whatever his role; the role itself has no column here.
    row.number(player.bats).number(player.throws).number(player.position);
    row.number(player.mlb_service_days).number(player.secondary_service_days).number(player.pro_service_years);
    row.number(player.options_used);
}

void add_player_true_ratings(EXCHANGE_ROW &row, const PLAYER &player)
{
    const BATTING_RATINGS &batting = player.true_batting_ratings;
    add_batting_set(row, batting.vsl);
    add_batting_set(row, batting.vsr);
    add_batting_set(row, batting.talent);
    // Of the overall batting set only hp is written. The other overall values have no column and
    // must be derived again after reading.
    row.number(batting.overall.hp).number(batting.misc.hitter_type);
    row.number(player.running_ratings.speed).number(player.running_ratings.stealing);
    row.number(player.running_ratings.baserunning);
    row.number(batting.misc.bunt).number(batting.misc.bunt_for_hit);

    const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    // Stuff is missing from these three pairs because it is written later, beside the pitches,
    // from column 118 on.
    row.number(pitching.vsl.movement).number(pitching.vsl.control);
    row.number(pitching.vsr.movement).number(pitching.vsr.control);
    row.number(pitching.talent.movement).number(pitching.talent.control);
    row.number(pitching.overall.hp).number(pitching.overall.wild_pitch).number(pitching.overall.balk);
    row.number(pitching.misc.stamina).number(pitching.misc.hold).number(pitching.misc.ground_fly);
    row.number(pitching.misc.velocity);

    const FIELDING_RATING_SET &fielding = player.true_fielding_ratings;
    for (uint8_t value : {fielding.infield_range, fielding.infield_error, fielding.infield_arm,
                          fielding.turn_doubleplay, fielding.catcher_ability, fielding.catcher_arm,
                          fielding.outfield_range, fielding.outfield_error, fielding.outfield_arm})
        row.number(value);
    // Experience is indexed by position number, so slot 0 gets no column and positions 1 to 9 fill
    // columns 72 to 80.
    for (int position = 1; position <= 9; ++position)
        row.number(player.fielding_experience[position]);
}

void add_player_personality_and_pitches(EXCHANGE_ROW &row, const PLAYER &player)
{
    for (uint8_t value : {player.personality_greed, player.personality_loyalty, player.personality_play_for_winner,
                          player.personality_work_ethic, player.personality_intelligence, player.personality_leader})
        row.number(value);
    const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    // Stuff against each side has no column. read_expected_pitching works both out from the
    // overall stuff and this ratio.
    row.number(pitching.overall.stuff).decimal(player.rating_factors[SPLIT_RATIO_STUFF], 4);
    row.number(pitching.talent.stuff);
    // Writing and reading share EXCHANGE_PITCH_ORDER, so reordering that array changes what the
    // columns of existing files mean.
    for (PITCH pitch : EXCHANGE_PITCH_ORDER)
        row.text(pitch_rating_grade_text(pitching.pitches[pitch]));
    for (PITCH pitch : EXCHANGE_PITCH_ORDER)
        row.text(pitch_rating_grade_text(pitching.pitches_talent[pitch]));
}

void read_person_names(const CSV_FIELD_LIST &row, DATABASE *database, PERSON *person)
{
    // The names are passed on even when their fields are empty; there is no check like the one in
    // read_if_set.
    person->set_last_name(database, get_csv_field(&row, 4).c_str());
    person->set_first_name(database, get_csv_field(&row, 5).c_str());
    person->set_nick_name(get_csv_field(&row, 6).c_str());
}

void read_person_birth_date(const WORLD *world, PERSON *person, int32_t day, int32_t month, int32_t year)
{
    // Month and year are settled before the day, whose limit depends on both, and a month of 0
    // must not reach get_days_in_month. So 29 February 2001 keeps its month and year but gets day
    // 0.
    if (month < 1 || month > 12)
        month = 0;
    if (year < 0)
        year = 0;
    if (day < 1 || month == 0 || day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)))
        day = 0;
    person->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    int age = 0;
    // An age needs a complete date and a world; otherwise it is 0. The lower bound covers a birth
    // date later than the world's date.
    if (day && month && year && world)
        age = std::max(0, years_between(person->date_of_birth, world->current_date));
    person->age = static_cast<int16_t>(age);
}

void read_person_body(const CSV_FIELD_LIST &row, int first, const WORLD *world, PERSON *person)
{
    read_person_birth_date(world, person, exchange_long(row, first), exchange_long(row, first + 1),
                           exchange_long(row, first + 2));
    const int32_t nation_id = exchange_long(row, first + 3);
    person->nation_id = world && world->get_nation(nation_id) ? nation_id : 0;
    // The nation has to be stored first, because the city is looked up within person->nation_id,
    // not within the id from the row.
    const int32_t city_id = exchange_long(row, first + 5);
    person->city_of_birth_id = world && world->get_city_of_nation(person->nation_id, city_id) ? city_id : 0;
    read_if_set(row, first + 7, &person->facial_type);
    read_if_set(row, first + 8, &person->height);
    read_if_set(row, first + 9, &person->weight);
}

void read_player_hands_and_position(const CSV_FIELD_LIST &row, PLAYER *player)
{
    read_if_set(row, 18, &player->bats);
    // The range checks run even when the field was empty, so an invalid value already in the
    // record is corrected too.
    if (player->bats < 1 || player->bats > 3)
        player->bats = 1;
    read_if_set(row, 19, &player->throws);
    if (player->throws < 1 || player->throws > 2)
        player->throws = 1;
    // Read into a wide local because the column holds either a position or a role: 11 gives role
    // 11 with position 1, 7 stays position 7, and -2 is clamped to 0.
    int32_t position = player->position;
    read_if_set(row, 20, &position);
    if (position > 10) {
        player->role = static_cast<uint8_t>(position);
        position = 1;
    }
    player->position = static_cast<uint8_t>(std::clamp(position, 0, 10));
    // Together these two tests keep position and role in step: a pitcher ends with a role other
    // than 0, anyone else with role 0.
    if (player->position == 1 && player->role == 0)
        player->role = 12;
    if (player->position != 1)
        player->role = 0;
}

void read_player_true_ratings(const CSV_FIELD_LIST &row, PLAYER *player)
{
    BATTING_RATINGS &batting = player->true_batting_ratings;
    read_batting_set(row, 25, &batting.vsl);
    read_batting_set(row, 31, &batting.vsr);
    read_batting_set(row, 37, &batting.talent);
    read_if_set(row, 43, &batting.overall.hp);
    read_if_set(row, 44, &batting.misc.hitter_type);
    read_if_set(row, 45, &player->running_ratings.speed);
    read_if_set(row, 46, &player->running_ratings.stealing);
    read_if_set(row, 47, &player->running_ratings.baserunning);
    read_if_set(row, 48, &batting.misc.bunt);
    read_if_set(row, 49, &batting.misc.bunt_for_hit);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    // The counter gives each value its column, so the list must match add_player_true_ratings
    // entry by entry. It runs from 50 to 62; the fielding list continues at 63 and the experience
    // at 72.
    int pitching_column = 50;
    for (uint8_t *value : {&pitching.vsl.movement, &pitching.vsl.control, &pitching.vsr.movement, &pitching.vsr.control,
                           &pitching.talent.movement, &pitching.talent.control, &pitching.overall.hp,
                           &pitching.overall.wild_pitch, &pitching.overall.balk, &pitching.misc.stamina,
                           &pitching.misc.hold, &pitching.misc.ground_fly, &pitching.misc.velocity})
        read_if_set(row, pitching_column++, value);
    FIELDING_RATING_SET &fielding = player->true_fielding_ratings;
    int n = 63;
    for (uint8_t *value : {&fielding.infield_range, &fielding.infield_error, &fielding.infield_arm,
                           &fielding.turn_doubleplay, &fielding.catcher_ability, &fielding.catcher_arm,
                           &fielding.outfield_range, &fielding.outfield_error, &fielding.outfield_arm})
        read_if_set(row, n++, value);
    for (int position = 1; position <= 9; ++position)
        read_if_set(row, n++, &player->fielding_experience[position]);
}

void read_player_personality_and_pitches(const CSV_FIELD_LIST &row, PLAYER *player)
{
    int n = 112;
    for (uint8_t *trait : {&player->personality_greed, &player->personality_loyalty,
                           &player->personality_play_for_winner, &player->personality_work_ethic,
                           &player->personality_intelligence, &player->personality_leader})
        read_if_set(row, n++, trait);
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    read_if_set(row, 118, &pitching.overall.stuff);
    // The ratio is a fraction and is read on its own, since read_if_set goes through exchange_long
    // and would lose the decimals.
    if (!exchange_empty(row, 119))
        player->rating_factors[SPLIT_RATIO_STUFF] = exchange_double(row, 119);
    read_if_set(row, 120, &pitching.talent.stuff);
    // Current grades start at 121 and talent grades at 133, which fits only while PITCH_COUNT is
    // 12.
    for (int i = 0; i < PITCH_COUNT; ++i) {
        read_if_set(row, 121 + i, &pitching.pitches[EXCHANGE_PITCH_ORDER[i]]);
        read_if_set(row, 133 + i, &pitching.pitches_talent[EXCHANGE_PITCH_ORDER[i]]);
    }
}

void read_expected_pitching(const CSV_FIELD_LIST &row, PLAYER *player, bool use_expected,
                            const LEVEL_ADJUSTMENT &factors)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    PITCHING_RATES rates;
    // Fills the rates from the present overall ratings first, so an empty column of the expected
    // line keeps a value that agrees with them.
    convert_pitching_ratings_to_rates(static_cast<int>(EXPECTED_LINE_VOLUME), false, false, EXPECTED_LINE_BABIP,
                                      pitching.overall, &rates, *player);
    if (!exchange_empty(row, 83))
        rates.at_bats = exchange_long(row, 83);
    if (!exchange_empty(row, 84))
        rates.average = exchange_double(row, 84);
    // Columns 87 to 90 in this order. Columns 85 and 86 hold doubles and triples, which only
    // read_expected_batting uses.
    double *counts[] = {&rates.home_runs, &rates.walks, &rates.strikeouts, &rates.hit_by_pitch};
    for (int i = 0; i < 4; ++i) {
        if (!exchange_empty(row, 87 + i))
            *counts[i] = exchange_long(row, 87 + i);
    }
    // Current stuff is capped at the talent before either repertoire is made, so the current
    // pitches are not built from a higher stuff than the talent ones.
    pitching.overall.stuff = std::min(pitching.overall.stuff, pitching.talent.stuff);
    const double stuff = pitching.overall.stuff;
    player->generate_pitch_repertoire(&pitching.pitches_talent, false, 0, false, false, pitching.talent.stuff);
    player->generate_pitch_repertoire(&pitching.pitches, false, 0, false, false, stuff);
    if (use_expected) {
        // The factors work the opposite way to read_expected_batting: with a home run factor of
        // 1.25, 20 home runs become 16 here and 25 there. Strikeouts are reversed in the same
        // manner, multiplied here and divided there.
        rates.home_runs /= factors.home_runs;
        rates.walks /= factors.walks;
        rates.hit_by_pitch /= factors.hit_by_pitch;
        rates.strikeouts *= factors.strikeouts;
        // The conversion gets a copy, so nothing it does to the pitches reaches the repertoire
        // made above. The overall stuff is put back afterwards for the same reason.
        PITCH_SET pitches = pitching.pitches;
        convert_pitching_rates_to_ratings(*player, rates, &pitching.overall, &pitches);
        pitching.overall.stuff = static_cast<uint8_t>(stuff);
        generate_pitching_platoon_splits(player, true, false);
    }
    const double split = exchange_double(row, 119);
    // Solves overall = w * vsr + (1 - w) * vsl for vsl, where vsr = vsl * split and w is 0.75 for
    // throws 2, otherwise 0.55. With stuff 100, split 0.9 and throws 1 the divisor is 0.945, so
    // vsl is 106 and vsr, taken from the rounded vsl, is 95. This comes after the platoon splits,
    // so the row's split decides the stuff.
    const double divisor = player->throws == 2 ? 0.75 * split + 0.25 : 0.55 * split + 0.45;
    const double vsl = divisor != 0 ? stuff / divisor : 0;
    pitching.vsl.stuff = stuff_byte(vsl);
    pitching.vsr.stuff = stuff_byte(pitching.vsl.stuff * split);
}

void read_expected_batting(const CSV_FIELD_LIST &row, PLAYER *player, const LEVEL_ADJUSTMENT &factors)
{
    BATTING_RATINGS &batting = player->true_batting_ratings;
    BATTING_RATES rates;
    // The conversion to rates works on a copy, which leaves the overall set untouched until the
    // adjusted rates are converted back into it.
    BATTING_RATING_SET ratings = batting.overall;
    convert_batting_ratings_to_rates(*player, &rates, &ratings, static_cast<int>(EXPECTED_LINE_VOLUME), false);
    if (!exchange_empty(row, 83))
        rates.at_bats = exchange_long(row, 83);
    if (!exchange_empty(row, 84))
        rates.average = exchange_double(row, 84);
    // The order is that of columns 85 to 90; a changed order would put a count into the wrong rate
    // without any error.
    double *counts[] = {&rates.doubles, &rates.triples, &rates.home_runs, &rates.walks, &rates.strikeouts,
                        &rates.hit_by_pitch};
    for (int i = 0; i < 6; ++i) {
        if (!exchange_empty(row, 85 + i))
            *counts[i] = exchange_long(row, 85 + i);
    }
    rates.average *= factors.hits;
    rates.babip *= factors.hits;
    rates.hits *= factors.hits;
    rates.doubles *= factors.extra_bases;
    rates.triples *= factors.extra_bases;
    rates.home_runs *= factors.home_runs;
    rates.walks *= factors.walks;
    rates.hit_by_pitch *= factors.hit_by_pitch;
    rates.strikeouts /= factors.strikeouts;
    convert_batting_rates_to_ratings(&rates, &batting.overall);
    // The conversion fills only the overall set, so the split has to come after it.
    player->split_overall_ratings();
}

void rebuild_ratings_from_factors(PLAYER *player)
{
    PITCHING_RATINGS &pitching = player->true_pitching_ratings;
    // Both answers and the copy are taken before the rebuild. As pitching is a reference into the
    // player, only a real copy still holds the row's values afterwards.
    const bool has_pitches = compute_stuff_from_pitches(*player, pitching.pitches, false) > 1;
    const bool has_talent_pitches = compute_stuff_from_pitches(*player, pitching.pitches_talent, false) > 1;
    const PITCHING_RATINGS given = pitching;
    player->store_rating_factors(false);
    player->compute_ratings_from_potential();
    // Current and talent stuff are restored independently: a pitcher with talent grades alone
    // keeps the row's current stuff but takes the rebuilt talent stuff.
    if (!has_pitches) {
        pitching.overall.stuff = given.overall.stuff;
        pitching.vsl.stuff = given.vsl.stuff;
        pitching.vsr.stuff = given.vsr.stuff;
    }
    if (!has_talent_pitches)
        pitching.talent.stuff = given.talent.stuff;
}

void move_lines_of_missing_leagues(PLAYER *player, const DATABASE &database, int32_t league_id)
{
    // His lines may now belong to another league than the one he was judged in.
    player->drop_held_season_judgement();
    for (int32_t i = 0; i < player->batting_lines.count(); ++i) {
        BASIC_BATTING_STATS *line = player->batting_lines.get(i);
        // Only the league id changes. The line keeps its figures and is not merged with one the
        // player may already have in that league.
        if (line && !database.get_league(line->league_id))
            line->league_id = league_id;
    }
    for (int32_t i = 0; i < player->pitching_lines.count(); ++i) {
        BASIC_PITCHING_STATS *line = player->pitching_lines.get(i);
        if (line && !database.get_league(line->league_id))
            line->league_id = league_id;
    }
}

void release_from_organization(DATABASE *database, PLAYER *player, bool clear_contract)
{
    // Goes by organization_id, not team_id; when no team is found for it, nothing happens.
    if (TEAM *team = database->get_team(player->organization_id))
        team->release_player(player, clear_contract, false);
}
