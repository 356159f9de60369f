// expansion_dialog_test.cpp - the expansion dialog's checks of the new
// alignment, its rows and hint, and an expansion of the fixture league with
// its new schedule and draft.
#include "dialogs/league_setup/expansion_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/leagues/league_structure.h"
#include "model/world/league_event.h"
#include "support/dialog_league_fixture.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Replaces the structure by sub leagues of one division each, of these
// team counts; team ids beyond the fixture's name no team.
void restructure(LEAGUE *league, const std::vector<int> &teams_per_sub_league)
{
    // The old alignment goes first, because the new sub leagues are appended. Team ids start at 1
    // and run on across the sub leagues, so {3, 1} puts teams 1 to 3 in the first and team 4 in
    // the second.
    league->sub_leagues.clear_elements();
    int32_t team_id = 1;
    for (size_t s = 0; s < teams_per_sub_league.size(); ++s) {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->abbr.set(s == 0 ? "AL" : "NL");
        auto division = std::make_unique<DIVISION>();
        division->name.set("East");
        for (int t = 0; t < teams_per_sub_league[s]; ++t)
            division->add_team_id(team_id++);
        // The division gets its teams before it is moved into the sub league, since the local
        // pointer is empty after the move. The same holds for the sub league on the next line.
        sub_league->divisions.add(std::move(division));
        league->sub_leagues.add(std::move(sub_league));
    }
}

// Works on a fixture league of four teams. The helpers set a control's state and then call the
// dialog's static handler with that control's id, so a test sees both the changed dialog and the
// code the handler answers with.
class ExpansionDialogTest : public DialogLeagueTest {
protected:
    ExpansionDialogTest() : DialogLeagueTest(4) {}
    EXPANSION_DIALOG *open_expansion() { return open(new EXPANSION_DIALOG(LEAGUE_ID)); }
    // Selecting the value and telling the dialog are two steps here, and the frames afterwards let
    // rows be rebuilt before the test looks for them. A failed ASSERT leaves this helper but not
    // the calling test.
    void choose(EXPANSION_DIALOG *dialog, intptr_t id, intptr_t value)
    {
        auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(id));
        ASSERT_NE(list, nullptr) << id;
        ASSERT_TRUE(list->select_item_by_value(value, true));
        EXPANSION_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), id);
        frames();
    }
    // Returns the handler's code without acting on it, so a test can see whether the dialog asks
    // to be closed while it is still there to inspect.
    int press_expand(EXPANSION_DIALOG *dialog)
    {
        return EXPANSION_DIALOG::handle_callback(dialog->expand_control(), reinterpret_cast<intptr_t>(dialog),
                                                 EXPANSION_EXPAND);
    }
};

TEST_F(ExpansionDialogTest, TheNewAlignmentMustKeepEverySubLeagueEven)
{
    // Target 0 is a division of the first sub league and 100 one of the second. Two teams sent to
    // 0 turn 7 + 7 into 9 + 7, which is refused, while one to each gives 8 + 8. A single sub
    // league goes from 14 to 16 or 20, both even. The last row has one team placed and one not,
    // and must get the message about the missing target.
    const struct {
        const char *name;
        std::vector<int> teams;
        std::vector<int32_t> targets;
        const char *error;
    } cases[] = {
        {"7 + 7: both to one sub league", {7, 7}, {0, 0}, EXPANSION_ODD_MESSAGE},
        {"7 + 7: one to each", {7, 7}, {0, 100}, nullptr},
        {"one sub league of 14: two", {14}, {0, 0}, nullptr},
        {"one sub league of 14: six", {14}, {0, 0, 0, 0, 0, 0}, nullptr},
        {"a team without a division", {14}, {0, EXPANSION_NO_TARGET_DIVISION}, EXPANSION_NO_TARGET_MESSAGE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        restructure(league, c.teams);
        // The dialog is never opened here: the check is called on it directly, with the team count
        // and the targets written straight into its fields.
        EXPANSION_DIALOG dialog(LEAGUE_ID);
        dialog.new_team_count = static_cast<int32_t>(c.targets.size());
        for (size_t i = 0; i < c.targets.size(); ++i)
            dialog.entries[i].target_division = c.targets[i];
        const char *error = dialog.validation_error();
        // A null error means the alignment is accepted. Null is turned into an empty string on
        // both sides so that the two compare equal and a failure prints readably.
        EXPECT_STREQ(error ? error : "", c.error ? c.error : "");
    }
}

TEST_F(ExpansionDialogTest, TenTeamsShowTenDefaultRowsAndThePickLimitTellsThePicks)
{
    // Eight and eight make the 16 teams that the pick hint and the last count below rest on.
    restructure(league, {8, 8});
    EXPANSION_DIALOG *dialog = open_expansion();
    choose(dialog, EXPANSION_TEAM_COUNT, 10);
    // Row ids count from 1, so a row's control is its base id plus the row number, while the
    // dialog's entries count from 0.
    for (int team = 1; team <= EXPANSION_MAX_TEAMS; ++team) {
        SCOPED_TRACE(team);
        const auto *name = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(EXPANSION_NAME + team));
        const auto *nickname = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(EXPANSION_NICKNAME + team));
        const auto *abbr = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(EXPANSION_ABBR + team));
        auto *target = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(EXPANSION_TARGET + team));
        ASSERT_TRUE(name && nickname && abbr && target);
        EXPECT_STREQ(name->get_text(), "New Team");
        EXPECT_STREQ(nickname->get_text(), "Stars");
        EXPECT_STREQ(abbr->get_text(), "NT");
        EXPECT_EQ(target->get_selected_value(), EXPANSION_NO_TARGET_DIVISION);   // "No Target Selected!"
    }
    // No row may follow the last one.
    EXPECT_EQ(dialog->find_control(EXPANSION_TARGET + EXPANSION_MAX_TEAMS + 1), nullptr);

    // A name typed before the count changes stays with its row.
    auto *name = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(EXPANSION_NAME + 2));
    // The handler call that follows the new text is what lets the dialog take it over, so that it
    // outlasts the change of the count.
    name->set_text("Capitals");
    EXPANSION_DIALOG::handle_callback(name, reinterpret_cast<intptr_t>(dialog), EXPANSION_NAME + 2);
    choose(dialog, EXPANSION_TEAM_COUNT, 2);
    EXPECT_EQ(dialog->find_control(EXPANSION_NAME + 3), nullptr);
    // Looked up again instead of read through the earlier pointer, because changing the count may
    // replace the controls of the rows.
    EXPECT_STREQ(dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(EXPANSION_NAME + 2))->get_text(), "Capitals");

    // Without a draft scheduled there is no hint to give.
    EXPECT_EQ(dialog->pick_limit_hint(), "");
    auto *draft = dynamic_cast<WM_CHECK_BOX *>(dialog->find_control(EXPANSION_SCHEDULE_DRAFT));
    ASSERT_NE(draft, nullptr);
    draft->set_checked(true);
    EXPANSION_DIALOG::handle_callback(draft, reinterpret_cast<intptr_t>(dialog), EXPANSION_SCHEDULE_DRAFT);
    frames();
    // The pick limit can be chosen once the draft is checked, so this has to hold before the next
    // step.
    EXPECT_TRUE(dynamic_cast<WM_LIST_BOX *>(dialog->find_control(EXPANSION_PICK_LIMIT))->is_enabled());
    choose(dialog, EXPANSION_PICK_LIMIT, 3);
    // Sixteen teams that lose at most 3 players each give 48 picks, and the two expansion teams
    // chosen above share them: 48 / 2 = 24.
    EXPECT_EQ(dialog->pick_limit_hint(), "This limit results in 24 maximum picks per expansion team.");
    choose(dialog, EXPANSION_PROTECTED, 15);
    // Cancel keeps the rules already chosen, and adds no team.
    EXPECT_EQ(EXPANSION_DIALOG::handle_callback(dialog->cancel_control(), reinterpret_cast<intptr_t>(dialog),
                                                EXPANSION_CANCEL),
              PMC_REMOVE_FROM_DIALOG_STACK);
    // The two rules stand in the league itself although the dialog was cancelled, so a choice is
    // written there when it is made and not when the league is expanded.
    EXPECT_EQ(league->expansion_pick_limit_per_team, 3);
    EXPECT_EQ(league->expansion_protected_players, 15);
    EXPECT_EQ(league->count_teams(-1), 16);
}

TEST_F(ExpansionDialogTest, ExpandLeagueAddsTheTeamsWithAScheduleAndTheDraft)
{
    // Two sub leagues of the fixture's four teams, three and one.
    restructure(league, {3, 1});
    // The expansion makes a new schedule, so the league needs an opening day, a number of games
    // and a series length first. Twenty games keep that schedule small.
    league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(SEASON), CALENDAR_DAY(1));
    league->rules_schedule_games_per_team = 20;
    league->rules_schedule_typical_series = 2;
    // The second round expands the league the first one left, which is why the counts and the last
    // old team are read anew inside the loop.
    for (const bool with_draft : {false, true}) {
        SCOPED_TRACE(with_draft ? "with the draft" : "without a draft");
        const int32_t teams_before = league->count_teams(-1);
        const int32_t before[2] = {league->count_teams(0), league->count_teams(1)};
        const int32_t second_target = with_draft ? 0 : 100;   // from 3 + 1 to 4 + 2, then 6 + 2
        // Team ids run from 1 without gaps here, so the number of teams is also the highest id in
        // use, and a team with a greater id is one this round added.
        const int32_t last_old_team = database.teams.count();
        EXPANSION_DIALOG *dialog = open_expansion();
        dialog->schedule_draft = with_draft ? 1 : 0;
        // Entry 0 belongs to row 1, whose target is chosen next. Row 2 stays without one so that
        // the first press is refused.
        dialog->entries[0].name.set("Harbor City");
        choose(dialog, EXPANSION_TARGET + 1, 0);
        EXPECT_EQ(press_expand(dialog), PMC_NOTHING);   // the second has no division yet
        // The refusal is a message box on top of the dialog, and nothing has been added to the
        // league at that point.
        auto *error = dynamic_cast<MESSAGE_BOX *>(top_dialog());
        ASSERT_NE(error, nullptr);
        EXPECT_STREQ(error->message_label()->get_text(), EXPANSION_NO_TARGET_MESSAGE);
        press_key(VK_RETURN);   // "OK" closes the box, the dialog stays
        EXPECT_EQ(top_dialog(), dialog);
        EXPECT_EQ(league->count_teams(-1), teams_before);
        choose(dialog, EXPANSION_TARGET + 2, second_target);
        EXPECT_EQ(press_expand(dialog), PMC_REMOVE_FROM_DIALOG_STACK);
        // The handler was called directly, so its request to close the dialog is carried out here,
        // before the next round opens another.
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();

        // In the first round each sub league gains one team, 3 + 1 becoming 4 + 2. In the second
        // both go to the first sub league, 4 + 2 becoming 6 + 2.
        EXPECT_EQ(league->count_teams(0), before[0] + (second_target == 0 ? 2 : 1));
        EXPECT_EQ(league->count_teams(1), before[1] + (second_target == 0 ? 0 : 1));
        PTRARRAY teams;
        league->get_teams(&teams, true);
        ASSERT_EQ(teams.count(), teams_before + 2);
        std::vector<const TEAM *> added;
        for (int32_t i = 0; i < teams.count(); ++i) {
            const TEAM *team = teams.get_as<TEAM>(i);
            // Old and new teams alike must have regular games, which shows that the new schedule
            // covers the whole league.
            EXPECT_GT(world().count_team_games(team->team_id, GT_REGULAR, -1), 0) << team->team_id;
            if (team->team_id > last_old_team)
                added.push_back(team);
        }
        ASSERT_EQ(added.size(), 2u);
        // The order in which the league lists its new teams is left open, so either may carry the
        // typed name.
        EXPECT_TRUE(std::string(added[0]->name.c_str()) == "Harbor City" || std::string(added[1]->name.c_str()) == "Harbor City");
        // An event can remain in the list marked as deleted, so one that is missing and one that
        // is deleted both count as not scheduled.
        const LEAGUE_EVENT *deadline = world().find_league_event(LEAGUE_ID, 6);
        const LEAGUE_EVENT *draft = world().find_league_event(LEAGUE_ID, 7);
        EXPECT_EQ(deadline != nullptr && !deadline->deleted, with_draft);
        EXPECT_EQ(draft != nullptr && !draft->deleted, with_draft);
        // A team is marked as an expansion team when a draft goes with it. Without the draft the
        // mark must stay 0.
        for (const TEAM *team : added)
            EXPECT_EQ(team->expansion_team != 0, with_draft);
    }
}

}  // namespace
