// database_load.cpp - opening a saved league: its folders and settings, the
// restore a broken save or load offers, every record file in a fixed order,
// and the loaded league's initialisation.
#include "model/world/database.h"
#include "model/world/purge_counts.h"

#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/export.h"
#include "model/links/news.h"
#include "model/links/reports.h"
#include "model/world/geography_comparisons.h"
#include "model/world/league_transaction.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/saved_games.h"
#include "model/world/world.h"
#include "model/world/world_io.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"
#include "utilities/text_engine.h"

namespace {

constexpr const char *DATABASE_LOAD_LOAD_TAG = "load_database";
constexpr int32_t LOAD_PROGRESS_STEPS = 23;
constexpr int32_t INIT_PROGRESS_STEPS = 8;
constexpr int32_t LOADABLE_WORLD_FILE_VERSION = 13;

struct RECORD_FILE_READER {
    const char *progress_text;
    bool (DATABASE::*read)();
    const char *failure;   // null: its result is not checked
};

// The order of the reads: the tables a reader repairs are read before it.
const RECORD_FILE_READER READERS[] = {
    {"Loading names", &DATABASE::load_names, "Could not load names file"},
    {"Loading teams", &DATABASE::load_teams, "Could not load teams file"},
    {"Loading ballparks", &DATABASE::load_parks, "Could not load ballparks file"},
    {"Loading weather data", &DATABASE::load_weather, "Could not load weather file"},
    {"Loading injuries", &DATABASE::load_saved_injuries, "Could not load injuries file"},
    {"Loading off-fields injuries", &DATABASE::load_saved_off_field_injuries, "Could not load off-fields injuries file"},
    {"Loading coaches", &DATABASE::load_coaches, "Could not load coaches file"},
    {"Loading players", &DATABASE::load_players, "Could not load players file"},
    {"Loading scouting sets", &DATABASE::load_scouting_sets, "Could not load scouting file"},
    {"Loading managers", &DATABASE::load_human_managers, "Could not load managers file"},
    {"Loading contract offers", &DATABASE::load_contract_offers, "Could not load offers file"},
    {"Loading trades", &DATABASE::load_trades, "Could not load trades file"},
    {"Loading messages", &DATABASE::load_messages, "Could not load messages file"},
    {"Loading storylines", &DATABASE::load_storylines, "Could not load storyline file"},
    {"Loading games in progress", &DATABASE::load_games_in_progress, nullptr},
};

// A byte setting of db.cfg; a missing key is written with "1" and the
// field keeps its value.
void read_byte_setting(CONFIG_FILE *settings, const char *key, uint8_t *field)
{
    if (!settings)
        return;
    int32_t value = 0;
    if (!settings->read_int(key, &value)) {
        settings->write(key, "1");
        return;
    }
    *field = static_cast<uint8_t>(value);
}

// The generation of the report style sheet this program writes.
constexpr int32_t REPORT_STYLES_VERSION = 3;

// A league whose style sheet is of another generation, or that has none
// (one just made), gets the style chosen in the preferences; the sheet it
// had is kept as "styles.bak".
void update_report_styles(DATABASE &database)
{
    CONFIG_FILE *settings = database.settings_file.get();
    int32_t version = 0;
    if (!settings || (settings->read_int("styles_css_version", &version) && version == REPORT_STYLES_VERSION))
        return;
    add_to_log_file(DATABASE_LOAD_LOAD_TAG,
                    "styles_css_version in config_file is different from this version's FILE_VERSION_STYLES_CSS");
    if (const FOLDER *html = database.html_folder.get()) {
        if (html->file_exists("styles.bak"))
            html->delete_file("styles.bak");
        if (html->file_exists("styles.css") && !html->copy_file("styles.css", *html, "styles.bak"))
            add_to_log_file(DATABASE_LOAD_LOAD_TAG, "could not overwrite styles.bak");
    }
    if (export_styles_link.install_report_styles(&database)) {
        add_to_log_file(DATABASE_LOAD_LOAD_TAG, "updated styles.css");
        settings->write_int("styles_css_version", REPORT_STYLES_VERSION);
    } else {
        add_to_log_file(DATABASE_LOAD_LOAD_TAG, "Error, could not update styles.css");
    }
}

// The world's online flags from this league's entry of the saved-games list.
void take_saved_game_entry(const DATABASE &database)
{
    SAVED_GAMES_LIST *list = get_saved_games_list();
    if (!list || !database.world)
        return;
    for (int32_t i = 0; i < list->count(); ++i) {
        const SAVED_GAME_FILE *entry = list->get(i);
        if (entry && !entry->missing && entry->game_name.compare(database.saved_game_name, true) == 0) {
            database.world->online_world_registered = entry->online_world_registered;
            database.world->online_world_id = entry->online_world_id;
            return;
        }
    }
}

}   // namespace

bool database_needs_resave = false;

bool DATABASE::load_database(bool check_world_format)
{
    if (folder_name.is_empty())
        return false;
    overwrite_default_files = database_needs_resave ? 1 : 0;
    database_needs_resave = false;
    load_damage = LOAD_DAMAGE();
    if (!set_up_league_folders())
        return false;
    read_byte_setting(settings_file.get(), "storylines_enabled", &storylines_enabled);
    read_byte_setting(settings_file.get(), "bb_cards_enabled", &bb_cards_enabled);
    update_report_styles(*this);
    // A save cut short ends as the last save or as itself, never between.
    if (!settle_interrupted_save())
        return false;
    // Only files the last save wrote are read: a file that is not as the
    // save's list says (world.dat's first bytes too) is damage, with the
    // restore offered, not a league of an earlier version.
    bool restored = false;
    if (!league_files_match_their_save()) {
        if (!restore_after_failed_load() || !league_files_match_their_save())
            return false;
        restored = true;
        load_damage.restored = true;
    }
    if (check_world_format) {
        if (!league_folder->file_exists(WORLD_FILE_NAME)) {
            error_msgbox("KVRN cannot load this database because the file world.dat is missing!");
            return false;
        }
        if (get_world_file_version() != LOADABLE_WORLD_FILE_VERSION) {
            error_msgbox("KVRN cannot load this database because it has been created with an earlier version of "
                         "KVRN. Please use the 'Import KVRN 12' button to import the database.");
            return false;
        }
    }
    bool loaded = load_database_files();
    if (!loaded) {
        // A reader that asked for a re-save has failed: a second load would
        // fail the same way.
        if (database_needs_resave) {
            database_needs_resave = false;
            close_progress_bar_dialog();
            return false;
        }
        // The files just restored are the last good ones there are.
        if (restored || !restore_after_failed_load())
            return false;
        load_damage.restored = true;
        loaded = load_database_files();
    }
    if (loaded) {
        init_database();
        count_purgeable_records(*this);
    }
    close_progress_bar_dialog();
    if (loaded && database_needs_resave) {
        const bool resaved = save_database(true);
        database_needs_resave = false;
        // A league that could not be saved stays open as it was loaded.
        if (!resaved)
            return loaded;
        const LOAD_DAMAGE found = load_damage;
        const bool reloaded = load_database(true);
        load_damage = found;
        return reloaded;
    }
    return loaded;
}

bool DATABASE::load_database_files()
{
    std::string title = "Please wait, loading";
    title += saved_game_name.is_empty() ? " game" : std::string(" '") + saved_game_name.c_str() + "'";
    title += "...";
    open_progress_bar_dialog(title.c_str(), "Initializing", LOAD_PROGRESS_STEPS);
    take_damaged_record_file_note();
    world = std::make_unique<WORLD>(this);
    const char *failure = nullptr;
    update_progress_bar_dialog("Loading leagues");
    if (!load_world())
        failure = "Could not load world file";
    else
        take_saved_game_entry(*this);
    for (const RECORD_FILE_READER &reader : READERS) {
        if (failure)
            break;
        update_progress_bar_dialog(reader.progress_text);
        if (!(this->*reader.read)() && reader.failure)
            failure = reader.failure;
    }
    // Worlds from version 32 on hold their running stories themselves.
    if (!failure && get_world_record_version() < WORLD_VERSION_ONGOING_STORIES && storyline_engine
        && storyline_engine->ongoing_stories.count() == 0) {
        update_progress_bar_dialog("Loading ongoing stories");
        if (!load_ongoing_stories())
            failure = "Could not load ongoing stories file";
    }
    if (!failure) {
        update_progress_bar_dialog("Initializing names");
        link_person_names();
        update_progress_bar_dialog("Checking database");
        check_database();
        // The day's claims walk each league's waiver wire as the waivers
        // pass of the day before listed it last; a load lists it as that
        // pass did, so the first day after it claims as the day would have.
        for (int32_t i = 0; i < world->leagues.count(); ++i)
            if (LEAGUE *league = world->leagues.get(i))
                league->get_waiver_wire(&league->waiver_wire);
        // The faces need all three person tables, repaired.
        update_progress_bar_dialog("Loading faces");
        if (!load_faces())
            failure = "Could not load faces file";
    }
    if (!failure) {
        update_progress_bar_dialog("Initializing ongoing stories");
        if (!bind_ongoing_story_subjects())
            failure = "Could not initialize ongoing stories";
    }
    update_progress_bar_dialog("Starting");
    close_progress_bar_dialog();
    // The file a reader refused, and why, follows the step's message.
    const std::string damaged = take_damaged_record_file_note();
    if (failure) {
        const size_t name_end = damaged.find(" is damaged");
        note_load_damage(damaged.empty() ? std::string(failure) : damaged,
                         name_end == std::string::npos ? std::vector<std::string>()
                                                       : std::vector<std::string>{damaged.substr(0, name_end)});
        const std::string detail = damaged.empty() ? std::string(failure) : std::string(failure) + "\n" + damaged;
        error_msgbox("An error occurred while loading the database!", detail.c_str());
    }
    return !failure;
}

void DATABASE::init_database()
{
    open_progress_bar_dialog("Please wait, initializing database...", "Initializing", INIT_PROGRESS_STEPS);
    const LEAGUE *current = get_league(app_state.current_league_id);
    if (!current || current->league_inactive) {
        app_state.current_league_id = 0;
        for (int32_t i = 0; world && i < world->leagues.count(); ++i) {
            const LEAGUE *league = world->leagues.get(i);
            if (league && !league->league_inactive && league->league_id != 0) {
                app_state.current_league_id = league->league_id;
                break;
            }
        }
    }
    update_progress_bar_dialog("Sorting nations");
    if (world)
        world->sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    update_progress_bar_dialog("Loading nation flags");
    if (world)
        world->load_nation_flags();
    update_progress_bar_dialog("Updating almanac list...");
    initialized = 1;
    load_almanac_list();
    update_progress_bar_dialog("Handling links and bookmarks");
    app_state.starting_page_link.reset();
    APP_FRAMEWORK::clear_recent_page_links();
    APP_FRAMEWORK::load_recent_page_links();
    APP_FRAMEWORK::load_bookmark_page_links();
    // The league's own "templates" folder comes before the installed one,
    // so a league change loads its templates afresh.
    update_progress_bar_dialog("Clearing templates cache");
    report_templates_link.clear_templates();
    update_progress_bar_dialog("Loading basic templates");
    if (app_state.keep_report_templates)
        add_to_log_file(DATABASE_LOAD_LOAD_TAG, report_templates_link.load_templates()
                                      ? "templates loaded" : "Error, could not load templates");
    app_state.current_league_folder_name = folder_name.c_str();
    if (!prepare_text_engine(league_folder.get()))
        add_to_log_file(DATABASE_LOAD_LOAD_TAG, "Error, could not load default text file");
    update_progress_bar_dialog("Please wait");
    close_progress_bar_dialog();
}
