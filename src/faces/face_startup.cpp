// face_startup.cpp - making and releasing the face system in the program's
// start-up order.
#include "faces/face_startup.h"

#include <cstring>

#include <string>

#include "app/app_state.h"
#include "faces/face_messages.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "faces/opengl/offscreen_gl.h"
#include "faces/render/face_render.h"
#include "model/people/person.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *STARTUP_LOG_TAG = "startup";

// The match ignores case and takes the word anywhere inside an argument, so both "-NoFace" and
// "--noface=1" count as "noface".
bool has_argument(int argument_count, char **arguments, const char *word)
{
    // Counting starts at 1 because arguments[0] is by convention the program's own name; null
    // entries are skipped, as strcasestr must not be given one.
    for (int i = 1; i < argument_count; ++i)
        if (arguments[i] && strcasestr(arguments[i], word))
            return true;
    return false;
}

// faces off before anything is made, by the command line or the settings.
bool faces_are_disabled(int argument_count, char **arguments)
{
    // The command line is asked first, so when both it and the setting turn faces off, only the
    // command line's message is shown and logged.
    if (has_argument(argument_count, arguments, "noface")) {
        face_attention_box("Face features disabled due to command line parameter 'noface'");
        add_to_log_file(STARTUP_LOG_TAG, "Did not initialize OpenGL and the face system due to command line parameter 'noface'!");
        return true;
    }
    if (app_state.config.is_on("face_pictures_disabled")) {
        face_attention_box("Face features disabled due to setting 'face_pictures_disabled = 1' in app.cfg");
        add_to_log_file(STARTUP_LOG_TAG, "Did not initialize OpenGL and the face system: face_pictures_disabled is set to '1' "
                             "in app.cfg");
        return true;
    }
    return false;
}

// A switch on the command line wins over the "face_mode" setting, whose number is returned
// unchanged.
int chosen_gl_mode(int argument_count, char **arguments)
{
    static const char *const SWITCHES[] = {"facemode0", "facemode1", "facemode2"};
    // The switch's number goes up by one: "facemode0" gives 1 and "facemode2" gives 3. With
    // several switches given, the lowest numbered wins, whatever their order on the command line.
    for (int variant = 0; variant < 3; ++variant)
        if (has_argument(argument_count, arguments, SWITCHES[variant]))
            return variant + 1;
    return app_state.config.get_int("face_mode");
}

// Builds the face system; false (and none left) when anything essential
// failed.
bool make_face_system()
{
    // The object goes straight into the global, so each failure below has to reset it:
    // start_face_system later takes a non-null face_system to mean that faces are on.
    face_system = std::make_unique<FACE_SYSTEM>();
    if (face_system->delete_face_system_object) {
        face_logged_box("startup - Faces disabled: delete_face_system_object was TRUE");
        face_system.reset();
        return false;
    }
    if (!face_system->init()) {
        add_to_log_file(STARTUP_LOG_TAG, "error during face_system->init()");
        face_logged_box("startup - Faces disabled: face_system->init() failed");
        face_system.reset();
        return false;
    }
    add_to_log_file(STARTUP_LOG_TAG, "face system successfully initialized");
    // Runs only after init() has succeeded; a failure here discards the initialized system as
    // well.
    if (!face_system->load_modellists()) {
        add_to_log_file(STARTUP_LOG_TAG, "error during face_system->load_modellists()");
        face_logged_box("startup - Faces disabled: face_system->load_modellists() failed");
        face_system.reset();
        return false;
    }
    add_to_log_file(STARTUP_LOG_TAG, "face_system->load_modellists() successfully executed");
    return true;
}

// Nothing is returned, so a failed loader is logged and shown but does not turn faces off: the
// loaders clear their list first, and the face system goes on with that list empty.
void load_style(bool (*loader)(), const char *done, const char *failed, const char *box)
{
    if (loader()) {
        add_to_log_file(STARTUP_LOG_TAG, done);
        return;
    }
    add_to_log_file(STARTUP_LOG_TAG, failed);
    face_logged_box(box);
}

// Reads through face_system, so it may be called only while that is not null. The style counts are
// per colour list: 12 beard styles are logged as 5 lists of 12, which is 60 entries.
void log_what_was_loaded()
{
    const std::string text = "Face system loaded: " + std::to_string(face_system->parts.size())
                           + " parts at detail level " + std::to_string(face_detail_level) + "; "
                           + std::to_string(FACE_HAIR_COLOURS) + " beard lists of "
                           + std::to_string(beard_style_count) + " styles, " + std::to_string(FACE_HAIR_COLOURS)
                           + " hair lists of " + std::to_string(hair_style_count) + " styles; "
                           + std::to_string(jersey_styles.size()) + " jerseys; OpenGL variant "
                           + std::to_string(fg_opengl_mode);
    add_to_log_file(STARTUP_LOG_TAG, text.c_str(), true);
}

// A stop step, for the log when it is on.
void log_stop(const char *step)
{
    add_to_log_file("app_framework", step);
}

} // namespace

void start_face_system(int argument_count, char **arguments)
{
    APP_CONFIG &config = app_state.config;
    // The persons made from now on are women when the setting asks for
    // female faces, whether or not the face system itself starts.
    set_new_persons_female(config.get_int("facegen_female_faces") != 0);
    add_to_log_file(STARTUP_LOG_TAG, "loading faces & opengl...");
    // Drops the system of an earlier start, so that a start with faces disabled ends with a null
    // pointer and is logged as not loaded.
    face_system.reset();
    FOLDER jerseys;
    // Opened for its side effect, which is to make the folder when it is missing, even with faces
    // disabled. The result is not checked.
    open_jerseys_folder(&jerseys);
    if (!faces_are_disabled(argument_count, arguments)) {
        face_detail_level = config.get_int("face_detail_level");
        face_endian_files_status = config.get_int("endian_files_status");
        fg_opengl_mode = chosen_gl_mode(argument_count, arguments);
        fg_opengl_without_display = app_state.server_job_record || platform_backend()->is_headless();
        bool ok = fg_opengl_init();
        if (!ok) {
            face_logged_box("startup - Faces disabled: fg_opengl_init() failed");
        } else {
            add_to_log_file(STARTUP_LOG_TAG, "fg_opengl_init() succeeded");
            // make_face_system() can change the status, so the value read from the settings is
            // kept for comparison. The setting is stored only when the two differ, and also when
            // the face system failed; a failed store shows a box but leaves ok as it was.
            const int remembered_status = face_endian_files_status;
            ok = make_face_system();
            if (face_endian_files_status != remembered_status
                && !config.store("endian_files_status", face_endian_files_status))
                face_error_box("start_face_system - unable to write endian_files_status to app.cfg config file");
        }
        if (ok) {
            load_style(load_beard_styles, "Beard textures loaded successfully", "Could not load beards",
                       "startup - Could not load beards");
            load_style(load_hair_styles, "Hair textures loaded successfully", "Could not load hairs",
                       "startup - Could not load hairs");
            load_style(load_jersey_styles, "Jerseys loaded successfully", "Could not load jerseys",
                       "startup - Could not load jerseys");
        } else {
            // Reached when either the context or the face system failed, so a context already made
            // for a face system that then failed is released here.
            fg_opengl_shutdown();
            face_system.reset();
            add_to_log_file(STARTUP_LOG_TAG, "Could not initialize OpenGL and/or the face system: it will not be used!");
        }
    }
    // Tests the pointer because ok exists only inside the block above; null covers both disabled
    // and failed.
    if (face_system) {
        face_progress_hook = nullptr;
        add_to_log_file(STARTUP_LOG_TAG, "faces have been loaded");
        log_what_was_loaded();
    } else {
        add_to_log_file(STARTUP_LOG_TAG, "faces have NOT been loaded", true);
    }
}

// The order matters: textures can be deleted only while their OpenGL context exists, so they go
// before the shutdown, and the face system object that leads to them goes after.
void stop_face_system()
{
    // The pictures' textures live as long as the face system.
    if (face_system && fg_opengl_has_context())
        release_face_textures(face_system.get());
    log_stop("Running fg_opengl_shutdown()");
    fg_opengl_shutdown();
    if (face_system) {
        log_stop("Deleting face system object");
        face_system.reset();
    }
    log_stop("Clear hairs cache");
    // Clearing the lists also frees the overlays of styles nobody else holds, since the list of
    // decoded ones keeps only weak pointers.
    clear_hair_styles();
    log_stop("Clear beards cache");
    clear_beard_styles();
    log_stop("Clear jerseys cache");
    clear_jersey_styles();
}
