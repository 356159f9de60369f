// simulation_dialogs_test.cpp - the simulation module dialog's lists and
// checks, and the auto-play dialog's date and its simple run, over a page
// of a small league.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "dialogs/game/sim_dialog.h"
#include "dialogs/game/sim_target.h"
#include "dialogs/game/simulation_module_dialog.h"
#include "model/world/sim_interrupt.h"
#include "platform/input.h"
#include "support/game_dialog_fixture.h"
#include "support/season_league.h"
#include "ui/game/date_selector.h"
#include "ui/game/page_base.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_cache.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// Runs the simulation module dialog and the auto-play dialog over a small league, on a page that
// adds no content or reactions of its own. The tests select values in the controls, call the
// dialogs' static handlers directly and check the returned codes, the shared settings and the
// world's date. Message boxes and the playing of a day are replaced by functions that record into
// globals. SetUp installs the box recorder, each auto-play test installs its own day step, and
// TearDown takes both out again.
class EMPTY_PAGE : public PAGE_BASE {
public:
    using PAGE_BASE::PAGE_BASE;
    void create(PAGE_MANAGER *) override {}
    int handle(WM_SCREEN_OBJECT *, intptr_t, intptr_t) override { return PMC_NOTHING; }
};

// Global because the presenter is a plain function and cannot reach the fixture. SetUp empties it,
// so the tests can compare the whole list.
std::vector<std::string> infos;

// Only information boxes are kept; other kinds are dropped without a trace here. A null text is
// stored as an empty string, since std::string cannot be built from null.
void record_box(MESSAGE_BOX_KIND kind, const char *, const char *text, const char *)
{
    if (kind == MESSAGE_BOX_KIND::INFO)
        infos.push_back(text ? text : "");
}

class SimulationDialogsTest : public GAME_DIALOG_TEST {
protected:
    void SetUp() override
    {
        GAME_DIALOG_TEST::SetUp();
        show_default_skin_on_screen(1024, 768);
        // One sub-league with one division of four teams, so the lists below hold few enough items
        // to count: four teams, plus the entry for no team.
        league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{
            .sub_leagues = 1, .divisions_per_sub_league = 1, .teams_per_division = 4, .games_per_team = 162,
            .seed = 1821});
        *simulation_module_settings() = SIMULATION_MODULE_SETTINGS();
        page = new EMPTY_PAGE(manager, 42);
        page->install_content_page();
        manager->frame();
        infos.clear();
        set_message_box_presenter(record_box);
    }
    // The hooks and any open interrupt are process-wide and would reach the next test. The dialogs
    // and the page go before the league, because they show its teams, and the skin and images go
    // last, after everything that draws with them.
    void TearDown() override
    {
        set_message_box_presenter(nullptr);
        set_auto_play_day_step(nullptr);
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        remove_all_children(root, true, false);
        league.reset();
        reset_app_state();
        GAME_DIALOG_TEST::TearDown();
        free_current_skin();
        get_image_cache()->clear();
    }
    template <typename DIALOG> DIALOG *open(DIALOG *dialog)
    {
        page->open_dialog(dialog, false);
        dialog->show(true);
        manager->frame();
        return dialog;
    }
    int32_t team_id(int index) const { return league->team_ids[static_cast<size_t>(index)]; }
    SIMULATION_MODULE_SETTINGS &settings() { return *simulation_module_settings(); }

    // A list's choice as the user makes it: the value selected, the owner told.
    static int choose(SIMULATION_MODULE_DIALOG *dialog, intptr_t action, intptr_t value)
    {
        auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->control(action));
        EXPECT_NE(list, nullptr) << action;
        if (!list || !list->select_item_by_value(value, true))
            return -1;
        const int answer = SIMULATION_MODULE_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), action);
        // Run at once, so that changes the dialog makes to its controls after a choice are in
        // place when the test looks again. Pointers to controls fetched earlier should be fetched
        // anew.
        dialog->monitor();
        return answer;
    }

    std::unique_ptr<SEASON_LEAGUE> league;
    EMPTY_PAGE *page = nullptr;
};

TEST_F(SimulationDialogsTest, TheModuleOffersTheSecondListWithoutTheFirstTeamAndStartsOnlyWithBoth)
{
    auto *dialog = open(new SIMULATION_MODULE_DIALOG());
    EXPECT_EQ(dialog->width, 560);
    EXPECT_EQ(dialog->height, 360);
    EXPECT_STREQ(dialog->get_title(), "Simulation Module");
    EXPECT_EQ(settings().first_league, SEASON_LEAGUE::LEAGUE_ID);
    EXPECT_EQ(settings().second_league, SEASON_LEAGUE::LEAGUE_ID);
    EXPECT_FALSE(dialog->is_positive_button_enabled());

    auto *second = dynamic_cast<WM_LIST_BOX *>(dialog->control(SIM_ACTION_SECOND_TEAM));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->item_count(), 5) << "\"No Team Selected\" and four teams";
    // Team 0 is chosen second and then first, so for a moment both settings hold the same team.
    // That is the state the start check below has to catch.
    EXPECT_EQ(choose(dialog, SIM_ACTION_SECOND_TEAM, team_id(0)), PMC_NOTHING);
    EXPECT_EQ(choose(dialog, SIM_ACTION_FIRST_TEAM, team_id(0)), PMC_NOTHING)
        << "a team chosen second can still be chosen first";
    // Both settings name the same team now: no run of a team against itself.
    EXPECT_EQ(SIMULATION_MODULE_DIALOG::handle_callback(dialog->start_button(), reinterpret_cast<intptr_t>(dialog),
                                                        SIM_ACTION_START),
              PMC_NOTHING);
    EXPECT_EQ(infos, (std::vector<std::string>{"Please choose two teams."}));
    // Fetched again, since the choices may have replaced the list. It now has four items: the
    // entry for no team and the three teams other than team 0.
    second = dynamic_cast<WM_LIST_BOX *>(dialog->control(SIM_ACTION_SECOND_TEAM));
    EXPECT_EQ(second->item_count(), 4);
    EXPECT_FALSE(second->select_item_by_value(team_id(0), true));
    // With team 0 first and team 1 second, the two differ and the button becomes available.
    EXPECT_EQ(choose(dialog, SIM_ACTION_SECOND_TEAM, team_id(1)), PMC_NOTHING);
    EXPECT_TRUE(dialog->is_positive_button_enabled());

    // Mode 0 shows the number field; a series hides it.
    auto *field = dynamic_cast<WM_TEXT_EDIT *>(dialog->control(SIM_ACTION_GAMES));
    ASSERT_NE(field, nullptr);
    // Text that is no number counts as 0 games.
    field->set_text("lots");
    SIMULATION_MODULE_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), SIM_ACTION_GAMES);
    EXPECT_EQ(settings().number_of_games, 0);
    choose(dialog, SIM_ACTION_MODE, SIM_MODE_BEST_OF_7);
    EXPECT_EQ(dialog->control(SIM_ACTION_GAMES), nullptr);
    EXPECT_EQ(dynamic_cast<WM_LIST_BOX *>(dialog->control(SIM_ACTION_OFF_DAYS))->item_count(), 5);
}

TEST_F(SimulationDialogsTest, StartWithATeamThatIsGoneAsksForTwoTeamsAndKeepsTheDialog)
{
    // Set before the dialog is built, because it opens with the settings it finds.
    settings().first_league = settings().second_league = SEASON_LEAGUE::LEAGUE_ID;
    settings().first_team = team_id(0);
    // An id no team of this league has. The button is enabled all the same, as both teams are set;
    // only the start looks the teams up and refuses.
    settings().second_team = 9999;
    auto *dialog = open(new SIMULATION_MODULE_DIALOG());
    ASSERT_TRUE(dialog->is_positive_button_enabled());
    const int answer = SIMULATION_MODULE_DIALOG::handle_callback(dialog->start_button(),
                                                                 reinterpret_cast<intptr_t>(dialog), SIM_ACTION_START);
    EXPECT_EQ(answer, PMC_NOTHING);
    EXPECT_EQ(infos, (std::vector<std::string>{"Please choose two teams."}));
    // The source is still the start button: the handler goes by the action value, so this counts
    // as Cancel.
    EXPECT_EQ(SIMULATION_MODULE_DIALOG::handle_callback(dialog->start_button(), reinterpret_cast<intptr_t>(dialog),
                                                        SIM_ACTION_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(settings().second_team, 9999) << "the settings outlive the dialog";
}

// ---- auto-play

int scripted_days = 0;
// The day on which the scripted step sends Escape, and below it the day on which it raises an
// interrupt. Days count from 1, so 0 means never.
int escape_on_day = 0;
int interrupt_on_day = 0;

// Takes the place of playing a real day: it counts the call and moves the date on by one. Escape
// or the interrupt is raised within the step, after the date has moved, so the day on which it
// happens still counts. Returning true keeps the run going.
bool scripted_day_step(WORLD *world, bool)
{
    ++scripted_days;
    world->current_date.add_days(1);
    if (scripted_days == escape_on_day)
        last_key = VK_ESCAPE;
    if (scripted_days == interrupt_on_day)
        request_sim_interrupt(true, VOND_STRING("A decision is open"), 0, 0);
    return true;
}

TEST_F(SimulationDialogsTest, AutoPlayStopsAtTheTargetOnEscapeAndOnAnInterrupt)
{
    set_auto_play_day_step(scripted_day_step);
    struct CASE {
        const char *name;
        int escape, interrupt, expected_days;
    };
    // The target lies ten days ahead. Undisturbed, the run plays 10 days; Escape during day 3 ends
    // it after 3, and an interrupt during day 2 ends it after 2.
    const CASE cases[] = {{"to the target", 0, 0, 10}, {"Escape on day 3", 3, 0, 3}, {"an interrupt on day 2", 0, 2, 2}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        scripted_days = 0;
        escape_on_day = c.escape;
        interrupt_on_day = c.interrupt;
        // Clears an interrupt left by an earlier case, which would otherwise stop this run too
        // early.
        request_sim_interrupt(false, VOND_STRING(), 0, 0);
        const CALENDAR_DATE start = league->world().current_date;
        CALENDAR_DATE target = start;
        target.add_days(10);
        EXPECT_EQ(auto_play_to_date(&league->world(), SIM_TARGET{SIM_TARGET_DATE, 0, target}), c.expected_days);
        EXPECT_EQ(scripted_days, c.expected_days);
        EXPECT_EQ(league->world().current_date.days_between(start), c.expected_days);
        // Put back so that each case starts from the same day of the same league.
        league->world().current_date = start;
    }
}

TEST_F(SimulationDialogsTest, AutoPlayOffersNoEarlierYearAndTodayPlaysNothing)
{
    set_auto_play_day_step(scripted_day_step);
    // No Escape and no interrupt, so only the target date can end the runs in this test.
    scripted_days = escape_on_day = interrupt_on_day = 0;
    app_state.local_user.auto_play_shows_standings = 1;   // no simulation page: the simple run
    auto *dialog = open(new SIM_DIALOG());
    EXPECT_EQ(dialog->width, 540);
    EXPECT_EQ(dialog->height, 210);
    EXPECT_STREQ(dialog->get_title(), "Auto-play to date...");
    WM_LIST_BOX *years = dialog->date_selector()->year_list();
    // The current year and the years ahead of it; the current one is first and selected, so no
    // earlier year can be picked.
    EXPECT_EQ(years->item_count(), SIM_DIALOG_YEARS_AHEAD + 1);
    EXPECT_EQ(years->get_selected_index(), 0);
    EXPECT_EQ(years->get_selected_value(), league->world().current_date.year);
    const intptr_t self = reinterpret_cast<intptr_t>(dialog);
    // The dialog opens on today. Starting then plays nothing but still closes the dialog like any
    // other run.
    EXPECT_EQ(SIM_DIALOG::handle_callback(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE), self, SIM_DIALOG_AUTO_PLAY),
              PMC_REMOVE_FROM_DIALOG_STACK);
    EXPECT_EQ(scripted_days, 0);

    // A day three days ahead, through the selector.
    CALENDAR_DATE ahead = league->world().current_date;
    ahead.add_days(3);
    dialog->date_selector()->set_date(ahead);
    // The selector's owner has to be told, because the dialog takes the date over into its target
    // in the handler.
    SIM_DIALOG::handle_callback(dialog->date_selector(), self, 0);
    EXPECT_TRUE(dialog->target().same_day(ahead));
    // The earlier answer to remove the dialog went only to the test, so the same dialog can run a
    // second time.
    EXPECT_EQ(SIM_DIALOG::handle_callback(dialog->button_of_kind(DIALOG_BUTTON_POSITIVE), self, SIM_DIALOG_AUTO_PLAY),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The first run added nothing, so the count is that of this run alone.
    EXPECT_EQ(scripted_days, 3);
}

}  // namespace
