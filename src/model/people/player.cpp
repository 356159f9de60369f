// player.cpp - the player's construction, his lists and the small queries
// on his status.
#include "model/people/player.h"

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/contract_offer.h"
#include "model/world/database.h"
#include "utilities/string_ring.h"

namespace {

// Entries added each time a list is full: the per-game batting list grows
// fastest, the lists every game records into next.
constexpr int32_t GAME_BATTING_LINES_STEP = 64;
constexpr int32_t RECORDED_LINES_STEP = 32;

constexpr int MORALE_LEVEL_SCALE = 10;
constexpr int MORALE_LEVEL_OFFSET = 500;

// A designated player with more service than this cannot be taken in the
// Rule 5 draft.
constexpr int RULE5_MAX_DESIGNATED_SERVICE_YEARS = 3;

// A slot that gives null or a deleted game counts as no exhibition, so remove_exhibition_lines
// deletes a line only when the schedule positively shows an exhibition game.
bool is_exhibition_game(const OWNED_PTRARRAY<SCHEDULED_GAME> &schedule, int32_t game_id)
{
    if (game_id <= 0)
        return false;
    // Game 5 is read from slot 4. Ids of 0 or less have already returned, so the slot asked for is
    // never negative.
    const SCHEDULED_GAME *game = schedule.get(game_id - 1);
    return game && !game->deleted && game->game_type == GT_EXHIBITION;
}

// Deletes the lines of exhibition games, keeping the others in their order.
template <typename LINE>
void remove_exhibition_lines(OWNED_PTRARRAY<LINE> &lines, const OWNED_PTRARRAY<SCHEDULED_GAME> &schedule)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (line && is_exhibition_game(schedule, line->game_id))
            lines.remove(i);
    }
}

} // namespace

PLAYER::PLAYER()
    : batting_lines(RECORDED_LINES_STEP, 0),
      pitching_lines(RECORDED_LINES_STEP, 0),
      game_batting_lines(GAME_BATTING_LINES_STEP, 0),
      batter_vs_pitcher_lines(RECORDED_LINES_STEP, 0),
      at_bat_lines(RECORDED_LINES_STEP, 0),
      game_pitching_lines(RECORDED_LINES_STEP, 0),
      fielding_lines(RECORDED_LINES_STEP, 0)
{
    // The body runs after every member is initialised, so this copies the block's construction
    // values. It is a plain copy and does not follow later changes of values.
    value_block_copy = values;
}

// The lists delete their own elements; the offers stay with the offer table.
PLAYER::~PLAYER()
{
    clear_lists();
    // clear_lists leaves the scouting reports alone, so they need their own call.
    clear_scouting_reports();
}

void PLAYER::clear_lists()
{
    end_game_lines();   // the slots point into the lists
    for (OWNED_PTRARRAY<BASIC_BATTING_STATS> *lines :
         {&batting_lines, &batting_lines_2, &batting_lines_3, &game_batting_lines})
        lines->clear_elements();
    batter_vs_pitcher_lines.clear_elements();
    at_bat_lines.clear_elements();
    for (OWNED_PTRARRAY<BASIC_PITCHING_STATS> *lines :
         {&pitching_lines, &pitching_lines_2, &pitching_lines_3, &game_pitching_lines})
        lines->clear_elements();
    for (OWNED_PTRARRAY<BASIC_FIELDING_STATS> *lines : {&fielding_lines, &fielding_lines_2, &fielding_lines_3})
        lines->clear_elements();
    awards.clear_elements();
    streaks.clear_elements();
    league_leaders.clear_elements();
    events.clear_elements();
    // Only the pointers go: the offers are not marked withdrawn and best_contract_offer_id keeps
    // its value, unlike in withdraw_contract_offers.
    offers.clear();
    pitch_mix.clear();
    clear_real_fielding_ratings();
}

void PLAYER::clear_scouting_reports()
{
    scouting_reports.clear_elements();
}

void PLAYER::clear_real_fielding_ratings()
{
    real_fielding_ratings.clear_elements();
}

void PLAYER::clear_events()
{
    events.clear_elements();
}

void PLAYER::remove_unscheduled_game_lines(const OWNED_PTRARRAY<SCHEDULED_GAME> &schedule)
{
    remove_exhibition_lines(game_batting_lines, schedule);
    remove_exhibition_lines(game_pitching_lines, schedule);
}

void PLAYER::withdraw_contract_offers()
{
    best_contract_offer_id = 0;
    // The marks must be set before the list is emptied, as the offers are reached through it here.
    for (CONTRACT_OFFER *offer : offers)
        if (offer)
            offer->withdrawn = 1;
    offers.clear();
}

void PLAYER::reset_morale(int level, bool also_player_performance)
{
    // Level 50 gives 0, level 60 gives 100 and level 20 gives -300. The level is not
    // range-checked; the result fits 16 bits up to level 3326.
    morale = static_cast<int16_t>(level * MORALE_LEVEL_SCALE - MORALE_LEVEL_OFFSET);
    morale_player_role = 0;
    morale_team_performance = 0;
    morale_team_transactions = 0;
    if (also_player_performance)
        morale_player_performance = 0;
}

int PLAYER::count_awards(int32_t award_league_id, uint8_t award, int32_t year_limit) const
{
    int count = 0;
    for (int32_t i = 0; i < awards.count(); ++i) {
        const PLAYER_AWARD *entry = awards.get(i);
        // With awards of 2019, 2021 and 2023, a limit of 2021 counts two and a limit of 0 counts
        // all three.
        if (entry && entry->league_id == award_league_id && entry->award_id == award
            && (year_limit == 0 || entry->year <= year_limit))
            ++count;
    }
    return count;
}

bool PLAYER::is_on_open_waivers() const
{
    // The flag is needed beside the two zero tests, since a player who was never on waivers also
    // has no claim and no days left.
    return is_on_waivers && claimed_team_id == 0 && days_on_waivers_left == 0;
}

PLAYER *PLAYER::clear_waiver_status()
{
    is_on_waivers = 0;
    irrevocable_waivers = 0;
    days_on_waivers = 0;
    days_on_waivers_left = 0;
    claimed_team_id = 0;
    return this;
}

uint8_t PLAYER::get_position_or_role() const
{
    // A pitcher whose role is still 0 gives 0, not POSITION_PITCHER.
    return position == POSITION_PITCHER ? role : position;
}

bool PLAYER::is_rule5_draft_eligible() const
{
    if (is_on_secondary || is_on_dl60)
        return false;
    if (designated_for_assignment && mlb_service_years > RULE5_MAX_DESIGNATED_SERVICE_YEARS)
        return false;
    // One year is added to his service before the comparison: with 4 protected years, 3 years of
    // service qualify and 2 do not.
    return pro_service_years + 1 >= years_protected_from_rule_5;
}

const char *get_injury_name(const PLAYER &player, const OWNED_PTRARRAY<INJURY> &injuries)
{
    // The ring is static so that the returned pointer outlives the call; all players share its
    // slots, so a caller keeping the text longer must copy it.
    static STRING_RING<3> ring;
    VOND_STRING &name = ring.next();
    const INJURY *injury = player.injury_id >= 1 ? injuries.get(player.injury_id - 1) : nullptr;
    // The entry's own id is compared too, so a slot holding another injury's record does not lend
    // its name: injury_id 12 reads slot 11 and takes that name only if the record says 12.
    name = injury && injury->injury_record_id == player.injury_id ? injury->name : player.injury_text;
    if (name.is_empty())
        name = " ";
    return name.c_str();
}

// The loaded league's table; without a league every injury is named by its text.
const char *get_injury_name(const PLAYER &player)
{
    static const OWNED_PTRARRAY<INJURY> no_table;
    const DATABASE *database = app_state.database;
    return get_injury_name(player, database ? database->injury_types : no_table);
}
