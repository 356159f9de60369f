// weekly_columns.cpp - the RUV stats column: five selectors choose its kind,
// topic and statistic, and the league's list builders give its lines.
#include "news/composers/weekly_columns.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/leagues/league_leader_lists.h"
#include "model/leagues/player_league_leader.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "platform/ptr_array.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Writes the RUV stats column and sends it as league news. choose_ruv_stats_column turns the
// league's hidden_random_values into a kind, a title, a text with placeholders and a statistic
// code, so the same values and league state give the same choice again. write_ruv_stats_column
// then lets the kind's writer append up to five lines, from leader, career or record lists or, for
// fun facts, from a ranking made here. If a list yields no line, the column is dropped and no
// message goes out.
constexpr int WEEKLY_LIST_LINES = 5;
// The value used for the month split when no world date is at hand.
constexpr int SPLIT_SEASON = 1;
constexpr int SPLIT_SPRING_TRAINING = 19;
// Turns a month into its split code: month 4 gives 9, and months 1 to 12 take 6 to 17.
constexpr int MONTH_SPLIT_OFFSET = 5;
// Compared with "greater than", so at 19 percent the column still shows season leaders.
constexpr int32_t SPLIT_COLUMN_MIN_PERCENT = 19;
constexpr int GROUP_ALL = 0;
constexpr int GROUP_RELIEVERS = 1;
constexpr int GROUP_ROOKIE_PITCHERS = 2;
// Shares the value 1 with GROUP_RELIEVERS. The number means one thing beside a pitching code and
// another beside a batting code, so group and statistic must be chosen together.
constexpr int GROUP_ROOKIE_BATTERS = 1;
// Belongs to neither of the statistic lookups; format_ruv_leader_value answers it from the
// player's sort_value before it reaches them.
constexpr int HITTING_STREAK_CODE = 800;

using COLUMN_KIND = RUV_COLUMN_KIND;

// The code drives the list and the number format, the label replaces %c in the text; a wrong
// pairing would print one statistic under another's name.
struct STATISTIC {
    int code;
    const char *label;
};

// The words replace %s, so they must read on after "while pitching" or "while batting".
struct SPLIT_CHOICE {
    int split;
    const char *words;
};

// Index = the selector's remainder.
constexpr STATISTIC SEASON_STARTING[] = {
    {603, "wins"}, {604, "losses"}, {634, "ERA"}, {649, "fielding independent pitching (FIP)"},
    {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {642, "WHIP"}, {643, "K/BB"},
    {670, "wins above replacement (WAR)"}, {612, "innings pitched"}, {619, "homeruns given up"},
    {657, "complete games"}, {659, "shutouts"}, {655, "quality starts"}, {666, "ground ball percentage"},
    {651, "value over replacement player (VORP)"}, {641, "batting AVG on balls in play (BABIP)"},
    {637, "opponents batting AVG"}, {640, "opponents OPS"},
};
// Lines up with the starters' table except at 11 to 13, where holds, saves and relief appearances
// replace complete games, shutouts and quality starts.
constexpr STATISTIC SEASON_RELIEF[] = {
    {603, "wins"}, {604, "losses"}, {634, "ERA"}, {649, "fielding independent pitching (FIP)"},
    {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {642, "WHIP"}, {643, "K/BB"},
    {670, "wins above replacement (WAR)"}, {612, "innings pitched"}, {619, "homeruns given up"},
    {611, "holds"}, {607, "saves"}, {652, "relief appearances"}, {666, "ground ball percentage"},
    {651, "value over replacement player (VORP)"}, {641, "batting AVG on balls in play (BABIP)"},
    {637, "opponents batting AVG"}, {640, "opponents OPS"},
};
constexpr STATISTIC SEASON_BATTING[] = {
    {502, "games started"}, {504, "at bats"}, {505, "hits"}, {509, "doubles"}, {510, "triples"},
    {511, "home runs"}, {515, "runs"}, {514, "RBI"}, {512, "stolen bases"}, {513, "caught stealing"},
    {516, "bases on balls"}, {517, "intentional walks"}, {519, "sacrifice hits"}, {526, "batting AVG"},
    {527, "on-base percentage"}, {528, "slugging percentage"}, {533, "OPS"}, {531, "isolated power (ISO)"},
    {536, "value over replacement (VORP)"}, {538, "wins above replacement (WAR)"},
    {532, "weighted on-base AVG (WOBA)"}, {507, "total bases"}, {524, "extra base hits"},
    {800, "current hitting streak (games)"},
};
constexpr STATISTIC CAREER_PITCHING[] = {
    {603, "wins"}, {604, "losses"}, {634, "ERA"}, {649, "fielding independent pitching (FIP)"},
    {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {642, "WHIP"}, {643, "K/BB"},
    {670, "wins above replacement (WAR)"}, {612, "innings pitched"}, {657, "complete games"},
    {659, "shutouts"}, {607, "saves"},
};
constexpr STATISTIC CAREER_BATTING[] = {
    {502, "games started"}, {504, "at bats"}, {505, "hits"}, {509, "doubles"}, {510, "triples"},
    {511, "home runs"}, {515, "runs"}, {514, "RBI"}, {512, "stolen bases"}, {513, "caught stealing"},
    {516, "bases on balls"}, {517, "intentional walks"}, {519, "sacrifice hits"}, {520, "sacrifice flies"},
    {527, "on-base percentage"}, {528, "slugging percentage"}, {533, "OPS"}, {531, "isolated power (ISO)"},
    {507, "total bases"}, {524, "extra base hits"},
};
// Pitching and batting records share one table, the 13 pitching ones first, so a single selector
// chooses both the side and the statistic.
constexpr STATISTIC RECORDS[] = {
    {603, "wins"}, {604, "losses"}, {634, "ERA"}, {649, "fielding independent pitching (FIP)"},
    {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {642, "WHIP"}, {643, "K/BB"}, {624, "walks"},
    {612, "innings pitched"}, {657, "complete games"}, {659, "shutouts"}, {607, "saves"}, {504, "at bats"},
    {505, "hits"}, {509, "doubles"}, {510, "triples"}, {511, "home runs"}, {515, "runs"}, {514, "RBI"},
    {512, "stolen bases"}, {513, "caught stealing"}, {516, "bases on balls"}, {517, "intentional walks"},
    {519, "sacrifice hits"}, {520, "sacrifice flies"}, {526, "batting AVG"}, {527, "on-base percentage"},
    {528, "slugging percentage"}, {533, "OPS"}, {531, "isolated power (ISO)"}, {507, "total bases"},
    {524, "extra base hits"},
};
constexpr STATISTIC SPLIT_STARTING[] = {
    {634, "ERA"}, {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {603, "wins"}};
// The same as for starters except for the last entry, which is saves instead of wins.
constexpr STATISTIC SPLIT_RELIEF[] = {
    {634, "ERA"}, {625, "strikeouts"}, {648, "strikeouts per 9 innings"}, {607, "saves"}};
constexpr STATISTIC SPLIT_BATTING[] = {
    {526, "batting AVG"}, {511, "home runs"}, {514, "RBI"}, {533, "on-base plus slugging (OPS)"}};

// Split 0 marks the current month.
constexpr SPLIT_CHOICE PITCHING_SPLITS[] = {
    {25, "at home"}, {26, "on the road"}, {29, "during daytime"}, {30, "at night"}, {0, "this month"}};
// The 28 entries match the divisor written out in choose_split_leaders, so the two must change
// together. Four of them are the current month, which makes it four times as likely as any other
// split.
constexpr SPLIT_CHOICE BATTING_SPLITS[] = {
    {2, "versus LHP"},
    {3, "versus RHP"},
    {25, "at home"},
    {26, "on the road"},
    {29, "during daytime"},
    {30, "at night"},
    {33, "as a pinch hitter"},
    {34, "in close & late situations"},
    {35, "during innings 1-3"},
    {36, "during innings 4-6"},
    {37, "during innings 7-9"},
    {38, "in extra innings"},
    {39, "with no outs"},
    {40, "with one out"},
    {41, "with two outs"},
    {42, "with runners in scoring position"},
    {0, "this month"},
    {50, "the bases loaded"},
    {51, "with two strikes"},
    {52, "on the first pitch"},
    {63, "with a full count"},
    {64, "being behind in the count"},
    {65, "being ahead in the count"},
    {66, "from the lead-off spot"},
    {68, "from the #3 spot"},
    {0, "this month"},
    {0, "this month"},
    {0, "this month"},
};

// Gives 0 to divisor - 1 for negative selectors too. C++ keeps the sign of the left operand, so -3
// % 8 is -3, and adding 8 gives 5; without that step a table index could be negative.
int remainder_of(int32_t selector, int divisor)
{
    const int rest = static_cast<int>(selector % divisor);
    return rest < 0 ? rest + divisor : rest;
}

// Takes the divisor from the table's own length, so the index fits however many entries there are.
// Adding an entry changes which statistic a given selector picks.
template <size_t N> const STATISTIC &pick(const STATISTIC (&table)[N], int32_t selector)
{
    return table[remainder_of(selector, static_cast<int>(N))];
}

using COLUMN = RUV_COLUMN;

// The label is handed back separately because %c is filled only at the end, in
// choose_ruv_stats_column.
void set_statistic(COLUMN *column, const STATISTIC &statistic, std::string *label)
{
    column->code = statistic.code;
    *label = statistic.label;
}

COLUMN_KIND choose_kind(const LEAGUE &league)
{
    const int32_t *r = league.hidden_random_values;
    COLUMN_KIND kind = COLUMN_KIND::FUN_FACTS;
    // Of the eight remainders 0 means splits, 1 and 2 season leaders, 3 and 4 career leaders, 5
    // and 6 records, and 7 stays with fun facts.
    switch (remainder_of(r[0], 8)) {
    case 0:
        kind = league.get_season_progress_percent() > SPLIT_COLUMN_MIN_PERCENT ? COLUMN_KIND::SPLIT_LEADERS
                                                                              : COLUMN_KIND::SEASON_LEADERS;
        break;
    case 1:
    case 2: kind = COLUMN_KIND::SEASON_LEADERS; break;
    case 3:
    case 4: kind = COLUMN_KIND::CAREER_LEADERS; break;
    case 5:
    case 6: kind = COLUMN_KIND::RECORDS; break;
    default: break;
    }
    // Career lists and records fall back to season leaders in a league without histories. This has
    // to come before the spring training step: there a career column first becomes season leaders
    // and then split leaders.
    if ((kind == COLUMN_KIND::CAREER_LEADERS || kind == COLUMN_KIND::RECORDS) && league.histories.count() == 0)
        kind = COLUMN_KIND::SEASON_LEADERS;
    // In spring training the split path supplies the figures, since set_split then selects the
    // spring training split.
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && kind == COLUMN_KIND::SEASON_LEADERS)
        kind = COLUMN_KIND::SPLIT_LEADERS;
    return kind;
}

int current_month_split()
{
    const DATABASE *database = get_loaded_database();
    const WORLD *world = database ? database->world.get() : nullptr;
    // Without a world there is no current month, and the whole season is shown instead.
    return world ? world->current_date.month + MONTH_SPLIT_OFFSET : SPLIT_SEASON;
}

void set_split(COLUMN *column, const LEAGUE &league, const SPLIT_CHOICE &choice, std::string *words)
{
    // Spring training overrides the chosen split and its words, so the text ends in "while batting
    // this spring training" whatever the selector picked.
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING) {
        column->split = SPLIT_SPRING_TRAINING;
        *words = "this spring training";
        return;
    }
    // The marker 0 is resolved here, when the column is chosen; in month 6 it becomes split 11.
    column->split = choice.split != 0 ? choice.split : current_month_split();
    *words = choice.words;
}

void replace_once(std::string *text, const std::string &placeholder, const std::string &value)
{
    // Replaces the first occurrence only, and a text without the placeholder stays as it is. That
    // lets choose_ruv_stats_column run the same replacements for every kind, including the still
    // empty fun facts.
    const size_t at = text->find(placeholder);
    if (at != std::string::npos)
        text->replace(at, placeholder.size(), value);
}

void choose_split_leaders(COLUMN *column, const LEAGUE &league, std::string *label)
{
    const int32_t *r = league.hidden_random_values;
    std::string words;
    // An odd value gives pitchers, an even one batters. Among pitchers a remainder of 1 out of 3
    // gives starters, while 0 and 2 give relievers.
    if (remainder_of(r[1], 2) == 1) {
        if (remainder_of(r[2], 3) == 1) {
            column->title = "Starting Pitching Split Stats Leaders";
            column->text = "Today we look at the top 5 starting pitchers leading the %l in %c while pitching %s.";
            set_split(column, league, PITCHING_SPLITS[remainder_of(r[3], 5)], &words);
            set_statistic(column, pick(SPLIT_STARTING, r[4]), label);
            column->group = GROUP_ALL;
        } else {
            column->title = "Reliever Split Stats Leaders";
            column->text = "Today we look at the top 5 relievers leading the %l in %c while pitching %s.";
            // The divisor 4 leaves out the fifth entry, so relievers are not shown for the current
            // month, unlike starters.
            set_split(column, league, PITCHING_SPLITS[remainder_of(r[3], 4)], &words);
            set_statistic(column, pick(SPLIT_RELIEF, r[4]), label);
            column->group = GROUP_RELIEVERS;
        }
    } else {
        column->title = "Batting Split Stats Leaders";
        column->text = "Here is a peek at the top 5 hitters leading the %l in %c while batting %s.";
        // The fourth value picks the split and the fifth the statistic, as in the pitching
        // branches, so the two vary independently.
        set_split(column, league, BATTING_SPLITS[remainder_of(r[3], 28)], &words);
        set_statistic(column, pick(SPLIT_BATTING, r[4]), label);
    }
    // Fills in the split's words here; %l and %c stay in the text for choose_ruv_stats_column.
    replace_once(&column->text, "%s", words);
}

void choose_season_leaders(COLUMN *column, const LEAGUE &league, std::string *label)
{
    const int32_t *r = league.hidden_random_values;
    // One remainder of three leads to pitchers, the other two to batters.
    if (remainder_of(r[1], 3) == 1) {
        // An odd R2 shows the relievers, an even one the starters.
        if (remainder_of(r[2], 2) == 1) {
            column->title = "Relief Pitching Leaders";
            column->text = "Here are the relief pitchers leading the %l in %c.";
            column->group = GROUP_RELIEVERS;
            set_statistic(column, pick(SEASON_RELIEF, r[4]), label);
            return;
        }
        // Only a remainder of 1 shows all starters; 0, 2 and 3 show rookies.
        const bool all = remainder_of(r[3], 4) == 1;
        column->title = all ? "Starting Pitching Leaders" : "Starting Pitching Rookie Leaders";
        column->text = "So, which %rstarting pitchers are leading the %l in %c?";
        // The placeholder stands directly before "starting", so the value brings its own blank,
        // and an empty one leaves no double blank.
        replace_once(&column->text, "%r", all ? "" : "rookie ");
        column->group = all ? GROUP_ALL : GROUP_ROOKIE_PITCHERS;
        set_statistic(column, pick(SEASON_STARTING, r[4]), label);
        return;
    }
    // Every batting variant draws on the same table, so the statistic is set before the variants
    // part.
    set_statistic(column, pick(SEASON_BATTING, r[4]), label);
    // 1 shows rookies, 2 shows one fielding position, and 0 and 3 show all batters.
    switch (remainder_of(r[2], 4)) {
    case 1:
        column->title = "Rookie Batting Leaders";
        column->text = "Which rookie is leading the %l in %c?";
        column->group = GROUP_ROOKIE_BATTERS;
        break;
    case 2: {
        // Eight remainders moved up by 2 give positions 2 to 9. Pitchers, at 1, and the designated
        // hitter, at 10, are therefore not asked for.
        column->position = remainder_of(r[3], 8) + 2;
        const std::string position_name = get_position_name(column->position, true, true).c_str();
        column->title = "Batting Leaders at " + position_name;
        column->text = "Check out who leads the %l in %c while playing %p!";
        replace_once(&column->text, "%p", position_name);
        break;
    }
    default:
        column->title = "Batting Leaders";
        column->text = "So, who leads the %l in %c?";
        break;
    }
}

void choose_career_leaders(COLUMN *column, const LEAGUE &league, std::string *label)
{
    const int32_t *r = league.hidden_random_values;
    // Passed on to build_career_list, and also used to word the title and text, so that heading
    // and list agree.
    column->active_only = remainder_of(r[1], 2) == 0;
    const char *active = column->active_only ? "active " : "";
    // Even gives pitching, odd batting. The statistic comes from the fourth value here, not the
    // fifth as in the season and split columns.
    if (remainder_of(r[2], 2) == 0) {
        column->title = column->active_only ? "Active Career Pitching Leaders" : "Career Pitching Leaders";
        column->text = "Which %apitchers are leading the %l in career %c?";
        set_statistic(column, pick(CAREER_PITCHING, r[3]), label);
    } else {
        column->title = column->active_only ? "Active Career Batting Leaders" : "Career Batting Leaders";
        column->text = "So, who is the %aleader in the %l in career %c?";
        set_statistic(column, pick(CAREER_BATTING, r[3]), label);
    }
    // Drops the marker for the list of all players; the blank after "active" belongs to the value.
    replace_once(&column->text, "%a", active);
}

std::string team_abbr(const DATABASE &database, const PLAYER &player)
{
    return database.get_team_abbr(player.team_id).c_str();
}

std::string player_opening(const DATABASE &database, const PLAYER &player)
{
    return std::string(player.get_link_tag(true).c_str()) + ", " + team_abbr(database, player);
}

std::string three_decimals(double value) { return double_to_string(value, 3).c_str(); }

}   // namespace

RUV_COLUMN choose_ruv_stats_column(const LEAGUE &league)
{
    COLUMN column;
    std::string label;
    column.kind = choose_kind(league);
    switch (column.kind) {
    case COLUMN_KIND::SPLIT_LEADERS: choose_split_leaders(&column, league, &label); break;
    case COLUMN_KIND::SEASON_LEADERS: choose_season_leaders(&column, league, &label); break;
    case COLUMN_KIND::CAREER_LEADERS: choose_career_leaders(&column, league, &label); break;
    // Records need no further choice, so the second value goes straight to the statistic. The text
    // already ends in the blank line that write_leader_lines adds itself for the other lists.
    case COLUMN_KIND::RECORDS:
        column.title = "Single-Season Records";
        column.text = "Who holds the single season record in the %l for %c?\n\n";
        set_statistic(&column, pick(RECORDS, league.hidden_random_values[1]), &label);
        break;
    // Only the kind is set here. Title and text come from write_fun_facts, which needs the
    // database.
    case COLUMN_KIND::FUN_FACTS: break;
    }
    replace_once(&column.text, "%l", league.name.c_str());
    // The league's name and the label go in last, after the kind's own placeholders.
    replace_once(&column.text, "%c", label);
    return column;
}

std::string format_ruv_leader_value(const PLAYER &player, int code)
{
    // The figures come from the player's totals and sort_value as they stand, so the line has to
    // be formatted while they still belong to this column's list.
    const PITCHING_STATS &pitching = player.pitching_totals;
    if (code == HITTING_STREAK_CODE)
        return std::to_string(static_cast<int64_t>(player.sort_value));
    // Joins the whole innings and the remaining part as text: 45 and 2 give "45.2", which is not a
    // decimal fraction and must not pass through the rounding below.
    if (code == INNINGS_PITCHED_CODE)
        return std::to_string(pitching.ip) + "." + std::to_string(pitching.ipf);
    double value = 0;
    // The two lookups cover separate code ranges. The value starts at 0, so a lookup that sets
    // nothing prints as zero.
    if (is_batting_code(code))
        get_batting_statistic(player.batting_totals, code, &value);
    else
        get_pitching_statistic(pitching, code, &value);
    switch (code) {
    // Averages and similar rates take three decimals, so 0.3 prints as 0.300.
    case 526: case 527: case 528: case 531: case 532: case 533: case 637: case 640: case 641:
        return three_decimals(value);
    case 634: case 642: case 643: case 648: case 649: return double_to_string(value, 2).c_str();
    case 536: case 538: case 651: case 670: return double_to_string(value, 1).c_str();
    // The statistic is a fraction and is shown as a percentage: 0.483 becomes 48.3.
    case 666: return double_to_string(value * 100.0, 1).c_str();
    // Counts arrive as doubles and are rounded to the nearest whole number, not cut off.
    default: return std::to_string(std::lround(value));
    }
}

// Records carry one decimal more than the leader lines: four for batting rates and three for ERA
// and its neighbours. Other values are cut to whole numbers, so 17.9 would print as 17.
std::string format_ruv_record_value(double value, int code)
{
    switch (code) {
    case 526: case 527: case 528: case 531: case 533: return double_to_string(value, 4).c_str();
    case 634: case 642: case 643: case 648: case 649: return three_decimals(value);
    default: return std::to_string(static_cast<int64_t>(value));
    }
}

namespace {

void build_list(LEAGUE *league, const COLUMN &column, PTRARRAY *list)
{
    // Season and split leaders share one builder and differ in the split passed to it; only career
    // leaders need the other.
    if (column.kind == COLUMN_KIND::CAREER_LEADERS)
        league->build_career_list(list, column.code, 0, column.active_only);
    else
        league->build_leader_list(list, column.code, LEAGUE_LIST_ALL_SUB_LEAGUES, column.position, column.group, 0,
                                  false, column.split);
}

bool write_leader_lines(const DATABASE &database, LEAGUE *league, const COLUMN &column, std::string *text)
{
    PTRARRAY list;
    build_list(league, column, &list);
    // Returns before the text is touched; the caller then drops the column, so a heading is never
    // sent without lines.
    if (list.count() == 0)
        return false;
    *text += "\n\n";
    // A list shorter than five lines is printed as far as it goes.
    for (int32_t i = 0; i < list.count() && i < WEEKLY_LIST_LINES; ++i) {
        const PLAYER *player = list.get_as<PLAYER>(i);
        *text += player_opening(database, *player) + ", \t\t" + format_ruv_leader_value(*player, column.code) + "\n";
    }
    return true;
}

bool write_record_lines(const DATABASE &database, LEAGUE *league, const COLUMN &column, std::string *text)
{
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> list;
    league->build_single_season_list(&list, column.code, 0);
    int written = 0;
    // Counts lines written, not entries read, so an entry without a player costs no place. If the
    // second of six cannot be found, the other five are printed.
    for (int32_t i = 0; i < list.count() && written < WEEKLY_LIST_LINES; ++i) {
        const PLAYER_LEAGUE_LEADER *entry = list.get(i);
        // The entry carries the player's id in league_id.
        const PLAYER *player = entry ? database.get_player(entry->league_id) : nullptr;
        if (!player)
            continue;
        *text += player_opening(database, *player) + ", \t\t" + format_ruv_record_value(entry->value, column.code)
                 + ", " + std::to_string(entry->year) + "\n";
        ++written;
    }
    // With no line written, the caller discards the heading that is already in the text.
    return written > 0;
}

// ---- Fun facts

constexpr int TOPIC_AGE = 1;
constexpr int TOPIC_HEIGHT = 2;
constexpr int TOPIC_WEIGHT = 3;
constexpr int TOPIC_CONTRACTS = 4;
// The last topic, handled by the default branches below. A new topic needs its own case in
// fun_key, fun_line_tail and write_fun_facts, or it would be treated as service time.
constexpr int TOPIC_SERVICE = 5;
constexpr int DAYS_OF_A_YEAR = 365;
// Larger than any count of days, so years decide and days only break ties: 24 years and 364 days
// give 24364, less than 25000 for exactly 25 years.
constexpr int64_t AGE_YEAR_WEIGHT = 1000;

struct AGE {
    int years = 0;
    int days = 0;   // since his last birthday
};

// Whole years and the days since the last birthday; 0 and 0 when a date
// is unset.
AGE age_on(const CALENDAR_DATE &birth, const CALENDAR_DATE &today)
{
    AGE age;
    if (!birth.is_set() || !today.is_set())
        return age;
    age.years = today.year - birth.year;
    // The difference of the years counts this year's birthday as past; before that day one year is
    // taken off.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day))
        --age.years;
    age.days = today.get_day_of_year() - birth.get_day_of_year();
    // Before this year's birthday the difference is negative and is counted from last year's: a
    // birthday on day 201 and today on day 100 give -101, and 365 more make 264.
    if (age.days < 0)
        age.days += DAYS_OF_A_YEAR;
    return age;
}

// The key is worked out once when the entry is taken, not again in each comparison of the sort.
struct FUN_ENTRY {
    PLAYER *player = nullptr;
    int64_t key = 0;
};

// A larger key means older, taller, heavier, better paid or longer in service, which is why the
// usual order is descending.
int64_t fun_key(const PLAYER &player, int topic, const CALENDAR_DATE &today)
{
    switch (topic) {
    case TOPIC_AGE: {
        const AGE age = age_on(player.date_of_birth, today);
        return age.years * AGE_YEAR_WEIGHT + age.days;
    }
    case TOPIC_HEIGHT: return player.height;
    case TOPIC_WEIGHT: return player.weight;
    case TOPIC_CONTRACTS: return player.contract.current_salary();
    default: return player.mlb_service_days;
    }
}

// Formats the figure from the player himself, not from the sort key, so it must read the same
// field as fun_key for each topic.
std::string fun_line_tail(const DATABASE &database, const LEAGUE &league, const PLAYER &player, int topic,
                          const CALENDAR_DATE &today)
{
    switch (topic) {
    case TOPIC_AGE: {
        const AGE age = age_on(player.date_of_birth, today);
        return std::to_string(age.years) + " years, " + std::to_string(age.days) + " days\n";
    }
    case TOPIC_HEIGHT: return std::string(UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str()) + "\n";
    case TOPIC_WEIGHT: return std::string(UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str()) + "\n";
    case TOPIC_CONTRACTS: return std::string(database.format_money(player.contract.current_salary()).c_str()) + "\n";
    default: {
        // A league without a length of a service year counts no years.
        const int per_year = league.rules_min_service_days;
        // With 180 days to a service year, 400 days make 2 years and 40 days. With no length set,
        // years stay 0 and the full number of days is shown.
        const int years = per_year > 0 ? player.mlb_service_days / per_year : 0;
        return std::to_string(years) + " years, " + std::to_string(player.mlb_service_days - per_year * years)
               + " days\n";
    }
    }
}

void write_fun_facts(const DATABASE &database, const LEAGUE &league, COLUMN *column)
{
    const int32_t *r = league.hidden_random_values;
    // Moves the remainders 0 to 4 up to the topics 1 to 5.
    int topic = remainder_of(r[1], 5) + 1;
    // In a league without financials the salary topic gives way to weight.
    if (topic == TOPIC_CONTRACTS && !league.rules_financials)
        topic = TOPIC_WEIGHT;
    const bool youngest_first = remainder_of(r[2], 2) == 1;
    switch (topic) {
    case TOPIC_AGE:
        column->title = "Does Age Matter?";
        column->text = "Here is a list of the %w players in the %l...\n\n";
        replace_once(&column->text, "%w", youngest_first ? "youngest" : "oldest");
        break;
    case TOPIC_HEIGHT:
        column->title = "Size Matters";
        column->text = "Here is a list of the tallest players in the %l...\n\n";
        break;
    case TOPIC_WEIGHT:
        column->title = "Honestly, It's Just Muscles";
        column->text = "Here is a list of the heaviest players in the %l...\n\n";
        break;
    case TOPIC_CONTRACTS:
        column->title = "The Rich Guys";
        column->text = "Who has the richest contracts in the %l?\n\n";
        break;
    default:
        column->title = "It's All About Experience";
        column->text = "Who has the most major league service time in the %l?\n\n";
        break;
    }
    // The text was still empty when choose_ruv_stats_column filled its placeholders, so the league
    // is put in here. The service topic uses the abbreviation in place of the full name.
    replace_once(&column->text, "%l", topic == TOPIC_SERVICE ? league.abbr.c_str() : league.name.c_str());

    // Without a world the date stays unset, and age_on then gives 0 years and 0 days.
    const CALENDAR_DATE today = database.world ? database.world->current_date : CALENDAR_DATE();
    // The league's players and those of other leagues with a line of the
    // season in it. The weekly columns hold the season's candidates, which
    // name the latter without asking every active player for his lines.
    const std::vector<PLAYER *> *candidates =
        held_season_candidates_of(database, league.season_year, league.league_id);
    std::vector<FUN_ENTRY> entries;
    const auto take = [&](PLAYER *player) { entries.push_back({player, fun_key(*player, topic, today)}); };
    for (PLAYER *player : database.active_players) {
        if (!player || player->deleted || player->retired)
            continue;
        // The league's own players are always taken in this loop. Players of other leagues are
        // tested here only when there is no candidate list; otherwise the next loop adds them.
        if (player->league_id == league.league_id
            || (!candidates && player->has_batting_stats_for_year(league.season_year, -1, league.league_id)))
            take(player);
    }
    // Skips the league's own players, who were taken above and would otherwise appear twice.
    if (candidates)
        for (PLAYER *player : *candidates)
            if (!player->deleted && !player->retired && player->league_id != league.league_id)
                take(player);
    // Only the youngest list runs upwards; the second selector has no effect on the other topics.
    const bool ascending = topic == TOPIC_AGE && youngest_first;
    // Equal keys: the lower player id first. That orders every entry, so
    // the lines do not hang on the order the entries were gathered in, and
    // only the listed ones need sorting.
    const size_t listed = std::min(entries.size(), static_cast<size_t>(WEEKLY_LIST_LINES));
    // The limit was cut to the number of entries, so the middle position never lies beyond the
    // end, even with fewer than five players or none.
    std::partial_sort(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(listed), entries.end(),
                      [ascending](const FUN_ENTRY &a, const FUN_ENTRY &b) {
                          if (a.key != b.key)
                              return ascending ? a.key < b.key : a.key > b.key;
                          return a.player->player_id < b.player->player_id;
                      });
    for (size_t i = 0; i < listed; ++i)
        column->text += player_opening(database, *entries[i].player) + ",\t\t"
                        + fun_line_tail(database, league, *entries[i].player, topic, today);
}

}   // namespace

bool write_ruv_stats_column(LEAGUE *league, VOND_STRING *title, VOND_STRING *text)
{
    const DATABASE *database = get_loaded_database();
    if (!league || !database)
        return false;
    COLUMN column = choose_ruv_stats_column(*league);
    bool written = true;
    switch (column.kind) {
    // The only writer without a result: a fun facts column counts as written even when no player
    // was found for it.
    case COLUMN_KIND::FUN_FACTS: write_fun_facts(*database, *league, &column); break;
    // The lines are appended to the column's own text, behind the heading chosen earlier.
    case COLUMN_KIND::RECORDS: written = write_record_lines(*database, league, column, &column.text); break;
    default: written = write_leader_lines(*database, league, column, &column.text); break;
    }
    // Title and text are set only after this point, so on failure the caller's strings stay
    // unchanged.
    if (!written)
        return false;
    title->set(column.title.c_str());
    text->set(column.text.c_str());
    return true;
}

void send_ruv_stats_message(LEAGUE *league)
{
    DATABASE *database = get_loaded_database();
    VOND_STRING title;
    VOND_STRING text;
    // The null test for the league sits inside write_ruv_stats_column, so the code below may use
    // the league without testing it again.
    if (!database || !write_ruv_stats_column(league, &title, &text))
        return;
    auto message = make_news_message(*database, NEWS_TYPE_GENERAL, 1, SENDER_NONE, 0);
    // The message is tied to the league alone; no team or player ids are attached, though the
    // lines name players.
    message->add_league_id(league->league_id);
    message->set_subject((std::string("RUV Stats: ") + title.c_str()).c_str());
    message->set_body(text.c_str());
    post_composed_message(*database, std::move(message));
}
