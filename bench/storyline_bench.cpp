// storyline_bench.cpp - storyline starts on the day benches' world of
// 10,000 players with 200 storylines: a trigger event, in milliseconds per
// call (target under 2), and a day's random starts (each of the 30 leagues
// tried at one in ten) beside the players' daily update of the same day, as
// a share of the two (target under 5 % of a day step, whose games come on
// top of the update, so the share printed here is an upper bound), and the
// day's publishing of 500 running stories (target under 2 ms a day).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_world.h"
#include "model/links/news.h"
#include "news/storylines/storyline_binding.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_running.h"
#include "news/storylines/storyline_start.h"
#include "news/storylines/storyline_vocabulary.h"
#include "utilities/game_random.h"

namespace {

// The bindings tried, to show how many storylines a start examines.
int binder_calls = 0;
bool counting_binder(DATABASE *database, const std::vector<STORYLINE_DATA_OBJECT> &objects,
                     STORYLINE_SUBJECT_SLOTS *slots, bool forcing)
{
    ++binder_calls;
    return storyline_binding_callback(database, objects, slots, forcing);
}

constexpr int PLAYER_COUNT = 10000;
constexpr int STORYLINE_COUNT = 200;

using TYPE = STORYLINE_DATA_OBJECT_TYPE;

STORYLINE_DATA_OBJECT data_object(TYPE type, const char *condition = nullptr, int16_t argument = 0)
{
    STORYLINE_DATA_OBJECT object;
    object.type = type;
    if (condition)
        object.conditions.push_back(
            {storyline_condition_from_name(condition, STORYLINE_CONDITION_CONTEXT::PLAYER), argument});
    return object;
}

// Half the storylines answer trigger events (spread over the fired codes),
// half start at random with frequencies from rare to always. Each names a
// player and his team mate or an opponent, with an age condition, and has a
// first article and its follower.
class STORYLINE_WORLD : public BENCH_WORLD {
public:
    STORYLINE_WORLD() : BENCH_WORLD(PLAYER_COUNT, LEAGUE_STATE_REGULAR_SEASON)
    {
        int p = 0;
        for (PLAYER *player : database.active_players) {
            player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1993 + p % 18), CALENDAR_DAY(4));
            player->update_age(database.world->current_date);
            TEAM *team = database.get_team(player->team_id);
            for (int32_t &slot : team->roster.edit()) {
                if (slot == 0) {
                    slot = player->player_id;
                    break;
                }
            }
            ++p;
        }
        auto made = std::make_unique<STORYLINE_ENGINE>(&database);
        made->subject_binder = counting_binder;
        made->binder_database = &database;
        engine = made.get();
        database.storyline_engine = std::move(made);
        for (int s = 0; s < STORYLINE_COUNT; ++s)
            add_storyline(s);
        // The day's update stands for the day step; its quiet path keeps the share an upper bound.
        database.world->injuries_enabled = 0;
        database.world->drug_suspensions_enabled = 0;
        set_game_random_seed(29);
    }

    void add_storyline(int s)
    {
        auto storyline = std::make_unique<STORYLINE>();
        storyline->id.set(("bench_" + std::to_string(s)).c_str());
        if (s % 2 == 0)
            storyline->trigger_events = std::vector<int32_t>{FIRED[(s / 2) % FIRED_COUNT]};
        storyline->random_frequency = 1 + (s * 97) % 10000;
        storyline->data_objects.push_back(data_object(TYPE::PLAYER, "person_age_min", static_cast<int16_t>(20 + s % 15)));
        storyline->data_objects.push_back(data_object(s % 3 == 0 ? TYPE::NON_TEAM_MATE : TYPE::TEAM_MATE));
        for (int32_t id : {1, 2}) {
            auto article = std::make_unique<STORYLINE_ARTICLE>();
            article->id = id;
            if (id == 2)
                article->previous_ids = {1};
            article->wait_days_min = 1;
            article->wait_days_max = 4;
            article->set_subject("[%player] in the news");
            article->set_text("A [big|huge] story about [%player].");
            storyline->articles.add(std::move(article));
        }
        engine->storylines.add(std::move(storyline));
    }

    STORYLINE_ENGINE *engine = nullptr;
    static constexpr int32_t FIRED[] = {4, 5, 16, 32, 38, 40, 42, 43, 46, 49, 50, 56, 58, 87};
    static constexpr int FIRED_COUNT = static_cast<int>(sizeof FIRED / sizeof FIRED[0]);
};

void BM_TriggerEvent(benchmark::State &state)
{
    STORYLINE_WORLD bench;
    LEAGUE *league = bench.database.world->leagues.get(0);
    PLAYER *player = bench.database.active_players[0];
    TEAM *team = bench.database.get_team(player->team_id);
    int call = 0;
    double elapsed_ms = 0;
    int started = 0;
    for (auto _ : state) {
        const auto event = static_cast<STORYLINE_TRIGGER_EVENT>(STORYLINE_WORLD::FIRED[call++ % STORYLINE_WORLD::FIRED_COUNT]);
        const auto start = std::chrono::steady_clock::now();
        started += trigger_storyline_event(event, &bench.database, league,
                                           storyline_subject(player, TYPE::PLAYER), storyline_subject(team, TYPE::TEAM),
                                           {});
        elapsed_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (bench.engine->ongoing_stories.count() > 500) {
            state.PauseTiming();
            bench.engine->clear_ongoing_stories();
            state.ResumeTiming();
        }
    }
    const double calls = static_cast<double>(state.iterations());
    state.counters["ms_per_trigger"] = calls > 0 ? elapsed_ms / calls : 0;
    state.counters["started_share"] = calls > 0 ? started / calls : 0;
}
BENCHMARK(BM_TriggerEvent)->Unit(benchmark::kMicrosecond);

void BM_RandomStartsOfADay(benchmark::State &state)
{
    STORYLINE_WORLD bench;
    WORLD &world = *bench.database.world;
    double storyline_ms = 0;
    double update_ms = 0;
    binder_calls = 0;
    int starts = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int32_t l = 0; l < world.leagues.count(); ++l) {
            // The day step's one chance in ten for each league.
            if (static_cast<int>(game_random_unit() * 100) < 10) {
                starts += bench.engine->start_storyline(0, &bench.database, world.leagues.get(l), STORYLINE_SUBJECT_PAIRS{});
            }
        }
        storyline_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        for (PLAYER *player : bench.database.active_players)
            player->daily_update();
        update_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (bench.engine->ongoing_stories.count() > 500) {
            state.PauseTiming();
            bench.engine->clear_ongoing_stories();
            state.ResumeTiming();
        }
    }
    const double days = static_cast<double>(state.iterations());
    state.counters["storyline_ms_per_day"] = days > 0 ? storyline_ms / days : 0;
    state.counters["daily_update_ms_per_day"] = days > 0 ? update_ms / days : 0;
    state.counters["starts_per_day"] = days > 0 ? starts / days : 0;
    state.counters["bindings_per_day"] = days > 0 ? binder_calls / days : 0;
    state.counters["storyline_share_pct"] = update_ms > 0 ? 100.0 * storyline_ms / (storyline_ms + update_ms) : 0;
}
BENCHMARK(BM_RandomStartsOfADay)->Unit(benchmark::kMillisecond);

// 500 stories of one storyline whose articles 2 and 3 follow each other
// for ever, one to four days apart, each about a player and his team mate:
// every day about a fifth of them publish (consequences and news message).
void BM_DailyProceedOf500Stories(benchmark::State &state)
{
    constexpr int STORIES = 500;
    STORYLINE_WORLD bench;
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id.set("bench_running");
    for (int32_t id : {1, 2, 3}) {
        auto article = std::make_unique<STORYLINE_ARTICLE>();
        article->id = id;
        article->previous_ids = id == 1 ? std::vector<int32_t>{} : id == 2 ? std::vector<int32_t>{1, 3}
                                                                             : std::vector<int32_t>{2};
        article->wait_days_min = 1;
        article->wait_days_max = 4;
        article->set_subject("[%personname f l] in the [news|papers]");
        article->set_text("A story about [%personname f l] and [%personname f l#2].");
        article->consequences = std::make_unique<STORYLINE_CONSEQUENCES>();
        article->consequences->morale_modifier = 1;
        storyline->articles.add(std::move(article));
    }
    bench.engine->storylines.add(std::move(storyline));
    WORLD &world = *bench.database.world;
    CALENDAR_DATE day = world.current_date;
    const std::vector<PLAYER *> &players = bench.database.active_players;
    for (int i = 0; i < STORIES; ++i) {
        auto story = std::make_unique<ONGOING_STORY>();
        story->story_number = ++bench.engine->story_counter;
        story->storyline_id.set("bench_running");
        story->last_article_id = 1;
        story->next_article_id = 2;
        story->next_article_date = day;
        story->next_article_date.add_days(i % 4);
        PLAYER *player = players[static_cast<size_t>(i) * 17 % players.size()];
        PLAYER *mate = players[(static_cast<size_t>(i) * 17 + 1) % players.size()];
        story->subjects[0] = {world.leagues.get(0), TYPE::LEAGUE, world.leagues.get(0)->league_id};
        story->subjects[1] = {static_cast<PERSON *>(player), TYPE::PLAYER, player->player_id};
        story->subjects[2] = {static_cast<PERSON *>(mate), TYPE::TEAM_MATE, mate->player_id};
        if (TEAM *team = bench.database.get_team(player->team_id))
            story->subjects[3] = {team, TYPE::TEAM, team->team_id};
        bench.engine->ongoing_stories.add(std::move(story));
    }
    double elapsed_ms = 0;
    int published = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        while (bench.engine->proceed_due_stories(day)) {
            bench.engine->apply_storyline_consequences(&bench.database);
            bench.engine->create_storyline_msg(&bench.database);
            ++published;
        }
        elapsed_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        day.add_days(1);
        if (bench.database.messages.count() > 20000) {
            state.PauseTiming();
            bench.database.messages.clear();
            state.ResumeTiming();
        }
    }
    const double days = static_cast<double>(state.iterations());
    state.counters["proceed_ms_per_day"] = days > 0 ? elapsed_ms / days : 0;
    state.counters["published_per_day"] = days > 0 ? published / days : 0;
}
BENCHMARK(BM_DailyProceedOf500Stories)->Unit(benchmark::kMillisecond);

}   // namespace
