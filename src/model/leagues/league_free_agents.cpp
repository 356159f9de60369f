// league_free_agents.cpp - the league's yearly crop of new free agents, the
// international free agents of a top league, and team renames inside the
// pending historical transactions.
#include "model/leagues/league.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league_log_records.h"
#include "model/links/news.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/creation_state.h"
#include "model/teams/roster_moves.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

// The upper half of a fresh draw: floor(100u) >= 50.
bool upper_half() { return !coin_flip(); }

// The new player as an unattached free agent.
void make_unattached(PLAYER *player)
{
    // The status is cleared before the flags are set, so that the clearing cannot undo them.
    clear_roster_status(player);
    player->free_agent = 1;
    player->draft_eligible = 0;
}

int count_minor_leagues(const WORLD &world, int32_t league_id)
{
    int count = 0;
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        // Inactive leagues and children of children do not count.
        const LEAGUE *league = world.leagues.get(i);
        if (league && !league->league_inactive && league->parent_league_id == league_id)
            ++count;
    }
    return count;
}

} // namespace

int LEAGUE::get_free_agents_per_team() const
{
    if (!world)
        return 2;
    const int minor_leagues = count_minor_leagues(*world, league_id);
    // A league without minor leagues gets 2 per team, one with three of them 5 * 4 = 20.
    int count = minor_leagues == 0 ? 2 : 5 * (1 + minor_leagues);
    const LEAGUE *parent = parent_league_id != 0 ? world->get_league(parent_league_id) : nullptr;
    // This rule comes last and replaces the number above, whatever it was: a child of a historical
    // league before 2010 without ghost players gets 6.
    if (parent && parent->historical_league && parent->historical_year < 2010 && !parent->allow_ghost_players)
        count = 6;
    return count;
}

void LEAGUE::create_free_agents()
{
    DATABASE *database = app_state.database;
    if (league_inactive || !database)
        return;
    const int per_team = get_free_agents_per_team();
    // The first fed league signs every new player at once; the second only
    // changes the draws.
    const bool first_fed = fed_league_id != 0;
    const bool second_fed = feeder_for_league_id != 0;

    PTRARRAY teams;
    get_teams(&teams, true);
    open_progress_bar_dialog("Please wait...", "Creating Free Agents", count_teams(-1));
    int32_t next_signer = 0;
    for (int32_t t = 0; t < teams.count(); ++t) {
        for (int n = 0; n < per_team; ++n) {
            uint8_t kind = 0;
            bool extra = false;
            // A league with neither feeder link gets kind 1 on two upper halves and plain kind 0
            // otherwise. With only the second link, kind stays 0 and extra needs three upper
            // halves or, put differently, every draw made. With the first link, kind stays 0 and
            // extra needs only the draw in the else branch. The draws stand before the flags in
            // both tests, so they are made even when the flag already decides.
            if (upper_half() && !first_fed) {
                if (upper_half() && !second_fed)
                    kind = 1;
                else
                    extra = second_fed && upper_half();
            } else {
                extra = first_fed && upper_half();
            }
            std::unique_ptr<PLAYER> created =
                create_player(0, database, kind, this, nullptr, extra, false, false, false);
            if (!created)
                continue;
            // The plain pointer is taken before the move below hands ownership to the database;
            // created is empty after that, and the remaining steps rely on player.
            PLAYER *player = created.get();
            make_unattached(player);
            database->add_player(std::move(created));
            database->scout_by_agency(player->player_id);
            if (first_fed && teams.count() > 0) {
                TEAM *signer = teams.get_as<TEAM>(next_signer);
                // Teams sign in turn: with three teams the order is 0, 1, 2, 0. The turn passes on
                // even if the signing fails, but not when no player was created.
                next_signer = (next_signer + 1) % teams.count();
                if (signer->sign_free_agent(player, nullptr, 0, false, false, false, false))
                    write_join_lines(signer, player);
            }
        }
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
    // Rosters are filled only after all signings, so the new players are already placed by then.
    if (first_fed)
        for (int32_t t = 0; t < teams.count(); ++t)
            teams.get_as<TEAM>(t)->fill_roster();
}

void LEAGUE::top_up_free_agents(int32_t wanted)
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    PTRARRAY free_agents;
    get_free_agents(&free_agents);
    // With 45 free agents and 60 wanted there are 15 attempts. A failed creation uses up its
    // attempt, so the loop always ends; a pool that is already large enough gets nobody.
    for (int32_t n = free_agents.count(); n < wanted; ++n) {
        std::unique_ptr<PLAYER> created = create_player(0, database, 0, this, nullptr, false, false, false, false);
        if (!created)
            continue;
        PLAYER *player = created.get();
        make_unattached(player);
        database->add_player(std::move(created));
        database->scout_by_agency(player->player_id);
    }
}

int LEAGUE::get_international_free_agent_count() const
{
    if (league_inactive || parent_league_id != 0 || international_free_agents == 0)
        return 0;
    // 30 teams give 6, which setting 1 turns into 2, setting 2 leaves, setting 3 makes 12 and any
    // higher one 30.
    int count = round_to_int(count_teams(-1) / 5.0);
    switch (international_free_agents) {
    case 1: count /= 3; break;
    case 2: break;
    case 3: count *= 2; break;
    default: count *= 5; break;
    }
    // Only counts of 4 or more are shifted at random, as the shift could use up a smaller one.
    if (count >= 4)
        count += get_random_number(5) - 3;
    return count;
}

void LEAGUE::create_international_free_agents()
{
    DATABASE *database = app_state.database;
    if (!database || !world || league_inactive || parent_league_id != 0 || international_free_agents == 0)
        return;
    // The count contains a random part, so it is asked for once and kept for both the progress bar
    // and the loop.
    const int count = get_international_free_agent_count();
    const CALENDAR_DATE today = world->current_date;
    VOND_STRING announcement;
    open_progress_bar_dialog("Please wait...", "Creating International Free Agents", count);
    for (int i = 0; i < count; ++i) {
        const int32_t nation_id = world->pick_random_nation(this->nation_id, true);
        NATION *nation = world->get_nation(nation_id);
        const uint8_t kind = get_random_number(5) == 1 ? CREATED_ADULT : CREATED_PRO;
        const bool high_tier = get_random_number(3) == 1;
        // Created from a nation and without a league, unlike the yearly free agents, which get
        // this league and no nation.
        std::unique_ptr<PLAYER> created =
            create_player(0, database, kind, nullptr, nation, false, false, false, high_tier);
        if (!created) {
            step_progress_bar_dialog();
            continue;
        }
        PLAYER *player = created.get();
        // The market wants players in their prime.
        if (player->age >= 36 || (kind == CREATED_PRO && player->age < 27)) {
            const int base = player->age >= 36 ? 30 : 28;
            CALENDAR_DATE born = player->date_of_birth;
            // In 2020 a draw of 2 gives the birth year 1990 with base 28, or 1988 with base 30.
            const int year = today.year - get_random_number(4) - base;
            born.year = static_cast<int16_t>(year);
            // Month and day are kept, so a 29 February may not exist in the new year; the day is
            // then set to 0.
            if (born.day > get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(born.month)))
                born.day = 0;
            player->date_of_birth = born;
            // The age is stored apart from the birth date and has to be brought into line with it.
            player->update_age(today);
        }
        make_unattached(player);
        player->draft_league_id = league_id;
        player->hidden = 0;
        player->years_protected_from_rule_5 = 4;
        database->add_player(std::move(created));
        database->scout_by_agency(player->player_id);

        VOND_STRING history("Entered the ");
        history.append(name);
        history.append(" as a free agent from ");
        history.append(nation ? nation->name.c_str() : "");
        history.append(".");
        player->add_history_entry(history.c_str(), HISTORY_GENERAL);

        // Each player adds one line to a single text, which goes out after the loop to the human
        // teams.
        announcement.append(roster_position_abbreviation(*player));
        announcement.append(" ");
        announcement.append(player->get_link_tag(true));
        announcement.append(" out of ");
        announcement.append(nation ? nation->name.c_str() : "");
        announcement.append("\n");
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();

    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        if (!team->human_team)
            continue;
        news_league_link.send_international_free_agents_message(team, announcement.c_str());
    }
}

void LEAGUE::rename_team_in_historical_transactions(const char *old_name, const char *old_nickname,
                                                     const char *new_text)
{
    if (!world || !new_text)
        return;
    // A null old name or nickname simply never matches, so a caller can give just one of them.
    auto matches = [&](const VOND_STRING &text) {
        return (old_name && text.equals_text(old_name)) || (old_nickname && text.equals_text(old_nickname));
    };
    for (int32_t i = 0; i < historical_transactions.count(); ++i) {
        LEAGUE_HISTORICAL_TRANSACTION *move = historical_transactions.get(i);
        // Only moves dated after today are changed; one dated today or earlier keeps the old name.
        if (!move || !move->date.is_after(world->current_date))
            continue;
        // The two sides are tested separately, so a move that names the team on both is changed on
        // both.
        if (matches(move->from_team_ref))
            move->from_team_ref = new_text;
        if (matches(move->to_team_ref))
            move->to_team_ref = new_text;
    }
}
