// picture_functions.cpp - the picture rows, commands and team picture
// rebuild of the league options page.
#include "pages/options/picture_functions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "faces/batches/picture_batches.h"
#include "faces/cards/bb_cards.h"
#include "faces/face/face_creation.h"
#include "faces/face_styles.h"
#include "faces/face_system.h"
#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/teams/team_uniform_logos.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_boxes.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "setup/world/team_logos.h"
#include "ui/game/progress_dialog.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Builds the picture rows of the options page and carries out the commands those rows send. A
// button's command reaches run_picture_function, which mostly just asks a question; the question's
// OK comes back as a second command number, and that one does the work. Work on players, coaches
// and managers goes through the replaceable picture_routines table, while team files are deleted
// and rebuilt team by team. Beard frequencies take their own path through run_beard_edit, which
// recognises only edits that build_picture_function_rows has recorded on the page, so the rows
// must be built first.
constexpr int32_t NO_BEARD_COMMAND = 999, FIRST_BEARD_COMMAND = 1000;
constexpr int32_t BASEBALL_CARDS_COMMAND = 5112;
// The asking range and the running range are parallel: the same offset in both means the same kind
// of file. A new kind has to extend both ranges, the captions in build_picture_function_rows, and
// the switches in team_picture_file and rebuild_team_picture.
constexpr int32_t FIRST_TEAM_FILES_COMMAND = 5096, LAST_TEAM_FILES_COMMAND = 5100;
constexpr int32_t FIRST_TEAM_FILES_RUN = 5101, LAST_TEAM_FILES_RUN = 5105;
constexpr int BEARD_EDIT_LENGTH = 5;

// A thin forwarder, like the two below, so that the table entry takes just a league and a force
// flag.
bool update_players(int32_t league_id, bool force)
{
    return players_update_all_faces(league_id, force);
}

bool update_coaches(int32_t league_id, bool force)
{
    return coaches_update_all_faces(league_id, force);
}

bool update_managers(int32_t league_id, bool force)
{
    return human_managers_update_all_faces(league_id, force);
}

// Filled by position. Entries of the same signature, such as update_players and update_coaches,
// could be swapped without a compile error, so the order has to follow the struct's members.
constexpr PICTURE_ROUTINES FACE_ROUTINES = {update_players,  generate_faces,         update_coaches,
                                            reset_coach_pictures, update_managers, reset_manager_pictures,
                                            scan_bb_card_files};

enum class WHO : uint8_t { PLAYERS, COACHES, MANAGERS };
// UPDATE and FORCE call the same routine with a different flag; RESET calls another routine that
// takes only the league.
enum class RUN : uint8_t { UPDATE, FORCE, RESET };

// One question and what its OK runs.
struct PICTURE_COMMAND {
    // The number the row's button sends. It and confirmed must be unique across the table and lie
    // outside the team file ranges, because run_picture_function acts on the first match.
    int32_t command;
    bool whole_game;   // -1 as the league, else the page's league
    const char *question;   // after "ARE YOU SURE?\nThis will "
    int32_t help_id;
    // The number sent when the question is answered with OK; only this one starts the work.
    int32_t confirmed;
    WHO who;
    RUN run;
};

// Three groups of people times three kinds of run, first for the whole game and then for one
// league. A button whose command has no entry here, and is not a card or team file command, would
// do nothing, since run_picture_function answers false for it.
constexpr PICTURE_COMMAND PICTURE_COMMANDS[] = {
    {5063, true, "update pictures for all players where necessary and will create all missing pictures!", 20000037,
     5071, WHO::PLAYERS, RUN::UPDATE},
    {5072, true, "force an update for all player pictures and will create all missing pictures!", 20000037, 5073,
     WHO::PLAYERS, RUN::FORCE},
    {5062, true, "overwrite all the fictional pictures of all players!", 20000036, 5070, WHO::PLAYERS, RUN::RESET},
    {5058, true,
     "update pictures for all coaches, scouts and managers where necessary and will create all missing pictures!",
     20000037, 5068, WHO::COACHES, RUN::UPDATE},
    {5065, true,
     "force an update of all fictional pictures for all coaches, scouts and managers and will create all missing "
     "pictures!",
     20000032, 5066, WHO::COACHES, RUN::FORCE},
    {5054, true, "overwrite all the fictional pictures of all coaches, scouts and managers!", 20000031, 5064,
     WHO::COACHES, RUN::RESET},
    {5059, true,
     "update fictional pictures for all human managers where necessary and will create all missing pictures!",
     20000035, 5069, WHO::MANAGERS, RUN::UPDATE},
    {5060, true,
     "force an update of all fictional pictures for all human managers and will create all missing pictures!",
     20000035, 5061, WHO::MANAGERS, RUN::FORCE},
    {5055, true, "overwrite all the fictional pictures of all human managers!", 20000033, 5067, WHO::MANAGERS,
     RUN::RESET},
    {5079, false,
     "update pictures for all players in this league where necessary and will create all missing pictures!",
     20000043, 5085, WHO::PLAYERS, RUN::UPDATE},
    {5086, false, "force an update for all player pictures in this league and will create all missing pictures!",
     20000043, 5087, WHO::PLAYERS, RUN::FORCE},
    {5078, false, "overwrite all the fictional pictures of all players in this league!", 20000042, 5084,
     WHO::PLAYERS, RUN::RESET},
    {5076, false,
     "update fictional pictures for all coaches, scouts and managers in this league where necessary and will "
     "create all missing pictures!",
     20000039, 5081, WHO::COACHES, RUN::UPDATE},
    {5088, false,
     "force an update of the fictional pictures for all coaches, scouts and managers in this league and will "
     "create all missing pictures!",
     20000039, 5089, WHO::COACHES, RUN::FORCE},
    {5074, false, "overwrite all the fictional pictures of all coaches, scouts and managers in this league!",
     20000038, 5080, WHO::COACHES, RUN::RESET},
    {5077, false,
     "update fictional pictures for all human managers in this league where necessary and will create all missing "
     "pictures!",
     20000041, 5083, WHO::MANAGERS, RUN::UPDATE},
    {5090, false,
     "force an update of all fictional pictures for all human managers in this league and will create all missing "
     "pictures!",
     20000041, 5091, WHO::MANAGERS, RUN::FORCE},
    {5075, false, "overwrite all the fictional pictures of all human managers in this league!", 20000040, 5082,
     WHO::MANAGERS, RUN::RESET},
};

void run_pictures(const PICTURE_COMMAND &entry, int32_t league_id)
{
    // Looked at only by the update routines; a RESET entry passes no flag.
    const bool force = entry.run == RUN::FORCE;
    switch (entry.who) {
    case WHO::PLAYERS:
        if (entry.run == RUN::RESET)
            picture_routines.generate_faces(league_id);
        else
            picture_routines.update_player_pictures(league_id, force);
        break;
    case WHO::COACHES:
        if (entry.run == RUN::RESET)
            picture_routines.reset_coach_pictures(league_id);
        else
            picture_routines.update_coach_pictures(league_id, force);
        break;
    case WHO::MANAGERS:
        if (entry.run == RUN::RESET)
            picture_routines.reset_manager_pictures(league_id);
        else
            picture_routines.update_manager_pictures(league_id, force);
        break;
    }
}

std::string question_of(const char *rest)
{
    return std::string("ARE YOU SURE?\nThis will ") + rest;
}

// The file of the command's kind for the team and the folder it lies in.
const FOLDER *team_picture_file(const DATABASE &database, const TEAM &team, int32_t command, VOND_STRING *name)
{
    // Name and folder belong together, so both are chosen in one switch. The default stands for
    // 5105, which holds only because regenerate_team_picture_files turns away numbers outside 5101
    // to 5105. The returned folder is borrowed from the database and is tested for null by the
    // callers.
    switch (command) {
    case 5101:
        team.make_logo_file_name(name, true);
        return database.team_logos_folder.get();
    case 5102:
        team.make_caps_logo_file_name(name, true);
        return database.ballcaps_folder.get();
    case 5103:
        team.make_jerseys_logo_file_name(name, true);
        return database.jerseys_folder.get();
    case 5104:
        team.make_caps_file_name(name, true);
        return database.ballcaps_folder.get();
    default:
        team.make_jerseys_file_name(name, true);
        return database.jerseys_folder.get();
    }
}

void rebuild_team_picture(DATABASE &database, TEAM *team, int32_t command, const FOLDER *folder,
                          const VOND_STRING &name)
{
    // Runs after the team's current file has been deleted, so each case starts from what is left
    // and loads or creates the picture again.
    switch (command) {
    case 5101:
        if (folder && !name.is_empty())
            delete_sized_logo_files(name.c_str(), *folder);
        // A random logo is made only when the search finds none for the team, so a logo that is
        // still found is kept.
        if (!find_team_logo(&database, team, false))
            create_random_team_logo(&database, team);
        break;
    case 5102:
        load_caps_logo_image(team);
        break;
    case 5103:
        load_jerseys_logo_image(team);
        break;
    case 5104: {
        // The cap is drawn on the face system's base picture: none without it.
        team->free_uniform_image();
        if (face_system)
            make_cap_overlay(face_system.get(), team, nullptr);
        break;
    }
    default:
        // The uniform image is released before the texture is loaded, as for 5104; the logo cases
        // do not touch it.
        team->free_uniform_image();
        load_team_jersey_texture(team);
        break;
    }
}

void header_with_faces(OPTION_GRID &grid, const char *text, bool faces)
{
    // The joined string is a temporary that lives until the end of this statement, which covers
    // the call. Keeping its c_str() in a variable first would leave a dangling pointer.
    grid.header(faces ? text : (std::string(text) + FACES_OFF_SUFFIX).c_str());
}

void button(OPTION_GRID &grid, const std::string &caption, int32_t command, bool enabled)
{
    // A button that cannot be used is shown disabled instead of being left out, so the rows keep
    // their places whatever the settings.
    if (WM_BUTTON *made = grid.first_column_button(caption.c_str(), command))
        made->set_enabled(enabled);
}

}  // namespace

// Read at the moment a command runs, so a replaced entry takes effect from the next command on,
// without rebuilding the rows. reset_picture_routines puts the face system's set back.
PICTURE_ROUTINES picture_routines = FACE_ROUTINES;

void reset_picture_routines()
{
    picture_routines = FACE_ROUTINES;
}

void build_picture_function_rows(OPTION_GRID &grid, WORLD &world)
{
    // Without a face system every widget built here is disabled except the baseball card button.
    // With one, the player and personnel rows also need their own world setting to be nonzero,
    // while team and beard rows need nothing more.
    const bool faces = face_system != nullptr;
    const bool players = faces && world.player_pictures_for != 0;
    const bool personnel = faces && world.coach_pictures_for != 0;
    header_with_faces(grid, "Player Picture Functions", faces);
    button(grid, "Update / Generate All Player Pictures", 5063, players);
    button(grid, "Force Update / Generate All Player Pictures", 5072, players);
    button(grid, "Generate New Player Pictures", 5062, players);
    header_with_faces(grid, "Coach Picture Functions", faces);
    button(grid, "Update / Generate All Coach Pictures", 5058, personnel);
    button(grid, "Force Update / Generate All Coach Pictures", 5065, personnel);
    button(grid, "Generate New Coach Pictures", 5054, personnel);

    // The league may be absent. The captions then end after "for " and the header reads "-Specific
    // Functions", but the rows are still made.
    const LEAGUE *shown = world.get_league(app_state.current_league_id);
    const std::string abbr = shown ? shown->abbr.c_str() : "";
    grid.header((std::string(shown ? shown->name.c_str() : "") + "-Specific Functions").c_str());
    struct LEAGUE_ROW {
        const char *caption;
        int32_t command;
        const char *note;
    };
    static constexpr LEAGUE_ROW LEAGUE_ROWS[] = {
        {"Update / Generate Player Pictures for ", 5079,
         "Updates all player pictures where necessary, for example after a player changed teams, and creates missing "
         "pictures."},
        {"Force Update / Generate Player Pictures for ", 5086,
         "Forces an update of all player pictures, for example after changing the team logos, and creates missing "
         "pictures."},
        {"Generate New Player Pictures for ", 5078,
         "Creates entirely new pictures for all players in this league. This can take several minutes!"},
        {"Update / Generate Coach Pictures for ", 5076,
         "Updates all coach pictures where necessary, for example after a coach changed teams, and creates missing "
         "pictures."},
        {"Force Update / Generate Coach Pictures for ", 5088,
         "Forces an update of all coach pictures, for example after changing the team logos, and creates missing "
         "pictures."},
        {"Generate New Coach Pictures for ", 5074,
         "Creates entirely new pictures for all personnel in this league. This can take several minutes!"},
        {"Update / Generate Human Manager Pictures for ", 5077,
         "Updates all human manager pictures where necessary, for example after a human manager changed teams, and "
         "creates missing pictures."},
        {"Force Update / Generate Human Manager Pictures for ", 5090,
         "Forces an update of all human manager pictures, for example after changing the team logos, and creates "
         "missing pictures."},
        {"Generate New Human Manager Pictures for ", 5075,
         "Creates entirely new pictures for all human managers in this league. This can take several minutes!"},
    };
    for (const LEAGUE_ROW &row : LEAGUE_ROWS) {
        button(grid, row.caption + abbr, row.command, players);
        grid.note(row.note);
    }

    header_with_faces(grid, "Human Manager Picture Functions", faces);
    button(grid, "Update / Generate Human Manager Pictures", 5059, personnel);
    button(grid, "Force Update / Generate Human Manager Pictures", 5060, personnel);
    button(grid, "Generate Human Manager Pictures", 5055, personnel);
    header_with_faces(grid, "Team Picture Functions", faces);
    // The position of a caption decides its command, so the order must match the team file cases.
    // "Reset all jersey logos" at index 2 sends 5098, whose OK sends 5103, the jersey logo case.
    const char *team_rows[] = {"Reset all team logos", "Reset all cap logos", "Reset all jersey logos",
                               "Reset all cap textures", "Reset all jersey textures"};
    for (int32_t i = 0; i < 5; ++i)
        button(grid, team_rows[i], FIRST_TEAM_FILES_COMMAND + i, faces);
    grid.header("Other Picture Functions");
    button(grid, "Update Baseball Cards", BASEBALL_CARDS_COMMAND, true);

    grid.header("Beard 'frequency' - Press ENTER after editing");
    // The grid carries its owner as a plain integer, so this cast is right only for a grid built
    // with a GAME_SETUP_PAGE or with 0. With 0 the edits are still shown but recorded nowhere, and
    // run_beard_edit would not accept them.
    auto *page = reinterpret_cast<GAME_SETUP_PAGE *>(grid.owner());
    // Five characters are enough for 32767, the largest value run_beard_edit stores.
    WM_TEXT_EDIT *no_beard =
        grid.command_edit("No beard", NO_BEARD_COMMAND, std::to_string(world.no_beard_share).c_str(), BEARD_EDIT_LENGTH);
    no_beard->set_enabled(faces);
    if (page)
        page->no_beard_edit = no_beard;
    // List 1 supplies the captions and values for all hair colours; run_beard_edit writes a change
    // to the same index in the other lists.
    const FACE_STYLE_LIST &styles = beard_styles[1];
    for (size_t i = 0; i < styles.size(); ++i) {
        // The command carries the style's index: index 3 sends 1003, and run_beard_edit subtracts
        // 1000 again. Reordering the styles while these rows are on screen would make an edit
        // change the wrong style.
        WM_TEXT_EDIT *edit = grid.command_edit(face_style_caption(styles[i]->name).c_str(), FIRST_BEARD_COMMAND + static_cast<int32_t>(i),
                                               std::to_string(styles[i]->frequency).c_str(), BEARD_EDIT_LENGTH);
        edit->set_enabled(faces);
        if (page)
            page->text_edits.push_back(edit);
    }
}

bool run_picture_function(GAME_SETUP_PAGE &page, int32_t id, int *code)
{
    // Runs at once, without a question. The answer true means the id was handled and *code is set;
    // at false *code is left as it was.
    if (id == BASEBALL_CARDS_COMMAND) {
        const WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
        // With no database or world there is no current year, and -1 is passed instead.
        picture_routines.scan_bb_card_files(world ? world->current_date.year : -1);
        *code = PMC_NOTHING;
        return true;
    }
    if (id >= FIRST_TEAM_FILES_COMMAND && id <= LAST_TEAM_FILES_COMMAND) {
        // Moves the number from the asking range to the running range: 5100 becomes 5100 - 5096 +
        // 5101 = 5105. Nothing is deleted until that second number arrives.
        ask_setup_question(page, question_of("delete and rebuild the current picture file for each team in the database!")
                                     .c_str(),
                           20000034, id - FIRST_TEAM_FILES_COMMAND + FIRST_TEAM_FILES_RUN);
        *code = PMC_NOTHING;
        return true;
    }
    if (id >= FIRST_TEAM_FILES_RUN && id <= LAST_TEAM_FILES_RUN) {
        // Without a database the rebuild is skipped, but the command still counts as handled, so
        // the question is taken off the dialog stack.
        if (app_state.database)
            regenerate_team_picture_files(*app_state.database, id);
        *code = PMC_REMOVE_FROM_DIALOG_STACK;
        return true;
    }
    for (const PICTURE_COMMAND &entry : PICTURE_COMMANDS) {
        if (id == entry.command) {
            ask_setup_question(page, question_of(entry.question).c_str(), entry.help_id, entry.confirmed);
            *code = PMC_NOTHING;
            return true;
        }
        // The second half of the exchange. 5087 updates the players of page.league_id with force
        // set, while 5073 does the same with -1, meaning the whole game.
        if (id == entry.confirmed) {
            run_pictures(entry, entry.whole_game ? -1 : page.league_id);
            *code = PMC_REMOVE_FROM_DIALOG_STACK;
            return true;
        }
    }
    return false;
}

bool run_beard_edit(GAME_SETUP_PAGE &page, WM_SCREEN_OBJECT *source, int32_t id)
{
    auto *edit = dynamic_cast<WM_TEXT_EDIT *>(source);
    if (!edit)
        return false;
    // Both the widget and the number must fit. page.text_edits is a general list of the page's
    // edits, so membership alone does not prove that an edit belongs to a beard row.
    const bool no_beard = edit == page.no_beard_edit && id == NO_BEARD_COMMAND;
    const bool style = std::find(page.text_edits.begin(), page.text_edits.end(), edit) != page.text_edits.end()
                       && id >= FIRST_BEARD_COMMAND;
    if (!no_beard && !style)
        return false;
    // Text that is no number gives 0, and the clamp keeps the value within int16_t before the
    // cast: "-5" is stored as 0 and "99999" as 32767.
    const int16_t typed = static_cast<int16_t>(std::clamp(std::atoi(edit->get_text()), 0, 32767));
    WORLD *world = app_state.database ? app_state.database->world.get() : nullptr;
    if (no_beard) {
        if (world)
            world->no_beard_share = typed;
        // The text is written back from the stored number, so "007" shows as 7. Without a world
        // the typed number is shown but kept nowhere. This path returns early and leaves
        // beards_enabled alone.
        edit->set_text(std::to_string(world ? world->no_beard_share : typed).c_str());
        return true;
    }
    // The id is at least 1000 here, so the subtraction cannot wrap. An index past the list is
    // reported as handled but changes nothing.
    const size_t index = static_cast<size_t>(id - FIRST_BEARD_COMMAND);
    if (index >= beard_styles[1].size())
        return true;
    // A style has one frequency for all hair colours, so the value goes into every list from 1 up
    // to and including FACE_HAIR_COLOURS. Each list's length is tested because they need not be
    // equal.
    for (int colour = 1; colour <= FACE_HAIR_COLOURS; ++colour)
        if (index < beard_styles[colour].size())
            beard_styles[colour][index]->frequency = typed;
    // Summed after the new value is stored, so the flag follows the edit just made. Frequencies 0,
    // 0 and 5 keep beards on; setting the 5 to 0 brings the sum to 0 and turns them off.
    int sum = 0;
    for (const auto &each : beard_styles[1])
        sum += each->frequency;
    if (world)
        world->beards_enabled = sum > 0 ? 1 : 0;
    edit->set_text(std::to_string(beard_styles[1][index]->frequency).c_str());
    return true;
}

void regenerate_team_picture_files(DATABASE &database, int32_t command)
{
    // Needed because the switches further down treat unknown numbers as jersey textures: a stray
    // command would delete and rebuild those for every team.
    if (command < FIRST_TEAM_FILES_RUN || command > LAST_TEAM_FILES_RUN)
        return;
    open_progress_bar_dialog("Please wait...", "Deleting and generating files...", database.teams.count());
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        // Stepped before the null test, so empty team slots count too and the bar reaches the
        // total it was opened with.
        step_progress_bar_dialog();
        TEAM *team = database.teams.get(i);
        if (!team)
            continue;
        VOND_STRING name;
        const FOLDER *folder = team_picture_file(database, *team, command, &name);
        // The old file goes before the rebuild, since a logo that is still found would keep a new
        // one from being made. A missing file is no error; a failed deletion is reported and the
        // loop still goes on to rebuild this team.
        if (folder && !name.is_empty() && folder->file_exists(name.c_str()) && !folder->delete_file(name.c_str()))
            error_msgbox((std::string("Could not delete file '") + name.c_str()
                          + "'! It's probably in use or write-protected.")
                             .c_str());
        rebuild_team_picture(database, team, command, folder, name);
    }
    close_progress_bar_dialog();
}
