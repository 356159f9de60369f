// starter_storylines_test.cpp - the storylines the game ships: well-formed
// files that import cleanly, questions, random and event storylines for
// every event the game fires and every consequence, and stories that run
// to their end with every token and variant group filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/people/coach.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_running.h"
#include "news/storylines/storyline_tools.h"
#include "news/storylines/storyline_vocabulary.h"
#include "platform/debug_stream.h"
#include "story_league.h"
#include "support/run_program.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using EVENT = STORYLINE_TRIGGER_EVENT;

// The folder is reached through the source data folder, so the file count and the import in these
// tests look at the same directory.
std::string shipped_folder()
{
    return source_data_folder() + "/storylines";
}

// The constructor does the shared work: it fills the league with people the storylines can be
// about, hooks up the binder, and imports the shipped folder while recording what the import
// prints. GoogleTest builds a new fixture for each test, so the import runs afresh and a story
// started in one test can't show up in another.
class StarterStorylines : public StoryLeagueFixture {
protected:
    StarterStorylines()
    {
        // The starts in this file pass empty subject pairs, so finding the people and teams of a
        // story is left to this callback. It has to be in place before the first start.
        engine->subject_binder = storyline_binding_callback;
        engine->binder_database = &database;
        TEAM *rival = add_team("Chicago", "CHI", "Bears", LEAGUE_LEVEL_MAJOR);
        // Twelve players named NumberA to NumberL: i = 0 to 5 go to the top team, 6 to 9 to the
        // rival and 10 and 11 to the affiliate. The third argument is 1 for i = 0, 3, 6 and 9; for
        // the rest 2 + i % 8 stays within 2 to 9, for example 9 for i = 7 and 2 for i = 8.
        for (int i = 0; i < 12; ++i) {
            const int32_t team_id = i < 6 ? TOP_TEAM : i < 10 ? rival->team_id : AFFILIATE;
            PLAYER &made = add_player("Kid", ("Number" + std::string(1, static_cast<char>('A' + i))).c_str(),
                                      static_cast<uint8_t>(i % 3 == 0 ? 1 : 2 + i % 8), team_id);
            // Ages run from 20 to 42 in steps of two, so storylines for young and for old players
            // both find someone.
            made.age = static_cast<int16_t>(20 + 2 * i);
        }
        player->age = 31;
        auto made_manager = std::make_unique<COACH>();
        // Taken before the move, which leaves made_manager empty; the database owns the coach from
        // then on.
        COACH *skipper = made_manager.get();
        database.add_coach(std::move(made_manager));
        skipper->set_first_name(&database, "Skip");
        skipper->set_last_name(&database, "Walker");
        skipper->position = COACH_MANAGER;
        skipper->team_id = TOP_TEAM;
        skipper->league_id = LEAGUE_ID;
        // The link goes both ways: the coach holds the team's id and the team holds the coach's
        // id.
        top->manager = skipper->player_id;

        FOLDER folder;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and can't be
        // used in a constructor.
        EXPECT_TRUE(folder.set_from_existing_path(shipped_folder().c_str()));
        // The order counts here. The trace must go to the console before the import starts, the
        // capture must enclose the import alone, and the log is set back afterwards so that the
        // tests' own work doesn't run with these settings.
        init_program_log({false, true});
        get_storyline_trace_stream()->set_flags(DEBUG_TO_CONSOLE);
        testing::internal::CaptureStdout();
        engine->import_folder(folder);
        import_trace = testing::internal::GetCapturedStdout();
        init_program_log({});
    }

    // A subject or body that still holds a token, a placeholder, a variant
    // group or an error.
    static bool is_unfilled(const std::string &text)
    {
        // The check is plain and strict: a percent sign or square bracket meant as ordinary text
        // counts as unfilled too, so "up 10% this year" would be reported.
        return text.find("#Error") != std::string::npos || text.find('%') != std::string::npos
            || text.find('[') != std::string::npos || text.find('|') != std::string::npos;
    }
    // Gathers the offending texts of the messages from index first to the end, empty subjects and
    // bodies included. Returning the texts and not a count lets a failed comparison with an empty
    // vector print what went wrong.
    std::vector<std::string> unfilled_since(int32_t first)
    {
        std::vector<std::string> found;
        for (int32_t i = first; i < database.messages.count(); ++i) {
            MAIL_MESSAGE *message = database.messages.get(i);
            for (const std::string &text : {subject(message), body(message)})
                if (is_unfilled(text) || text.empty())
                    found.push_back(text);
        }
        return found;
    }

    // What the import wrote to standard output; the first test searches it and prints it on
    // failure.
    std::string import_trace;
};

// The counts of 10 files and 30 storylines are exact, so adding or removing shipped content means
// changing them here.
TEST_F(StarterStorylines, TheFilesAreWellFormedAndImportThirtyCleanStorylines)
{
    int files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(shipped_folder())) {
        // Anything lying directly in the folder is counted, not just XML files; subfolders are not
        // entered but count as one.
        ++files;
        // Without xmllint on the machine the syntax check is passed over and the import alone
        // judges the files. With --nonet it fetches nothing from the network.
        if (program_exists("xmllint")) {
            EXPECT_EQ(run_program({"xmllint", "--noout", "--nonet", entry.path().string()}), 0) << entry.path();
        }
    }
    EXPECT_EQ(files, 10);
    EXPECT_EQ(engine->storylines.count(), 30);
    EXPECT_EQ(import_trace.find("Unknown"), std::string::npos) << import_trace;
    EXPECT_EQ(import_trace.find("Disabled"), std::string::npos) << import_trace;

    int questions = 0;
    int random = 0;
    std::set<int32_t> events;
    for (int32_t i = 0; i < engine->storylines.count(); ++i) {
        const STORYLINE *storyline = engine->storylines.get(i);
        EXPECT_FALSE(storyline->has_errors) << storyline->id.c_str();
        // A storyline counts as random when it has no trigger events and a positive frequency. One
        // with events adds them to the set and is left out of the random count, whatever its
        // frequency.
        if (!storyline->trigger_events || storyline->trigger_events->empty())
            random += storyline->random_frequency > 0;
        else
            events.insert(storyline->trigger_events->begin(), storyline->trigger_events->end());
        for (int32_t a = 0; a < storyline->articles.count(); ++a) {
            std::vector<std::pair<int32_t, std::string>> choices;
            engine->get_reply_choices(storyline->id.c_str(), storyline->articles.get(a)->id, &choices);
            // An article is a question when it offers two or three replies. The choices vector is
            // new for each article, so replies of different articles can't add up.
            questions += choices.size() >= 2 && choices.size() <= 3;
        }
    }
    EXPECT_GE(questions, 5);
    EXPECT_GE(random, 10);
    // Every event the game's routines fire today.
    for (int code : {4, 5, 8, 10, 11, 13, 14, 16, 17, 25, 26, 32, 34, 38, 39, 40, 41, 42, 43, 44, 49, 50, 55, 56, 57,
                     58, 59, 60, 61, 62, 63, 64, 73, 74, 87, 88, 89, 90})
        EXPECT_TRUE(events.count(code)) << storyline_trigger_event_name(code);
}

TEST_F(StarterStorylines, EveryConsequenceIsUsedSomewhere)
{
    STORYLINE_CONSEQUENCES any;   // a field is set when some article sets it
    // Bits are OR-ed into this field below, so it has to start at zero.
    any.team_chemistry = 0;
    for (int32_t i = 0; i < engine->storylines.count(); ++i) {
        const STORYLINE *storyline = engine->storylines.get(i);
        for (int32_t a = 0; a < storyline->articles.count(); ++a) {
            // Null for an article without consequences.
            const STORYLINE_CONSEQUENCES *c = storyline->articles.get(a)->consequences.get();
            if (!c)
                continue;
            // Copies non-zero values only, so an article that leaves a field at zero can't wipe
            // out what an earlier one set. It is generic because the fields differ in type.
            const auto mark = [](auto *field, auto value) {
                if (value != 0)
                    *field = value;
            };
            mark(&any.retirement, c->retirement);
            mark(&any.injury, c->injury);
            mark(&any.injury_length, c->injury_length);
            mark(&any.career_ending_injury, c->career_ending_injury);
            mark(&any.morale_modifier, c->morale_modifier);
            mark(&any.suspension_games, c->suspension_games);
            mark(&any.talent_increase, c->talent_increase);
            mark(&any.talent_decrease, c->talent_decrease);
            mark(&any.local_popularity_modifier, c->local_popularity_modifier);
            mark(&any.national_popularity_modifier, c->national_popularity_modifier);
            mark(&any.weight_modifier, c->weight_modifier);
            mark(&any.fan_interest_modifier, c->fan_interest_modifier);
            mark(&any.fan_loyalty_modifier, c->fan_loyalty_modifier);
            mark(&any.market_size_modifier, c->market_size_modifier);
            any.team_focus_changes = any.team_focus_changes || c->team_focus_changes;
            any.placed_on_trading_block = any.placed_on_trading_block || c->placed_on_trading_block;
            any.released = any.released || c->released;
            any.waives_no_trade_clause = any.waives_no_trade_clause || c->waives_no_trade_clause;
            any.fine_player = any.fine_player || c->fine_player;
            // Values below zero must stay out: OR-ing in -1 would set all bits and the final check
            // for 3 could not hold. One article with 1 and another with 2 give 1 | 2 = 3.
            if (c->team_chemistry > 0)
                any.team_chemistry = static_cast<int8_t>(any.team_chemistry | c->team_chemistry);
            // The braced list needs a single member type, so a field of another type can't join it
            // and belongs with the mark calls above. The list is repeated in the final check, and
            // the two must be kept alike.
            for (auto field : {&STORYLINE_CONSEQUENCES::intelligence_modifier, &STORYLINE_CONSEQUENCES::leader_modifier,
                               &STORYLINE_CONSEQUENCES::work_ethic_modifier, &STORYLINE_CONSEQUENCES::greed_modifier,
                               &STORYLINE_CONSEQUENCES::loyalty_modifier,
                               &STORYLINE_CONSEQUENCES::play_for_winner_modifier,
                               &STORYLINE_CONSEQUENCES::speed_modifier, &STORYLINE_CONSEQUENCES::defense_modifier,
                               &STORYLINE_CONSEQUENCES::stamina_modifier, &STORYLINE_CONSEQUENCES::control_modifier,
                               &STORYLINE_CONSEQUENCES::movement_modifier, &STORYLINE_CONSEQUENCES::velocity_modifier,
                               &STORYLINE_CONSEQUENCES::contact_modifier, &STORYLINE_CONSEQUENCES::power_modifier,
                               &STORYLINE_CONSEQUENCES::eye_modifier})
                mark(&(any.*field), c->*field);
            if (c->injury_description.length() > 0)
                any.injury_description.set("used");
        }
    }
    EXPECT_TRUE(any.retirement && any.injury && any.injury_length && any.career_ending_injury);
    EXPECT_GT(any.injury_description.length(), 0);
    EXPECT_TRUE(any.morale_modifier && any.suspension_games && any.talent_increase && any.talent_decrease);
    EXPECT_TRUE(any.local_popularity_modifier && any.national_popularity_modifier && any.weight_modifier);
    EXPECT_TRUE(any.fan_interest_modifier && any.fan_loyalty_modifier && any.market_size_modifier);
    EXPECT_TRUE(any.team_focus_changes && any.placed_on_trading_block && any.released && any.waives_no_trade_clause
                && any.fine_player);
    EXPECT_EQ(any.team_chemistry, 3);   // both the good and the bad mood
    // Compared with zero and not tested for being positive, since a modifier may lower a value.
    for (auto field : {&STORYLINE_CONSEQUENCES::intelligence_modifier, &STORYLINE_CONSEQUENCES::leader_modifier,
                       &STORYLINE_CONSEQUENCES::work_ethic_modifier, &STORYLINE_CONSEQUENCES::greed_modifier,
                       &STORYLINE_CONSEQUENCES::loyalty_modifier, &STORYLINE_CONSEQUENCES::play_for_winner_modifier,
                       &STORYLINE_CONSEQUENCES::speed_modifier, &STORYLINE_CONSEQUENCES::defense_modifier,
                       &STORYLINE_CONSEQUENCES::stamina_modifier, &STORYLINE_CONSEQUENCES::control_modifier,
                       &STORYLINE_CONSEQUENCES::movement_modifier, &STORYLINE_CONSEQUENCES::velocity_modifier,
                       &STORYLINE_CONSEQUENCES::contact_modifier, &STORYLINE_CONSEQUENCES::power_modifier,
                       &STORYLINE_CONSEQUENCES::eye_modifier})
        EXPECT_NE(any.*field, 0);
}

// Forces the storylines one after another in the same league, answers an opening question if there
// is one, and drives the story to its end.
TEST_F(StarterStorylines, EachRunsToItsEndWithEveryTextFilled)
{
    std::vector<std::string> ids;
    for (int32_t i = 0; i < engine->storylines.count(); ++i)
        ids.emplace_back(engine->storylines.get(i)->id.c_str());
    for (const std::string &id : ids) {
        SCOPED_TRACE(id);
        // With the list emptied, index 0 below is the story just started.
        engine->ongoing_stories.clear();
        // Marks where this storyline's messages begin, so leftovers of the previous one are not
        // checked again.
        const int32_t first = database.messages.count();
        engine->forced_storyline = engine->get_storyline(id.c_str());
        engine->forced_start_bypass = true;
        STORYLINE_SUBJECT_PAIRS pairs{};
        ASSERT_TRUE(engine->start_storyline(0, &database, league, pairs));
        engine->forced_start_bypass = false;
        // A start may succeed and leave no ongoing story; the null is accepted below, but a
        // message must still have been published.
        ONGOING_STORY *story = engine->ongoing_stories.count() ? engine->ongoing_stories.get(0) : nullptr;
        if (story && story->is_waiting_for_reply) {
            std::vector<std::pair<int32_t, std::string>> choices;
            engine->get_reply_choices(id.c_str(), story->last_article_id, &choices);
            ASSERT_FALSE(choices.empty());
            // Pairs sort by their first member, so the reply with the lowest id is chosen whatever
            // order the engine lists them in.
            std::sort(choices.begin(), choices.end());
            ASSERT_TRUE(answer_storyline_question(&database, last_message(), choices[0].first));
        }
        proceed_all_to_end(&database);
        // The story is read through the pointer taken earlier, which relies on finished stories
        // staying in the list.
        EXPECT_TRUE(!story || story->finished);
        EXPECT_GT(database.messages.count(), first);
        EXPECT_EQ(unfilled_since(first), std::vector<std::string>());
    }
}

TEST_F(StarterStorylines, ASeasonOfRandomStartsEndsEveryStory)
{
    // The fixed seed makes the season's random starts the same on each run.
    set_game_random_seed(17);
    int started = 0;
    // A reference, so add_days at the end of the loop moves the world's own date.
    CALENDAR_DATE &today = database.world->current_date;
    for (int day = 0; day < 180; ++day) {
        STORYLINE_SUBJECT_PAIRS pairs{};
        started += engine->start_storyline(0, &database, league, pairs);
        int published = 0;
        while (engine->proceed_due_stories(today)) {
            engine->apply_storyline_consequences(&database);
            engine->create_storyline_msg(&database);
            // Allows at most one publication per ongoing story a day, and so also stops the loop
            // if a story kept coming due.
            ASSERT_LE(++published, engine->ongoing_stories.count());
        }
        today.add_days(1);
    }
    EXPECT_GT(started, 3);
    // Stories begun late in the 180 days may still have articles to come, so they are run out
    // before the check.
    proceed_all_to_end(&database);
    for (int32_t i = 0; i < engine->ongoing_stories.count(); ++i)
        EXPECT_TRUE(engine->ongoing_stories.get(i)->finished);
    EXPECT_EQ(unfilled_since(0), std::vector<std::string>());
}

}  // namespace
