// online_acts.cpp - the acts of the league server: accounts, league lists,
// team files between general managers and the commissioner, and the
// administration of general managers and commissioners.
#include "online/server/online_league_interface.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ai/staff/hiring.h"
#include "app/app_state.h"
#include "app/file_checksum.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/http/http_progress.h"
#include "online/server/online_act_values.h"
#include "online/server/password_hash.h"
#include "platform/base64.h"
#include "platform/folder.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

using namespace online_acts;

namespace {

// The local copy kept while act 111 runs, put back when no good new file
// comes.
constexpr const char *TEAM_FILE_BEFORE_DOWNLOAD_ENDING = ".before_download";

// is_opened tells the caller which step failed: it stays false when the file could not be opened
// and is true when the writing or closing went wrong. A partly written file is left on disk, so
// the caller has to delete it.
bool write_team_file(const FOLDER &folder, const char *name, const std::vector<uint8_t> &bytes, bool *is_opened)
{
    FILE *file = folder.open_file("wb", name);
    *is_opened = file != nullptr;
    if (!file)
        return false;
    const bool is_written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the test so that the file is closed even after a short write. Its
    // result counts as well, because buffered bytes may reach the disk only at the close and fail
    // there.
    return std::fclose(file) == 0 && is_written;
}

}   // namespace

bool ONLINE_LEAGUE_INTERFACE::succeeded_with_session() const
{
    // A reply code of 0 alone is not enough here; the reply must also leave a positive session
    // number. The account acts 3, 4, 5 and 132 test the code only and do not use this.
    return reply_code == 0 && session_id > 0;
}

// Runs before the acts whose reply may name a user. What stands in the fields afterwards then
// comes from that reply, and an empty user_name or a user_id of 0 means that it named nobody.
void ONLINE_LEAGUE_INTERFACE::clear_user_fields()
{
    user_id = 0;
    user_name.set("");
    first_name.set("");
    last_name.set("");
}

// The league triple takes v1 to v3 and the parameters follow from v4. Act 130, for instance, sends
// the team number as v4, a record such as "85-77, .525" as v5 and the game date as v6. Returns
// false without sending anything when no league is loaded.
bool ONLINE_LEAGUE_INTERFACE::send_league_act(int32_t act, const char *v4, const char *v5, const char *v6,
                                              const char *v7, const char *v8)
{
    const DATABASE *database = loaded_database();
    if (!database)
        return false;
    ACT_VALUES values;
    values.add_league_triple(*database->world);
    // A null is skipped, not sent as an empty value, so a null between two texts would move the
    // later ones up a number. Fill the parameters from the left without gaps; an empty string does
    // keep its place.
    for (const char *value : {v4, v5, v6, v7, v8})
        if (value)
            values.add(value);
    return send_act(this, act, values) && succeeded_with_session();
}

// Needs no loaded league: the address goes out alone as v1.
bool ONLINE_LEAGUE_INTERFACE::request_password(const char *email_address)
{
    if (!email_address || !email_address[0]) {
        reply_code = 0;
        report_error("You need to enter a valid email address");
        return false;
    }
    ACT_VALUES values;
    values.add(email_address);
    return send_act(this, 3, values) && reply_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::create_account(const char *user_name, const char *first_name, const char *last_name,
                                             const char *email_address, const char *password)
{
    for (const char *text : {user_name, first_name, last_name, email_address, password})
        if (!text || !text[0]) {
            report_error("You need to enter a valid value for each field.");
            return false;
        }
    VOND_STRING hash;
    // The password itself is not among the values; its hash text goes out as v5, marked secret.
    sha1_hex_string(password, &hash);
    ACT_VALUES values;
    values.add(user_name);
    values.add(first_name);
    values.add(last_name);
    values.add(email_address);
    values.add(hash.c_str(), true);
    return send_act(this, 4, values) && reply_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::change_account(const char *user_name, const char *first_name, const char *last_name,
                                             const char *old_password, const char *new_password)
{
    for (const char *text : {user_name, first_name, last_name, old_password, new_password})
        if (!text || !text[0]) {
            report_error("You need to enter a valid value for each field.");
            return false;
        }
    VOND_STRING old_hash;
    VOND_STRING new_hash;
    // Both passwords pass through the function that create_account uses, so an unchanged password
    // gives the same text as at registration.
    sha1_hex_string(old_password, &old_hash);
    sha1_hex_string(new_password, &new_hash);
    ACT_VALUES values;
    values.add(user_name);
    values.add(first_name);
    values.add(last_name);
    values.add(old_hash.c_str(), true);
    values.add(new_hash.c_str(), true);
    return send_act(this, 5, values) && reply_code == 0;
}

// The parameter order is not the order sent: selection is v1, purpose v2, number v3 and the single
// flag v4, as "1" or "0".
bool ONLINE_LEAGUE_INTERFACE::list_worlds(const char *purpose, const char *selection, int32_t number, bool single)
{
    clear_reply();
    ACT_VALUES values;
    values.add(selection);
    values.add(purpose);
    values.add_number(number);
    values.add(single ? "1" : "0");
    if (send_act(this, 100, values) && succeeded_with_session())
        return true;
    // A failed act may already have filled part of the reply, so it is cleared a second time.
    clear_reply();
    return false;
}

// Sends a team file that must already lie in the import/export folder; nothing is exported here.
// The result is the server's reply code once the request went through, so a caller must test it
// for 0 and not merely for a completed request.
int32_t ONLINE_LEAGUE_INTERFACE::upload_team_data(TEAM *team)
{
    DATABASE *database = loaded_database();
    if (!database || !team || !database->import_export_folder)
        return report_error("db or team object missing");
    const FOLDER &folder = *database->import_export_folder;
    const VOND_STRING file_name = team->get_team_file_name();
    uint32_t crc = 0;
    if (!folder.file_exists(file_name.c_str()) || !get_file_crc32(file_name.c_str(), &crc, folder))
        return report_error("team data export file missing");
    ACT_VALUES values;
    values.add_league_triple(*database->world);
    values.add_number(team->team_id);
    // The checksum travels as decimal text, the same form in which download_team_data compares it.
    values.add(std::to_string(crc).c_str());
    values.add(game_date_text(*database).c_str());
    if (!send_act(this, 110, values, &folder, file_name.c_str(), "upload"))
        return report_error("request 110 failed");
    return reply_code;
}

// The local team file is moved aside before the request and comes back
// unless a new file was written and passed its CRC test; a new file that
// fails the test stays, with the old one still beside it.
int32_t ONLINE_LEAGUE_INTERFACE::download_team_data(TEAM *team)
{
    DATABASE *database = loaded_database();
    if (!database || !team || !database->import_export_folder)
        return report_error("db or team object missing for import");
    const FOLDER &folder = *database->import_export_folder;
    const VOND_STRING file_name = team->get_team_file_name();
    const std::string kept_name = std::string(file_name.c_str()) + TEAM_FILE_BEFORE_DOWNLOAD_ENDING;
    // A copy kept from an earlier download whose file failed its test is
    // the last good one: it stays, and the failed file is not kept.
    const bool has_kept = folder.file_exists(kept_name.c_str())
                          || (folder.file_exists(file_name.c_str())
                              && folder.move_file(file_name.c_str(), folder, kept_name.c_str()));
    // Every failure after this point that is found locally leaves through here, so that the kept
    // copy returns to its own name before the error is reported. With has_kept false there is
    // nothing to put back.
    const auto fail = [&](const char *internal_text) {
        if (has_kept)
            folder.move_file(kept_name.c_str(), folder, file_name.c_str());
        return report_error(internal_text);
    };
    // Emptied before the request, so that the test for missing data below cannot be satisfied by
    // the content of an earlier reply.
    cdata.clear();
    ACT_VALUES values;
    values.add_league_triple(*database->world);
    values.add_number(team->team_id);
    if (!send_act(this, 111, values, &folder, file_name.c_str(), "download"))
        return fail("request 111 failed");
    if (reply_code != 0) {
        // The server's own error: its code and text stay for the caller.
        const int32_t server_code = reply_code;
        if (has_kept)
            folder.move_file(kept_name.c_str(), folder, file_name.c_str());
        return server_code;
    }
    if (cdata.empty())
        return fail("no data received");
    // The first call, without a buffer, only yields the decoded length; the second fills a buffer
    // of exactly that size. A length of 0 or less ends the download before the vector is sized
    // from it.
    const int32_t length = base64_decode(cdata.c_str(), nullptr, 0);
    if (length <= 0)
        return fail("failed decoding team data");
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    base64_decode(cdata.c_str(), bytes.data(), length);
    bool is_opened = false;
    if (!write_team_file(folder, file_name.c_str(), bytes, &is_opened)) {
        // The remains of the write go first, so the name is free when fail moves the kept copy
        // back.
        folder.delete_file(file_name.c_str());
        return fail(is_opened ? "could not write to team data file" : "failed to open team data file for writing");
    }
    uint32_t crc = 0;
    // The checksum is taken from the closed file on disk, not from the bytes in memory, so it also
    // covers the writing.
    get_file_crc32(file_name.c_str(), &crc, folder);
    // The comparison is between texts: a checksum of 305419896 matches only "305419896", not its
    // hexadecimal form 12345678 or a version with leading zeros.
    if (std::to_string(crc) != team_file_crc32.c_str()) {
        // A file that fails its test is not left where the team file is read.
        folder.delete_file(file_name.c_str());
        return fail("crc32 checksum test failed");
    }
    // The old copy is given up only now, after the new file has passed its test. Deleting it any
    // earlier would leave nothing for fail to restore.
    if (has_kept)
        folder.delete_file(kept_name.c_str());
    return 0;
}

bool ONLINE_LEAGUE_INTERFACE::list_team_data()
{
    clear_team_data();
    // The null v4 is skipped, so the act carries the league triple alone.
    return send_league_act(120, nullptr);
}

bool ONLINE_LEAGUE_INTERFACE::list_world_files()
{
    clear_world_files();
    if (send_league_act(121, nullptr))
        return true;
    clear_world_files();
    return false;
}

// Works without a loaded league: the league is given by its number as v1 and the version as v2, in
// place of the triple.
bool ONLINE_LEAGUE_INTERFACE::list_world_files_for_import(int32_t league_number, int32_t version)
{
    clear_world_files();
    ACT_VALUES values;
    values.add_number(league_number);
    values.add_number(version);
    if (!send_act(this, 123, values) || !succeeded_with_session()) {
        clear_world_files();
        return false;
    }
    // Sorts by ascending version, with null entries counted as version 0. The versions are
    // compared and not subtracted, since an unsigned 1 - 2 would wrap to 4294967295.
    world_files.sort([](const ONLINE_WORLD_FILE *a, const ONLINE_WORLD_FILE *b) {
        const uint32_t first = a ? a->version : 0;
        const uint32_t second = b ? b->version : 0;
        return first < second ? -1 : first > second ? 1 : 0;
    });
    return true;
}

// Addresses the league by number, so none has to be loaded. A null message is refused, while an
// empty one is sent.
bool ONLINE_LEAGUE_INTERFACE::send_gm_request(int32_t league_number, const char *message)
{
    if (!message)
        return false;
    ACT_VALUES values;
    values.add_number(league_number);
    values.add(message);
    return send_act(this, 125, values) && succeeded_with_session();
}

bool ONLINE_LEAGUE_INTERFACE::get_gm_request()
{
    clear_user_fields();
    // The request's own fields are not covered by clear_user_fields. Without these resets, a reply
    // that brings no request would leave the previous one showing.
    gm_request_id = 0;
    gm_message.set("");
    user_info.set("");
    return send_league_act(126, "0");
}

// Tells the server first and changes the local league only after its consent. The parameter
// user_id hides the member of the same name: the parameter is what is sent, the member is what the
// reply fills in.
bool ONLINE_LEAGUE_INTERFACE::assign_gm(TEAM *team, int32_t request_id, int32_t user_id)
{
    DATABASE *database = loaded_database();
    if (!database || !team)
        return false;
    clear_user_fields();
    const std::string team_id = std::to_string(team->team_id);
    if (!send_league_act(127, team_id.c_str(), std::to_string(request_id).c_str(), std::to_string(user_id).c_str(),
                         team_record_text(*team).c_str(), game_date_text(*database).c_str()))
        return false;
    // With a request number of -1 the act is sent, but no local manager is created.
    if (request_id == -1)
        return true;

    // The new manager, as the manager dialog makes one, named as the reply
    // says (or after the local user).
    const LOCAL_USER &user = app_state.local_user;
    const WORLD &world = *database->world;
    auto made = std::make_unique<HUMAN_MANAGER>();
    made->online_user_name.set(user_name.is_empty() ? "User name" : user_name.c_str());
    // Name and number go together: without a name in the reply, the number is set to 0 as well.
    // this-> is needed to reach the reply's number instead of the parameter.
    made->online_user_id = user_name.is_empty() ? 0 : this->user_id;
    made->date_of_birth = user.birth_date;
    made->age = int16_t(years_between(user.birth_date, world.current_date));
    // The local user's nation may not exist in this world, hence the lookup before its number is
    // used.
    made->nation_id = world.get_nation(user.nation_id) ? user.nation_id : world.get_usa_nation_id();
    made->use_password = 0;
    made->new_key();
    // The pointer is taken before the move, because made no longer holds the manager afterwards.
    // The database owns it from then on.
    HUMAN_MANAGER *manager = made.get();
    database->add_human_manager(std::move(made));
    manager->set_first_name(database, first_name.is_empty() ? user.first_name.c_str() : first_name.c_str());
    manager->set_last_name(database, last_name.is_empty() ? user.last_name.c_str() : last_name.c_str());
    assign_human_manager(team, manager);
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::reject_gm_request(int32_t request_id)
{
    return send_league_act(128, std::to_string(request_id).c_str());
}

// Only informs the server; the team's manager in the loaded league is not touched here.
bool ONLINE_LEAGUE_INTERFACE::release_team_gm(TEAM *team)
{
    const DATABASE *database = loaded_database();
    if (!database || !team)
        return false;
    return send_league_act(130, std::to_string(team->team_id).c_str(), team_record_text(*team).c_str(),
                           game_date_text(*database).c_str());
}

// Links a manager who already exists and has a team to an online user, where assign_gm makes a new
// one. The manager is changed only after the last check, so a failure leaves him as he was.
bool ONLINE_LEAGUE_INTERFACE::assign_gm_by_user_name(HUMAN_MANAGER *manager, const char *name)
{
    DATABASE *database = loaded_database();
    // A missing database or manager also gives a null team, so the one test below covers all
    // three.
    TEAM *team = database && manager ? database->get_team(manager->team_id) : nullptr;
    if (!team || is_blank(name))
        return false;
    VOND_STRING trimmed(name);
    trimmed.trim();
    clear_user_fields();
    if (!send_league_act(131, trimmed.c_str(), std::to_string(team->team_id).c_str(),
                         team_record_text(*team).c_str(), game_date_text(*database).c_str()))
        return false;
    // The act can succeed without naming a user. As the fields were cleared beforehand, a missing
    // number or name shows exactly that.
    if (user_id <= 0 || user_name.is_empty()) {
        report_error("No GM request found for this user name");
        return false;
    }
    manager->online_user_name.set(user_name.c_str());
    manager->online_user_id = user_id;
    assign_human_manager(team, manager);
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::get_user_data()
{
    clear_user_fields();
    ACT_VALUES values;
    values.add("");
    return send_act(this, 132, values) && reply_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::add_co_commissioner(const char *name)
{
    // The name is tested here because send_league_act skips a null value and would send the act
    // without any name.
    return name && name[0] && send_league_act(133, name);
}

bool ONLINE_LEAGUE_INTERFACE::release_co_commissioner(const char *name)
{
    return name && name[0] && send_league_act(134, name);
}

bool ONLINE_LEAGUE_INTERFACE::hand_over_league(const char *name)
{
    return name && name[0] && send_league_act(135, name);
}

// The server must agree before anything local changes. The act itself reads the league triple from
// the world, so clearing those fields any earlier would send it without its identification.
bool ONLINE_LEAGUE_INTERFACE::deactivate_league(const char *league_name)
{
    if (!league_name || !league_name[0] || !send_league_act(136, league_name))
        return false;
    DATABASE *database = loaded_database();
    // No null test is needed: send_league_act returns true only with a loaded database and world.
    WORLD &world = *database->world;
    world.online_league = 0;
    world.online_world_id = 0;
    world.online_world_key.set("");
    world.online_world_name.set("");
    world.online_league_file_name.set("");
    world.online_league_files_url.set("");
    // A failed save is logged but does not change the result, since the server has already
    // deactivated the league. The cleared fields then exist in memory only until a later save
    // succeeds.
    if (!database->save_database(false))
        add_to_log_file("ONLINE_LEAGUE_INTERFACE", "the league could not be saved after its deactivation", true);
    return true;
}
