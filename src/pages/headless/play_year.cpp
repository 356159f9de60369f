// play_year.cpp - the headless year job: arguments, the league made through
// the new-game sequence (or loaded), the day loop, the save and the load
// of the year-end league, its website and the printed summary.
#include "pages/headless/play_year.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/league_default_totals.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/people/stat_line_pool.h"
#include "model/people/statistic_codes.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/league_event.h"
#include "model/world/mail_message.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "faces/face_system.h"
#include "faces/render/face_render.h"
#include "news/mail/message_composer.h"
#include "pages/headless/link_defaults.h"
#include "platform/backend.h"
#include "platform/folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "platform/process_end.h"
#include "platform/text_encoding.h"
#include "reports/engine/report_keys.h"
#include "reports/engine/reports_set.h"
#include "setup/new_game/headless_new_game.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

using CLOCK = std::chrono::steady_clock;

// The short form printed under a refused command line, while play_year_usage holds the long one. A
// new key has to be added to the parser and to both texts, since none of the three is derived from
// another.
constexpr const char *USAGE =
    "usage: kvrn13 play_year [preset=standard|major|small] [seed=N] [league=NAME] [load=NAME]\n"
    "                        [days=1..3660] [games=N] [website=0|1|full|top] [manager=ABBR] [summary=FILE]\n"
    "                        [verbose=0|1]\n";
// These bounds are repeated as plain words in the parser's message for games= and in
// play_year_usage, so a changed value must be carried into both texts by hand.
constexpr int LEAST_GAMES = 2;
constexpr int MOST_GAMES = 200;
// Counted for one day at a time: the count starts again from 0 on the next day. Two refusals
// followed by a played day cost nothing, while a third refusal in a row ends the run as failed.
constexpr int REFUSALS_THAT_END_THE_RUN = 3;
// Days between the year's returns of free heap pages to the system.
constexpr int DAYS_BETWEEN_HEAP_TRIMS = 30;
constexpr const char *WEBSITE_SET = "play_year";

// The steady clock is used because it never jumps when the system's time is set, so a measured
// span cannot come out negative.
double seconds_since(CLOCK::time_point start)
{
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// Accepts plain digits alone, so a sign, a space or a decimal point is refused. On a refusal *out
// keeps what it held, and the caller must not use it.
bool whole_number(const std::string &text, long long least, long long most, long long *out)
{
    // The limit of 12 characters keeps the number far inside long long, so strtoll cannot overflow
    // and errno needs no look. The largest bound in use, 4294967295, has 10 digits. Leading zeros
    // count toward the 12.
    if (text.empty() || text.size() > 12)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < least || value > most)
        return false;
    *out = value;
    return true;
}

// A league name becomes a folder name: no separators, no climbing out.
bool is_safe_league_name(const std::string &name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos;
}

std::string date_text(const CALENDAR_DATE &date)
{
    // The fields are widened to int because the format expects int whatever their own types are.
    // The fifth of January 2012 gives 2012-01-05, so the dates line up in the day lines.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year), static_cast<int>(date.month),
                  static_cast<int>(date.day));
    return text;
}

// The result is a literal and needs no freeing. Any state without a case of its own reads as
// "offseason", so a newly added state must get a case here or the monthly line will misname it.
const char *state_name(uint8_t state)
{
    switch (state) {
    case LEAGUE_STATE_PRESEASON:
        return "preseason";
    case LEAGUE_STATE_SPRING_TRAINING:
        return "spring training";
    case LEAGUE_STATE_REGULAR_SEASON:
        return "regular season";
    case LEAGUE_STATE_PLAYOFFS:
        return "playoffs";
    default:
        return "offseason";
    }
}

std::string league_folder_name(const std::string &league) { return league + ".lg"; }

// The saved-games folder's path of the league; empty when the root is unknown.
std::string saved_league_path(const std::string &league)
{
    FOLDER saved;
    if (!saved.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT))
        return std::string();
    return saved.native_path(league_folder_name(league).c_str());
}

// "The league's file players.dat was damaged: the damaged files are kept in
// <incident>; the league was restored from the save of 2012-01-01, 20 days
// before the damaged one."
std::string damage_text(const DATABASE &database, const std::string &incident, bool read)
{
    const DATABASE::LOAD_DAMAGE &damage = database.load_damage;
    std::string text = damage.file_name.empty() ? "The league's files were damaged"
                                                : "The league's file " + damage.file_name + " was damaged";
    text += ": the damaged files are kept in " + incident + "; ";
    // Without a world that was read there is no restored date to tell, so the text ends here and
    // current_date is not touched.
    if (!read || !database.world)
        return text + "no save could be restored.";
    const CALENDAR_DATE &restored = database.world->current_date;
    text += "the league was restored from the save of " + date_text(restored);
    // The damaged save's date may be unknown; then the restored date is told without a distance in
    // days.
    if (!damage.save_date.is_set())
        return text + ".";
    // With a damaged save of 2012-01-21 and a restored one of 2012-01-01 this is 20, told as "20
    // days before the damaged one"; a difference of 1 takes the singular.
    const int days = damage.save_date.days_between(restored);
    if (days == 0)
        return text + ", of the same day as the damaged one.";
    return text + ", " + std::to_string(days) + (days == 1 ? " day" : " days") + " before the damaged one.";
}

// The league's own text as a terminal shows it: every name and title the
// summary prints passes through here.
std::string shown(const char *internal)
{
    // A null text prints as nothing instead of reaching the std::string constructor, which may not
    // be given null.
    return utf8_from_internal(internal ? internal : "");
}

std::string shown(const VOND_STRING &internal)
{
    return shown(internal.c_str());
}

// An id that finds no team gives "-", so callers can pass a sender's or a champion's id without
// looking the team up first. The nickname is joined with a space only when there is one, which
// leaves no trailing blank.
std::string team_label(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = database.get_team(team_id);
    if (!team)
        return "-";
    std::string label = shown(team->name);
    if (!team->nickname.is_empty())
        label += " " + shown(team->nickname);
    return label;
}

// Award winners are passed here straight from the league's history, so an id without a player must
// be harmless: it prints "-". A player whose team is not found is shown by name alone, without the
// parentheses.
std::string player_label(const DATABASE &database, int32_t player_id)
{
    const PLAYER *player = database.get_player(player_id);
    if (!player)
        return "-";
    std::string label = shown(player->get_full_name());
    if (const TEAM *team = database.get_team(player->team_id))
        label += " (" + shown(team->abbr) + ")";
    return label;
}

// Who a personal message comes from, as its sender fields name him.
std::string sender_label(const DATABASE &database, const MAIL_MESSAGE &message)
{
    switch (message.sender_kind) {
    case SENDER_TEAM:
        return team_label(database, message.sender_id);
    case SENDER_STAFF:
        // A coach or league that can no longer be found falls through to the general wording below
        // it, so a message always has some sender to print.
        if (const COACH *coach = database.get_coach(message.sender_id))
            return shown(coach->get_full_name());
        return "the staff";
    case SENDER_PERSON:
        return player_label(database, message.sender_id);
    case SENDER_LEAGUE:
        if (const LEAGUE *league = database.get_league(message.sender_id))
            return shown(league->name);
        return "the league";
    default:
        return "the league office";
    }
}

// What changed hands over the year, from a look at every player each day.
struct YEAR_TALLY {
    // A 0 stands for a player without an organization, and a retired player is stored as 0 too.
    // The three vectors share one index and are resized together.
    std::vector<int32_t> organization;   // by player id - 1
    std::vector<uint8_t> retired;
    std::vector<uint8_t> inducted;
    // Trades count pairs of organizations for a day, while claims counts the players who moved, so
    // the two figures are not in the same unit.
    int64_t trades = 0;
    int64_t claims = 0;
    int64_t signings = 0;
    int64_t retirements = 0;
    int64_t hall_of_fame = 0;
    // The main league's first pick as soon as he is drafted: a pick who does
    // not sign by the deadline loses his draft marks.
    int32_t league_id = 0;
    int32_t first_pick = 0;
    int32_t first_pick_year = 0;

    // The organization is preferred to the team so that a player sent between clubs of one
    // organization does not look like a move. The team stands in when no organization is set, and
    // the result is 0 when he has neither.
    static int32_t organization_of(const PLAYER &player)
    {
        if (player.organization_id != 0)
            return player.organization_id;
        return player.team_id;
    }

    // Compares each player with what the last look stored and then stores the new state. It must
    // run once with counting false before the first day, or all players already under contract
    // would count as signings and all earlier retirements as this year's. After that it runs once
    // a day, since the pairing of trades relies on seeing one day's moves together.
    void look(const DATABASE &database, bool counting)
    {
        const int32_t count = database.players_by_id.count();
        // New players lengthen the list during the year. Their entries start at 0, so one who
        // first appears with an organization counts as a signing, and the entries of the others
        // stay as they were.
        organization.resize(static_cast<size_t>(count), 0);
        retired.resize(static_cast<size_t>(count), 0);
        inducted.resize(static_cast<size_t>(count), 0);
        std::map<std::pair<int32_t, int32_t>, int> moves;
        for (int32_t slot = 0; slot < count; ++slot) {
            const PLAYER *player = database.players_by_id.get(slot);
            if (!player || player->deleted)
                continue;
            const size_t at = static_cast<size_t>(slot);
            // The strict comparison keeps the first player found for a draft year and lets a later
            // draft replace him. In a loaded league the first look may remember last year's pick;
            // print_summary drops him when his year is not the one it prints.
            if (league_id != 0 && player->draft_overall_pick == 1 && player->draft_league_id == league_id
                && player->draft_year > first_pick_year) {
                first_pick = player->player_id;
                first_pick_year = player->draft_year;
            }
            // Retirement clears the organization here, so leaving the game is counted as a
            // retirement alone and never as a move to another club.
            const int32_t now = player->retired ? 0 : organization_of(*player);
            if (counting) {
                if (player->retired && !retired[at])
                    ++retirements;
                if (player->hall_of_fame && !inducted[at])
                    ++hall_of_fame;
                // Going from an organization to none counts as nothing on its own day, but stores
                // 0. A player released by 5 and taken by 8 two days later is therefore a signing;
                // one who goes from 5 to 8 between two looks is a move.
                if (!player->retired && organization[at] == 0 && now != 0)
                    ++signings;
                else if (!player->retired && organization[at] != 0 && now != 0 && now != organization[at])
                    ++moves[{organization[at], now}];
            }
            // The stored values are refreshed whether or not the look counts; this is what makes
            // the first, uncounted look the baseline for the next one.
            organization[at] = now;
            retired[at] = player->retired;
            inducted[at] = player->hall_of_fame;
        }
        // Players going both ways between two organizations on one day are
        // one trade; the rest went alone (claims and the like).
        for (const auto &[pair, players] : moves) {
            // Say two players go from 3 to 7 and one from 7 to 3. The map then holds both {3,7}
            // and {7,3}, and only the pair with the smaller id first adds the trade, so it counts
            // once. Had nobody come back, the two players would have been added to claims. Several
            // exchanges between the same two on one day still make one trade.
            const auto back = moves.find({pair.second, pair.first});
            const bool two_way = back != moves.end();
            if (two_way && pair.first < pair.second)
                ++trades;
            else if (!two_way)
                claims += players;
        }
    }
};

// One team's line of the finished regular season.
struct STANDING_LINE {
    std::string abbr;
    int wins = 0;
    int losses = 0;
    double pct = 0;
    double games_behind = 0;
};

struct STANDING_GROUP {
    std::string name;
    std::vector<STANDING_LINE> lines;
};

struct SEASON_RESULT {
    // Stays false until capture_season has run. The summary reads it to decide whether there are
    // standings, a champion and awards to look for.
    bool captured = false;
    int32_t year = 0;
    std::vector<STANDING_GROUP> groups;
    BATTING_STATS totals;
    int64_t games = 0;
    int64_t runs = 0;
    YEAR_REALISM realism;
};

// Copies the finished season out of the league, because the database may be reloaded and the
// schedule replaced before the summary is printed. In the day loop it runs on the day the league
// leaves its regular season. The result is overwritten rather than added to, so a run over several
// seasons reports the last one captured.
void capture_season(const DATABASE &database, LEAGUE &league, SEASON_RESULT *result)
{
    // The standings are computed before the teams' percentage and games behind are copied below.
    league.compute_standings();
    result->captured = true;
    result->year = league.season_year;
    result->groups.clear();
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        // A missing sub league ends the inner loop at once through this condition, so it gives no
        // groups and needs no check of its own.
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            STANDING_GROUP group;
            group.name = shown(sub_league->name) + " " + shown(division->name);
            for (int32_t t = 0; t < division->team_count(); ++t)
                if (const TEAM *team = database.get_team(division->get_team_id(t)))
                    group.lines.push_back({shown(team->abbr), team->w, team->l, team->pct, team->gb});
            // The stable sort leaves teams with the same percentage in the order of their
            // division, so the same season prints the same table each time.
            std::stable_sort(group.lines.begin(), group.lines.end(),
                             [](const STANDING_LINE &a, const STANDING_LINE &b) { return a.pct > b.pct; });
            result->groups.push_back(std::move(group));
        }
    }
    // Taken by value, so the figures of the season stay as they are here however the league's own
    // totals change afterwards.
    result->totals = league.league_batting_stats[0];
    result->games = 0;
    result->runs = 0;
    std::vector<const SCHEDULED_GAME *> games;
    for (int32_t i = 0; database.world && i < database.world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = database.world->schedule.get(i);
        // Games of other types, such as playoff games, are left out, so that the runs and the
        // realism figures describe the same regular season as the standings.
        if (!game || game->deleted || !game->played || game->game_type != GT_REGULAR)
            continue;
        if (game->league_id != league.league_id)
            continue;
        ++result->games;
        result->runs += game->runs0 + game->runs1;
        games.push_back(game);
    }
    result->realism = measure_year_realism(games, result->totals.pa);
}

// Every other league's season, taken when it leaves its regular season:
// its strikeouts and average beside its level's defaults.
struct OTHER_SEASON {
    std::string name;
    int level = 0;
    BATTING_STATS totals;
    PITCHING_STATS pitching;
    // The spread of games among the league's teams, printed as fewest-most. A wide gap shows that
    // the teams did not play an equal schedule.
    int fewest_games = 0;
    int most_games = 0;
};

struct OTHER_SEASONS {
    // The state each league had at the last look, by league id. Ids rather than pointers are kept,
    // so the record outlives a reload of the database in mid-run.
    std::map<int32_t, uint8_t> states;
    std::map<int32_t, OTHER_SEASON> seasons;

    // Finds the day a league leaves its regular season by comparing its state with the one stored
    // at the last look. It needs a first call before any day is played and one after each day; the
    // main league is skipped because capture_season takes it.
    void look(const WORLD &world, int32_t main_id)
    {
        for (int32_t i = 0; i < world.leagues.count(); ++i) {
            const LEAGUE *league = world.leagues.get(i);
            if (!league || league->league_id == main_id)
                continue;
            // A league seen for the first time is only noted: added is true, so nothing is
            // captured, and a league loaded in its offseason is not taken for one that has just
            // finished.
            const auto [known, added] = states.try_emplace(league->league_id, league->league_state);
            // The plate appearances must be above 0, which leaves out a league that kept no
            // batting totals and would print a line of zeros.
            if (!added && known->second == LEAGUE_STATE_REGULAR_SEASON
                && league->league_state != LEAGUE_STATE_REGULAR_SEASON && league->league_batting_stats[0].pa > 0) {
                OTHER_SEASON season{shown(league->name), league->league_level, league->league_batting_stats[0],
                                    league->league_pitching_stats};
                PTRARRAY teams;
                league->get_teams(&teams, true);
                for (int32_t t = 0; t < teams.count(); ++t) {
                    const TEAM *team = teams.get_as<TEAM>(t);
                    const int games = team->w + team->l;
                    // The first team sets the minimum, because the starting 0 would otherwise win
                    // every comparison. Teams with 68, 70 and 69 games give 68 and 70.
                    season.fewest_games = t == 0 ? games : std::min(season.fewest_games, games);
                    season.most_games = std::max(season.most_games, games);
                }
                // Keyed by league, so a second season within a long run takes the place of the
                // first.
                seasons[league->league_id] = season;
            }
            // Stored after the comparison above; set any earlier, the old and new states would be
            // equal and no season's end would be noticed.
            known->second = league->league_state;
        }
    }
};

// The division leaders, for the monthly line.
std::string leaders(const DATABASE &database, LEAGUE &league)
{
    // The standings are brought up to date first, since the leader is then asked for by his
    // position in the division.
    league.compute_standings();
    std::string text;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d) {
            const TEAM *leader = league.get_team_at_division_position(s, d, 1);
            if (!leader)
                continue;
            char entry[64];
            std::snprintf(entry, sizeof entry, "%s%s %d-%d", text.empty() ? "" : ", ", shown(leader->abbr).c_str(),
                          leader->w, leader->l);
            text += entry;
        }
    }
    (void)database;
    // A league without a leader in any division gives "-", which keeps the monthly line's last
    // column filled.
    return text.empty() ? "-" : text;
}

// Counts the played games of all leagues and types in the schedule as it stands now. The number
// drops when a new schedule replaces the old one, so the day loop adds up its differences instead
// of using it as the year's total.
int64_t played_games(const WORLD &world)
{
    int64_t games = 0;
    for (int32_t i = 0; i < world.schedule.count(); ++i)
        if (const SCHEDULED_GAME *game = world.schedule.get(i); game && !game->deleted && game->played)
            ++games;
    return games;
}

// Counts scheduled games whether played or not. It is asked right after a league is made, when 0
// means that no schedule came out for the number of games requested.
int64_t regular_season_games(const WORLD &world, int32_t league_id)
{
    int64_t games = 0;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        if (game && !game->deleted && game->game_type == GT_REGULAR && game->league_id == league_id)
            ++games;
    }
    return games;
}

// The personal messages of the user's manager told so far, by id and date:
// a deleted message's slot is taken by a later one.
using TOLD_MESSAGES = std::set<std::pair<int32_t, int32_t>>;

// Packs a date into one number that sorts as the date does: 2012-04-05 becomes 2012 * 10000 + 4 *
// 100 + 5 = 20120405.
int32_t date_key(const CALENDAR_DATE &date)
{
    return date.year * 10000 + date.month * 100 + date.day;
}

// What the interrupt says, a mail's arrival told by its messages dated
// from since on: their senders and subjects, one a line.
std::string interrupt_text(DATABASE &database, const SIM_INTERRUPT &interrupt, const CALENDAR_DATE &since,
                           TOLD_MESSAGES *told)
{
    const std::string plain = interrupt.message.is_empty() ? "the day was refused" : shown(interrupt.message);
    const HUMAN_MANAGER *manager = database.active_human_manager;
    // The messages are searched only for an interrupt that leads to the mail page and only when a
    // human manager exists to receive them; otherwise the interrupt's own text is the answer.
    if (interrupt.page != SIM_INTERRUPT_MAIL_PAGE || !manager)
        return plain;
    std::string text;
    for (int32_t i = 0; i < database.messages.count(); ++i) {
        MAIL_MESSAGE *message = database.messages.get(i);
        // The insertion into told must stay the last condition. It runs only for a message that
        // passed all the other checks, so news, deleted messages and other people's mail are not
        // marked as told. When the insertion finds the message there already, it is skipped.
        if (!message || message->deleted || message->is_news() || message->addressee_id != manager->player_id
            || message->date.is_before(since) || !told->insert({message->id, date_key(message->date)}).second)
            continue;
        VOND_STRING subject;
        message->get_plain_text(&subject, 0);
        text += (text.empty() ? "" : "\n  ") + std::string("a personal message from ")
                + sender_label(database, *message) + ": \"" + shown(subject) + "\"";
    }
    // When all matching messages have been told before, the plain text of the interrupt is
    // returned, so the report never prints a date with nothing after it.
    return text.empty() ? plain : text;
}

// One event of the league handled within the run: each type once, on the
// day it was first seen over.
struct PASSED_EVENT {
    // The start date the event itself carries; the summary sorts and prints the events by it.
    CALENDAR_DATE date;
    int32_t type = 0;
    std::string name;
};

struct EVENTS_PASSED {
    std::vector<PASSED_EVENT> events;
    // The types noted so far. An event type that comes round again in a later year of a long run
    // is not listed a second time.
    std::set<int32_t> types;
    // A loaded league's events over before the run began, by type and date.
    std::set<std::pair<int32_t, int32_t>> before_the_run;
};

bool is_event_over(const WORLD &world, const LEAGUE_EVENT &event)
{
    // The comparison is strict: an event that starts today is not over by its date until tomorrow,
    // unless it is already flagged as over.
    return event.event_over || event.start_date.is_before(world.current_date);
}

// With is_run_start set it only records what was over before the first day; without it, it adds
// what has become over since. The first kind of call has to come before the loop, or a loaded
// league would list its whole past as passed events.
void note_events_over(const WORLD &world, int32_t league_id, EVENTS_PASSED *passed, bool is_run_start = false)
{
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        if (!event || event->deleted || event->league_id != league_id || !is_event_over(world, *event))
            continue;
        // The date is part of the key so that a yearly event is not hidden by its past. With type
        // 7 over on 2012-06-05 before the run, the one on 2013-06-05 has a different key and is
        // noted.
        const std::pair<int32_t, int32_t> key{event->type, date_key(event->start_date)};
        if (is_run_start)
            passed->before_the_run.insert(key);
        else if (!passed->before_the_run.count(key) && passed->types.insert(event->type).second)
            passed->events.push_back({event->start_date, event->type, shown(event->name)});
    }
}

// The names of the league folder's incident folders.
std::set<std::string> incident_folders(const std::string &league_path)
{
    // The load path calls this before and after reading a league and reports the difference, so
    // incidents of earlier runs are not told again.
    std::set<std::string> names;
    std::error_code error;
    // Given the error code, the iterator does not throw for a folder that cannot be opened but
    // starts at its end, and the set comes back empty.
    for (const std::filesystem::directory_entry &entry : std::filesystem::directory_iterator(league_path, error)) {
        const std::string name = entry.path().filename().string();
        // Searching backward from position 0 can match only at the start of the name, so this
        // tests for a prefix.
        if (entry.is_directory(error) && name.rfind("incident", 0) == 0)
            names.insert(name);
    }
    return names;
}

// The logos a day's pictures drew (about 100 KB a team, two dozen teams
// by the award cards) are read from their files again when next drawn.
void leave_drawn_logos_on_disk(DATABASE &database)
{
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i); team && team->logo_images.count() > 0)
            team->leave_logo_on_disk();
}

// Database ownership of the job: never saved by its destructor. The
// slabs its lines filled and the heap's free pages go back with it, so the
// league made or read next does not stand on top of them; the last one of
// a program that ends next is left to the process's end where it can be
// (a walk of every record, every slab and a trim of the heap for nothing).
void drop_database(DATABASE *database, bool memory_given_back = true)
{
    // Null is accepted, so callers need not check. A non-null database must have been made with
    // new and must not be used afterwards, nor anything that points into it, such as its world,
    // leagues and teams.
    if (!database)
        return;
    // The shared pointer is cleared before the deletion so that nothing can reach the database
    // through it while it is being taken apart. It is left alone when it already names another
    // database.
    if (app_state.database == database)
        app_state.database = nullptr;
    // Cleared so that deleting does not write the league back to disk. Whoever wants the league
    // kept must call save_database before coming here.
    database->initialized = 0;
    if (!memory_given_back && leave_database_to_program_end(database))
        return;
    delete database;
    if (!memory_given_back)
        return;
    // The order matters: the records must be deleted before their slabs count as free, and the
    // slabs released before the trim can hand their pages back to the system.
    release_free_stat_line_slabs();
    malloc_trim(0);
}

// The season is over once its last game is played: the playoffs' end (or
// the regular season's, without playoffs) sets the offseason for a later day.
// Until that day the schedule and statistics are still the season's.
bool is_season_just_over(const WORLD &world, const LEAGUE &league)
{
    return (league.league_state == LEAGUE_STATE_REGULAR_SEASON || league.league_state == LEAGUE_STATE_PLAYOFFS)
           && world.has_pending_league_event(LE_OFFSEASON, league.league_id, 0);
}

// A league past its rollover, no game of the new season played, whose last
// season is archived: its current pages read 0-0, so the site shows the
// finished season through its history pages.
bool shows_finished_season_in_history(const LEAGUE &league)
{
    return (league.league_state == LEAGUE_STATE_PRESEASON || league.league_state == LEAGUE_STATE_SPRING_TRAINING)
           && league.histories.count() > 0;
}

// The league's website: one report run of the default set over every day.
bool write_website(DATABASE &database, const PLAY_YEAR_OPTIONS &options, int32_t *listed, std::string *index)
{
    // Returns false when the report set cannot be loaded or its reports are not written. After a
    // failed load the two outputs keep their earlier values; after that point *listed is filled in
    // whether or not the writing succeeded.
    REPORTS_SET set;
    if (options.full_website ? !set.load_full(WEBSITE_SET) : !set.load(WEBSITE_SET))
        return false;
    if (options.top_league_website) {
        const LEAGUE *top = first_top_league(database);
        for (int32_t i = 0; i < set.items.count(); ++i) {
            REPORTS_SET_ITEM &item = *set.items.get(i);
            // The loop runs over the enumerators from TEAMS to HISTORY, so a new report flag must
            // lie between them to be covered. Items of other leagues get 0 in all of them, and the
            // top league gets 1 in all but the history.
            for (int flag = REPORTS_FLAG_TEAMS; flag <= REPORTS_FLAG_HISTORY; ++flag)
                item.flags[flag] = item.league == top && flag != REPORTS_FLAG_HISTORY;
        }
    } else {
        // Remembers whether any league needed its history pages, so that the report keys below are
        // changed only then and a website of a season in progress keeps the set's own choice.
        bool any_history = false;
        for (int32_t i = 0; i < set.items.count(); ++i) {
            REPORTS_SET_ITEM &item = *set.items.get(i);
            if (item.league && shows_finished_season_in_history(*item.league)) {
                item.flags[REPORTS_FLAG_HISTORY] = 1;
                any_history = true;
            }
        }
        // The history pages are keyed apart, off in a new set.
        for (int32_t key = 0; any_history && key < REPORT_KEY_COUNT; ++key)
            if (is_history_report_key(key) && key != REPORT_KEY_RETIRED_PLAYERS)
                set.options->set_value(key, 1);
    }
    set.set_date(0);
    const bool written = set.create_reports(nullptr, VOND_STRING(""));
    *listed = set.listed_count;
    if (database.html_folder) {
        // The website's index page; until its report is written, the
        // league's home page, else its news of the year (the schedule grid
        // would show the next season's empty days).
        const LEAGUE *league = first_top_league(database);
        // Without a top league the page names are built with id 1; if no such page exists, the
        // existence test below simply passes over it.
        const std::string stem = "leagues/league_" + std::to_string(league ? league->league_id : 1);
        *index = database.html_folder->native_path();
        std::error_code error;
        // The pages are tried from the best to the last resort, and the first one found on disk
        // ends the search.
        for (const std::string &page : {std::string("index.html"), stem + "_home.html", stem + "_news.html"})
            if (const std::string path = database.html_folder->native_path(page.c_str());
                std::filesystem::exists(path, error)) {
                *index = path;
                break;
            }
    }
    return written;
}

// Sends each line to the output and, if there is one, to the copy. It owns neither stream:
// play_year opens and closes the summary file, which must stay open as long as the report is in
// use.
struct REPORT {
    FILE *out;
    FILE *copy;
    // Any length: the list of links at their defaults runs long.
    void line(const char *format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list arguments;
        va_start(arguments, format);
        // The first vsnprintf uses up its argument list while measuring, so the second pass needs
        // a copy taken before it. Each list must be ended with its own va_end.
        va_list again;
        va_copy(again, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, arguments);
        va_end(arguments);
        // Sized from the measured length, without room for the terminator. The second call passes
        // size() + 1 because it also writes a null at the end, where the string already holds one.
        // A formatting error gives a negative length and an empty text.
        std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
        if (length > 0)
            std::vsnprintf(text.data(), text.size() + 1, format, again);
        va_end(again);
        std::fputs(text.c_str(), out);
        // Flushed line by line so that a long run shows its progress when the output goes to a
        // pipe or a file. The copy is left buffered until it is closed.
        std::fflush(out);
        if (copy)
            std::fputs(text.c_str(), copy);
    }
};

// The season's leader of each sub league in ten categories beside the
// band real major-league leaders of 2000 to 2015 fall in, so that a year
// whose stars no real league has seen shows at once.
void print_season_leaders(REPORT &report, const DATABASE &database, LEAGUE *league, int32_t year)
{
    // Describes one printed row. The code is handed to the pitching or the batting reader
    // according to is_pitching, so the two must agree, and format is used for the value and for
    // both ends of the band.
    struct CATEGORY {
        const char *name;
        int code;
        bool is_pitching;
        double low;
        double high;
        const char *format;
    };
    static constexpr CATEGORY CATEGORIES[] = {
        {"AVG", 526, false, 0.315, 0.375, "%.3f"}, {"HR", 511, false, 36, 62, "%.0f"},
        {"RBI", 514, false, 110, 165, "%.0f"},     {"SB", 512, false, 35, 80, "%.0f"},
        {"W", 603, true, 16, 25, "%.0f"},          {"ERA", 634, true, 1.6, 3.1, "%.2f"},
        {"K", 625, true, 200, 320, "%.0f"},        {"SV", 607, true, 35, 62, "%.0f"},
        {"VORP", 536, false, 60, 100, "%.1f"},     {"WAR", BATTING_WAR_CODE, false, 7, 12, "%.1f"},
    };
    PTRARRAY list;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(s);
        report.line("Leaders, %s: leader, band\n", sub_league ? shown(sub_league->name).c_str() : "");
        for (const CATEGORY &category : CATEGORIES) {
            // The list is refilled for each category, and its first entry is taken as the leader.
            // An empty list prints "-" and "none" and gets no mark.
            league->build_leader_list(&list, category.code, s, 0, 0, year, false, SPLIT_OVERALL);
            const PLAYER *leader = list.count() > 0 ? list.get_as<PLAYER>(0) : nullptr;
            double value = 0;
            if (leader && category.is_pitching)
                get_pitching_statistic(leader->pitching_totals, category.code, &value);
            else if (leader)
                get_batting_statistic(leader->batting_totals, category.code, &value);
            char figure[16] = "-";
            char low[16];
            char high[16];
            if (leader)
                std::snprintf(figure, sizeof figure, category.format, value);
            std::snprintf(low, sizeof low, category.format, category.low);
            std::snprintf(high, sizeof high, category.format, category.high);
            // The ends belong to the band, and the unrounded value is compared. An average of
            // 0.3148 is printed as 0.315 and still marked as below a band that starts at 0.315.
            const char *mark = !leader                ? ""
                               : value < category.low  ? ", below the band"
                               : value > category.high ? ", above the band"
                                                       : "";
            report.line("  %-4s %7s  %-11s %s%s\n", category.name, figure, (std::string(low) + "-" + high).c_str(),
                        leader ? player_label(database, leader->player_id).c_str() : "none", mark);
        }
    }
    list.clear();
}

// K/9 beside the level's: the level's totals count no innings, so its K/9
// is its strikeouts per batting out (at-bats less hits) at the league's own
// outs per batting out; the two differ as the strikeouts per batting out do.
void print_other_seasons(REPORT &report, const OTHER_SEASONS &others)
{
    // A run that ended before any other league finished its season prints no table, not even the
    // heading.
    if (others.seasons.empty())
        return;
    report.line("Other leagues' totals      K/PA  target   diff   K/9  target   diff  BB/PA  target    AVG  target  games\n");
    for (const auto &[id, season] : others.seasons) {
        const LEAGUE_DEFAULT_TOTALS &target = default_league_totals(season.level);
        const BATTING_STATS &line = season.totals;
        const double k = static_cast<double>(line.k) / std::max<int64_t>(1, line.pa);
        const double t_k = static_cast<double>(target.strikeouts) / target.plate_appearances();
        // Counts outs as three for each full inning plus the odd ones: ip 100 with ipf 2 gives
        // 302.
        const double outs = 3.0 * season.pitching.ip + season.pitching.ipf;
        const double batting_outs = static_cast<double>(line.ab) - line.h;
        // Nine innings are 27 outs, hence the factor: 90 strikeouts in 302 outs make 27 * 90 / 302
        // = 8.05. A league without recorded outs shows 0 instead of dividing by it.
        const double k9 = outs > 0 ? 27.0 * season.pitching.k / outs : 0;
        // Take a level with 1000 strikeouts on 4000 batting outs, 0.25 each, and a league with 900
        // batting outs among 1000 outs pitched. The target is 27 * 0.25 * 900 / 1000 = 6.075.
        // Scaling by the league's own share lets both K/9 columns rest on the same outs.
        const double t_k9 = outs > 0 ? 27.0 * target.strikeouts / (target.at_bats - target.hits) * batting_outs / outs : 0;
        report.line("  %-22.22s %6.4f  %6.4f %+5.1f%%  %4.2f  %4.2f %+5.1f%%  %5.3f   %5.3f  %5.3f   %5.3f  %d-%d\n",
                    season.name.c_str(), k, t_k, 100 * (k / t_k - 1), k9, t_k9, t_k9 > 0 ? 100 * (k9 / t_k9 - 1) : 0,
                    static_cast<double>(line.bb) / std::max<int64_t>(1, line.pa),
                    static_cast<double>(target.walks) / target.plate_appearances(),
                    line.ab > 0 ? static_cast<double>(line.h) / line.ab : 0,
                    static_cast<double>(target.hits) / target.at_bats, season.fewest_games, season.most_games);
    }
}

// Prints from what was captured during the run plus what can still be looked up in the league,
// such as names, champion and awards. It must therefore run while the database is alive, before
// play_year saves and drops it.
void print_summary(REPORT &report, const DATABASE &database, LEAGUE *league, const SEASON_RESULT &season,
                   const YEAR_TALLY &tally, const EVENTS_PASSED &passed)
{
    if (!league)
        return;
    // A run that ends before its season does tells of the league's own.
    const int32_t year = season.captured ? season.year : league->season_year;
    report.line("\n%s, season %d\n", shown(league->name).c_str(), static_cast<int>(year));
    if (!season.captured)
        report.line("The regular season did not end within the run.\n");
    for (const STANDING_GROUP &group : season.groups) {
        report.line("%s\n", group.name.c_str());
        for (const STANDING_LINE &line : group.lines)
            report.line("  %-4s %3d-%-3d %.3f %5.1f\n", line.abbr.c_str(), line.wins, line.losses, line.pct,
                        line.games_behind);
    }
    // The champion is looked up for the captured season's year, not the league's current one,
    // which may have moved on by the time the run ends. An id of 0 means that nobody has won yet.
    const int32_t champion = season.captured ? league->get_champion(season.year) : 0;
    report.line("Champion: %s\n", champion ? team_label(database, champion).c_str() : "none yet");
    if (const LEAGUE_HISTORY *history = season.captured ? league->find_league_history(season.year) : nullptr) {
        // Bounded by both counts, because the history holds a fixed number of winners for each
        // award while the league may have more sub leagues than that.
        for (int32_t s = 0; s < league->sub_league_count() && s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            const SUB_LEAGUE *sub_league = league->get_sub_league(s);
            const std::pair<const VOND_STRING *, int32_t> awards[] = {
                {&league->hitter_award_name, history->best_hitter_id[s]},
                {&league->pitcher_award_name, history->best_pitcher_id[s]},
                {&league->rookie_award_name, history->best_rookie_id[s]},
            };
            for (const auto &[name, winner] : awards)
                report.line("%s, %s: %s\n", shown(*name).c_str(), sub_league ? shown(sub_league->name).c_str() : "",
                            player_label(database, winner).c_str());
        }
    } else {
        report.line("Awards: none yet\n");
    }
    // A pick remembered from another draft year is not shown, so a run that stops before the draft
    // says "none" even when a loaded league still carries last year's first pick.
    const int32_t first_pick = tally.first_pick_year == year ? tally.first_pick : 0;
    const PLAYER *picked = first_pick ? database.get_player(first_pick) : nullptr;
    report.line("First pick of the draft: %s%s\n", picked ? player_label(database, first_pick).c_str() : "none",
                picked && picked->draft_overall_pick != 1 ? ", did not sign" : "");
    if (season.captured)
        print_season_leaders(report, database, league, season.year);
    report.line("Trades %" PRId64 ", other moves between organizations %" PRId64 ", signings %" PRId64
                ", retirements %" PRId64 ", Hall of Fame %" PRId64 "\n",
                tally.trades, tally.claims, tally.signings, tally.retirements, tally.hall_of_fame);
    // In the order they happened; those of one day in the table's order.
    std::vector<PASSED_EVENT> events = passed.events;
    std::stable_sort(events.begin(), events.end(),
                     [](const PASSED_EVENT &a, const PASSED_EVENT &b) { return a.date.is_before(b.date); });
    report.line("Events passed:%s\n", events.empty() ? " none" : "");
    for (const PASSED_EVENT &event : events)
        report.line("  %s  %s\n", date_text(event.date).c_str(), event.name.c_str());

    // The season's totals beside the level's defaults.
    const BATTING_STATS &line = season.totals;
    const LEAGUE_DEFAULT_TOTALS &target = default_league_totals(league->league_level);
    // Copied into doubles so that the ratios below are not cut off by integer division.
    const double ab = line.ab, h = line.h, bb = line.bb, hp = line.hp, k = line.k, hr = line.hr;
    const double pa = std::max(1.0, static_cast<double>(line.pa));
    const double t_ab = target.at_bats, t_h = target.hits, t_hr = target.home_runs;
    const double t_pa = target.plate_appearances();
    struct FIGURE {
        const char *name;
        double value;
        double target;
    };
    // Slugging starts from the hits, which count one base each, and adds the bases beyond the
    // first. With 100 hits, among them 20 doubles, 2 triples and 10 home runs, in 400 at-bats:
    // (100 + 20 + 4 + 30) / 400 = 0.385. The guards on the denominators let a run without a
    // captured season print its lines.
    const FIGURE figures[] = {
        {"AVG", ab > 0 ? h / ab : 0, t_h / t_ab},
        {"OBP", (h + bb + hp) / std::max(1.0, ab + bb + hp + line.sf), (t_h + target.walks + target.hit_by_pitch) / t_pa},
        {"SLG", ab > 0 ? (h + line.d + 2.0 * line.t + 3.0 * hr) / ab : 0,
         (t_h + target.doubles + 2.0 * target.triples + 3.0 * t_hr) / t_ab},
        {"BABIP", (h - hr) / std::max(1.0, ab - hr - k + line.sf), target.babip()},
        {"K/PA", k / pa, target.strikeouts / t_pa},
        {"BB/PA", bb / pa, target.walks / t_pa},
        {"HR/AB", ab > 0 ? hr / ab : 0, t_hr / t_ab},
    };
    report.line("League totals      season   target\n");
    for (const FIGURE &figure : figures)
        report.line("  %-14s %8.4f %8.4f\n", figure.name, figure.value, figure.target);
    // Without a counted game there is nothing to measure, and the realism block is left out.
    if (season.games > 0)
        report.line("%s", year_realism_text(season.realism).c_str());
}

}   // namespace

// Walks the games once, crediting each to both of its teams, and then derives the spreads and
// shares from the sums. The caller chooses the games: they should be the played games of one
// league's season, with plate_appearances covering the same games, as capture_season passes them.
YEAR_REALISM measure_year_realism(const std::vector<const SCHEDULED_GAME *> &games, int64_t plate_appearances)
{
    YEAR_REALISM realism;
    struct TEAM_LINE {
        int wins = 0, games = 0;
        int64_t scored = 0, allowed = 0;
    };
    std::map<int32_t, TEAM_LINE> teams;
    int64_t extra_innings = 0;
    int64_t runs = 0;
    std::map<int, int64_t> through_nine;   // team-games by runs through nine innings
    for (const SCHEDULED_GAME *game : games) {
        const int scores[2] = {game->runs0, game->runs1};
        const int32_t sides[2] = {game->away_team, game->home_team};
        for (int side = 0; side < 2; ++side) {
            // The line is created with zeros the first time a team is met, so a team without a
            // game in the list does not count among the teams.
            TEAM_LINE &line = teams[sides[side]];
            ++line.games;
            line.scored += scores[side];
            line.allowed += scores[1 - side];
            // The comparison adds 1 or 0. A game with equal scores gives neither side a win but
            // still counts as played for both, which lowers both percentages.
            line.wins += scores[side] > scores[1 - side];
            // The last bucket takes its own score and everything above it, so an unusually high
            // score cannot write past the end of the histogram; the text marks that row with a
            // plus sign.
            ++realism.runs_histogram[std::min(scores[side], REALISM_RUNS_BUCKETS - 1)];
            int nine = 0;
            for (int inning = 0; inning < 9; ++inning)
                nine += game->inning_runs[side][inning];
            ++through_nine[nine];
            runs += scores[side];
        }
        extra_innings += game->innings > 9;
    }
    realism.games = static_cast<int64_t>(games.size());
    realism.teams = static_cast<int>(teams.size());
    // Leaves with the counts set and the other figures at their defaults, since all the divisions
    // below need at least one game.
    if (teams.empty() || games.empty())
        return realism;
    // Population spreads: every team of the league is counted.
    const auto spread = [](const std::vector<double> &values) {
        double mean = 0;
        for (const double value : values)
            mean += value;
        mean /= static_cast<double>(values.size());
        double sum = 0;
        for (const double value : values)
            sum += (value - mean) * (value - mean);
        // Divides by the number of values, not by one less: for 0.400 and 0.600 the mean is 0.5
        // and the spread 0.1.
        return std::sqrt(sum / static_cast<double>(values.size()));
    };
    std::vector<double> percentages;
    std::vector<double> pythagorean;
    int64_t team_games = 0;
    for (const auto &[team, line] : teams) {
        team_games += line.games;
        percentages.push_back(line.games > 0 ? static_cast<double>(line.wins) / line.games : 0);
        // A team that neither scored nor allowed a run has no ratio to compute and is put at an
        // even 0.5.
        pythagorean.push_back(line.scored + line.allowed > 0 ? pythagorean_win_pct(static_cast<int>(line.scored),
                                                                                   static_cast<int>(line.allowed))
                                                             : 0.5);
    }
    // Each game was added to two teams, so team_games is twice the number of games. It is the
    // right divisor for figures per team, while the share of extra-inning games below divides by
    // the games.
    realism.games_per_team = static_cast<double>(team_games) / static_cast<double>(teams.size());
    realism.win_spread = spread(percentages);
    realism.pythagorean_spread = spread(pythagorean);
    // The spread that pure chance gives teams of equal strength, each game a coin toss. For 162
    // games it is 0.5 / sqrt(162) = 0.0393; a win spread near this value means the teams hardly
    // differ.
    realism.luck_floor = realism.games_per_team > 0 ? 0.5 / std::sqrt(realism.games_per_team) : 0;
    realism.extra_inning_share = static_cast<double>(extra_innings) / static_cast<double>(games.size());
    for (const auto &[score, count] : through_nine) {
        // Squaring a score's share gives the chance that two teams drawn independently both have
        // it, and the sum over all scores is the chance of a tie after nine. Shares of 0.5, 0.3
        // and 0.2 give 0.25 + 0.09 + 0.04 = 0.38. It can be compared with the actual share of
        // extra-inning games.
        const double share = static_cast<double>(count) / static_cast<double>(team_games);
        realism.tie_after_nine += share * share;
    }
    realism.runs_per_team_game = static_cast<double>(runs) / static_cast<double>(team_games);
    realism.base_runs_reference =
        0.133 * static_cast<double>(plate_appearances) / static_cast<double>(team_games);
    return realism;
}

std::string year_realism_text(const YEAR_REALISM &realism)
{
    // One buffer serves all the lines, so each must be appended to the text before the next is
    // formatted. A longer line would be cut at the buffer's end, not overrun it.
    char line[256];
    std::string text;
    std::snprintf(line, sizeof line, "Win spread %.4f (luck floor %.4f, Pythagorean %.4f), %d teams, %.1f games each\n",
                  realism.win_spread, realism.luck_floor, realism.pythagorean_spread, realism.teams,
                  realism.games_per_team);
    text += line;
    std::snprintf(line, sizeof line, "Extra innings %.4f of %" PRId64 " games (ties after nine %.4f)\n",
                  realism.extra_inning_share, realism.games, realism.tie_after_nine);
    text += line;
    std::snprintf(line, sizeof line, "Runs per team-game %.3f (Base Runs %.3f)\n", realism.runs_per_team_game,
                  realism.base_runs_reference);
    text += line;
    // The histogram's own sum is used as the divisor, so the printed shares add up to 1 apart from
    // rounding. An empty histogram prints zeros.
    int64_t team_games = 0;
    for (const int64_t count : realism.runs_histogram)
        team_games += count;
    text += "Runs   share\n";
    for (int runs = 0; runs < REALISM_RUNS_BUCKETS; ++runs) {
        const double share = team_games > 0 ? static_cast<double>(realism.runs_histogram[runs]) / team_games : 0;
        std::snprintf(line, sizeof line, "  %2d%s  %.4f\n", runs, runs == REALISM_RUNS_BUCKETS - 1 ? "+" : " ",
                      share);
        text += line;
    }
    return text;
}

// Takes the first league in the world's order that has no parent, or null when there is no world
// or no such league. The pointer belongs to the database and dies with it, which is why play_year
// asks again after each reload.
LEAGUE *first_top_league(const DATABASE &database)
{
    for (int32_t i = 0; database.world && i < database.world->leagues.count(); ++i)
        if (LEAGUE *league = database.world->leagues.get(i); league && league->parent_league_id == 0)
            return league;
    return nullptr;
}

// Reads the words from left to right into *options, so a key given twice takes its last value. On
// false *error holds the message, and the options may be partly filled and should be thrown away.
bool parse_play_year_arguments(const std::vector<std::string> &words, PLAY_YEAR_OPTIONS *options,
                               std::string *error)
{
    // Kept apart until all words are read, because league= and load= may come in either order and
    // are compared only at the end.
    std::string load_name;
    for (const std::string &word : words) {
        if (word == PLAY_YEAR_JOB)
            continue;
        // Splits at the first equals sign, so a value may hold more of them: "league=A=B" names
        // the league "A=B".
        const size_t equals = word.find('=');
        const std::string key = equals == std::string::npos ? word : word.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : word.substr(equals + 1);
        long long number = 0;
        if (equals == std::string::npos) {
            *error = "play_year: \"" + word + "\" is not a key=value argument";
            return false;
        }
        if (key == "preset") {
            if (value != "standard" && value != "major" && value != "small") {
                *error = "play_year: unknown preset \"" + value + "\"";
                return false;
            }
            options->preset = value;
        } else if (key == "seed") {
            if (!whole_number(value, 0, UINT32_MAX, &number)) {
                *error = "play_year: the seed must be a whole number from 0 to 4294967295";
                return false;
            }
            options->seed = static_cast<uint32_t>(number);
        } else if (key == "league" || key == "load") {
            if (!is_safe_league_name(value)) {
                *error = "play_year: the league name must not be empty nor hold \"/\", \"\\\" or \"..\"";
                return false;
            }
            if (key == "load") {
                options->load = true;
                load_name = value;
            } else {
                options->league = value;
            }
        } else if (key == "days") {
            // The upper bound comes from PLAY_YEAR_MOST_DAYS, but the message spells out 3660; the
            // two have to be changed together.
            if (!whole_number(value, 1, PLAY_YEAR_MOST_DAYS, &number)) {
                *error = "play_year: days must be a whole number from 1 to 3660";
                return false;
            }
            options->days = static_cast<int>(number);
        } else if (key == "games") {
            if (!whole_number(value, LEAST_GAMES, MOST_GAMES, &number)) {
                *error = "play_year: the schedule generator makes seasons of 2 to 200 games a team";
                return false;
            }
            options->games = static_cast<int>(number);
        } else if (key == "website") {
            if (value != "0" && value != "1" && value != "full" && value != "top") {
                *error = "play_year: website must be 0, 1, full or top";
                return false;
            }
            // All three switches are set from each website= word, so a later one fully replaces an
            // earlier one: "website=full website=0" leaves none of them on.
            options->website = value != "0";
            options->full_website = value == "full";
            options->top_league_website = value == "top";
        } else if (key == "manager") {
            if (value.empty() || value.size() > 8) {
                *error = "play_year: manager needs the abbreviation of a team";
                return false;
            }
            options->manager_team = value;
        } else if (key == "verbose") {
            if (value != "0" && value != "1") {
                *error = "play_year: verbose must be 0 or 1";
                return false;
            }
            options->verbose = value == "1";
        } else if (key == "summary") {
            if (value.empty()) {
                *error = "play_year: summary needs a file name";
                return false;
            }
            options->summary_path = value;
        } else {
            *error = "play_year: unknown key \"" + key + "\"";
            return false;
        }
    }
    if (options->load) {
        // Checked after the loop because load= may follow manager= on the command line. The
        // manager is chosen while a league is being made, which a loaded league no longer goes
        // through.
        if (!options->manager_team.empty()) {
            *error = "play_year: manager= names the team of a new league, not of a loaded one";
            return false;
        }
        if (!options->league.empty() && options->league != load_name) {
            *error = "play_year: league= and load= name different leagues";
            return false;
        }
        // From here on the loaded league's name stands in league, so the rest of the job finds the
        // folder the same way for a new league and a loaded one.
        options->league = load_name;
    }
    return true;
}

// Settles the name, makes or loads the league, plays the days, prints the summary, then saves,
// drops and reads the league back. It works on the shared app_state.database and the shared random
// source, so two runs cannot overlap in one process. *result is filled only when the run reaches
// its end; the earlier returns leave it untouched, and the caller must look at the exit code
// first.
int play_year(const PLAY_YEAR_OPTIONS &given, FILE *out, FILE *err, PLAY_YEAR_RESULT *result)
{
    PLAY_YEAR_RESULT measured;
    // A copy, since the league's name may be filled in below while the caller's options are const.
    PLAY_YEAR_OPTIONS options = given;
    if (options.league.empty()) {
        // The name the job gives never takes an existing league's place.
        const std::string base = "Year " + std::to_string(options.seed);
        options.league = base;
        std::error_code error;
        // With seed 1901 and both "Year 1901" and "Year 1901 (2)" on disk, the loop stops at "Year
        // 1901 (3)".
        for (int n = 2; std::filesystem::exists(saved_league_path(options.league), error); ++n)
            options.league = base + " (" + std::to_string(n) + ")";
    }
    // The parser has made this check for command-line names, but options can also be handed in
    // directly, and the name becomes part of a path that may be removed with all its contents
    // further down.
    if (!is_safe_league_name(options.league)) {
        std::fprintf(err, "play_year: the league name must not be empty nor hold \"/\", \"\\\" or \"..\"\n");
        return PLAY_YEAR_BAD_INPUT;
    }
    const std::string folder_path = saved_league_path(options.league);
    std::error_code error;
    // An unknown saved-games root gives an empty path, which counts as not existing: a load is
    // then refused as a league that is not there.
    const bool exists = !folder_path.empty() && std::filesystem::exists(folder_path, error);
    if (!options.load && exists) {
        std::fprintf(err, "play_year: the league \"%s\" exists already; play it on with load=%s\n",
                     options.league.c_str(), options.league.c_str());
        return PLAY_YEAR_BAD_INPUT;
    }
    if (options.load && !exists) {
        std::fprintf(err, "play_year: there is no league \"%s\" to load\n", options.league.c_str());
        return PLAY_YEAR_FAILED;
    }
    std::unique_ptr<FILE, int (*)(FILE *)> summary_file(nullptr, std::fclose);
    if (!options.summary_path.empty()) {
        // Opened before the league is made, so that an unwritable file is reported at once and not
        // after a whole year has been played. An existing file is emptied here. The holder closes
        // it on every return path.
        summary_file.reset(std::fopen(options.summary_path.c_str(), "w"));
        if (!summary_file) {
            std::fprintf(err, "play_year: the summary file \"%s\" cannot be written\n", options.summary_path.c_str());
            return PLAY_YEAR_BAD_INPUT;
        }
    }
    REPORT report{out, summary_file.get()};
    // The caller may supply its own test for stopping; without one, a termination signal received
    // by the process is what ends the year.
    const std::function<bool()> stop_requested =
        options.stop_requested ? options.stop_requested : [] { return termination_signal() != 0; };

    // Set before the league is made or loaded, so that its making draws from the same seeded
    // source as the days that follow.
    set_game_random_seed(options.seed);
    const auto creation_start = CLOCK::now();
    if (options.load) {
        // The league keeps no seed of its making: the seed is the one its
        // days are played on with now.
        report.line("play_year: league \"%s\" loaded, played on with seed %u\n", options.league.c_str(),
                    options.seed);
        // Taken before the load, so that only the incident folders this very load adds are
        // reported below.
        const std::set<std::string> incidents_before = incident_folders(folder_path);
        auto loaded = std::make_unique<DATABASE>(league_folder_name(options.league).c_str());
        // The shared pointer is set before the reading starts and cleared again if it fails, since
        // the object is destroyed then.
        app_state.database = loaded.get();
        const bool read = loaded->load_database(true);
        for (const std::string &incident : incident_folders(folder_path))
            if (!incidents_before.count(incident))
                report.line("%s\n", damage_text(*loaded, folder_path + "/" + incident, read).c_str());
        if (!read) {
            app_state.database = nullptr;
            loaded->initialized = 0;
            loaded.reset();
            std::fprintf(err, "play_year: the league \"%s\" could not be loaded\n", options.league.c_str());
            return PLAY_YEAR_FAILED;
        }
        // Ownership passes from the holder to app_state.database; from here drop_database is what
        // deletes it.
        loaded.release();
    } else {
        report.line("play_year: preset %s, seed %u\n", options.preset.c_str(), options.seed);
        NEW_GAME_REQUEST request;
        request.game_name = options.league;
        // The small preset makes 2 sub leagues of 2 divisions with 4 teams each, 16 teams in all.
        // The other two share one setup and differ in the nicknames and the minor leagues.
        if (options.preset == "small") {
            request.setup_id = NEW_GAME_FICTIONAL_SETUP;
            request.sub_leagues = 2;
            request.divisions = 2;
            request.teams_per_division = 4;
        } else {
            request.setup_id = NEW_GAME_STANDARD_SETUP;
            request.random_nicknames = options.preset == "standard";
            request.without_minor_leagues = options.preset == "major";
        }
        if (options.games > 0)
            request.options.push_back({2003, 0, false, std::to_string(options.games)});
        request.team_abbr = options.manager_team;
        const NEW_GAME_RESULT created = create_new_game(request);
        if (!created.created || !app_state.database) {
            std::fprintf(err, "play_year: the league could not be made: %s\n", created.error.c_str());
            return PLAY_YEAR_FAILED;
        }
        if (!options.manager_team.empty()) {
            const HUMAN_MANAGER *human = app_state.database->active_human_manager;
            // Creation succeeds even when the abbreviation matched nobody; a missing manager or
            // one without a team is how that shows here.
            if (!human || human->team_id == 0) {
                std::string abbreviations;
                if (const LEAGUE *top = first_top_league(*app_state.database))
                    for (int32_t i = 0; i < app_state.database->teams.count(); ++i)
                        if (const TEAM *team = app_state.database->teams.get(i);
                            team && team->league_id == top->league_id)
                            abbreviations += std::string(abbreviations.empty() ? "" : " ") + team->abbr.c_str();
                // The abbreviations for the message are collected before this, since the teams go
                // with the database. The new league's folder is then removed so that the same name
                // can be used again on the next try.
                drop_database(app_state.database);
                std::filesystem::remove_all(folder_path, error);
                std::fprintf(err, "play_year: no team of the league is abbreviated \"%s\" (its teams: %s)\n",
                             options.manager_team.c_str(), abbreviations.c_str());
                return PLAY_YEAR_BAD_INPUT;
            }
            report.line("The human manager runs %s as its general manager\n", options.manager_team.c_str());
        }
        const LEAGUE *league = first_top_league(*app_state.database);
        // The number passed the parser's range, but the generator may still make nothing of it.
        // This is noticed by the empty schedule, and the half-made league is dropped and its
        // folder deleted as above.
        if (options.games > 0
            && (!league || regular_season_games(*app_state.database->world, league->league_id) == 0)) {
            drop_database(app_state.database);
            std::filesystem::remove_all(folder_path, error);
            std::fprintf(err, "play_year: the schedule generator makes no season of %d games a team\n%s",
                         options.games, USAGE);
            return PLAY_YEAR_BAD_INPUT;
        }
    }
    DATABASE *database = app_state.database;
    // The three pointers database, world and league are borrowed views of one object; whenever the
    // database is replaced, all of them have to be set anew.
    WORLD *world = &*database->world;
    const double create_s = seconds_since(creation_start);
    LEAGUE *league = first_top_league(*database);
    report.line("%s in %.2f s: %d leagues, %d teams, %zu players, on %s", options.load ? "Loaded" : "Created",
                create_s, static_cast<int>(world->leagues.count()),
                static_cast<int>(database->teams.count()), database->active_players.size(),
                date_text(world->current_date).c_str());
    if (league)
        report.line(", %s of season %d\n", state_name(league->league_state), static_cast<int>(league->season_year));
    else
        report.line("\n");
    YEAR_TALLY tally;
    tally.league_id = league ? league->league_id : 0;
    // Sets the baseline for the counts. League_id must be filled in before it, or the first pick
    // would not be looked for.
    tally.look(*database, false);
    SEASON_RESULT season;
    OTHER_SEASONS other_seasons;
    other_seasons.look(*world, league ? league->league_id : 0);
    EVENTS_PASSED events_passed;
    if (league)
        note_events_over(*world, league->league_id, &events_passed, true);
    TOLD_MESSAGES told;
    bool seen_offseason = false;
    bool seen_new_year = false;
    // Starts as the current state, so a league loaded in mid-season is still captured when its
    // regular season ends later in the run.
    uint8_t last_state = league ? league->league_state : LEAGUE_STATE_PRESEASON;
    int exit_code = PLAY_YEAR_DONE;
    if (options.year_started)
        options.year_started();
    const auto year_start = CLOCK::now();
    auto month_start = CLOCK::now();
    // Games are counted day by day: the next season's schedule takes the
    // place of the finished one, and its count starts again from 0.
    int64_t games_seen = played_games(*world);
    int64_t games_played = 0;
    int64_t games_at_month = 0;
    // The website, written on the day the season's last game is played;
    // a run that ends before that day writes it at the end.
    double website_s = 0;
    int32_t listed = 0;
    std::string index;
    bool website_written = false;
    int day = 0;
    // A days value of 0 means playing until the next preseason; the largest allowed number of days
    // then still bounds the loop, so a league that never gets there cannot run forever.
    const int day_limit = options.days > 0 ? options.days : PLAY_YEAR_MOST_DAYS;
    while (day < day_limit) {
        int refusals = 0;
        // A copy, because the world's date moves on during the step and the messages are searched
        // from the day it began.
        const CALENDAR_DATE day_start = world->current_date;
        // A false return means the day was not played. The interrupt is told and lowered, and the
        // same day is tried again until it goes through or the limit of refusals is reached.
        while (!advance_world(world, false)) {
            const SIM_INTERRUPT &interrupt = get_sim_interrupt();
            const std::string message = interrupt.raised ? interrupt_text(*database, interrupt, day_start, &told)
                                                         : "the day was refused";
            report.line("%s: %s\n", date_text(world->current_date).c_str(), message.c_str());
            if (interrupt.raised)
                request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
            // The break leaves only the retry loop; the exit code is what tells the day loop right
            // after it to stop as well. The league is still summed up and saved.
            if (++refusals == REFUSALS_THAT_END_THE_RUN) {
                std::fprintf(err, "play_year: %s was refused %d times: %s\n", date_text(world->current_date).c_str(),
                             refusals, message.c_str());
                exit_code = PLAY_YEAR_FAILED;
                break;
            }
        }
        if (exit_code != PLAY_YEAR_DONE)
            break;
        // Reached only when the step succeeded, so refused attempts do not use up the days asked
        // for.
        ++day;
        // The free heap pages go back to the system once a month: a burst
        // of pictures (the All-Star and award cards) then stands on what the
        // year holds, not on the pages an earlier burst let go (3 MB of the
        // standard year's peak). Each return costs the page faults of the
        // pages taken again in the next days, so it is not made daily.
        if (day % DAYS_BETWEEN_HEAP_TRIMS == 0)
            malloc_trim(0);
        // A reminder fired by the day is told, then lowered.
        if (is_sim_interrupt_raised()) {
            // The text is built before the interrupt is lowered, since it is read from the
            // interrupt itself.
            report.line("%s: %s\n", date_text(world->current_date).c_str(),
                        interrupt_text(*database, get_sim_interrupt(), day_start, &told).c_str());
            request_sim_interrupt(false, VOND_STRING(""), SIM_INTERRUPT_NO_PAGE, 0);
        }
        tally.look(*database, true);
        const int64_t games_now = played_games(*world);
        // If 2430 games were seen yesterday and a new schedule with none played stands there
        // today, the difference is -2430 and counts as 0. The next line then restarts from the new
        // schedule's count.
        games_played += std::max<int64_t>(0, games_now - games_seen);
        games_seen = games_now;
        if (options.after_day)
            options.after_day();
        // The day's pictures (the All-Star and award cards come in bursts)
        // keep nothing of theirs into the rest of the year.
        if (face_system) {
            release_face_picture_memory(face_system.get());
            leave_drawn_logos_on_disk(*database);
        }
        other_seasons.look(*world, league ? league->league_id : 0);
        if (league) {
            note_events_over(*world, league->league_id, &events_passed);
            const uint8_t state = league->league_state;
            // The state was stored at the end of the previous day, so this is true on one day a
            // season, the day the regular season gives way to what follows.
            if (last_state == LEAGUE_STATE_REGULAR_SEASON && state != LEAGUE_STATE_REGULAR_SEASON)
                capture_season(*database, *league, &season);
            if (state == LEAGUE_STATE_OFFSEASON)
                seen_offseason = true;
            last_state = state;
            if (options.website && !website_written && is_season_just_over(*world, *league)) {
                // Marked before the attempt, so that a site that failed here is not written a
                // second time after the final save.
                website_written = true;
                // The year plays on as it would without the site.
                const GAME_RANDOM_STATE_KEEPER random_state;
                const auto website_start = CLOCK::now();
                if (!write_website(*database, options, &listed, &index)) {
                    std::fprintf(err, "play_year: the website could not be written\n");
                    exit_code = PLAY_YEAR_FAILED;
                }
                website_s = seconds_since(website_start);
                report.line("%s: the season's last game is played; its website is written (%.2f s)\n",
                            date_text(world->current_date).c_str(), website_s);
            }
        }
        if (world->current_date.month == 1 && world->current_date.day == 1)
            seen_new_year = true;
        // Printed on the first of a month, so the games and the time are those since the previous
        // such line, normally the month just finished.
        if (world->current_date.day == 1) {
            const int64_t games = games_played;
            report.line("%s  games %6" PRId64 "  %s  %s  (%.2f s)\n", date_text(world->current_date).c_str(),
                        games - games_at_month, league ? state_name(league->league_state) : "-",
                        league ? leaders(*database, *league).c_str() : "-", seconds_since(month_start));
            games_at_month = games;
            month_start = CLOCK::now();
        }
        // Left out when the league is also reloaded each month, since that branch saves it itself.
        if (options.save_each_month && !options.reload_each_month && world->current_date.day == 1) {
            database->initialized = 1;
            if (!database->save_database(false)) {
                std::fprintf(err, "play_year: the league could not be saved on %s. %s\n",
                             date_text(world->current_date).c_str(), database->save_failure.c_str());
                exit_code = PLAY_YEAR_FAILED;
                break;
            }
        }
        if (options.reload_each_month && world->current_date.day == 1) {
            // As a user who saves, quits and opens the league again; the
            // random source goes on from where the day left it.
            const uint32_t random_state = get_game_random_state();
            // The date and the failure text are copied out because the world and the database they
            // live in are dropped before the message could need them.
            const CALENDAR_DATE today = world->current_date;
            database->initialized = 1;
            const bool stored = database->save_database(false);
            const std::string failure = database->save_failure;
            drop_database(database);
            auto reloaded = std::make_unique<DATABASE>(league_folder_name(options.league).c_str());
            app_state.database = reloaded.get();
            // When the save failed, the load is not tried at all, as it would read an older state
            // of the league and play on from there.
            if (!stored || !reloaded->load_database(true)) {
                drop_database(reloaded.release());
                std::fprintf(err, "play_year: the league could not be saved and loaded on %s. %s\n",
                             date_text(today).c_str(), stored ? "" : failure.c_str());
                // Returns at once, without summary or result: the played league is already gone
                // from memory.
                return PLAY_YEAR_FAILED;
            }
            // All three pointers move to the new database. The tallies carry over untouched
            // because they hold ids and copied values, not pointers into the old one.
            database = reloaded.release();
            world = &*database->world;
            league = first_top_league(*database);
            set_game_random_seed(random_state);
        }
        // Both marks are needed because the league may start in a preseason: one made in the
        // preseason of 2012 must pass its offseason and a first of January before the preseason of
        // 2013 ends the run. With a given number of days this test is skipped.
        if (options.days == 0 && league && seen_offseason && seen_new_year
            && league->league_state == LEAGUE_STATE_PRESEASON)
            break;
        // Asked at the end of the day, so the league is saved after a whole day and never in the
        // middle of one.
        if (stop_requested()) {
            // The program ends by itself once the year is saved: no deadline.
            alarm(0);
            report.line("%s: asked to stop; the year ends here.\n", date_text(world->current_date).c_str());
            exit_code = PLAY_YEAR_INTERRUPTED;
            break;
        }
    }
    const double year_s = seconds_since(year_start);
    // The season the run stopped in, or, for a league loaded after its
    // regular season, the one it finished before.
    if (league && !season.captured
        && (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS
            || league->league_state == LEAGUE_STATE_OFFSEASON))
        capture_season(*database, *league, &season);

    // Printed before the save and the drop, because names, awards and leaders are read from the
    // live league.
    print_summary(report, *database, league, season, tally, events_passed);
    print_other_seasons(report, other_seasons);

    const auto save_start = CLOCK::now();
    database->initialized = 1;
    const bool saved = database->save_database(false);
    const double save_s = seconds_since(save_start);
    if (!saved) {
        std::fprintf(err, "play_year: the league could not be saved. %s\n", database->save_failure.c_str());
        // A failed save outranks an interrupted run in the exit code, as the year would otherwise
        // look kept.
        exit_code = PLAY_YEAR_FAILED;
    }
    // Copied before the drop, since the folder object belongs to the database.
    const std::string league_path = database->league_folder ? database->league_folder->native_path() : folder_path;
    drop_database(database);
    database = nullptr;

    // The saved league loaded into a fresh database, as a user opens it.
    double load_s = 0;
    // After a failed save the folder holds at best an older league, so it is neither loaded nor
    // given a website.
    if (saved) {
        const auto load_start = CLOCK::now();
        auto loaded = std::make_unique<DATABASE>(league_folder_name(options.league).c_str());
        app_state.database = loaded.get();
        const bool read = loaded->load_database(true);
        load_s = seconds_since(load_start);
        if (!read) {
            std::fprintf(err, "play_year: the saved league could not be loaded\n");
            exit_code = PLAY_YEAR_FAILED;
        } else if (options.website && !website_written) {
            const auto website_start = CLOCK::now();
            if (!write_website(*loaded, options, &listed, &index)) {
                std::fprintf(err, "play_year: the website could not be written\n");
                // An interrupted run keeps its own exit code even if its website fails; only a run
                // that was fine so far becomes a failure.
                if (exit_code == PLAY_YEAR_DONE)
                    exit_code = PLAY_YEAR_FAILED;
            }
            website_s = seconds_since(website_start);
        }
        // Reached after a failed load too, so the database is dropped either way. When the program
        // ends next, its memory may be left to the process's end; any other caller gets it back
        // now.
        drop_database(loaded.release(), !options.program_ends_after);
    }
    measured.create_s = create_s;
    measured.year_s = year_s;
    measured.save_s = save_s;
    measured.load_s = load_s;
    measured.website_s = website_s;
    measured.days = day;
    measured.games = games_played;
    measured.trades = tally.trades;
    measured.retirements = tally.retirements;
    measured.league_path = league_path;
    measured.season_totals = season.totals;
    measured.season_games = season.games;
    measured.season_runs = season.runs;
    measured.realism = season.realism;
    // The caller may pass null when the exit code and the printed report are enough.
    if (result)
        *result = measured;
    report.line("\nTimes: year %.2f s (%d days), save %.2f s, load %.2f s, website %.2f s\n", year_s, day, save_s,
                load_s, website_s);
    report.line("League folder: %s\n", league_path.c_str());
    if (options.website && !index.empty())
        report.line("Website: %s (%d files)\n", index.c_str(), static_cast<int>(listed));
    const std::string listed_defaults = links_at_default_text();
    const std::string defaults =
        "Links at their defaults: " + (listed_defaults.empty() ? std::string("none") : listed_defaults);
    // The list goes to the program's log on each completed run, while the report shows it only
    // when verbose is set.
    add_to_log_file("play_year", defaults.c_str());
    if (options.verbose)
        report.line("%s\n", defaults.c_str());
    return exit_code;
}

// The figures in parentheses are the defaults, written out as text; a default changed in the
// options must be changed here too.
const char *play_year_usage()
{
    return "usage: kvrn13 play_year [KEY=VALUE ...]\n"
           "Makes a league (or loads one), plays it day by day with every team in the computer's hands,\n"
           "saves it, loads it again, writes its website and prints a summary.\n"
           "  preset=standard|major|small  the league made: the major league with its minor leagues\n"
           "                               (standard), the major league alone, or 16 fictional teams\n"
           "  seed=N                       the random seed (1901); the same seed plays the same year\n"
           "  league=NAME                  the saved league's name (\"Year <seed>\")\n"
           "  load=NAME                    plays the saved league NAME on instead of making one\n"
           "  days=1..3660                 days to play (until the next preseason)\n"
           "  games=2..200                 games a team in the season (the preset's schedule)\n"
           "  website=0|1|full|top         writes the league's website at the end (1); full: every\n"
           "                               page group and report key, history included; top: the\n"
           "                               top league's pages alone, its history left out\n"
           "  summary=FILE                 a copy of the summary in FILE\n"
           "  manager=ABBR                 a human general manager runs that team of a new league\n"
           "                               (none: every team in the computer's hands)\n"
           "  verbose=0|1                  also lists the links left at their defaults (0)\n"
           "Example: kvrn13 play_year preset=small games=20\n";
}

// Returns -1 when the job's name is not among the arguments, which leaves the program to start as
// usual; any other value is the job's exit code.
int run_headless_job(int argument_count, char **arguments)
{
    std::vector<std::string> words;
    bool named = false;
    // Starts after the program's own name. Words before the job's name are ignored, so switches
    // meant for other parts of the program may stand in front of it; those after it go to the
    // parser.
    for (int i = 1; i < argument_count; ++i) {
        if (!arguments[i])
            continue;
        if (std::strcmp(arguments[i], PLAY_YEAR_JOB) == 0)
            named = true;
        else if (named)
            words.push_back(arguments[i]);
    }
    if (!named)
        return -1;
    PLAY_YEAR_OPTIONS options;
    std::string error;
    // A wrong word ends the job before the window, the skin or any league is touched.
    if (!parse_play_year_arguments(words, &options, &error)) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), USAGE);
        return PLAY_YEAR_BAD_INPUT;
    }
    // The program's headless back end paces its frames for an idle page
    // server; the year's cards and dialogs would only wait for them.
    // Nothing of the year is shown: the window's pictures and the skin's
    // are let go before it, and the program ends after it (12 MB).
    close_main_window();
    release_skin_images();
    if (has_platform_backend())
        if (auto *headless = dynamic_cast<HEADLESS_BACKEND *>(platform_backend())) {
            headless->set_frames_paced(false);
            headless->drop_presented_pixels();
        }
    // Set here alone, because this caller returns straight to the program's end. It lets play_year
    // skip the costly freeing of the last database.
    options.program_ends_after = true;
    return play_year(options, stdout, stderr);
}
