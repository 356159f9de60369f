// wizard_historical_pages.cpp - the historical wizard's season page (the
// season, its recap and how the imported players are rated) and its options
// page (how the league carries on over further seasons).
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "setup/historical/historical_folder.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/system_routines.h"

#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/setup_dialog_parts.h"

namespace {

// Includes the terminating null, so fgets hands over at most 4095 characters at a time and a
// longer line arrives in pieces.
constexpr int RECAP_LINE_LIMIT = 4096;
// The most characters accepted by each of the four playing-time fields.
constexpr int LIMIT_LENGTH = 10;
constexpr const char *NO_RECAP = "No season recap found for this year.";
constexpr int32_t DATABASE_FOLDER_HELP_TOPIC = 1026;

// Both years are inclusive. The last year serves to fill the season list; finding a season's era
// uses the first year alone.
struct ERA {
    const char *caption;
    int32_t first, last;
};

// An era's index is also its value in the era list, so the order counts twice:
// get_historical_era() needs ascending first years, and each era has to end the year before the
// next one begins or the season list would lack a year.
constexpr ERA ERAS[] = {
    {"The Early Years (1871 - 1900)", 1871, 1900}, {"Deadball Era (1901 - 1920)", 1901, 1920},
    {"Baseballs Rebirth (1921 - 1945)", 1921, 1945}, {"The Golden Years (1946 - 1960)", 1946, 1960},
    {"Baseball Boom (1961 - 1979)", 1961, 1979},   {"Pre-Steroid Era (1980 - 1993)", 1980, 1993},
    {"The Juiced Years (1994 - 2004)", 1994, 2004}, {"Modern Times (2005+)", 2005, 2011},
};
constexpr int ERA_COUNT = static_cast<int>(sizeof ERAS / sizeof ERAS[0]);

}  // namespace

// Looks for the first era that starts after the season and returns the one before it. For 1950
// that is the era of 1961 at index 4, so the result is 3. Starting at index 1 gives 0 to any year
// before 1901, and a year from 2005 on passes the whole loop and gets 7.
int get_historical_era(int32_t season)
{
    for (int era = 1; era < ERA_COUNT; ++era)
        if (season < ERAS[era].first)
            return era - 1;
    return ERA_COUNT - 1;
}

void WIZARD_DIALOG::get_season_recap(int32_t year, VOND_STRING *recap)
{
    // Set first, so that a missing folder, a missing file or a year without an entry leaves this
    // text in place.
    recap->set(NO_RECAP);
    FOLDER folder;
    if (!folder.set_path("$MYCUSTDATA/misc"))
        return;
    const std::string path = std::string(folder.path()) + "/historical_recaps.txt";
    // Binary mode leaves carriage returns in the text, which is why they are stripped by hand
    // below.
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    char line[RECAP_LINE_LIMIT];
    bool line_start = true;   // the rest of a longer line is never matched
    while (std::fgets(line, sizeof line, file)) {
        const size_t length = std::strlen(line);
        const bool starts_line = line_start;
        // Tells the next pass whether it starts a new line. A line of 5000 characters comes as
        // 4095 and then the rest: the first piece can match, the second is skipped, so a number
        // inside a long recap isn't taken for a year.
        line_start = length > 0 && line[length - 1] == '\n';
        if (!starts_line)
            continue;
        std::string text(line, length);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // Without a comma the whole line becomes the key.
        const size_t comma = text.find(',');
        const std::string key = text.substr(0, comma);
        if (key.empty() || leading_integer(key.c_str()) != year)
            continue;
        // The file is closed on this way out and again after the loop for the case without a
        // match; a new return in between needs its own close.
        std::fclose(file);
        // Drops a four-digit year and its comma, five characters in all: "1927,A great year"
        // becomes "A great year".
        if (text.size() > 4)
            text.erase(0, std::min<size_t>(5, text.size()));
        // The file writes a line break as a backslash followed by the letter n. Searching from the
        // start again each time still ends, because the line feed put in can't form a new pair.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
            text.replace(at, 2, "\n");
        recap->set(text.c_str());
        return;
    }
    std::fclose(file);
}

// ---- Historical step 1

bool WIZARD_DIALOG::build_historical_season_page()
{
    // The page has two forms, picked by show_advanced: a summary with the season's recap, or the
    // full set of rating options. The year, the history check and the random players check stand
    // above both. Everything is read from the database on each build, so a handler just stores a
    // value and asks for a rebuild where the page depends on it.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    row_label_width = 280;
    row_control_width = 300;
    // A running offset from the top of the content area. The helpers either return the next free
    // offset or advance it through the pointer, so rows have to be added in the order they are to
    // appear.
    int top = 4;
    add_row_heading("HISTORICAL LEAGUE SETTINGS", &top);
    top = place_text("BLACK",
                     "Please select the year you want your historical league to start in. Supported is any "
                     "season between 1871 and 2011. You may also import the entire history up to the year "
                     "which results in a complete history section, leaderboards and records, but this makes "
                     "the import take longer.",
                     top);
    const int32_t season = database->historical_season;
    // The era is worked out from the season and not stored, so the two lists can't disagree.
    const int era = get_historical_era(season);
    std::vector<std::pair<std::string, intptr_t>> eras, seasons;
    for (int e = 0; e < ERA_COUNT; ++e)
        eras.emplace_back(ERAS[e].caption, e);
    // Lists the years of the chosen era alone; the first era gives 30 entries, 1871 to 1900. A
    // change of era therefore needs the page rebuilt.
    for (int32_t year = ERAS[era].first; year <= ERAS[era].last; ++year)
        seasons.emplace_back(std::to_string(year), year);
    const int left = place_row_label("Select Season", top);
    // Two lists share one row. With a control width of 300 the half is 150: the era list is 210
    // wide, and the season list starts 216 from the left edge, 6 beyond it, with a width of 130.
    const int half = row_control_width / 2;
    // No grid is passed, so the column and row arguments carry a position on the screen instead.
    auto *era_list = add_list(nullptr, left, content_script->y + top, WIZARD_ERA, eras, era);
    era_list->resize(half + 60, control_row_height(), false);
    auto *season_list = add_list(nullptr, left + half + 66, content_script->y + top, WIZARD_SEASON, seasons, season);
    season_list->resize(half - 20, control_row_height(), false);
    top += control_row_height() + 6;
    // 1900 still shows the note, 1901 does not.
    if (season < 1901) {
        auto *note = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), content_script->x + 8, content_script->y + top, -1, -1,
                                   "NOTE: Pre-1901 leagues start with an inaugural draft.");
        note->move_to(content_script->x + 8, content_script->y + top);
        content_script->add_child(note, false);
        top += control_row_height() + 6;
    }
    add_row_check(nullptr, ("Import complete history up to " + std::to_string(season)).c_str(), &top,
                  WIZARD_COMPLETE_HISTORY, database->historical_complete_history != 0);
    add_row_check(nullptr, "Use random players from all eras instead of real rosters", &top, WIZARD_ERA_OPTION,
                  database->historical_era_option != 0);

    // Takes top by reference, so a button lands on the row that is current when it is called. It
    // doesn't advance top; the caller does, which lets the folder's path stand beside its button.
    // Remembering the button makes it available to find_control().
    auto button = [&](const char *caption, intptr_t value, int x) {
        auto *made = new WM_BUTTON(self, handle_callback, x, content_script->y + top, x + 239,
                                   content_script->y + top + control_row_height() - 1, dialog_style("DIALOG_BUTTON"), caption,
                                   nullptr, value);
        content_script->add_child(made, false);
        remember(value, made);
        return made;
    };
    // The summary ends with the recap and returns early, so the code after this block builds the
    // advanced form.
    if (!show_advanced) {
        button("Show Advanced Options", WIZARD_TOGGLE_ADVANCED, content_script->x + 8);
        top += control_row_height() + 6;
        add_row_list("Optimize Player Ratings for...", &top, WIZARD_OPTIMIZE_RATINGS,
                     {{"Single-Season Replay", 1}, {"Career Play", 0}},
                     app_state.local_user.single_season_replay ? 1 : 0);
        top = place_text("WIZARD_HEADING", (std::to_string(season) + " Season Recap:").c_str(), top);
        VOND_STRING recap;
        get_season_recap(season, &recap);
        // Nothing follows the recap, so the offset returned is not needed.
        place_text("BLACK", recap.c_str(), top - 8);
        return true;
    }
    button("Show Summary", WIZARD_TOGGLE_ADVANCED, content_script->x + 8);
    top += control_row_height() + 6;
    std::string explanation =
        "Now please select a database, which players you want (actual or random) and the way KVRN generates "
        "player current & potential ratings for the imported players. 'Neutralized Stats' uses "
        "park-neutralized stats for current ratings. 'Career Totals' uses the entire career of the player, "
        "'Remaining Career' uses the stats from %y to the end of the player's career, and 'Peak Seasons' "
        "bases the potential ratings only on the peak seasons of a players entire career. Further, you can "
        "specify if the game generates proper lefty/righty split ratings or even ratings.";
    // The text must keep its "%y": if it were missing, find would give npos and replace would
    // throw.
    explanation.replace(explanation.find("%y"), 2, std::to_string(season));
    top = place_text("BLACK", explanation.c_str(), top);
    button("Select Path to Database", WIZARD_DATABASE_PATH, content_script->x + 8);
    FOLDER folder;
    // Shows the resolved path when the stored folder can be reached, else the stored text as it
    // is.
    const std::string shown = point_at_historical_folder(database->historical_folder.c_str(), &folder)
                                  ? folder.path()
                                  : database->historical_folder;
    auto *path = new WM_SCRIPT(dialog_style("DIALOG_LABEL"), content_script->x + 260, content_script->y + top, -1, -1,
                               shown.c_str());
    path->move_to(content_script->x + 260, content_script->y + top);
    content_script->add_child(path, false);
    top += control_row_height() + 6;
    add_row_list("Base Current Ratings on...", &top, WIZARD_CURRENT_BASIS, {{"Real Stats", 0}, {"Neutralized Stats", 1}},
                 database->historical_neutralized_stats ? 1 : 0);
    // The handler stores these item values directly in the database, so renumbering them would
    // change the meaning of the setting.
    add_row_list("Base Potential Ratings on...", &top, WIZARD_POTENTIAL_BASIS,
                 {{"Career Totals", 0}, {"Remaining Years of Career", 1}, {"Peak Seasons of Career", 2},
                  {"Remaining Peak Seasons", 3}},
                 database->historical_potential_basis);
    // Shared by the fielding and the stamina list, whose values are stored in the same way.
    const std::vector<std::pair<std::string, intptr_t>> bases = {
        {"Imported Season", 0}, {"3-Year Period", 1}, {"Entire Career", 2}};
    add_row_list("Base Fielding Ratings on...", &top, WIZARD_FIELDING_BASIS, bases, database->historical_fielding_basis);
    add_row_list("Base Pitcher Stamina on...", &top, WIZARD_STAMINA_BASIS, bases, database->historical_stamina_basis);
    add_row_check(nullptr, "Generate random L/R Splits", &top, WIZARD_RANDOM_SPLITS,
                  database->historical_random_splits != 0);
    top = place_text("BLACK",
                     "You may now define playing time limits the game uses to properly adjust player ratings. "
                     "If no limits are used, a player going 3-4 the entire year would get inflated ratings, and "
                     "vice-versa.",
                     top);
    add_row_heading("Adjust Hitters Options", &top);
    // The four limits are shown as plain numbers; 0 stands for no limit.
    add_row_edit("Adjust Hitters with fewer than X At-Bat", &top, WIZARD_ADJUST_HITTERS,
                 std::to_string(database->historical_adjust_hitters_ab).c_str(), LIMIT_LENGTH);
    add_row_edit("Weaken Hitters with fewer than X At-Bat", &top, WIZARD_WEAKEN_HITTERS,
                 std::to_string(database->historical_weaken_hitters_ab).c_str(), LIMIT_LENGTH);
    add_row_heading("Adjust Pitchers Options (Starters get the quadruple number of IP applied)", &top);
    add_row_edit("Adjust Pitchers with fewer than X Innings", &top, WIZARD_ADJUST_PITCHERS,
                 std::to_string(database->historical_adjust_pitchers_ip).c_str(), LIMIT_LENGTH);
    add_row_edit("Weaken Pitchers with fewer than X Innings", &top, WIZARD_WEAKEN_PITCHERS,
                 std::to_string(database->historical_weaken_pitchers_ip).c_str(), LIMIT_LENGTH);
    return true;
}

// Serves each control of the season page. At most one of the three casts fits the source, and the
// others fall back to 0 or unchecked, so a case should read just the value that belongs to its
// kind of control.
int WIZARD_DIALOG::handle_historical_season_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const auto *field = dynamic_cast<const WM_TEXT_EDIT *>(source);
    const auto chosen = list ? static_cast<int32_t>(list->get_selected_value()) : 0;
    const uint8_t checked = box && box->is_checked() ? 1 : 0;
    // A playing-time limit below 1 counts as none.
    auto limit = [field] {
        // Read when one of the four limit cases calls it, so other controls don't touch the text.
        // A source that is no text field gives 0.
        const int32_t typed = field ? leading_integer(field->get_text()) : 0;
        return typed < 1 ? 0 : typed;
    };
    switch (value) {
    case WIZARD_ERA:
        // Choosing an era also moves the season to its first year, for example 1946 for index 3. A
        // value outside the table leaves the season alone.
        if (chosen >= 0 && chosen < ERA_COUNT)
            database->historical_season = ERAS[chosen].first;
        rebuild = 1;
        break;
    case WIZARD_SEASON:
        database->historical_season = chosen;
        // The recap, the caption of the history check and the pre-1901 note all depend on the
        // season.
        rebuild = 1;
        break;
    // Nothing else on the page depends on the check boxes, so they store their state without a
    // rebuild.
    case WIZARD_COMPLETE_HISTORY: database->historical_complete_history = checked; break;
    case WIZARD_ERA_OPTION: database->historical_era_option = checked; break;
    case WIZARD_TOGGLE_ADVANCED:
        show_advanced = show_advanced ? 0 : 1;
        rebuild = 1;
        break;
    case WIZARD_OPTIMIZE_RATINGS:
        app_state.local_user.single_season_replay = chosen == 1 ? 1 : 0;
        // Replay sets both bases to 0, the imported season, and career play sets them to 1, the
        // three-year period, replacing what was chosen in the advanced form. No rebuild is needed
        // because this list stands in the summary, where the two bases aren't shown.
        database->historical_fielding_basis = database->historical_stamina_basis = chosen == 1 ? 0 : 1;
        break;
    case WIZARD_CURRENT_BASIS: database->historical_neutralized_stats = chosen == 1 ? 1 : 0; break;
    case WIZARD_POTENTIAL_BASIS: database->historical_potential_basis = chosen; break;
    case WIZARD_FIELDING_BASIS: database->historical_fielding_basis = static_cast<uint8_t>(chosen); break;
    case WIZARD_STAMINA_BASIS: database->historical_stamina_basis = static_cast<uint8_t>(chosen); break;
    case WIZARD_RANDOM_SPLITS: database->historical_random_splits = checked; break;
    case WIZARD_ADJUST_HITTERS: database->historical_adjust_hitters_ab = limit(); break;
    case WIZARD_WEAKEN_HITTERS: database->historical_weaken_hitters_ab = limit(); break;
    case WIZARD_ADJUST_PITCHERS: database->historical_adjust_pitchers_ip = limit(); break;
    case WIZARD_WEAKEN_PITCHERS: database->historical_weaken_pitchers_ip = limit(); break;
    case WIZARD_DATABASE_PATH: open_database_chooser(); break;
    case WIZARD_DATABASE_HELP: open_help_page(this, 1, DATABASE_FOLDER_HELP_TOPIC); break;
    // The one case that passes on another result, since confirming has to close the chooser.
    case WIZARD_DATABASE_CONFIRM: return confirm_database_folder();
    default: break;
    }
    return PMC_NOTHING;
}

// The chooser lists every file; only its folder is kept, since the import
// finds its files ("Master.csv", "People.csv", "historical_database.odb")
// in the folder itself.
void WIZARD_DIALOG::open_database_chooser()
{
    FOLDER start;
    // The custom data folder is preferred; the application data folder is the fallback when it
    // can't be set.
    if (!start.set_path("$MYCUSTDATA/stats"))
        start.set_path("$MYAPPDATA/stats");
    build_standard_folders_list();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // Help, Confirm and Cancel each come with the wizard's address and a callback value, so all
    // three arrive in handle_callback(). Cancel closes the chooser and leaves the stored folder
    // unchanged.
    auto *chooser = new SELECT_FILE_DIALOG("Select Master.csv or historical_database.odb file from database folder...",
                                           start, nullptr, SELECT_FILE_RECENT, "Master.csv", "DATABASE", self,
                                           WIZARD_DATABASE_HELP, "Confirm", self, WIZARD_DATABASE_CONFIRM, self,
                                           WIZARD_BOX_CANCEL, handle_callback);
    if (!chooser)
        fatal_exit_with_message("GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
    // Keeps the open chooser in the member, from which confirm_database_folder() takes it.
    chooser->remember_in(&database_chooser);
    add_dialog_to_screen(chooser, this, false);
    chooser->show(true);
}

int WIZARD_DIALOG::confirm_database_folder()
{
    // Casting a null pointer gives null, so this also covers the case that no chooser is open.
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(database_chooser);
    if (!chooser)
        return PMC_NOTHING;
    chooser->store_recent_paths();
    // The folder has to be read before returning, because the result code takes the chooser off
    // the dialog stack.
    database->historical_folder = chooser->current_folder.path();
    // The path shown beside the button is made during the build, so the page is built again.
    rebuild = 1;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// ---- Historical step 4

bool WIZARD_DIALOG::build_historical_options_page()
{
    // The league was loaded on leaving step 1. If it can't be found, the false returned here
    // becomes the result of setup().
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return false;
    const WORLD &world = *database->world;
    // The captions of the development list are long, so the controls get more room than the
    // labels.
    row_label_width = 220;
    row_control_width = 520;
    int top = place_text("WIZARD",
                         "The following options apply when you play multiple successive seasons. In your "
                         "historical league, you can either have the players develop based on their talent "
                         "ratings or the way they did in reality. If enabling the following option, players "
                         "will get recalculated ratings before each season, and primary positions based on "
                         "where they played in real life.",
                         4);
    // Folds two flags into one choice, with the disabling flag taking precedence: disabled gives 2
    // whatever the other says, otherwise recalculation gives 1 and neither gives 0.
    const int development = world.disable_player_development ? 2 : league->recalc_ratings_from_stats ? 1 : 0;
    add_row_list("Player development...", &top, WIZARD_DEVELOPMENT,
                 {{"Recalculate player ratings before each season using real stats", 1},
                  {"Use talent ratings and KVRN development engine", 0},
                  {"Disable player development (recommended for replay leagues)", 2}},
                 development);
    top = place_text("WIZARD",
                     "Now please select whether you want the league to expand at the proper time, and whether "
                     "you want to hold an expansion draft. If enabled, the game will also automatically handle "
                     "team name & nickname changes, league alignment changes, and update ballpark names and "
                     "park factors.",
                     top + 6);
    // An expansion draft requires automatic expansion. The rule is applied to the league itself
    // while the page is built, before the two boxes read their states.
    if (!league->auto_expand_league)
        league->expansion_mode = 0;
    add_row_check(nullptr, "Automatically expand league", &top, WIZARD_AUTO_EXPAND, league->auto_expand_league != 0);
    add_row_check(nullptr, "Hold expansion draft", &top, WIZARD_EXPANSION_DRAFT, league->expansion_mode != 0);
    // add_row_check() returns nothing, so the box is fetched by its callback value. It can be
    // ticked just while automatic expansion is on.
    if (auto *draft = dynamic_cast<WM_CHECK_BOX *>(find_control(WIZARD_EXPANSION_DRAFT)))
        draft->set_enabled(league->auto_expand_league != 0);
    top = place_text("WIZARD",
                     "KVRN supports importing adjusted financial settings after each season. When you start in "
                     "1940 for example, ticket prices, attendance and salaries are low, but will increase once "
                     "you progress in time.",
                     top + 6);
    add_row_check(nullptr, "Enable automatic import of financial settings", &top, WIZARD_FINANCIAL_IMPORT,
                  league->import_financial_settings_yearly != 0);
    return true;
}

// Changes go straight to the league and the world, without a separate step to confirm them. If
// either is missing, the event is ignored.
int WIZARD_DIALOG::handle_historical_options_control(WM_SCREEN_OBJECT *source, intptr_t value)
{
    LEAGUE *league = current_league();
    if (!league || !database->world)
        return PMC_NOTHING;
    WORLD &world = *database->world;
    const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source);
    const uint8_t checked = box && box->is_checked() ? 1 : 0;
    switch (value) {
    case WIZARD_DEVELOPMENT:
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source)) {
            const intptr_t chosen = list->get_selected_value();
            // The reverse of the folding in build_historical_options_page(). Choice 2 sets both
            // flags, 1 sets recalculation alone and 0 clears both, so each choice reads back as
            // itself when the page is rebuilt.
            league->recalc_ratings_from_stats = chosen == 2 || chosen == 1 ? 1 : 0;
            world.disable_player_development = chosen == 2 ? 1 : 0;
            // Recalculated ratings take their roles from real life too.
            league->roles_base = league->recalc_ratings_from_stats;
        }
        rebuild = 1;
        break;
    case WIZARD_AUTO_EXPAND:
        league->auto_expand_league = checked;
        // The rebuild is what carries out the rule on the draft: after automatic expansion is
        // unticked, it clears expansion_mode and disables the draft's box.
        rebuild = 1;
        break;
    case WIZARD_EXPANSION_DRAFT:
        league->expansion_mode = checked;
        rebuild = 1;
        break;
    // No other control depends on this setting, so the page stays as it is.
    case WIZARD_FINANCIAL_IMPORT: league->import_financial_settings_yearly = checked; break;
    default: break;
    }
    return PMC_NOTHING;
}
