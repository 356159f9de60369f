// database_people_files.cpp - the record files of the teams, the coaches and
// the human managers: each loaded into an empty table with its repairs
// (levels and affiliate order, coaches released from teams they cannot
// hold, the active manager chosen or made from the local user), saved whole,
// and cleared with its log line.
#include "model/world/database.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/record_file_io.h"
#include "model/world/world.h"

namespace {

constexpr RECORD_FILE_KIND TEAMS_FILE = {"teams.dat", RECORD_KIND::TEAM, "load_teams", "Loading teams", false};
constexpr RECORD_FILE_KIND COACHES_FILE = {"coaches.dat", RECORD_KIND::COACH, "load_coaches", "Loading coaches",
                                           false};
constexpr RECORD_FILE_KIND MANAGERS_FILE = {"human_managers.dat", RECORD_KIND::HUMAN_MANAGER,
                                            "load_human_managers", "Loading human_managers", true};

// The year the local user's birth date is given for: a new manager is as old
// in the world's year as the user was then.
constexpr int32_t LOCAL_USER_REFERENCE_YEAR = 2008;

// The staff slots a coach may hold, in the order of the team's staff list.

// Not busy, type 0, target 0.
void drop_current_task(COACH *coach)
{
    coach->current_task.busy = 0;
    coach->current_task.type = 0;
    coach->current_task.data = 0;
}

// Takes the coach out of the team's staff (none when the team is missing),
// drops his current task and makes him a free agent. A repair while the file
// loads moves no money: the team is not charged the rest of his contract.
void release_coach(TEAM *team, COACH *coach)
{
    if (team)
        team->release_coach(coach, false);
    else
        drop_current_task(coach);
    coach->make_free_agent();
}

// A stored team id is kept only when it names a slot that holds a team.
int32_t existing_team_id(const DATABASE &database, int32_t team_id)
{
    return database.get_team(team_id) ? team_id : 0;
}

int32_t existing_league_id(const DATABASE &database, int32_t league_id)
{
    return database.get_league(league_id) ? league_id : 0;
}

// The local user's birth date in the world's year: moved by (world year -
// 2008) years, 29 February becoming 28 February in a common year; unset when
// the year would fall below 1.
CALENDAR_DATE moved_birth_date(const CALENDAR_DATE &birth_date, int32_t world_year)
{
    CALENDAR_DATE moved;
    const int32_t year = birth_date.year + (world_year - LOCAL_USER_REFERENCE_YEAR);
    if (!birth_date.is_set() || year <= 0)
        return moved;
    const int days_in_month = get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(birth_date.month));
    moved.set_date(CALENDAR_MONTH(birth_date.month), CALENDAR_YEAR(year),
                   CALENDAR_DAY(std::min<int>(birth_date.day, days_in_month)));
    return moved;
}

}   // namespace

// ---- Teams: levels from their leagues, affiliates in level order.

// A team whose colours were chosen gets them opaque; every team and league
// its logo, found or generated when missing and the logo flag asks for it.
void DATABASE::load_team_logos()
{
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get(i);
        if (team->deleted)
            continue;
        team->make_chosen_colors_opaque();
        if (team_logos_folder)
            team->create_logo(*team_logos_folder, logo_flag != 0);
    }
    if (!world || !league_logos_folder)
        return;
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (LEAGUE *league = world->leagues.get(i))
            league->create_logo(*league_logos_folder, logo_flag != 0);
}

bool DATABASE::load_teams()
{
    clear_teams();
    const bool loaded = load_record_file(league_folder.get(), TEAMS_FILE, teams, [this](TEAM *team) {
        if (!team->deleted)
            team->logo_needed = logo_flag;
        return true;
    });
    if (!loaded)
        return false;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get(i);
        if (const LEAGUE *league = get_league(team->league_id))
            team->level = league->league_level;
    }
    load_team_logos();
    for (int32_t i = 0; i < teams.count(); ++i)
        order_affiliates(teams.get(i));
    return true;
}

void DATABASE::settle_team_levels()
{
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get(i))
            if (const LEAGUE *league = get_league(team->league_id))
                team->level = league->league_level;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get(i))
            order_affiliates(team);
}

void DATABASE::order_affiliates(TEAM *team) const
{
    if (!team)
        return;
    std::vector<const TEAM *> affiliates;
    for (int32_t id : team->affiliate_team_ids)
        if (const TEAM *affiliate = get_team(id))
            affiliates.push_back(affiliate);
    std::stable_sort(affiliates.begin(), affiliates.end(), [](const TEAM *left, const TEAM *right) {
        if (left->level != right->level)
            return left->level < right->level;
        return left->team_id > right->team_id;
    });
    std::fill(std::begin(team->affiliate_team_ids), std::end(team->affiliate_team_ids), 0);
    for (size_t slot = 0; slot < affiliates.size(); ++slot)
        team->affiliate_team_ids[slot] = affiliates[slot]->team_id;
}

// The day's text buffers are never stored with content.
bool DATABASE::save_teams(LEAGUE_SAVE_WRITER *writer)
{
    for (int32_t i = 0; i < teams.count(); ++i) {
        if (TEAM *team = teams.get(i)) {
            team->day_transactions_text.set("");
            team->day_all_transactions_text.set("");
            team->day_league_all_transactions_text.set("");
            team->day_league_transactions_text.set("");
        }
    }
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, TEAMS_FILE, teams, world_date());
}

void DATABASE::clear_teams()
{
    add_to_log_file("clear_teams", "Closing team objects");
    teams.clear();
}

// ---- Coaches: ids that name nothing become 0; a coach his team cannot hold
// is released; every staff member takes his team's ids.

bool DATABASE::load_coaches()
{
    clear_coaches();
    const bool loaded = load_record_file(league_folder.get(), COACHES_FILE, coaches, [this](COACH *coach) {
        if (coach->team_id == 0)
            drop_current_task(coach);
        if (coach->free_agent && coach->team_id != 0)
            release_coach(get_team(coach->team_id), coach);
        coach->last_league_id = existing_league_id(*this, coach->last_league_id);
        coach->league_id = existing_league_id(*this, coach->league_id);
        coach->last_team_id = existing_team_id(*this, coach->last_team_id);
        coach->last_organization_id = existing_team_id(*this, coach->last_organization_id);
        coach->team_id = existing_team_id(*this, coach->team_id);
        coach->organization_id = existing_team_id(*this, coach->organization_id);
        return true;
    });
    if (!loaded)
        return false;
    for (int32_t i = 0; i < coaches.count(); ++i) {
        COACH *coach = coaches.get(i);
        for (auto offer = coach->offers.begin(); offer != coach->offers.end();) {
            coach->calc_offer_value(offer->get());
            const TEAM *team = get_team((*offer)->job_team_id);
            if ((*offer)->job_team_id != 0 && (!team || team->deleted))
                offer = coach->offers.erase(offer);
            else
                ++offer;
        }
        if (TEAM *team = get_team(coach->team_id); team && team->deleted)
            release_coach(team, coach);
    }
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get(i);
        for (int32_t TEAM::*slot : TEAM_STAFF_SLOTS) {
            COACH *coach = team->*slot > 0 ? get_coach(team->*slot) : nullptr;
            if (!coach)
                continue;
            if (!coach->free_agent && !team->deleted)
                coach->set_team(team->team_id, team->parent_team_id ? team->parent_team_id : team->team_id,
                                team->league_id);
            else
                release_coach(team, coach);
        }
    }
    return true;
}

bool DATABASE::save_coaches(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, COACHES_FILE, coaches, world_date());
}

void DATABASE::clear_coaches()
{
    add_to_log_file("clear_coaches", "Closing coaches objects");
    coaches.clear();
}

// ---- Human managers: the one the world names (else the first) is active;
// without any, one is made from the local user.

bool DATABASE::load_human_managers()
{
    clear_human_managers();
    int32_t position = 0;
    const bool loaded =
        load_record_file(league_folder.get(), MANAGERS_FILE, human_managers, [this, &position](HUMAN_MANAGER *manager) {
            ++position;
            if (manager->team_id > 0) {
                const TEAM *team = get_team(manager->team_id);
                if (team && manager->league_id == 0)
                    manager->league_id = team->league_id;
                if (!team)
                    manager->team_id = 0;
                else if (manager->organization_id == 0)
                    manager->organization_id = team->parent_team_id ? team->parent_team_id : team->team_id;
            }
            if (world && position == world->current_manager_id)
                active_human_manager = manager;
            return true;
        });
    if (!loaded)
        return false;
    if (!active_human_manager && human_managers.count() > 0)
        active_human_manager = human_managers.get(0);
    if (!active_human_manager)
        add_manager_from_local_user();
    select_current_league_and_team();
    return true;
}

void DATABASE::add_manager_from_local_user()
{
    const LOCAL_USER &user = app_state.local_user;
    auto manager = std::make_unique<HUMAN_MANAGER>();
    if (world)
        manager->nation_id = world->get_nation(user.nation_id) ? user.nation_id : world->get_usa_nation_id();
    manager->set_first_name(this, user.first_name.c_str());
    manager->set_last_name(this, user.last_name.c_str());
    if (world) {
        manager->date_of_birth = moved_birth_date(user.birth_date, world->current_date.year);
        if (manager->date_of_birth.is_set())
            manager->age = static_cast<int16_t>(years_between(manager->date_of_birth, world->current_date));
    }
    manager->use_password = 0;
    manager->needs_setup = 1;
    manager->new_key();
    HUMAN_MANAGER *added = manager.get();
    add_human_manager(std::move(manager));
    active_human_manager = added;
}

bool DATABASE::save_human_managers(LEAGUE_SAVE_WRITER *writer)
{
    LEAGUE_SAVE_WRITER in_place(league_folder.get());
    return save_record_file(writer ? *writer : in_place, MANAGERS_FILE, human_managers, world_date());
}

void DATABASE::clear_human_managers()
{
    add_to_log_file("clear_human_managers", "Closing human manager objects");
    active_human_manager = nullptr;
    selected_human_manager = nullptr;
    human_managers.clear();
}
