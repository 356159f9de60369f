// story_league.h - the composers' small league with a storyline engine of
// its own, storylines written in place, and starts that hand the engine the
// league, the player and his team as their subjects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "news/storylines/storyline_engine.h"
#include "support/buffered_txt_lines.h"
#include "support/news_league.h"

// Gives the tests a storyline engine inside the small news league. A test builds a storyline with
// add_storyline, add_article and consequences_of, starts it with start, then moves it along with
// run_day and today_plus and looks at the result through story. The database owns the engine and
// the engine its storylines, so the pointers handed out here must not be deleted.
class StoryLeagueFixture : public NewsLeagueFixture {
protected:
    StoryLeagueFixture()
    {
        auto made = std::make_unique<STORYLINE_ENGINE>(&database);
        engine = made.get();
        database.storyline_engine = std::move(made);
        database.storylines_enabled = 1;
        install_empty_txt_file_cache();
    }
    ~StoryLeagueFixture() override { app_state.txt_file_cache.reset(); }

    STORYLINE *add_storyline(const char *id)
    {
        auto made = std::make_unique<STORYLINE>();
        made->id.set(id);
        made->random_frequency = 10000;
        STORYLINE *added = made.get();
        engine->storylines.add(std::move(made));
        return added;
    }

    // The numbered subject and text let a test tell from a message which article was published: id
    // 3 gives "Subject 3" and "Text 3".
    static STORYLINE_ARTICLE *add_article(STORYLINE *storyline, int32_t id, std::vector<int32_t> previous = {},
                                          int16_t wait_min = 0, int16_t wait_max = 0)
    {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        article->id = id;
        article->previous_ids = std::move(previous);
        article->wait_days_min = wait_min;
        article->wait_days_max = wait_max;
        article->set_subject(("Subject " + std::to_string(id)).c_str());
        article->set_text(("Text " + std::to_string(id)).c_str());
        STORYLINE_ARTICLE *added = article.get();
        storyline->articles.add(std::move(article));
        return added;
    }

    static STORYLINE_CONSEQUENCES &consequences_of(STORYLINE_ARTICLE *article)
    {
        // Made on the first call only; later calls return the same object, so a test can set its
        // fields one at a time.
        if (!article->consequences)
            article->consequences = std::make_unique<STORYLINE_CONSEQUENCES>();
        return *article->consequences;
    }

    // A forced start of the storyline about the player and his team.
    bool start(STORYLINE *storyline, PLAYER *about = nullptr, TEAM *team = nullptr)
    {
        about = about ? about : player;
        // Without a team given, the player's own is looked up. If there is none, the third pair
        // stays empty.
        team = team ? team : database.get_team(about->team_id);
        STORYLINE_SUBJECT_PAIRS pairs{};
        pairs[0] = {league, STORYLINE_DATA_OBJECT_TYPE::LEAGUE};
        pairs[1] = {static_cast<PERSON *>(about), STORYLINE_DATA_OBJECT_TYPE::PLAYER};
        if (team)
            pairs[2] = {team, STORYLINE_DATA_OBJECT_TYPE::TEAM};
        engine->forced_storyline = storyline;
        engine->forced_start_bypass = true;
        // The league argument is null because the league is already in the first pair. The result
        // is kept so that the bypass can be switched off before returning and doesn't reach later
        // starts.
        const bool started = engine->start_storyline(0, &database, nullptr, pairs);
        engine->forced_start_bypass = false;
        return started;
    }

    // The day step's publishing loop for one day; the number published.
    int run_day(const CALENDAR_DATE &day)
    {
        int published = 0;
        // One day may publish several articles, so the engine is asked until nothing is due.
        // Consequences are applied before the message is made, the same order the season test
        // uses.
        while (engine->proceed_due_stories(day)) {
            engine->apply_storyline_consequences(&database);
            engine->create_storyline_msg(&database);
            ++published;
        }
        return published;
    }

    CALENDAR_DATE today_plus(int days) const
    {
        // Works on a copy; the world's date stays as it is.
        CALENDAR_DATE day = database.world->current_date;
        day.add_days(days);
        return day;
    }
    ONGOING_STORY *story(int32_t index = 0) const { return engine->ongoing_stories.get(index); }

    STORYLINE_ENGINE *engine = nullptr;
};
