// team_disabled_list.cpp - the disabled list and its 60-day form, rehab
// assignments with an affiliate, and the daily upkeep that puts injured
// players on the list and activates healed ones. A placement checks every
// slot it needs before it moves the player, so a refusal leaves him where
// he was.
#include "model/teams/team.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/ai_roster_upkeep.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/roster_placement.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "platform/scratch_loan.h"
#include "utilities/date_text.h"

namespace {

struct DISABLED_IDS_SCRATCH {
    std::vector<int32_t> ids;
    bool lent = false;
};
using DISABLED_IDS_LOAN = SCRATCH_LOAN<DISABLED_IDS_SCRATCH>;
constexpr uint32_t DISABLED_ID_FILTER_BITS = 1024;
// Word and bit together address id mod 1024. Id 1500 gives 476, which is word 7, bit 28, and 1500
// mod 64 is also 28 because 64 divides 1024. The unsigned cast keeps the index in range for a
// negative id.
constexpr uint64_t disabled_id_bit(int32_t id) { return uint64_t{1} << (static_cast<uint32_t>(id) % 64); }
constexpr size_t disabled_id_word(int32_t id) { return static_cast<uint32_t>(id) % DISABLED_ID_FILTER_BITS / 64; }

constexpr int SIXTY_DAYS = 60;
constexpr int DEFAULT_LIST_LENGTH = 15;
constexpr int DISABLED_LIST_EVENT_REGULAR_SEASON_ENDS = 13;
constexpr int16_t INJURY_OPEN_ENDED = 1000;
constexpr int REHAB_DAYS_PITCHER = 30;
constexpr int REHAB_DAYS_OTHER = 20;

// Null without a database or world. The day counts below then come out as 0.
const CALENDAR_DATE *disabled_list_today()
{
    const DATABASE *database = app_state.database;
    return database && database->world ? &database->world->current_date : nullptr;
}

// Days since the injury when its date is set and past, else 0.
int days_since_injury(const PLAYER &player)
{
    const CALENDAR_DATE *now = disabled_list_today();
    // A year of 1800 or earlier stands for a date that was never set.
    if (!now || player.dl_date.year <= 1800 || !player.dl_date.is_before(*now))
        return 0;
    return std::max(0, now->days_between(player.dl_date));
}

bool injury_date_is_past(const PLAYER &player) { return days_since_injury(player) > 0; }

int days_until(const CALENDAR_DATE &date)
{
    const CALENDAR_DATE *now = disabled_list_today();
    return now ? date.days_between(*now) : 0;
}

// The floor of 1 matters because the daily walk reads 0 days left as time served. The ceiling
// keeps the value within its single byte.
uint8_t clamp_days(int days) { return static_cast<uint8_t>(std::clamp(days, 1, 255)); }

int position_or_role(const PLAYER &player) { return player.position == 1 ? player.role : player.position; }

// The player joins the team from another team of its organization.
void take_into_team(TEAM *team, PLAYER *player)
{
    // The old holder is looked up through player->team_id, so this must run before set_team
    // overwrites it. Callers check for a free roster slot first, since nothing here reports a full
    // roster.
    if (TEAM *holder = find_roster_team(player->team_id))
        holder->remove_player_from_lists(true, player->player_id, true);
    if (!holds_roster_id(team->roster.read(), player->player_id))
        put_in_roster_slot(team->roster.edit(), player->player_id);
    player->set_team(team->team_id, team->team_id, team->league_id);
    player->free_agent = 0;
    player->changed = 1;
}

// A short placement near the end of an expanded regular season, or any in
// the playoffs, lets the team add one more replacement to its playoff roster.
bool in_replacement_window(const LEAGUE &league, bool sixty)
{
    if (league.league_state == LEAGUE_STATE_PLAYOFFS)
        return true;
    if (league.league_state != LEAGUE_STATE_REGULAR_SEASON || !league.rosters_expanded)
        return false;
    if (sixty)
        return true;
    const DATABASE *database = app_state.database;
    const LEAGUE_EVENT *season_end = database && database->world
        ? database->world->find_league_event(league.league_id, DISABLED_LIST_EVENT_REGULAR_SEASON_ENDS)
        : nullptr;
    // The comparison is strict: with a 15-day list, a season ending in 14 days opens the window
    // and one ending in 15 does not.
    return season_end && days_until(season_end->start_date) < league.rules_disabled_list_length;
}

void allow_playoff_replacement(TEAM *team, const PLAYER &player)
{
    // The allowance rises for any team, but only one handled by the computer picks its replacement
    // at once. For position 1 the role is passed instead of the position.
    ++team->playoff_replacements_allowed;
    if (team->computer_handles(0))
        ai_roster_upkeep_link.make_playoff_injury_replacement(team, position_or_role(player));
}

VOND_STRING short_list_text(const PLAYER &player, const char *list_words, int length)
{
    VOND_STRING text("Placed ");
    text.append(player_move_label(player));
    VOND_STRING words(list_words);
    // Only %n is filled in here, so 15 turns " on the %n-day disabled list" into " on the 15-day
    // disabled list". A %l stays in the text for the caller to replace.
    words.replace_all("%n", VOND_STRING(length).c_str());
    text.append(words);
    if (injury_date_is_past(player)) {
        text.append(", retroactive to ");
        text.append(get_date_text(2, player.dl_date));
        text.append(".");
    } else {
        text.append(".");
    }
    return text;
}

} // namespace

void TEAM::remove_from_40_man_roster(PLAYER *player)
{
    if (!player)
        return;
    // The flag is cleared even when he held no slot, so calling this for a player who is not on
    // the 40-man roster does no harm.
    const int slot = find_roster_slot(roster_40_man, player->player_id);
    if (slot >= 0)
        roster_40_man[slot] = 0;
    player->is_on_secondary = 0;
}

bool TEAM::transfer_to_60_day_dl(PLAYER *player)
{
    if (!player)
        return false;
    // An affiliate passes the request up, and the team without a parent does the work. The result
    // is false if the parent cannot be found.
    if (parent_team_id != 0) {
        TEAM *parent = get_parent_team();
        return parent && parent->transfer_to_60_day_dl(player);
    }
    // Room is needed only if he comes from another team, and it is checked before he loses his
    // 40-man place.
    if (player->team_id != team_id && !has_room_for(roster.read(), player->player_id))
        return false;
    remove_from_40_man_roster(player);
    if (player->team_id != team_id)
        take_into_team(this, player);
    player->is_on_dl60 = 1;
    const LEAGUE *league = find_roster_league(league_id);
    const int short_length = league ? league->rules_disabled_list_length : 0;
    // Days already served count toward the sixty. With a 15-day list and 10 days left he has
    // served 5, and 10 + 60 - 15 gives 55. Without a league the full 60 are added to what is left.
    player->injury_dl_left = static_cast<uint8_t>(std::clamp(player->injury_dl_left + SIXTY_DAYS - short_length, 0, 255));
    VOND_STRING text("Transferred ");
    text.append(player_move_label(*player));
    text.append(" to the 60-day DL.");
    add_transaction_line(text.c_str(), true, true);
    player->add_history_entry("Transferred to the 60-day DL.", HISTORY_GENERAL);
    return true;
}

bool TEAM::place_on_disabled_list(PLAYER *player, bool sixty)
{
    if (!player)
        return false;
    const int32_t id = player->player_id;
    // A player held by another team is normally placed by that team, on its own list. The
    // exception is a 60-day placement of someone on this team's 40-man roster, whom this team
    // takes in itself. The holder != this test stops the call from repeating on the same team.
    if (player->team_id != 0 && player->team_id != team_id && !(is_on_40_man_roster(id) && sixty)) {
        TEAM *holder = find_roster_team(player->team_id);
        return holder && holder != this && holder->place_on_disabled_list(player, sixty);
    }
    if (is_on_disabled_list(id, false))
        return false;
    // A short placement by a top-level team keeps or takes a 40-man place, so a full roster
    // refuses a player who is not on it. A 60-day placement needs no such place.
    if (parent_team_id == 0 && !is_on_40_man_roster(id) && is_40_man_roster_full() && !sixty)
        return false;
    const LEAGUE *league = find_roster_league(league_id);
    const bool holds_40_man_place = league && league->rules_secondary_roster_limit > 0 && parent_team_id == 0 && !sixty;
    // Everything that can refuse is tested by here; the steps below change the lists and no longer
    // return false. A roster slot is needed only when he comes from another team.
    if (!has_room_for(disabled_list, id) || (player->team_id != team_id && !has_room_for(roster.read(), id))
        || (holds_40_man_place && !has_room_for(roster_40_man, id)))
        return false;

    // Comes before the slots are filled below, so that the removal cannot undo them.
    remove_player_from_lists(false, id, true);
    if (player->team_id != team_id)
        take_into_team(this, player);
    if (holds_40_man_place) {
        put_in_roster_slot(roster_40_man, id);
        player->is_on_secondary = 1;
    }
    if (league && league->postseason_roster_rules && in_replacement_window(*league, sixty))
        allow_playoff_replacement(this, *player);
    put_in_roster_slot(disabled_list, id);
    player->is_on_dl = 1;
    player->rehab_days = 0;
    // Time since the injury counts as served. On a 15-day list, an injury 4 days old leaves 11
    // days, and one 20 days old gives -5, which clamp_days raises to 1.
    const int since = days_since_injury(*player);
    if (sixty) {
        player->injury_dl_left = clamp_days(SIXTY_DAYS - since);
        player->is_on_dl60 = 1;
        VOND_STRING text("Placed ");
        text.append(player_move_label(*player));
        text.append(" on the 60-day disabled list.");
        add_transaction_line(text.c_str(), true, true);
    } else {
        const int length = league ? league->rules_disabled_list_length : 0;
        player->injury_dl_left = clamp_days(length - since);
        player->is_on_dl60 = 0;
        add_transaction_line(short_list_text(*player, " on the %n-day disabled list", length).c_str(), true, true);
        // An affiliate's short placement is also logged with the parent, in a second text that
        // names the league so that the parent's log shows where it happened.
        if (TEAM *parent = parent_team_id != 0 ? get_parent_team() : nullptr) {
            VOND_STRING text = short_list_text(*player, " on the %l %n-day disabled list", length);
            text.replace_all("%l", league ? league->name.c_str() : "");
            parent->add_transaction_line(text.c_str(), false, false);
        }
    }
    player->designated_for_assignment = 0;
    player->designated_during_rehab = 0;
    return true;
}

bool TEAM::send_on_rehab(PLAYER *player)
{
    if (!player)
        return false;
    PTRARRAY affiliates;
    ai_team_link.get_affiliates_by_level(this, &affiliates);
    TEAM *rehab_team = nullptr;
    // Takes the first affiliate in the order given whose league is in its regular season or
    // playoffs and which has an active place free. A roster limit of 0 means no limit.
    for (int32_t i = 0; i < affiliates.count() && !rehab_team; ++i) {
        TEAM *affiliate = affiliates.get_as<TEAM>(i);
        const LEAGUE *league = affiliate ? find_roster_league(affiliate->league_id) : nullptr;
        if (!league
            || (league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_state != LEAGUE_STATE_PLAYOFFS))
            continue;
        if (league->rules_active_roster_limit == 0 || affiliate->count_active_roster() < league->rules_active_roster_limit)
            rehab_team = affiliate;
    }
    if (!rehab_team)
        return false;
    const bool pitcher = player->position == 1;
    const int most = pitcher ? REHAB_DAYS_PITCHER : REHAB_DAYS_OTHER;
    // The computer scales the stay with the injury: a length of 100 gives 70 / 14 + 5 = 10 days,
    // capped at 30 for pitchers and 20 for others. Any other team gets the full cap.
    const int days = computer_handles(0) ? std::min((player->injury_length - 30) / 14 + 5, most) : most;
    // The affiliate must accept him before this team lets go of him, so a refusal here leaves his
    // place and his rehab days unchanged.
    if (!rehab_team->add_player_if_missing(player))
        return false;
    player->rehab_days = static_cast<int16_t>(days);
    const VOND_STRING label = player_move_label(*player);
    VOND_STRING sent("Sent ");
    sent.append(label);
    sent.append(" to ");
    sent.append(level_and_link(*rehab_team));
    sent.append(" for injury rehab.");
    add_transaction_line(sent.c_str(), true, true);
    remove_player_from_lists(true, player->player_id, false);
    VOND_STRING received("Received ");
    received.append(label);
    received.append(" from ");
    received.append(level_and_link(*this));
    received.append(" for injury rehab.");
    rehab_team->add_transaction_line(received.c_str(), true, true);
    return true;
}

bool TEAM::activate_from_disabled_list(PLAYER *player, bool no_rehab)
{
    if (!player)
        return false;
    const int slot = find_roster_slot(disabled_list, player->player_id);
    if (slot < 0)
        return false;
    // The slot is emptied in place with 0; the later ids do not move up.
    disabled_list[slot] = 0;
    player->is_on_dl = 0;
    player->injury_dl_left = 0;
    VOND_STRING text("Activated ");
    text.append(player_move_label(*player));
    text.append(player->is_on_dl60 ? " from the 60-day disabled list." : " from the disabled list.");
    add_transaction_line(text.c_str(), true, true);
    // The long-list flag is still needed for the text above, so it is cleared only after this. The
    // rehab result is ignored: if no affiliate can take him, he is simply active here. The length
    // test also keeps the day formula in send_on_rehab from going below 5.
    if (!no_rehab && computer_handles(0) && player->injury_length > 30)
        send_on_rehab(player);
    player->is_on_dl60 = 0;
    if (parent_team_id == 0)
        player->was_on_dl = 1;
    mark_just_signed(this, player);
    return true;
}

void TEAM::update_disabled_list()
{
    if (parent_team_id != 0)
        get_roster();
    if (players.count() == 0)
        return;
    const LEAGUE *league = find_roster_league(league_id);
    if (!league)
        return;
    // A league rule of 0 falls back to 15 days, and this length sets the injury thresholds below.
    const int length = league->rules_disabled_list_length != 0 ? league->rules_disabled_list_length : DEFAULT_LIST_LENGTH;
    const bool replacements = league->postseason_roster_rules
        && (league->league_state == LEAGUE_STATE_PLAYOFFS
            || (league->league_state == LEAGUE_STATE_REGULAR_SEASON && league->rosters_expanded));
    // Each player's place on the organisation's disabled lists changes only
    // when the walk reaches him, so one look before the walk answers for all.
    // Kept between the days' walks; a walk inside a walk gets its own.
    static DISABLED_IDS_SCRATCH kept_disabled_ids;
    DISABLED_IDS_LOAN loan(kept_disabled_ids);
    std::vector<int32_t> &disabled = loan.get().ids;
    // The binary search below needs these ids in ascending order.
    get_organization_disabled_ids(&disabled);
    // Bit (id mod 1024) of each listed id: the lists are short, so a clear
    // bit answers most players (the healthy ones) without the search.
    uint64_t listed_bits[DISABLED_ID_FILTER_BITS / 64] = {};
    for (const int32_t id : disabled)
        listed_bits[disabled_id_word(id)] |= disabled_id_bit(id);
    // A set bit is only a maybe, since ids 5 and 1029 share one, so the search confirms it. A
    // clear bit is certain.
    const auto was_disabled = [&disabled, &listed_bits](const PLAYER &player) {
        const int32_t id = player.player_id;
        return (listed_bits[disabled_id_word(id)] & disabled_id_bit(id)) != 0
               && std::binary_search(disabled.begin(), disabled.end(), id);
    };
    // The walk reads the working list in place until it first acts on a
    // player; an act can change the list, so just before it the walk takes
    // a copy of the list as it stood and goes on over that. Most walks act
    // on nobody. An organisation's list fits, every minor league's teams
    // with it.
    INLINE_VECTOR<PLAYER *, 384> walk;
    const int32_t count = players.count();
    // Only the first call copies; later ones return at once. It must run before the first change,
    // while players still holds count entries in their old order, so that index at means the same
    // player in both lists.
    const auto before_acting = [this, &walk, count] {
        if (!walk.empty())
            return;
        for (int32_t i = 0; i < count; ++i)
            walk.push_back(players.get_as<PLAYER>(i));
    };
    for (int32_t at = 0; at < count; ++at) {
        PLAYER *player = walk.empty() ? players.get_as<PLAYER>(at) : walk[static_cast<size_t>(at)];
        if (!player)
            continue;
        const bool injured = player->injury_is_injured != 0;
        // A career-ending injury with no list days left leads to release, not another placement.
        // He is then taken out of players by pointer, and i-- rechecks the index that the next
        // entry moved into.
        if (injured && player->injury_dl_left == 0 && player->injury_career_ending) {
            before_acting();
            release_from_organization(player, true);
            for (int32_t i = 0; i < players.count(); ++i)
                if (players.get(i) == player)
                    players.remove(i--);
            if (replacements)
                allow_playoff_replacement(this, *player);
            continue;
        }
        if (injured && player->injury_dl_left == 0) {
            // Passed over are those already listed when the walk began, open-ended injuries,
            // players whose team_id is another team's, and, in a league without a parent, the
            // offseason and preseason.
            if (was_disabled(*player) || player->injury_left == INJURY_OPEN_ENDED || player->team_id != team_id
                || (league->parent_league_id == 0
                    && (league->league_state == LEAGUE_STATE_OFFSEASON || league->league_state == LEAGUE_STATE_PRESEASON)))
                continue;
            // With a 15-day list an ordinary injury needs more than 7 days left, because 15 / 2
            // rounds down, and a day-to-day one more than 15. A request sends him whatever the
            // length.
            const bool goes_on = (!player->injury_dtd_injury && player->injury_left > length / 2)
                || (player->injury_dtd_injury && player->injury_left > length) || player->dl_request;
            if (!goes_on)
                continue;
            before_acting();
            // The request is used up even if the placement is then refused.
            player->dl_request = 0;
            bool sixty = player->injury_left >= SIXTY_DAYS;
            // The season's end walks the world's whole schedule: asked only
            // where it can still send him to the long list.
            if (!sixty && league->rosters_expanded && league->postseason_roster_rules
                && league->league_state == LEAGUE_STATE_REGULAR_SEASON
                && player->injury_left - days_until(league->get_season_end_date()) > 7 * league->max_round)
                sixty = true;
            // The parent takes him itself only for a 60-day stay of someone on its 40-man roster.
            // Otherwise the request is short, and place_on_disabled_list hands it back to the team
            // that holds him.
            if (TEAM *parent = parent_team_id != 0 ? get_parent_team() : nullptr)
                parent->place_on_disabled_list(player, sixty && parent->is_on_40_man_roster(player->player_id));
            else
                place_on_disabled_list(player, sixty);
            mark_just_signed(this, player);
            continue;
        }
        // He must be healed, have no list days left and have been listed when the walk began. A
        // healed player with days left waits, and so does an injured one.
        if (was_disabled(*player) && player->team_id == team_id && !injured && player->injury_dl_left == 0) {
            before_acting();
            activate_from_disabled_list(player, false);
            mark_just_signed(this, player);
        }
    }
}
