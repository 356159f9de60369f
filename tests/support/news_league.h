// news_league.h - a small loaded league for the composers: one league with
// one sub-league, a top team with a human manager, an owner and a player,
// an affiliate of it, the shipped texts and the record tokens.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "engine/texts/text_handlers.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "utilities/text_engine.h"

// Builds a one-league world in memory for tests that look at the mail a piece of code posts. The
// constructor readies the texts, fills the database and only then makes it the current one; the
// destructor takes these down again. A test adds what it needs with the add helpers, runs its
// code, then calls posted() or expect_none_posted() and reads the message through subject(),
// body() and reaches(). Both checks compare against one counter, which posted() moves forward and
// expect_none_posted() leaves as it is.
class NewsLeagueFixture : public TestHomeFixture {
protected:
    static constexpr int32_t LEAGUE_ID = 1;
    // Nothing here writes these two ids to a team, so they hold only while the constructor adds
    // Boston first and Salem second.
    static constexpr int32_t TOP_TEAM = 1;
    static constexpr int32_t AFFILIATE = 2;

    NewsLeagueFixture()
    {
        FOLDER installed;
        // EXPECT, as GoogleTest's ASSERT cannot be used in a constructor: a failure is recorded
        // and the setup carries on.
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        EXPECT_NE(prepare_text_engine(nullptr), nullptr);
        install_text_handlers();

        database.world = std::make_unique<WORLD>(&database);
        // Monday 16 June 2031.
        database.world->current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2031), CALENDAR_DAY(16));
        auto made_league = std::make_unique<LEAGUE>();
        made_league->league_id = LEAGUE_ID;
        made_league->world = database.world.get();
        made_league->name.set("Test League");
        made_league->abbr.set("TL");
        made_league->season_year = 2031;
        made_league->league_level = LEAGUE_LEVEL_MAJOR;
        made_league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->name.set("North Conference");
        made_league->sub_leagues.add(std::move(sub_league));
        // Taken before the move below, which leaves made_league null.
        league = made_league.get();
        database.world->leagues.add(std::move(made_league));

        top = add_team("Boston", "BOS", "Reds", LEAGUE_LEVEL_MAJOR);
        affiliate = add_team("Salem", "SAL", "Sox", LEAGUE_LEVEL_TRIPLE_A);
        affiliate->parent_team_id = TOP_TEAM;

        auto made_manager = std::make_unique<HUMAN_MANAGER>();
        manager = made_manager.get();
        database.add_human_manager(std::move(made_manager));
        manager->set_first_name(&database, "Sam");
        manager->set_last_name(&database, "Hill");
        manager->team_id = TOP_TEAM;
        manager->league_id = LEAGUE_ID;
        // The manager's id is read only after he was added to the database; the owner's below
        // likewise.
        top->human_id = manager->player_id;

        auto made_owner = std::make_unique<COACH>();
        owner = made_owner.get();
        database.add_coach(std::move(made_owner));
        owner->set_first_name(&database, "Owen");
        owner->set_last_name(&database, "Rich");
        owner->position = COACH_OWNER;
        top->owner = owner->player_id;

        player = &add_player("Al", "Smith", 5);
        app_state.database = &database;
    }
    ~NewsLeagueFixture() override
    {
        // The database member outlives this body, so the global pointer is cleared while its
        // target still exists.
        app_state.database = nullptr;
        remove_text_handlers();
        delete_text_engine();
    }

    TEAM *add_team(const char *name, const char *abbr, const char *nickname, int32_t level)
    {
        auto team = std::make_unique<TEAM>(name, abbr, nickname);
        // The affiliate gets the same league id as the top team; its level and parent_team_id set
        // it apart.
        team->league_id = LEAGUE_ID;
        team->level = level;
        TEAM *kept = team.get();
        database.add_team(std::move(team));
        return kept;
    }

    PLAYER &add_player(const char *first, const char *last, uint8_t position, int32_t team_id = TOP_TEAM)
    {
        auto made = std::make_unique<PLAYER>();
        made->team_id = team_id;
        made->league_id = LEAGUE_ID;
        made->position = position;
        PLAYER *kept = made.get();
        database.add_player(std::move(made));
        kept->set_first_name(&database, first);
        kept->set_last_name(&database, last);
        return *kept;
    }

    // A season line of the player's for the top team: games, four at-bats
    // and a hit a game.
    void add_batting_games(int32_t year, int16_t games)
    {
        // Each call adds another line, even for a year that has one. With games = 10 it holds 40
        // at-bats, 40 plate appearances and 10 hits, a .250 average. Above 8191 games the at-bats
        // no longer fit in 16 bits.
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = static_cast<int16_t>(year);
        line->team_id = TOP_TEAM;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        line->ab = static_cast<int16_t>(games * 4);
        line->pa = line->ab;
        line->h = games;
        player->batting_lines.add(std::move(line));
    }

    // The newest message posted.
    MAIL_MESSAGE *last_message() const
    {
        return database.messages.count() ? database.messages.get(database.messages.count() - 1) : nullptr;
    }
    // The one message posted since the last call (a failure when none or
    // more than one was; then the newest, null without any).
    MAIL_MESSAGE *posted()
    {
        const int32_t count = database.messages.count();
        EXPECT_EQ(count, seen_messages + 1);
        // Catches up even after a failed check, so one miscount does not fail later calls: with 2
        // seen and 4 present the check expects 3 and fails, and the next call expects 5.
        seen_messages = count;
        return last_message();
    }
    // No message was posted since the last call.
    void expect_none_posted() const { EXPECT_EQ(database.messages.count(), seen_messages); }
    // Whether the message reached the manager's mailbox.
    bool reaches(const MAIL_MESSAGE *message, const HUMAN_MANAGER *to) const
    {
        // A null message or manager gives false before either id is read.
        return message && to && database.find_message_recipient(message->id, to->player_id);
    }
    static std::string subject(MAIL_MESSAGE *message)
    {
        VOND_STRING text;
        // Null is accepted because posted() may return it after a failed check, which does not
        // stop the test.
        if (message)
            message->get_subject(&text);
        return text.c_str();
    }
    static std::string body(MAIL_MESSAGE *message)
    {
        VOND_STRING text;
        if (message)
            message->get_body(&text);
        return text.c_str();
    }

    // Held by value, while the pointers below refer to objects handed over to it or its world;
    // tests must not delete them.
    DATABASE database{"News.lg"};
    LEAGUE *league = nullptr;
    TEAM *top = nullptr;
    TEAM *affiliate = nullptr;
    HUMAN_MANAGER *manager = nullptr;
    COACH *owner = nullptr;
    PLAYER *player = nullptr;
    int32_t seen_messages = 0;
};
