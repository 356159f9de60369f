// world.cpp - the world's construction with its defaults, its release in a
// fixed order, and the commissioner password.
#include "model/world/world.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "app/utility_functions.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/faces.h"
#include "model/people/person_name.h"
#include "model/people/school.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/database.h"
#include "model/world/game_in_progress.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/record_versions.h"
#include "model/world/region.h"
#include "model/world/score_update.h"
#include "model/world/state.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Builds a WORLD with its defaults, tears it down again and handles the commissioner password. The
// constructor sizes the lists, then makes the world id, fills the languages and sets placeholder
// transfer, mail and MySQL settings, with the league file name taken from the database's saved
// game name. The destructor first withdraws the world from the process-wide pointer that nested
// readers use, then empties the lists step by step, logging as it goes. set_password and
// check_password share commish_pass, which holds a hash, and pass_accepted, which records a
// correct entry.
constexpr const char *WORLD_DESTRUCTOR_TAG = "WORLD::~WORLD";
constexpr int WORLD_ID_DATE_STYLE = 15;
constexpr const char *WORLD_ID_MARK = "_13_10_37_";

// Placeholders the user replaces in the online league's settings; the
// ".invalid" names can never reach a real host.
constexpr const char *PLACEHOLDER_PASSWORD = "changeme";
constexpr const char *PLACEHOLDER_HOST = "ftp.your-league.invalid";
constexpr const char *PLACEHOLDER_FILES_URL = "http://www.your-league.invalid/files/";
constexpr const char *PLACEHOLDER_REPORTS_URL = "http://www.your-league.invalid/reports/";

struct DEFAULT_LANGUAGE {
    int32_t language_id;
    const char *name;
};

// Id 33 is not used.
constexpr DEFAULT_LANGUAGE DEFAULT_LANGUAGES[] = {
    {19, "African"}, {21, "Albanian"}, {17, "Arabic"}, {26, "Armenian"}, {28, "Australian"},
    {31, "Austrian"}, {29, "Azerbaijan"}, {32, "Canadian"}, {4, "Chinese"}, {14, "Czech"},
    {25, "Danish"}, {6, "Dutch"}, {34, "Filipino"}, {11, "Finnish"}, {8, "French"},
    {7, "German"}, {23, "Greek"}, {1, "Hispanic"}, {27, "Indian"}, {36, "Indonesian"},
    {18, "Irish"}, {9, "Italian"}, {2, "Japanese"}, {3, "Korean"}, {37, "Pakistani"},
    {15, "Polish"}, {30, "Polynesian"}, {5, "Portugese"}, {35, "Romanian"}, {13, "Russian"},
    {10, "Scandinavien"}, {16, "Scottish"}, {22, "Serbian"}, {12, "Swedish"}, {24, "Turkish"},
    {39, "U.S. (Historical)"}, {0, "U.S. (Modern)"}, {20, "UK"}, {38, "Vietnamese"},
};

// Not owned. WORLD_BEING_LOADED_SCOPE saves the earlier value and puts it back, so one load may
// run inside another.
WORLD *world_being_loaded = nullptr;

void log_stage(const char *message)
{
    add_to_log_file(WORLD_DESTRUCTOR_TAG, message);
}

VOND_STRING local_host_name()
{
    // gethostname may cut a long name without ending it; the zeroed buffer and the size less one
    // keep a terminator in place.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || !host[0])
        std::strcpy(host, "localhost");
    return VOND_STRING(host);
}

// Leaves use_ftp alone, so a caller that wants it off sets it separately.
void set_ftp_account(FTP_SETTINGS *account, const char *remote_path, const char *league_file_name,
                     const char *url)
{
    account->host.set(PLACEHOLDER_HOST);
    account->user_name.set("your-ftp-login-name");
    account->password.set(PLACEHOLDER_PASSWORD);
    account->remote_path.set(remote_path);
    account->league_file_name.set(league_file_name);
    account->url.set(url);
}

}   // namespace

WORLD *get_world_being_loaded()
{
    return world_being_loaded;
}

void set_world_being_loaded(WORLD *world)
{
    world_being_loaded = world;
}

// The cities (some 25,000 in the default world) and a season's games grow
// a thousand places at a time: each growth copies the whole list.
WORLD::WORLD(DATABASE *database)
    : nations(50, 200), states(50, 100), cities(1024, 2000), regions(50, 200), schools(100, 1000),
      schedule(1024, 1000), database(database)
{
    make_world_id();
    set_world_record_version(-1);
    add_default_languages();
    // The faces' beard styles share what the faces without beard leave.
    faces_link.set_beard_style_shares(100 - no_beard_share);
    set_transfer_defaults(database ? database->saved_game_name.c_str() : "");
}

WORLD::~WORLD()
{
    // Compares first, because another world may be the one being loaded while this one is
    // destroyed.
    if (world_being_loaded == this)
        world_being_loaded = nullptr;
    release_lists();
}

// Emptying the lists here, before the members' own destructors run, fixes the order as written
// instead of the reverse of their declaration. Each message precedes its step, so if a step
// crashes the last log line names it.
void WORLD::release_lists()
{
    log_stage("Closing world object");
    log_stage("Closing games_in_progress");
    games_in_progress.clear();
    log_stage("Closing languages");
    languages.clear();
    log_stage("Closing continents");
    continents.clear();
    log_stage("Closing nations");
    nations.clear();
    // These are unowned pointers to the nations just released, so the index has to be emptied with
    // them.
    nation_index.clear();
    log_stage("Closing states");
    states.clear();
    log_stage("Closing cities");
    cities.clear();
    log_stage("Closing regions");
    regions.clear();
    log_stage("Closing associations");
    associations.clear();
    log_stage("Closing leagues");
    leagues.clear();
    log_stage("Closing schedule");
    schedule.clear();
    log_stage("Closing league_events");
    league_events.clear();
    log_stage("Closing schools");
    schools.clear();
    log_stage("Closing ethnicities");
    ethnicities.clear();
    log_stage("Running clear_score_updates");
    clear_score_updates();
    log_stage("Finished");
}

// The local time, a fixed mark, then letters and digits from the game's
// generator up to the full length.
void WORLD::make_world_id()
{
    world_id = get_current_date_text(WORLD_ID_DATE_STYLE);
    world_id.append(WORLD_ID_MARK);
    if (world_id.length() > WORLD_ID_LENGTH) {
        world_id = world_id.substring(0, WORLD_ID_LENGTH - 1);
        return;
    }
    VOND_STRING tail;
    // Fills only what is left: a 30-character start gets 20 more. A start of exactly 50 passes the
    // test above and asks for 0.
    make_random_key_string(&tail, WORLD_ID_LENGTH - world_id.length());
    world_id.append(tail);
}

void WORLD::add_default_languages()
{
    // Emptied first so that a repeated call does not list each language twice.
    languages.clear();
    for (const DEFAULT_LANGUAGE &entry : DEFAULT_LANGUAGES) {
        auto language = std::make_unique<WORLD_LANGUAGE>();
        language->language_id = entry.language_id;
        language->name.set(entry.name);
        languages.add(std::move(language));
    }
    // The list is ordered by name, not id: "African", the first, has id 19. Look a language up by
    // language_id, never by its position.
    languages.sort([](const WORLD_LANGUAGE *left, const WORLD_LANGUAGE *right) {
        return left && right ? left->name.compare(right->name) : 0;
    });
}

void WORLD::set_transfer_defaults(const char *saved_game_name)
{
    // make_valid_file_name edits its text in place, so it works on a copy and the database's name
    // stays as it was. The argument must not be null; the constructor passes an empty text when
    // there is no database.
    std::string file_name = saved_game_name;
    make_valid_file_name(file_name.data(), true);
    set_ftp_account(&league_file_upload, "/http-docs/your-league/files/", file_name.c_str(), PLACEHOLDER_FILES_URL);
    set_ftp_account(&league_file_download, "/http-docs/your-league/files/", file_name.c_str(),
                    PLACEHOLDER_FILES_URL);
    // Upload and download start with the same account, folder and file name; only this switch is
    // set apart.
    league_file_download.use_ftp = 0;
    set_ftp_account(&report_upload, "/http-docs/your-league/reports/", "", PLACEHOLDER_REPORTS_URL);
    set_ftp_account(&team_file_transfer, "/http-docs/your-league/team-files/", "", "");
    online_league_file_name.set(file_name.c_str());
    online_league_files_url.set(PLACEHOLDER_FILES_URL);

    email_user_name.set("your-email-login-name");
    email_password.set(PLACEHOLDER_PASSWORD);
    sender_email_address.set("commissioner@your-league.invalid");
    smtp_server.set("smtp.your-league.invalid");
    sender_name.set("Your Name");

    mysql_database_name.set("your-mysql-db");
    // Unlike the placeholders around it, this is the name of the machine the program runs on.
    mysql_host = local_host_name();
    mysql_port.set("3306");
    mysql_user.set("db-user-name");
    mysql_password.set(PLACEHOLDER_PASSWORD);
    mysql_reports_url.set(PLACEHOLDER_REPORTS_URL);
    mysql_reports_path.set("/your-league/reports/");
    mysql_reports_table.set("your-league-reports");
}

// An empty text takes the password away. The text itself is never kept.
bool WORLD::set_password(const char *text)
{
    if (!text || !text[0]) {
        commish_pass.set("");
        pass_accepted = true;
        return true;
    }
    // Hashing into a local means a failure leaves both the old password and pass_accepted
    // unchanged.
    VOND_STRING hashed;
    if (!UTILITY_FUNCTIONS::hash_password(text, &hashed))
        return false;
    commish_pass = hashed;
    pass_accepted = true;
    return true;
}

bool WORLD::check_password(const char *text) const
{
    // Without a password any text passes, null included, but pass_accepted is not raised here.
    if (commish_pass.is_empty())
        return true;
    // The hash is salted, so hashing the text again and comparing strings would not match;
    // password_matches has to do the comparison. A null text is tried as an empty one.
    const bool matches = UTILITY_FUNCTIONS::password_matches(commish_pass.c_str(), text ? text : "");
    // A wrong text does not lower the flag: once raised, it stays up through later failed checks.
    if (matches)
        pass_accepted = true;
    return matches;
}

void WORLD::clear_score_updates()
{
    score_updates.clear();
}
