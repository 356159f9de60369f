// draft_files_test.cpp - the draft's order and pool files: their lines,
// the picks a filled-in order makes, the lines it passes over, and the
// picks it may not make.
#include "ai/drafts/draft_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ai/drafts/pool.h"
#include "draft_league.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "support/run_program.h"

namespace {

// Writes the draft's order and pool files into a test folder, edits or replaces the order file,
// imports it again and compares the picks, the result message and the log. The fixture's helpers
// cover the three stages: prospect and give_first_name fill the pool, pick_line and
// write_order_file produce input, and file_text, file_lines and no_pick_lines read back what came
// out. Both files share one folder, so each write to the order file replaces the one before it.
// Two tests hand the files to Python's csv module, an independent reader of the quoting.
class DraftFiles : public DraftLeagueFixture {
protected:
    explicit DraftFiles(int team_count = 3, int16_t rounds = 2) : DraftLeagueFixture(team_count, rounds)
    {
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(2000);
        loaded.import_export_folder = std::make_unique<FOLDER>();
        EXPECT_TRUE(loaded.import_export_folder->set_path("$SAVEDGAMES/Draft.lg/import_export", true));
        league->next_draft_type = DRAFT_TYPE_INAUGURAL;   // the order stands as set
        set_order(teams);
    }

    PLAYER *prospect(int16_t value, const char *name = "Prospect")
    {
        PLAYER *player = amateur(21, name);
        player->values.talent_value = value;
        player->values.overall_value = value;
        player->values.career_value = value;
        return player;
    }

    // The player is given only a raw pointer to the name, so the fixture has to own it. Moving the
    // unique_ptr into first_names leaves the name at the same address.
    void give_first_name(PLAYER *player, const char *first)
    {
        auto name = std::make_unique<PERSON_NAME>();
        name->set_text(first);
        player->set_first_name_entry(name.get());
        first_names.push_back(std::move(name));
    }
    std::vector<std::unique_ptr<PERSON_NAME>> first_names;

    // Binary mode keeps the line ends as they were written. A file that cannot be opened gives an
    // empty string.
    std::string file_text(const char *name)
    {
        std::ifstream in(loaded.import_export_folder->native_path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // getline drops the line feed and adds no empty entry after the last one, so the size is the
    // number of lines, header included.
    std::vector<std::string> file_lines(const char *name)
    {
        std::vector<std::string> lines;
        std::stringstream text(file_text(name));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
    // Opening the stream empties the file first, so the text given here is all that a following
    // import reads.
    void write_order_file(const std::string &text)
    {
        std::ofstream out(loaded.import_export_folder->native_path(DRAFT_ORDER_FILE), std::ios::binary);
        out << text;
    }
    // Gives lines such as "1,0,2,Name,7,31," for round 1, place 2, team 7 and player 31. The name
    // column is the same word for every team, so an import has to find the team by its id. A
    // player id of 0 means that no player is named.
    std::string pick_line(int round, bool supplemental, int place, const TEAM *team, int32_t player_id)
    {
        return std::to_string(round) + "," + (supplemental ? "1" : "0") + "," + std::to_string(place) + ",Name,"
               + std::to_string(team->team_id) + "," + std::to_string(player_id) + ",\n";
    }
    // Reading the log uses up its lines, so each call counts those written since the log was last
    // read. The comparison adds 1 or 0 per line.
    size_t no_pick_lines()
    {
        size_t count = 0;
        for (const std::string &line : draft_log_lines())
            count += line.find(": No Pick! ") != std::string::npos;
        return count;
    }
};

// The ending of the result message follows the import flag, not what happened: with the flag the
// first text appears even if the computer had nothing left to draft.
constexpr const char *AUTO_SUFFIX = " The remaining draft has been auto-completed.";
constexpr const char *END_SUFFIX = " Remaining players have been declared free agents (does not apply to expansion draft).";

TEST_F(DraftFiles, TheOrderFileListsRoundOneTheSupplementalRoundThenTheRest)
{
    teams[1]->name.set("Smith, Jones & Co");
    draft().supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{teams[2]->team_id, 5}));
    // A pick owned by team 0 still gets its line, with "No Team" as the name, so the places of the
    // round stay complete.
    draft().find_pick(2, 3)->team_id = 0;
    prospect(50);
    make_player_pool(&draft());

    const std::string result = export_draft_files(&draft());
    const std::string order_path = loaded.import_export_folder->file_path(DRAFT_ORDER_FILE);
    const std::string pool_path = loaded.import_export_folder->file_path(DRAFT_POOL_FILE);
    EXPECT_EQ(result, "Done! Exported files :\n" + order_path + "\n" + pool_path);
    const auto name = [](const TEAM *team) { return std::string(team->get_name_copy(true).c_str()); };
    const auto id = [](const TEAM *team) { return std::to_string(team->team_id); };
    // A name containing a comma is wrapped in quotes; the other team names are written bare.
    const std::string quoted = "\"" + name(teams[1]) + "\"";
    // The supplemental block follows round one, keeps round number 1, sets the second column and
    // starts its places at 1 again. Every player column is 0, ready to be filled in.
    EXPECT_EQ(file_text(DRAFT_ORDER_FILE),
              "//Format: Draft Round, Supplemental (1 = yes or 0 = no), Pick in Round, Team Name, Team ID, Player ID\n"
              "1,0,1," + name(teams[0]) + "," + id(teams[0]) + ",0,\n"
              "1,0,2," + quoted + "," + id(teams[1]) + ",0,\n"
              "1,0,3," + name(teams[2]) + "," + id(teams[2]) + ",0,\n"
              "1,1,1," + name(teams[2]) + "," + id(teams[2]) + ",0,\n"
              "2,0,1," + name(teams[0]) + "," + id(teams[0]) + ",0,\n"
              "2,0,2," + quoted + "," + id(teams[1]) + ",0,\n"
              "2,0,3,No Team,0,0,\n");
}

class TenTeamDraftFiles : public DraftFiles {
protected:
    // TEST_F builds its fixture without arguments, so a different number of teams needs a class of
    // its own.
    TenTeamDraftFiles() : DraftFiles(10, 2) {}
};

TEST_F(TenTeamDraftFiles, ASerpentineSecondRoundStartsWithTheLastTeam)
{
    draft().draft_mode = DRAFT_MODE_SERPENTINE;
    export_draft_files(&draft());
    const std::vector<std::string> lines = file_lines(DRAFT_ORDER_FILE);
    ASSERT_EQ(lines.size(), 21u);
    const std::string team_10 = "," + std::to_string(teams[9]->team_id) + ",0,";
    const std::string team_1 = "," + std::to_string(teams[0]->team_id) + ",0,";
    EXPECT_EQ(lines[11].rfind("2,0,1,", 0), 0u);
    EXPECT_NE(lines[11].find(team_10), std::string::npos) << lines[11];
    EXPECT_NE(lines[20].find(team_1), std::string::npos) << lines[20];
}

TEST_F(DraftFiles, ThePoolFileShowsANumberOrSlotByTheProspectsSlot)
{
    struct CASE {
        const char *name;
        int slot_type;
        bool college;
        bool tough;
        const char *demand;
    };
    // Baker alone shows "slot": slot type 4, college, and no tough sign. Clark has the same type
    // but is tough to sign and not from college, and the others have lower types, so they show
    // their number.
    const CASE cases[] = {
        {"Adams", 1, true, false, "250000"},  {"Baker", 4, true, false, "slot"},
        {"Clark", 4, false, true, "250000"}, {"Davis", 2, false, false, "250000"},
        {"Evans", 0, false, false, "250000"},
    };
    for (const CASE &c : cases) {
        PLAYER *player = prospect(40, c.name);
        give_first_name(player, "Al");
        player->projected_round() = static_cast<uint8_t>(c.slot_type);
        player->college = c.college;
        // 121 % 121 = 0 is below 10 and makes a tough sign; 60 % 121 = 60 does not.
        player->hidden_number_2 = c.tough ? 121 : 60;   // below 10 after mod 121 makes a tough sign
        player->draft_bonus_demand = 250000;
    }
    // Created after Adams, he has the higher id. The names differ only in case and count as equal,
    // so the id decides and he comes first.
    PLAYER *second_adams = prospect(40, "adams");
    give_first_name(second_adams, "Al");
    second_adams->draft_bonus_demand = 1;
    // This name needs both kinds of escaping: the comma calls for quotes around the field, and the
    // quotes inside it are doubled.
    PLAYER *quoted = prospect(40, "Zed, Jr");
    give_first_name(quoted, "Sam \"Q\"");
    make_player_pool(&draft());
    export_draft_files(&draft());
    const std::vector<std::string> lines = file_lines(DRAFT_POOL_FILE);
    // The header, five cases and two extra players make eight lines.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "//Format: Player ID, Player Name, Draft Demand");
    EXPECT_EQ(lines[1], std::to_string(second_adams->player_id) + ",Al adams,1,eol")
        << "equal names: the higher id first";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The header and the second Adams come first, so case i stands on line i + 2. The cases
        // are listed alphabetically because the file is in name order.
        const std::string &line = lines[i + 2];
        EXPECT_NE(line.find(std::string(",Al ") + cases[i].name + ","), std::string::npos) << line;
        EXPECT_NE(line.find(std::string(",") + cases[i].demand + ",eol"), std::string::npos) << line;
    }
    EXPECT_EQ(lines[7], std::to_string(quoted->player_id) + ",\"Sam \"\"Q\"\" Zed, Jr\",0,eol");
}

TEST_F(DraftFiles, AnOrderImportedUnchangedMakesNoPick)
{
    prospect(50);
    // Both passes use the same draft, which works only because an import without any player leaves
    // it at round 1, pick 1.
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        export_draft_files(&draft());
        // Clears the log, so the count below covers this import alone.
        draft_log_lines();
        EXPECT_EQ(import_draft_file(&draft(), flag),
                  std::string("Done! Executed 0 draft picks.") + (flag ? AUTO_SUFFIX : END_SUFFIX));
        // Each of the 2 x 3 listed picks is logged as not made.
        EXPECT_EQ(no_pick_lines(), 6u);
        EXPECT_EQ(draft().current_round, 1);
        EXPECT_EQ(draft().current_pick, 1);
        EXPECT_FALSE(draft().finished);
    }
}

TEST_F(DraftFiles, HeadersCommentsAndTeamlessLinesAreNoPicks)
{
    // Four kinds of line are passed over: a header, a comment with a single slash, team 0, and a
    // negative team even though it names player 9. The odd carriage returns must not turn any of
    // them into a pick. With nothing left, the import reports an empty file instead of zero picks.
    write_order_file("//Format: header\n/ a comment,1,0,1,Name,1,5,\n2,0,3,No Team,0,0,\r\n1,0,1,Name,-4,9,\r\r\n");
    EXPECT_EQ(import_draft_file(&draft(), true), "Error: Draft file is empty.");
}

TEST_F(DraftFiles, PicksFollowRoundOneTheSupplementalRoundThenRoundTwoAndCountSkippedLines)
{
    draft().supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{teams[2]->team_id, 5}));
    PLAYER *second_round = prospect(50);
    PLAYER *supplemental = prospect(50);
    PLAYER *first_round = prospect(50);
    // The lines stand in the wrong order on purpose: the import has to sort them into round one,
    // supplemental, round two.
    write_order_file(pick_line(2, false, 1, teams[0], second_round->player_id)
                     + pick_line(1, true, 1, teams[2], supplemental->player_id) + pick_line(1, false, 1, teams[0], 0)
                     + pick_line(1, false, 2, teams[1], first_round->player_id));
    EXPECT_EQ(import_draft_file(&draft(), false), std::string("Done! Executed 3 draft picks.") + END_SUFFIX);
    // The overall number counts listed lines. The line for place 1 names nobody but still uses
    // number 1, so this pick is 2. Place 3 of round one is not listed and uses none, so the
    // supplemental pick is 3, not 4, and round two opens with 4.
    EXPECT_EQ(first_round->draft_overall_pick, 2);
    EXPECT_EQ(supplemental->draft_overall_pick, 3);
    EXPECT_EQ(supplemental->draft_supplemental, 1);
    EXPECT_EQ(second_round->draft_overall_pick, 4);
    EXPECT_EQ(second_round->draft_round, 2);
    EXPECT_EQ(first_round->organization_id, teams[1]->team_id);
    EXPECT_TRUE(draft().finished) << "without the flag the draft ends";
}

TEST_F(DraftFiles, AFullFirstRoundWithTheFlagLetsTheComputerDraftTheRest)
{
    std::vector<PLAYER *> players;
    for (int i = 0; i < 8; ++i)
        players.push_back(prospect(static_cast<int16_t>(90 - i)));
    // The file names the three weakest prospects, 85, 84 and 83, so its picks cannot be confused
    // with the computer's, which would start at 90.
    write_order_file(pick_line(1, false, 1, teams[0], players[5]->player_id)
                     + pick_line(1, false, 2, teams[1], players[6]->player_id)
                     + pick_line(1, false, 3, teams[2], players[7]->player_id));
    // The count covers the file's picks only, not the three the computer adds in round two.
    EXPECT_EQ(import_draft_file(&draft(), true), std::string("Done! Executed 3 draft picks.") + AUTO_SUFFIX);
    EXPECT_TRUE(draft().finished);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(players[static_cast<size_t>(5 + i)]->organization_id, teams[static_cast<size_t>(i)]->team_id);
        EXPECT_EQ(players[static_cast<size_t>(i)]->organization_id, teams[static_cast<size_t>(i)]->team_id)
            << "round 2 by the computer, best first";
    }
}

// The whole order listed with one player named: the draft stands at the
// last listed pick, whose advance ends it, so the computer completes nothing
// and each pick listed without a player is lost, as its log line says.
TEST_F(DraftFiles, APartialImportWithTheFlagLosesThePicksLeftOpen)
{
    std::vector<PLAYER *> players;
    for (int i = 0; i < 8; ++i)
        players.push_back(prospect(static_cast<int16_t>(90 - i)));
    // Six lines with a single named player, the one of place 3 in round two. He is also the
    // weakest of the eight, so no choice by value would pick him.
    std::string text = "//Format\n";
    for (int round = 1; round <= 2; ++round)
        for (int place = 1; place <= 3; ++place)
            text += pick_line(round, false, place, teams[static_cast<size_t>(place - 1)],
                              round == 2 && place == 3 ? players[7]->player_id : 0);
    write_order_file(text);
    EXPECT_EQ(import_draft_file(&draft(), true), std::string("Done! Executed 1 draft picks.") + AUTO_SUFFIX);
    EXPECT_TRUE(draft().finished);
    EXPECT_EQ(players[7]->organization_id, teams[2]->team_id);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(players[i]->organization_id, 0) << "nobody drafted for the open pick " << i;
    // Five of the six listed picks name nobody, and each leaves its own log line.
    EXPECT_EQ(no_pick_lines(), 5u);
}

TEST_F(DraftFiles, AnEstablishedPlayerOfAnotherOrganisationIsRefused)
{
    TEAM *other = add_team(league, 0, 0, "Other");
    PLAYER *established = add_player("Veteran", 6);
    // The player's team and the roster slot are both set, so he belongs to the other club from
    // both sides, and the test can check that neither was touched.
    established->set_team(other->team_id, other->team_id, league->league_id);
    other->roster.set(0, established->player_id);
    PLAYER *rookie = prospect(50);
    write_order_file(pick_line(1, false, 1, teams[0], established->player_id)
                     + pick_line(1, false, 2, teams[1], rookie->player_id));
    const std::string result = import_draft_file(&draft(), false);
    // Searching backwards from position 0 tests for a prefix: the usual message comes first and
    // the refused pick is reported after it.
    EXPECT_EQ(result.rfind(std::string("Done! Executed 1 draft picks.") + END_SUFFIX, 0), 0u) << result;
    EXPECT_NE(result.find("Round 1, Pick 1, Player ID " + std::to_string(established->player_id)), std::string::npos)
        << result;
    EXPECT_EQ(established->organization_id, other->team_id);
    EXPECT_EQ(other->roster[0], established->player_id);
    // One refusal does not stop the import; the next line is still carried out.
    EXPECT_EQ(rookie->organization_id, teams[1]->team_id);
}

TEST_F(DraftFiles, ALineLongerThanTheBufferCostsOneLine)
{
    PLAYER *rookie = prospect(50);
    PLAYER *hidden = prospect(50);
    // The long line's tail would read as a pick if it were split.
    std::string text = std::string(5000, 'y') + pick_line(1, false, 1, teams[0], hidden->player_id);
    text += pick_line(1, false, 2, teams[1], rookie->player_id);
    write_order_file(text);
    // Only the short line counts as a pick. The long one is dropped whole, and reading resumes at
    // the line after it.
    EXPECT_EQ(import_draft_file(&draft(), false), std::string("Done! Executed 1 draft picks.") + END_SUFFIX);
    EXPECT_EQ(hidden->organization_id, 0);
    EXPECT_EQ(rookie->organization_id, teams[1]->team_id);
}

TEST_F(DraftFiles, ANameWithACommaRoundTripsWithItsTeamId)
{
    // The commas and quotes force the exporter to quote the name. A reader that split the line at
    // every comma would take the wrong field for the team id.
    teams[0]->name.set("Smith, Jones & Co");
    teams[0]->nickname.set("\"The\" Nine");
    PLAYER *rookie = prospect(50);
    export_draft_files(&draft());
    std::string text = file_text(DRAFT_ORDER_FILE);
    const std::string first = "1,0,1,";
    const size_t line_end = text.find('\n', text.find(first));
    // A pick line ends in "0," and a line feed, so the player's 0 is two characters before the
    // line end. The check makes sure of that before one character is replaced: ",7,0," becomes
    // ",7,31," for player 31.
    ASSERT_EQ(text.compare(line_end - 2, 2, "0,"), 0);
    text.replace(line_end - 2, 1, std::to_string(rookie->player_id));
    write_order_file(text);
    import_draft_file(&draft(), false);
    EXPECT_EQ(rookie->organization_id, teams[0]->team_id);
}

// Parses the order file without carrying out any pick, so two versions of it can be compared field
// by field. The result is empty when the file cannot be opened.
std::vector<DRAFT_FILE_PICK> read_picks(const FOLDER &folder)
{
    std::vector<DRAFT_FILE_PICK> picks;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, DRAFT_ORDER_FILE, TEXT_FILE_READ);
    if (file)
        read_draft_file_picks(file.get(), &picks);
    close_text_file(file);
    return picks;
}

TEST_F(DraftFiles, PythonsCsvModuleReadsBothFilesAndItsFilledOrderImportsAsAHandFilledOne)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 is not installed";
    teams[1]->name.set("Smith, Jones & Co");
    // Eight prospects for six picks. Every second surname holds a quote and a comma, so the pool
    // file has quoted and plain names in turn.
    for (int i = 0; i < 8; ++i)
        give_first_name(prospect(static_cast<int16_t>(50 + i), i % 2 ? "O\"Neil, Jr" : "Baker"), "Sam");
    make_player_pool(&draft());
    export_draft_files(&draft());

    // The hand-filled order: the pool's ids, in pool-file order, one a line.
    std::string hand = file_text(DRAFT_ORDER_FILE);
    // Starts behind the header, which has no player column to fill.
    size_t at = hand.find('\n') + 1;
    for (int32_t i = 0; at < hand.size(); ++i) {
        const size_t end = hand.find('\n', at);
        hand.replace(end - 2, 1, std::to_string(draft().pool.get_as<PLAYER>(i)->player_id));
        // The line end is searched again because an id of several digits has pushed it to the
        // right; the old position could lie inside the id.
        at = hand.find('\n', at) + 1;
    }
    const FOLDER &folder = *loaded.import_export_folder;
    ASSERT_EQ(run_program({"python3", KVRN_TEST_DATA_DIR "/ai/drafts/data/draft_csv_roundtrip.py", folder.native_path(),
                           teams[1]->get_name_copy(true).c_str()}),
              0);
    // Read before the hand-filled text overwrites the file. The import that follows still works on
    // Python's version.
    const std::vector<DRAFT_FILE_PICK> from_python = read_picks(folder);
    EXPECT_EQ(import_draft_file(&draft(), false), std::string("Done! Executed 6 draft picks.") + END_SUFFIX);
    write_order_file(hand);
    const std::vector<DRAFT_FILE_PICK> by_hand = read_picks(folder);
    ASSERT_EQ(from_python.size(), 6u);
    ASSERT_EQ(by_hand.size(), from_python.size());
    for (size_t i = 0; i < by_hand.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(from_python[i].round, by_hand[i].round);
        EXPECT_EQ(from_python[i].pick, by_hand[i].pick);
        EXPECT_EQ(from_python[i].supplemental, by_hand[i].supplemental);
        EXPECT_EQ(from_python[i].team_id, by_hand[i].team_id);
        EXPECT_EQ(from_python[i].player_id, by_hand[i].player_id);
    }
    // The second pick belongs to the team with a comma in its name, so its id shows that the
    // quoted field survived the trip through Python.
    EXPECT_EQ(from_python[1].team_id, teams[1]->team_id);
    // The picks were made from Python's file but are checked against the hand-filled one, so this
    // passes only if both name the same player for the same team.
    for (const DRAFT_FILE_PICK &pick : by_hand)
        EXPECT_EQ(loaded.get_player(pick.player_id)->organization_id, pick.team_id);
}

TEST_F(DraftFiles, PythonsCsvModuleReadsTheSupplementalLinesASerpentineRoundAndThePoolInNameOrder)
{
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 is not installed";
    teams[1]->name.set("Smith, Jones & Co");
    draft().draft_mode = DRAFT_MODE_SERPENTINE;
    draft().supplemental_picks.add(std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{teams[2]->team_id, 5}));
    // Place 3 of round two has no team. As the round runs backwards, this becomes its first line.
    draft().find_pick(2, 3)->team_id = 0;
    // The three are created as Baker, Zed, Adams with equal values, so only sorting by name can
    // give the order Adams, Baker, Zed expected below.
    PLAYER *baker = prospect(40, "Baker");
    give_first_name(baker, "Al");
    baker->projected_round() = 4;   // a college player of the later rounds asks for the slot
    baker->college = 1;
    baker->hidden_number_2 = 60;
    baker->draft_bonus_demand = 250000;
    PLAYER *zed = prospect(40, "Zed, Jr");
    give_first_name(zed, "Sam \"Q\"");
    zed->draft_bonus_demand = 125000;
    PLAYER *adams = prospect(40, "Adams");
    give_first_name(adams, "Al");
    adams->draft_bonus_demand = 300000;
    make_player_pool(&draft());
    export_draft_files(&draft());
    ASSERT_EQ(run_program({"python3", KVRN_TEST_DATA_DIR "/ai/drafts/data/draft_csv_rows.py",
                           loaded.import_export_folder->native_path()}),
              0);
    // Gives the name and id columns in the form the script writes them, with " | " between the
    // fields, so a comma inside a name can no longer be mistaken for a separator.
    const auto team = [](const TEAM *t) {
        return std::string(t->get_name_copy(true).c_str()) + " | " + std::to_string(t->team_id);
    };
    const auto id = [](const PLAYER *p) { return std::to_string(p->player_id); };
    // The script leaves its rows in the same folder, the order file first and the pool file after
    // the "--" line.
    const std::string rows = file_text("csv_rows.txt");
    // The comma at the end of each order line gives an empty last field, hence the closing " | ".
    // Pool lines end in "eol" and have none. The double spaces in the headers are the blanks that
    // follow the commas there. The quotes around names are gone and the doubled ones are single
    // again.
    EXPECT_EQ(rows,
              "//Format: Draft Round |  Supplemental (1 = yes or 0 = no) |  Pick in Round |  Team Name |  Team ID |  "
              "Player ID\n"
              "1 | 0 | 1 | " + team(teams[0]) + " | 0 | \n"
              "1 | 0 | 2 | " + team(teams[1]) + " | 0 | \n"
              "1 | 0 | 3 | " + team(teams[2]) + " | 0 | \n"
              "1 | 1 | 1 | " + team(teams[2]) + " | 0 | \n"
              // The even round runs backwards: its first line is the last pick, which no team holds.
              "2 | 0 | 1 | No Team | 0 | 0 | \n"
              "2 | 0 | 2 | " + team(teams[1]) + " | 0 | \n"
              "2 | 0 | 3 | " + team(teams[0]) + " | 0 | \n"
              "--\n"
              "//Format: Player ID |  Player Name |  Draft Demand\n"
              + id(adams) + " | Al Adams | 300000 | eol\n"
              + id(baker) + " | Al Baker | slot | eol\n"
              + id(zed) + " | Sam \"Q\" Zed, Jr | 125000 | eol\n")
        << rows;
}

} // namespace
