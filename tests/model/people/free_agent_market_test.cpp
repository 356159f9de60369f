// free_agent_market_test.cpp - an offseason market of five free agents and
// four teams, one of them run by a human, over thirty daily passes: the
// answers, the outbid and reply letters, the signings with their history
// and transaction lines, every losing offer withdrawn, and the same log
// again from the same seed.
#include "model/people/player.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/links/news.h"
#include "model/people/contract_offer.h"
#include "platform/folder.h"
#include "support/contract_league.h"
#include "support/file_contents.h"
#include "utilities/game_random.h"
#include "utilities/txt_file_cache.h"

namespace {

// Passes run from day 0 to day 29. The two free agents expected to be still unsigned depend on
// this length, so a longer run may change the outcome.
constexpr int DAYS = 30;
constexpr int FREE_AGENTS = 5;
// Must match the place in the teams vector that the constructor marks as human; the schedule and
// the checks use the same index.
constexpr int HUMAN = 3;   // the team index of the human-run team

// The recorders below capture nothing, so they reach the running market's log through this
// pointer. It is null while no market exists, and only one market can be recorded at a time.
std::vector<std::string> *market_log = nullptr;

void note(const std::string &line)
{
    if (market_log)
        market_log->push_back(line);
}

std::string id_of(const PLAYER *player) { return player ? std::to_string(player->player_id) : "-"; }
std::string id_of(const TEAM *team) { return team ? std::to_string(team->team_id) : "-"; }

// These take the place of the news letters and write one log line each. The entries are matched to
// the link's members by position, so their order matters. The test counts lines by their opening
// words, so changing a text here changes what it finds.
const NEWS_CONTRACT_LINK RECORDERS = {
    [](CONTRACT_OFFER *, PLAYER *player, LEAGUE *, bool signed_now) {
        note("news " + id_of(player) + (signed_now ? " signed" : " offered"));
    },
    [](PLAYER *player, TEAM *team, LEAGUE *, CONTRACT_OFFER *offer) {
        note("reply " + id_of(player) + " to " + id_of(team) + " code " + std::to_string(offer->response));
    },
    [](PLAYER *player, TEAM *team, LEAGUE *, CONTRACT_OFFER *, CONTRACT_OFFER *) {
        note("outbid " + id_of(player) + " to " + id_of(team));
    },
    [](PLAYER *player, TEAM *team, LEAGUE *, CONTRACT_OFFER *) {
        note("thanks " + id_of(player) + " to " + id_of(team));
    },
    [](TEAM *team, PLAYER *player, TEAM *signing) {
        note("elsewhere " + id_of(player) + " to " + id_of(team) + " signed by " + id_of(signing));
    },
};

// The folder provider is a plain function with no object to ask, so the market's news folder is
// kept here. Each new market overwrites it with its own.
FOLDER &scratch_news()
{
    static FOLDER folder;
    return folder;
}

bool scratch_news_folder(TXT_FILE_FOLDER which, FOLDER *folder)
{
    // Indexed by the folder kind's numeric value, so the names must stay in the order of the
    // enumeration.
    static const char *const NAMES[] = {"leagues", "teams", "players"};
    *folder = scratch_news();
    // Works on the caller's copy, so the shared base folder stays where it is and the next call
    // starts from the same place.
    return folder->enter_subfolder(NAMES[static_cast<int>(which)], true);
}

// One team's offer on one day: years, and the offer's salary as a share of
// the player's plain demand towards the team.
struct SCHEDULED_OFFER {
    // Counted from 0, the first pass of the run.
    int day;
    // An index into the market's agents, not a player id; team is likewise an index into teams.
    int free_agent;
    int team;
    int years;
    // 1.0 offers the demand itself and 1.3 offers thirty percent more, subject to the salary floor
    // applied in submit.
    double share;
};

// Offers of one day are submitted in table order, all before any free agent decides that day. Both
// offers to free agent 4 on day 3 are therefore on the table at his first decision after them.
constexpr SCHEDULED_OFFER SCHEDULE[] = {
    {0, 0, 0, 3, 1.0},  {1, 0, 1, 3, 1.15}, {2, 0, 2, 3, 1.3},   // three teams bid up a star
    {0, 1, HUMAN, 2, 1.4}, {4, 1, 1, 2, 1.8},                    // the human team is outbid
    {0, 2, 2, 1, 1.0},                                          // one team only: he waits
    {0, 3, 1, 2, 1.2},  {2, 3, HUMAN, 2, 0.8},                   // the human team falls short
    {3, 4, 0, 2, 1.1},  {3, 4, 2, 2, 1.1},                       // two equal offers
};

// The market in a league of its own: the fixture's league in the
// offseason, two more teams and five free agents.
class MarketRun : public ContractFixture {
public:
    // Installs the globals the market writes through before any player or team is added. They
    // belong to the whole process, so two markets must not be alive at once; the destructor puts
    // them back.
    MarketRun()
    {
        scratch_news() = home.folder();
        EXPECT_TRUE(scratch_news().enter_subfolder("news", true));
        install_txt_file_folder_provider({scratch_news_folder});
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(500);
        news_contract_link = RECORDERS;
        market_log = &log;

        league->league_state = LEAGUE_STATE_OFFSEASON;
        // The order fixes the indices used by the schedule: the fixture's two teams are 0 and 1,
        // the added ones 2 and 3.
        teams = {team, other_team, add_team(league, 0, 0, "North"), add_team(league, 0, 0, "South")};
        teams[HUMAN]->human_team = 1;
        // All five get the fixture player's ratings, so they differ in age and character rather
        // than skill. Ages run from 26 to 30 and greed from 0 to 160 in steps of 40. The numbers
        // are fixed, so the outcome depends only on them and the seed.
        for (int i = 0; i < FREE_AGENTS; ++i) {
            PLAYER *agent = add_player("Agent", 6);
            agent->age = static_cast<int16_t>(26 + i);
            agent->personality_greed = static_cast<uint8_t>(40 * i);
            agent->personality_loyalty = 50;
            agent->hidden_number_1 = 2 * i;
            agent->hidden_number_2 = 3 + 7 * i;
            agent->hidden_number_3 = i;
            agent->batting_ratings = agent->true_batting_ratings = player->true_batting_ratings;
            agent->fielding_ratings = agent->true_fielding_ratings = player->true_fielding_ratings;
            agent->running_ratings = player->running_ratings;
            // The order matters: ratings are copied first, values are computed next, and only then
            // is the player released to the market.
            agent->compute_values();
            agent->make_free_agent();
            agents.push_back(agent);
        }
    }
    // Undoes the constructor in reverse. The log is a member of this object, so the global pointer
    // to it must be cleared before it goes, and the cache is dropped while the folder provider is
    // still installed.
    ~MarketRun() override
    {
        market_log = nullptr;
        news_contract_link = DEFAULT_NEWS_CONTRACT_LINK;
        app_state.txt_file_cache.reset();
        install_txt_file_folder_provider({});
    }
    // The test framework's base class leaves this pure virtual. An empty body lets a test create
    // the market as an ordinary local object, twice in one test.
    void TestBody() override {}

    void run()
    {
        // Seeded after the league is built, so random draws made during construction cannot shift
        // those of the daily passes.
        set_game_random_seed(2031);
        const CALENDAR_DATE start = loaded.world->current_date;
        for (int day = 0; day < DAYS; ++day) {
            // Each date is worked out from the starting date, so day 5 is start plus five whatever
            // the earlier passes did to the current date.
            loaded.world->current_date = start;
            loaded.world->current_date.add_days(day);
            for (const SCHEDULED_OFFER &scheduled : SCHEDULE)
                if (scheduled.day == day)
                    submit(scheduled);
            // The agents decide in a fixed order every day, signed ones included. They share one
            // random sequence, so another order could change the results.
            for (PLAYER *agent : agents) {
                // Taken before the decision, so the signing is logged once, on the day the flag
                // changes.
                const bool was_free = agent->free_agent;
                agent->decide_on_contract_offers(nullptr);
                note_answers(day, *agent);
                if (was_free && !agent->free_agent)
                    note("day " + std::to_string(day) + " signed " + id_of(agent) + " with " +
                         std::to_string(agent->team_id) + " for " + std::to_string(agent->contract.years) +
                         " years, " + std::to_string(agent->contract.get_total_value()));
            }
        }
        // The checks read the history and transaction files from disk, so lines still held in the
        // cache must be written out first.
        app_state.txt_file_cache->flush_txt_file_cache();
    }

    // Prices the offer from what this player demands of this team, fills in the team's draft offer
    // and submits it. The demand is asked again for each offer, so it reflects that day.
    void submit(const SCHEDULED_OFFER &scheduled)
    {
        PLAYER *agent = agents[scheduled.free_agent];
        TEAM *from = teams[scheduled.team];
        CONTRACT_OFFER demand;
        agent->get_contract_demand(from->team_id, &demand);
        bool created = false;
        CONTRACT_OFFER *offer = agent->get_draft_offer(CONTRACT_OFFER::KIND_NEW, from->team_id, &created);
        offer->is_major = 1;
        offer->years = static_cast<uint8_t>(scheduled.years);
        // The average demand counts as at least 600000. A demand of 500000 at share 1.3 gives
        // 780000, while one of 1000000 at share 1.15 gives 1150000.
        const int32_t salary = round_to_int(scheduled.share * std::max(demand.get_average_salary(), 600000));
        // Years past the contract's length are set to zero, so a draft holding older figures
        // cannot add to the total: three years fill entries 0 to 2.
        for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
            offer->salary[year] = year < scheduled.years ? salary : 0;
        agent->submit_contract_offer(offer);
        // The pointer is kept past the signing, when the player's own list is already empty. The
        // checks rely on the offer object still existing then.
        offers.push_back(offer);
        note("day " + std::to_string(scheduled.day) + " offer " + id_of(agent) + " from " + id_of(from) + " " +
             std::to_string(scheduled.years) + " x " + std::to_string(salary) + " (demand " +
             std::to_string(demand.get_average_salary()) + ")");
    }

    // Logs an answer only when its response, gap or withdrawal has changed since the last pass, so
    // thirty days of the same answer give one line.
    void note_answers(int day, const PLAYER &agent)
    {
        for (CONTRACT_OFFER *offer : offers) {
            if (offer->player_id != agent.player_id || !offer->answered)
                continue;
            const std::string state = std::to_string(offer->response) + "/" + std::to_string(offer->response_gap) +
                                      (offer->withdrawn ? " withdrawn" : "");
            // A first lookup creates an empty text. The state always contains a slash, so the
            // first answer differs from it and is logged.
            std::string &last = answers[offer];
            if (last != state) {
                last = state;
                note("day " + std::to_string(day) + " answer " + id_of(&agent) + " from " +
                     std::to_string(offer->contract_team_id) + ": " + state);
            }
        }
    }

    std::string history_of(const PLAYER &agent) { return text_file(TXT_FILE_PLAYER_HISTORY, agent.player_id); }
    std::string transactions_of(const TEAM &from) { return text_file(TXT_FILE_TEAM_ALL_TRANSACTIONS, from.team_id); }

    // Gives an empty text if the file has no name or its folder cannot be entered, so a search in
    // it fails with the empty text shown.
    std::string text_file(int32_t type, int32_t owner)
    {
        char name[TXT_FILE_NAME_SIZE];
        TXT_FILE_FOLDER which;
        FOLDER folder;
        if (!get_txt_file_name(type, owner, 0, name, &which) || !scratch_news_folder(which, &folder))
            return "";
        return file_text(folder.native_path(name));
    }

    std::vector<TEAM *> teams;
    std::vector<PLAYER *> agents;
    // Holds each submitted offer, withdrawn ones too, unlike a player's own list.
    std::vector<CONTRACT_OFFER *> offers;
    std::map<const CONTRACT_OFFER *, std::string> answers;
    std::vector<std::string> log;
};

// The search may only match at position 0, so the text counts as a prefix and not when it appears
// later in a line.
int count_starting(const std::vector<std::string> &log, const std::string &start)
{
    int count = 0;
    for (const std::string &line : log)
        count += line.rfind(start, 0) == 0 ? 1 : 0;
    return count;
}

std::string joined(const std::vector<std::string> &log)
{
    std::ostringstream text;
    for (const std::string &line : log)
        text << line << "\n";
    return text.str();
}

} // namespace

TEST(FreeAgentMarket, ThirtyDaysOfOffersAnswersAndSignings)
{
    // Declared outside the block so that it outlives the first market. That market must be gone
    // before the second is built, or its destructor would clear the globals the second one is
    // using.
    std::vector<std::string> first_log;
    {
        MarketRun market;
        market.run();
        const std::vector<std::string> &log = market.log;
        const std::string all = joined(log);
        // Attaches the whole log to any failure in this block, which shows the day an outcome
        // changed.
        SCOPED_TRACE(all);

        // The human team hears once that it was outbid, and gets its reply
        // when it falls short of another team's offer.
        EXPECT_EQ(1, count_starting(log, "outbid " + id_of(market.agents[1]) + " to " + id_of(market.teams[HUMAN])));
        // Together with the check before it, this shows that no other team received such a letter,
        // though computer teams are outbid too.
        EXPECT_EQ(1, count_starting(log, "outbid "));
        EXPECT_EQ(1, count_starting(log, "reply " + id_of(market.agents[3]) + " to " + id_of(market.teams[HUMAN])
                                             + " code 2"));

        // Three sign. The star whose best offer drove off the other computer
        // teams is left with one suitor and, like the free agent who only
        // ever had one, takes more than a month.
        for (int i : {0, 2}) {
            const PLAYER *agent = market.agents[i];
            EXPECT_TRUE(agent->free_agent) << "free agent " << i;
            ASSERT_EQ(1u, agent->offers.size()) << "free agent " << i;
            EXPECT_EQ(agent->offers[0]->offer_id, agent->best_contract_offer_id);
            EXPECT_EQ(1, agent->offers[0]->response);
        }
        // The star has not signed, yet his other two offers must already be withdrawn, leaving
        // just the one in his list.
        for (const CONTRACT_OFFER *offer : market.offers) {
            if (offer->player_id == market.agents[0]->player_id && offer != market.agents[0]->offers[0]) {
                EXPECT_TRUE(offer->withdrawn);
            }
        }
        for (int i : {1, 3, 4}) {
            PLAYER *agent = market.agents[i];
            ASSERT_FALSE(agent->free_agent) << "free agent " << i;
            const TEAM *signer = nullptr;
            for (const TEAM *candidate : market.teams)
                if (candidate->team_id == agent->team_id)
                    signer = candidate;
            // Stops here if the player's team is none of the four, since the checks below read the
            // signer.
            ASSERT_NE(nullptr, signer);
            EXPECT_FALSE(signer->human_team) << "the human team never wins in this market";
            EXPECT_TRUE(agent->offers.empty());
            EXPECT_EQ(0, agent->best_contract_offer_id);
            EXPECT_EQ(1, agent->signed_major_contract);
            for (const CONTRACT_OFFER *offer : market.offers) {
                if (offer->player_id != agent->player_id)
                    continue;
                // Holds for the winning offer as well: once signed, it is no longer open.
                EXPECT_TRUE(offer->withdrawn) << "an offer of team " << offer->contract_team_id;
                // Every other team that had offered is told.
                if (offer->contract_team_id != signer->team_id) {
                    EXPECT_EQ(1, count_starting(log, "elsewhere " + id_of(agent) + " to "
                                                         + std::to_string(offer->contract_team_id) + " signed by "
                                                         + id_of(signer)));
                }
            }

            const std::string history = market.history_of(*agent);
            const std::string years = std::to_string(agent->contract.years);
            const std::string money = app_state.database->format_money(agent->contract.get_total_value()).c_str();
            const std::string team_name = signer->get_name(true).c_str();
            EXPECT_NE(history.find("[G]Signed a " + years + "-year contract worth a total of " + money + " with the "
                                   + team_name + " organization."),
                      std::string::npos)
                << history;
            // The position reads SS because the agents were added with position 6.
            const std::string transactions = market.transactions_of(*signer);
            EXPECT_NE(transactions.find("Signed free agent SS " + std::string(agent->get_html_link().c_str()) + " to a "
                                        + years + "-year contract worth a total of " + money + "."),
                      std::string::npos)
                << transactions;
        }
        first_log = log;
    }
    MarketRun again;
    again.run();
    // Compares ids, days, money and order all at once, so the second league must also hand out the
    // same ids as the first.
    EXPECT_EQ(joined(first_log), joined(again.log));
}
