// database_world_template.cpp - world templates: a whole league written to
// "$MYCUSTDATA/world_templates", and merged back into a new game or the
// loaded league.
//
// File order: the int32 marker, the world record (whose version table
// governs everything after it), then the teams, players, coaches, parks,
// weather records, names and scouting sets, each list as an int32 count
// and its records. Teams end after their history in this form. A template
// is read whole before any of it is merged, so a damaged one changes
// nothing.
#include "model/world/database.h"

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/geographic_base.h"
#include "model/world/league_folders.h"
#include "model/world/park.h"
#include "model/world/record_file_header.h"
#include "model/world/record_versions.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/world/world_template.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/grid_settings.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *DATABASE_WORLD_TEMPLATE_SAVE_TAG = "save_world_template";
constexpr const char *DATABASE_WORLD_TEMPLATE_LOAD_TAG = "load_world_template";
constexpr const char *PROGRESS_TITLE = "Please wait, loading template...";
constexpr int32_t PROGRESS_STEPS = 38;
constexpr int32_t DATABASE_WORLD_TEMPLATE_KSA_PLAYERS_PER_STEP = 50;
// Each record of a list takes at least a byte, so a count the file cannot
// hold fails before anything is made.
constexpr int64_t MIN_RECORD_BYTES = 1;

// "$MYCUSTDATA/world_templates" and the template's file name in it; false
// for a name that is not one plain file name.
bool find_template_file(const char *name, bool create, FOLDER *folder, std::string *file_name)
{
    if (!is_plain_league_folder_name(name)) {
        silent_error_msg("A world template needs a plain file name:", name ? name : "");
        return false;
    }
    // Only saving passes create as true. A load from a folder that does not exist fails here and
    // leaves no empty folders behind.
    if (!folder->set("$MYCUSTDATA", create) || !folder->enter_subfolder(WORLD_TEMPLATE_FOLDER, create))
        return false;
    *file_name = std::string(name) + WORLD_TEMPLATE_ENDING;
    return true;
}

template <typename RECORD>
bool database_world_template_write_list(DATA_DEVICE *device, const OWNED_PTRARRAY<RECORD> &list)
{
    int32_t count = 0;
    // Empty slots are left out of the count because the second loop skips them. Five slots with
    // two empty ones write a 3 and three records; counting all five would make the reader run into
    // the next list.
    for (int32_t i = 0; i < list.count(); ++i)
        count += list.get(i) ? 1 : 0;
    if (!device->put_int32(count))
        return false;
    for (int32_t i = 0; i < list.count(); ++i)
        if (RECORD *record = list.get(i); record && !record->put_to_data_device(device))
            return false;
    return true;
}

template <typename RECORD>
bool database_world_template_read_list(DATA_DEVICE *device, std::vector<std::unique_ptr<RECORD>> *list)
{
    int32_t count = 0;
    // The count is checked against what the file can still hold, so a damaged number is refused
    // before the loop allocates anything.
    if (!get_record_count(device, MIN_RECORD_BYTES, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<RECORD>();
        // A record joins the list only once it is read completely. After a failure the list keeps
        // the earlier records, and the caller must drop the whole template.
        if (!record->get_from_data_device(device))
            return false;
        list->push_back(std::move(record));
    }
    return true;
}

// The process-wide state that reading a world record changes: the record
// version slots, the selected league, and the rating scales and beard
// styles the world publishes.
// Put back when the reading is over, unless the new game takes the
// template's settings.
class READER_STATE {
public:
    // The constructor takes the snapshot and the destructor puts it back, so the object has to
    // exist before read_template starts and covers its failure returns as well.
    READER_STATE() : scales(rating_scales), beard_styles(beard_style_lists())
    {
        // Record kinds are numbered from 1 and the array from 0, hence the row - 1 here and in the
        // destructor.
        for (int row = 1; row <= RECORD_KIND_COUNT; ++row)
            versions[row - 1] = get_record_version(static_cast<RECORD_KIND>(row));
        world_version = get_world_record_version();
        legacy_format = get_world_legacy_format();
        selected_league_id = get_selected_league_id();
    }
    ~READER_STATE()
    {
        for (int row = 1; row <= RECORD_KIND_COUNT; ++row)
            set_record_version(static_cast<RECORD_KIND>(row), versions[row - 1]);
        set_world_record_version(world_version);
        set_world_legacy_format(legacy_format);
        set_selected_league_id(selected_league_id);
        // Only the rating scales and beard styles depend on the flag. The version slots and the
        // selected league go back in either case, because they describe the file just read and not
        // the game.
        if (restore_settings) {
            rating_scales = scales;
            beard_style_lists() = beard_styles;
        }
    }
    // A copy would put the same state back a second time, at the end of its own life, over
    // whatever had been set since.
    READER_STATE(const READER_STATE &) = delete;
    READER_STATE &operator=(const READER_STATE &) = delete;

    void keep_settings() { restore_settings = false; }

private:
    int versions[RECORD_KIND_COUNT] = {};
    int world_version = -1;
    bool legacy_format = false;
    int32_t selected_league_id = 0;
    RATING_SCALES scales;
    BEARD_STYLE_LISTS beard_styles;
    bool restore_settings = true;
};

bool read_template(DATABASE *database, DATA_DEVICE *device, WORLD_TEMPLATE *contents)
{
    template_progress_stage("Loading world");
    contents->world = std::make_unique<WORLD>(database);
    // The engine is only lent for the reading. The pointer is taken back before the result is
    // looked at, so the template's world never keeps it, even after a failure.
    contents->world->storyline_engine = database->storyline_engine.get();
    // The check is off just while the world record is read and is switched on again before any
    // return.
    set_historical_database_check(false);
    const bool world_read = contents->world->get_from_data_device(device);
    set_historical_database_check(true);
    contents->world->storyline_engine = nullptr;
    if (!world_read)
        return false;
    // Raised only after the world record, at the same point where save_world_template raises it,
    // so records that look at the flag see the same value in both directions.
    database->loading_world_template = 1;
    // The order must match the write order in save_world_template, since the lists carry no
    // labels. The && chain stops at the first list that fails, and the flag is lowered all the
    // same.
    const bool lists_read = database_world_template_read_list(device, &contents->teams)
        && database_world_template_read_list(device, &contents->players)
        && database_world_template_read_list(device, &contents->coaches)
        && database_world_template_read_list(device, &contents->parks)
        && database_world_template_read_list(device, &contents->weather)
        && database_world_template_read_list(device, &contents->names)
        && database_world_template_read_list(device, &contents->scouting_sets);
    database->loading_world_template = 0;
    return lists_read;
}

// A new game takes the template's settings and year; a world without
// leagues takes its date too.
void take_template_world(WORLD *target, const WORLD &source)
{
    // Whether the world already has leagues is settled before anything is copied into it. With
    // leagues present only the year follows the template, so a schedule's month and day stay
    // valid.
    const bool has_league = target->leagues.count() > 0;
    target->copy_settings_from(source);
    target->current_date.set_year(CALENDAR_YEAR(source.current_date.year));
    target->start_year = source.current_date.year;
    if (!has_league)
        target->current_date = source.current_date;
}

// The scouting agency's report on every active player, refreshed or made.
void scout_every_player(DATABASE *database)
{
    const int32_t count = static_cast<int32_t>(database->active_players.size());
    open_progress_bar_dialog("Please wait...", "KSA Scouting Players",
                             count / DATABASE_WORLD_TEMPLATE_KSA_PLAYERS_PER_STEP);
    // The loop walks a copy, so it does not depend on active_players staying unchanged while
    // reports are made and filed.
    const std::vector<PLAYER *> players = database->active_players;
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0 && i % DATABASE_WORLD_TEMPLATE_KSA_PLAYERS_PER_STEP == 0)
            step_progress_bar_dialog();
        const int32_t player_id = players[static_cast<size_t>(i)]->player_id;
        // Scout id -1 stands for the agency. A player who already has its report gets that one
        // refreshed, so no second report is filed for him.
        if (SCOUTING_REPORT *report = database->find_scouting_report(-1, player_id)) {
            report->scout_player(false);
            continue;
        }
        auto report = std::make_unique<SCOUTING_REPORT>();
        report->player_id = player_id;
        report->scout_id = -1;
        SCOUTING_REPORT *filed = report.get();
        if (!database->add_scouting_report(std::move(report)))
            filed->compute_scouted_ratings(player_id, -1, false);
    }
    close_progress_bar_dialog();
}

void merge_template(DATABASE *database, WORLD_TEMPLATE *contents)
{
    WORLD *target = database->world.get();
    // This has to come before year_shift is worked out, because a new game takes over the
    // template's year first.
    if (database->is_new_game_database)
        take_template_world(target, *contents->world);
    auto merge = std::make_unique<WORLD_TEMPLATE_MERGE>();
    merge->database = database;
    merge->target = target;
    merge->source = contents;
    // The years between the template and the game: a template from 2024 merged into a game in 2030
    // gives 6. A negative shift is possible when the template is the later one.
    merge->year_shift = target->current_date.year - contents->world->current_date.year;
    merge_template_leagues(merge.get());
    merge_template_geography(merge.get());
    merge_template_records(merge.get());
    merge_template_calendar(merge.get());
    // Ids are translated only after the leagues, geography, records and calendar have been merged,
    // when the new places of the records are settled.
    translate_template_ids(merge.get());
    target->sort_nations(NATION_SORT_KEY::SHORT_NAME, true);
    target->load_nation_flags();
    // The merge object holds plain pointers into contents, so it is released before the template's
    // world is destroyed.
    merge.reset();
    contents->world.reset();
    database->link_person_names();
    // Closes the dialog that load_world_template opened. When the reading fails this function
    // never runs, and the caller closes it instead.
    close_progress_bar_dialog();
}

}   // namespace

// Defined here, where the record headers are included, because destroying a unique_ptr needs the
// complete type it points to.
WORLD_TEMPLATE::WORLD_TEMPLATE() = default;
WORLD_TEMPLATE::~WORLD_TEMPLATE() = default;

void template_progress_stage(const char *message)
{
    update_progress_bar_dialog(message);
    step_progress_bar_dialog();
}

bool DATABASE::save_world_template(const char *name)
{
    FOLDER folder;
    std::string file_name;
    // Tested from left to right, so without a loaded world no template folder is created.
    if (!world || !find_template_file(name, true, &folder, &file_name))
        return false;
    // An existing template is never overwritten. This also means the deletions further down can
    // only hit a file that this call made.
    if (folder.file_exists(file_name.c_str())) {
        add_to_log_file(DATABASE_WORLD_TEMPLATE_SAVE_TAG,
                        ("A world template of that name exists already: " + file_name).c_str());
        return false;
    }
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, file_name.c_str(), DATA_FILE_WRITE, BYTE_ORDER_HEADER);
    if (!file) {
        // An open that failed at its header byte leaves an empty file.
        folder.delete_file(file_name.c_str());
        return false;
    }
    world->storyline_engine = storyline_engine.get();
    // The marker comes first so that a load can turn away a foreign file before it reads anything
    // else. After the first failure the && chains write nothing more.
    bool written = file->put_int32(WORLD_TEMPLATE_MARKER) && world->put_to_data_device(file.get());
    world->storyline_engine = nullptr;
    loading_world_template = 1;
    written = written && database_world_template_write_list(file.get(), teams)
        && database_world_template_write_list(file.get(), players_by_id)
        && database_world_template_write_list(file.get(), coaches)
        && database_world_template_write_list(file.get(), parks)
        && database_world_template_write_list(file.get(), weather)
        && database_world_template_write_list(file.get(), person_names)
        && database_world_template_write_list(file.get(), scouting_sets);
    loading_world_template = 0;
    // The result covers the finishing of the file as well as the writing, so an error that shows
    // up only at the end also counts as a failed save.
    if (!finish_record_file(file, written)) {
        // A half-written template would block its name for good.
        folder.delete_file(file_name.c_str());
        silent_error_msg("The world template could not be written:", file_name.c_str());
        return false;
    }
    return true;
}

bool DATABASE::load_world_template(const char *name)
{
    FOLDER folder;
    std::string file_name;
    if (!world || !find_template_file(name, false, &folder, &file_name))
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, file_name.c_str(), DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file) {
        add_to_log_file(DATABASE_WORLD_TEMPLATE_LOAD_TAG,
                        ("The world template could not be opened: " + file_name).c_str());
        return false;
    }
    int32_t marker = 0;
    // Both the present and the old marker are accepted. A wrong one ends the load before the
    // progress dialog opens or any state is touched.
    if (!file->get_int32(&marker) || (marker != WORLD_TEMPLATE_MARKER && marker != OLD_WORLD_TEMPLATE_MARKER)) {
        file->close();
        silent_error_msg("This file is not a world template:", file_name.c_str());
        return false;
    }
    // The selection is remembered because reading and merging can move it. It is put back below on
    // success and on failure alike.
    const int32_t league_id = app_state.current_league_id;
    const int32_t team_id = app_state.current_team_id;
    if (marker == OLD_WORLD_TEMPLATE_MARKER)
        database_needs_resave = true;
    open_progress_bar_dialog(PROGRESS_TITLE, "Initializing", PROGRESS_STEPS);
    WORLD_TEMPLATE contents;
    bool read = false;
    {
        // The inner block ends this object's life before the merge, so the merge already runs with
        // the game's own record versions and selected league. Widening the block would leave the
        // template's versions in force during it.
        READER_STATE reader_state;
        read = read_template(this, file.get(), &contents);
        // Settings are kept only for a template that was read completely. A damaged one leaves the
        // scales and styles as they were, even in a new game.
        if (read && is_new_game_database)
            reader_state.keep_settings();
    }
    file->close();
    if (read) {
        merge_template(this, &contents);
        // A running league gets its agency reports at once, so that the merged players have one
        // too; a new game skips this step.
        if (!is_new_game_database)
            scout_every_player(this);
    } else {
        close_progress_bar_dialog();
        silent_error_msg("The world template is damaged and was not loaded:", file_name.c_str());
    }
    app_state.current_league_id = league_id;
    app_state.current_team_id = team_id;
    database_needs_resave = false;
    return read;
}
