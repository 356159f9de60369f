// box_score_summaries_test.cpp - the notes under a side's batting and
// pitching lines, in their order, with their captions and numbers.
#include "reports/engine/box_score_summaries.h"

#include <gtest/gtest.h>

#include <string>

#include "box_score_fixture.h"
#include "reports/engine/box_score_pieces.h"

namespace {

using report_templates::write_template_file;

// Summary pieces that show which template made each part.
class BoxScoreSummaries : public BoxScoreFixture {
protected:
    // Each template wraps its token in its own brackets: square for titles, curly for captions,
    // angle for players, none for plain text. The expected strings below therefore show which
    // template made a part, as well as its words.
    BoxScoreSummaries()
    {
        write_template_file("linescores_summary_title.tpl", "[[%Title]]");
        write_template_file("linescores_summary_caption.tpl", "{[%Caption]}");
        write_template_file("linescores_summary_player.tpl", "<[%Player_Name]|[%Player_URL]>");
        write_template_file("linescores_summary_text.tpl", "[%Text]");
    }

    // Starts from an empty string on every call, so a test can change figures and ask again
    // without the earlier summary in front.
    std::string batting(int side = VISITOR)
    {
        std::string text;
        write_batting_summary(*made, side, &text);
        return text;
    }
    std::string pitching(int side = HOME)
    {
        std::string text;
        write_pitching_summary(*made, side, &text);
        return text;
    }
    // The player's part as the player template shows it.
    static std::string shown(const PLAYER &player)
    {
        // Built from the player's own name and id, so expected texts hold whatever id the fixture
        // gives him.
        return "<" + std::string(player.get_initial_and_last_name(true).c_str()) + "|player_"
               + std::to_string(player.player_id) + ".html>";
    }
};

}   // namespace

TEST_F(BoxScoreSummaries, AQuietSideHasTheBlankTheTitleAndItsLeftOnBaseLessItsDoublePlays)
{
    batter(VISITOR, 0, "Al", "Quiet");
    // The side's double plays come off its left on base: 5 - 2 = 3. The fielding note still shows
    // the full 2, with the names behind it.
    made->left_on_base[VISITOR] = 5;
    made->double_plays_turned[VISITOR] = 2;
    made->double_play_names[VISITOR].set("Ray-Kay");
    // The leading blank is there even with no substitution notes before the title.
    EXPECT_EQ(batting(), " [BATTING]{Team LOB: }3<br><br>[FIELDING]{Double Plays: }2 (Ray-Kay)");

    // 5 - 9 would be -4, which is shown as 0.
    made->double_plays_turned[VISITOR] = 9;   // never below 0
    made->double_play_names[VISITOR].set("");
    made->triple_plays_turned[VISITOR] = 0;
    // The 31 characters end right after the two breaks, so the fielding part, where 9 double plays
    // are still set, stays out of the comparison.
    EXPECT_EQ(batting().substr(0, 31), " [BATTING]{Team LOB: }0<br><br>");
}

TEST_F(BoxScoreSummaries, ExtraBaseHitsGiveTheirInningsPitchersAndSituations)
{
    PLAYER &jones = pitcher(HOME, "Pat", "Jones");
    PLAYER &roe = pitcher(HOME, "Rob", "Roe");
    BASIC_BATTING_STATS two_doubles;
    two_doubles.h = 2;
    two_doubles.d = 2;
    PLAYER &doubler = batter(VISITOR, 0, "Dan", "Double", two_doubles);
    // The season total goes in the parentheses and is separate from the game's figure: 2 doubles
    // today and 15 for the year show as "2 (15, ...". A game figure of 1 is not printed, so the
    // next batter shows only "(1, ...".
    doubler.batting_totals.d = 15;
    // The arguments after the batter are the result, the inning, the outs, the pitcher and up to
    // three flags for occupied bases. The flags that are set add up to the "on" number in the
    // note.
    appearance(doubler, PA_DOUBLE, 3, 1, &jones);
    appearance(doubler, PA_DOUBLE, 7, 2, &roe, true);
    BASIC_BATTING_STATS one_double;
    one_double.h = 1;
    one_double.d = 1;
    PLAYER &first = batter(VISITOR, 1, "Fay", "First", one_double);
    first.batting_totals.d = 1;
    appearance(first, PA_DOUBLE, 1, 0, &jones);
    BASIC_BATTING_STATS cycle_less;   // a single, a double and a home run
    cycle_less.h = 3;
    cycle_less.d = 1;
    cycle_less.hr = 1;
    PLAYER &slugger = batter(VISITOR, 2, "Sam", "Slug", cycle_less);
    slugger.batting_totals.d = 4;
    slugger.batting_totals.hr = 9;
    appearance(slugger, PA_SINGLE, 1, 1, &jones);
    appearance(slugger, PA_DOUBLE, 4, 1, &jones, true, false, true);
    // Four runs batted in with two outs still give this batter no number in the 2-out RBI note, so
    // it counts appearances and not runs.
    appearance(slugger, PA_HOME_RUN, 6, 2, &roe, true, true, true).rbi = 4;
    BASIC_BATTING_STATS single;
    single.h = 1;
    PLAYER &singler = batter(VISITOR, 3, "Sid", "Single", single);
    appearance(singler, PA_SINGLE, 2, 2, &jones).rbi = 1;

    const std::string text = batting();
    EXPECT_EQ(text.substr(0, 11), " [BATTING]{");
    // Players follow one another without a comma in this note, because the closing parenthesis
    // separates them; the total bases and 2-out RBI notes do use commas.
    EXPECT_NE(text.find("{Doubles: }" + shown(doubler)
                        + " 2 (15, 3rd Inning off P. Jones, 0 on, 1 out; 7th Inning off R. Roe, 1 on, 2 outs) "
                        + shown(first) + " (1, 1st Inning off P. Jones, 0 on, 0 outs) " + shown(slugger)
                        + " (4, 4th Inning off P. Jones, 2 on, 1 out) <br>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{Home Runs: }" + shown(slugger) + " (9, 6th Inning off R. Roe, 3 on, 2 outs) <br>"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Triples"), std::string::npos);
    // The double hitter has 2 x 2 = 4 bases and the slugger 1 + 2 + 4 = 7. The last batter has a
    // single base, so his number is left out.
    EXPECT_NE(text.find("{Total Bases: }" + shown(doubler) + " 4, " + shown(first) + " 2, " + shown(slugger)
                        + " 7, " + shown(singler) + "<br>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{2-out RBI: }" + shown(slugger) + ", " + shown(singler) + "<br>"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("BASERUNNING"), std::string::npos);
}

TEST_F(BoxScoreSummaries, SubstitutionsComeFirstAndTheRosterIsSortedByTheirNotes)
{
    PLAYER &starter = batter(VISITOR, 2, "Cal", "Start");
    PLAYER &runner = batter(VISITOR, 4, "Rae", "Run");
    PLAYER &hitter = batter(VISITOR, 2, "Hal", "Pinch");
    PLAYER &glove = batter(VISITOR, 5, "Gil", "Glove");
    // The runner is listed first but carries note 2, so the letters have to follow the note
    // numbers and not the order in which the players were added. Inning 11 checks that the ending
    // is "11th" and not "11st".
    const struct {
        PLAYER *player;
        int note;
        int kind;
        int inning;
    } notes[] = {{&runner, 2, 12, 8}, {&hitter, 1, 11, 7}, {&glove, 3, 6, 11}};
    for (const auto &note : notes) {
        note.player->game_block.substitution_number = static_cast<int16_t>(note.note);
        note.player->game_block.entry_position = static_cast<int16_t>(note.kind);
        note.player->game_block.entry_inning = static_cast<int16_t>(note.inning);
        note.player->game_block.replaced_player_id = starter.player_id;
    }
    const std::string expected =
        " a - H. Pinch pinch hit for C. Start in the 7th<br>b - R. Run pinch ran for C. Start in the 8th<br>"
        "c - G. Glove substituted for C. Start in the 11th<br><br>[BATTING]";
    // This call also sorts the side's roster, so it has to come before the roster checks below.
    EXPECT_EQ(batting().substr(0, expected.size()), expected);
    const PTRARRAY &roster = made->teams[VISITOR]->game_players;
    // Players without a note keep their order ahead of the notes a to c.
    const int32_t last = roster.count() - 1;
    // With at least four players, index 0 cannot be one of the last three, so the starter's check
    // is separate from theirs.
    ASSERT_GE(last, 3);
    EXPECT_EQ(roster.get(last - 2), &hitter);
    EXPECT_EQ(roster.get(last - 1), &runner);
    EXPECT_EQ(roster.get(last), &glove);
    EXPECT_EQ(roster.get(0), &starter);
}

TEST_F(BoxScoreSummaries, BaserunningAndFieldingAppearOnlyWithTheirEntries)
{
    // Two steals print their count before the season total, "2 (20)", while one time caught prints
    // only "(4)".
    BASIC_BATTING_STATS thief;
    thief.sb = 2;
    thief.cs = 1;
    PLAYER &fast = batter(VISITOR, 0, "Fa", "Fast", thief);
    fast.batting_totals.sb = 20;
    fast.batting_totals.cs = 4;
    PLAYER &catcher = batter(VISITOR, 1, "Cy", "Catch");
    catcher.cur_game_fielding_line->pb = 1;
    made->left_on_base[VISITOR] = 4;
    EXPECT_EQ(batting(), " [BATTING]{Team LOB: }4<br><br>[BASERUNNING]{SB: }" + shown(fast) + " 2 (20)<br>{CS: }"
                             + shown(fast) + " (4)<br><br>[FIELDING]{PB: }" + shown(catcher));

    // The season totals of 20 and 4 stay set. The baserunning part must vanish because the game's
    // figures are 0.
    fast.cur_game_batting_line->sb = 0;
    fast.cur_game_batting_line->cs = 0;
    catcher.cur_game_fielding_line->pb = 0;
    fast.cur_game_fielding_line->e = 2;
    EXPECT_EQ(batting(), " [BATTING]{Team LOB: }4<br><br>[FIELDING]{Errors: }" + shown(fast) + " 2 (0)");
    game->game_type = GT_PLAYOFF;   // no season errors outside the regular season
    // Only the parenthesised season figure goes; the blank after the count remains.
    EXPECT_EQ(batting(), " [BATTING]{Team LOB: }4<br><br>[FIELDING]{Errors: }" + shown(fast) + " 2 ");
}

// Each note counts its own figure of each player, however many of his
// figures are set: a figure taken for another note's shows in the wrong one.
TEST_F(BoxScoreSummaries, EachCountedNoteShowsItsOwnFigureOfEachPlayer)
{
    PLAYER &jones = pitcher(HOME, "Pat", "Jones");
    // The figures differ where they can, so a swapped one shows: one triple makes 3 total bases,
    // beside 2 double plays hit into and 3 sacrifice flies. The single bunt prints no number.
    BASIC_BATTING_STATS busy;
    busy.h = 1;
    busy.t = 1;
    busy.gdp = 2;
    busy.sh = 1;
    busy.sf = 3;
    PLAYER &each = batter(VISITOR, 0, "Ed", "Each", busy);
    appearance(each, PA_TRIPLE, 2, 2, &jones).rbi = 1;
    // This out and the strikeout leave a runner on second or third with two outs, which makes the
    // 2 in the scoring position note. The last fly out has a runner on first only and does not
    // count.
    appearance(each, PA_GROUND_OUT, 4, 2, &jones, false, true);
    appearance(each, PA_STRIKEOUT, 6, 2, &jones, false, false, true);
    appearance(each, PA_FLY_OUT, 8, 2, &jones, true);   // none in scoring position
    BASIC_BATTING_STATS quiet;
    quiet.sf = 1;
    PLAYER &other = batter(VISITOR, 1, "Oz", "Other", quiet);
    // A runner is on third but there is only one out, so this batter stays out of the two-out
    // note.
    appearance(other, PA_FLY_OUT, 3, 1, &jones, false, false, true);

    const std::string text = batting();
    for (const std::string &note :
         {"{Triples: }" + shown(each) + " (0, 2nd Inning off P. Jones, 0 on, 2 outs) <br>",
          "{Total Bases: }" + shown(each) + " 3<br>", "{2-out RBI: }" + shown(each) + "<br>",
          "{Runners left in scoring position, 2 outs: }" + shown(each) + " 2<br>",
          "{GIDP: }" + shown(each) + " 2<br>", "{Sac Bunt: }" + shown(each) + "<br>",
          "{Sac Fly: }" + shown(each) + " 3, " + shown(other) + "<br>"}) {
        SCOPED_TRACE(note);
        EXPECT_NE(text.find(note), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("Doubles"), std::string::npos);
    EXPECT_EQ(text.find("Home Runs"), std::string::npos);
}

TEST_F(BoxScoreSummaries, PitchingNotesWithTheStartersGameScore)
{
    // The expected score of 62 is 50, plus 20 outs, plus 4 for the two full innings after the
    // fourth, plus 7 strikeouts, less 10 for five hits, 8 for two earned runs and 1 for the walk.
    BASIC_PITCHING_STATS starter_line;
    starter_line.ip = 6;
    starter_line.ipf = 2;
    starter_line.k = 7;
    starter_line.ha = 5;
    starter_line.r = 2;
    starter_line.er = 2;
    starter_line.bb = 1;
    starter_line.bf = 27;
    starter_line.gb = 8;
    starter_line.fb = 5;
    starter_line.wp = 2;
    PLAYER &starter = pitcher(HOME, "Sy", "Starter", starter_line);
    starter.game_block.pitches_today = 101;
    starter.game_block.strikes_today = 66;
    BASIC_PITCHING_STATS relief_line;
    relief_line.bf = 9;
    relief_line.gb = 3;
    relief_line.fb = 4;
    relief_line.hp = 1;
    // Added second, so he gets no game score. His inherited runners and hit batter give notes in
    // which the starter, with zeros there, does not appear.
    PLAYER &closer = pitcher(HOME, "Cl", "Closer", relief_line);
    closer.game_block.pitches_today = 30;
    closer.game_block.strikes_today = 19;
    closer.game_block.inherited_runners = 2;
    closer.game_block.inherited_runners_scored = 1;
    EXPECT_EQ(pitching(), "[PITCHING]{Game Score: }" + shown(starter) + " 62<br>{Batters Faced: }" + shown(starter)
                              + " 27, " + shown(closer) + " 9<br>{Ground Outs - Fly Outs: }" + shown(starter)
                              + " 8-5, " + shown(closer) + " 3-4<br>{Pitches - Strikes: }" + shown(starter)
                              + " 101-66, " + shown(closer) + " 30-19<br>{Inherited Runners - Scored: }"
                              + shown(closer) + " 2-1<br>{WP: }" + shown(starter) + " 2<br>{HB: }" + shown(closer)
                              + "<br>");

    // A starter shelled below nothing shows his score with its sign.
    starter.cur_game_pitching_line->ha = 24;
    // Earned runs equal runs, so nothing counts as unearned: 50 + 20 + 4 + 7 - 48 - 40 - 1 = -8.
    starter.cur_game_pitching_line->r = starter.cur_game_pitching_line->er = 10;
    const std::string shelled = "[PITCHING]{Game Score: }" + shown(starter) + " -8<br>{Batters Faced: }";
    EXPECT_EQ(pitching().substr(0, shelled.size()), shelled);
}

TEST(BoxScorePieces, RunsOfBreaksCollapseAsTheyAreFoundAndOneTrailingBreakGoes)
{
    std::string text = "<br><br><br>x<br><br>";
    // A pair becomes one break and the search goes on behind it. Three breaks thus end as two, not
    // one: the first two merge and the third is left over. The two after x become one.
    collapse_double_breaks(&text);
    EXPECT_EQ(text, "<br><br>x<br>");
    drop_trailing_break(&text);
    EXPECT_EQ(text, "<br><br>x");
    // With no break at the end the call changes nothing, and the breaks at the front are not
    // touched.
    drop_trailing_break(&text);
    EXPECT_EQ(text, "<br><br>x");
}
