// world_staff_retirements.cpp - the yearly retirements of coaches, scouts
// and the other staff, each followed by a new staff member of the kind,
// made from one of the year's retired players where one is left.
#include "model/world/world.h"

#include <algorithm>
#include <vector>

#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/coach_creation.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

constexpr int YOUNGEST_COACH_CANDIDATE = 35;
constexpr int OLDEST_COACH_CANDIDATE = 59;

bool is_candidate(const DATABASE &database, const COACH &coach, int32_t league_id)
{
    if (coach.retired || coach.deleted || coach.position == COACH_OWNER)
        return false;
    // A signed extension keeps him working.
    if (coach.league_id && coach.contract_extension_salary > 0)
        return false;
    if (league_id == 0)
        return coach.free_agent != 0;
    if (coach.league_id == league_id)
        return true;
    const LEAGUE *own = coach.league_id ? database.get_league(coach.league_id) : nullptr;
    return own && own->parent_league_id == league_id;
}

// Every older age adds its chance to those of the younger ones, each drawn.
bool retires_at_age(int age)
{
    bool retires = false;
    if (age > 60 && get_random_number(4) == 1)
        retires = true;
    if (age > 65 && get_random_number(3) == 1)
        retires = true;
    if (age > 70 && chance_in_100(50))
        retires = true;
    return retires || age > 75;
}

void write_staff_texts(WORLD &world, DATABASE &database, COACH &coach)
{
    VOND_STRING text(get_coach_type_text(coach.position, true).c_str());
    text.append(" ");
    text.append(coach.get_full_name(false));
    text.append(" retires.");
    const bool listed = coach.position == COACH_SCOUT ? world.use_scouts != 0 : world.use_coaches != 0;
    TEAM *team = coach.team_id ? database.get_team(coach.team_id) : nullptr;
    if (!team) {
        LEAGUE *league = coach.last_league_id ? database.get_league(coach.last_league_id) : nullptr;
        if (league && listed)
            league->add_all_transactions_txt_line(text.c_str());
        return;
    }
    const TEAM *parent = team->parent_team_id ? database.get_team(team->parent_team_id) : nullptr;
    if (world.use_coaches && (team->human_team || (parent && parent->human_team)))
        news_retirement_link.send_staff_retires_message(team, &coach);
    team->release_coach(&coach, false);
    coach.make_free_agent();
    if (listed)
        team->add_transaction_line(text.c_str(), true, true);
}

const LEAGUE *replacement_league(const WORLD &world, const DATABASE &database, const COACH &coach, int32_t league_id)
{
    if (const LEAGUE *league = league_id ? database.get_league(league_id) : nullptr)
        return league;
    if (const LEAGUE *league = coach.last_league_id ? database.get_league(coach.last_league_id) : nullptr)
        return league;
    if (const LEAGUE *league = database.get_main_league())
        return league;
    return world.leagues.count() > 0 ? world.leagues.get(0) : nullptr;
}

} // namespace

void WORLD::collect_coach_candidates()
{
    retiree_list.clear();
    if (!database)
        return;
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        if (!player || player->deleted || !player->retired || player->turned_coach)
            continue;
        player->age = static_cast<int16_t>(years_between(player->date_of_birth, current_date));
        if (player->age >= YOUNGEST_COACH_CANDIDATE && player->age <= OLDEST_COACH_CANDIDATE)
            retiree_list.add(player);
    }
}

void WORLD::retire_coaches(int32_t league_id)
{
    if (!database)
        return;
    collect_coach_candidates();
    // The staff of the table as the run begins: a replacement may take a
    // freed slot or join at the end, and he has not worked a year yet.
    struct CANDIDATE {
        COACH *coach;
        int32_t slot;
    };
    std::vector<CANDIDATE> candidates;
    int32_t first_free = -1;
    for (int32_t slot = 0; slot < database->coaches.count(); ++slot) {
        COACH *coach = database->coaches.get(slot);
        if (coach && is_candidate(*database, *coach, league_id))
            candidates.push_back({coach, slot});
        if (first_free < 0 && coach && coach->deleted)
            first_free = slot;
    }
    // Only this run frees slots while it lasts (a retiree without a major
    // league career), so the successors' free-slot search can start where
    // the last one ended, or at the slot just freed.
    struct SEARCH_FROM {
        DATABASE *database;
        ~SEARCH_FROM() { database->coach_slots_taken_below = -1; }
    } search_from{database};
    database->coach_slots_taken_below = first_free < 0 ? database->coaches.count() : first_free;
    for (const auto &[coach, slot] : candidates) {
        if (!retires_at_age(coach->age))
            continue;
        coach->retired = 1;
        coach->clear_offers();
        write_staff_texts(*this, *database, *coach);
        const uint8_t kind = coach->position;
        const LEAGUE *league = replacement_league(*this, *database, *coach, league_id);
        if (!coach->has_major_history(0)) {
            coach->deleted = 1;
            coach->free_picture();
            database->coach_slots_taken_below = std::min(database->coach_slots_taken_below, slot);
        }
        // The slot of a deleted coach may go to his successor: coach is
        // not touched after this.
        database->add_coach(create_coach(database, kind, league, kind != COACH_TEAM_TRAINER, false, nullptr));
    }
    retiree_list.clear();
}
