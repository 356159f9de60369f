// wizard_dialog_test.cpp - the league creation wizard's steps and buttons,
// its structure and names pages, the leagues it builds and removes in both
// modes, and the historical import through the history-import link.
#include "dialogs/league_setup/wizard/wizard_dialog.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/local_user.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "history_import/importer_choice.h"
#include "model/links/history_import.h"
#include "model/links/teams.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "platform/input.h"
#include "platform/ptr_array.h"
#include "setup/links/historical_import.h"
#include "setup/presets/league_presets.h"
#include "setup/world/new_world_builders.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "wizard_fixture.h"

namespace {

// Lists teams in structure order: by sub league, then division, then place in the division. Two
// lists of leagues with the same structure can thus be compared index by index. An unknown league
// id gives an empty list.
std::vector<TEAM *> teams_of(DATABASE *database, int32_t league_id)
{
    std::vector<TEAM *> teams;
    const LEAGUE *league = database->world->get_league(league_id);
    for (int32_t s = 0; league && s < league->sub_league_count(); ++s)
        for (int32_t d = 0; d < league->get_sub_league(s)->division_count(); ++d) {
            const DIVISION *division = league->get_division(s, d);
            for (int32_t t = 0; t < division->team_count(); ++t)
                teams.push_back(database->get_team(division->get_team_id(t)));
        }
    return teams;
}

// Flattens the structure into one list without marking where a sub league ends. {4, 5, 7, 3} can
// mean three divisions and then one, so a test has to know the split it expects.
std::vector<int32_t> division_sizes(const LEAGUE &league)
{
    std::vector<int32_t> sizes;
    for (int32_t s = 0; s < league.sub_league_count(); ++s)
        for (int32_t d = 0; d < league.get_sub_league(s)->division_count(); ++d)
            sizes.push_back(league.get_division(s, d)->team_count());
    return sizes;
}

int32_t help_topic_asked = 0;
// Keeps the topic and drops the rest. A plain function has nowhere else to put it, hence the
// variable above.
void record_help(WM_SCREEN_OBJECT *, int32_t, int32_t topic, int32_t, int32_t, const char *, uint8_t)
{
    help_topic_asked = topic;
}

// ---- Navigation

TEST_F(WizardTest, NavigationFollowsTheStepTable)
{
    // The first half of a case says where the wizard is put, the second which buttons must be
    // enabled there. "adding" means a league for a running game instead of a new one.
    struct CASE {
        const char *what;
        bool adding, historical;
        int32_t kind, step;
        bool advanced, cancel, previous, next;
        const char *next_caption;
    };
    // Going back is closed on the first page and on step 4, where the minor leagues have just been
    // built. The last step differs by kind, 5 for standard and 7 for fictional, and its Next
    // button reads "START GAME" or "ADD LEAGUE".
    const CASE cases[] = {
        {"first page", false, false, WIZARD_FIRST_PAGE, 0, true, true, false, false, "Next Step"},
        {"opened on the historical wizard", false, true, WIZARD_HISTORICAL, 1, false, true, false,
         true, "Next Step"},
        {"fictional step 4", false, false, WIZARD_FICTIONAL, 4, true, true, false, true, "Next Step"},
        {"historical step 4", false, false, WIZARD_HISTORICAL, 4, true, true, false, true, "Next Step"},
        {"fictional step 5", false, false, WIZARD_FICTIONAL, 5, true, true, true, true, "Next Step"},
        {"standard step 5, new game", false, false, WIZARD_STANDARD, 5, true, true, true, true,
         "START GAME"},
        {"first page, adding", true, false, WIZARD_FIRST_PAGE, 0, false, true, false, false,
         "Next Step"},
        {"fictional step 7, adding", true, false, WIZARD_FICTIONAL, 7, false, true, true, true,
         "ADD LEAGUE"},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.what);
        DATABASE *database = new_game();
        // The running game is made by the first case that adds a league and used again by the next
        // one.
        if (c.adding && !running)
            database = make_running_game();
        else if (c.adding)
            database = running.get();
        const int32_t league = create_fictional_league(database, LEAGUE_STRUCTURE_COUNTS{}, 0, 1, 0, nullptr);
        WIZARD_DIALOG *wizard = open(database, c.historical);
        // Puts the wizard on a step directly and lets setup build that page, instead of clicking
        // through the earlier ones. The historical wizard and the first page are checked just as
        // they open.
        if (!c.historical && c.kind != WIZARD_FIRST_PAGE) {
            wizard->kind = c.kind;
            wizard->step = c.step;
            wizard->league_id = league;
            ASSERT_TRUE(wizard->setup());
        }
        EXPECT_EQ(c.kind, wizard->kind);
        EXPECT_EQ(c.step, wizard->step);
        EXPECT_EQ(c.advanced, wizard->advanced_button()->is_enabled());
        EXPECT_EQ(c.cancel, wizard->cancel_button()->is_enabled());
        EXPECT_EQ(c.previous, wizard->previous_button()->is_enabled());
        EXPECT_EQ(c.next, wizard->next_button()->is_enabled());
        EXPECT_STREQ(c.next_caption, wizard->next_button()->get_caption());
        remove_dialog_from_screen(page->area_root(), wizard, true);
    }
}

// Moves between the first two fictional steps, telling them apart by a control that belongs to
// each. Choosing the fictional kind has already made a league, which is why its id is above 0.
TEST_F(WizardTest, NextAndPreviousMoveOneStepAndAMissingLeagueLeavesThePageEmpty)
{
    WIZARD_DIALOG *wizard = open(new_game());
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    ASSERT_EQ(WIZARD_FICTIONAL, wizard->kind);
    ASSERT_GT(wizard->league_id, 0);
    EXPECT_EQ(PMC_NOTHING, fire(wizard, WIZARD_NEXT));
    EXPECT_EQ(2, wizard->step);
    EXPECT_NE(wizard->find_control(WIZARD_LEAGUE_NAME), nullptr);
    fire(wizard, WIZARD_PREVIOUS);
    EXPECT_EQ(1, wizard->step);
    EXPECT_NE(wizard->find_control(WIZARD_STRUCTURE_LIST), nullptr);

    // No league has this id. The setup reports failure, and the controls of the page shown before
    // must be gone too, since they would edit a league that is not there.
    wizard->league_id = 99999;
    EXPECT_FALSE(wizard->setup());
    EXPECT_EQ(wizard->find_control(WIZARD_STRUCTURE_LIST), nullptr);
}

TEST_F(WizardTest, CancelAsksAndYesOnTheHistoricalStepDeletesNothing)
{
    // On the first page Cancel closes at once.
    WIZARD_DIALOG *first = open(new_game());
    // Nothing has been made on the first page, so no question is asked and the answer is the
    // request to close. The callback was called directly, so the test takes the dialog down
    // itself.
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(first, WIZARD_CANCEL));
    remove_dialog_from_screen(page->area_root(), first, true);

    const int32_t leagues = new_game()->world->leagues.count();
    WIZARD_DIALOG *wizard = open(new_game(), true);
    // Presses the real button, so the toolkit acts on the handler's answer and its dialog stack
    // changes. The checks on open dialogs below depend on that.
    press(wizard->cancel_button());
    DIALOG_BASE *box = top_dialog();
    ASSERT_NE(box, wizard);
    EXPECT_EQ("Are you sure? This will delete the league you are currently creating.", message_of(box));
    // "No" closes the box alone.
    WM_BUTTON *no = box->button_of_kind(DIALOG_BUTTON_NEGATIVE);
    ASSERT_STREQ("No", no->get_caption());
    press(no);
    EXPECT_FALSE(is_open(box));
    ASSERT_TRUE(is_open(wizard));

    press(wizard->cancel_button());
    box = top_dialog();
    press(box->button_of_kind(DIALOG_BUTTON_POSITIVE));
    // Yes closes the question and the wizard behind it. The import has not run at this step, so
    // there is no league to delete and the count stays as it was.
    EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
    EXPECT_EQ(leagues, new_game()->world->leagues.count());
}

TEST_F(WizardTest, HelpAndTheAlwaysOpenChoice)
{
    UI_GAME_HOOKS hooks;
    hooks.open_help_page = record_help;
    install_ui_game_hooks(hooks);
    WIZARD_DIALOG *wizard = open(new_game());
    key(VK_F1);
    frames(1);
    EXPECT_EQ(WIZARD_DIALOG_ID, help_topic_asked);
    // Puts the empty hooks back, so record_help is not called from later tests.
    install_ui_game_hooks(UI_GAME_HOOKS{});

    auto *always = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_ALWAYS_OPEN));
    ASSERT_NE(always, nullptr);
    EXPECT_TRUE(always->is_checked());
    always->set_checked(false);
    fire(wizard, WIZARD_ALWAYS_OPEN);
    // A fresh object loaded from storage shows that the choice was saved at once, without
    // finishing the wizard.
    LOCAL_USER stored;
    ASSERT_TRUE(stored.load());
    EXPECT_EQ(0, stored.always_open_wizard);
}

TEST_F(WizardTest, AdvancedModeKeepsWhatWasMadeAndTheFinishRaisesTheStartRequest)
{
    WIZARD_DIALOG *wizard = open(new_game());
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    const int32_t league = wizard->league_id;
    // Advanced mode ends the wizard like Cancel but leaves the league in the world. The direct
    // call only returns the request, so the same wizard can go on to the finish below.
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(wizard, WIZARD_ADVANCED));
    EXPECT_NE(new_game()->world->get_league(league), nullptr);

    // Step 7 is the last fictional step, where Next finishes instead of moving on. It raises a
    // flag in the application state and asks to be closed; the start itself is left to whoever
    // reads the flag.
    wizard->step = 7;
    wizard->setup();
    EXPECT_FALSE(app_state.new_game_start_requested);
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(wizard, WIZARD_NEXT));
    EXPECT_TRUE(app_state.new_game_start_requested);
}

// ---- The structure and names pages

TEST_F(WizardTest, StructureChoicesBuildTheLeague)
{
    WIZARD_DIALOG *wizard = open(new_game());
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    // Choice 9 is the fictional default, two sub leagues with two divisions of four teams each.
    EXPECT_EQ(9, wizard->structure_choice);
    EXPECT_EQ((std::vector<int32_t>{4, 4, 4, 4}), division_sizes(*wizard->current_league()));

    // Picks an item by its value and passes the change to the wizard. The list is looked up on
    // each call, since a structure change can rebuild the page.
    auto choose = [&](intptr_t value, intptr_t item) {
        auto *list = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(value));
        ASSERT_NE(list, nullptr) << value;
        ASSERT_TRUE(list->select_item_by_value(item, true));
        fire(wizard, value);
    };
    // Preset 11 gives the first sub league 4, 5 and 5 teams and the second 5, 6 and 5. The uneven
    // numbers make a swapped division or sub league visible.
    choose(WIZARD_STRUCTURE_LIST, 11);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 5, 5, 6, 5}), division_sizes(*wizard->current_league()));
    EXPECT_EQ(11, dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_STRUCTURE_LIST))->get_selected_value());

    // One sub league, then two again: the second copies the first.
    choose(WIZARD_SUB_LEAGUE_COUNT, 1);
    // A count changed by hand no longer fits a preset, so the choice drops to -1 and the list
    // shows no selection. Keeping 11 would name a structure the league does not have.
    EXPECT_EQ(-1, wizard->structure_choice);
    EXPECT_EQ(-1, dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_STRUCTURE_LIST))->get_selected_index());
    EXPECT_EQ((std::vector<int32_t>{4, 5, 5}), division_sizes(*wizard->current_league()));
    // The offset is the division's index, so this sets the third division to 7. It comes before
    // the second sub league returns, which shows that the copy takes the current sizes, not those
    // of the preset.
    choose(WIZARD_TEAMS_1 + 2, 7);
    choose(WIZARD_SUB_LEAGUE_COUNT, 2);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 7, 4, 5, 7}), division_sizes(*wizard->current_league()));
    // Cuts the second sub league to one division and then sets it to 3 teams. The first keeps 4, 5
    // and 7, so the copy made before is independent.
    choose(WIZARD_DIVISIONS_2, 1);
    choose(WIZARD_TEAMS_2, 3);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 7, 3}), division_sizes(*wizard->current_league()));
}

TEST_F(WizardTest, NamesPageEditsAndRegions)
{
    WIZARD_DIALOG *wizard = open(new_game());
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    fire(wizard, WIZARD_NEXT);
    LEAGUE *league = wizard->current_league();
    ASSERT_NE(league, nullptr);
    const std::vector<TEAM *> teams = teams_of(new_game(), league->league_id);
    ASSERT_EQ(16u, teams.size());

    // Puts text into a field and reports the change. The new name is in the league at once; there
    // is no confirm step.
    auto type = [&](intptr_t value, const char *text) {
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(wizard->find_control(value));
        ASSERT_NE(field, nullptr) << value;
        field->set_text(text);
        fire(wizard, value);
    };
    type(WIZARD_LEAGUE_NAME, "Korven League");
    type(WIZARD_SUB_LEAGUE_ABBR + 1, "KS2");
    type(WIZARD_DIVISION_NAME_2 + 1, "Hill");
    // Team fields are numbered by team id, not by place on the page, while sub league and division
    // fields are numbered by index. An id without a team, as in the check below, must therefore be
    // ignored.
    type(WIZARD_TEAM_NICKNAME + teams[0]->team_id, "Owls");
    EXPECT_STREQ("Korven League", league->name.c_str());
    EXPECT_STREQ("KS2", league->get_sub_league(1)->abbr.c_str());
    EXPECT_STREQ("Hill", league->get_division(1, 1)->name.c_str());
    EXPECT_STREQ("Owls", teams[0]->nickname.c_str());
    // A field of a team that is gone does nothing.
    EXPECT_EQ(PMC_NOTHING, WIZARD_DIALOG::handle_callback(wizard, reinterpret_cast<intptr_t>(wizard),
                                                          WIZARD_TEAM_NAME + 9999));

    // A region lets no foreigners in; "No Region specified" lets 30 %, and
    // the teams go back to the league's one nation.
    ASSERT_GT(new_game()->world->regions.count(), 0);
    auto *regions = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_LEAGUE_REGION));
    ASSERT_NE(regions, nullptr);
    // A value that neither choice sets, so both changes show: 0 after a region and 30 after none.
    league->foreigner_percentage = 12;
    regions->select_index(1, true);
    fire(wizard, WIZARD_LEAGUE_REGION);
    EXPECT_EQ(0, league->foreigner_percentage);
    EXPECT_NE(0, league->region_id);
    // Looked up again because the page may have been rebuilt when the region changed. The item is
    // picked by value this time: 0 means no region.
    regions = dynamic_cast<WM_LIST_BOX *>(wizard->find_control(WIZARD_LEAGUE_REGION));
    regions->select_item_by_value(0, true);
    fire(wizard, WIZARD_LEAGUE_REGION);
    EXPECT_EQ(30, league->foreigner_percentage);
    for (const TEAM *team : teams)
        EXPECT_EQ(league->nation_id, team->nation_id);
}

// ---- Building, in a running game

TEST_F(WizardTest, KeepItRealDecidesTheStandardNicknames)
{
    // Each pass fills one list, in the order of leagues and teams. With the setting at 1 the
    // standard teams get their real nicknames, with 0 drawn ones.
    std::vector<std::string> real, drawn;
    for (int keep : {1, 0}) {
        SCOPED_TRACE(keep);
        // Each pass gets a new saved game, so the second is not built on top of the leagues of the
        // first.
        create_new_saved_game();
        app_state.config.set_for_run("keep_it_real", keep);
        WIZARD_DIALOG *wizard = open(new_game());
        fire(wizard, WIZARD_CHOOSE_STANDARD);
        ASSERT_TRUE(wizard->find_control(6020)->visible);
        fire(wizard, 6020);
        EXPECT_EQ(2, wizard->step);
        EXPECT_EQ(MAJOR_AMERICAN_LEAGUE_ID, wizard->league_id);
        std::vector<std::string> &names = keep ? real : drawn;
        int leagues = 0;
        for (int32_t i = 0; i < new_game()->world->leagues.count(); ++i) {
            const LEAGUE *league = new_game()->world->leagues.get(i);
            // Leagues with ids from 100 up stay out of the comparison; the rest must be 17.
            if (league->league_id >= 100)
                continue;
            ++leagues;
            for (const TEAM *team : teams_of(new_game(), league->league_id))
                names.push_back(team->nickname.c_str());
        }
        EXPECT_EQ(17, leagues);
        remove_dialog_from_screen(page->area_root(), wizard, true);
    }
    // Sets the value back to 1, as it would otherwise stay 0 for later tests in this run.
    app_state.config.set_for_run("keep_it_real", 1);
    ASSERT_EQ(real.size(), drawn.size());
    // Both lists have the same length and order, so equal indexes mean the same team. A drawn name
    // may match the real one by chance, hence a limit and not zero: of 100 teams, at most 24 may
    // agree.
    int same = 0;
    for (size_t i = 0; i < real.size(); ++i)
        same += real[i] == drawn[i];
    EXPECT_LT(same, static_cast<int>(real.size()) / 4);
}

// A standard setup can be added once, and its button is off while its league exists. Deleting the
// league frees it, but the page shows that only after setup has run again.
TEST_F(WizardTest, ADeletedStandardSetupIsOfferedAgain)
{
    DATABASE *database = make_running_game();
    create_korean_baseball_organization(database);
    WIZARD_DIALOG *wizard = open(database);
    fire(wizard, WIZARD_CHOOSE_STANDARD);
    EXPECT_FALSE(static_cast<WM_BUTTON *>(wizard->find_control(6022))->is_enabled());
    EXPECT_TRUE(static_cast<WM_BUTTON *>(wizard->find_control(6021))->is_enabled());
    database->delete_league(KOREAN_BASEBALL_ORGANIZATION_ID, false);
    wizard->setup();
    ASSERT_TRUE(static_cast<WM_BUTTON *>(wizard->find_control(6022))->is_enabled());
    fire(wizard, 6022);
    const LEAGUE *league = database->world->get_league(KOREAN_BASEBALL_ORGANIZATION_ID);
    ASSERT_NE(league, nullptr);
    // Asks for an active league, since finding the id alone would also accept one that is merely
    // marked as inactive.
    EXPECT_EQ(0, league->league_inactive);
    EXPECT_EQ(8u, teams_of(database, league->league_id).size());
}

TEST_F(WizardTest, MinorLeaguesMirrorTheirParentAndSetTheRosterRules)
{
    DATABASE *database = make_running_game();
    // Two sub leagues of three divisions with five teams each, 30 teams in all. Minor leagues take
    // this shape from their parent, so each must show six divisions of five.
    LEAGUE_STRUCTURE_COUNTS shape;
    shape.sub_league_count = 2;
    shape.division_count[0] = shape.division_count[1] = 3;
    for (auto &sub_league : shape.team_count)
        for (int d = 0; d < 3; ++d)
            sub_league[d] = 5;
    struct CASE {
        uint8_t levels[WIZARD_MINOR_LEVEL_COUNT];
        std::vector<int> made_levels;
    };
    // Index 0 of the levels stands for league level 2, so {1, 0, 0, 0, 1} asks for levels 2 and 6.
    // The second case asks for none and must leave the parent's roster rules off.
    const CASE cases[] = {{{1, 0, 0, 0, 1}, {2, 6}}, {{0, 0, 0, 0, 0}, {}}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.made_levels.size());
        const int32_t parent_id = create_fictional_league(database, shape, 0, 1, 0, nullptr);
        // A limit other than the 40 that minor leagues bring. It must become 40 with them and stay
        // 33 without them.
        database->world->get_league(parent_id)->rules_expanded_roster_limit = 33;
        WIZARD_DIALOG *wizard = open(database);
        wizard->kind = WIZARD_FICTIONAL;
        wizard->step = 3;
        wizard->league_id = parent_id;
        wizard->setup();
        // Each box is set explicitly, also to off, because the wizard starts with levels switched
        // on.
        for (int level = 2; level <= 6; ++level) {
            auto *box = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_MINOR_LEVEL + level));
            ASSERT_NE(box, nullptr);
            box->set_checked(c.levels[level - 2] != 0);
            fire(wizard, WIZARD_MINOR_LEVEL + level);
        }
        fire(wizard, WIZARD_NEXT);
        EXPECT_EQ(4, wizard->step);
        // The minor leagues exist from here on, so going back to the page that makes them is
        // closed.
        EXPECT_FALSE(wizard->previous_button()->is_enabled());
        std::vector<int> levels;
        for (int32_t i = 0; i < database->world->leagues.count(); ++i) {
            const LEAGUE *minor = database->world->leagues.get(i);
            // The database is shared by both cases, so the first case's minor leagues are still in
            // it when the second looks. Only the parent id tells them apart.
            if (minor->parent_league_id != parent_id)
                continue;
            levels.push_back(minor->league_level);
            EXPECT_EQ((std::vector<int32_t>{5, 5, 5, 5, 5, 5}), division_sizes(*minor));
        }
        EXPECT_EQ(c.made_levels, levels);
        const LEAGUE *parent = database->world->get_league(parent_id);
        const bool with = !c.made_levels.empty();
        EXPECT_EQ(with ? 40 : 0, parent->rules_secondary_roster_limit);
        EXPECT_EQ(with ? 40 : 33, parent->rules_expanded_roster_limit);
        EXPECT_EQ(with ? 3 : 0, parent->rules_waiver_period_length);
        EXPECT_EQ(with ? 10 : 0, parent->rules_dfa_period_length);
        EXPECT_EQ(with ? 6 : 0, parent->rules_minor_league_fa_minimum_years);
        EXPECT_EQ(with ? 1 : 0, parent->rules_minor_league_options);
        EXPECT_EQ(with ? 1 : 0, parent->rules_rule_5);
        remove_dialog_from_screen(page->area_root(), wizard, true);
    }
}

int owners_replaced = 0;
void count_owner(TEAM *)
{
    ++owners_replaced;
}

// Finishes a league in a running game and then cancels a wizard on it. Cancelling here marks the
// leagues and players instead of removing them, unlike in a new game.
TEST_F(WizardTest, AddingFinishesWithPlayersSchedulesAndOwnersAndCancelMarksTheLeagues)
{
    DATABASE *database = make_running_game();
    // The other entries of the link stay empty. It is a local object that is installed by address,
    // so it must be taken out again before the test ends.
    TEAM_UPKEEP_LINK upkeep{};
    upkeep.replace_owner = count_owner;
    install_team_upkeep_link(&upkeep);
    WIZARD_DIALOG *wizard = open(database);
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    const int32_t league_id = wizard->league_id;
    fire(wizard, WIZARD_NEXT);
    fire(wizard, WIZARD_NEXT);
    // Switches off levels 3 to 6 directly in the wizard's array, indexes 1 to 4. Level 2 at index
    // 0 stays on, so the next step makes one minor league.
    for (int level = 3; level <= 6; ++level)
        wizard->minor_levels[level - 2] = 0;
    fire(wizard, WIZARD_NEXT);   // a Triple A league
    // Players signed by their teams, not pooled for an inaugural draft.
    auto *inaugural = dynamic_cast<WM_CHECK_BOX *>(wizard->find_control(WIZARD_INAUGURAL_DRAFT));
    ASSERT_NE(inaugural, nullptr);
    inaugural->set_checked(false);
    fire(wizard, WIZARD_INAUGURAL_DRAFT);
    wizard->step = 7;
    wizard->setup();
    EXPECT_EQ(PMC_REMOVE_FROM_DIALOG_STACK, fire(wizard, WIZARD_NEXT));
    reset_team_upkeep_link();
    // One call for each team of the new league, four divisions of four. The minor league has as
    // many teams, but their owners are not replaced.
    EXPECT_EQ(16, owners_replaced);
    int players = 0;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i)
        if (const PLAYER *player = database->players_by_id.get(i); player && player->league_id == league_id)
            ++players;
    // More than 320 players, that is more than twenty a team on average. An exact number is not
    // asked for.
    EXPECT_GT(players, 16 * 20);
    int games = 0;
    for (int32_t i = 0; i < database->world->schedule.count(); ++i)
        if (const SCHEDULED_GAME *game = database->world->schedule.get(i); game && game->league_id == league_id)
            ++games;
    EXPECT_GT(games, 0);

    // Cancelled in a running game, the leagues and their players stay, marked.
    auto count_deleted = [database] {
        int deleted = 0;
        for (int32_t i = 0; i < database->players_by_id.count(); ++i)
            if (const PLAYER *player = database->players_by_id.get(i); player && player->deleted)
                ++deleted;
        return deleted;
    };
    // Players may carry the mark already, so the check at the end uses the difference. It must
    // equal the number counted for the league above.
    const int deleted_before = count_deleted();
    WIZARD_DIALOG *again = open(database);
    again->kind = WIZARD_FICTIONAL;
    again->step = 2;
    again->league_id = league_id;
    again->setup();
    press(again->cancel_button());
    press(top_dialog()->button_of_kind(DIALOG_BUTTON_POSITIVE));
    EXPECT_FALSE(is_open(again));
    const LEAGUE *league = database->world->get_league(league_id);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(1, league->league_inactive);
    for (int32_t i = 0; i < database->world->leagues.count(); ++i) {
        const LEAGUE *minor = database->world->leagues.get(i);
        // Finds the minor league made with this one by its level and by an id above the parent's.
        // Others in the running game may be at level 2 too, and the id keeps earlier ones out.
        if (minor->league_level == 2 && minor->league_id > league_id) {
            EXPECT_EQ(1, minor->league_inactive);
        }
    }
    EXPECT_EQ(players, count_deleted() - deleted_before);
}

TEST_F(WizardTest, CancelInANewGameRemovesTheLeagueAndItsMinorLeagues)
{
    WIZARD_DIALOG *wizard = open(new_game());
    const int32_t before = new_game()->world->leagues.count();
    fire(wizard, WIZARD_CHOOSE_FICTIONAL);
    fire(wizard, WIZARD_NEXT);
    fire(wizard, WIZARD_NEXT);
    fire(wizard, WIZARD_NEXT);   // five minor leagues
    // The league itself and one minor league for each of the levels 2 to 6, since none was
    // switched off. After the cancel, all six are gone from the list.
    EXPECT_EQ(before + 6, new_game()->world->leagues.count());
    press(wizard->cancel_button());
    press(top_dialog()->button_of_kind(DIALOG_BUTTON_POSITIVE));
    EXPECT_EQ(before, new_game()->world->leagues.count());
}

// ---- The historical import

struct SCRIPTED_IMPORT {
    // Stands in for the importer: it makes a small league, marks it as historical for 1927 and
    // reports success. Spring training is switched on so that the test can see the replay switch
    // it off.
    static bool import(HISTORICAL_IMPORT_RUN *run)
    {
        LEAGUE_STRUCTURE_COUNTS shape;
        shape.team_count[0][0] = 4;
        run->league_id = create_fictional_league(run->database, shape, 0, 1, 0, nullptr);
        LEAGUE *league = run->database->world->get_league(run->league_id);
        league->historical_league = 1;
        league->historical_year = 1927;
        league->rules_spring_training = 1;
        return true;
    }
};

// The year 1800 is turned down by the range check, while 1927 passes it and fails in the import
// itself, hence the two messages. In both cases the wizard stays on step 1, no league is added,
// and OK leaves no dialog open.
TEST_F(WizardTest, HistoricalImportFailuresAndTheSingleSeasonReplay)
{
    const int32_t leagues = new_game()->world->leagues.count();
    struct CASE {
        int32_t season;
        const char *text;
    };
    const CASE failures[] = {
        {1800, "Please make sure the year is between 1871 and 2011, and the path to the database is correct!"},
        {1927, "The loading of the historical league failed. Please make sure the year is between 1871 "
               "and 2011, and the path to the database is correct!"}};
    for (const CASE &c : failures) {
        SCOPED_TRACE(c.season);
        new_game()->historical_season = c.season;
        WIZARD_DIALOG *wizard = open(new_game(), true);
        fire(wizard, WIZARD_NEXT);
        EXPECT_EQ(1, wizard->step);
        DIALOG_BASE *box = top_dialog();
        ASSERT_NE(box, wizard);
        EXPECT_EQ(c.text, message_of(box));
        press(box->button_of_kind(DIALOG_BUTTON_POSITIVE));
        EXPECT_TRUE(wm_toolkit.dialog_stack.empty());
        EXPECT_EQ(leagues, new_game()->world->leagues.count());
    }

    // Starts from the default link and replaces one entry, so the others keep working. The link is
    // a local object and is taken out again as soon as the import has run.
    SETUP_HISTORICAL_IMPORT_LINK link = DEFAULT_SETUP_HISTORICAL_IMPORT_LINK;
    link.import_historical_league = SCRIPTED_IMPORT::import;
    install_setup_historical_import_link(&link);
    app_state.local_user.single_season_replay = 1;
    // A value unlike the -2 expected below, so the change made by the replay can be seen.
    new_game()->world->ai_trading_frequency = 1;
    WIZARD_DIALOG *wizard = open(new_game(), true);
    fire(wizard, WIZARD_NEXT);
    install_setup_historical_import_link(nullptr);
    EXPECT_EQ(2, wizard->step);
    const LEAGUE *league = wizard->current_league();
    ASSERT_NE(league, nullptr);
    WORLD &world = *new_game()->world;
    // The world takes its start year and date from the imported league. A replay of one season
    // then switches off what would change it: spring training, player development and the minor
    // levels.
    EXPECT_EQ(1927, world.start_year);
    EXPECT_EQ(1927, world.current_date.year);
    EXPECT_EQ(0, league->rules_spring_training);
    EXPECT_EQ(0, league->ratings_recalc_years);
    EXPECT_EQ(1, league->recalc_ratings_from_stats);
    EXPECT_EQ(1, world.disable_player_development);
    EXPECT_EQ(-2, world.ai_trading_frequency);
    for (uint8_t level : wizard->minor_levels)
        EXPECT_EQ(0, level);
    EXPECT_EQ(1927, league->draft_date.year);
}

TEST_F(WizardTest, HistoricalImportWithTheInstalledImporterMakesTheLeague)
{
    // The history import's own test database: 1927, two leagues of eight.
    const std::string folder = home.path() + "/historical";
    // Copies the importer's data into the temporary home folder, so the import works on the copy.
    std::filesystem::copy(KVRN_TEST_DATA_DIR "/history_import/data/fixture", folder);
    install_history_import_links();
    DATABASE *database = new_game();
    const int32_t leagues = database->world->leagues.count();
    database->historical_folder = folder;
    database->historical_season = 1927;
    database->historical_import_players = 1;
    WIZARD_DIALOG *wizard = open(database, true);
    fire(wizard, WIZARD_NEXT);
    // Takes out both links that the import needed, so later tests get the defaults. The checks
    // below need only the league that was made.
    install_setup_historical_import_link(nullptr);
    reset_history_import_rates_link();
    EXPECT_EQ(2, wizard->step);
    ASSERT_EQ(leagues + 1, database->world->leagues.count());
    const LEAGUE *league = wizard->current_league();
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ(league->name.c_str(), "Major League 1927");
    // The -1 asks for the teams of all sub leagues together, two leagues of eight. Each of the
    // sixteen must then have a roster of twenty.
    EXPECT_EQ(16, league->count_teams(-1));
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        EXPECT_EQ(20, teams.get_as<TEAM>(i)->count_roster());
}

}  // namespace
