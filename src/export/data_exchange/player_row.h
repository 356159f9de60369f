// player_row.h - the columns of a player that players.csv and the roster
// file share, written and read in one place: identity (0 to 24), the true
// ratings (25 to 80) and personality, stuff and pitches (112 to 144).
#pragma once

#include <cstdint>

#include "export/data_exchange/exchange_csv.h"

class DATABASE;
class PERSON;
class PLAYER;
class WORLD;

// ---- Writing
// Person ID, deleted flag, Team ID, Team Name, LastName, FirstName, NickName;
// with by_organization the team is named by the organization's abbreviation
// (the main league model's form).
void add_person_start(EXCHANGE_ROW &row, const DATABASE &database, const PERSON &person, bool deleted_flag = false,
                      bool by_organization = false);
// DayOB to Weight.
void add_person_body(EXCHANGE_ROW &row, const DATABASE &database, const PERSON &person);
// Columns 0 to 24: the person's start, uniform number, body, bats, throws,
// position, service and options.
void add_player_identity(EXCHANGE_ROW &row, const DATABASE &database, const PLAYER &player, bool deleted_flag,
                         bool by_organization = false);
// Columns 25 to 80.
void add_player_true_ratings(EXCHANGE_ROW &row, const PLAYER &player);
// Columns 112 to 144.
void add_player_personality_and_pitches(EXCHANGE_ROW &row, const PLAYER &player);

// ---- Reading: an empty field leaves the value as it was.
template <typename VALUE> void read_if_set(const CSV_FIELD_LIST &row, int n, VALUE *value)
{
    if (!exchange_empty(row, n))
        *value = static_cast<VALUE>(exchange_long(row, n));
}
// Columns 4 to 6 through the names database.
void read_person_names(const CSV_FIELD_LIST &row, DATABASE *database, PERSON *person);
// A day not valid for the month and year, a month outside 1 to 12 and a
// negative year become 0; the age is whole years to the world's date.
void read_person_birth_date(const WORLD *world, PERSON *person, int32_t day, int32_t month, int32_t year);
// DayOB to Weight from column first on: the birth date, the nation (0 when
// the world has none of that id), the birth city within it (0 when not
// found), facial type, height and weight.
void read_person_body(const CSV_FIELD_LIST &row, int first, const WORLD *world, PERSON *person);
// Columns 18 to 20: bats and throws outside their range become 1; a
// position above 10 is a pitcher's role; a pitcher without a role gets 12.
void read_player_hands_and_position(const CSV_FIELD_LIST &row, PLAYER *player);
// Columns 25 to 80.
void read_player_true_ratings(const CSV_FIELD_LIST &row, PLAYER *player);
// Columns 112 to 144.
void read_player_personality_and_pitches(const CSV_FIELD_LIST &row, PLAYER *player);
// Columns 83 to 90 and 119 for a pitcher: the repertoires from the stuff,
// with use_expected the ratings from the expected line measured by the
// factors, and the stuff against each side from the split.
void read_expected_pitching(const CSV_FIELD_LIST &row, PLAYER *player, bool use_expected,
                            const LEVEL_ADJUSTMENT &factors);
// Columns 83 to 90 for a batter: his ratings from the expected line.
void read_expected_batting(const CSV_FIELD_LIST &row, PLAYER *player, const LEVEL_ADJUSTMENT &factors);
// After a row's current ratings: the development factors stored and the
// ratings rebuilt from them. A pitcher whose row and record give no pitch
// grades (no repertoire that makes any stuff) keeps the stuff and the split
// of stuff the row gave, as each repertoire's stuff would be 1.
void rebuild_ratings_from_factors(PLAYER *player);
// Season lines whose league no longer exists move to the league.
void move_lines_of_missing_leagues(PLAYER *player, const DATABASE &database, int32_t league_id);
// Out of his organization, if he has one, telling no one.
void release_from_organization(DATABASE *database, PLAYER *player, bool clear_contract);
