// person_pictures.cpp - the person's picture looked up, imported, made or
// defaulted.
#include "faces/pictures/person_pictures.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "faces/face_system.h"
#include "faces/picture_files.h"
#include "faces/render/make_photo.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/game/skin_loader.h"
#include "utilities/file_utilities.h"

namespace {

// These names need not exist as files. When loading one fails, the picture state becomes 1, and
// load_person_picture_file then draws the team logo or the skin's default image if its caller
// allows a default.
constexpr const char *DEFAULT_PICTURE = "default_player_photo.png";
constexpr const char *DEFAULT_PROFILE_PICTURE = "default_profile_picture.png";

// A league setting that is on unless set to 0; a missing one is written on.
bool league_flag(DATABASE *database, const char *key)
{
    // Without a settings file the flag counts as on and nothing is written.
    if (!database->settings_file)
        return true;
    char value[256] = {};
    if (!database->settings_file->read(key, value)) {
        database->settings_file->write(key, "1");
        return true;
    }
    // atoi gives 0 for text that does not start with a number, so "0" and "no" both switch the
    // setting off, while "1" and "2" leave it on.
    return std::atoi(value) != 0;
}

bool fg_files_folder(FOLDER *folder)
{
    return folder->set_path("$MYCUSTDATA") && folder->enter_subfolder("fg_files", true);
}

// Any value but 0 puts .fg face files ahead of photos; with 0 photos are tried first.
bool photofit_first()
{
    return app_state.config.get_int(PICTURE_SEARCH_MODE_SETTING) != 0;
}

// The league must have level 1. A player the database does not find counts as not major league.
bool is_major_league_player(const PERSON *person, DATABASE *database)
{
    const PLAYER *player = database->get_player(person->player_id);
    return player && database->get_league_level(player->league_id) == 1;
}

// A fictional picture is wanted for him by the world's settings.
bool wants_fictional_picture(const PERSON *person, DATABASE *database)
{
    // The world is used unchecked here, so callers test database->world first. For players, 2
    // means all of them, 1 only those in a level 1 league, and other values none. Everyone else,
    // managers included, follows the coach setting.
    const WORLD &world = *database->world;
    if (person->person_type == PERSON_TYPE_PLAYER)
        return world.player_pictures_for == 2
            || (world.player_pictures_for == 1 && is_major_league_player(person, database));
    return world.coach_pictures_for != 0;
}

// File names to try for a person, without extension and best first: the historical id, the name in
// its file form, First_Last as stored, then the same in lower case. The order matters, because
// find_person_picture_path takes the first stem that has a file. Stems may repeat, which costs
// only another look.
std::vector<std::string> name_stems(const PLAYER *player, const PERSON *person)
{
    std::vector<std::string> stems;
    if (player && !player->historical_id.is_empty())
        stems.emplace_back(player->historical_id.c_str());
    VOND_STRING file_stem;
    person->get_name_for_file_name(&file_stem);
    stems.emplace_back(file_stem.c_str());
    const std::string stored = std::string(person->get_first_name()) + "_" + person->get_last_name();
    stems.push_back(stored);
    std::string lower = stored;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    stems.push_back(lower);
    for (std::string &stem : stems) {
        // make_valid_file_name edits a C string in place, so it gets a terminated copy, and the
        // stem is read back up to the first NUL.
        std::vector<char> text(stem.begin(), stem.end());
        text.push_back('\0');
        make_valid_file_name(text.data(), false);
        stem = text.data();
        // No stem may climb out of the folder.
        for (char &c : stem)
            if (c == '/' || c == '\\')
                c = '_';
        // A stem with ".." is emptied rather than removed, and the search skips empty stems.
        if (stem.find("..") != std::string::npos)
            stem.clear();
    }
    return stems;
}

// The photo as PNG under the standard name; state 2, type 3 on success.
bool import_photo(PERSON *person, const FOLDER &folder, const std::string &name, DATABASE *database)
{
    // The person's fields change only after both the load and the save have worked, so a failed
    // import leaves him as he was and the caller can try the next source.
    IMAGE picture;
    if (!picture.load_file(folder, name.c_str())
        || !picture.save_png_file(*database->person_pictures_folder, person->get_picture_file_name(true).c_str()))
        return false;
    person->picture_state = 2;
    person->picture_type = 3;
    person->release_picture();
    return true;
}

// Replaces an existing picture with one made from a .fg file, and returns true only if that
// picture was made. As the preferred source (mode_first) it may replace any type but its own, 2.
// As the second choice it acts only on types 0 and 1, so it does not displace an imported photo.
bool photofit_step(PERSON *person, const PLAYER *player, DATABASE *database, bool mode_first)
{
    if (!league_flag(database, "load_photofit_files") || person->picture_type == 2
        || (!mode_first && person->picture_type != 0 && person->picture_type != 1))
        return false;
    FOLDER folder;
    if (!fg_files_folder(&folder))
        return false;
    const std::string name = find_person_picture_path(player, folder, person, ".fg");
    // The face file has to be loaded before the picture is made, as make_photofit_picture refuses
    // a person without a face.
    return !name.empty() && load_photofit_file(person, folder, name.c_str()) && make_photofit_picture(person);
}

// The counterpart of photofit_step for real photos, whose own type is 3. With photos first, a type
// 2 picture gives way to a photo that is found; with photofit first, it stays.
bool photo_step(PERSON *person, const PLAYER *player, DATABASE *database, bool mode_first)
{
    if (!league_flag(database, "load_real_pictures") || person->picture_type == 3 || !database->photos_folder
        || (!mode_first && person->picture_type != 0 && person->picture_type != 1))
        return false;
    const std::string name = find_person_picture_path(player, *database->photos_folder, person);
    return !name.empty() && import_photo(person, *database->photos_folder, name, database);
}

// If the skin lacks the image, the caller's image is left untouched.
void copy_default(IMAGE *image, bool profile)
{
    IMAGE *skin = get_skin_image(profile ? "DEFAULT_PROFILE_PICTURE" : "DEFAULT_PLAYER_PHOTO");
    if (skin)
        image->copy(skin);
}

} // namespace

// Returns a bare file name within the folder, or an empty string. The player may be null, which
// only drops the historical id. Without an extension, .png is tried before .jpg for each stem, but
// the stem counts for more: a .jpg under the historical id wins over a .png under the name.
std::string find_person_picture_path(const PLAYER *player, const FOLDER &folder, const PERSON *person,
                                     const char *extension)
{
    if (!person)
        return {};
    for (const std::string &stem : name_stems(player, person)) {
        if (stem.empty())
            continue;
        const std::vector<std::string> candidates =
            extension ? std::vector<std::string>{stem + extension}
                      : std::vector<std::string>{stem + ".png", stem + ".jpg"};
        for (const std::string &candidate : candidates)
            if (folder.file_exists(candidate.c_str()))
                return candidate;
    }
    return {};
}

void update_person_picture(PERSON *person)
{
    refresh_person_picture(person);
}

// Settles where a person's picture comes from, and acts only while the state is 0. Once past the
// checks it always leaves another state: 2 for a picture on file, 3 for a fictional one to be made
// when it is loaded, 1 for the default. A later call therefore does nothing until the state is set
// back to 0.
void refresh_person_picture(PERSON *person)
{
    DATABASE *database = app_state.database;
    if (!database || !database->person_pictures_folder || !database->world || !person || person->picture_state != 0)
        return;
    const PLAYER *player = person->person_type == PERSON_TYPE_PLAYER ? database->get_player(person->player_id) : nullptr;
    const bool mode_photofit = photofit_first();
    const FOLDER &pictures = *database->person_pictures_folder;
    if (pictures.file_exists(person->get_picture_file_name(true).c_str())) {
        person->picture_state = 2;
        // A fixed picture keeps its file; otherwise the preferred source, then the other, may
        // replace it.
        if (person->picture_fixed)
            return;
        if (mode_photofit) {
            if (!photofit_step(person, player, database, true))
                photo_step(person, player, database, false);
        } else if (!photo_step(person, player, database, true)) {
            photofit_step(person, player, database, false);
        }
        return;
    }
    std::string photofit_name;
    FOLDER fg_folder;
    const bool has_fg_folder = fg_files_folder(&fg_folder);
    // A name found here also skips the photo search below, so the face file takes precedence over
    // photos.
    if (mode_photofit && has_fg_folder && league_flag(database, "load_photofit_files"))
        photofit_name = find_person_picture_path(player, fg_folder, person, ".fg");
    if (photofit_name.empty() && league_flag(database, "load_real_pictures")) {
        // The pictures folder comes first: a file there under one of the person's other names is
        // saved again under the standard one. If an import fails, the photos folder still gets its
        // turn.
        for (const FOLDER *folder : {database->person_pictures_folder.get(), database->photos_folder.get()}) {
            if (!folder)
                continue;
            const std::string name = find_person_picture_path(player, *folder, person);
            if (!name.empty() && import_photo(person, *folder, name, database))
                break;
        }
    }
    if (person->picture_state == 0 && face_system) {
        // With photos first, the face file is looked for only now, when no photo could be
        // imported.
        if (league_flag(database, "load_photofit_files") && photofit_name.empty() && !mode_photofit && has_fg_folder)
            photofit_name = find_person_picture_path(player, fg_folder, person, ".fg");
        if (!photofit_name.empty() && load_photofit_file(person, fg_folder, photofit_name.c_str()))
            make_photofit_picture(person);
        // Going back to 0 rather than 1 lets the fictional choice below still apply.
        if (person->picture_state == 2 && person->picture_type == 2 && !database->person_pictures_folder->file_exists(
                                                                            person->get_picture_file_name(true).c_str()))
            person->picture_state = 0;   // the face file loaded but no picture came of it
        if (person->picture_state == 0 && wants_fictional_picture(person, database))
            person->picture_state = 3;
    }
    if (person->picture_state == 0)
        person->picture_state = 1;
}

// Draws the person's loaded face into the pictures folder. A player goes through
// make_player_mood_photo, anyone else through make_photo. The beard style is cleared on the
// person's own face, so it stays cleared after the call.
bool make_photofit_picture(PERSON *person)
{
    DATABASE *database = app_state.database;
    if (!person || !person->face || !database || !database->person_pictures_folder || !database->world)
        return false;
    // Kept as a string of its own because the request holds only a pointer to the name, which must
    // last until the picture is made.
    const std::string name = person->get_picture_file_name(false).c_str();
    person->face->beard_style = 0;
    std::string written;
    if (person->person_type == PERSON_TYPE_PLAYER) {
        written = make_player_mood_photo(database->get_player(person->player_id), database->world->facegen_color_mode,
                                         database->person_pictures_folder.get(), name.c_str());
    } else {
        PHOTO_REQUEST request;
        request.person = person;
        request.colour_mode = database->world->facegen_color_mode;
        request.folder = database->person_pictures_folder.get();
        request.file_name = name.c_str();
        written = make_photo(face_system.get(), request);
    }
    // Only a written picture counts: the fields stay as they were otherwise.
    if (written.empty())
        return false;
    person->picture_state = 2;
    person->picture_type = 2;
    return true;
}

std::string get_default_picture_file_name(const PERSON *person, bool profile)
{
    if (!person)
        return {};
    // In state 3 the standard name is returned although its file may not have been made yet.
    if (person->picture_state == 0 || person->picture_state == 1)
        return profile ? DEFAULT_PROFILE_PICTURE : DEFAULT_PICTURE;
    return person->get_picture_file_name(true).c_str();
}

// Makes the picture anew if needed, loads it, and falls back to a default when allowed. No search
// for sources happens here: state 0 simply becomes 1, so callers that want one run
// update_person_picture first.
bool load_person_picture_file(PERSON *person, IMAGE *image, const char *file_name, bool profile, bool use_default)
{
    image->create(-1, -1);
    DATABASE *database = app_state.database;
    if (!database || !database->person_pictures_folder || !database->world || !person)
        return false;
    if (person->picture_state == 0)
        person->picture_state = 1;
    const WORLD &world = *database->world;
    const FOLDER &pictures = *database->person_pictures_folder;
    const bool has_name = file_name && *file_name;
    std::string made;
    if (face_system && can_use_face_pictures()) {
        const FOLDER *folder = has_name ? &pictures : nullptr;
        PHOTO_REQUEST request;
        request.person = person;
        request.colour_mode = world.facegen_color_mode;
        request.folder = folder;
        request.file_name = has_name ? file_name : nullptr;
        const bool is_player = person->person_type == PERSON_TYPE_PLAYER;
        PLAYER *player = is_player ? database->get_player(person->player_id) : nullptr;
        if (person->face) {
            // An existing face is redrawn only when its picture is outdated, and for players only
            // if the world's update setting is 1. Without a face, a fictional picture is made
            // unless the state is 2, which marks a picture already on file.
            if (person->person_picture_is_outdated()) {
                if (is_player && world.update_player_pictures == 1)
                    made = make_player_mood_photo(player, world.facegen_color_mode, folder, request.file_name);
                else if (!is_player)
                    made = make_photo(face_system.get(), request);
            }
        } else if (person->picture_state != 2 && wants_fictional_picture(person, database)) {
            made = is_player ? make_player_mood_photo(player, world.facegen_color_mode, nullptr, nullptr)
                             : make_photo(face_system.get(), PHOTO_REQUEST{.person = person,
                                                                           .colour_mode = world.facegen_color_mode});
        }
    }
    // A picture just made takes precedence over the name passed in.
    const std::string name = !made.empty() ? made : has_name ? std::string(file_name) : std::string();
    bool loaded = false;
    if (!name.empty()) {
        loaded = pictures.file_exists(name.c_str()) && read_png_picture(pictures, name.c_str(), image);
        // The second attempt uses the caller's name, not the made one, and goes through the
        // general image loader, so a file that could not be read as a PNG gets another chance.
        if (!loaded && has_name)
            loaded = image->load_file(pictures, file_name);
    }
    if (!loaded)
        person->picture_state = 1;
    // With use_default a failed load still ends in true, because the failure has just set state 1.
    // The logo serves only people with a team, and not for profile pictures; without one the
    // skin's default is used.
    if (person->picture_state == 1 && use_default) {
        TEAM *team = person->team_id > 0 ? database->get_team(person->team_id) : nullptr;
        IMAGE *logo = team && !profile ? team->get_logo_image(150, 150) : nullptr;
        if (logo) {
            image->create(PICTURE_WIDTH, PICTURE_HEIGHT);
            image->blit(0, 0, logo, 30, 7, PICTURE_WIDTH, PICTURE_HEIGHT, BLIT_COPY);
        } else {
            copy_default(image, profile);
        }
        return true;
    }
    return loaded;
}

bool load_person_picture(PERSON *person, IMAGE *image, bool profile)
{
    DATABASE *database = app_state.database;
    if (!person || !database || !database->person_pictures_folder) {
        image->create(-1, -1);
        return false;
    }
    // The search must come before the name is asked for, since the name depends on the state it
    // sets.
    if (person->picture_state == 0)
        update_person_picture(person);
    const std::string name = get_default_picture_file_name(person, profile);
    if (load_person_picture_file(person, image, name.c_str(), profile, true))
        return true;
    image->create(-1, -1);
    return false;
}

// Gives the profile picture, drawing it first when needed, and falls back to the person's ordinary
// picture and then to the default.
bool get_person_photo_file(PERSON *person, IMAGE *image)
{
    DATABASE *database = app_state.database;
    if (!person || !database || !database->profile_pictures_folder || !database->world) {
        image->create(-1, -1);
        return false;
    }
    if (person->picture_state == 0)
        update_person_picture(person);
    const FOLDER &profiles = *database->profile_pictures_folder;
    std::string name = person->get_picture_file_name(true).c_str();
    bool make = true;
    // State 3 is drawn on every call. Otherwise drawing is wanted only if the profile file is
    // missing or, for types 1 and 2 with a face, outdated.
    if (person->picture_state != 3) {
        const bool outdated = person->face && (person->picture_type == 1 || person->picture_type == 2)
                           && person->profile_picture_is_outdated();
        make = outdated || !profiles.file_exists(name.c_str());
    }
    // An imported photo (type 3) is never drawn over; lacking a profile file, it is loaded from
    // the pictures folder below.
    if (make && face_system && person->picture_type != 3
        && (person->face || wants_fictional_picture(person, database))) {
        {
            PHOTO_REQUEST request;
            request.person = person;
            request.colour_mode = database->world->facegen_color_mode;
            request.folder = &profiles;
            request.width = PROFILE_PICTURE_WIDTH;
            request.height = PROFILE_PICTURE_HEIGHT;
            request.profile = true;
            request.background_mode = 1;
            const std::string made = make_photo(face_system.get(), request);
            // If drawing fails the standard name stays, so a file already there can still be
            // shown.
            if (!made.empty())
                name = made;
        }
    }
    if (image->load_file(profiles, name.c_str()) || image->load_file(*database->person_pictures_folder, name.c_str()))
        return true;
    return load_person_picture(person, image, true);
}

// Finds the person a picture file belongs to and loads that file. A kind or id below 1 is worked
// out from the name: "coach_57.png" gives kind 2 and id 57, as atoi stops at the dot. A kind that
// is passed in is not compared with the name's prefix.
bool get_person_from_picture_file_name(int kind, const char *file_name, IMAGE *image, int32_t id)
{
    DATABASE *database = app_state.database;
    if (!database || !file_name || !*file_name)
        return false;
    static const char *const PREFIXES[3] = {"player_", "coach_", "manager_"};
    const size_t length = std::strlen(file_name);
    if (kind < 1) {
        for (int k = 0; k < 3; ++k)
            if (std::strncmp(file_name, PREFIXES[k], std::strlen(PREFIXES[k])) == 0
                && length > std::strlen(PREFIXES[k]))
                kind = k + 1;
        if (kind < 1)
            return false;
    }
    if (kind > 3)
        return false;
    if (id < 1) {
        const size_t prefix = std::strlen(PREFIXES[kind - 1]);
        id = length > prefix ? std::atoi(file_name + prefix) : 0;
        if (id < 1)
            return false;
    }
    // The casts give the three branches one common type, which the conditional operator needs.
    PERSON *person = kind == 1   ? static_cast<PERSON *>(database->get_player(id))
                   : kind == 2 ? static_cast<PERSON *>(database->get_coach(id))
                               : static_cast<PERSON *>(database->get_human_manager(id));
    if (!person)
        return false;
    // Had the state stayed 0, the loader would turn it into 1 and put the default in place of the
    // named file. State 2 also keeps it from making a fictional picture for someone without a
    // face.
    if (person->picture_state == 0)
        person->picture_state = 2;
    return load_person_picture_file(person, image, file_name, false, true);
}
