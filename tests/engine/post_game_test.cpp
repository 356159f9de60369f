// post_game_test.cpp - posting a finished game of the fixture league with
// the lines its players were given: the pitchers of record and the save,
// no-hitters and shutouts, hitting streaks and milestones, the game
// without pitchers of record, and the result, standings, fatigue and
// series of the game's result.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/links/post_game_news.h"
#include "engine/manager/post_game.h"
#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "support/buffered_txt_lines.h"
#include "support/started_game.h"
#include "support/storyline_trigger_recorder.h"

namespace {

// Posts finished fixture games and checks what they leave behind: decisions, mails, highlights,
// streaks, milestones, team totals, standings and playoff series. started() begins a game and
// fixes its score, the tests then write the players' lines by hand, and post() runs the result
// step followed by the statistics step. Tests concerned with standings, fatigue or series mostly
// call post_game_result() alone. Mails do not leave the test: a link installed by the fixture
// collects them in a shared list of these records, which a test running several games clears
// between them.
struct SENT_MAIL {
    POST_GAME_MAIL mail;
    int32_t player_id;
    int32_t figure;
};

// One list for the whole program, because the link's lambda captures nothing and can reach only
// something static. The fixture's constructor empties it for each test.
std::vector<SENT_MAIL> &sent()
{
    static std::vector<SENT_MAIL> mails;
    return mails;
}

class Posting : public StartedGameFixture {
protected:
    // Installs the collecting link and an empty text cache before a game exists. Both are global,
    // so the destructor undoes them.
    Posting()
    {
        sent().clear();
        POST_GAME_NEWS_LINK link;
        link.send = [](POST_GAME_MAIL mail, GAME *, PLAYER *player, int, int32_t figure) {
            sent().push_back({mail, player->player_id, figure});
        };
        set_post_game_news_link(link);
        install_empty_txt_file_cache();
        world().morale_system = 0;
    }
    ~Posting() override
    {
        set_post_game_news_link(POST_GAME_NEWS_LINK());
        app_state.txt_file_cache.reset();
    }

    // The game started, with the away side winning by the score given.
    // A game before it (a case of a table) is finished first.
    GAME &started(int away_runs, int home_runs, SCHEDULED_GAME *scheduled = nullptr)
    {
        // Only one game is kept in made. The old one has to be finished before start() makes the
        // next.
        if (made)
            finish_game(made.get());
        GAME &g = start(scheduled);
        // The score is written directly and is not derived from the lines, so a test has to keep
        // its runs plausible by itself.
        g.scheduled_game->runs0 = static_cast<int16_t>(away_runs);
        g.scheduled_game->runs1 = static_cast<int16_t>(home_runs);
        // Both starters are put forward, which suits an away win. Posting may still choose another
        // winner, as when the starter went out too early.
        g.winning_pitcher_candidate = starter(0);
        g.losing_pitcher_candidate = starter(1);
        return g;
    }
    PLAYER *starter(int side) const { return made->teams[side]->position_player[1]; }
    // A reliever of the side comes in.
    PLAYER *relieve(int side)
    {
        TEAM *t = made->teams[side];
        // The roster place is fixed, so a second call for the same side and game would bring in
        // the same man again.
        PLAYER *reliever = database.get_player(t->active_roster[8]);
        // Recorded first, since pitched() writes through the game line and needs it to exist.
        reliever->record_pitching_appearance(*made->scheduled_game, false);
        reliever->record_game_fielding(*made->scheduled_game, false);
        made->pitchers_used[side].add(reliever);
        return reliever;
    }
    // Needs a pitcher who already has a game line. It overwrites innings, hits, runs and batters
    // faced only, so strikeouts and walks are set separately and stay as they were. All runs are
    // taken as earned.
    static void pitched(PLAYER *pitcher, int ip, int ipf, int hits = 5, int runs = 1)
    {
        BASIC_PITCHING_STATS &line = *pitcher->cur_game_pitching_line;
        line.ip = static_cast<int16_t>(ip);
        line.ipf = static_cast<uint8_t>(ipf);
        line.ha = static_cast<int16_t>(hits);
        line.r = line.er = static_cast<int16_t>(runs);
        // Outs plus hits: nine innings with five hits make 27 + 5 = 32, and a hitless nine innings
        // make exactly 27, which the perfect game test relies on.
        line.bf = static_cast<int16_t>(3 * ip + ipf + hits);
    }
    // A complete game of the away starter: nine innings and nobody on.
    PLAYER *perfect_away_starter()
    {
        PLAYER *pitcher = starter(0);
        pitched(pitcher, 9, 0, 0, 0);
        pitched(starter(1), 8, 0);
        return pitcher;
    }
    // Slots count from 0 and follow the batting order, not the fielding positions. The player is
    // looked up by his id in the database.
    PLAYER *hitter_of(int side, int slot) const
    {
        return database.get_player(made->teams[side]->batting_order[slot].player_id);
    }
    void post()
    {
        // The result goes first and the statistics second. Tests that need just the result leave
        // the second step out.
        post_game_result(made.get());
        post_game_statistics(made.get());
    }
    // Tells that a mail of this kind was sent, not about whom. Where the player matters, the test
    // looks at his id in sent().
    static bool mailed(POST_GAME_MAIL mail)
    {
        return std::any_of(sent().begin(), sent().end(), [mail](const SENT_MAIL &m) { return m.mail == mail; });
    }
    // Looks for a part of the text, so the name in front of it need not be known.
    static bool highlighted(const COMMENTARY_CALLS &calls, const std::string &part)
    {
        return std::any_of(calls.highlights.begin(), calls.highlights.end(),
                           [&part](const std::string &text) { return text.find(part) != std::string::npos; });
    }
};

TEST_F(Posting, AStarterOutBeforeFiveFullInningsLeavesTheWinToHisFirstReliever)
{
    for (int16_t type : {GT_REGULAR, GT_SPRING}) {
        SCOPED_TRACE(type);
        GAME &g = started(3, 1, &add_game(type, 6, 15));
        // Four innings and two outs, a single out short of five. The reliever's 4 1/3 bring the
        // side to 27 outs.
        pitched(starter(0), 4, 2);
        PLAYER *reliever = relieve(0);
        pitched(reliever, 4, 1);
        pitched(starter(1), 8, 0);
        PLAYER *first = starter(0);
        post();
        // The five-inning rule does not hold for spring games, where the starter keeps the win. In
        // a regular game it passes to the reliever.
        PLAYER *winner = type == GT_SPRING ? first : reliever;
        EXPECT_EQ(g.scheduled_game->winning_pitcher, winner->player_id);
        EXPECT_EQ(winner->cur_game_pitching_line->w, 1);
        EXPECT_EQ((winner == first ? reliever : first)->cur_game_pitching_line->w, 0);
        EXPECT_EQ(starter(1)->cur_game_pitching_line->l, 1);
        EXPECT_EQ(reliever->cur_game_pitching_line->gf, 1);
        // A winner cannot also have the save. The reliever therefore gets it only in the spring
        // game, where the starter won.
        EXPECT_EQ(g.scheduled_game->save_pitcher, type == GT_SPRING ? reliever->player_id : 0);
    }
}

TEST_F(Posting, AFinisherOfMoreThanTwoInningsGetsTheSave)
{
    struct CASE {
        int ip;
        bool save_situation;
        bool saved;
    };
    // Three innings earn a save without a save situation and two do not. One inning is enough when
    // the situation was there.
    for (const CASE c : {CASE{3, false, true}, CASE{2, false, false}, CASE{1, true, true}}) {
        SCOPED_TRACE(c.ip);
        GAME &g = started(5, 4, &add_game(GT_REGULAR, 6, 15));
        // Leaves the starter six, seven or eight innings, all above five, so the win stays with
        // him in each case.
        pitched(starter(0), 9 - c.ip, 0);
        PLAYER *finisher = relieve(0);
        pitched(finisher, c.ip, 0);
        finisher->game_block.in_save_situation = c.save_situation;
        pitched(starter(1), 8, 0);
        post();
        EXPECT_EQ(finisher->cur_game_pitching_line->s, c.saved ? 1 : 0);
        EXPECT_EQ(g.scheduled_game->save_pitcher, c.saved ? finisher->player_id : 0);
        EXPECT_EQ(g.game_save_pitcher, c.saved ? finisher : nullptr);
        // Posting adds a save opportunity only for the long save, which no save situation had
        // announced. The finisher who came into one gets no further opportunity here.
        EXPECT_EQ(finisher->cur_game_pitching_line->svo, c.saved && !c.save_situation ? 1 : 0);
        EXPECT_EQ(starter(0)->cur_game_pitching_line->w, 1);
    }
}

TEST_F(Posting, TwentySevenUpAndDownWithAnErrorBehindHimIsANoHitter)
{
    for (int errors : {1, 0}) {
        SCOPED_TRACE(errors);
        // Made anew for each pass, so the highlights of the first game cannot answer for the
        // second.
        RecordedCommentary commentary;
        sent().clear();
        GAME &g = started(2, 0, &add_game(GT_REGULAR, 6, 15));
        g.scheduled_game->innings = 9;
        // errors0 belongs to the away side, which fields behind this pitcher. He faces 27 batters
        // in both games, so the error alone decides between the no-hitter and the perfect game.
        g.scheduled_game->errors0 = static_cast<int16_t>(errors);
        PLAYER *pitcher = perfect_away_starter();
        post();
        EXPECT_EQ(mailed(PGM_NO_HITTER), errors == 1);
        EXPECT_EQ(mailed(PGM_PERFECT_GAME), errors == 0);
        EXPECT_EQ(highlighted(commentary.calls(), "has pitched a NO-HITTER."), errors == 1);
        EXPECT_EQ(highlighted(commentary.calls(), "has pitched a PERFECT GAME."), errors == 0);
        EXPECT_EQ(pitcher->cur_game_pitching_line->cg, 1);
        EXPECT_EQ(pitcher->cur_game_pitching_line->sho, 1);
    }
}

TEST_F(Posting, ASevenHitShutoutIsAHighlightButNoMail)
{
    for (int hits : {7, 6}) {
        SCOPED_TRACE(hits);
        RecordedCommentary commentary;
        sent().clear();
        started(1, 0);
        pitched(starter(0), 9, 0, hits, 0);
        pitched(starter(1), 8, 0);
        post();
        EXPECT_TRUE(highlighted(commentary.calls(), "has pitched a " + std::to_string(hits) + "-hit shutout."));
        // The highlight comes for both games, but the mail stops at six hits.
        EXPECT_EQ(mailed(PGM_SHUTOUT), hits == 6);
    }
}

TEST_F(Posting, AHittingStreakPastThirtyIsMailedAndEveryFifthGameMakesTheNews)
{
    struct CASE {
        int before;
        int at_bats;
        int hits;
        int after;       // the running streak after the game
        bool mail;
        bool news;
    };
    // 30 + 1 = 31 is mailed without news. 34 + 1 = 35 is a multiple of five and makes the news
    // too. A game without an at-bat neither lengthens nor ends the streak.
    const CASE cases[] = {
        {30, 4, 1, 31, true, false},
        {34, 4, 1, 35, true, true},
        {30, 0, 0, 30, false, false},   // walks only: the streak stands
        {20, 3, 0, 0, false, false},    // ended
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.before);
        sent().clear();
        started(4, 2);
        pitched(starter(0), 9, 0);
        pitched(starter(1), 8, 0);
        PLAYER *batter = hitter_of(0, 2);
        // The streak is built up game by game through the player's own method, as if he had hit
        // safely in each.
        for (int game = 0; game < c.before; ++game)
            batter->update_streak(0, LEAGUE_ID, true);
        BASIC_BATTING_STATS &line = *batter->cur_game_batting_line;
        line.ab = static_cast<int16_t>(c.at_bats);
        line.h = static_cast<int16_t>(c.hits);
        line.bb = line.pa = 2;
        // The two walks are already in, so four at-bats make six plate appearances and none leaves
        // just the two.
        line.pa = static_cast<int16_t>(line.pa + c.at_bats);
        // Morale runs on from case to case, so the value before posting is kept and the change is
        // compared.
        const int16_t morale = batter->morale_player_performance;
        post();
        EXPECT_EQ(batter->get_running_streak(LEAGUE_ID), c.after);
        EXPECT_EQ(mailed(PGM_HITTING_STREAK), c.mail);
        // The streak of 20 is long enough for its end to be mailed. It is the one case that
        // finishes at 0.
        EXPECT_EQ(mailed(PGM_HITTING_STREAK_ENDED), c.after == 0);
        bool news = false;
        for (const BUFFERED_TXT_LINE &text : take_buffered_txt_lines())
            news = news || text.text.find("extending his hitting streak to 35 games!") != std::string::npos;
        EXPECT_EQ(news, c.news);
        // An ended streak costs 50 and its milestone entry gives 150.
        EXPECT_EQ(batter->morale_player_performance - morale, c.news ? 50 : c.after == 0 ? 100 : 0);
        // Streaks belong to the player and outlive the game, so the next case would otherwise
        // build on this one.
        batter->streaks.clear_elements();
    }
}

TEST_F(Posting, PitchingFeatsAreMailedForThePitcherWhoseFeatItIs)
{
    // A shutout with 16 strikeouts is only a shutout.
    started(1, 0);
    PLAYER *winner = starter(0);
    pitched(winner, 9, 0, 6, 0);
    // Set after pitched(), which does not touch strikeouts. The pitcher now has both feats, and
    // the shutout is the one that is mailed.
    winner->cur_game_pitching_line->k = 16;
    pitched(starter(1), 8, 0);
    post();
    EXPECT_TRUE(mailed(PGM_SHUTOUT));
    EXPECT_FALSE(mailed(PGM_STRIKEOUT_GAME));

    // A win finished by a reliever still mails the winner's 15 strikeouts;
    // the loser's 15 are no news.
    sent().clear();
    started(3, 2);
    pitched(starter(0), 7, 0, 4, 2);
    starter(0)->cur_game_pitching_line->k = 15;
    pitched(relieve(0), 2, 0, 1, 0);
    pitched(starter(1), 6, 0, 6, 3);
    PLAYER *loser = starter(1);
    loser->cur_game_pitching_line->k = 15;
    // A second home pitcher is used, so neither starter went the whole way in this game.
    relieve(1);
    post();
    // The exact count matters: it rules out a mail for the loser's 15 strikeouts as well as one
    // for a shutout.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].mail, PGM_STRIKEOUT_GAME);
    EXPECT_EQ(sent()[0].player_id, starter(0)->player_id);

    // A losing complete game without a hit is the loser's no-hitter.
    sent().clear();
    started(1, 0);
    pitched(starter(0), 9, 0, 3, 0);
    pitched(starter(1), 8, 0, 0, 1);
    post();
    // The player is compared too, since the winner of the same game could otherwise satisfy a
    // check for the kind of mail alone.
    EXPECT_TRUE(std::any_of(sent().begin(), sent().end(), [this](const SENT_MAIL &m) {
        return m.mail == PGM_NO_HITTER && m.player_id == starter(1)->player_id;
    }));
}

TEST_F(Posting, BattingFeatsAreMailedByHomeRunsHitsAndTheCycle)
{
    struct CASE {
        int ab, h, d, t, hr;
        std::vector<POST_GAME_MAIL> mails;
    };
    // Four or five homers are one kind of mail and three another. Five hits or more add the big
    // game. The cycle needs a single as well: 4 hits less a double, a triple and a homer leave 1,
    // and 6 - 1 - 1 - 3 leaves 1. Without a homer there is no cycle.
    const CASE cases[] = {
        {5, 4, 0, 0, 4, {PGM_MULTI_HOMER}},
        {6, 5, 0, 0, 5, {PGM_MULTI_HOMER, PGM_BIG_GAME}},
        {6, 6, 1, 1, 3, {PGM_THREE_HOMER, PGM_CYCLE, PGM_BIG_GAME}},
        {5, 4, 1, 1, 1, {PGM_CYCLE}},
        {5, 4, 1, 1, 0, {}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " hits, " << c.hr << " home runs");
        sent().clear();
        started(9, 2);
        pitched(starter(0), 9, 0);
        pitched(starter(1), 8, 0);
        BASIC_BATTING_STATS &line = *hitter_of(0, 4)->cur_game_batting_line;
        line.ab = line.pa = static_cast<int16_t>(c.ab);
        line.h = static_cast<int16_t>(c.h);
        line.d = static_cast<uint8_t>(c.d);
        line.t = static_cast<uint8_t>(c.t);
        line.hr = static_cast<uint8_t>(c.hr);
        post();
        std::vector<POST_GAME_MAIL> mails;
        // Streaks and shutouts may come out of the same game and are put aside, so that the
        // batting feats can be compared as a whole.
        for (const SENT_MAIL &m : sent())
            if (m.mail != PGM_HITTING_STREAK && m.mail != PGM_SHUTOUT)
                mails.push_back(m.mail);
        // Vectors compare in order, so the mails also have to be sent in the order listed in the
        // case.
        EXPECT_EQ(mails, c.mails);
    }
}

TEST_F(Posting, HittingStreaksAreMailedFromTwentyFiveAndEndedFromTwenty)
{
    struct CASE {
        int before;
        int hits;
        bool mail;
        bool ended;
    };
    // before is the streak ahead of this game, so 23 + 1 = 24 is still silent and 24 + 1 = 25 is
    // mailed, as are the longer ones. For the end of a streak the length before counts: 20 is told
    // and 19 is not.
    const CASE cases[] = {
        {19, 1, false, false}, {23, 1, false, false}, {24, 1, true, false},  {29, 1, true, false},
        {30, 1, true, false},  {32, 1, true, false},  {19, 0, false, false}, {20, 0, false, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " games, " << c.hits << " hits");
        sent().clear();
        started(4, 2);
        pitched(starter(0), 9, 0);
        pitched(starter(1), 8, 0);
        PLAYER *batter = hitter_of(0, 2);
        for (int game = 0; game < c.before; ++game)
            batter->update_streak(0, LEAGUE_ID, true);
        BASIC_BATTING_STATS &line = *batter->cur_game_batting_line;
        line.ab = line.pa = 4;
        line.h = static_cast<int16_t>(c.hits);
        post();
        EXPECT_EQ(mailed(PGM_HITTING_STREAK), c.mail);
        EXPECT_EQ(mailed(PGM_HITTING_STREAK_ENDED), c.ended);
        batter->streaks.clear_elements();
    }
}

TEST_F(Posting, ACareerMilestoneIsReachedOnlyInTheGameThatPassesIt)
{
    struct CASE {
        int career_after;
        int hits;
        bool milestone;
    };
    // The total before the game is career_after less hits. 2001 - 2 = 1999 crosses 2000, while
    // 2001 - 1 = 2000 was there already. 2000 - 1 = 1999 lands on it exactly, and 2496 to 2499
    // passes no milestone.
    for (const CASE c : {CASE{2001, 2, true}, CASE{2001, 1, false}, CASE{2000, 1, true}, CASE{2499, 3, false}}) {
        SCOPED_TRACE(std::to_string(c.career_after) + " " + std::to_string(c.hits));
        RecordedCommentary commentary;
        started(4, 2);
        pitched(starter(0), 9, 0);
        pitched(starter(1), 8, 0);
        PLAYER *batter = hitter_of(0, 3);
        batter->cur_game_batting_line->ab = 4;
        batter->cur_game_batting_line->pa = 4;
        batter->cur_game_batting_line->h = static_cast<int16_t>(c.hits);
        // The total is written with this game's hits included, because posting does not add them
        // here.
        batter->cur_season_batting_line->h = static_cast<int16_t>(c.career_after);
        post();
        EXPECT_EQ(highlighted(commentary.calls(), "gets career hit number 2000."), c.milestone);
    }
}

// A career milestone names the player and his team; a poor game the
// player alone. The win milestone is its own event, not the stolen bases'.
TEST_F(Posting, StorylineEventsOfAGameNameTheirSubjects)
{
    const STORYLINE_TRIGGER_RECORDER triggers;
    started(4, 2);
    pitched(starter(0), 9, 0);
    pitched(starter(1), 8, 0);
    // One short on purpose: the win itself is credited during posting and makes it 200. The hits
    // further down are different, as their season figure already includes the game.
    starter(0)->cur_season_pitching_line->w = 199;
    // Six is the first count that is over five.
    starter(1)->cur_game_pitching_line->bb = 6;
    PLAYER *batter = hitter_of(0, 3);
    batter->cur_game_batting_line->ab = 4;
    batter->cur_game_batting_line->pa = 4;
    batter->cur_game_batting_line->h = 2;
    batter->cur_season_batting_line->h = 2001;
    post();

    using EVENT = STORYLINE_TRIGGER_EVENT;
    struct CASE {
        EVENT event;
        PLAYER *player;
        std::vector<int32_t> types;
    };
    // The numbers are the event followed by the types of its subjects: three of them mean a player
    // and his team, two the player alone.
    const CASE cases[] = {
        {EVENT::PLAYER_REACHES_EVERY_100TH_W_STARTING_AT_200, starter(0), {62, 2, 12}},
        {EVENT::PLAYER_REACHES_EVERY_1000TH_HIT_STARTING_AT_2000, batter, {58, 2, 12}},
        {EVENT::PLAYER_ISSUES_OVER_5_WALKS_IN_GAME, starter(1), {57, 2}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        const auto fired = triggers.of(c.event);
        // Exactly one, so an event fired twice for the same feat is caught too.
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].event_and_types(), c.types);
        EXPECT_EQ(fired[0].object(0), static_cast<PERSON *>(c.player));
        if (c.types.size() > 2) {
            EXPECT_EQ(fired[0].object(1), made->teams[0]);
        }
    }
    // Guards against the win milestone being reported under the stolen base event.
    EXPECT_TRUE(triggers.of(EVENT::PLAYER_REACHES_EVERY_100TH_SB_STARTING_AT_500).empty());
}

TEST_F(Posting, AGameWithoutPitchersOfRecordStillPostsEverythingElse)
{
    GAME &g = started(4, 2);
    // One absent candidate is enough: the winner gets no win either, although he is still put
    // forward.
    g.losing_pitcher_candidate = nullptr;
    pitched(starter(0), 9, 0);
    pitched(starter(1), 8, 0);
    PLAYER *batter = hitter_of(0, 0);
    batter->cur_game_batting_line->ab = 4;
    batter->cur_game_batting_line->pa = 4;
    batter->cur_game_batting_line->h = 2;
    post();
    EXPECT_EQ(g.scheduled_game->winning_pitcher, 0);
    EXPECT_EQ(g.scheduled_game->losing_pitcher, 0);
    EXPECT_EQ(starter(0)->cur_game_pitching_line->w, 0);
    EXPECT_EQ(starter(1)->cur_game_pitching_line->l, 0);
    // From here on the checks cover what must not depend on the decision: the hitting streak, the
    // standings, the team totals and the player of the game.
    EXPECT_EQ(batter->get_running_streak(LEAGUE_ID), 1);
    EXPECT_EQ(team(AWAY_TEAM).w, 1);
    EXPECT_EQ(team(AWAY_TEAM).season_stats.batting.g, 1);
    EXPECT_GE(team(AWAY_TEAM).season_stats.batting.h, 2);
    EXPECT_NE(g.player_of_the_game, nullptr);
}

// A team's season batting and pitching lines take the game's lines as
// full adds of each would: the same rates after a second game, one of whose
// lines has a hit counted with no at bat (an add that takes away a rate's
// condition), and the pitchers' per-game rate of the summed games.
// The season's totals (and the test seasons' exhibition totals) take a
// game's counts line by line and its rates once: the rates must be those of
// each line added in full. The test seasons' starters' and fielding totals
// are read through a league total's add alone: what it reads must be equal.
TEST_F(Posting, TheTeamTotalsRatesAreThoseOfEachLineAddedInFull)
{
    const auto give_lines = [this](int seed) {
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 9; ++slot) {
                BASIC_BATTING_STATS &line = *hitter_of(side, slot)->cur_game_batting_line;
                // Gives the lines different figures from side to side, slot to slot and game to
                // game. With seed 1, side 1 and slot 4 it is 8, which makes 3 at-bats and 2 hits.
                const int n = seed + 3 * side + slot;
                line.ab = static_cast<int16_t>(n % 5);
                line.pa = static_cast<int16_t>(line.ab + n % 2);
                line.h = static_cast<int16_t>(n % 3);
                line.d = static_cast<uint8_t>(n % 2);
                line.hr = static_cast<uint8_t>(slot == 3);
                line.bb = static_cast<uint8_t>(n % 2);
                line.sb = static_cast<uint8_t>(slot == 1);
                line.sf = static_cast<uint8_t>(slot == 7);
                line.gdp = static_cast<uint8_t>(slot == 5);
                // Each fielder's own zone figures, at his own position.
                PLAYER *fielder = hitter_of(side, slot);
                // A hitter without a fielding line, such as one who does not field, is given an
                // empty one so that all nine places have figures to add.
                if (!fielder->cur_game_fielding_line)
                    fielder->cur_game_fielding_line = std::make_unique<BASIC_FIELDING_STATS>();
                BASIC_FIELDING_STATS &fielding = *fielder->cur_game_fielding_line;
                fielding.position = static_cast<int16_t>(slot + 1);
                fielding.plays = 1 + n % 7;
                fielding.plays_base = 1 + n % 4;
                fielding.roe = n % 2;
                fielding.rto = slot == 1 ? 1 : 0;
                fielding.sba = slot == 1 ? 2 : 0;
            }
            // Innings and hits grow with the seed, so the second game shifts the rates and an old
            // rate left standing would differ.
            pitched(starter(side), 6 + seed, side, 4 + seed, side + seed);
            starter(side)->cur_game_pitching_line->k = static_cast<int16_t>(5 + side);
            starter(side)->cur_game_pitching_line->pi = static_cast<int16_t>(95 + seed);
            pitched(relieve(side), 2, 1, 1, 0);
        }
    };
    struct CASE {
        int16_t type;
        // A pointer to the member lets the same code check the season's totals and the exhibition
        // totals.
        TEAM_STAT_SET TEAM::*totals;
    };
    // Goes up with each game, so the four games of the test fall on different days.
    int day = 10;
    for (const CASE c : {CASE{GT_REGULAR, &TEAM::season_stats}, CASE{GT_EXHIBITION, &TEAM::exhibition_stats}}) {
        SCOPED_TRACE(c.type);
        started(5, 3, &add_game(c.type, 6, day++));
        give_lines(0);
        post();
        GAME &second = started(2, 6, &add_game(c.type, 6, day++));
        give_lines(1);
        // Changed after give_lines(), which would overwrite it. This is the hit without an at-bat
        // described above.
        BASIC_BATTING_STATS &no_at_bat = *hitter_of(0, 2)->cur_game_batting_line;
        no_at_bat.ab = 0;
        no_at_bat.h = 1;
        TEAM_STAT_SET expected[2];
        for (int side = 0; side < 2; ++side) {
            const TEAM &t = *second.teams[side];
            // A copy of the totals after the first game. The second game's lines have to be added
            // to it before post(), which adds them to the live totals.
            expected[side] = t.*c.totals;
            for (int32_t i = 0; i < t.game_players.count(); ++i) {
                const PLAYER *player = t.game_players.get_as<PLAYER>(i);
                if (player->cur_game_batting_line)
                    expected[side].batting.add_basic_stats(*player->cur_game_batting_line);
                if (player->cur_game_fielding_line)
                    expected[side].fielding.add_basic_stats(*player->cur_game_fielding_line);
                if (const BASIC_PITCHING_STATS *line = player->cur_game_pitching_line) {
                    // Each pitching line counts in the whole and then once more in one part: a
                    // start goes to the starters, anything else to the bullpen.
                    expected[side].pitching.add_basic_stats(*line);
                    (line->gs ? expected[side].starting_pitching : expected[side].bullpen_pitching)
                        .add_basic_stats(*line);
                }
            }
        }
        post();
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(side);
            const TEAM_STAT_SET &totals = second.teams[side]->*c.totals;
            const BATTING_STATS &batting = totals.batting;
            const BATTING_STATS &b = expected[side].batting;
            // The season counts a team's game once, not once a line.
            EXPECT_EQ(batting.g, c.type == GT_REGULAR ? 2 : b.g);
            EXPECT_EQ(batting.h, b.h);
            for (auto rate : {&BATTING_STATS::avg, &BATTING_STATS::obp, &BATTING_STATS::slg, &BATTING_STATS::rc,
                              &BATTING_STATS::rc27, &BATTING_STATS::iso, &BATTING_STATS::woba, &BATTING_STATS::ops,
                              &BATTING_STATS::sbp})
                EXPECT_DOUBLE_EQ(batting.*rate, b.*rate);
            std::vector<std::pair<const PITCHING_STATS *, const PITCHING_STATS *>> pitching = {
                {&totals.pitching, &expected[side].pitching}};
            // The starters' total as its reader takes it; no relievers' total.
            PITCHING_STATS starters_read, starters_expected;
            if (c.type == GT_EXHIBITION) {
                // Two starts, one a game, so the comparison below is of a sum and not of a single
                // line.
                EXPECT_GT(expected[side].starting_pitching.gs, 1);
                starters_read.add_stats(totals.starting_pitching);
                starters_expected.add_stats(expected[side].starting_pitching);
                pitching.emplace_back(&starters_read, &starters_expected);
                // The exhibition set leaves the bullpen total empty, so it is not among the pairs
                // compared.
                EXPECT_EQ(totals.bullpen_pitching.g, 0);
            }
            const FIELDING_STATS &fielding = totals.fielding;
            const FIELDING_STATS &f = expected[side].fielding;
            EXPECT_GT(f.plays, 9);
            EXPECT_EQ(fielding.plays, f.plays);
            if (c.type == GT_REGULAR) {
                for (auto figure : {&FIELDING_STATS::range, &FIELDING_STATS::pct, &FIELDING_STATS::rtop})
                    EXPECT_EQ(fielding.*figure, f.*figure);
            }
            // The test seasons' total keeps counts alone: what its reader, a
            // league total's add, takes from it must be equal.
            FIELDING_STATS read, read_expected;
            // Both sides go through the same add into empty totals, which makes a difference in
            // the result a difference in what was read.
            read.add_stats(fielding);
            read_expected.add_stats(f);
            for (auto figure : {&FIELDING_STATS::zr, &FIELDING_STATS::eff, &FIELDING_STATS::range,
                                &FIELDING_STATS::pct, &FIELDING_STATS::rtop, &FIELDING_STATS::cera}) {
                // The figures stored in the total itself are compared for the season alone. What a
                // reader adds up from it is compared for both types.
                if (c.type == GT_REGULAR) {
                    EXPECT_EQ(fielding.*figure, f.*figure);
                }
                EXPECT_EQ(read.*figure, read_expected.*figure);
            }
            for (const auto &[got, p] : pitching) {
                EXPECT_EQ(got->g, c.type == GT_REGULAR ? 2 : p->g);
                EXPECT_GT(p->g, 1);   // the summed games the per-game rate is of
                for (auto rate : {&PITCHING_STATS::era, &PITCHING_STATS::whip, &PITCHING_STATS::k9,
                                  &PITCHING_STATS::h9, &PITCHING_STATS::avg, &PITCHING_STATS::babip,
                                  &PITCHING_STATS::fip, &PITCHING_STATS::pig})
                    EXPECT_DOUBLE_EQ(got->*rate, p->*rate);
            }
        }
    }
}

TEST_F(Posting, AWinningStreakGrowsAndALongOneDoublesThePlayersWinningEvent)
{
    struct CASE {
        int16_t before;
        int16_t after;
        int events;
    };
    // The size of one event is learnt from the first case and used to measure the rest, so a case
    // with a single event has to stay in front.
    int one_event = 0;
    // 3 to 4 is an ordinary win, and reaching 8 doubles the event. A losing streak of one turns
    // into a winning streak of 1, not 0.
    for (const CASE c : {CASE{3, 4, 1}, CASE{7, 8, 2}, CASE{-1, 1, 1}}) {
        SCOPED_TRACE(c.before);
        started(3, 2);
        team(AWAY_TEAM).streak = c.before;
        PLAYER *player = hitter_of(0, 4);
        // Put back to zero, so the value after posting is the effect of this game alone.
        player->morale_team_performance = 0;
        post_game_result(made.get());
        EXPECT_EQ(team(AWAY_TEAM).streak, c.after);
        if (c.events == 1 && one_event == 0)
            one_event = player->morale_team_performance;
        EXPECT_EQ(player->morale_team_performance, c.events * one_event);
    }
    // Without this a game that moves no morale would pass all the comparisons above, as 2 * 0 is
    // 0.
    EXPECT_GT(one_event, 0);
    // The home side lost all three games, and its streak runs below zero.
    EXPECT_EQ(team(HOME_TEAM).streak, -3);
    EXPECT_EQ(team(AWAY_TEAM).w + team(AWAY_TEAM).l, team(AWAY_TEAM).g);
}

TEST_F(Posting, PositionPlayersCarryTheFatigueOfTheirGame)
{
    started(3, 2);
    PLAYER *catcher = team(AWAY_TEAM).position_player[GP_CATCHER];
    ASSERT_NE(catcher, nullptr);
    catcher->cur_game_fielding_line->ip = 9;
    catcher->cur_game_fielding_line->ipf = 0;
    PLAYER *hitter = team(AWAY_TEAM).position_player[GP_FIRST_BASE];
    // Made a designated hitter without a fielding line, so his fatigue can come only from batting.
    hitter->game_position = GP_DESIGNATED_HITTER;
    hitter->cur_game_fielding_line.reset();
    hitter->cur_game_batting_line->pa = 4;
    const uint16_t catcher_before = catcher->fatigue_points;
    const uint16_t hitter_before = hitter->fatigue_points;
    post_game_result(made.get());
    // Nine innings behind the plate cost 36 points, which is 4 an inning. The hitter's 8 points
    // for four plate appearances are 2 each.
    EXPECT_EQ(catcher->fatigue_points - catcher_before, 36);
    EXPECT_EQ(hitter->fatigue_points - hitter_before, 8);
    EXPECT_EQ(catcher->fatigue_played_today, 1);
}

TEST_F(Posting, TheSeriesKnowsWhetherTheLoserHasWonAGame)
{
    league->postseason_roster_rules = 0;   // the active rosters play
    for (bool leader_wins : {true, false}) {
        SCOPED_TRACE(leader_wins);
        // The series of the pass before would still be in the list, between the same two teams.
        league->playoff_fixtures.clear_elements();
        auto series = std::make_unique<PLAYOFF_FIXTURE>();
        series->team_id0 = AWAY_TEAM;
        series->team_id1 = HOME_TEAM;
        series->best_of = 7;
        series->played = 2;
        series->result0 = 2;
        // The list takes ownership in the add below, so the plain pointer is taken first to look
        // at the series afterwards.
        PLAYOFF_FIXTURE *kept = series.get();
        league->playoff_fixtures.add(std::move(series));
        // The away side leads 2-0. Its win makes 3-0 and leaves the loser without a victory, while
        // a home win makes 2-1.
        GAME &g = started(leader_wins ? 3 : 1, leader_wins ? 1 : 3, &add_game(GT_PLAYOFF, 10, 3));
        post_game_result(&g);
        EXPECT_EQ(kept->played, 3);
        EXPECT_EQ(kept->result0, leader_wins ? 3 : 2);
        EXPECT_EQ(kept->result1, leader_wins ? 0 : 1);
        EXPECT_EQ(g.series_loser_winless, leader_wins ? 1 : 0);
        // Playoff games stay out of the teams' lists of results.
        EXPECT_EQ(team(AWAY_TEAM).game_results.count(), 0);
    }
}

TEST_F(Posting, AWonSeriesIsFinishedAndItsLeftOverGamesGo)
{
    // Without this the playoffs waited for ever on a series already won.
    league->postseason_roster_rules = 0;   // the active rosters play
    league->playoff_fixtures.clear_elements();
    auto series = std::make_unique<PLAYOFF_FIXTURE>();
    series->team_id0 = AWAY_TEAM;
    series->team_id1 = HOME_TEAM;
    series->best_of = 7;
    series->played = 3;
    // Best of seven needs four wins, so one more decides the series.
    series->result0 = 3;
    PLAYOFF_FIXTURE *kept = series.get();
    league->playoff_fixtures.add(std::move(series));
    SCHEDULED_GAME &deciding = add_game(GT_PLAYOFF, 10, 3);
    // Has to be scheduled before the deciding game is posted, since posting is what removes it.
    SCHEDULED_GAME &left_over = add_game(GT_PLAYOFF, 10, 4);
    post_game_result(&started(3, 1, &deciding));
    EXPECT_EQ(kept->finished, 1);
    EXPECT_EQ(kept->winner, AWAY_TEAM);
    EXPECT_EQ(deciding.played, 1);
    EXPECT_EQ(deciding.deleted, 0);
    EXPECT_EQ(left_over.deleted, 1);
}

// Which champion is announced: the series that was played decides, the
// league's own or its association's, each judged by its own round count.
TEST_F(Posting, TheChampionMessageFollowsTheSeriesThatWasPlayed)
{
    // Static for the sake of the lambdas below, which capture nothing. All three write to the one
    // list, so it also shows the order of the messages.
    static std::vector<std::string> told;
    POST_GAME_NEWS_LINK link;
    link.send_league_champion_message = [](GAME *) { told.push_back("league"); };
    link.send_association_champion_message = [](GAME *) { told.push_back("association"); };
    // Replaces the link set by the constructor. The destructor puts a blank one back, so nothing
    // has to be undone here.
    set_post_game_news_link(link);
    // This link is not looked after by the fixture. It is kept here and restored at the end of the
    // test.
    const STORYLINE_TRIGGER_LINK kept_trigger = storyline_trigger_link;
    storyline_trigger_link.trigger_storyline_event = [](STORYLINE_TRIGGER_EVENT event, DATABASE *, const LEAGUE *,
                                                        STORYLINE_SUBJECT_PAIR champion, STORYLINE_SUBJECT_PAIR,
                                                        STORYLINE_SUBJECT_PAIR) {
        // Counts the championship event alone, and only with the away team as champion, so a wrong
        // team adds nothing and the list comes out too short.
        if (event == STORYLINE_TRIGGER_EVENT::TEAM_WINS_CHAMPIONSHIP && champion.type == STORYLINE_DATA_OBJECT_TYPE::TEAM
            && static_cast<TEAM *>(champion.object)->team_id == AWAY_TEAM)
            told.push_back("storyline");
        return false;
    };
    auto added = std::make_unique<ASSOCIATION>();
    added->association_id = 1;
    added->member_leagues = {league->league_id};
    ASSOCIATION *association = added.get();
    world().associations.add(std::move(added));
    league->postseason_roster_rules = 0;
    league->max_round = 1;

    struct CASE {
        const char *name;
        bool in_association;
        bool association_running;
        bool league_series;
        bool association_series;
        int association_rounds;
        std::vector<std::string> told;
        bool league_credited;
    };
    const std::vector<std::string> league_final = {"league", "storyline"};
    // The running association playoffs decide: with them on, the association's series gets the win
    // even when the league still holds one of its own. In the last case that series is won too,
    // but in the first of two rounds, so no champion is announced.
    const CASE cases[] = {
        {"own playoffs", false, false, true, false, 1, league_final, true},
        {"member league's own playoffs", true, false, true, true, 1, league_final, true},
        {"association playoffs only", true, true, false, true, 1, {"association"}, false},
        {"association after the league's own", true, true, true, true, 1, {"association"}, false},
        {"association final still ahead", true, true, true, true, 2, {}, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        league->association_id = c.in_association ? 1 : 0;
        association->playoffs_active = c.association_running ? 1 : 0;
        association->max_round = static_cast<uint16_t>(c.association_rounds);
        // Emptied for each case, so a series that is not present stays null.
        PLAYOFF_FIXTURE *series[2] = {};
        OWNED_PTRARRAY<PLAYOFF_FIXTURE> *lists[2] = {&league->playoff_fixtures, &association->playoff_fixtures};
        const bool present[2] = {c.league_series, c.association_series};
        for (int k = 0; k < 2; ++k) {
            lists[k]->clear_elements();
            if (!present[k])
                continue;
            auto fixture = std::make_unique<PLAYOFF_FIXTURE>();
            fixture->team_id0 = AWAY_TEAM;
            fixture->team_id1 = HOME_TEAM;
            fixture->best_of = 7;
            fixture->played = 3;
            fixture->result0 = 3;
            series[k] = fixture.get();
            lists[k]->add(std::move(fixture));
        }
        GAME &g = started(3, 1, &add_game(GT_PLAYOFF, 10, 3));
        post_game_result(&g);
        EXPECT_EQ(told, c.told);
        // Index 0 is the league's series and 1 the association's. Each present one starts at 3
        // wins; the credited one goes to 4 and the other has to stay at 3.
        PLAYOFF_FIXTURE *credited = series[c.league_credited ? 0 : 1];
        PLAYOFF_FIXTURE *untouched = series[c.league_credited ? 1 : 0];
        ASSERT_NE(credited, nullptr);
        EXPECT_EQ(credited->result0, 4);
        if (untouched) {
            EXPECT_EQ(untouched->result0, 3);
        }
    }
    storyline_trigger_link = kept_trigger;
}

TEST_F(Posting, ExhibitionGamesKeepNoResultAndSpringGamesNoStanding)
{
    struct CASE {
        int16_t type;
        int results;
        int standing_games;
        int exhibition_games;
    };
    // A running sum, because the teams keep their results from case to case: none after the
    // exhibition, one after the spring game and two after the regular one.
    int results = 0;
    for (const CASE c : {CASE{GT_EXHIBITION, 0, 0, 1}, CASE{GT_SPRING, 1, 0, 1}, CASE{GT_REGULAR, 1, 1, 1}}) {
        SCOPED_TRACE(c.type);
        started(3, 2, &add_game(c.type, 6, 15));
        post_game_result(made.get());
        results += c.results;
        EXPECT_EQ(team(AWAY_TEAM).game_results.count(), results);
        EXPECT_EQ(team(HOME_TEAM).game_results.count(), results);
        EXPECT_EQ(team(AWAY_TEAM).g, c.standing_games);
        // Stays at 1 through all three cases, as neither the spring game nor the regular one adds
        // to the exhibition record.
        EXPECT_EQ(team(AWAY_TEAM).exhibition_record.g, c.exhibition_games);
    }
    // The regular game seen from the home side, which lost it 2-3, so scored and allowed are the
    // other way round from the away side's entry.
    const GAME_RESULT *last = team(HOME_TEAM).game_results.get(results - 1);
    EXPECT_EQ(last->home, 1);
    EXPECT_EQ(last->opponent, AWAY_TEAM);
    EXPECT_EQ(last->runs_scored, 2);
    EXPECT_EQ(last->runs_allowed, 3);
}

}   // namespace

// Lines worked by hand from the league's line at shortstop (.260/.318/.390
// over 5000 at-bats), 76 plate appearances a game (X = 683.316), a league
// ERA of 3.96 and a park whose home runs count 1.4 (pitching factor 1.1).
TEST_F(Posting, ValuesOverReplacementOfTheGameGoIntoTheGameAndSeasonLines)
{
    GAME &g = started(5, 3);
    struct HITTER {
        int16_t pa, ab, h;
        uint8_t d, hr, bb, sb, cs;
        double vorp;
    };
    const HITTER hitters[] = {
        {5, 4, 2, 1, 1, 1, 1, 0, 2.721863034886242},   // a double, a homer, a walk, a steal
        {4, 4, 0, 0, 0, 0, 0, 0, -0.8985745360846535},  // hitless
        {1, 1, 1, 0, 0, 0, 0, 0, 0},                    // a game average of 1 keeps no value
        {2, 0, 0, 0, 0, 2, 0, 0, 0.5379711020621953},   // two walks
        {4, 4, 1, 0, 0, 0, 0, 1, -0.7619697734746422},  // a single, caught stealing
    };
    for (int slot = 0; slot < 5; ++slot) {
        const HITTER &c = hitters[slot];
        // The line goes in through record_game_batting(), so the game line and the season line
        // both receive it. The values are compared on both later.
        BASIC_BATTING_STATS delta;
        delta.pa = c.pa;
        delta.ab = c.ab;
        delta.h = c.h;
        delta.d = c.d;
        delta.hr = c.hr;
        delta.bb = c.bb;
        delta.sb = c.sb;
        delta.cs = c.cs;
        PLAYER *hitter = hitter_of(0, slot);
        // Position 6 is the entry of the league's batting figures that is filled further down, so
        // all five hitters are measured against it.
        hitter->game_positions_played[0] = 6;
        hitter->record_game_batting(delta, *g.scheduled_game);
        ASSERT_NE(hitter->cur_season_batting_line, nullptr);
    }
    struct PITCHER {
        PLAYER *player;
        int16_t ip;
        uint8_t ipf;
        int16_t er;
        double vorp;
    };
    const PITCHER pitchers[] = {
        {starter(1), 9, 0, 1, 4.050909090909091},
        {starter(0), 2, 1, 4, -2.3506214141414135},
        {relieve(0), 0, 2, 0, 0.36704000000000003},
    };
    for (const PITCHER &c : pitchers) {
        BASIC_PITCHING_STATS delta;
        delta.ip = c.ip;
        delta.ipf = c.ipf;
        delta.r = delta.er = c.er;
        c.player->record_game_pitching(delta, *g.scheduled_game, false);
        ASSERT_NE(c.player->cur_season_pitching_line, nullptr);
    }
    // The park and the league's lines are set after the players' lines were recorded, but they
    // have to stand before post().
    database.get_park(1)->hr = 1.4;
    BATTING_STATS &shortstops = league->league_batting_stats[6];
    // Blanked first, so that no counts of the fixture mix with the hand-worked ones.
    shortstops = BATTING_STATS();
    shortstops.ab = 5000;
    shortstops.h = 1300;
    shortstops.d = 260;
    shortstops.t = 30;
    shortstops.hr = 110;
    shortstops.bb = 400;
    shortstops.hp = 50;
    shortstops.sf = 50;
    // Settles the rates from the counts: 1300 / 5000 is .260 and 1750 / 5500 is .318. The 900
    // singles, 260 doubles, 30 triples and 110 homers make 1950 bases, or .390.
    shortstops.settle_rates();
    league->league_batting_stats[0].pa = 7600;
    // 7,600 plate appearances come to 76 a game over 100 games, one more than the 99 set here.
    league->league_batting_stats[0].g = 99;
    league->league_pitching_stats = PITCHING_STATS();
    league->league_pitching_stats.ip = 1000;
    // 440 earned runs * 9 / 1000 innings is the 3.96 given above.
    league->league_pitching_stats.er = 440;
    league->league_pitching_stats.settle_rates();

    post();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const PLAYER *hitter = hitter_of(0, slot);
        EXPECT_NEAR(hitter->cur_game_batting_line->vorp, hitters[slot].vorp, 1e-9);
        // The season line holds nothing but this game, so its value has to equal the game's.
        EXPECT_NEAR(hitter->cur_season_batting_line->vorp, hitters[slot].vorp, 1e-9);
    }
    for (const PITCHER &c : pitchers) {
        SCOPED_TRACE(c.player->player_id);
        EXPECT_NEAR(c.player->cur_game_pitching_line->vorp, c.vorp, 1e-9);
        EXPECT_NEAR(c.player->cur_season_pitching_line->vorp, c.vorp, 1e-9);
    }
}
