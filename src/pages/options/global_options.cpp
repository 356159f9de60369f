// global_options.cpp - the world-wide option rows of both option pages and
// the league options page's effects after they stored.
#include "pages/options/global_options.h"

#include <algorithm>
#include <string>

#include "app/app_state.h"
#include "faces/face_system.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_rating_scales.h"
#include "model/world/world.h"
#include "news/storylines/storyline_engine.h"
#include "pages/options/league_functions.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/picture_functions.h"
#include "pages/options/setup_boxes.h"
#include "pages/options/setup_option_effects.h"
#include "platform/config_file.h"
#include "setup/world/fictional_rosters.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/number_text.h"

namespace {

using KIND = OPTION_PAGE_KIND;

// Turns the world's settings into labelled rows for both option pages and reacts after the league
// options page has stored a changed one. Row functions read the WORLD and write one group each;
// the view functions string those groups together per page and tab, and setup_page picks the
// wording where the pages differ. The id given to a row is what ties it to its entry in
// GLOBAL_EFFECTS, so the two must be changed together. Effects run on values already stored: they
// correct them, copy them elsewhere, write them to the settings file or recalculate what depends
// on them. Nothing here takes part until register_global_options has run.
constexpr OPTION_CHOICE LEVELS[] = {{"Very Low", -2}, {"Low", -1}, {"Normal", 0}, {"High", 1}, {"Very High", 2}};
constexpr OPTION_CHOICE ACCURACY[] = {{"Very Low", -2}, {"Low", -1},      {"Normal", 0},
                                    {"High", 1},      {"Very High", 2}, {"100% Accurate", 3}};
constexpr OPTION_CHOICE INJURY_FREQUENCY[] = {{"Very Low", -2},
                                            {"Low", -1},
                                            {"Normal (KVRN Classic)", 0},
                                            {"High (Realistic Modern Day)", 1},
                                            {"Very High", 2}};
constexpr OPTION_CHOICE DIAGNOSIS[] = {{"Never", 0}, {"Occasionally", 1}};
constexpr OPTION_CHOICE FATIGUE[] = {{"None", 0}, {"Low", 1}, {"Average", 2}, {"High", 3}};
// The list order is not the number order: "2 to 8" holds 3 and stands before "1 to 10", which
// holds 2. rating_scale_changed casts these numbers straight to RATING_SCALE, so they have to
// agree with that enumeration.
constexpr OPTION_CHOICE SCALES[] = {{"None displayed", 0}, {"1 to 5", 1},   {"2 to 8", 3},  {"1 to 10", 2},
                                  {"1 to 20", 4},        {"20 to 80", 5}, {"1 to 100", 6}};
// Here 0 means YES, the reverse of BELOW_ACTUAL, so the row using this table has to flip the
// world's flag.
constexpr OPTION_CHOICE ABOVE_MAX[] = {{"No, cut off", 1}, {"YES", 0}};
constexpr OPTION_CHOICE BELOW_ACTUAL[] = {{"No, adjust", 0}, {"YES", 1}};
constexpr OPTION_CHOICE OVERALL[] = {{"None displayed", 2}, {"Stars", 0}, {"Values 20 to 80", 1}};
constexpr OPTION_CHOICE PROSPECTS[] = {{"Annually", 0}, {"Dynamic", 1}};
constexpr OPTION_CHOICE PREDICTIONS[] = {{"Automatic", 0}, {"On Demand", 1}};
constexpr OPTION_CHOICE AUTO_SAVE[] = {{"Once a Year", 1}, {"Once a Month", 2}, {"Once a Week", 3}, {"Daily", 4}};
// The second entry holds 4, so a choice's number must not be taken for its position in the list.
constexpr OPTION_CHOICE SAVED_FROM[] = {{"All Leagues", 0},         {"All Major Leagues", 4}, {"Human Leagues", 1},
                                      {"Human Organizations", 2}, {"Human Teams", 3},       {"None", 5}};
// The two log tables differ in wording only. Both pages show the same world fields, so a label's
// number has to mean the same in either table.
constexpr OPTION_CHOICE SETUP_LOGS[] = {{"None", 0}, {"from last 2 years", 1}, {"from last 10 years", 2}, {"All", 3}};
constexpr OPTION_CHOICE NEW_GAME_LOGS[] = {{"None", 0}, {"from 2 years ago", 1}, {"from 10 years ago", 2}, {"All", 3}};
constexpr OPTION_CHOICE SETUP_KEEP[] = {{"Keep all", 2}, {"Major League stats only", 1}, {"Keep none", 0}};
constexpr OPTION_CHOICE NEW_GAME_KEEP[] = {{"Keep all", 2}, {"Major Leagues only", 1}, {"Keep none", 0}};
constexpr OPTION_CHOICE SETUP_PLAYER_PICTURES[] = {
    {"All Players", 2}, {"Major League Players Only", 1}, {"No Fictional Pictures", 0}};
constexpr OPTION_CHOICE NEW_GAME_PLAYER_PICTURES[] = {
    {"All Players", 2}, {"Major League Only", 1}, {"No Fictional Pictures", 0}};
constexpr OPTION_CHOICE CREATE_PICTURES[] = {{"Upon Player Creation", 1}, {"On Demand", 0}};
constexpr OPTION_CHOICE UPDATE_PICTURES[] = {{"Each Jan. 1st", 2}, {"Always if needed", 1}};
constexpr OPTION_CHOICE SETUP_COACH_PICTURES[] = {{"All Coaches/Scouts/Managers", 1}, {"No Fictional Pictures", 0}};
constexpr OPTION_CHOICE NEW_GAME_COACH_PICTURES[] = {{"All Personnel", 1}, {"No Fictional Pictures", 0}};
constexpr OPTION_CHOICE COLOR_MODES[] = {{"Normal", 0}, {"Black & white", 1}, {"Sepia", 2}};
constexpr OPTION_CHOICE BACKGROUNDS[] = {{"No backgrounds on pictures", 1}, {"All pictures have backgrounds", 2}};
constexpr OPTION_CHOICE LINEUPS[] = {{"Traditional", 1}, {"Sabermetric (Splits favored)", 0}};
constexpr OPTION_CHOICE TRADE_FREQUENCY[] = {
    {"Very Low", -2}, {"Low", -1}, {"Average", 0}, {"High", 1}, {"Very High", 2}};
constexpr OPTION_CHOICE TRADE_DIFFICULTY[] = {
    {"Very Easy", -2}, {"Easy", -1}, {"Average", 0}, {"Hard", 1}, {"Very Hard", 2}};
constexpr OPTION_CHOICE TRADE_PREFERENCE[] = {{"Heavily Favor Veterans", -2},
                                            {"Favor Veterans", -1},
                                            {"Neutral", 0},
                                            {"Favor Prospects", 1},
                                            {"Heavily Favor Prospects", 2}};

constexpr int32_t APPLY_CHANGES_NOW_ID = 4093;
// These two commands have no entry in GLOBAL_EFFECTS, unlike the Apply button's id, so that table
// does not handle them.
constexpr int32_t REIMPORT_NAMES_COMMAND = 5092, REIMPORT_INJURIES_COMMAND = 5094;

bool setup_page(const OPTION_GRID &grid)
{
    return grid.page_kind() == KIND::SETUP;
}

// The two picture loading switches are db.cfg keys the face system reads
// itself: on unless the key says 0.
bool league_switch(const DATABASE *database, const char *key)
{
    // With no database or no settings file the switch counts as on, the same answer as for a key
    // that is not there.
    if (!database || !database->settings_file)
        return true;
    int32_t value = 1;
    // The value starts at 1 and a failed read returns true at once, so just a key that was read as
    // 0 gives false; a 2 still counts as on.
    return !database->settings_file->read_int(key, &value) || value != 0;
}

// ---- The groups, in the order of the league options page's tabs.

void game_options_rows(OPTION_GRID &grid, const WORLD &world)
{
    grid.header("Game Options");
    grid.check_box("Use Complete Scouting System", 4000, world.use_scouts != 0);
    // The accuracy row exists only while scouting is in use, and the rows below it move up by one
    // without it. An option is therefore known by its id, not by its row number.
    if (world.use_scouts)
        grid.drop_down("Scouting Accuracy", 4094, ACCURACY, world.scouting_accuracy);
    grid.check_box("Use Complete Coaching System", 4001, world.use_coaches != 0);
}

void financial_rows(OPTION_GRID &grid, const WORLD &world)
{
    grid.header("Financial Modifiers");
    // A coefficient entered as 0 on the league options page does not stay:
    // financial_coefficient_changed turns it into 1.
    grid.number_edit("Financial Coefficient", 4006, option_decimal_text(world.financial_coefficient).c_str());
}

void injury_rows(OPTION_GRID &grid, const WORLD &world)
{
    grid.header(setup_page(grid) ? "Suspensions, Injury & Fatigue Options" : "Suspensions, Injury & Fatigue");
    grid.check_box("Enable Suspensions", 4014, world.suspensions_enabled != 0);
    grid.drop_down("Suspension Frequency", 4015, LEVELS, world.suspension_frequency);
    grid.check_box("Enable Drug-Suspensions", 4016, world.drug_suspensions_enabled != 0);
    grid.check_box("Enable Injuries", 4012, world.injuries_enabled != 0);
    grid.drop_down("Injury Frequency", 4013, INJURY_FREQUENCY, world.injury_frequency);
    // The flag is brought down to 0 or 1 because DIAGNOSIS has just those two numbers; a stored 2
    // would match neither choice.
    grid.drop_down("Delayed Injury Diagnosis", 4110, DIAGNOSIS, world.delayed_injury_diagnosis ? 1 : 0);
    grid.check_box("Hide Injury Rating", 4096, world.hide_injury_rating != 0);
    grid.drop_down("Position Player Fatigue", 4057, FATIGUE, world.position_player_fatigue);
}

void rating_scale_rows(OPTION_GRID &grid, const WORLD &world)
{
    const bool setup = setup_page(grid);
    grid.header("Rating Scales");
    grid.drop_down(setup ? "Player Actual Ratings Scale" : "Player Ratings", 4058, SCALES, world.player_ratings_scale);
    grid.drop_down(setup ? "Player Potential Ratings Scale" : "Player Potential", 4059, SCALES,
                   world.potential_ratings_scale);
    grid.drop_down(setup ? "Other Player Ratings Scale" : "Other Ratings", 4061, SCALES, world.other_ratings_scale);
    // The flag is flipped to fit ABOVE_MAX: showing ratings above the maximum selects 0, "YES",
    // and not showing them selects 1, "No, cut off". The next row passes its flag unflipped
    // because its table counts the other way round.
    grid.drop_down("Show Ratings > Max", 4063, ABOVE_MAX, world.show_ratings_above_max ? 0 : 1);
    grid.drop_down("Show Potential < Actual", 5118, BELOW_ACTUAL, world.show_potential_below_actual ? 1 : 0);
    grid.drop_down("Overall/Potential Rating", 4060, OVERALL, world.overall_rating_display);
    grid.check_box("Overall rating based on AI evaluation, not pure ratings", 4095,
                   world.overall_by_ai_evaluation != 0);
    grid.check_box("Overall rating based on all players, not positions", 4090, world.overall_vs_all_players != 0);
    grid.drop_down(setup ? "Coach/Scout Ratings Scale" : "Coach/Scout Ratings", 4062, SCALES,
                   world.coach_ratings_scale);
}

void auto_save_rows(OPTION_GRID &grid, const WORLD &world)
{
    // std::span takes the length of an array into its type, so both arms of this choice need
    // tables of equal length. Adding an entry to just one of them stops the code from compiling;
    // the other paired tables in this file follow the same rule.
    const std::span<const OPTION_CHOICE> logs = setup_page(grid) ? std::span(SETUP_LOGS) : std::span(NEW_GAME_LOGS);
    grid.header("Auto-Save & Log Options");
    grid.drop_down("Auto-Save", 4067, AUTO_SAVE, world.auto_save);
    grid.drop_down("Save Box Scores from...", 4064, SAVED_FROM, world.save_box_scores_from);
    grid.drop_down("Save Game Logs from...", 4065, SAVED_FROM, world.save_game_logs_from);
    grid.drop_down("Save Replays from...", 4066, SAVED_FROM, world.save_replays_from);
    grid.drop_down("Keep news logs...", 4087, logs, world.keep_news_logs);
    grid.drop_down("Keep injury logs...", 4088, logs, world.keep_injury_logs);
    grid.drop_down("Keep transaction logs...", 4089, logs, world.keep_transaction_logs);
}

void player_option_rows(OPTION_GRID &grid, const WORLD &world)
{
    const bool setup = setup_page(grid);
    // Development settings can be edited only while development is not disabled. The same flag,
    // negated, gives the check box further down its state, so the greyed fields and the box cannot
    // disagree when the rows are built.
    const bool editable = world.disable_player_development == 0;
    grid.header("Player Options");
    const std::pair<const char *, int32_t> speeds[] = {{"Batter Aging Speed", 4002},
                                                       {"Batter Dev. Speed", 4003},
                                                       {"Pitcher Aging Speed", 4004},
                                                       {"Pitcher Dev. Speed", 4005}};
    // The values run parallel to the labels and ids above and are matched by index alone;
    // reordering one list without the other would show a speed under the wrong label.
    const double values[] = {world.batter_aging_speed, world.batter_development_speed, world.pitcher_aging_speed,
                             world.pitcher_development_speed};
    for (size_t i = 0; i < std::size(speeds); ++i)
        grid.number_edit(speeds[i].first, speeds[i].second, option_decimal_text(values[i]).c_str())->set_enabled(editable);
    // The talent change field and its explaining note appear on the league options page only. A 0
    // entered there is raised to 1 by talent_randomness_changed.
    if (setup) {
        grid.number_edit("Talent Change Randomness", 4091, std::to_string(world.talent_change_randomness).c_str())
            ->set_enabled(editable);
        grid.note("(100 = Average, 1 = Minimum, 200 = Maximum)");
    }
    grid.check_box(setup ? "Disable Player Development" : "Disable player development", 4007, !editable);
    grid.check_box("Create and maintain hidden players", 4068, world.hidden_players != 0);
    grid.check_box("Show & use player personality ratings", 4069, world.personality_ratings != 0);
    grid.check_box("Show & use player morale system", 4076, world.morale_system != 0);
    const std::span<const OPTION_CHOICE> keep = setup ? std::span(SETUP_KEEP) : std::span(NEW_GAME_KEEP);
    grid.drop_down("Keep career L/R splits", 4077, keep, world.keep_career_splits);
    grid.drop_down("Keep career fielding stats", 4078, keep, world.keep_career_fielding);
    grid.drop_down(setup ? "Keep career postseason stats" : "Keep career posts. stats", 4079, keep,
                   world.keep_career_postseason);
}

void retiring_rows(OPTION_GRID &grid, const WORLD &world)
{
    grid.header("Retiring Players Options");
    grid.check_box("Delete those who never reached Majors", 4070, world.delete_never_majors != 0);
}

// The four picture rows; on the league options page greyed while faces
// cannot be edited, with the three rows of that page after them.
void fictional_picture_rows(OPTION_GRID &grid, const WORLD &world)
{
    const bool setup = setup_page(grid);
    // Missing faces grey the rows on the league options page only; on the new-game page they stay
    // usable whether or not there is a face system.
    const bool faces = !setup || face_system != nullptr;
    grid.header(faces ? "Fictional Picture Options"
                      : (std::string("Fictional Picture Options") + FACES_OFF_SUFFIX).c_str());
    // Rows added through this helper are greyed together. The check boxes at the end are added
    // directly to the grid and so stay usable without faces.
    auto list = [&](const char *label, int32_t id, std::span<const OPTION_CHOICE> items, int32_t value) {
        grid.drop_down(label, id, items, value)->set_enabled(faces);
    };
    list("Player Pictures for", 4080, setup ? std::span(SETUP_PLAYER_PICTURES) : std::span(NEW_GAME_PLAYER_PICTURES),
         world.player_pictures_for);
    list("Create Player Pictures", 4081, CREATE_PICTURES, world.create_player_pictures);
    list(setup ? "Update / Generate Player Pictures" : "Update Player Pictures", 4082, UPDATE_PICTURES,
         world.update_player_pictures);
    list("Coach Pictures for", 4083, setup ? std::span(SETUP_COACH_PICTURES) : std::span(NEW_GAME_COACH_PICTURES),
         world.coach_pictures_for);
    if (!setup)
        return;
    list("FaceGen color mode", 4084, COLOR_MODES, world.facegen_color_mode);
    list("FaceGen background mode", 4085, BACKGROUNDS, world.facegen_background_mode);
    // The world may have no database. The two loading switches then show as checked, since
    // league_switch falls back to on, while the baseball cards box shows as unchecked.
    const DATABASE *database = world.database;
    grid.check_box("Load player pictures automatically", 4099, league_switch(database, "load_real_pictures"));
    grid.check_box("Load PhotoFit (FaceGen) files automatically", 4098,
                   league_switch(database, "load_photofit_files"));
    grid.check_box("Enable baseball cards", 4101, database && database->bb_cards_enabled != 0);
}

void ai_rows(OPTION_GRID &grid, const WORLD &world)
{
    const bool setup = setup_page(grid);
    grid.header("AI Options");
    grid.drop_down("Lineup Selection", 4071, LINEUPS, world.lineup_selection ? 1 : 0);
    grid.header("AI Player Evaluation Options");
    grid.number_edit("Ratings Weight", 4072, std::to_string(world.eval_ratings_weight).c_str());
    grid.number_edit("Current Year Stats Weight", 4073, std::to_string(world.eval_current_year_weight).c_str());
    grid.number_edit(setup ? "Previous Year Stats Weight" : "Prev. Year Stats Weight", 4074,
                     std::to_string(world.eval_previous_year_weight).c_str());
    grid.number_edit("2 Years Ago Stats Weight", 4075, std::to_string(world.eval_two_years_ago_weight).c_str());
    // The button is needed because changing a weight only drops cached values; the rating scales
    // are recalculated when it is pressed.
    if (setup)
        grid.first_column_button("Apply Changes Now", APPLY_CHANGES_NOW_ID);
    grid.header("Trading Options");
    grid.drop_down("AI Trading Frequency", 4009, TRADE_FREQUENCY, world.ai_trading_frequency);
    grid.drop_down("Trading Difficulty", 4010, TRADE_DIFFICULTY, world.trading_difficulty);
    grid.drop_down("Trading Preference", 4011, TRADE_PREFERENCE, world.trading_preference);
}

// ---- The views.

void new_game_options_view(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    // Without a world the grid is left empty. Otherwise this one view carries the groups that the
    // league options page spreads over several tabs and two grids.
    if (!world)
        return;
    game_options_rows(grid, *world);
    fictional_picture_rows(grid, *world);
    player_option_rows(grid, *world);
    retiring_rows(grid, *world);
    financial_rows(grid, *world);
    ai_rows(grid, *world);
    injury_rows(grid, *world);
    rating_scale_rows(grid, *world);
    auto_save_rows(grid, *world);
}

void global_setup_left(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    game_options_rows(grid, *world);
    financial_rows(grid, *world);
    injury_rows(grid, *world);
    rating_scale_rows(grid, *world);
}

void global_setup_right(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    grid.header("Report Options");
    grid.drop_down("Top Prospect List", 4092, PROSPECTS, world->top_prospect_list ? 1 : 0);
    grid.drop_down("Preseason Predictions", 4111, PREDICTIONS, world->preseason_predictions ? 1 : 0);
    grid.header("Misc. Options");
    // The storylines switch is read from the database, not from a field of the world, so without a
    // database the box shows as unchecked.
    grid.check_box("Enable Storylines", 4100, world->database && world->database->storylines_enabled != 0);
    auto_save_rows(grid, *world);
    grid.header("Global Database Functions");
    grid.first_column_button("Re-Import Name & Ethnicity Database", REIMPORT_NAMES_COMMAND);
    grid.first_column_button("Re-Import Injury Database", REIMPORT_INJURIES_COMMAND);
}

void player_options_left(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    player_option_rows(grid, *world);
    retiring_rows(grid, *world);
}

void player_options_right(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    // The picture options come first and the picture function rows follow in the same grid, so a
    // change in the number of option rows shifts the function rows too.
    fictional_picture_rows(grid, *world);
    build_picture_function_rows(grid, *world);
}

void ai_options_view(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (world)
        ai_rows(grid, *world);
}

// ---- The league options page's effects.

DATABASE &database_of(const SETUP_OPTION_CONTEXT &c)
{
    // The context's database is dereferenced without a test, so an effect that calls this needs a
    // context that carries one.
    return *c.database;
}

void scouting_switched(const SETUP_OPTION_CONTEXT &c)
{
    DATABASE &database = database_of(c);
    // The flag already holds the new choice here. Switching on rescouts the players and leaves at
    // once; the steps below belong to switching off, which clears the current scouting director
    // and has teams set their scouting budget again.
    if (c.world->use_scouts) {
        rescout_all_players(database, true);
        return;
    }
    app_state.current_scouting_director_id = -1;
    // Empty slots and deleted teams are passed over.
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i); team && !team->deleted)
            team->set_scouting_budget();
}

void scouting_accuracy_changed(const SETUP_OPTION_CONTEXT &c)
{
    rescout_all_players(database_of(c), false);
}

void financial_coefficient_changed(const SETUP_OPTION_CONTEXT &c)
{
    // Only an exact 0 is replaced, by the neutral factor 1; a small value such as 0.01 is kept.
    if (c.world->financial_coefficient == 0.0)
        c.world->financial_coefficient = 1.0;
}

// The rating displays read the application's copies of the scales.
void rating_scale_changed(const SETUP_OPTION_CONTEXT &c)
{
    // All four copies are refreshed whichever scale changed, so one function can serve the four
    // ids. Leaving one out would keep the displays on the old scale until something else set it.
    rating_scales.actual = static_cast<RATING_SCALE>(c.world->player_ratings_scale);
    rating_scales.potential = static_cast<RATING_SCALE>(c.world->potential_ratings_scale);
    rating_scales.other = static_cast<RATING_SCALE>(c.world->other_ratings_scale);
    rating_scales.coach_scout = static_cast<RATING_SCALE>(c.world->coach_ratings_scale);
}

void overall_rating_basis_changed(const SETUP_OPTION_CONTEXT &c)
{
    recalc_league_rating_scales(c.world);
}

void write_league_setting(DATABASE &database, const char *key, bool on)
{
    // Without a settings file nothing is written and no error is raised. The picture keys written
    // here as 1 or 0 are the ones league_switch reads back.
    if (database.settings_file)
        write_config_byte_value(database.settings_file.get(), key, on ? 1 : 0);
}

void storylines_switched(const SETUP_OPTION_CONTEXT &c)
{
    DATABASE &database = database_of(c);
    // The setting is written for both directions, on and off, before the test that may load
    // storylines.
    write_league_setting(database, "storylines_enabled", database.storylines_enabled != 0);
    const auto *engine = dynamic_cast<const STORYLINE_ENGINE *>(database.storyline_engine.get());
    // Loading happens only when the switch is on, the engine really is a STORYLINE_ENGINE and it
    // holds no storylines yet. Switching off and on again therefore does not load a second set
    // over one already there; a null engine fails the cast and is passed over.
    if (database.storylines_enabled && engine && engine->storylines.count() == 0)
        database.load_storylines();
}

void talent_randomness_changed(const SETUP_OPTION_CONTEXT &c)
{
    // A 0 becomes 1 and a 150 stays 150. The type is spelled out because the literal 1 is an int,
    // and std::max cannot deduce one type from an int and a uint8_t.
    c.world->talent_change_randomness = std::max<uint8_t>(1, c.world->talent_change_randomness);
}

void hidden_players_switched(const SETUP_OPTION_CONTEXT &c)
{
    // Only switching on has an effect here; switching off does not remove players already created.
    if (c.world->hidden_players)
        populate_nations(c.database, true);
}

void picture_loading_switched(const SETUP_OPTION_CONTEXT &c)
{
    // The state comes from the control itself, as these two switches are kept in the settings file
    // and have no world field in this code. A missing control counts as off.
    const bool on = c.value && c.value->checked;
    // The table sends just 4098 and 4099 here, so whatever is not 4099 is the PhotoFit switch.
    // Widening that range would make further ids write the PhotoFit key.
    write_league_setting(database_of(c), c.id == 4099 ? "load_real_pictures" : "load_photofit_files", on);
}

void baseball_cards_switched(const SETUP_OPTION_CONTEXT &c)
{
    write_league_setting(database_of(c), "bb_cards_enabled", database_of(c).bb_cards_enabled != 0);
}

void value_weight_changed(const SETUP_OPTION_CONTEXT &c)
{
    // This forgets the cached parts but leaves the rating scales as they are;
    // apply_value_weights_now does both.
    clear_player_value_caches(database_of(c));
}

void apply_changes_now(const SETUP_OPTION_CONTEXT &c)
{
    apply_value_weights_now(*c.world);
    // The work is done with or without a page; only the message needs one.
    if (c.page)
        setup_result(*c.page, "Operation complete. Player ratings have been updated and adjusted.");
}

// An entry starts with the first and last id it covers, both included: 4072 to 4075 takes in the
// four evaluation weights, and 4058 to 4059 with 4061 to 4062 leaves out 4060, which is no scale.
// An entry may have no function, and each of those has true in its fourth field.
constexpr SETUP_OPTION_EFFECT GLOBAL_EFFECTS[] = {
    {4000, 4000, scouting_switched, true, 0},
    {4001, 4001, nullptr, true, 0},
    {4006, 4006, financial_coefficient_changed, false, 0},
    {4007, 4007, nullptr, true, 0},
    {4012, 4012, nullptr, true, 0},
    {4014, 4014, nullptr, true, 0},
    {4016, 4016, nullptr, true, 0},
    {4058, 4059, rating_scale_changed, false, 0},
    {4061, 4062, rating_scale_changed, false, 0},
    {4068, 4068, hidden_players_switched, false, 0},
    {4072, 4075, value_weight_changed, false, 0},
    {4080, 4085, nullptr, true, 0},
    {4091, 4091, talent_randomness_changed, false, 0},
    {4093, 4093, apply_changes_now, false, 0},
    {4094, 4094, scouting_accuracy_changed, false, 0},
    {4095, 4095, overall_rating_basis_changed, false, 0},
    {4098, 4099, picture_loading_switched, false, 0},
    {4100, 4100, storylines_switched, false, 0},
    {4101, 4101, baseball_cards_switched, false, 0},
};

}  // namespace

void clear_player_value_caches(DATABASE &database)
{
    // The walk goes over the players by id and skips ids with no player behind them.
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (PLAYER *player = database.players_by_id.get(i))
            player->forget_stats_value_parts();
}

void apply_value_weights_now(WORLD &world)
{
    // Four weights of 0 are valued as these shares; the tab shows them so.
    if (world.eval_ratings_weight + world.eval_current_year_weight + world.eval_previous_year_weight
            + world.eval_two_years_ago_weight
        == 0) {
        // The replacement shares add up to 100 and are stored in the world, so they remain after
        // the recalculation. A single weight above 0 is enough to keep the user's own numbers: 0,
        // 0, 10 and 0 are left alone.
        world.eval_ratings_weight = 40;
        world.eval_current_year_weight = 40;
        world.eval_previous_year_weight = 15;
        world.eval_two_years_ago_weight = 5;
    }
    // The caches are cleared inside the loop rather than once before it, so value parts cached
    // during the first recalculation cannot carry over into the second. A world without a database
    // still has its scales recalculated.
    for (int pass = 0; pass < 2; ++pass) {
        if (world.database)
            clear_player_value_caches(*world.database);
        recalc_league_rating_scales(&world);
    }
}

void register_global_options()
{
    // A builder is found by page kind and view number, which lets both pages use GAME_OPTIONS_VIEW
    // for different content. A tab's right-hand grid is registered under the tab's number plus
    // OPTION_RIGHT_GRID; the AI tab registers a left grid only.
    register_option_view_builder(KIND::NEW_GAME, GAME_OPTIONS_VIEW, new_game_options_view);
    register_option_view_builder(KIND::SETUP, GAME_OPTIONS_VIEW, global_setup_left);
    register_option_view_builder(KIND::SETUP, GAME_OPTIONS_VIEW + OPTION_RIGHT_GRID, global_setup_right);
    register_option_view_builder(KIND::SETUP, SETUP_TAB_PLAYER_OPTIONS, player_options_left);
    register_option_view_builder(KIND::SETUP, SETUP_TAB_PLAYER_OPTIONS + OPTION_RIGHT_GRID, player_options_right);
    register_option_view_builder(KIND::SETUP, SETUP_TAB_AI, ai_options_view);
    register_setup_option_effects(GLOBAL_EFFECTS);
}
