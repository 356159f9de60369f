// online_registration.cpp - the acts that tell the league server about the
// league itself: its registration (101), its settings and teams (124), a
// newly built league file version (122) and its logo pictures (129).
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/file_checksum.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/human_manager.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_act_values.h"
#include "online/server/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/file_ops.h"
#include "setup/world/team_logos.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/text_routines.h"

using namespace online_acts;

namespace {

// Describes the loaded league to the server, building XML documents by hand from the database and
// posting them as numbered acts. Registration comes first in the life of an online league: it
// makes a key, sends it, and on acceptance stores the world id and keys in the database, and the
// league file document later quotes that id. League settings and teams go out as one nested
// document, a built league file only after its folder, status file and archive agree, and logo
// pictures as one upload per file. Without a loaded database each act returns false.
constexpr int32_t WORLD_KEY_LENGTH = 20;
constexpr int CREATED_DATE_STYLE = 15;
constexpr int32_t REGISTRATION_MINOR = 10;

// One attribute: blank, name, '=', the quote, the escaped value, the quote.
void add_attribute(std::string *document, const char *name, const std::string &value, char quote)
{
    *document += ' ';
    *document += name;
    *document += '=';
    *document += quote;
    *document += html_escape_text_b(value.c_str());
    *document += quote;
}

std::string number_text(int64_t value)
{
    // The 64-bit parameter takes signed ids and the unsigned CRC32 alike: 4294967295 is written as
    // such and not as -1.
    return std::to_string(value);
}

std::string speed_text(double value)
{
    char text[64];
    // Four decimals whatever the value, so 1.25 is sent as "1.2500".
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}   // namespace

bool ONLINE_LEAGUE_INTERFACE::register_world()
{
    DATABASE *database = loaded_database();
    if (!database)
        return false;
    WORLD &world = *database->world;
    // The reply fills these four fields. Cleared first, they cannot carry an earlier user's data
    // into the manager record below.
    user_id = 0;
    user_name.set("");
    first_name.set("");
    last_name.set("");
    VOND_STRING world_key;
    // The key is made on this side and kept in a local until the server accepts it, so a refused
    // registration leaves the world's old key in place.
    make_random_key_string(&world_key, WORLD_KEY_LENGTH);
    std::string document = "<?xml version=\"1.0\"?><world><zeftdata";
    add_attribute(&document, "name", world.online_league_name.c_str(), '\'');
    add_attribute(&document, "league_files_url", world.online_league_files_url.c_str(), '\'');
    add_attribute(&document, "link", world.online_league_website_url.c_str(), '\'');
    add_attribute(&document, "logo", world.online_league_logo_url.c_str(), '\'');
    add_attribute(&document, "gamename", database->saved_game_name.c_str(), '\'');
    add_attribute(&document, "key", world_key.c_str(), '\'');
    add_attribute(&document, "major", number_text(ONLINE_PROTOCOL_VERSION), '\'');
    add_attribute(&document, "minor", number_text(REGISTRATION_MINOR), '\'');
    add_attribute(&document, "build", number_text(ONLINE_PROTOCOL_BUILD), '\'');
    document += " /></world>";
    ACT_VALUES values;
    values.add(document.c_str(), true);   // it holds the world key
    values.add(game_date_text(*database).c_str());
    // Reset so that the id and key of an earlier registration cannot pass the test after the
    // request.
    new_world_id = 0;
    new_world_key.set("");
    // The request must go through, the session must hold, and the reply must bring both a positive
    // id and a key. Up to here neither the world nor the manager has been changed.
    if (!send_act(this, 101, values) || !succeeded_with_session() || new_world_id < 1 || world_key.is_empty()
        || new_world_key.is_empty())
        return false;
    world.online_league = 1;
    world.online_world_id = new_world_id;
    world.online_world_key.set(world_key.c_str());
    // Two different keys are stored: online_world_key takes the one made above, while the one from
    // the server's reply goes into online_world_name.
    world.online_world_name.set(new_world_key.c_str());
    if (HUMAN_MANAGER *manager = database->active_human_manager) {
        manager->online_user_id = user_id;
        manager->online_user_name.set(user_name.c_str());
        // Both names or neither, so the manager does not end up with a new first name beside an
        // old last name.
        if (!first_name.is_empty() && !last_name.is_empty()) {
            manager->set_first_name(database, first_name.c_str());
            manager->set_last_name(database, last_name.c_str());
        }
    }
    // The server knows the league by now, while the new id and keys are so far held only in
    // memory.
    database->save_database(false);
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::send_world_data()
{
    DATABASE *database = loaded_database();
    if (!database)
        return false;
    const WORLD &world = *database->world;
    // The start tag is left open here: attributes are appended to it until the '>' that comes
    // before the team list.
    std::string document = "<worlddata";
    // Appends to whichever tag is open at the end of the document, so the same helper serves the
    // worlddata tag and, in the loop, each team tag.
    const auto attribute = [&document](const char *name, const std::string &value) {
        add_attribute(&document, name, value, '"');
    };
    // Any non-zero setting becomes "1": a value of 2 is sent as "1", not as "2".
    const auto flag = [](int value) { return std::string(value ? "1" : "0"); };
    attribute("number_of_teams", number_text(database->count_online_teams()));
    attribute("number_of_openings", number_text(database->count_open_teams()));
    attribute("openforgmrequests", flag(world.open_for_gm_requests));
    attribute("gamedate", game_date_text(*database));
    attribute("league_files_url", world.online_league_files_url.c_str());
    attribute("league_logo", world.online_league_logo_url.c_str());
    attribute("league_link", world.online_league_website_url.c_str());
    attribute("league_description", world.online_league_description.c_str());
    attribute("league_export_deadlines", world.online_league_export_deadlines.c_str());
    attribute("use_scouts", flag(world.use_scouts));
    attribute("use_coaches", flag(world.use_coaches));
    attribute("injuries", flag(world.injuries_enabled));
    attribute("rating_scale", number_text(world.player_ratings_scale));
    attribute("talent_rating_scale", number_text(world.potential_ratings_scale));
    attribute("other_rating_scale", number_text(world.other_ratings_scale));
    attribute("ratings_weight", number_text(world.eval_ratings_weight));
    attribute("current_year_stats_weight", number_text(world.eval_current_year_weight));
    attribute("previous_year_stats_weight", number_text(world.eval_previous_year_weight));
    attribute("two_years_ago_stats_weight", number_text(world.eval_two_years_ago_weight));
    attribute("league_format", number_text(world.online_league_format));
    attribute("league_rosters", number_text(world.online_league_players));
    attribute("sims_per_week", number_text(world.online_runs_per_week));
    attribute("days_per_sim", number_text(world.online_game_days_per_sim));
    attribute("batter_aging_speed", speed_text(world.batter_aging_speed));
    attribute("batter_dev_speed", speed_text(world.batter_development_speed));
    attribute("pitcher_aging_speed", speed_text(world.pitcher_aging_speed));
    attribute("pitcher_dev_speed", speed_text(world.pitcher_development_speed));
    attribute("talent_change_randomness", speed_text(world.talent_change_randomness));
    // Without a main league the attribute is left out altogether; it is not sent as "0".
    if (const LEAGUE *main_league = database->get_main_league())
        attribute("financials", flag(main_league->rules_financials));
    // Closes the worlddata start tag. A new league-wide attribute has to be added above this line,
    // or it would land outside the tag.
    document += "><teams>";
    std::vector<TEAM *> teams;
    database->get_online_teams(&teams, false);
    for (const TEAM *team : teams) {
        document += "<team";
        attribute("id", number_text(team->team_id));
        attribute("name", team->name.c_str());
        attribute("nickname", team->nickname.c_str());
        attribute("record", team_record_text(*team));
        // A human_id of 0 means no manager and skips the lookup. That case and an id that finds
        // nobody both send zeftuid as 0.
        const HUMAN_MANAGER *manager = team->human_id ? database->get_human_manager(team->human_id) : nullptr;
        attribute("zeftuid", number_text(manager ? manager->online_user_id : 0));
        DIVISION *division = nullptr;
        SUB_LEAGUE *sub_league = nullptr;
        LEAGUE *league = nullptr;
        // The three pointers are used only after a true result. A team without a division is still
        // listed, just without these eight attributes.
        if (database->find_team_division(team->team_id, &division, &sub_league, &league)) {
            attribute("leaguename", league->name.c_str());
            attribute("leagueabbr", league->abbr.c_str());
            attribute("leaguedatid", number_text(league->league_id));
            attribute("subleaguename", sub_league->name.c_str());
            attribute("subleagueabbr", sub_league->abbr.c_str());
            attribute("subleaguedatid", number_text(sub_league->sub_league_id));
            attribute("divisionname", division->name.c_str());
            attribute("divisiondatid", number_text(division->division_id));
        }
        document += " />";
    }
    document += "</teams></worlddata>";
    return send_league_act(124, document.c_str());
}

bool ONLINE_LEAGUE_INTERFACE::register_league_file(ONLINE_LEAGUE_FILE_ENGINE *engine)
{
    DATABASE *database = loaded_database();
    // Leaves the message with the engine and returns false, so each check below can stop the act
    // in one statement. The engine must not be null.
    const auto fail = [engine](const char *text) {
        engine->add_message(LEAGUE_FILE_ERROR, text);
        return false;
    };
    if (!database || !database->league_folder)
        return fail("No database object, world or saved_game_path found");
    const FOLDER &league = *database->league_folder;
    int32_t version = 0;
    int32_t second = 0;
    // Only the first number is used from here on; the second is there because the call fills two.
    if (!find_league_file_versions(league, &version, &second))
        return fail("Could not open database league files folder");
    FOLDER folder;
    if (version < 1 || !open_league_file_version_folder(version, &folder, league))
        return fail("Could not open league files folder for this version");
    CONFIG_FILE status(folder, LEAGUE_FILES_STATUS_FILE_NAME);
    int32_t status_version = 0;
    if (!status.read_int("Version", &status_version))
        return fail("Could not read 'Version' value from league file status file");
    // The folder was opened by number, so the status file in it must name the same number;
    // otherwise its type and dates would describe another version than the archive being
    // registered.
    if (status_version != version)
        return fail("Invalid value for version in league file status file");
    VOND_STRING type;
    if (!status.read_string("Type", &type))
        return fail("Could not read 'Type' value from league file status file");
    // "D" or "d" marks an archive of deltas and is sent as patchfile 1, "C" or "c" is sent as 0,
    // and any other type stops the registration.
    const bool is_patch = strcasecmp(type.c_str(), "D") == 0;
    if (!is_patch && strcasecmp(type.c_str(), "C") != 0)
        return fail("Invalid 'Type' value found in league file status file");
    VOND_STRING archive;
    // The name is worked out from the version number and not read from the status file, hence the
    // test that such a file exists.
    if (!database->get_league_archive_name(&archive, version))
        return fail("Could not determine league file name");
    if (!folder.file_exists(archive.c_str()))
        return fail("Could not find local league file");
    FILE_INFO info;
    if (!folder.get_file_info(archive.c_str(), &info))
        return fail("Could not determine size of league file");
    uint32_t crc = 0;
    // Size and checksum are taken from the archive on disk, so the server is told about the file
    // as it is now.
    if (!get_file_crc32(archive.c_str(), &crc, folder))
        return fail("Could not determine CRC32 for league file");
    VOND_STRING game_date_value;
    if (!status.read_string("GameDate", &game_date_value))
        return fail("Could not read 'GameDate' value from league file status file");
    CALENDAR_DATE game_date;
    if (!parse_date_text(game_date_value.c_str(), &game_date))
        return fail("Invalid game date value in league file status file");
    // The gamedate attribute below is written from the database, not from the status file. This
    // test keeps the two on the same day, so a file built before the game moved on is refused.
    if (!game_date.same_day(database->world->current_date))
        return fail("League file game date and actual game date differ");
    VOND_STRING created_value;
    if (!status.read_string("Created", &created_value))
        return fail("Could not read 'Created' value from league file status file");
    CALENDAR_DATE created;
    if (!parse_date_text(created_value.c_str(), &created))
        return fail("Invalid creation time value in league file status file");
    std::string document = "<?xml version='1.0'?><worldfiledata";
    const auto attribute = [&document](const char *name, const std::string &value) {
        document += ' ';
        document += name;
        document += "='";
        document += value;
        document += '\'';
    };
    // The id that register_world stored when the server accepted the league.
    attribute("worldid", number_text(database->world->online_world_id));
    attribute("patchfile", is_patch ? "1" : "0");
    attribute("filename", archive.c_str());
    attribute("filesize", number_text(info.size));
    attribute("crc32", number_text(crc));
    attribute("version", number_text(version));
    attribute("major", number_text(ONLINE_PROTOCOL_VERSION));
    attribute("minor", number_text(REGISTRATION_MINOR));
    attribute("build", number_text(ONLINE_PROTOCOL_BUILD));
    attribute("gamedate", game_date_text(*database));
    // The parsed time is written out anew in the fixed style, so the wording in the status file
    // does not reach the server.
    attribute("created", get_date_text(CREATED_DATE_STYLE, created).c_str());
    document += " />";
    return send_league_file_data(document.c_str());
}

bool ONLINE_LEAGUE_INTERFACE::send_league_file_data(const char *document)
{
    // Checked again because this method is public and can be called without register_league_file.
    if (!loaded_database())
        return false;
    return send_league_act(122, document);
}

bool ONLINE_LEAGUE_INTERFACE::upload_league_logo()
{
    DATABASE *database = loaded_database();
    LEAGUE *league = database ? database->get_main_league() : nullptr;
    const FOLDER *logos = database ? database->league_logos_folder.get() : nullptr;
    if (!league || !logos)
        return false;
    // Needed before anything else: the files written below and the names uploaded at the end all
    // derive from logo_file.
    if (league->logo_file.is_empty())
        league->make_logo_file_name(&league->logo_file, true);
    // A random logo is made only when no existing one is found; if that fails too, nothing is
    // sent.
    if (!find_league_logo(database, league) && !create_random_league_logo(database, league))
        return false;
    const IMAGE *logo = league->get_logo_image(LOGO_SIZE, LOGO_SIZE);
    // Writes the picture files before the upload loop looks for them in the logos folder.
    if (!logo || !write_logo_files(database, *logos, league->logo_file.c_str(), logo, &league->logo_images, false))
        return false;
    const std::string logo_name = league->logo_file.c_str();
    const std::string extension = get_file_extension(logo_name.c_str());
    // Takes off the extension and its dot: "lions.png" has 9 characters, less 3 and 1 leaves
    // "lions". A name without an extension is kept whole.
    const std::string base = extension.empty() ? logo_name : logo_name.substr(0, logo_name.size() - extension.size() - 1);
    // Size 0 stands for the picture under its plain name. The others carry their size in the name,
    // so a size of 50 would give "lions_50.png".
    std::vector<std::pair<int32_t, std::string>> files = {{0, logo_name}};
    for (const int16_t size : LOGO_SIZES)
        files.emplace_back(size, base + "_" + std::to_string(size) + "." + extension);
    for (const auto &[size, name] : files) {
        // A picture that is not on disk is passed over and does not count as a failure.
        if (!logos->file_exists(name.c_str()))
            continue;
        ACT_VALUES values;
        values.add_league_triple(*database->world);
        values.add_number(size);
        values.add(extension.c_str());
        // Tested after each file, since the next request overwrites the reply. The first refusal
        // ends the loop; files already sent stay sent, and another call starts again from size 0.
        if (!send_act(this, 129, values, logos, name.c_str(), "upload") || !succeeded_with_session())
            return false;
    }
    return true;
}
