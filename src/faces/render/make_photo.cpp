// make_photo.cpp - one face picture from the person to the PNG file.
#include "faces/render/make_photo.h"

#include <algorithm>
#include <strings.h>

#include "app/app_state.h"
#include "faces/face/face_creation.h"
#include "faces/face_system.h"
#include "faces/pictures/person_pictures.h"
#include "faces/render/face_render.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/image.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/performance_profiler.h"
#include "utilities/program_log.h"

namespace {

// Turns a person into a finished face picture and keeps the stored face in step with it.
// make_photo checks the request, sets the shared FACE_SYSTEM from the person, has create_face
// build the model, then runs make_pass once or twice to draw and export it. FACE_SYSTEM carries
// the values between these steps, so the flags are restored and the values reset before the
// person's own are set, and the angles are set before the draw. The other functions enter with a
// mood expression, load a face from a file, or copy a face from one person to another.
constexpr const char *PHOTO_LOG_TAG = "Error";
constexpr const char *TIMER = "make_photo";
// Only the team drawn last keeps its uniforms (about 2 MB a team): a burst
// of cards comes from many teams, one after another, and a team's made
// again costs little beside a picture.
constexpr size_t KEPT_UNIFORM_TEAMS = 1;

// Both ends of a band belong to it: 24 gives 1, 25 to 49 gives 2, 50 to 109 gives 3, 110 to 169
// gives 4, and 170 or more gives 5.
int32_t expression_from_loyalty(int loyalty)
{
    return loyalty <= 24 ? 1 : loyalty <= 49 ? 2 : loyalty <= 109 ? 3 : loyalty <= 169 ? 4 : 5;
}

// The name without a trailing ".png" or ".jpg" of any case.
std::string name_without_extension(const char *name)
{
    // A null name must not come in here, since std::string cannot be built from one; make_photo
    // calls this only when file_name is set.
    std::string text = name;
    if (text.size() >= 4) {
        const char *ending = text.c_str() + text.size() - 4;
        // One ending is taken off, because make_pass adds ".png" again: "card.JPG" ends as
        // "card.png", while "card.bmp" ends as "card.bmp.png". A bare ".png" becomes empty, which
        // make_pass refuses.
        if (strcasecmp(ending, ".png") == 0 || strcasecmp(ending, ".jpg") == 0)
            text.resize(text.size() - 4);
    }
    return text;
}

// A person without age is born 51 to 60 years before the world's year.
void give_birth_date(PERSON *person, const WORLD &world)
{
    // With no current date there is nothing to count back from, so the person keeps the age it
    // had.
    if (!world.current_date.is_set())
        return;
    // The min holds the month at 12 should the random unit come out as exactly 1, where 1 + 12
    // would give 13.
    const int month = std::min(12, 1 + static_cast<int>(game_random_unit() * 12));
    // In a world of the year 2000 the random part takes off 1 to 10 and the constant 50 more,
    // giving birth years 1940 to 1949.
    const int year = world.current_date.year - std::min(10, 1 + static_cast<int>(game_random_unit() * 10)) - 50;
    // The day is drawn last because its upper end depends on the month and year already drawn, as
    // with February in a leap year.
    const int day = get_random_in_range(1, get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)));
    person->date_of_birth.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    // The age follows from the new date, so the two agree, and set_face_state reads it from the
    // person afterwards.
    person->age = static_cast<int16_t>(years_between(person->date_of_birth, world.current_date));
}

// make_photo fills this by position, and the three flags are neighbours of one type: a changed
// member order would still compile but swap their meaning.
struct PASS {
    const FOLDER *folder;
    std::string name;
    int32_t width, height;
    bool temporary, profile, background;
    IMAGE *picture = nullptr;
};

// One picture of the face built: angles, stored state, render, export.
bool make_pass(FACE_SYSTEM *faces, PERSON *person, const PASS &pass, std::string *written)
{
    // A profile picture has a fixed front view. The standard one follows the face_angle setting: 1
    // and 2 turn the head by 0.24 one way or the other, and 0 leaves it straight about half the
    // time and otherwise turns it by up to 0.15.
    if (pass.profile) {
        faces->yaw = 0;
        faces->pitch = 0.3f;
    } else {
        const int angle = app_state.config.get_int("face_angle");
        faces->yaw = angle == 1 ? 0.24f : angle == 2 ? -0.24f : 0.0f;
        if (angle == 0 && coin_flip())
            faces->yaw = static_cast<float>(get_random_in_range(-150, 150)) / 1000.0f;
        faces->pitch = coin_flip() ? 0.3f : static_cast<float>(get_random_in_range(280, 320)) / 1000.0f;
    }
    PERSON_FACE *face = person->face.get();
    // A temporary picture skips this block, so the person's stored face keeps its state. For the
    // others the state is stored before drawing, whatever the export returns later.
    if (!pass.temporary && faces->model) {
        store_face_state(face, faces, faces->model->face());
        // The references pick the profile or the standard set of fields, so one group of
        // assignments notes the age, team, weight and beard this picture was drawn with.
        int16_t &age = pass.profile ? face->profile_picture_age : face->person_picture_age;
        int32_t &team = pass.profile ? face->profile_picture_team_id : face->person_picture_team_id;
        int16_t &weight = pass.profile ? face->profile_picture_weight : face->person_picture_weight;
        int16_t &beard = pass.profile ? face->profile_picture_beard : face->person_picture_beard;
        age = faces->age;
        team = faces->team_id;
        weight = faces->weight;
        beard = faces->beard;
    }
    setup_face_render(faces);
    // The crop export_image reads: its zoom may be drawn there, after the background.
    const int zoom = app_state.config.get_int(pass.profile ? "profile_picture_zoom" : "face_zoom");
    draw_face_model(faces, face_crop_bounds(zoom, pass.profile, pass.width, pass.height));
    const IMAGE *background = pass.background ? pick_random_background(faces) : nullptr;
    bool exported = false;
    // An empty name is logged but does not return at once, so that the textures bound for the draw
    // are still unbound below.
    if (pass.name.empty())
        add_to_log_file(PHOTO_LOG_TAG, "make_photo - Invalid or empty file name string");
    else
        exported = export_image(faces, pass.folder, pass.name.c_str(), background, pass.width, pass.height,
                                pass.profile, pass.picture);
    unbind_face_textures();
    // On failure written stays as the caller gave it and the outdated mark is not cleared, so the
    // picture still counts as due.
    if (!exported)
        return false;
    *written = pass.name + ".png";
    // Only the mark of the kind just made is cleared; a new profile picture says nothing about the
    // standard one.
    if (!pass.temporary) {
        if (pass.profile)
            face->profile_picture_outdated = 0;
        else
            face->person_picture_outdated = 0;
    }
    return true;
}

// A request value below 0 for age or team means the person's own, so an age or team of 0 counts as
// asked for. The person's age must be settled before this runs.
void set_face_state(FACE_SYSTEM *faces, PERSON *person, const PHOTO_REQUEST &request, DATABASE *database)
{
    faces->person = person;
    set_ethnicity(faces, person->facial_type);
    faces->weight = person->weight;
    faces->age = static_cast<int16_t>(request.age >= 0 ? request.age : person->age);
    int32_t team_id = request.team_id;
    // A retired person without a team wears the last one: with team_id 0 and last_team_id 7 the
    // face gets team 7. Someone without a team who is not retired gets no fallback.
    if (team_id < 0) {
        team_id = person->team_id;
        if (team_id <= 0 && person->retired)
            team_id = person->last_team_id;
    }
    set_face_team(faces, team_id);
    (void)database;
    faces->expression = request.expression != 0 ? request.expression
                                                : expression_from_loyalty(person->personality_loyalty);
}

} // namespace

int32_t face_clothing(const PERSON *person)
{
    if (person->person_type == PERSON_TYPE_MANAGER)
        return 2;
    // The cast to COACH rests on person_type alone, so the type must match the object's real
    // class.
    if (person->person_type == PERSON_TYPE_COACH) {
        const uint8_t position = static_cast<const COACH *>(person)->position;
        return position == 2 || position == 3 || position == 4 || position == 5 || position == 12 ? 1 : 2;
    }
    return 1;
}

void set_face_team(FACE_SYSTEM *faces, int32_t team_id)
{
    // The id is kept even when no team answers to it; team is then null, and the list of kept
    // uniforms stays as it was.
    faces->team_id = team_id;
    faces->team = nullptr;
    DATABASE *database = app_state.database;
    const auto team_of = [database](int32_t id) {
        // Ids run from 1 to the number of teams, so 0, negative ids and ids past the end give null
        // instead of reaching get_team.
        return database && id >= 1 && id <= static_cast<int32_t>(database->teams.count()) ? database->get_team(id)
                                                                                          : nullptr;
    };
    faces->team = team_of(team_id);
    if (!faces->team)
        return;
    // A batch draws a team's players one after another: the last team keeps
    // its uniforms, an older one's are let go (an id from another
    // league's table only loses a picture that is made again). The logo is
    // read by what draws it (the cap, a card's logo element).
    std::vector<int32_t> &kept = faces->uniform_teams;
    // Erasing before adding keeps each id once, with the newest at the back. With 5 kept, drawing
    // team 8 makes the list 5, 8; team 5 then lets its uniforms go and 8 remains. Drawing team 5
    // again frees nothing.
    std::erase(kept, team_id);
    kept.push_back(team_id);
    if (kept.size() > KEPT_UNIFORM_TEAMS) {
        if (TEAM *oldest = team_of(kept.front()))
            oldest->free_uniform_image();
        kept.erase(kept.begin());
    }
}

const IMAGE *pick_random_background(const FACE_SYSTEM *faces)
{
    // An empty list gives null, which make_pass hands on as no background.
    if (faces->backgrounds.empty())
        return nullptr;
    const size_t count = faces->backgrounds.size();
    // The unit is scaled to an index and cut down: with 4 backgrounds 0.74 gives 2.96 and so index
    // 2. The min covers a unit of exactly 1, which would give 4. The picture still belongs to the
    // list, so the caller must not delete it.
    return faces->backgrounds[std::min(count - 1, static_cast<size_t>(game_random_unit() * static_cast<double>(count)))]
        .get();
}

bool can_use_face_pictures()
{
    const DATABASE *database = app_state.database;
    return face_system && database && database->initialized && database->world && database->active_human_manager;
}

std::string make_photo(FACE_SYSTEM *faces, const PHOTO_REQUEST &request)
{
    PERSON *person = request.person;
    if (!faces || !person) {
        add_to_log_file(PHOTO_LOG_TAG, "make_photo - Invalid object pointer myfacegen or p");
        return {};
    }
    DATABASE *database = app_state.database;
    if (!database || !database->person_pictures_folder || !database->world) {
        add_to_log_file(PHOTO_LOG_TAG, "make_photo - Invalid object pointer db or images_path or world");
        return {};
    }
    // Only a lasting standard picture needs the full set of conditions; temporary and profile
    // pictures go on with just the database, its picture folder and its world.
    if (!can_use_face_pictures() && !request.temporary && !request.profile)
        return {};
    const WORLD &world = *database->world;
    // A mode of 2 forces a background and 1 rules it out; 0 leaves it to the world's setting,
    // which must itself be 2.
    const bool background = request.background_mode == 2
                         || (request.background_mode == 0 && world.facegen_background_mode == 2);
    faces->clothing = face_clothing(person);
    // A temporary picture is a preview inside a dialog the user is working
    // in: no progress box over it.
    const bool opened_dialog = !request.temporary && !is_progress_bar_dialog_open();
    if (opened_dialog) {
        const VOND_STRING &name = person->get_full_name();
        if (name.is_empty())
            open_progress_bar_dialog("Please wait...", "Creating Picture...");
        else
            open_progress_bar_dialog("Creating Picture...", name.c_str());
    }
    bool two_passes = false;
    // A person with no face yet gets one here. When the first request is temporary or for a
    // profile, the standard picture is made as well.
    if (!person->face) {
        person->face = std::make_unique<PERSON_FACE>(person->player_id, person->person_type);
        if (request.temporary || request.profile) {
            if (request.age >= 0 || request.team_id >= 0) {
                // An age or team of the request's own would show in the standard picture too, so
                // that one is made first by a call of its own with the person's values. The call
                // cannot repeat itself: standard is neither temporary nor profile, and the face
                // now exists.
                PHOTO_REQUEST standard;
                standard.person = person;
                standard.expression = request.expression;
                standard.colour_mode = request.colour_mode;
                // Only the team that picture's own face leaves is handed on.
                faces->uniform_parts_team = nullptr;
                make_photo(faces, standard);
                faces->uniform_parts_trusted = faces->uniform_parts_team;
            } else {
                // Without such values both pictures can share one built face, so it is drawn twice
                // and built once.
                two_passes = true;
            }
        }
    }
    if (performance_profiler)
        start_performance_timer(TIMER);
    faces->colour_mode = request.colour_mode;
    faces->restore_part_flags();
    faces->reset_face_values();
    // This must come before set_face_state, which copies the person's age into the face system.
    if (person->age < 1)
        give_birth_date(person, world);
    set_face_state(faces, person, request, database);
    faces->clothing = face_clothing(person);
    std::string result;
    if (create_face(faces, person->face->face_aux_1)) {
        const std::string standard_name = person->get_picture_file_name(false).c_str();
        // The first entry is the request, the second the standard picture for two_passes. The
        // second is never temporary, so it stores the new face's state, and its background follows
        // the world's setting alone.
        PASS passes[2] = {
            {request.folder ? request.folder : database->person_pictures_folder.get(),
             request.file_name ? name_without_extension(request.file_name) : standard_name, request.width,
             request.height, request.temporary, request.profile, background,
             request.temporary ? request.picture : nullptr},
            {database->person_pictures_folder.get(), standard_name, PICTURE_WIDTH, PICTURE_HEIGHT, false, false,
             world.facegen_background_mode == 2},
        };
        bool all_written = true;
        for (int n = 0; n < (two_passes ? 2 : 1); ++n) {
            std::string written;
            if (make_pass(faces, person, passes[n], &written))
                result = written;
            else
                all_written = false;
        }
        // One failed pass empties the result although the other may have written its file, so a
        // name returned means that all went well.
        if (!all_written)
            result.clear();
        if (!result.empty()) {
            // A finished picture keeps type 1 or 2, and anything else becomes 1. So a face from
            // load_photofit_file, which sets type 2 and state 2, is still type 2 after it is
            // drawn.
            if (!(person->picture_state == 2 && (person->picture_type == 1 || person->picture_type == 2)))
                person->picture_type = 1;
            person->picture_state = 2;
        }
    }
    if (performance_profiler)
        stop_performance_timer(1, TIMER);
    if (opened_dialog)
        close_progress_bar_dialog();
    return result;
}

std::string make_player_mood_photo(PLAYER *player, int32_t colour_mode, const FOLDER *folder, const char *file_name)
{
    if (!face_system || !player)
        return {};
    const int m = player->morale;
    PHOTO_REQUEST request;
    request.person = player;
    // A morale of 9 gives 1, 10 gives 2, 20 gives 3, 40 to 84 gives 4, and 85 or more gives 5. No
    // result is 0, which would make set_face_state go by loyalty instead.
    request.expression = m < 10 ? 1 : m < 20 ? 2 : m < 40 ? 3 : m <= 84 ? 4 : 5;
    request.colour_mode = colour_mode;
    request.folder = folder;
    request.file_name = file_name;
    return make_photo(face_system.get(), request);
}

bool load_photofit_file(PERSON *person, const FOLDER &folder, const char *file_name)
{
    if (!person || !file_name || !*file_name || !folder.file_exists(file_name))
        return false;
    if (!person->face)
        person->face = std::make_unique<PERSON_FACE>(person->player_id, person->person_type);
    FACE_SYSTEM *faces = face_system.get();
    if (!faces) {
        add_to_log_file("load_photofit_file", "Could not create tmp_fg");
        return false;
    }
    faces->beard = 0;
    faces->bmi_factor = 1.0f;
    FACE_KIT_FACE loaded;
    // This model exists only to try the face on: set_face must accept it before the person's
    // stored state is replaced, so a file that loads but does not fit changes none of that state.
    FACE_KIT_MODEL check(&faces->controls);
    if (!loaded.load(folder, file_name) || !check.set_face(loaded)) {
        add_to_log_file("load_photofit_file", "Could not load fg file");
        return false;
    }
    store_face_state(person->face.get(), faces, loaded);
    person->face->face_aux_5 = 1;
    person->picture_type = 2;
    person->picture_state = 2;
    // Pictures drawn from the former face no longer match, so they are marked and made again from
    // the loaded one.
    person->face->mark_pictures_outdated();
    return true;
}

void copy_person_face(PERSON *source, PERSON *target)
{
    DATABASE *database = app_state.database;
    if (!source || !target)
        return;
    // The source is refreshed before its picture_state and file are used, so the copy works from
    // what the refresh leaves.
    refresh_person_picture(source);
    if (source->picture_state == 2 && database && database->person_pictures_folder) {
        const std::string target_name = target->get_picture_file_name(true).c_str();
        database->person_pictures_folder->copy_file(source->get_picture_file_name(true).c_str(),
                                                    *database->person_pictures_folder, target_name.c_str());
    }
    if (source->face) {
        // The new face carries the target's own id and type and takes only its content from the
        // source. Its pictures are marked outdated because they were not drawn for the target. A
        // source without a face leaves the target's as it is.
        auto face = std::make_unique<PERSON_FACE>(target->player_id, target->person_type);
        face->copy_from(*source->face);
        face->mark_pictures_outdated();
        target->face = std::move(face);
    }
    update_person_picture(target);
}
