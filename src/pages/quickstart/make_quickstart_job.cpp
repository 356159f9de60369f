// make_quickstart_job.cpp - the shipped quick-start game, made by the
// program itself so that its files always have the current formats.
#include "pages/quickstart/make_quickstart_job.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "dialogs/game/quickstart_files.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/headless/play_year.h"
#include "platform/folder.h"
#include "setup/new_game/headless_new_game.h"
#include "utilities/game_random.h"

namespace {

// Runs the job that makes a new league and stores it as a quick-start game. The entry point looks
// for the job's word among the arguments, parses the words after it into options and starts the
// work; a command line without that word goes to the general headless runner. The work itself
// prepares the folder, replaces the league in app_state with a newly created one, writes it out
// and drops it again. Because the league lives in that shared state, any league loaded before is
// gone afterwards. The exit code separates bad input from a failed run.
constexpr const char *MAKE_QUICKSTART_USAGE = "usage: kvrn13 make_quickstart out=FOLDER [seed=N]\n";

// The counts take in the main league and its teams too. Without a main league the text falls back
// to "The league" and "the first season" instead of a name and a year.
std::string describe(const DATABASE &database)
{
    const LEAGUE *main = database.get_main_league();
    const std::string name = main ? main->name.c_str() : "The league";
    const std::string year = main ? std::to_string(main->season_year) : "first";
    return name + " with its minor leagues: " + std::to_string(database.world->leagues.count()) + " leagues and "
           + std::to_string(database.teams.count()) + " teams of fictional players, ready for the " + year
           + " season.\nChoose your team and manage it from the first day of the preseason.\n";
}

// Takes the league out of app_state before deleting it, so code that runs during the deletion
// finds no league there rather than a half-destroyed one. With no league loaded it does nothing,
// so it can be called at any stage.
void drop_current_league()
{
    DATABASE *database = app_state.database;
    app_state.database = nullptr;
    if (!database)
        return;
    database->initialized = 0;   // saved already: no second save on the way out
    delete database;
}

} // namespace

// Handles the words in order, so a repeated key keeps its last value. When it gives false the
// error text is set and the options may already be partly filled, so they should not be used.
bool parse_make_quickstart_arguments(const std::vector<std::string> &words, MAKE_QUICKSTART_OPTIONS *options,
                                     std::string *error)
{
    for (const std::string &word : words) {
        const size_t equals = word.find('=');
        // Splits at the first equals sign: "out=a=b" gives the key "out" and the value "a=b".
        // Without one, substr takes the whole word as the key.
        const std::string key = word.substr(0, equals), value = equals == std::string::npos ? "" : word.substr(equals + 1);
        // Refuses "seed" and "seed=" alike, so strtoul below never gets an empty text, which would
        // pass the end test.
        if (equals == std::string::npos || value.empty()) {
            *error = "make_quickstart: \"" + word + "\" is not a key=value argument";
            return false;
        }
        if (key == "out") {
            options->output = value;
        } else if (key == "seed") {
            char *end = nullptr;
            const unsigned long seed = std::strtoul(value.c_str(), &end, 10);
            // A text such as "12x" stops the conversion at the x and is refused by the first test.
            // The upper limit keeps the cast below from cutting off high bits where unsigned long
            // is wider than 32 bits.
            if (*end || seed == 0 || seed > UINT32_MAX) {
                *error = "make_quickstart: the seed must be a number from 1 to 4294967295";
                return false;
            }
            options->seed = static_cast<uint32_t>(seed);
        } else {
            *error = "make_quickstart: unknown argument \"" + key + "\"";
            return false;
        }
    }
    // Only the folder is required; without a seed the options keep the one they were set up with.
    if (options->output.empty()) {
        *error = "make_quickstart: the output folder (out=FOLDER) is missing";
        return false;
    }
    return true;
}

int make_quickstart(const MAKE_QUICKSTART_OPTIONS &options, FILE *out, FILE *err)
{
    std::error_code error;
    // Puts a failure into error instead of throwing, and a folder that already exists is no
    // failure. It has to come first, because the next step accepts only an existing path.
    std::filesystem::create_directories(options.output, error);
    FOLDER quickstarts;
    if (error || !quickstarts.set_from_existing_path(options.output.c_str())) {
        std::fprintf(err, "make_quickstart: the folder \"%s\" cannot be made\n", options.output.c_str());
        return MAKE_QUICKSTART_BAD_INPUT;
    }
    // Comes after the folder check, so a bad folder leaves the loaded league alone. It also
    // empties the slot tested below, so a league found there is the new one.
    drop_current_league();
    // Set immediately before the league is made; a random draw in between would change the league
    // that a given seed leads to.
    set_game_random_seed(options.seed);
    NEW_GAME_REQUEST request;
    request.game_name = SHIPPED_QUICKSTART_NAME;
    const NEW_GAME_RESULT created = create_new_game(request);
    if (!created.created || !app_state.database) {
        std::fprintf(err, "make_quickstart: the league could not be made: %s\n", created.error.c_str());
        // Creation may have failed after a league was already in place, so whatever is there is
        // removed.
        drop_current_league();
        return MAKE_QUICKSTART_FAILED;
    }
    // Taken while the league still exists; the text is needed again for the closing message, after
    // the league has been deleted.
    const std::string description = describe(*app_state.database);
    const QUICKSTART_WRITE written =
        write_quickstart_game(app_state.database, quickstarts, SHIPPED_QUICKSTART_NAME, description, true);
    // Dropped before the result is examined, so success and both kinds of failure share this one
    // clean-up.
    drop_current_league();
    if (written == QUICKSTART_WRITE::EXISTS) {
        std::fprintf(err, "make_quickstart: \"%s/%s.quick\" exists already\n", options.output.c_str(),
                     SHIPPED_QUICKSTART_NAME);
        return MAKE_QUICKSTART_FAILED;
    }
    if (written != QUICKSTART_WRITE::DONE) {
        std::fprintf(err, "make_quickstart: the quick-start game could not be written into \"%s\"\n",
                     options.output.c_str());
        return MAKE_QUICKSTART_FAILED;
    }
    std::fprintf(out, "make_quickstart: %s/%s.quick written (seed %u)\n%s", options.output.c_str(),
                 SHIPPED_QUICKSTART_NAME, options.seed, description.c_str());
    return MAKE_QUICKSTART_DONE;
}

const char *make_quickstart_usage()
{
    return "usage: kvrn13 make_quickstart out=FOLDER [seed=N]\n"
           "Makes the standard new game from the built-in preset and writes it as the quick-start game\n"
           "FOLDER/Majors.quick (an archive and its description), the form the game ships in.\n"
           "  out=FOLDER  the folder written into; an existing Majors.quick there is left alone\n"
           "  seed=N      the random seed (1901)\n";
}

int run_program_headless_job(int argument_count, char **arguments)
{
    std::vector<std::string> words;
    bool named = false;
    // Words before the job's name are ignored and a repeated name is not collected, so
    // "make_quickstart out=x seed=5" leaves "out=x" and "seed=5" for the parser.
    for (int i = 1; i < argument_count; ++i) {
        if (!arguments[i])
            continue;
        if (std::strcmp(arguments[i], MAKE_QUICKSTART_JOB) == 0)
            named = true;
        else if (named)
            words.push_back(arguments[i]);
    }
    // The arguments go on untouched, including any words just skipped.
    if (!named)
        return run_headless_job(argument_count, arguments);
    MAKE_QUICKSTART_OPTIONS options;
    std::string error;
    if (!parse_make_quickstart_arguments(words, &options, &error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), MAKE_QUICKSTART_USAGE);
        return MAKE_QUICKSTART_BAD_INPUT;
    }
    return make_quickstart(options, stdout, stderr);
}
