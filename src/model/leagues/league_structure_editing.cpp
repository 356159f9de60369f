// league_structure_editing.cpp - the structure editor's operations on a
// league (sub leagues, divisions, teams leaving or moving) and its dated
// notes and history erasing. Every change ends with the play-off set-up
// recomputed, so it always matches the new structure.
#include "model/leagues/league.h"

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {


// Every player of a dissolved team is released, then its lists are emptied.
void release_roster(TEAM *team, DATABASE *database)
{
    // A slot holding 0 is empty and is passed over. The ids are needed for the release calls, so
    // the slots are zeroed only after this loop.
    for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        if (const int32_t player_id = team->roster[slot])
            team->release_player(database->get_player(player_id), true, false);
    for (int32_t &slot : team->roster.edit())
        slot = 0;
    team->players.clear();
}

void release_staff(TEAM *team)
{
    PTRARRAY staff;
    team->get_staff(&staff);
    // The walk runs over a local list filled beforehand, so changes release_coach makes to the
    // team do not shift the entries still to be visited.
    for (int32_t i = 0; i < staff.count(); ++i)
        if (COACH *coach = staff.get_as<COACH>(i))
            team->release_coach(coach, true);
}

// The affiliate becomes a team of its own; the parent's slot is emptied.
void detach_affiliate(TEAM *parent, int slot, DATABASE *database)
{
    if (TEAM *affiliate = database->get_team(parent->affiliate_team_ids[slot]))
        if (affiliate->parent_team_id == parent->team_id)
            affiliate->parent_team_id = 0;
    parent->affiliate_team_ids[slot] = 0;
}

void detach_all_affiliates(TEAM *team, DATABASE *database)
{
    for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        if (team->affiliate_team_ids[slot] != 0)
            detach_affiliate(team, slot, database);
}

// Clears the parent's side of the link and leaves the team's own parent_team_id alone. That id is
// what finds the parent here, so a caller that wants it zeroed must do so afterwards, as move_team
// does.
void leave_parent(TEAM *team, DATABASE *database)
{
    if (TEAM *parent = database->get_team(team->parent_team_id))
        for (int slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
            if (parent->affiliate_team_ids[slot] == team->team_id)
                parent->affiliate_team_ids[slot] = 0;
}

// Roster players, staff and the human manager hold their own league_id, so changing the team's
// alone would leave them in the old league.
void set_people_league(TEAM *team, DATABASE *database, int32_t league_id)
{
    for (const int32_t player_id : team->roster)
        if (PLAYER *player = player_id ? database->get_player(player_id) : nullptr)
            player->league_id = league_id;
    PTRARRAY staff;
    team->get_staff(&staff);
    for (int32_t i = 0; i < staff.count(); ++i)
        if (COACH *coach = staff.get_as<COACH>(i))
            coach->league_id = league_id;
    if (HUMAN_MANAGER *manager = team->human_id ? database->get_human_manager(team->human_id) : nullptr)
        manager->league_id = league_id;
}

} // namespace

void LEAGUE::add_dated_note(const char *text, uint8_t change_kind, uint8_t change_value)
{
    auto note = std::make_unique<LEAGUE_NOTE>();
    // Without a world the note is still added, with its date left at the default.
    if (world)
        note->date = world->current_date;
    note->description.set(text);
    note->note_flag_a = change_kind;
    note->note_flag_b = change_value;
    league_notes.add(std::move(note));
}

// Taking the pointer by value means the caller has already given up ownership; league_notes itself
// is not touched here.
void LEAGUE::delete_note(std::unique_ptr<LEAGUE_NOTE> note)
{
    note.reset();
}

void LEAGUE::clear_history()
{
    histories.clear();
    accomplishments.clear();
    league_notes.clear();
    transactions.clear();
}

// Qualifiers and pairings go before the rounds are set up, so none chosen under the old structure
// carry over. Compound edits reach this several times, for instance once per team in
// remove_division.
void LEAGUE::reset_playoff_structure()
{
    clear_playoff_qualifiers();
    clear_playoff_pairings();
    setup_playoff_rounds();
}

void LEAGUE::remove_team_from_divisions(int32_t team_id)
{
    for (int32_t s = 0; s < sub_leagues.count(); ++s) {
        SUB_LEAGUE *sub_league = sub_leagues.get(s);
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            DIVISION *division = sub_league->get_division(d);
            // Walking backwards keeps the indexes still to be visited valid after a removal. With
            // ids 4, 9, 9 and team 9 leaving, index 2 goes, then index 1, and 4 stays. There is no
            // early exit, so duplicates go too.
            for (int32_t i = division->team_count() - 1; i >= 0; --i)
                if (division->get_team_id(i) == team_id)
                    division->team_ids.remove(i);
        }
    }
}

void LEAGUE::remove_team(int32_t team_id)
{
    // The id is taken out even if it names no team in the database. remove_division depends on
    // this, since its loop ends only when the division's list shrinks.
    remove_team_from_divisions(team_id);
    DATABASE *database = app_state.database;
    TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    if (team) {
        detach_all_affiliates(team, database);
        release_roster(team, database);
        release_staff(team);
        leave_parent(team, database);
        // The TEAM is marked rather than destroyed here, after its affiliates, people and parent
        // slot have been dealt with.
        team->deleted = 1;
    }
    first_year_player_draft.make_random_draft_order();
    reset_playoff_structure();
}

void LEAGUE::move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index,
                       int32_t division_index)
{
    DATABASE *database = app_state.database;
    TEAM *team = database && team_id > 0 ? database->get_team(team_id) : nullptr;
    LEAGUE *target = world ? world->get_league(target_league_id) : nullptr;
    DIVISION *division = target ? target->get_division(sub_league_index, division_index) : nullptr;
    if (!team || !division)
        return;   // nothing moves to a division that is not there

    // The target is checked before anything changes, so a bad index leaves the team where it was.
    // Removal must come before the add: when the target is this same league, the sweep would
    // otherwise take out the new entry as well. It drops ids but no divisions, so the division
    // pointer stays valid.
    remove_team_from_divisions(team_id);
    first_year_player_draft.make_random_draft_order();
    division->add_team_id(team_id);
    team->sub_league_id = sub_league_index;
    team->league_id = target->league_id;
    team->level = target->league_level;
    target->first_year_player_draft.make_random_draft_order();

    // A team entering a league that has a parent league gives up its own affiliates. One entering
    // a league without a parent instead leaves its parent team, if it has one, and keeps its
    // affiliates.
    if (target->parent_league_id != 0) {
        detach_all_affiliates(team, database);
    } else if (team->parent_team_id != 0) {
        leave_parent(team, database);
        team->parent_team_id = 0;
    }
    // Before the target's regular season the team starts with empty stats and results; from that
    // state on it brings them along.
    if (target->league_state < LEAGUE_STATE_REGULAR_SEASON) {
        team->clear_season_stats();
        team->clear_game_results();
    }
    set_people_league(team, database, target->league_id);
}

void LEAGUE::add_division(int32_t sub_league_index)
{
    if (SUB_LEAGUE *sub_league = get_sub_league(sub_league_index)) {
        auto division = std::make_unique<DIVISION>();
        division->division_id = sub_league->division_count() + 1;
        division->name.set("Division ");
        division->name.append_int(division->division_id);
        sub_league->divisions.add(std::move(division));
    }
    reset_playoff_structure();
}

void LEAGUE::remove_division(int32_t sub_league_index, int32_t division_index)
{
    SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    if (DIVISION *division = sub_league ? sub_league->get_division(division_index) : nullptr) {
        // remove_team takes the id out of the list, so index 0 holds the next team on each pass.
        // The teams are dissolved, not moved to another division.
        while (division->team_count() > 0)
            remove_team(division->get_team_id(0));
        // The array owns its divisions, so the division pointer must not be used after this.
        sub_league->divisions.remove(division_index);
    }
    reset_playoff_structure();
}

void LEAGUE::add_second_sub_league()
{
    if (sub_leagues.count() >= 2)
        return;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->sub_league_id = 1;
    sub_league->name.set("Sub League 2");
    sub_league->abbr.set("SL2");
    sub_leagues.add(std::move(sub_league));
    // With one sub league present, the new one sits at index 1, so it must be in the array before
    // this call can find it. The call also recomputes the play-offs.
    add_division(1);
}

void LEAGUE::remove_sub_league(int32_t sub_league_index)
{
    if (SUB_LEAGUE *sub_league = get_sub_league(sub_league_index)) {
        // Later divisions shift down after a removal, so index 0 is used until none is left. This
        // dissolves the teams before the sub league itself goes.
        while (sub_league->division_count() > 0)
            remove_division(sub_league_index, 0);
        sub_leagues.remove(sub_league_index);
    }
    // If the first of two was removed, the second has moved from index 1 to 0. Its own id and the
    // sub_league_id of its teams must follow, or they would still point to index 1.
    if (sub_leagues.count() == 1) {
        SUB_LEAGUE *remaining = sub_leagues.get(0);
        remaining->sub_league_id = 0;
        PTRARRAY teams;
        get_sub_league_teams(&teams, 0);
        for (int32_t i = 0; i < teams.count(); ++i)
            teams.get_as<TEAM>(i)->sub_league_id = 0;
    }
    // The recomputations made inside remove_division ran while this sub league was still in the
    // array, so another is needed now that it is gone.
    reset_playoff_structure();
}
