// rookie_import.cpp - the year's new players of a historical league: its
// rookies onto their teams or free agency at the season start, or into the
// amateur draft pool (a year younger), drawn from all eras when asked; then
// their fielding ratings, values, scouting and photos.
#include <algorithm>
#include <string>
#include <vector>

#include "history_import/historical_importer_base.h"
#include "history_import/players/historical_person.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/body_generation.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"

namespace {

// Turns rows of the historical database into players of one league, started by
// import_rookie_players, which looks up the league, gathers its teams and picks one of two routes:
// random draws, or the rows as loaded. Both routes build a player, move his birth year to fit the
// game's calendar and pass him through settle_rookie, which also appends him to a shared list.
// That list then drives ratings, values, scouting and pictures. A flag of 0 means the draft pool,
// any other value the season start. Both routes leave their progress dialog open for
// import_rookie_players to close.
constexpr int DRAWN_AGAIN_PRONENESS = 50;
constexpr int YOUNGEST_ROOKIE_AGE = 16;
constexpr int ROOKIE_AGE_FLOOR = 22;
constexpr int COLLEGE_AGE = 20;


// A rookie prone to injury beyond the import's share draws it again.
void redraw_proneness(PLAYER *player)
{
    if (player->prone_overall > DRAWN_AGAIN_PRONENESS)
        generate_injury_proneness(player, false);
}

}   // namespace

std::string rookie_picture_name(const char *first_name, const char *last_name)
{
    // A null name counts as empty. "J.D." and "De Long" become "jd_de_long": lower case first,
    // then periods dropped, then spaces turned into underscores.
    std::string name = lower_cased((std::string(first_name ? first_name : "") + "_" + (last_name ? last_name : "")).c_str());
    std::erase(name, '.');
    std::replace(name.begin(), name.end(), ' ', '_');
    // make_valid_file_name edits a C string in place, so it gets a writable copy with its own
    // terminator.
    std::vector<char> text(name.begin(), name.end());
    text.push_back('\0');
    make_valid_file_name(text.data(), false);
    return text.data();
}

void HISTORICAL_IMPORTER_BASE::settle_rookie(const LEAGUE &league, PLAYER *player, TEAM *team, int flag,
                                             std::vector<PLAYER *> *created)
{
    created->push_back(player);
    player->free_agent = 1;
    // Draft entrants stop here: they stay free agents tied to this league's draft, with no signing
    // and no Rule 5 protection set.
    if (flag == 0) {
        player->draft_eligible = 1;
        player->draft_league_id = league.league_id;
        return;
    }
    // With no team, or when the league wants its rookies unsigned, he simply remains the free
    // agent he was marked as above.
    if (!league.import_rookies_as_free_agents && team)
        team->sign_free_agent(player, nullptr, 0, false, true, true, true);
    player->draft_eligible = 0;
    player->years_protected_from_rule_5 = static_cast<int16_t>(player->age > 18 ? 4 : 5);
}

void HISTORICAL_IMPORTER_BASE::import_random_rookies(LEAGUE &league, const PTRARRAY &teams, int flag,
                                                     std::vector<PLAYER *> *created)
{
    const int32_t year = import_year();
    const CALENDAR_DATE today = database->world->current_date;
    league.first_year_player_draft.make_player_pool();
    // The pool must be made first, because its size is subtracted. With 30 teams, 20 rounds and 45
    // players in the pool, 600 - 45 = 555 are drawn. A negative count skips the loop, and the
    // dialog length is held at 0.
    const int32_t count =
        league.count_teams(-1) * league.draft_generate_rounds - league.first_year_player_draft.pool.count();
    open_progress_bar_dialog("Please wait...", "Importing Players", std::max(count / 4, 0));
    for (int32_t i = 0; i < count; ++i) {
        const int picked = pick_random_row([](const HISTORICAL_ROW &) { return true; });
        if (picked < 0)
            break;
        // The row is copied before the erase, which would invalidate a reference to it. Erasing it
        // keeps the same row from being drawn twice.
        const HISTORICAL_ROW row = master_rows[static_cast<size_t>(picked)];
        master_rows.erase(master_rows.begin() + picked);
        PLAYER *player = build_into_database(row, true, true);
        // Moves his ratings year onto the import year. Ratings from 1955 imported for 2001 shift
        // his birth by 46 years, or by 47 for the draft, which makes him a year younger.
        shift_historical_birth_year(player, year - player->ratings_stats_year + (flag == 0 ? 1 : 0));
        player->age = historical_age_on(player->date_of_birth, first_of_year(year));
        // When the league plays another year than the imported one, his age is kept and the birth
        // year rebuilt from it: age 22 in season 2030 gives 2008.
        if (league.season_year != year) {
            set_historical_birth_year(player, league.season_year - player->age);
            player->age = historical_age_on(player->date_of_birth, today);
        }
        // An age of 16 or less is replaced by a birth year 22 years before the current one.
        if (player->age <= YOUNGEST_ROOKIE_AGE) {
            set_historical_birth_year(player, today.year - ROOKIE_AGE_FLOOR);
            player->age = historical_age_on(player->date_of_birth, first_of_year(year));
        }
        player->college = player->age >= COLLEGE_AGE ? 1 : 0;
        redraw_proneness(player);
        // The random number is used as counting from 1, hence the subtraction for the index. An
        // empty team list gives null, which settle_rookie accepts.
        TEAM *team = teams.count() > 0 ? teams.get_as<TEAM>(get_random_number(teams.count()) - 1) : nullptr;
        settle_rookie(league, player, team, flag, created);
        if (i % 4 == 0)
            step_progress_bar_dialog();
    }
}

void HISTORICAL_IMPORTER_BASE::import_season_rookies(LEAGUE &league, const PTRARRAY &teams, int flag,
                                                     std::vector<PLAYER *> *created)
{
    const int32_t year = import_year();
    const CALENDAR_DATE today = database->world->current_date;
    open_progress_bar_dialog("Please wait...", "Importing Players", static_cast<int32_t>(master_rows.size() / 4));
    // Works on a copy, so the loop does not depend on master_rows staying unchanged while players
    // are built.
    const HISTORICAL_ROWS rows = master_rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        PLAYER *player = build_into_database(rows[i], false, false);
        redraw_proneness(player);
        TEAM *team = nullptr;
        for (int32_t t = 0; t < teams.count() && !team; ++t) {
            TEAM *candidate = teams.get_as<TEAM>(t);
            // A blank historical team never matches, so he is not paired with a team whose own id
            // is blank. The first match wins.
            if (candidate && !player->historical_team_id.is_empty()
                && candidate->historical_id.equals_text(player->historical_team_id.c_str()))
                team = candidate;
        }
        settle_rookie(league, player, team, flag, created);
        // Moves him from the import year to the game's year: importing 1950 into 2020 adds 70
        // years, or 71 for the draft.
        shift_historical_birth_year(player, today.year - year + (flag == 0 ? 1 : 0));
        player->age = historical_age_on(player->date_of_birth, today);
        if (player->age < 15) {
            // Seasons already played are added to a base age of 21: with 3 seasons of experience
            // in 2020 he is born in 1996.
            set_historical_birth_year(player, today.year - player->experience - 21);
            player->age = historical_age_on(player->date_of_birth, today);
        }
        player->college = player->age >= COLLEGE_AGE ? 1 : 0;
        if (i % 4 == 0)
            step_progress_bar_dialog();
    }
}

void HISTORICAL_IMPORTER_BASE::rate_and_picture_rookies(LEAGUE &league, const std::vector<PLAYER *> &created)
{
    open_progress_bar_dialog("Please wait...", "Calculating Player Ratings", 0);
    // The totals must be in place before the loop, since the fielding ratings are measured against
    // them.
    add_fielding_totals(database->active_players);
    for (PLAYER *player : created) {
        compute_imported_fielding_ratings(player);
        player->compute_values();
        database->scout_by_agency(player->player_id);
    }
    close_progress_bar_dialog();
    if (league.recalc_ratings_from_stats) {
        PTRARRAY list;
        for (PLAYER *player : created)
            list.add(player);
        league.compute_league_totals(&list);
    }

    if (!database->photos_folder || !database->person_pictures_folder)
        return;
    open_progress_bar_dialog("Please wait...", "Copying Images", static_cast<int32_t>(created.size() / 2));
    for (size_t i = 0; i < created.size(); ++i) {
        const PLAYER *player = created[i];
        if (player->historical_id.is_empty())
            continue;
        const std::string name = rookie_picture_name(player->get_first_name(), player->get_last_name());
        // The .png is tried first, and the .jpg only if that copy did not succeed.
        for (const char *ending : {".png", ".jpg"})
            if (database->photos_folder->copy_file((name + ending).c_str(), *database->person_pictures_folder))
                break;
        if (i % 2 == 0)
            step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}

void HISTORICAL_IMPORTER_BASE::import_rookie_players(int flag)
{
    if (!database || !database->world)
        return;
    LEAGUE *league = database->world->get_league(database->historical_import_league_id);
    if (!league)
        return;
    league_id = league->league_id;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    import_league_averages(false);
    std::vector<PLAYER *> created;
    if (all_eras())
        import_random_rookies(*league, teams, flag, &created);
    else
        import_season_rookies(*league, teams, flag, &created);
    close_progress_bar_dialog();
    rate_and_picture_rookies(*league, created);
}
