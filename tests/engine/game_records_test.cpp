// game_records_test.cpp - single-game records against the sub-league's and
// the team's books, the season lists, and the running season totals.
#include "engine/game_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/game_step.h"
#include "engine/links/post_game_news.h"
#include "model/leagues/league_history.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "support/started_game.h"

namespace {

// Puts single-game figures on a player's current line by hand, runs the record checks for one kind
// of event, and reads the results from the record books, the game's notes and the counted
// commentary calls. Most tests start a game and call the check directly; one plays whole games to
// compare running totals with a recount. The sub-league's and team's books hold game records by
// statistic and slot, while the league's career_record_book holds the season lists by number, with
// hits at 0.
class GameRecords : public StartedGameFixture {
protected:
    GameRecords()
    {
        // The notes name the sub-league by this abbreviation, so the expected texts depend on it.
        league->get_sub_league(0)->abbr.set("ELA");
        league->career_record_book.league_id = LEAGUE_ID;
    }

    // Seeds the sub-league's book directly, without a record check, so nothing is announced. The
    // holder, 9999, stands for somebody other than the batter.
    void enter_record(RECORD_STATISTIC statistic, int slot, int16_t value)
    {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->player_id = 9999;
        entry->value = value;
        league->record_books[0].get_list(statistic, slot)->add(std::move(entry));
    }
    TEAM *batting_team() const { return made->teams[made->batting_side]; }
    bool notes_hold(const char *text) const { return made->game_notes.find_text(text) >= 0; }

    RecordedCommentary commentary;
};

TEST_F(GameRecords, AFifthHitTyingTheSubLeagueRecordIsAnnouncedOnce)
{
    start();
    made->automatic = 0;
    enter_record(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR, 5);
    // The check reads the finished count from the line, so the hit has to be on it before the
    // call. Five against the seeded five is a tie, not a new record.
    made->batter->cur_game_batting_line->h = 5;
    check_game_records(made.get(), made->batter, batting_team(), RK_SINGLE);
    EXPECT_EQ(commentary.calls().game_records, 1);
    EXPECT_TRUE(notes_hold("ties the ELA regular season game record for hits with 5. "));
    // The team's own book was empty, so the same check enters the batter there as its first
    // holder, without a note for the team.
    const RECORD_BOOK_LIST *team_list = batting_team()->record_book.get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR);
    ASSERT_EQ(team_list->count(), 1);
    EXPECT_EQ(team_list->get(0)->player_id, made->batter->player_id);
    EXPECT_FALSE(notes_hold("AWY"));
}

TEST_F(GameRecords, ExtraInningsHaveTheirOwnLists)
{
    start();
    // The innings choose the slot: at 11 the five hits meet the entry in the extra-inning list,
    // not the one for nine innings.
    game->innings = 11;
    enter_record(RECORD_STATISTIC::HITS, RECORD_SLOT_REGULAR_EXTRA_INNINGS, 5);
    made->batter->cur_game_batting_line->h = 5;
    check_game_records(made.get(), made->batter, batting_team(), RK_SINGLE);
    EXPECT_TRUE(notes_hold("ties the ELA regular season extra-inning game record for hits with 5. "));
}

TEST_F(GameRecords, AtBatsCountFromEightAndOnlyAlone)
{
    start();
    // Seven at bats leave no note even though the book is empty; the eighth is the first that can
    // set a record.
    made->batter->cur_game_batting_line->ab = 7;
    check_game_records(made.get(), made->batter, batting_team(), RK_AT_BAT);
    EXPECT_TRUE(made->game_notes.is_empty());
    made->batter->cur_game_batting_line->ab = 8;
    check_game_records(made.get(), made->batter, batting_team(), RK_AT_BAT);
    EXPECT_TRUE(notes_hold("sets the ELA regular season game record for at bats with 8. "));
    EXPECT_EQ(commentary.calls().game_records, 0);   // at bats are written down, not spoken
}

TEST_F(GameRecords, APitchersTwelfthStrikeoutCarriesHisFullName)
{
    start();
    made->pitcher->cur_game_pitching_line->k = 12;
    // A strikeout is on both players' lines. The batter's single one is there beside the pitcher's
    // twelve, and the note must name the pitcher.
    made->batter->cur_game_batting_line->k = 1;
    check_game_records(made.get(), made->batter, batting_team(), RK_STRIKEOUT);
    VOND_STRING expected(made->pitcher->get_full_name());
    expected.append(" sets the ELA regular season game record for strikeouts with 12. ");
    EXPECT_TRUE(notes_hold(expected.c_str()));
}

TEST_F(GameRecords, StolenBasesFillTheBookButAreNeverAnnounced)
{
    start();
    // Nine would be a record in an empty book, so the missing note comes from the statistic and
    // not from a low figure.
    made->batter->cur_game_batting_line->sb = 9;
    check_game_records(made.get(), made->batter, batting_team(), RK_STOLEN_BASE);
    EXPECT_TRUE(made->game_notes.is_empty());
    EXPECT_EQ(league->record_books[0].get_list(RECORD_STATISTIC::STOLEN_BASES, RECORD_SLOT_REGULAR)->count(), 1);
}

TEST_F(GameRecords, PlayoffGamesFillTheBooksButNotTheSeasonLists)
{
    // The game's type picks the playoff slot in the sub-league's book and keeps the hit out of
    // season list 0.
    start(&add_game(GT_PLAYOFF, 10, 2));
    made->batter->cur_game_batting_line->h = 1;
    check_game_records(made.get(), made->batter, batting_team(), RK_SINGLE);
    EXPECT_EQ(league->record_books[0].get_list(RECORD_STATISTIC::HITS, RECORD_SLOT_PLAYOFF)->count(), 1);
    EXPECT_EQ(league->career_record_book.get_list(0)->count(), 0);
}

TEST_F(GameRecords, AFirstEntryIntoASeasonListIsNotAnnounced)
{
    start();
    // Same setting as in the test that does count a spoken game record, so the zero below is not
    // owed to an automatic game.
    made->automatic = 0;
    made->batter->cur_game_batting_line->h = 1;
    check_game_records(made.get(), made->batter, batting_team(), RK_SINGLE);
    ASSERT_EQ(league->career_record_book.get_list(0)->count(), 1);
    EXPECT_EQ(league->career_record_book.get_list(0)->get(0)->player_id, made->batter->player_id);
    EXPECT_EQ(commentary.calls().season_records, 0);
}

TEST_F(GameRecords, RunningTotalsEqualAFullRecount)
{
    // A line of last year in every batter's career, so that his season and
    // career bases differ.
    for (int32_t team_id : {HOME_TEAM, AWAY_TEAM})
        for (int slot = 0; slot < 26; ++slot)
            if (PLAYER *player = database.get_player(team(team_id).active_roster[slot])) {
                // Only the career sum may include this line: a batter with 2 hits in the first
                // game should show 2 for the season and 11 for the career.
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->league_id = LEAGUE_ID;
                line->year = static_cast<int16_t>(SEASON - 1);
                line->split_id = 1;
                line->pa = line->ab = 40;
                line->h = line->r = line->rbi = line->bb = 9;
                line->d = line->t = line->hr = line->sb = 3;
                player->batting_lines.add(std::move(line));
            }
    // The second game shows that the bases are taken anew: they must then include what the first
    // game added.
    for (int day = 1; day <= 2; ++day) {
        GAME &playing = start(&add_game(GT_REGULAR, 7, day));
        // The step limit keeps a game that never ends from hanging the test.
        for (int steps = 0; steps < 20000 && !playing.game_over; ++steps)
            step_game(&playing, 0);
        int checked = 0;
        for (int side = 0; side < GAME_SIDES; ++side)
            for (const LINEUP_SPOT &spot : playing.teams[side]->batting_order) {
                PLAYER *player = database.get_player(spot.player_id);
                // Bit 1 of record_bases_taken marks batting bases as taken. A batter without it
                // has no bases to compare and is skipped.
                if (!player || !(player->game_block.record_bases_taken & 1) || !player->cur_game_batting_line)
                    continue;
                // The season lists 0..7 in order: hits, doubles, triples,
                // home runs, walks, runs, runs batted in, stolen bases.
                const BASIC_BATTING_STATS &line = *player->cur_game_batting_line;
                // The order must match the season list numbers, since the same index reads the
                // bases and both recounts below.
                const int32_t in_game[] = {line.h, line.d, line.t, line.hr, line.bb, line.r, line.rbi, line.sb};
                // Both recounts leave their result in batting_totals, so the season figures are
                // copied out before the career recount overwrites them.
                const auto totals = [&] {
                    const BATTING_STATS &t = player->batting_totals;
                    return std::vector<int32_t>{t.h, t.d, t.t, t.hr, t.bb, t.r, t.rbi, t.sb};
                };
                player->calc_season_batting_stats(LEAGUE_ID, 0, 0, 1, -1);
                const std::vector<int32_t> season = totals();
                player->calc_career_batting_stats(LEAGUE_ID, 1, 0, 0, 0);
                const std::vector<int32_t> career = totals();
                for (int list = 0; list < 8; ++list) {
                    // The base is the total before this game, so base plus current line must equal
                    // the recount at any moment. With 9 career hits before and 2 today, both sides
                    // give 11.
                    EXPECT_EQ(player->game_block.season_record_base[list] + in_game[list], season[list])
                        << "day " << day << " list " << list;
                    EXPECT_EQ(player->game_block.career_record_base[list] + in_game[list], career[list])
                        << "day " << day << " list " << list;
                }
                ++checked;
            }
        // Without this the test would pass even if every batter had been skipped.
        EXPECT_GT(checked, 0);
        // Finished only after the comparison, which needs the lines of the game still in progress.
        finish_game(&playing);
    }
}

// The league line a career sum's OPS+ or ERA+ reads is settled by a
// player's first record check once he has a line to sum; before his first
// line it stays for its next reader.
TEST_F(GameRecords, ARecordCheckSettlesTheLeagueLineItsCareerSumReads)
{
    start();
    for (const bool pitching : {true, false}) {
        SCOPED_TRACE(pitching ? "pitching" : "batting");
        // Each pass gets a new player, so the batting pass also begins with somebody who has no
        // line to sum.
        auto added = std::make_unique<PLAYER>();
        added->team_id = HOME_TEAM;
        added->league_id = LEAGUE_ID;
        // The plain pointer is taken before the database becomes the owner; after the move, added
        // is empty.
        PLAYER *player = added.get();
        database.add_player(std::move(added));
        const auto league_rate = [&] {
            return pitching ? league->league_pitching_stats.era : league->league_batting_stats[0].avg;
        };
        // Adds counts without bringing the rates up to date. That leaves a rate waiting to be
        // settled, which the test needs.
        const auto add_to_league = [&] {
            if (pitching) {
                BASIC_PITCHING_STATS pitched;
                pitched.ip = 9;
                pitched.er = 3;
                league->add_to_pitching_totals(pitched);
            } else {
                BASIC_BATTING_STATS batted;
                batted.pa = batted.ab = 4;
                batted.h = 1;
                league->add_to_batting_totals(0, batted);
            }
        };
        // Settles a copy, so asking for the right rate does not settle the league's own line and
        // spoil the test.
        const auto settled_rate = [&] {
            if (pitching) {
                PITCHING_STATS line = league->league_pitching_stats;
                return line.settle_rates().era;
            }
            BATTING_STATS line = league->league_batting_stats[0];
            return line.settle_rates().avg;
        };
        const auto check = [&] {
            // Clearing the marks makes the check take the player's bases again. Otherwise the
            // second call could rely on the first and never sum the line added in between.
            player->game_block.record_bases_taken = 0;
            check_season_records(player, made.get(), pitching ? RK_WIN : RK_SINGLE);
        };

        add_to_league();
        const double stale = league_rate();
        // Proves that the rate really is out of date; if the two were equal, the checks below
        // would show nothing.
        ASSERT_NE(stale, settled_rate());
        check();
        EXPECT_EQ(league_rate(), stale);   // no line of his summed

        if (pitching) {
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->league_id = LEAGUE_ID;
            line->year = static_cast<int16_t>(SEASON - 1);
            line->split_id = 1;
            line->ip = 50;
            line->w = 3;
            player->pitching_lines.add(std::move(line));
        } else {
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->league_id = LEAGUE_ID;
            line->year = static_cast<int16_t>(SEASON - 1);
            line->split_id = 1;
            line->pa = line->ab = 40;
            line->h = 12;
            player->batting_lines.add(std::move(line));
        }
        // The player now has a line from last year, so his career sum reads the league line and
        // must settle it.
        check();
        EXPECT_EQ(league_rate(), settled_rate());
    }
}

}   // namespace

// Taking a shared season record from an older year tells the news link the
// list, the player now second and the total that took it.
TEST_F(GameRecords, ATakenLeagueRecordReachesTheNewsWithItsTotal)
{
    // Static because the captureless callback cannot reach a local, and cleared because it would
    // keep its rows if the test ran again in the same process.
    static std::vector<std::vector<int32_t>> told;
    told.clear();
    POST_GAME_NEWS_LINK news;
    news.send_league_record_message = [](PLAYER *player, GAME *, int code, int32_t previous, int32_t total) {
        told.push_back({player->player_id, code, previous, total});
    };
    set_post_game_news_link(news);
    start();
    league->histories.add(std::make_unique<LEAGUE_HISTORY>());
    const CALENDAR_DATE today = database.world->current_date;
    RECORD_BOOK_LIST *hits = league->career_record_book.get_list(0);
    // Both hold the record at 5, the batter entered first and 9999 second, so index 1 below is the
    // other holder.
    for (int32_t id : {made->batter->player_id, 9999}) {
        auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
        entry->player_id = id;
        entry->value = 5;
        entry->date = today;
        hits->add(std::move(entry));
    }
    // Only the other holder's entry is moved to last year, which makes the shared record one from
    // an older season.
    hits->get(1)->date.year = static_cast<int16_t>(today.year - 1);
    // No hits before this game, six in it.
    made->batter->game_block.record_bases_taken = 1;
    // A base of 0 plus 6 gives 6, which passes the shared 5 and leaves the batter alone in front.
    made->batter->cur_game_batting_line->h = 6;
    check_season_records(made->batter, made.get(), RK_SINGLE);
    // The link is shared by the whole program, so an empty one is put back before later tests run.
    set_post_game_news_link(POST_GAME_NEWS_LINK{});
    // One message only: the batter, list 0, the player now second, and the new total of 6.
    EXPECT_EQ(told, (std::vector<std::vector<int32_t>>{{made->batter->player_id, 0, 9999, 6}}));
}
