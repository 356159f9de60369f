// coach_list_fixture.h - a headless screen with an empty skin, a home for
// the table files, a one-league database with one club, coaches to list
// and a frame with a holder row to put the panel in; error boxes are
// counted by text.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/coach_list/coach_list_panel.h"
#include "support/test_home.h"
#include "support/widget_fixture.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_filter_condition.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"

// Holds the whole setting a COACH_LIST_PANEL needs. A test adds coaches first, then makes a panel
// over them with panel(), changes filters or settings, and calls fill() to rebuild the rows before
// it reads names or cells.
class CoachListTest : public WIDGET_TEST {
protected:
    static constexpr int32_t LEAGUE_ID = 1;

    void SetUp() override
    {
        WIDGET_TEST::SetUp();
        home = std::make_unique<TEST_HOME>();
        init_current_skin();
        // The map is static and keeps its counts from the previous test until cleared.
        boxes.clear();
        // Replaces the real message box, so an error is counted under its exact text and no window
        // waits for an answer.
        set_message_box_presenter([](MESSAGE_BOX_KIND, const char *, const char *text, const char *) {
            ++boxes[text];
        });
        database = std::make_unique<DATABASE>("Staff.lg");
        database->world = std::make_unique<WORLD>(database.get());
        // A fixed day keeps ages stable: coaches made here are born on 2 March 1970, so on 15 June
        // 2026 they are 56.
        database->world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2026), CALENDAR_DAY(15));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = LEAGUE_ID;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->name = "Major League";
        league->abbr = "ML";
        league->world = database->world.get();
        database->world->leagues.add(std::move(league));
        // No id is given to the club. coach() assumes 1 for it, so another team added ahead of
        // this one would upset the team name and team columns.
        auto team = std::make_unique<TEAM>("Hawks", "HAW", "Club");
        team->league_id = LEAGUE_ID;
        database->add_team(std::move(team));
        database->add_human_manager(std::make_unique<HUMAN_MANAGER>());
        app_state.database = database.get();
        app_state.local_user.use_page_selectors = 0;
        // Zero means all coaches; the setting is global, so it is reset on both sides of a test.
        preferred_coach_occupation = 0;
        // The scale is global too and is put back in TearDown. With the scale set below, a raw
        // rating of 76 shows as 76 / 2 + 1 = 39, and shown_as(39) gives that 76 back.
        saved_scale = rating_scales.coach_scout;
        // Shown ratings are raw / 2 + 1.
        rating_scales.coach_scout = RATING_SCALE::ONE_TO_HUNDRED;
        // The holder row is what lets a panel make its menus, which the menu tests depend on.
        frame = new PANEL_FRAME(current_skin, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, "Staff", nullptr, 0, 0,
                                PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
        root->add_child(frame, true);
    }
    void TearDown() override
    {
        // The frame goes first and takes open panels with it, while the database that owns their
        // coaches is still alive.
        root->remove_child(frame, true, true);
        preferred_coach_occupation = 0;
        rating_scales.coach_scout = saved_scale;
        // Cleared before the database is freed, so the global never points at a dead object.
        app_state.database = nullptr;
        database.reset();
        set_message_box_presenter(nullptr);
        free_current_skin();
        home.reset();
        WIDGET_TEST::TearDown();
    }

    // The database owns the new coach; the coaches list and the returned reference merely point at
    // it, and both hold until the database is reset. A team_id of 0 makes a coach without a club
    // and so without a league.
    COACH &coach(const char *first, const char *last, uint8_t type = COACH_SCOUT, int32_t team_id = 1)
    {
        auto added = std::make_unique<COACH>();
        added->set_first_name_entry(name(first));
        added->set_last_name_entry(name(last));
        added->team_id = team_id;
        added->league_id = team_id ? LEAGUE_ID : 0;
        added->position = type;
        added->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1970), CALENDAR_DAY(2));
        // Taken before the move, which leaves added empty.
        COACH *held = added.get();
        database->add_coach(std::move(added));
        coaches.add(held);
        return *held;
    }
    void add_coaches(int count)
    {
        // Last names run C0, C1 and so on, which tells the coaches apart.
        for (int i = 0; i < count; ++i)
            coach("A", ("C" + std::to_string(i)).c_str());
    }
    // The raw rating that shows as value.
    static int16_t shown_as(int value) { return static_cast<int16_t>((value - 1) * 2); }

    // The panel is the frame's child and goes with it.
    COACH_LIST_PANEL *panel(uint8_t kind)
    {
        auto *made = new COACH_LIST_PANEL(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, kind, coaches, 0, frame);
        frame->add_child(made, true);
        return made;
    }
    void close(COACH_LIST_PANEL *made) { frame->remove_child(made, true, true); }
    // Asks for the complete range, so the result does not depend on how many rows fit the screen.
    static void fill(COACH_LIST_PANEL *made) { made->create_coach_list(made->table, 0, TABLE_ALL_ROWS); }

    // Reads the list left after the occupation and the filter have been applied, in its current
    // order.
    static std::vector<std::string> listed_names(const COACH_LIST_PANEL *made)
    {
        std::vector<std::string> result;
        for (int32_t i = 0; i < made->listed_coaches.count(); ++i)
            result.push_back(made->listed_coaches.get_as<COACH>(i)->get_last_name());
        return result;
    }
    // The display position of a column id in the current view; -1 hidden.
    static int16_t position_of(const COACH_LIST_PANEL *made, int id)
    {
        const TABLE_VIEW &view = made->table->current_view;
        for (int16_t i = 0; i < view.shown_count(); ++i)
            if (view.get_shown_column(i)->id == id)
                return i;
        return -1;
    }
    static std::string cell_text(const COACH_LIST_PANEL *made, int32_t row, int id)
    {
        const WM_SCREEN_OBJECT *cell = made->table->get_cell(row, position_of(made, id));
        if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell))
            return button->get_caption();
        if (const auto *script = dynamic_cast<const WM_SCRIPT *>(cell))
            return script->get_text();
        return "<none>";
    }
    // Copies the conditions, so a test can keep its own and use them again.
    static void set_filter(COACH_LIST_PANEL *made, const std::vector<TABLE_FILTER_CONDITION> &conditions)
    {
        TABLE_FILTER filter;
        for (const TABLE_FILTER_CONDITION &condition : conditions)
            filter.conditions.add(std::make_unique<TABLE_FILTER_CONDITION>(condition));
        made->table->set_filter(filter);
    }
    // Makes an enabled condition. With logical_or at 0 it must hold together with the others; with
    // 1 it is an alternative to them.
    static TABLE_FILTER_CONDITION condition(int16_t id, uint8_t type, double value, double second = -1,
                                            const char *text = "", uint8_t logical_or = 0)
    {
        TABLE_FILTER_CONDITION made;
        made.id = id;
        made.type = type;
        made.value = value;
        made.secondary_value = second;
        made.enabled = 1;
        made.logical_or = logical_or;
        set_condition_text(text, &made);
        return made;
    }

    PERSON_NAME *name(const char *text)
    {
        // Each name has its own allocation, so the pointers given to coaches stay good when the
        // vector grows. The names outlive the coaches, since the database is reset in TearDown and
        // this vector goes with the fixture.
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }

    // Static so that the presenter, which captures nothing, can reach it.
    static inline std::map<std::string, int> boxes;
    std::unique_ptr<TEST_HOME> home;
    std::unique_ptr<DATABASE> database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PTRARRAY coaches;
    PANEL_FRAME *frame = nullptr;
    RATING_SCALE saved_scale = RATING_SCALE::ONE_TO_TWENTY;
};
