// mailbox_bench.cpp - a league of 50,000 messages posted to three human
// managers: a manager's mailbox and a league's news list (each meant to stay
// under 20 ms), and the load of messages.dat without the texts (under
// 200 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "support/scratch_home.h"

namespace {

// Fills one in-memory league with generated messages and times two mailbox queries and the reading
// of the messages file against it. mail_league() builds the fixture on its first call, before the
// caller's timed loop, and all three benchmarks share it. The queries read the fixture's database
// directly, while the file benchmark first saves the messages and then loads them into a second
// database, leaving the shared one as it was.
constexpr int MESSAGE_COUNT = 50000;
constexpr int TEAM_COUNT = 30;
constexpr int PLAYER_COUNT = 1200;
constexpr int LEAGUE_COUNT = 2;

// Thirty teams in two leagues, a player pool, three managers of league 1
// at levels 1, 3 and 5; messages mix personal mail, team news and league
// news over three seasons, the texts never written.
class MAIL_LEAGUE {
public:
    MAIL_LEAGUE() : database("Mailbox.lg")
    {
        // The scratch home is set up before a path under $SAVEDGAMES is made, so the league folder
        // lies in it.
        use_scratch_home();
        database.league_folder = std::make_unique<FOLDER>();
        if (!database.league_folder->set_path("$SAVEDGAMES/Mailbox.lg", true))
            std::abort();
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        for (int t = 0; t < TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            // The leagues alternate: the first team is in league 1, the second in league 2. The
            // code below counts on team ids running from 1 in this order.
            team->league_id = 1 + t % LEAGUE_COUNT;
            database.add_team(std::move(team));
        }
        for (int p = 0; p < PLAYER_COUNT; ++p) {
            auto player = std::make_unique<PLAYER>();
            player->team_id = 1 + p % TEAM_COUNT;
            player->organization_id = player->team_id;
            // The two % work from left to right and give the league of the player's own team:
            // player 31 is on team 2, and 31 % 30 % 2 = 1 makes it league 2.
            player->league_id = 1 + p % TEAM_COUNT % LEAGUE_COUNT;
            database.add_player(std::move(player));
        }
        const int32_t levels[] = {1, 3, 5};
        for (int m = 0; m < 3; ++m) {
            auto manager = std::make_unique<HUMAN_MANAGER>();
            // Gives teams 1, 3 and 5, which the alternation above put in league 1.
            manager->team_id = 1 + 2 * m;   // teams of league 1
            manager->organization_id = manager->team_id;
            manager->league_id = 1;
            manager->news_scope = levels[m];
            database.add_human_manager(std::move(manager));
        }
        app_state.database = &database;
        // Posted last, when the teams, players and managers that the messages name by id are in
        // place.
        for (int i = 0; i < MESSAGE_COUNT; ++i)
            database.post_message(make_message(i), false);
    }
    // The fixture is static and ends at program exit; the global pointer is cleared before the
    // database member goes.
    ~MAIL_LEAGUE() { app_state.database = nullptr; }
    MAIL_LEAGUE(const MAIL_LEAGUE &) = delete;
    MAIL_LEAGUE &operator=(const MAIL_LEAGUE &) = delete;

    DATABASE database;

private:
    // Everything follows from the seed, so each run measures the same messages. Seed 20, for
    // example, is priority 3, news type 2 and personal mail to manager 1 + 20 / 10 % 3 = 3.
    static std::unique_ptr<MAIL_MESSAGE> make_message(int seed)
    {
        auto message = std::make_unique<MAIL_MESSAGE>();
        // Days stop at 28, so every month and year drawn here gives a real date.
        message->date.set_date_time(CALENDAR_MONTH(1 + seed % 12), CALENDAR_YEAR(2029 + seed % 3),
                                    CALENDAR_DAY(1 + seed % 28), seed % 24, 0, 0);
        message->priority = static_cast<uint8_t>(1 + seed % 3);
        message->news_type = seed % 9;
        message->set_subject("A message");
        // One message in ten, 5,000 in all, is personal; the other 45,000 name a player, a team
        // and a league.
        if (seed % 10 == 0) {
            message->addressee_id = 1 + seed / 10 % 3;   // personal mail
        } else {
            message->delivery = 3;
            // The three ids agree with each other, because 1,200 is a multiple of 30 and 30 of 2:
            // seed 31 names player 32, his team 2 and that team's league 2.
            message->add_player_id(1 + seed % PLAYER_COUNT);
            message->add_team_id(1 + seed % TEAM_COUNT);
            message->add_league_id(1 + seed % LEAGUE_COUNT);
        }
        return message;
    }
};

MAIL_LEAGUE &mail_league()
{
    static MAIL_LEAGUE league;
    return league;
}

void BM_ManagerMailbox(benchmark::State &state)
{
    MAIL_LEAGUE &fixture = mail_league();
    // One list serves every round, so the counter after the loop shows what the last query left in
    // it.
    PTRARRAY list;
    for (auto _ : state) {
        get_manager_messages(fixture.database, &list, MESSAGE_FILTER_ALL, false, static_cast<int32_t>(state.range(0)));
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["listed"] = list.count();
    state.counters["entries"] = fixture.database.message_recipients.count();
}
BENCHMARK(BM_ManagerMailbox)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_LeagueNews(benchmark::State &state)
{
    MAIL_LEAGUE &fixture = mail_league();
    PTRARRAY list;
    for (auto _ : state) {
        get_league_messages(fixture.database, MESSAGE_FILTER_ALL, &list, 1);
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["listed"] = list.count();
}
BENCHMARK(BM_LeagueNews)->Unit(benchmark::kMillisecond);

// messages.dat as the save writes it, read back; no text file is opened.
void BM_LoadMessagesFile(benchmark::State &state)
{
    MAIL_LEAGUE &fixture = mail_league();
    // Written before the timing starts, so only the read is measured.
    if (!fixture.database.save_messages_into(*fixture.database.league_folder, nullptr))
        std::abort();
    DATABASE reader("Mailbox.lg");
    // The reader gets its own FOLDER object for the same folder, as each database owns the one it
    // holds.
    reader.league_folder = std::make_unique<FOLDER>(*fixture.database.league_folder);
    for (auto _ : state) {
        if (!reader.load_messages())
            std::abort();
        benchmark::DoNotOptimize(reader.messages.count());
    }
    state.counters["messages"] = reader.messages.count();
    state.counters["entries"] = reader.message_recipients.count();
}
BENCHMARK(BM_LoadMessagesFile)->Unit(benchmark::kMillisecond);

}   // namespace
