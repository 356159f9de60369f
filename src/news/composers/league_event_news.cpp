// league_event_news.cpp - the announcements of the league's calendar.
#include "news/composers/league_event_news.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"

namespace {

// Category 80 words the subject of each message built by make_event_message. Category 142 is the
// body of the All-Star news, which needs other arguments than the rest.
constexpr int32_t CATEGORY_EVENT_SUBJECT = 80;
constexpr int32_t CATEGORY_ALLSTAR_ROSTERS = 142;
constexpr uint8_t EVENT_PRIORITY = 1;
constexpr int FIRST_PICKS = 5;
// random_list draws LIST_LINES players from at most LIST_CANDIDATES. With fifteen candidates, five
// good players stay unnamed on each run.
constexpr int LIST_CANDIDATES = 15;
constexpr int LIST_LINES = 10;

// The values serve both as the event_type passed in and as the index into EVENT_ROWS. A new event
// therefore needs a row at the same position, and the range check in send_league_event_message
// must cover it.
enum EVENT : int32_t {
    EVENT_INAUGURAL_DRAFT = 1,
    EVENT_FIRST_YEAR_DRAFT = 2,
    EVENT_DRAFT_POOL = 3,
    EVENT_RULE5_DRAFT = 4,
    EVENT_TRADE_DEADLINE = 5,
    EVENT_PROTECTION_LISTS = 6,
    EVENT_EXPANSION_DRAFT = 7,
    EVENT_ARBITRATION_HEARINGS = 8,
    EVENT_ROSTER_EXPANSION = 9,
    EVENT_PRESEASON = 10,
    EVENT_SPRING_TRAINING = 11,
    EVENT_OPENING_DAY = 12,
    EVENT_REGULAR_SEASON_ENDS = 13,
    EVENT_ALLSTAR_ROSTERS = 14,
    EVENT_PLAYOFFS = 15,
    EVENT_OFFSEASON = 16,
    EVENT_FREE_AGENTS_FILE = 17,
    EVENT_WINTER_MEETINGS_START = 18,
    EVENT_WINTER_MEETINGS_END = 19,
};

// The title goes into the subject and body_category selects the body text. The appended text is
// joined to the finished body as it stands, so it is not filled with arguments.
struct EVENT_ROW {
    const char *title;
    int32_t body_category;
    const char *appended;
};

// By event type; index 0 is unused.
const EVENT_ROW EVENT_ROWS[] = {
    {nullptr, 0, ""},
    {"Inaugural Draft", 62, ""},
    {"First-Year Player Draft", 63, ""},
    {"Draft Pool Revealed", 64, ""},
    {"Rule 5 Draft", 65, ""},
    {"Trade Deadline", 66, ""},
    {"Protections lists for Expansion Draft must be submitted", 383, ""},
    {"Expansion Draft", 384, ""},
    {"Arbitration Hearings", 69, ""},
    {"Roster Expansion", 70, ""},
    {"Pre-Season Begins", 71,
     "\n\nPlease don't forget to set your scouting budget and player development budget during the pre-season!"},
    {"Spring Training Begins", 72, ""},
    {"Opening Day", 73, ""},
    {"Regular Season ends", 74, ""},
    {"The All-Star Game Rosters Have Been Announced", CATEGORY_ALLSTAR_ROSTERS, ""},
    {"Playoffs begin", 75, ""},
    {"The Offseason Begins", 76,
     "\n\nYou may now manually select the league award winners, the option is available in the league menu. If you "
     "want the AI to select the awards, simply ignore the option."},
    {"Free Agents File", 77, ""},
    {"Winter Meetings Begin", 78, ""},
    {"Winter Meetings End", 79, ""},
};

// A null team gives an empty string, so a database lookup can be passed straight in without a
// check.
std::string team_link(const TEAM *team, bool with_nickname)
{
    return team ? team->get_html_link(with_nickname).c_str() : "";
}

// The first five clubs of round 1, after the pool is rebuilt.
std::string first_picks_list(const DATABASE &database, DRAFT &draft, bool with_nickname)
{
    // This changes the draft itself, not a copy. Callers that read or sort the pool must do so
    // after this call.
    draft.make_player_pool();
    std::string list;
    // Each pick number is searched for in the whole array, so the picks need not be stored in
    // order. With five clubs found the text reads "A, B, C, D and E".
    for (int p = 1; p <= FIRST_PICKS; ++p) {
        const TEAM *team = nullptr;
        for (int32_t i = 0; i < draft.picks.count() && !team; ++i) {
            const DRAFT_PICK *pick = draft.picks.get(i);
            if (pick && pick->round == 1 && pick->pick == p)
                team = database.get_team(pick->team_id);
        }
        if (!team)
            continue;
        if (p == FIRST_PICKS)
            list += " and ";
        else if (p != 1)
            list += ", ";
        list += team_link(team, with_nickname);
    }
    return list;
}

// Ten lines drawn at random from the first fifteen players, each named once.
template <typename LINE>
std::string random_list(const std::vector<PLAYER *> &ranked, LINE line)
{
    // The best players are copied so that the erasing below leaves the ranked list whole. The
    // minimum keeps the end iterator inside a list of fewer than fifteen.
    std::vector<PLAYER *> candidates(ranked.begin(),
                                     ranked.begin() + std::min<size_t>(ranked.size(), LIST_CANDIDATES));
    std::string list;
    for (int n = 1; n <= LIST_LINES && !candidates.empty(); ++n) {
        const int count = static_cast<int>(candidates.size());
        // The draw is turned into 1..count, capped, and brought back to an index. With 15
        // candidates a draw of 0.5 gives 7 + 1 = 8, so index 7; a draw of exactly 1.0 would give
        // 16, which the cap turns into 15, so index 14.
        const int index = std::min(static_cast<int>(game_random_unit() * count) + 1, count) - 1;
        list += "(nl)" + std::to_string(n) + ". " + line(*candidates[static_cast<size_t>(index)]);
        // Removing the drawn player prevents a second mention. It also ends the loop early on a
        // short list: four candidates give four lines.
        candidates.erase(candidates.begin() + index);
    }
    return list;
}

// Shared by both player lists; prospect_list adds its school phrase behind these words.
std::string player_words(const PLAYER &player)
{
    return std::string(player.get_link_tag(true).c_str()) + ", " + std::to_string(player.age) + " year-old "
           + get_position_player_text(false, player.get_position_or_role(), false).c_str();
}

// Null entries are dropped, so the result can be shorter than the list and its players can be
// dereferenced without a check.
std::vector<PLAYER *> players_of(const PTRARRAY &list)
{
    std::vector<PLAYER *> players;
    for (int32_t i = 0; i < list.count(); ++i)
        if (PLAYER *player = list.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

// The list's players, highest rating first; equal ratings keep the list's
// order, or go by the higher id. A rating computes his values, so each is
// asked once rather than at every comparison of the sort.
std::vector<PLAYER *> ranked_by_rating(const PTRARRAY &list, int32_t league_id, bool current, bool ties_by_id)
{
    struct RATED {
        int rating;
        PLAYER *player;
    };
    std::vector<RATED> rated;
    rated.reserve(static_cast<size_t>(list.count()));
    for (PLAYER *player : players_of(list))
        rated.push_back({current ? player->get_current_ability_rating(league_id)
                                 : player->get_potential_ability_rating(league_id),
                         player});
    // For equal ratings without ties_by_id the comparison is false both ways, and the stable sort
    // then keeps their order. Two players rated 60 with ids 12 and 40 stay as listed, or come out
    // as 40, 12 when ties go by id.
    std::stable_sort(rated.begin(), rated.end(), [ties_by_id](const RATED &a, const RATED &b) {
        if (a.rating != b.rating)
            return a.rating > b.rating;
        return ties_by_id && a.player->player_id > b.player->player_id;
    });
    std::vector<PLAYER *> ranked;
    ranked.reserve(rated.size());
    for (const RATED &entry : rated)
        ranked.push_back(entry.player);
    return ranked;
}

// The first-year draft's pool sorted in place by potential, ten of its best
// fifteen drawn.
std::string prospect_list(LEAGUE &league)
{
    DRAFT &draft = league.first_year_player_draft;
    const std::vector<PLAYER *> ranked = ranked_by_rating(draft.pool, league.league_id, false, true);
    // The ranking has to be finished before the pool is emptied, because it is the only source for
    // refilling it. Null entries of the old pool do not come back.
    draft.pool.clear_elements();
    for (PLAYER *player : ranked)
        draft.pool.add(player);
    return random_list(ranked, [](const PLAYER &player) {
        return player_words(player) + (player.college ? " out of college." : " out of high-school.");
    });
}

std::string free_agent_list(LEAGUE &league)
{
    // The agents are gathered in a local array, so unlike the draft pool nothing of the league is
    // reordered. They are ranked by current ability, the prospects by potential.
    PTRARRAY agents;
    league.get_free_agents(&agents);
    return random_list(ranked_by_rating(agents, league.league_id, true, false), player_words);
}

// "a, b and c" of the items.
std::string sentence_list(const std::vector<std::string> &items)
{
    std::string list;
    for (size_t i = 0; i < items.size(); ++i) {
        // The separator is chosen by position: two items give "a and b", a single item stands
        // alone, and no items give an empty string.
        if (i > 0)
            list += i + 1 == items.size() ? " and " : ", ";
        list += items[i];
    }
    return list;
}

// The names are plain text, not links. Only teams still flagged as expansion teams are listed.
std::string expansion_team_list(const LEAGUE &league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    std::vector<std::string> names;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (const TEAM *team = teams.get_as<TEAM>(i); team && team->expansion_team)
            names.emplace_back(team->get_name(true).c_str());
    return sentence_list(names);
}

std::string opening_games(const DATABASE &database, const LEAGUE &league)
{
    std::string text = "(nl)";
    if (!database.world)
        return text;
    PTRARRAY games;
    // The date is the world's current one, not one kept by the league, so the list shows the games
    // of the day on which the event is sent.
    database.world->get_scheduled_games_on_date(&games, league.league_id, database.world->current_date);
    for (int32_t i = 0; i < games.count(); ++i) {
        const SCHEDULED_GAME *game = games.get_as<SCHEDULED_GAME>(i);
        if (!game)
            continue;
        text += team_link(database.get_team(game->away_team), true) + " @ "
                + team_link(database.get_team(game->home_team), true) + "(nl)";
    }
    return text;
}

// Slots 0 and 1 are the two sides of a pairing. Either may resolve to null, which the list
// functions handle. The wild-card flag is only there for the call; its value is not read.
std::vector<PLAYOFF_PAIR> first_round_pairs(const LEAGUE &league)
{
    std::vector<PLAYOFF_PAIR> pairs;
    for (int32_t pair = 0; pair < league.count_first_round_pairs(); ++pair) {
        bool wild_card = false;
        const TEAM *first = league.resolve_first_round_slot(pair, 0, &wild_card);
        pairs.push_back({first, league.resolve_first_round_slot(pair, 1, &wild_card)});
    }
    return pairs;
}

// Builds everything but the body. The caller owns the message, sets the body and moves it into
// post_composed_message. The arbitration notice comes through here too, so it shares the sender,
// priority and subject wording.
std::unique_ptr<MAIL_MESSAGE> make_event_message(const DATABASE &database, const LEAGUE &league,
                                                 int32_t addressee, const char *title)
{
    auto message = make_message(database, DELIVERY_NEWS, NEWS_TYPE_GENERAL, EVENT_PRIORITY, addressee,
                                SENDER_LEAGUE, league.league_id);
    // Text arguments are passed by address, so the title needs a named object that lives through
    // the call.
    const VOND_STRING title_text(title);
    message->set_subject(get_category_message_text(CATEGORY_EVENT_SUBJECT, {{&league, TEXT_ARGUMENT_LEAGUE},
                                                                            {&title_text, TEXT_ARGUMENT_STRING}})
                             .c_str());
    message->add_league_id(league.league_id);
    return message;
}

}  // namespace

// Pairings A-B and C-D give "A, B, C and D"; if B is missing the result is "A, BYE, C and D". A
// single pairing reads "A and B".
std::string get_pairing_list(const std::vector<PLAYOFF_PAIR> &pairs)
{
    std::string list;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            list += ", ";
        list += pairs[i].first ? team_link(pairs[i].first, true) : "BYE";
        list += i + 1 == pairs.size() ? " and " : ", ";
        list += pairs[i].second ? team_link(pairs[i].second, true) : "BYE";
    }
    return list;
}

// Pairings A-B, C-D and a lone E give "A versus B, C versus D and E (BYE)". It does not matter
// which side of the pairing the lone team is on.
std::string get_matchup_list(const std::vector<PLAYOFF_PAIR> &pairs)
{
    std::string list;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const TEAM *first = pairs[i].first;
        const TEAM *second = pairs[i].second;
        if (pairs.size() > 1 && i > 0)
            list += i + 1 == pairs.size() ? " and " : ", ";
        if (first && second)
            list += team_link(first, true) + " versus " + team_link(second, true);
        else if (first || second)
            list += team_link(first ? first : second, true) + " (BYE)";
    }
    return list;
}

// Looks up the event's row, then lets the switch build up to two texts, t1 and t2, from the
// league's data. These fill the body of the row's category, the appended text follows, and the
// message is posted. Some events change the league on the way: the draft news rebuilds or sorts a
// player pool.
void send_league_event_message(int32_t event_type, LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    // The range check also guards the index into EVENT_ROWS: 0 and 20 are turned away, 1 and 19
    // are the outermost types accepted.
    if (!database || !league || event_type < EVENT_INAUGURAL_DRAFT || event_type > EVENT_WINTER_MEETINGS_END)
        return;
    if (event_type == EVENT_PLAYOFFS && league->disable_playoffs)
        return;
    if (event_type == EVENT_ALLSTAR_ROSTERS && league->allstar_team_id0 == 0)
        return;
    const EVENT_ROW &row = EVENT_ROWS[event_type];
    std::string t1;
    std::string t2;
    std::string appended = row.appended;
    switch (event_type) {
    case EVENT_INAUGURAL_DRAFT:
        // t2 is built before t1 on purpose: first_picks_list rebuilds the pool, and the count must
        // be that of the rebuilt pool.
        t2 = first_picks_list(*database, league->inaugural_draft, true);
        t1 = std::to_string(league->inaugural_draft.pool.count());
        break;
    case EVENT_FIRST_YEAR_DRAFT:
        // The picks come first here as well, since they rebuild the pool that prospect_list then
        // sorts. The other way round, the rebuild could undo the sorting.
        t1 = first_picks_list(*database, league->first_year_player_draft, false);
        t2 = prospect_list(*league);
        break;
    case EVENT_DRAFT_POOL:
        t1 = std::to_string(league->draft_pool_reveal_days);
        // One list, so that the body's two places name the same players.
        t2 = prospect_list(*league);
        // Replaces the row's empty appended text, because this one contains the list drawn at run
        // time.
        appended = "\n\nThe top players available (in no particular order) seem to be:" + t2
                   + "\n\nYou can find the draft pool in the league transactions screen (league menu).";
        break;
    case EVENT_TRADE_DEADLINE:
        // A waiver period of 0 means that there are no waivers to clear. Then t1 is still empty
        // and the sentence below stands alone.
        if (league->rules_waiver_period_length != 0)
            t1 = "Past this date, players can only be traded if they have cleared waivers. ";
        t1 += "Normal trades are allowed again once the playoffs are over and the offseason begins.";
        break;
    case EVENT_PROTECTION_LISTS: t1 = std::to_string(league->expansion_protected_players); break;
    case EVENT_EXPANSION_DRAFT: t1 = expansion_team_list(*league); break;
    case EVENT_ROSTER_EXPANSION: t1 = std::to_string(league->rules_expanded_roster_limit); break;
    case EVENT_OPENING_DAY: t1 = opening_games(*database, *league); break;
    case EVENT_REGULAR_SEASON_ENDS: t1 = get_pairing_list(first_round_pairs(*league)); break;
    case EVENT_PLAYOFFS:
        t1 = league->round_names[0].c_str();
        t2 = "(nl)" + get_matchup_list(first_round_pairs(*league));
        break;
    case EVENT_FREE_AGENTS_FILE: t1 = free_agent_list(*league); break;
    // The other events need no data of their own; their bodies are filled with empty texts.
    default: break;
    }

    const int32_t addressee = event_type == EVENT_INAUGURAL_DRAFT ? 0 : ADDRESSEE_LEAGUE_MANAGERS;
    auto message = make_event_message(*database, *league, addressee, row.title);
    std::string body;
    if (event_type == EVENT_ALLSTAR_ROSTERS) {
        // Only the first team's id was checked above, so either lookup may still find no team; its
        // name is then empty.
        const TEAM *first = database->get_team(league->allstar_team_id0);
        const TEAM *second = database->get_team(league->allstar_team_id1);
        const VOND_STRING first_name(first ? first->get_name(true).c_str() : "");
        const VOND_STRING second_name(second ? second->get_name(true).c_str() : "");
        body = get_category_message_text(CATEGORY_ALLSTAR_ROSTERS, {{league, TEXT_ARGUMENT_LEAGUE},
                                                                    {&first_name, TEXT_ARGUMENT_STRING},
                                                                    {&second_name, TEXT_ARGUMENT_STRING},
                                                                    {first, TEXT_ARGUMENT_TEAM},
                                                                    {second, TEXT_ARGUMENT_TEAM}})
                   .c_str();
    } else {
        // The arguments are positional: the league, t1, t2 and two empty texts. The order must
        // match what the categories' texts expect.
        const VOND_STRING text_1(t1.c_str());
        const VOND_STRING text_2(t2.c_str());
        const VOND_STRING empty("");
        body = get_category_message_text(row.body_category, {{league, TEXT_ARGUMENT_LEAGUE},
                                                             {&text_1, TEXT_ARGUMENT_STRING},
                                                             {&text_2, TEXT_ARGUMENT_STRING},
                                                             {&empty, TEXT_ARGUMENT_STRING},
                                                             {&empty, TEXT_ARGUMENT_STRING}})
                   .c_str();
    }
    message->set_body((body + appended).c_str());
    // The message is given away here and must not be used afterwards.
    post_composed_message(*database, std::move(message));

    // A minimum of 0 years stands for a league without arbitration. The notice is posted second so
    // that it follows the offseason news.
    if (event_type == EVENT_OFFSEASON && league->rules_salary_arbitration_minimum_years != 0
        && league->rules_financials) {
        auto notice = make_event_message(*database, *league, ADDRESSEE_LEAGUE_MANAGERS,
                                         "The Arbitration Period Begins");
        notice->set_body("Today the arbitration period begins! You can find the screen for arbitration offers in the "
                         "league menu, all the rules are properly explained there.");
        post_composed_message(*database, std::move(notice));
    }
}
