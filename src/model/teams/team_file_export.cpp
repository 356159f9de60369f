// team_file_export.cpp - the single-team file a remote manager sends to the
// league's host: its name, its writing, what is done with it once read,
// today's records it carries and the texts of the import's result codes.
#include "model/teams/team.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team_file.h"
#include "model/world/database.h"
#include "model/world/record_file_header.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "utilities/file_utilities.h"

namespace {

// No byte-order byte: the values are stored as they lie in memory.
constexpr int FILE_EXPORT_TEAM_FILE_NATIVE_ORDER = 0;
// Marks a file still being written, so an unfinished export does not carry the name of a finished
// team file.
constexpr const char *FILE_EXPORT_PARTIAL_FILE_ENDING = ".partial";
constexpr const char *IMPORTED_FILE_ENDING = ".imported_";

const FOLDER *import_export_folder()
{
    const DATABASE *loaded = app_state.database;
    return loaded ? loaded->import_export_folder.get() : nullptr;
}

// Points into the loaded world, so it follows the game date and is valid only while that world
// stays loaded. Null without a database or world.
const CALENDAR_DATE *file_export_today()
{
    const DATABASE *loaded = app_state.database;
    return loaded && loaded->world ? &loaded->world->current_date : nullptr;
}

// Without a current game date nothing counts as dated today, so the lists built below stay empty.
bool is_dated_today(const CALENDAR_DATE &date)
{
    const CALENDAR_DATE *now = file_export_today();
    return now && date.same_day(*now);
}

// Counted records: the count, then each record's stored form.
template <typename RECORD> bool write_counted(DATA_DEVICE *device, const PTRARRAY &list, int32_t *records)
{
    // The count goes first, even when it is 0, so that a reader knows how many records follow.
    if (!device->put_int32(list.count()))
        return false;
    for (int32_t i = 0; i < list.count(); ++i) {
        if (!device->put_client(list.get_as<RECORD>(i)))
            return false;
        // Raised only after a record is written, and shared with the caller so that all sections
        // add to one total.
        ++*records;
    }
    return true;
}

// Writes the file section by section to a device it does not own. Each section adds the records it
// wrote to one running total, which closes the file together with the maker's id and lets a reader
// check that it got everything.
class TEAM_FILE_WRITER {
public:
    TEAM_FILE_WRITER(TEAM &team, DATA_DEVICE *device) : team(team), device(device) {}

    bool write()
    {
        // The order is the file's layout, so a reader must follow it exactly. The chain runs from
        // left to right and stops at the first failure, which also means the total is read only
        // after each section has added to it.
        return write_head() && write_affiliates() && write_players() && write_staff() && write_manager()
            && write_todays_records() && write_claims_and_draft_list() && device->put_int32(records)
            && device->put_int32(maker_id());
    }

private:
    // Who made the file: the manager logged in to this copy.
    static int32_t maker_id()
    {
        // With no manager active the id is 0.
        const HUMAN_MANAGER *maker = app_state.database ? app_state.database->active_human_manager : nullptr;
        return maker ? maker->player_id : 0;
    }

    bool write_head()
    {
        // Starts at 1 for the team's own block. With 5 affiliates, 150 players, 20 staff, a
        // manager, 3 contract offers, 2 claims and 4 draft list entries the total ends at 186.
        records = 1;
        // The build number, date and team id stand before the team's block, so a file that does
        // not fit can be turned down before any team data is read. The date must already be set,
        // which export_team_file does.
        return device->put_int32(TEAM_FILE_BUILD_NUMBER) && device->put_client(&team.team_file_date)
            && device->put_int16(team.g) && device->put_int32(team.team_id) && team.put_to_team_file(device);
    }

    bool write_affiliates()
    {
        PTRARRAY affiliates;
        ai_team_link.get_affiliates_by_level(&team, &affiliates);
        if (!device->put_int32(affiliates.count()))
            return false;
        for (int32_t i = 0; i < affiliates.count(); ++i) {
            TEAM *affiliate = affiliates.get_as<TEAM>(i);
            // The id comes before the block because the reader needs it to find the team that the
            // block belongs to; players and staff are written the same way.
            if (!(device->put_int32(affiliate->team_id) && affiliate->put_to_team_file(device)))
                return false;
            ++records;
        }
        return true;
    }

    bool write_players()
    {
        // Called for its effect on team.players, which the loop below then writes; without it the
        // list could be out of date.
        team.get_organization_roster();
        if (!device->put_int32(team.players.count()))
            return false;
        for (int32_t i = 0; i < team.players.count(); ++i) {
            PLAYER *player = team.players.get_as<PLAYER>(i);
            if (!(device->put_int32(player->player_id) && player->put_to_team_file(device)))
                return false;
            ++records;
        }
        return true;
    }

    bool write_staff()
    {
        PTRARRAY staff;
        // Fills a local list, unlike the roster call above, which works on the team's own one.
        team.get_organization_staff(&staff);
        if (!device->put_int32(staff.count()))
            return false;
        for (int32_t i = 0; i < staff.count(); ++i) {
            COACH *coach = staff.get_as<COACH>(i);
            if (!(device->put_int32(coach->player_id) && coach->write_team_file_block(device)))
                return false;
            ++records;
        }
        return true;
    }

    bool write_manager()
    {
        // The id is written even when no manager follows, so the section is present for a team
        // without one.
        if (!device->put_int32(team.human_id))
            return false;
        HUMAN_MANAGER *manager = team.human_id >= 1 ? app_state.database->get_human_manager(team.human_id) : nullptr;
        // No manager is a normal case, not a failure: the section is then the id alone and adds
        // nothing to the total.
        if (!manager)
            return true;
        // Counted before the block is written, which does no harm: if the write fails, the whole
        // export fails and the total is not written.
        ++records;
        return manager->write_team_file_block(device, app_state.database);
    }

    // Sends only what was done on the current game date. The three lists borrow their records from
    // the database, and each is written with its own count, even when empty.
    bool write_todays_records()
    {
        PTRARRAY offers;
        PTRARRAY coach_offers;
        PTRARRAY reports;
        TEAM::get_todays_contract_offers(&offers, team.team_id);
        // With false, only coach offers made by this team are taken, not those that merely name it
        // as the job's team.
        TEAM::get_todays_coach_offers(&coach_offers, team.team_id, false);
        TEAM::get_todays_scouting_reports(&reports, team.team_id);
        return write_counted<CONTRACT_OFFER>(device, offers, &records)
            && write_counted<COACH_CONTRACT>(device, coach_offers, &records)
            && write_counted<SCOUTING_REPORT>(device, reports, &records);
    }

    bool write_claims_and_draft_list()
    {
        // Two passes are needed because the count stands before the ids. Both must use the same
        // test, or the count would not match the ids that follow.
        int32_t claims = 0;
        for (const PLAYER *player : app_state.database->active_players)
            if (player->is_on_waivers && player->claimed_team_id == team.team_id)
                ++claims;
        if (!device->put_int32(claims))
            return false;
        for (const PLAYER *player : app_state.database->active_players)
            if (player->is_on_waivers && player->claimed_team_id == team.team_id) {
                // A claim is stored as the player's id alone; the claiming team is the one the
                // file belongs to.
                if (!device->put_int32(player->player_id))
                    return false;
                ++records;
            }
        // The draft list entries follow the claims directly, again with their count first, and
        // each counts as one record.
        if (!device->put_int32(team.draft_lists.count()))
            return false;
        for (int32_t i = 0; i < team.draft_lists.count(); ++i) {
            if (!device->put_client(team.draft_lists.get(i)))
                return false;
            ++records;
        }
        return true;
    }

    TEAM &team;
    DATA_DEVICE *device;
    // The total so far; write_head sets it, so the sections after it depend on the head being
    // written first.
    int32_t records = 0;
};

} // namespace

// Built from the id alone, so team 12 gives "team_12.kvrn" on each export and a new file takes the
// place of the one before.
VOND_STRING TEAM::get_team_file_name() const
{
    return VOND_STRING(("team_" + std::to_string(team_id) + ".kvrn").c_str());
}

// Writes under a temporary name and renames at the end. False means there was no folder or game
// date, the file could not be opened, or the writing or renaming failed.
bool TEAM::export_team_file()
{
    const FOLDER *folder = import_export_folder();
    const CALENDAR_DATE *now = file_export_today();
    if (!folder || !now)
        return false;
    const VOND_STRING file_name = get_team_file_name();
    // Lies in the same folder as the final file, so finishing the export is only a rename.
    const std::string partial_name = std::string(file_name.c_str()) + FILE_EXPORT_PARTIAL_FILE_ENDING;
    std::unique_ptr<DATA_FILE> file =
        open_data_file(*folder, partial_name.c_str(), DATA_FILE_WRITE, FILE_EXPORT_TEAM_FILE_NATIVE_ORDER);
    if (!file)
        return false;
    // Must be set before the writer runs, since the date goes into the head and into the team's
    // block. It stays set even if the export then fails.
    team_file_date = *now;
    const bool written = TEAM_FILE_WRITER(*this, file.get()).write();
    // The earlier file goes only when the new one is whole on the disk.
    if (!finish_record_file(file, written) || !folder->move_file(partial_name.c_str(), *folder, file_name.c_str())) {
        // Clears away the unfinished file after a failed write or rename, so that no partial file
        // is left for later.
        folder->delete_file(partial_name.c_str());
        return false;
    }
    return true;
}

bool TEAM::delete_team_file() const
{
    const FOLDER *folder = import_export_folder();
    return folder && folder->delete_file(get_team_file_name().c_str());
}

// The stamp is added after the whole name, extension included, so team 12's file no longer ends in
// ".kvrn" and is not found under its usual name again.
std::string imported_team_file_name(const char *file_name)
{
    CALENDAR_DATE now;
    now.set_to_now();
    // A stamp with a four-digit year takes 15 characters and the closing zero; snprintf cuts a
    // longer one short instead of writing past the buffer.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%d%02d%02d_%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return std::string(file_name) + IMPORTED_FILE_ENDING + stamp;
}

// The file stays in the same folder under its stamped name, which frees the usual name for the
// next file.
bool TEAM::mark_team_file_imported() const
{
    const FOLDER *folder = import_export_folder();
    if (!folder)
        return false;
    const VOND_STRING file_name = get_team_file_name();
    return folder->move_file(file_name.c_str(), *folder, imported_team_file_name(file_name.c_str()).c_str());
}

// Meant for use after a successful import only, because it does not look at the import's result
// itself. The outcome of the deletion or renaming is not passed on.
void handle_imported_team_file(const TEAM &team)
{
    constexpr int32_t DELETE_FILE = 1;
    constexpr int32_t RENAME_FILE = 2;
    const int32_t mode = app_state.config.get_int(HANDLE_TEAM_FILES_SETTING);
    if (mode == DELETE_FILE)
        team.delete_team_file();
    else if (mode == RENAME_FILE)
        team.mark_team_file_imported();
}

// Adds to the list without clearing it, and the offers stay owned by the database. Only offers
// that are submitted, still unanswered, not withdrawn and dated today are taken.
void TEAM::get_todays_contract_offers(PTRARRAY *list, int32_t for_team_id)
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return;
    for (int32_t slot = 0; slot < loaded->contract_offers.count(); ++slot) {
        CONTRACT_OFFER *offer = loaded->contract_offers.get(slot);
        if (offer && !offer->withdrawn && offer->contract_team_id == for_team_id && offer->submitted
            && !offer->answered && is_dated_today(offer->offer_date))
            list->add(offer);
    }
}

// Coach offers are held by the coaches themselves, so every coach is searched; deleted and retired
// ones are skipped together with their offers.
void TEAM::get_todays_coach_offers(PTRARRAY *list, int32_t for_team_id, bool also_second_team)
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return;
    for (int32_t slot = 0; slot < loaded->coaches.count(); ++slot) {
        const COACH *coach = loaded->coaches.get(slot);
        if (!coach || coach->deleted || coach->retired)
            continue;
        // An offer that names the team in both roles is still added once, since the two tests are
        // joined in one condition.
        for (const std::unique_ptr<COACH_CONTRACT> &offer : coach->offers)
            if (is_dated_today(offer->offer_date)
                && (offer->offering_team_id == for_team_id || (also_second_team && offer->job_team_id == for_team_id)))
                list->add(offer.get());
    }
}

// A report belongs to a team through its scout: the set leads to the coach, and the coach's
// present team decides. Reports of a scout who has changed teams therefore go with the new one.
void TEAM::get_todays_scouting_reports(PTRARRAY *list, int32_t for_team_id)
{
    const DATABASE *loaded = app_state.database;
    if (!loaded)
        return;
    for (int32_t slot = 0; slot < loaded->scouting_sets.count(); ++slot) {
        const SCOUTING_SET *set = loaded->scouting_sets.get(slot);
        // A deleted set and a scout who cannot be found both end as null here, so one test below
        // skips them.
        const COACH *scout = set && !set->deleted ? loaded->get_coach(set->coach_id) : nullptr;
        if (!scout || scout->team_id != for_team_id)
            continue;
        for (int32_t i = 0; i < set->reports.count(); ++i) {
            SCOUTING_REPORT *report = set->reports.get(i);
            if (!report->deleted && report->scout_id > 0 && is_dated_today(report->scouting_date))
                list->add(report);
        }
    }
}

// The check and apply codes of one kind share a text, so the text alone does not tell at which
// stage an import stopped; the code does.
VOND_STRING get_team_file_import_message(int32_t code)
{
    struct CODE_TEXT {
        int32_t code;
        const char *text;
    };
    static constexpr CODE_TEXT TEXTS[] = {
        {TEAM_FILE_IMPORTED, ""},
        {TEAM_FILE_WRONG_DATE, "Wrong game date"},
        {TEAM_FILE_WRONG_GAMES, "Wrong number of games"},
        {TEAM_FILE_WRONG_TEAM, "Wrong team id"},
        {TEAM_FILE_WRONG_BUILD, "Wrong build number"},
        {TEAM_FILE_BAD_TEAM_BLOCK, "Could not load team data"},
        {TEAM_FILE_FOREIGN_ROSTER_ID, "Team data names a player or coach outside the organization"},
        {TEAM_FILE_UNKNOWN_AFFILIATE, "Team id not found in db"},
        {TEAM_FILE_BAD_AFFILIATE_CHECK, "Could not load minor team data"},
        {TEAM_FILE_BAD_AFFILIATE_APPLY, "Could not load minor team data"},
        {TEAM_FILE_FOREIGN_AFFILIATE, "Team is not an affiliate of this organization"},
        {TEAM_FILE_UNKNOWN_PLAYER, "Player id not found in db"},
        {TEAM_FILE_BAD_PLAYER_CHECK, "Couldn't load player data"},
        {TEAM_FILE_BAD_PLAYER_APPLY, "Couldn't load player data"},
        {TEAM_FILE_FOREIGN_PLAYER, "Player is not in this organization"},
        {TEAM_FILE_UNKNOWN_COACH, "Coaches id not found in db"},
        {TEAM_FILE_BAD_COACH_CHECK, "Couldn't load coaches data"},
        {TEAM_FILE_BAD_COACH_APPLY, "Couldn't load coaches data"},
        {TEAM_FILE_FOREIGN_COACH, "Coach is not in this organization"},
        {TEAM_FILE_UNKNOWN_MANAGER, "Human manager id not found in db"},
        {TEAM_FILE_BAD_MANAGER_CHECK, "Couldn't load human manager "},
        {TEAM_FILE_BAD_MANAGER_APPLY, "Couldn't load human manager "},
        {TEAM_FILE_FOREIGN_MANAGER, "Human manager does not run this team"},
        {TEAM_FILE_BAD_OFFER_CHECK, "Couldn't load contract offer"},
        {TEAM_FILE_UNKNOWN_OFFER_PLAYER_CHECK, "Couldn't find contract offer's player id in db"},
        {TEAM_FILE_BAD_OFFER_APPLY, "Couldn't load contract offer"},
        {TEAM_FILE_UNKNOWN_OFFER_PLAYER_APPLY, "Couldn't find contract offer's player id in db"},
        {TEAM_FILE_FOREIGN_OFFER, "Contract offer of another organization"},
        {TEAM_FILE_BAD_REPORT_CHECK, "Could not read scouting report dummy"},
        {TEAM_FILE_BAD_REPORT_APPLY, "Could not read scouting report"},
        {TEAM_FILE_FOREIGN_REPORT, "Scouting report of another organization"},
        {TEAM_FILE_UNKNOWN_CLAIM_PLAYER, "Waiver claim player id not found in db"},
        {TEAM_FILE_BAD_COACH_OFFER_CHECK, "Couldn't load contract offer"},
        {TEAM_FILE_UNKNOWN_OFFER_COACH_CHECK, "Couldn't find contract offer's player id in db"},
        {TEAM_FILE_BAD_COACH_OFFER_APPLY, "Couldn't load contract offer"},
        {TEAM_FILE_UNKNOWN_OFFER_COACH_APPLY, "Couldn't find contract offer's player id in db"},
        {TEAM_FILE_FOREIGN_COACH_OFFER, "Coach offer of another organization"},
        {TEAM_FILE_FOREIGN_SENDER, "Team file was not made by the manager of this team"},
        {TEAM_FILE_BAD_RECORD_COUNT, "Checksum does not match"},
    };
    // A plain search is enough for so short a table. Code 1 has no entry, for example, and so ends
    // at the text below.
    for (const CODE_TEXT &entry : TEXTS)
        if (entry.code == code)
            return VOND_STRING(entry.text);
    return VOND_STRING("Unknown error");
}
