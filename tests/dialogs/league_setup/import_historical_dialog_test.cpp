// import_historical_dialog_test.cpp - the season and threshold fields, the
// shared era setting, the teams read from "Teams.csv" and the text file
// chosen for a player import.
#include "dialogs/league_setup/import_historical_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/game/select_file_dialog.h"
#include "support/dialog_league_fixture.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/text_edit.h"

namespace {

// Ids handed to the dialog for its two buttons. The callback below ignores its arguments, so their
// values carry no meaning beyond being different.
constexpr intptr_t OPENER_IMPORT = 71, OPENER_CANCEL = 72;

int opener_callback(WM_SCREEN_OBJECT *, intptr_t, intptr_t)
{
    // Whichever button is reported, the answer is that the dialog may be closed.
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// A line of the historical database's team table: year, league, team id,
// and the name in field 40.
std::string teams_line(int year, const char *league, const char *team_id, const char *name)
{
    // Year, league and team id are fields 0 to 2, and the loop fills 3 to 39 with their own
    // numbers, so the name lands in field 40. Were the reader one field off, it would show "39" or
    // "x" and not a name. The year and the name are quoted and the league and id are not, so both
    // forms get read.
    std::string line = "\"" + std::to_string(year) + "\"," + league + "," + team_id;
    for (int field = 3; field < 40; ++field)
        line += "," + std::to_string(field);
    return line + ",\"" + name + "\",x\n";
}

// The import settings live in the database and not in the dialog, so the tests read them there,
// and they outlast a closed dialog. The helpers change a control and then call the static handler
// with its id, as the dialog would be told of a user's change.
class ImportHistoricalDialogTest : public DialogLeagueTest {
protected:
    IMPORT_HISTORICAL_DIALOG *open_import(int32_t kind)
    {
        // The kind is fixed when the dialog is made and decides which fields it has, so a test of
        // another kind opens another dialog.
        return open(new IMPORT_HISTORICAL_DIALOG(&database, kind, "Historical Import", "Import", OPENER_IMPORT,
                                                 "Cancel", OPENER_CANCEL, 0, opener_callback));
    }
    void type(IMPORT_HISTORICAL_DIALOG *dialog, intptr_t id, const char *text)
    {
        auto *field = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(id));
        ASSERT_NE(field, nullptr) << id;
        field->set_text(text);
        IMPORT_HISTORICAL_DIALOG::handle_callback(field, reinterpret_cast<intptr_t>(dialog), id);
    }
    void toggle(IMPORT_HISTORICAL_DIALOG *dialog, intptr_t id, bool checked)
    {
        auto *box = dynamic_cast<WM_CHECK_BOX *>(dialog->find_control(id));
        ASSERT_NE(box, nullptr) << id;
        box->set_checked(checked);
        IMPORT_HISTORICAL_DIALOG::handle_callback(box, reinterpret_cast<intptr_t>(dialog), id);
    }
    // A missing field gives a plain text instead of a null pointer, so a comparison fails with
    // something readable.
    const char *shown(IMPORT_HISTORICAL_DIALOG *dialog, intptr_t id)
    {
        const auto *field = dynamic_cast<WM_TEXT_EDIT *>(dialog->find_control(id));
        return field ? field->get_text() : "(none)";
    }
    // Takes the dialog down without going through either button.
    void close(IMPORT_HISTORICAL_DIALOG *dialog)
    {
        remove_dialog_from_screen(page->area_root(), dialog, true);
        frames();
    }
};

TEST_F(ImportHistoricalDialogTest, SeasonsBefore1871AreRaisedOnlyForLeaguesAndTeams)
{
    // A full year before 1871 is raised in the database and in the field. The short "19" is stored
    // as 1871 too, but the field keeps what was typed, so the user can go on to "1927". A player
    // import takes 1850 as it stands.
    const struct {
        int32_t kind;
        const char *typed;
        int32_t stored;
        const char *field;
    } cases[] = {
        {IMPORT_KIND_LEAGUE, "1850", 1871, "1871"}, {IMPORT_KIND_LEAGUE, "19", 1871, "19"},
        {IMPORT_KIND_TEAM, "1801", 1871, "1871"},   {IMPORT_KIND_TEAM, "1927", 1927, "1927"},
        {IMPORT_KIND_PLAYERS, "1850", 1850, "1850"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.typed);
        IMPORT_HISTORICAL_DIALOG *dialog = open_import(c.kind);
        type(dialog, IMPORT_SEASON, c.typed);
        EXPECT_EQ(database.historical_season, c.stored);
        EXPECT_STREQ(shown(dialog, IMPORT_SEASON), c.field);
        close(dialog);
    }
}

TEST_F(ImportHistoricalDialogTest, ThresholdsStoreNoNegativeNumberAndBothCaptionsShareTheEraSetting)
{
    IMPORT_HISTORICAL_DIALOG *league_import = open_import(IMPORT_KIND_LEAGUE);
    // A negative threshold is stored as 0, and of "25 innings" the leading number counts.
    type(league_import, IMPORT_ADJUST_HITTERS, "-40");
    type(league_import, IMPORT_WEAKEN_PITCHERS, "25 innings");
    EXPECT_EQ(database.historical_adjust_hitters_ab, 0);
    EXPECT_EQ(database.historical_weaken_pitchers_ip, 25);
    // One control id and one database field serve both kinds of import, with a caption that
    // depends on the kind.
    auto *box = dynamic_cast<WM_CHECK_BOX *>(league_import->find_control(IMPORT_ERA_OPTION));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->caption_button()->get_caption(), "Use random players from all eras instead of actual rosters");
    toggle(league_import, IMPORT_ERA_OPTION, true);
    EXPECT_EQ(database.historical_era_option, 1);
    // The player id and the team list have no place in an import of a whole league.
    EXPECT_EQ(league_import->find_control(IMPORT_PLAYER_ID), nullptr);
    EXPECT_EQ(league_import->find_control(IMPORT_TEAM_LIST), nullptr);
    close(league_import);

    IMPORT_HISTORICAL_DIALOG *team_import = open_import(IMPORT_KIND_TEAM);
    box = dynamic_cast<WM_CHECK_BOX *>(team_import->find_control(IMPORT_ERA_OPTION));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->caption_button()->get_caption(), "Normalize ratings against neutral era");
    // Checked from the start, because the league import above set the shared field to 1 and
    // closing that dialog did not reset it.
    EXPECT_TRUE(box->is_checked());
    toggle(team_import, IMPORT_ERA_OPTION, false);
    EXPECT_EQ(database.historical_era_option, 0);
    EXPECT_EQ(team_import->find_control(IMPORT_COMPLETE_HISTORY), nullptr);
}

TEST_F(ImportHistoricalDialogTest, TheTeamListHoldsTheNationalAndAmericanLeagueTeamsOfTheSeason)
{
    const std::string folder = home.path() + "/stats";
    std::filesystem::create_directories(folder);
    // Besides two usable lines, the file has a heading, a team of another league, a line too short
    // to have a name and a team of another season, all to be passed over. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before the dialog
    // reads it.
    std::ofstream(folder + "/Teams.csv") << "yearID,lgID,teamID\n"
                                         << teams_line(1884, "NL", "BSN", "Boston Beaneaters")
                                         << teams_line(1884, "AA", "BAL", "Baltimore Orioles")
                                         << "1884,NL,SHORT,only a few fields\n"
                                         << teams_line(1885, "AL", "XXX", "Next Year")
                                         << teams_line(1884, "AL", "CHI", "Chicago Example");
    // Folder and season are set before the dialog opens, because it already reads its teams while
    // opening.
    database.historical_folder = folder;
    database.historical_season = 1884;
    IMPORT_HISTORICAL_DIALOG *dialog = open_import(IMPORT_KIND_TEAM);
    // Of the 1884 lines, those with "NL" and "AL" remain, in the order of the file.
    ASSERT_EQ(dialog->teams.size(), 2u);
    EXPECT_EQ(dialog->teams[0].caption, "1884 Boston Beaneaters");
    EXPECT_EQ(dialog->teams[0].key, "BSN");
    EXPECT_EQ(dialog->teams[1].caption, "1884 Chicago Example");
    auto *list = dynamic_cast<WM_LIST_BOX *>(dialog->find_control(IMPORT_TEAM_LIST));
    ASSERT_NE(list, nullptr);
    // The prompt takes one item beside the two teams. An item's value is the team's index, so
    // value 1 is the second team, with the key "CHI".
    EXPECT_EQ(list->item_count(), 3);
    EXPECT_STREQ(list->get_caption(), "Please select team");
    ASSERT_TRUE(list->select_item_by_value(1, true));
    IMPORT_HISTORICAL_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), IMPORT_TEAM_LIST);
    EXPECT_EQ(dialog->chosen_team_key(), "CHI");

    // Another season on refresh; the choice goes.
    type(dialog, IMPORT_SEASON, "1885");
    // The id tells the handler that this is a refresh; the list is merely the control passed along
    // with it.
    IMPORT_HISTORICAL_DIALOG::handle_callback(list, reinterpret_cast<intptr_t>(dialog), IMPORT_REFRESH_TEAMS);
    frames();
    ASSERT_EQ(dialog->teams.size(), 1u);
    EXPECT_EQ(dialog->teams[0].key, "XXX");
    // The earlier choice was index 1, and the 1885 list has just index 0, so a choice that was
    // kept would point past its end.
    EXPECT_EQ(dialog->chosen_team_key(), "");

    // A folder that does not exist empties the list, so the teams read earlier do not stay on
    // offer.
    database.historical_folder = home.path() + "/missing";
    dialog->refresh_team_list();
    EXPECT_TRUE(dialog->teams.empty());
}

TEST_F(ImportHistoricalDialogTest, AChosenTextFileHidesTheIdAndSeasonAndACancelBringsThemBack)
{
    // The file is written to the user data folder before the chooser opens, so that it is there
    // when the folder is listed.
    const FOLDER user_data("$MYUSERDATA");
    std::ofstream(std::string(user_data.path()) + "/entries.txt") << "ruthba01,1927\n";
    IMPORT_HISTORICAL_DIALOG *dialog = open_import(IMPORT_KIND_PLAYERS);
    ASSERT_NE(dialog->find_control(IMPORT_PLAYER_ID), nullptr);
    ASSERT_NE(dialog->find_control(IMPORT_SEASON), nullptr);
    // Used for both visits to the chooser. It returns a value, which rules out ASSERT inside it,
    // so each caller asserts the result before going on.
    auto open_chooser = [&] {
        IMPORT_HISTORICAL_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), IMPORT_SELECT_FILE);
        frames();
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(dialog->open_chooser());
        EXPECT_NE(chooser, nullptr);
        return chooser;
    };
    SELECT_FILE_DIALOG *chooser = open_chooser();
    ASSERT_NE(chooser, nullptr);
    int row = -1;
    // The file is found by its name, because its row depends on what else the folder holds.
    for (size_t i = 0; i < chooser->entries().size(); ++i)
        if (std::string(chooser->entries()[i]->name.c_str()) == "entries.txt")
            row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    // A row's id is the first row's id plus its index. The click marks the file, and the Return
    // key below confirms it.
    SELECT_FILE_DIALOG::handle_callback(chooser, reinterpret_cast<intptr_t>(chooser), SELECT_FILE_FIRST_ROW + row);
    frames();
    ASSERT_EQ(chooser->file_name(), "entries.txt");
    press_key(VK_RETURN);
    frames();
    EXPECT_EQ(dialog->open_chooser(), nullptr);
    EXPECT_EQ(dialog->text_file_name(), "entries.txt");
    EXPECT_TRUE(dialog->text_file_folder().same_path(user_data));
    // A line of the file carries an id and a season of its own, so neither field is needed while a
    // file is chosen.
    EXPECT_EQ(dialog->find_control(IMPORT_PLAYER_ID), nullptr);
    EXPECT_EQ(dialog->find_control(IMPORT_SEASON), nullptr);

    // Leaving the second chooser by Escape does not keep the earlier file: the name is cleared and
    // both fields return.
    ASSERT_NE(open_chooser(), nullptr);
    press_key(VK_ESCAPE);
    frames();
    EXPECT_EQ(dialog->open_chooser(), nullptr);
    EXPECT_EQ(dialog->text_file_name(), "");
    EXPECT_NE(dialog->find_control(IMPORT_PLAYER_ID), nullptr);
    EXPECT_NE(dialog->find_control(IMPORT_SEASON), nullptr);
}

}  // namespace
