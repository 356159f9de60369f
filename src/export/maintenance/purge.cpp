// purge.cpp - deleted teams, players and coaches removed for good and every
// id renumbered.
//
// Every removed record's old id is paired with 0 in the change table, so a
// reference to it that survives anywhere becomes 0 (no record) rather than
// naming whichever record takes its id. Every file change goes through the
// journal and is kept only once the purged league is saved.
#include "export/maintenance/purge.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "export/maintenance/purge_file_journal.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/id_change_table.h"
#include "model/links/trade.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/nation.h"
#include "model/world/purge_counts.h"
#include "model/world/world.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

// Removes deleted records from the in-memory tables, gives survivors new ids and then carries the
// old-to-new pairs through everything that refers to them. purge() drives it with one PURGE_RUN,
// whose change table is filled by the team, player and coach steps and read by the later ones, so
// references may be rewritten only after those three have run. Rows left pointing at id 0 are
// dropped next, and text files and reports follow. A failed file step clears files_ok, which makes
// purge() skip the save and undo the run instead of committing the journal.
constexpr const char *PURGE_LOG_TAG = "purge";
constexpr int RECORDS_PER_PROGRESS_TEXT = 50;
constexpr int32_t PROGRESS_STEPS = 30;

// The bar advances one step for each text shown, so a new call here also uses up one of the
// PROGRESS_STEPS.
void show(const std::string &text)
{
    update_progress_bar_dialog(text.c_str());
    step_progress_bar_dialog();
}

void log_line(const std::string &text)
{
    add_to_log_file(PURGE_LOG_TAG, text.c_str());
}

// Texts every 50th record: "<index><what>".
void show_every_50(int32_t index, const char *what)
{
    // Index 0 qualifies too, so the texts come at 0, 50, 100 and so on. The index is the slot in
    // the table, which means that empty slots count as well.
    if (index % RECORDS_PER_PROGRESS_TEXT == 0)
        show(std::to_string(index) + what);
}

std::string changelog_name()
{
    // The time goes into the name so that a later purge writes a log of its own beside the earlier
    // ones.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: 130 and 3 are printed as
    // 2030 and 04.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // The stamp holds colons and a space, so it is adjusted in place before it becomes part of a
    // file name.
    make_valid_file_name(stamp, false);
    return std::string("id_changelog_") + stamp + ".txt";
}

// The purge's state across its steps.
struct PURGE_RUN {
    DATABASE *database = nullptr;
    // Filled while teams, players and coaches are renumbered. It must hold all three kinds before
    // change_records starts, since a single record can refer to every kind.
    ID_CHANGE_TABLE table;
    PURGE_FILE_JOURNAL journal;
    // Open only between open_changelog and the end of the coach step. It stays null for a new
    // game, and log_change then writes nothing.
    FILE *changelog = nullptr;
    PURGE_RESULT result;
    // Goes from true to false at the first failure and is not set back, so one failed move or copy
    // is enough to have the whole purge undone.
    bool files_ok = true;

    // The journal is active only for a league that is not being created. Its touches_files() is
    // what the steps ask before they go near the disk.
    explicit PURGE_RUN(DATABASE *db) : database(db), journal(!db->is_new_game_database) {}

    void log_change(const char *word, const char *action, int32_t old_id, int32_t new_id) const
    {
        if (changelog)
            write_id_changelog_line(word, changelog, action, old_id, new_id);
    }
};

// Lends the pointer while the database keeps ownership. A folder that is not there comes out as
// null, which the callers take as nothing to do.
const FOLDER *folder_of(const std::unique_ptr<FOLDER> &folder)
{
    return folder ? folder.get() : nullptr;
}

// The files of the folder whose names begin with the prefix, ignoring case.
std::vector<std::string> files_beginning(const FOLDER *folder, const std::string &prefix)
{
    // The names are collected before anything is done with them, so callers can rename files in
    // the folder while they walk the list. A null folder or a failed listing gives an empty list.
    std::vector<std::string> names;
    std::vector<FOLDER_ITEM> files;
    if (folder && list_folder_entries(*folder, &files, false, prefix.c_str(), MATCH_BEGINS_WITH_IGNORE_CASE))
        for (const FOLDER_ITEM &file : files)
            names.push_back(file.name);
    return names;
}

bool ends_with_ignoring_case(const std::string &name, const char *ending)
{
    return name_matches_pattern(name.c_str(), ending, MATCH_ENDS_WITH_IGNORE_CASE);
}

// A removed record's text files go with the commit.
void set_aside_text_files(PURGE_RUN &run, const FOLDER *folder, const std::string &prefix)
{
    // Callers end the prefix with an underscore after the id: "team_1_" matches the files of team
    // 1 but not those of team 12. The added ending also means the name no longer ends in ".txt",
    // so update_ids_in_text_files does not pick the file up later.
    for (const std::string &name : files_beginning(folder, prefix))
        if (!run.journal.set_aside(*folder, name, name + ".deleted.save"))
            run.files_ok = false;
}

// Takes the marked records out of the table, from its end, showing the
// count checked every 50; before each goes, on_remove sees it (with its old
// id). The number removed.
template <typename RECORD, typename ON_REMOVE>
int32_t remove_marked(OWNED_PTRARRAY<RECORD> &table, const std::vector<bool> &removed, const char *kind,
                      ON_REMOVE on_remove)
{
    int32_t checked = 0, count = 0;
    // Going down from the end keeps the slots below i where they were, so the flags in removed
    // still match the slots not yet visited.
    for (int32_t i = table.count() - 1; i >= 0; --i) {
        // Counts slots looked at, not records removed: a table of 120 slots shows a text at 50 and
        // at 100.
        if (++checked % RECORDS_PER_PROGRESS_TEXT == 0)
            show(std::string("Purging ") + kind + " (" + std::to_string(checked) + " checked)...");
        if (!removed[static_cast<size_t>(i)] || !table.get(i))
            continue;
        // Has to come before the removal, because the table owns the record and the callbacks read
        // its id to find its files.
        on_remove(table.get(i));
        table.remove(i);
        ++count;
    }
    return count;
}

// ---- Teams
void purge_teams(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    std::vector<bool> removed(database.teams.count(), false);
    int32_t next_id = 0;
    // Only survivors advance next_id. If slots hold ids 1, 2 and 3 and team 2 is removed, the
    // table gets 1 to 1, 2 to 0 and 3 to 2.
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        TEAM *team = database.teams.get(i);
        if (!team)
            continue;
        const int32_t old_id = team->team_id;
        // A deleted team that still has history rows is kept and renumbered like the others, so
        // its past seasons can still name it.
        if (team->deleted && team->history.count() == 0) {
            removed[i] = true;
            run.log_change("team", "delete", old_id, 0);
            run.table.add(ID_KIND::TEAM, 0, old_id);
            continue;
        }
        team->team_id = ++next_id;
        // Written for every survivor, even when the old and the new id are equal. The change log
        // therefore accounts for each team in the table.
        run.log_change("team", "change", old_id, team->team_id);
        run.table.add(ID_KIND::TEAM, team->team_id, old_id);
    }
    // A removed team keeps its old id.
    run.result.teams_removed = remove_marked(database.teams, removed, "teams", [&](TEAM *team) {
        if (run.journal.touches_files())
            set_aside_text_files(run, folder_of(database.team_news_folder), "team_" + std::to_string(team->team_id) + "_");
    });
    log_line("Deleted teams: " + std::to_string(run.result.teams_removed));
}

// The pictures of every person of the kind are set aside; each survivor's
// come back under his new id, the removed ones' go with the commit.
void set_aside_pictures(PURGE_RUN &run, const char *prefix)
{
    // All pictures of the kind have to move away before the first one is copied back. Were player
    // 3 to become player 2 with the old files still in place, his picture would land on
    // player_2.jpg while that one was still needed.
    DATABASE &database = *run.database;
    for (const FOLDER *folder : {folder_of(database.person_pictures_folder), folder_of(database.profile_pictures_folder)})
        for (const std::string &name : files_beginning(folder, prefix))
            if (ends_with_ignoring_case(name, ".jpg") || ends_with_ignoring_case(name, ".png"))
                if (!run.journal.set_aside(*folder, name, name + ".save"))
                    run.files_ok = false;
}

void restore_pictures(PURGE_RUN &run, const char *prefix, int32_t old_id, int32_t new_id)
{
    DATABASE &database = *run.database;
    for (const FOLDER *folder : {folder_of(database.person_pictures_folder), folder_of(database.profile_pictures_folder)})
        for (const char *ending : {".jpg", ".png"}) {
            if (!folder)
                continue;
            // Rebuilds the name that set_aside_pictures gave the file: old id 7 and ".jpg" with
            // the prefix "player_" give "player_7.jpg.save".
            const std::string saved = prefix + std::to_string(old_id) + ending + ".save";
            // Having no picture is normal and not a failure.
            if (!folder->file_exists(saved.c_str()))
                continue;
            const std::string target = prefix + std::to_string(new_id) + ending;
            // Noted before the copy starts, so that a copy broken off halfway is also deleted on
            // roll back.
            run.journal.note_made(*folder, target);
            // A copy and not a move: the saved file has to stay for the roll back, which moves it
            // to its old name.
            if (!folder->copy_file(saved.c_str(), *folder, target.c_str()))
                run.files_ok = false;
        }
}

// Files already named ".save" in the picture folders go with the commit.
void note_stale_pictures(PURGE_RUN &run)
{
    // Only takes note of the files. They stay on disk until the commit, and a roll back leaves
    // them alone.
    DATABASE &database = *run.database;
    for (const FOLDER *folder : {folder_of(database.person_pictures_folder), folder_of(database.profile_pictures_folder)}) {
        std::vector<FOLDER_ITEM> files;
        if (folder && list_folder_entries(*folder, &files, false, ".save", MATCH_ENDS_WITH_IGNORE_CASE))
            for (const FOLDER_ITEM &file : files)
                run.journal.note_stale(*folder, file.name);
    }
}

// Shared by players and coaches, which both keep their id in player_id. It gives out the ids and
// marks the deleted in removed, but takes nothing out of the table; the caller does that with
// remove_marked, using the same flags. The flags go by slot, so the table must not change in
// between.
template <typename PERSON_KIND>
void renumber_people(PURGE_RUN &run, OWNED_PTRARRAY<PERSON_KIND> &table, ID_KIND kind, const char *word,
                     const char *picture_prefix, std::vector<bool> *removed)
{
    // Done for the whole table ahead of the loop, since the loop copies pictures back one survivor
    // at a time.
    if (run.journal.touches_files())
        set_aside_pictures(run, picture_prefix);
    removed->assign(table.count(), false);
    int32_t next_id = 0;
    for (int32_t i = 0; i < table.count(); ++i) {
        PERSON_KIND *person = table.get(i);
        if (!person)
            continue;
        const int32_t old_id = person->player_id;
        // A deleted person keeps his old id in the record, and his pictures are not copied back,
        // so they disappear with the commit.
        if (person->deleted) {
            (*removed)[i] = true;
            run.log_change(word, "delete", old_id, 0);
            run.table.add(kind, 0, old_id);
            continue;
        }
        person->player_id = ++next_id;
        run.log_change(word, "change", old_id, person->player_id);
        run.table.add(kind, person->player_id, old_id);
        if (run.journal.touches_files())
            restore_pictures(run, picture_prefix, old_id, person->player_id);
        // The face carries its own copy of the owner's id, which would otherwise still hold the
        // old number.
        if (person->face)
            person->face->owner_id = person->player_id;
    }
}

void purge_players(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    // Must precede renumber_people: the pictures set aside there end in ".save" too, and would be
    // listed as stale on top of their own journal entry.
    if (run.journal.touches_files())
        note_stale_pictures(run);
    std::vector<bool> removed;
    renumber_people(run, database.players_by_id, ID_KIND::PLAYER, "player", "player_", &removed);
    // The callback still sees the old id, as renumber_people changes only the survivors.
    run.result.players_removed = remove_marked(database.players_by_id, removed, "players", [&](PLAYER *player) {
        if (run.journal.touches_files())
            set_aside_text_files(run, folder_of(database.player_news_folder),
                                 "player_" + std::to_string(player->player_id) + "_");
    });
    // The lists of pointers into the table are made again from it.
    database.rebuild_active_players();
    // This and the calls around it need the table in its final state, so they come after
    // remove_marked.
    database.recount_deleted_players();
    database.clear_shortlist();
    log_line("Deleted players: " + std::to_string(run.result.players_removed));
}

void purge_coaches(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    std::vector<bool> removed;
    // Works as for players, with the "coach_" pictures. No text files are set aside for a removed
    // coach, hence the empty callback below.
    renumber_people(run, database.coaches, ID_KIND::COACH, "coach", "coach_", &removed);
    run.result.coaches_removed = remove_marked(database.coaches, removed, "coaches", [](COACH *) {});
    database.coach_slots_taken_below = -1;
    log_line("Deleted coaches: " + std::to_string(run.result.coaches_removed));
}

// ---- References
void change_scouting_report(SCOUTING_REPORT *report, const ID_CHANGE_TABLE *table)
{
    // A value of -1 stands for no coach record, so it is kept as it is and not looked up.
    if (report->scout_id != -1)
        change_id(&report->scout_id, ID_KIND::COACH, table);
    change_id(&report->player_id, ID_KIND::PLAYER, table);
    change_id(&report->team_id, ID_KIND::TEAM, table);
}

void change_records(PURGE_RUN &run)
{
    // Runs once the tables hold only survivors and the change table is complete. Each reference
    // may pass through the table only once: with 3 to 2 and 2 to 1 both in it, a second pass would
    // turn an old 3 into 1.
    DATABASE &database = *run.database;
    const ID_CHANGE_TABLE *table = &run.table;
    show("Assign changed IDs to scouting sets...");
    for (int32_t i = 0; i < database.scouting_sets.count(); ++i) {
        show_every_50(i, " scouting set records checked...");
        if (SCOUTING_SET *set = database.scouting_sets.get(i)) {
            if (set->coach_id != -1)
                change_id(&set->coach_id, ID_KIND::COACH, table);
            for (int32_t r = 0; r < set->reports.count(); ++r)
                if (SCOUTING_REPORT *report = set->reports.get(r))
                    change_scouting_report(report, table);
        }
    }
    show("Assign changed IDs to scheduled games...");
    // The world is tested in the loop condition, so a database without one simply skips the loop.
    // The league and nation loops below do the same.
    for (int32_t i = 0; database.world && i < database.world->schedule.count(); ++i) {
        show_every_50(i, " game records checked...");
        SCHEDULED_GAME *game = database.world->schedule.get(i);
        if (!game)
            continue;
        change_id(&game->home_team, ID_KIND::TEAM, table);
        change_id(&game->away_team, ID_KIND::TEAM, table);
        // Goes through pointers to the fields so that the five player ids of a game share one
        // call.
        for (int32_t *player : {&game->winning_pitcher, &game->losing_pitcher, &game->save_pitcher, &game->starter0,
                                &game->starter1})
            change_id(player, ID_KIND::PLAYER, table);
    }
    show("Assign changed IDs to player data...");
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        show_every_50(i, " player records checked...");
        if (PLAYER *player = database.players_by_id.get(i))
            player->apply_changed_ids(table);
    }
    // Every offer of the table once: the players' lists refer into it.
    for (int32_t i = 0; i < database.contract_offers.count(); ++i)
        if (CONTRACT_OFFER *offer = database.contract_offers.get(i))
            offer->remap_offer_ids(table);
    // Made anew only after the offers have their new ids, so that it is built from those and not
    // from the old ones.
    database.contract_offer_index.rebuild(database.contract_offers);
    show("Assign changed IDs to coach data...");
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        show_every_50(i, " coach records checked...");
        if (COACH *coach = database.coaches.get(i))
            coach->remap_ids(table);
    }
    show("Assign changed IDs to human manager data...");
    for (int32_t i = 0; i < database.human_managers.count(); ++i) {
        show_every_50(i, " human manager records checked...");
        if (HUMAN_MANAGER *manager = database.human_managers.get(i))
            manager->remap_ids(table);
    }
    show("Assign changed IDs to team data...");
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        show_every_50(i, " team records checked...");
        if (TEAM *team = database.teams.get(i)) {
            team->renumber_ids(table);
            team->players.clear();   // pointers of the roster getters, made again on demand
        }
    }
    show("Assign changed IDs to league data...");
    for (int32_t i = 0; database.world && i < database.world->leagues.count(); ++i) {
        show_every_50(i, " league records checked...");
        if (LEAGUE *league = database.world->leagues.get(i)) {
            league->apply_id_changes(table);
            league->free_agent_pool.clear();
        }
    }
    show("Assign changed IDs to hidden players...");
    for (int32_t i = 0; database.world && i < database.world->nations.count(); ++i) {
        show_every_50(i, " hidden player records checked...");
        if (NATION *nation = database.world->nations.get(i)) {
            // Taken by reference, so the ids change inside the pool itself.
            for (int32_t &player_id : nation->amateur_pool)
                change_id(&player_id, ID_KIND::PLAYER, table);
            // A player the purge removed has just become 0 in this pool, and 0 is the id handed
            // over here.
            nation->remove_pool_player(0);
        }
    }
    show("Assign changed IDs to other database objects...");
    update_ids_in_trades_and_messages(&database, table);
}

template <typename ROWS> void remove_rows_without_team(ROWS &rows)
{
    // Null rows go as well as those whose team id is 0. The rows that stay keep their order.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto &row) { return !row || row->team_id == 0; }),
               rows.end());
}

void remove_invalid_entries(PURGE_RUN &run)
{
    // Depends on change_records having run: only then does a reference to a removed team read 0.
    DATABASE &database = *run.database;
    show("Removing invalid team history records...");
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i))
            for (int32_t h = team->history.count() - 1; h >= 0; --h)
                if (const TEAM_HISTORY *row = team->history.get(h); row && row->team_id == 0)
                    team->history.remove(h);
    show("Removing invalid coach history records...");
    for (int32_t i = 0; i < database.coaches.count(); ++i)
        if (COACH *coach = database.coaches.get(i))
            remove_rows_without_team(coach->history);
    show("Removing invalid human manager history records...");
    for (int32_t i = 0; i < database.human_managers.count(); ++i)
        if (HUMAN_MANAGER *manager = database.human_managers.get(i))
            remove_rows_without_team(manager->history);
    show("Removing deleted teams from divisions...");
    for (int32_t l = 0; database.world && l < database.world->leagues.count(); ++l) {
        const LEAGUE *league = database.world->leagues.get(l);
        for (int32_t s = 0; league && s < league->sub_leagues.count(); ++s) {
            const SUB_LEAGUE *sub_league = league->sub_leagues.get(s);
            for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
                // The division is changed in place, although the league and sub-league are only
                // read.
                DIVISION *division = sub_league->get_division(d);
                // Backwards, so that taking out entry t does not move the entries still to be
                // checked.
                for (int32_t t = division->team_ids.count() - 1; t >= 0; --t) {
                    const int32_t *team_id = division->team_ids.get(t);
                    // Looks the team up instead of comparing with 0, which drops any id that no
                    // longer leads to a team.
                    if (!team_id || !database.get_team(*team_id))
                        division->team_ids.remove(t);
                }
            }
        }
    }
}

// ---- Files of the league folder
void rewrite_text_folders(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    // An empty prefix means that only the contents change. With "team_" or "player_" the id in the
    // file name is changed too.
    const struct {
        const char *progress;
        const FOLDER *folder;
        const char *label;
        const char *prefix;
    } folders[] = {
        {"Assign changed IDs to messages files...", folder_of(database.messages_folder), "messages files", ""},
        {"Assign changed IDs to league text files...", folder_of(database.league_news_folder), "league text files", ""},
        {"Assign changed IDs to team text files...", folder_of(database.team_news_folder), "team text files", "team_"},
        {"Assign changed IDs to player text files...", folder_of(database.player_news_folder), "player text files",
         "player_"},
        {"Assign changed IDs to box scores files...", folder_of(database.box_scores_folder), "box scores files", ""},
        {"Assign changed IDs to game log files...", folder_of(database.game_logs_folder), "game log files", ""},
    };
    for (const auto &entry : folders) {
        // Shown for every folder, even when an earlier failure or a null folder means that no file
        // in it is touched.
        show(entry.progress);
        if (run.files_ok && entry.folder
            && !update_ids_in_text_files(*entry.folder, &run.table, entry.label, entry.prefix, &run.journal)) {
            log_line(std::string("Could not update the ") + entry.label + ".");
            run.files_ok = false;
        }
    }
}

void set_aside_reports(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    show("Deleting old report files...");
    // These files are not rewritten with new ids but moved aside whole, so they are gone once the
    // purge is committed and back again if it is undone.
    for (const FOLDER *folder :
         {folder_of(database.html_coaches_folder), folder_of(database.history_folder),
          folder_of(database.html_leagues_folder), folder_of(database.html_players_folder),
          folder_of(database.reports_folder), folder_of(database.html_teams_folder)}) {
        std::vector<FOLDER_ITEM> files;
        // A folder that is null or cannot be listed is passed over without failing the purge.
        // After a failed move, this test also skips the remaining folders.
        if (!run.files_ok || !folder || !list_folder_entries(*folder, &files, false))
            continue;
        for (const FOLDER_ITEM &file : files)
            if (!run.journal.set_aside(*folder, file.name, file.name + ".save")) {
                run.files_ok = false;
                break;
            }
    }
}

bool open_changelog(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    // Without file changes there is no log to write, and that counts as success.
    if (!run.journal.touches_files())
        return true;
    const std::string name = changelog_name();
    if (database.league_folder) {
        // Noted before the file is opened, so a roll back also deletes a log that was only partly
        // written.
        run.journal.note_made(*database.league_folder, name);
        run.changelog = database.league_folder->open_file("w", name.c_str());
    }
    // Also false when the database has no league folder, because the pointer was never set.
    return run.changelog != nullptr;
}

// The files as before, the league as last saved, and the error box.
void undo_purge(PURGE_RUN &run)
{
    DATABASE &database = *run.database;
    // The files have to be back under their old names and contents before load_database reads the
    // league again.
    run.journal.roll_back();
    database.clear_database();
    if (!database.load_database(false))
        silent_error_msg("The league could not be loaded again after a failed purge.", database.folder_name.c_str());
    // Nothing was removed in the end, so the counts go back to 0 before purge() returns them.
    run.result = PURGE_RESULT();
    error_msgbox(PURGE_FAILED_TEXT);
}

} // namespace

void write_id_changelog_line(const char *record_word, FILE *file, const char *action, long old_id, long new_id)
{
    // Null words are written as empty text, which keeps the line at four columns. The file itself
    // must not be null; log_change tests that before calling. A player going from 12 to 9 gives
    // the fields player, change, 12 and 9.
    std::fprintf(file, "%s\t%s\t%ld\t%ld\n", record_word ? record_word : "", action ? action : "", old_id, new_id);
}

void update_ids_in_trades_and_messages(DATABASE *database, const ID_CHANGE_TABLE *table)
{
    // A trade without one of its teams dies in its slot: trade ids are
    // slots, and messages answer trades by id.
    for (int32_t i = 0; i < database->trades.count(); ++i) {
        TRADE *trade = database->trades.get(i);
        if (!trade)
            continue;
        change_id(&trade->team_a_id, ID_KIND::TEAM, table);
        change_id(&trade->team_b_id, ID_KIND::TEAM, table);
        for (auto &side : trade->players)
            for (int32_t &player_id : side)
                change_id(&player_id, ID_KIND::PLAYER, table);
        // Relies on the teams being renumbered already, as the new ids are looked up among the
        // current teams. A side whose team was removed holds 0 by now.
        if (!database->get_team(trade->team_a_id) || !database->get_team(trade->team_b_id)) {
            trade->deleted = 1;
            trade->pending_computer_offer = 0;
        }
    }
    for (int32_t i = 0; i < database->messages.count(); ++i) {
        MAIL_MESSAGE *message = database->messages.get(i);
        // Deleted messages keep their old ids and texts.
        if (!message || message->deleted)
            continue;
        for (int32_t &player_id : message->player_ids)
            change_id(&player_id, ID_KIND::PLAYER, table);
        for (int32_t &team_id : message->team_ids)
            change_id(&team_id, ID_KIND::TEAM, table);
        if (message->sender_kind == 0)   // sent by a team
            change_id(&message->sender_id, ID_KIND::TEAM, table);
        // The texts' links too, so that the save writes what the rewritten
        // files hold.
        VOND_STRING text;
        message->get_subject(&text);
        // The text is stored only if an id in it really changed. The same variable is then filled
        // again for the body.
        if (const std::string changed = rewrite_ids_in_text(text.c_str(), table); changed != text.c_str())
            message->set_subject(changed.c_str());
        message->get_body(&text);
        if (const std::string changed = rewrite_ids_in_text(text.c_str(), table); changed != text.c_str())
            message->set_body(changed.c_str());
    }
}

PURGE_RESULT purge(DATABASE *database)
{
    PURGE_RUN run(database);
    open_progress_bar_dialog("Purging Data", "Please wait...", PROGRESS_STEPS);
    show("Counting...");
    const PURGEABLE_RECORDS found = count_purgeable_records(*database);
    // Leaves before the change log is opened, so a purge with nothing to remove makes no file and
    // changes no record.
    if (!found.any()) {
        close_progress_bar_dialog();
        log_line("Found no deleted teams, players or coaches! Exiting without any action.");
        return run.result;
    }
    if (!open_changelog(run)) {
        // No record has been changed yet, so it is enough to delete the log noted in the journal;
        // the league need not be loaded again.
        run.journal.roll_back();
        close_progress_bar_dialog();
        error_msgbox("Could not create file id_changelog.txt in league folder!");
        return run.result;
    }
    show("Purging teams...");
    // A kind without purgeable records is not renumbered at all and adds nothing to the change
    // table.
    if (found.teams)
        purge_teams(run);
    else
        log_line("Deleted teams: 0");
    show("Purging players...");
    if (found.players)
        purge_players(run);
    else
        log_line("Deleted players: 0");
    show("Purging coaches...");
    if (found.coaches)
        purge_coaches(run);
    else
        log_line("Deleted coaches: 0");
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // here. It counts like any other file failure.
    if (run.changelog && std::fclose(run.changelog) != 0)
        run.files_ok = false;
    run.changelog = nullptr;
    change_records(run);
    remove_invalid_entries(run);
    // A game being created ends here with its records changed in memory, with nothing saved or
    // committed.
    if (!run.journal.touches_files()) {
        close_progress_bar_dialog();
        return run.result;
    }
    rewrite_text_folders(run);
    set_aside_reports(run);
    close_progress_bar_dialog();
    // Pages hold records the purge removed or the reload replaced.
    if (app_state.page_manager)
        app_state.page_manager->mark_all_pages_for_recreation();
    // After a file failure the save is not even tried, so the last saved league is still there for
    // undo_purge to load.
    if (!run.files_ok || !database->save_database(false)) {
        undo_purge(run);
        return run.result;
    }
    // Comes only after the save has succeeded, because it deletes the old files and there is no
    // way back from it. Its result is not used: a leftover file is logged but does not undo the
    // purge.
    run.journal.commit();
    return run.result;
}

PURGE_RESULT purge()
{
    // With no league loaded, all counts are 0 and no dialog opens.
    return app_state.database ? purge(app_state.database) : PURGE_RESULT();
}
