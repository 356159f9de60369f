// picture_batches.cpp - the six picture batches and the picture status
// report.
#include "faces/batches/picture_batches.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "faces/face_system.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/make_photo.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/progress_dialog.h"
#include "utilities/number_text.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"

// Finds the people whose pictures need work and draws them one after another behind a progress
// bar. The public functions pick a constant BATCH and hand it to run_batch, which first filters
// and settles the whole table in select_persons and then draws the chosen people in draw_pictures
// until done or until Escape. generate_fictional_pictures has its own loop instead, and the status
// functions at the end only describe one person. Everything works on the database in app_state.
// The observer pointer may be null; when set, it is called after a person has been handled, before
// Escape is checked.
void (*picture_batch_observer)(int32_t index, const char *progress_text) = nullptr;

namespace {

constexpr uint64_t PUMP_INTERVAL_MS = 300;
constexpr int32_t PROGRESS_EVERY = 10;

enum class TABLE { PLAYERS, COACHES, MANAGERS };

// What one run walks, examines and selects, and the texts it shows.
struct BATCH {
    // Must agree with the functions below it: not_hidden and current_player cast to PLAYER and so
    // belong only with TABLE::PLAYERS.
    TABLE table;
    // Runs before examine, so a person it turns away keeps his picture state and face.
    bool (*passes)(const PERSON &person, DATABASE *database);
    // Settles the person before the selection looks at him.
    void (*examine)(PERSON *person, DATABASE *database);
    // Judges the state that examine left behind. Of the three functions used here, only
    // out_of_date looks at force.
    bool (*selected)(const PERSON &person, bool force);
    const char *selection_text;
    // Table entries per step of the selection bar. It is used as a divisor, so it must not be 0.
    int32_t step_interval;
    // The verb, the count and one of the next two texts are joined: "Generating 57 player
    // pictures..." at the start, "Generating 57 player pictures, 20 done" on the way.
    const char *verb;
    const char *closing_text;
    const char *progress_text;
};

bool is_major_league_player(const PERSON &person, DATABASE *database)
{
    return database->get_league_level(person.league_id) == 1;
}

bool player_passes_mode(const PERSON &person, DATABASE *database)
{
    // Mode 1 limits the work to leagues of level 1, and any other value lets every player through.
    // Mode 0 is not filtered here; players_update_all_faces tests it before starting.
    return database->world->player_pictures_for != 1 || is_major_league_player(person, database);
}

bool not_hidden(const PERSON &person, DATABASE *database)
{
    return !static_cast<const PLAYER &>(person).hidden && player_passes_mode(person, database);
}

bool current_player(const PERSON &person, DATABASE *database)
{
    // Stricter than not_hidden alone, which lets deleted and retired players into the generating
    // batch.
    return !person.deleted && !person.retired && not_hidden(person, database);
}

bool everyone(const PERSON &, DATABASE *)
{
    return true;
}

bool not_retired(const PERSON &person, DATABASE *)
{
    return !person.retired;
}

// A reset drops the face and its picture files, then the picture search
// runs again.
void reset_person(PERSON *person, DATABASE *database, void (*search)(PERSON *))
{
    // A person whose state is settled and who has no face is left alone: state 2, "has picture",
    // without a face stays as it is. State 0 goes on to the search even without a face.
    if (person->picture_state != 0 && !person->face)
        return;
    // Clearing has to come before the search, or the search would run with the old face still
    // attached.
    if (person->face)
        person->clear_picture(database->profile_pictures_folder.get(), database->person_pictures_folder.get());
    search(person);
}

// Players are searched with refresh_person_picture, coaches and managers with
// update_person_picture; the settle functions below keep the same split.
void reset_player(PERSON *person, DATABASE *database)
{
    reset_person(person, database, refresh_person_picture);
}

void reset_staff(PERSON *person, DATABASE *database)
{
    reset_person(person, database, update_person_picture);
}

void settle_player(PERSON *person, DATABASE *)
{
    // Only an unset state triggers a search, so an update does not search again for people already
    // settled.
    if (person->picture_state == 0)
        refresh_person_picture(person);
}

void settle_staff(PERSON *person, DATABASE *)
{
    if (person->picture_state == 0)
        update_person_picture(person);
}

bool needs_fictional_or_face(const PERSON &person, bool)
{
    // Read after reset_player: state 3 is "needs fictional picture" in status_word, and a face can
    // be drawn from directly.
    return person.picture_state == 3 || person.face;
}

bool has_no_picture_or_face(const PERSON &person, bool)
{
    // Staff are chosen on state 1, "has no picture", where the player version asks for state 3.
    return person.picture_state == 1 || person.face;
}

bool out_of_date(const PERSON &person, bool force)
{
    // State 3 is always selected. With a face, force selects at once and skips the outdated check;
    // without force that check decides. State 2 without a face is never selected. The cast is
    // needed because the check is not a const method.
    return person.picture_state == 3
        || (person.face && (force || const_cast<PERSON &>(person).person_picture_is_outdated()));
}

// Pairs a reset with drawing, so existing faces are dropped and made anew, while the update
// batches below only settle unset states and pick what is out of date.
constexpr BATCH GENERATE_PLAYERS = {TABLE::PLAYERS, not_hidden, reset_player, needs_fictional_or_face,
                                    "Resetting fictional pictures", 100, "Generating ", " player pictures...",
                                    " player pictures, "};
constexpr BATCH UPDATE_PLAYERS = {TABLE::PLAYERS, current_player, settle_player, out_of_date,
                                  "Preparing players", 100, "Updating / generating ", " player pictures...",
                                  " player pictures, "};
constexpr BATCH RESET_COACHES = {TABLE::COACHES, everyone, reset_staff, has_no_picture_or_face,
                                 "Resetting coaches pictures", 50, "Generating ", " coach pictures...",
                                 " coach pictures, "};
constexpr BATCH RESET_MANAGERS = {TABLE::MANAGERS, everyone, reset_staff, has_no_picture_or_face,
                                  "Resetting human managers pictures", 50, "Generating ", " manager pictures...",
                                  " manager pictures, "};
constexpr BATCH UPDATE_COACHES = {TABLE::COACHES, not_retired, settle_staff, out_of_date,
                                  "Preparing coaches", 50, "Updating / generating ", " coach pictures...",
                                  " coach pictures, "};
// The small interval suits a short table: 12 managers give a bar of 4 steps, where 50 would give
// 0.
constexpr BATCH UPDATE_MANAGERS = {TABLE::MANAGERS, not_retired, settle_staff, out_of_date,
                                   "Preparing human managers", 3, "Updating / generating ", " manager pictures...",
                                   " manager pictures, "};

int32_t table_size(DATABASE *database, TABLE table)
{
    switch (table) {
    case TABLE::PLAYERS:
        return database->players_by_id.count();
    case TABLE::COACHES:
        return database->coaches.count();
    case TABLE::MANAGERS:
        return database->human_managers.count();
    }
    return 0;
}

// An entry may be null, which select_persons checks before using it.
PERSON *table_entry(DATABASE *database, TABLE table, int32_t index)
{
    switch (table) {
    case TABLE::PLAYERS:
        return database->players_by_id.get(index);
    case TABLE::COACHES:
        return database->coaches.get(index);
    case TABLE::MANAGERS:
        return database->human_managers.get(index);
    }
    return nullptr;
}

std::vector<PERSON *> select_persons(DATABASE *database, const BATCH &batch, int32_t league_id, bool force)
{
    std::vector<PERSON *> selected;
    const int32_t size = table_size(database, batch.table);
    open_progress_bar_dialog("Please wait...", batch.selection_text, size / batch.step_interval);
    for (int32_t i = 0; i < size; ++i) {
        // Stepped ahead of the filters, so entries that are skipped still move the bar.
        if (i % batch.step_interval == 0)
            step_progress_bar_dialog();
        PERSON *person = table_entry(database, batch.table, i);
        // The null test must stay first because passes takes a reference. A league_id of -1 takes
        // in every league. People of other leagues drop out here, before examine could change
        // them.
        if (!person || !batch.passes(*person, database) || (league_id != -1 && person->league_id != league_id))
            continue;
        // May change the state and the face, so the selection has to follow it. In a reset batch
        // all pictures are cleared in this pass, before the first one is drawn; an Escape in the
        // drawing pass does not bring back those still waiting.
        batch.examine(person, database);
        if (batch.selected(*person, force))
            selected.push_back(person);
    }
    close_progress_bar_dialog();
    return selected;
}

void make_picture(PERSON *person, DATABASE *database)
{
    const int32_t colour_mode = database->world->facegen_color_mode;
    // The person type guards the cast to PLAYER; coaches and managers take the general photo
    // request instead.
    if (person->person_type == PERSON_TYPE_PLAYER) {
        make_player_mood_photo(static_cast<PLAYER *>(person), colour_mode, nullptr, nullptr);
        return;
    }
    PHOTO_REQUEST request;
    request.person = person;
    request.colour_mode = colour_mode;
    make_photo(face_system.get(), request);
}

// The typed keys taken for a long pass and the window kept alive: Escape
// typed since the start stops the pass.
class ESCAPE_WATCH {
public:
    ESCAPE_WATCH() : last_pump(get_tick_count_ms())
    {
        acquire_key_buffer();
        // last_key is not a member but state shared with the input code. Setting it to -1 forgets
        // a key typed before the pass, so an old Escape cannot stop it.
        last_key = -1;
    }
    // Releasing in the destructor covers every way out of the pass, early returns included.
    ~ESCAPE_WATCH() { release_key_buffer(); }
    // A copy would release the key buffer a second time, so copying is ruled out.
    ESCAPE_WATCH(const ESCAPE_WATCH &) = delete;
    ESCAPE_WATCH &operator=(const ESCAPE_WATCH &) = delete;

    // True when Escape was typed; the key is taken.
    bool escape_typed()
    {
        // Messages are pumped before last_key is read, so a key that arrives with this pump counts
        // at once. At exactly 300 ms nothing is pumped yet; at 301 ms it is.
        if (get_tick_count_ms() - last_pump > PUMP_INTERVAL_MS) {
            pump_messages();
            // The clock is read again after pumping, so time spent handling messages does not
            // shorten the next interval.
            last_pump = get_tick_count_ms();
        }
        if (last_key != VK_ESCAPE)
            return false;
        // One key press is answered once; a second call returns false until Escape is typed again.
        last_key = -1;
        return true;
    }

private:
    uint64_t last_pump;
};

// The drawing pass: false when Escape stopped it.
bool draw_pictures(DATABASE *database, const BATCH &batch, const std::vector<PERSON *> &persons)
{
    const auto count = static_cast<int32_t>(persons.size());
    const std::string count_text = std::to_string(count);
    ESCAPE_WATCH watch;
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)",
                             (batch.verb + count_text + batch.closing_text).c_str(), count / PROGRESS_EVERY);
    bool finished = true;
    // Kept outside the loop because it is rebuilt only at every tenth person; in between, the
    // observer receives the text of the last update.
    std::string shown = batch.verb + count_text + batch.closing_text;
    for (int32_t j = 0; j < count; ++j) {
        make_picture(persons[static_cast<size_t>(j)], database);
        if (j % PROGRESS_EVERY == 0) {
            shown = batch.verb + count_text + batch.progress_text + std::to_string(j) + " done";
            update_progress_bar_dialog(shown.c_str());
            step_progress_bar_dialog();
        }
        if (picture_batch_observer)
            picture_batch_observer(j, shown.c_str());
        // Checked once the current picture is finished, so no drawing is cut short. Escape during
        // the last person still makes the pass count as stopped.
        if (watch.escape_typed()) {
            finished = false;
            break;
        }
    }
    // The break also arrives here, so the dialog is closed on both paths.
    close_progress_bar_dialog();
    return finished;
}

// The selected count, for the profiler; the drawing pass's answer in
// *finished.
size_t run_batch(const BATCH &batch, int32_t league_id, bool force, bool *finished)
{
    *finished = true;
    // *finished is already true at this point, so a missing database or world, or an empty
    // selection, does not look like a cancelled run.
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return 0;
    const std::vector<PERSON *> persons = select_persons(database, batch, league_id, force);
    if (!persons.empty())
        *finished = draw_pictures(database, batch, persons);
    // This counts the people selected, not those drawn: 40 selected and stopped after 10 still
    // returns 40.
    return persons.size();
}

bool run_update(const BATCH &batch, int32_t league_id, bool force, bool setting_on)
{
    // Having nothing to do is reported as true, because false is kept for a run the user stopped.
    if (!can_use_face_pictures() || !setting_on)
        return true;
    bool finished = true;
    run_batch(batch, league_id, force, &finished);
    return finished;
}

void run_reset(const BATCH &batch, int32_t league_id)
{
    if (!can_use_face_pictures())
        return;
    bool finished = true;
    // The selection functions of the reset batches ignore force, so false changes nothing. Whether
    // Escape stopped the run is not passed on.
    run_batch(batch, league_id, false, &finished);
}

const char *status_word(int32_t status)
{
    static const char *const WORDS[] = {"not set", "has no picture", "has picture", "needs fictional picture"};
    // The range test protects the array access, and its 4 must grow with the list if a state is
    // added.
    return status >= 0 && status < 4 ? WORDS[status] : "unknown";
}

const char *source_word(int32_t source)
{
    static const char *const WORDS[] = {"not set", "facegen fictional", "photofit file", "photo"};
    return source >= 0 && source < 4 ? WORDS[source] : "unknown";
}

std::string two_decimals(double value)
{
    char text[64];
    // The size passed to snprintf keeps a very long number inside the buffer by cutting it; 24.456
    // becomes "24.46".
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

void generate_fictional_pictures(WORLD *world)
{
    DATABASE *database = app_state.database;
    // Runs only with create_player_pictures at exactly 1 and a player mode other than 0. The
    // settings come from the world passed in, the people and folders from app_state's database.
    if (!world || !database || world->create_player_pictures != 1 || world->player_pictures_for == 0)
        return;
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        // Players with league id 0 are left out. Hidden or retired players are not filtered here,
        // unlike in the update batch.
        if (player && player->league_id != 0
            && (world->player_pictures_for != 1 || is_major_league_player(*player, database)))
            players.push_back(player);
    }
    constexpr int32_t STEP_EVERY = 3;
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", "Generating fictional pictures",
                             static_cast<int32_t>(players.size()) / STEP_EVERY);
    ESCAPE_WATCH watch;
    for (size_t i = 0; i < players.size(); ++i) {
        PLAYER *player = players[i];
        // Clearing, searching and drawing are done person by person, so after Escape the players
        // not yet reached keep their old pictures.
        player->clear_picture(database->profile_pictures_folder.get(), database->person_pictures_folder.get());
        refresh_person_picture(player);
        // Type 2 is "photofit file" in source_word; for such a player the search result stands and
        // nothing is drawn.
        if (player->picture_type != 2)
            make_player_mood_photo(player, world->facegen_color_mode, nullptr, nullptr);
        if (i % STEP_EVERY == 0)
            step_progress_bar_dialog();
        if (picture_batch_observer)
            picture_batch_observer(static_cast<int32_t>(i), "Generating fictional pictures");
        if (watch.escape_typed())
            break;
    }
    close_progress_bar_dialog();
}

void generate_faces(int32_t league_id)
{
    DATABASE *database = app_state.database;
    if (!database || !database->world)
        return;
    // Started only after the null checks, so no early return leaves the timer running. The
    // selected count goes to the profiler when it stops.
    start_performance_timer("generate_faces");
    bool finished = true;
    const size_t selected = run_batch(GENERATE_PLAYERS, league_id, false, &finished);
    stop_performance_timer(static_cast<double>(selected), "generate_faces");
}

bool players_update_all_faces(int32_t league_id, bool force)
{
    const DATABASE *database = app_state.database;
    // Mode 0 switches player updates off, and a missing database or world counts as off too; all
    // three cases return true.
    return run_update(UPDATE_PLAYERS, league_id, force,
                      database && database->world && database->world->player_pictures_for != 0);
}

void reset_coach_pictures(int32_t league_id)
{
    run_reset(RESET_COACHES, league_id);
}

void reset_manager_pictures(int32_t league_id)
{
    run_reset(RESET_MANAGERS, league_id);
}

bool coaches_update_all_faces(int32_t league_id, bool force)
{
    const DATABASE *database = app_state.database;
    return run_update(UPDATE_COACHES, league_id, force,
                      database && database->world && database->world->coach_pictures_for != 0);
}

bool human_managers_update_all_faces(int32_t league_id, bool force)
{
    // Managers have no setting of their own here: coach_pictures_for governs them as well.
    const DATABASE *database = app_state.database;
    return run_update(UPDATE_MANAGERS, league_id, force,
                      database && database->world && database->world->coach_pictures_for != 0);
}

std::string person_picture_status_text(PERSON *person)
{
    if (!person)
        return {};
    // Asking for the text can change the person, since an unset state is settled first so that the
    // report shows a result.
    if (person->picture_state == 0)
        update_person_picture(person);
    std::string text = "File name: " + get_default_picture_file_name(person, false) + ", ";
    if (const PERSON_FACE *face = person->face.get()) {
        const double bmi = person->get_body_mass_index();
        text += "face data person ID: " + std::to_string(face->owner_id)
              + ", person type: " + std::to_string(face->owner_type) + ", face data object exists"
              + ", hair color: " + std::to_string(face->hair_colour) + ", hair style: " + std::to_string(face->hair_style)
              + ", beard: " + std::to_string(face->beard_style);
        if (face->person_picture_outdated)
            text += ", standard picture needs update";
        if (face->profile_picture_outdated)
            text += ", profile picture needs update";
        // The third BMI figure is the product of the first two: 24.00 with a factor of 1.10 gives
        // 26.40.
        text += ", BMI: " + two_decimals(bmi) + ", BMI factor: " + two_decimals(face->weight_factor)
              + ", BMI equi.: " + two_decimals(bmi * face->weight_factor) + ", weight: " + std::to_string(face->face_aux_3)
              + ", buffer size: " + get_byte_size_text(static_cast<int64_t>(face->face_data.size())).c_str()
              + ", byte order: " + std::to_string(face->builder_flag) + ", ears out: " + std::to_string(face->face_aux_4)
              + ", ";
    } else {
        text += "No face data object\n";
    }
    const DATABASE *database = app_state.database;
    // The team is looked up only with a database and a positive team id; otherwise, or if no team
    // is found, the jersey part is left out.
    if (const TEAM *team = database && person->team_id > 0 ? database->get_team(person->team_id) : nullptr)
        text += "jersey-ID: " + std::to_string(team->jersey_style) + ", ";
    text += std::string("photo status: ") + status_word(person->picture_state) + ", source: "
          + source_word(person->picture_type) + ", " + (person->picture_fixed ? "locked" : "NOT locked");
    return text;
}

bool get_person_picture_status(PERSON *person)
{
    if (!person)
        return false;
    // The text is a temporary string that lives until the msgbox call returns, so its c_str()
    // stays valid throughout.
    msgbox("Info", person_picture_status_text(person).c_str(), MSGBOX_OK);
    return true;
}
