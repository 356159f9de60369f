// player_totals.cpp - a player's statistics summed over a selection of his
// lines into his cached totals: a season, a year, a career, his seasons
// with a team, the minor leagues, his game lines since or until a date.
#include "model/people/player.h"

#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/stat_splits.h"
#include "model/people/stats_context.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"

namespace {

// Lines with this split are accepted by split_matches whatever split was asked for.
constexpr uint8_t PLAYER_TOTALS_SPLIT_GAME = 0;
// Also the dividing value for requests: a position above it stands for all positions in the
// fielding sums.
constexpr int16_t PLAYER_TOTALS_POSITION_DESIGNATED_HITTER = 10;

// The keys a batting or pitching line is selected by. year_exact: the year
// must equal year even when it is 0.
struct LINE_SELECTION {
    // Zero leaves the year open unless year_exact is set; a year other than 0 is compared in
    // either case.
    int32_t year = 0;
    bool year_exact = false;
    // Zero in the league, the level or the team switches that key off.
    int32_t league_id = 0;
    uint8_t level = 0;
    int32_t team_id = 0;
    // Here the wildcard is ANY_SUB_LEAGUE and not 0, so a caller that means all sub leagues has to
    // pass that constant.
    int32_t sub_league = ANY_SUB_LEAGUE;
    bool sub_league_in_year = false;   // the team's sub-league of the line's year
};

// One year's lines, the sub league taken as the team had it that year.
LINE_SELECTION year_selection(int32_t year, int32_t league_id, int32_t team_id, int32_t sub_league, uint8_t level)
{
    // year_exact stays false, so a year of 0 selects the lines of all years.
    LINE_SELECTION selection;
    selection.year = year;
    selection.league_id = league_id;
    selection.team_id = team_id;
    selection.level = level;
    selection.sub_league = sub_league;
    selection.sub_league_in_year = true;
    return selection;
}

// Tests the plain fields first and leaves the sub league to the end, since that one needs a lookup
// by team. A default selection matches every line; each key that is set narrows it further.
template <typename LINE> bool keys_match(const LINE &line, const LINE_SELECTION &selection)
{
    // A league whose current year comes back as 0 must not turn a season sum into a sum over all
    // years. With year_exact set, year 0 takes just the lines whose year is 0.
    if ((selection.year_exact || selection.year != 0) && line.year != selection.year)
        return false;
    if (selection.league_id != 0 && line.league_id != selection.league_id)
        return false;
    if (selection.level != 0 && line.level_id != selection.level)
        return false;
    if (selection.team_id != 0 && line.team_id != selection.team_id)
        return false;
    // The line does not carry a sub league itself; it is found through the line's team, either as
    // it stands now or as it was in the year of the line.
    if (selection.sub_league != ANY_SUB_LEAGUE) {
        const int32_t sub_league = selection.sub_league_in_year
                                       ? stats_team_sub_league_in_year(line.team_id, line.year)
                                       : stats_team_sub_league(line.team_id);
        if (sub_league != selection.sub_league)
            return false;
    }
    return true;
}

// split_id equal to the split or 0.
template <typename LINE> bool split_matches(const LINE &line, uint8_t split)
{
    // Asked for split 0, this takes split 0 alone. Asked for another split, it takes that one and
    // also the lines of split 0.
    return line.split_id == split || line.split_id == PLAYER_TOTALS_SPLIT_GAME;
}

// 1..9 that position; 0 or above 10 all; 10 none; lines at 10 never count.
bool position_matches(const BASIC_FIELDING_STATS &line, int16_t at_position)
{
    // A request of 11 therefore takes a line at position 6 but not one at 10, and a request of 10
    // gives an empty sum.
    if (line.position == PLAYER_TOTALS_POSITION_DESIGNATED_HITTER || at_position == PLAYER_TOTALS_POSITION_DESIGNATED_HITTER)
        return false;
    return at_position == 0 || at_position > PLAYER_TOTALS_POSITION_DESIGNATED_HITTER || line.position == at_position;
}

// Walks from the last index to the first; the name holds as long as the array is kept in order of
// time. Empty slots are skipped before keep sees them, so neither callback has to deal with null.
// The count is read once, so the callbacks must not remove lines.
template <typename LINE, typename KEEP, typename ADD>
void sum_newest_first(const OWNED_PTRARRAY<LINE> &lines, KEEP keep, ADD add)
{
    for (int32_t i = lines.count() - 1; i >= 0; --i)
        if (const LINE *line = lines.get(i); line && keep(*line))
            add(*line);
}

// The forward walk is the one to use together with YEAR_SPAN, which takes the year of the first
// line it is given as the first year.
template <typename LINE, typename KEEP, typename ADD>
void sum_oldest_first(const OWNED_PTRARRAY<LINE> &lines, KEEP keep, ADD add)
{
    for (int32_t i = 0; i < lines.count(); ++i)
        if (const LINE *line = lines.get(i); line && keep(*line))
            add(*line);
}

// The league of a season sum: the team's when none is given.
int32_t season_league(int32_t league_id, int32_t team_id)
{
    // A league that was given wins over the team's. If neither is given, or the team is not found,
    // the result stays 0, which keys_match reads as no league filter.
    if (league_id == 0 && team_id != 0)
        if (const TEAM *team = stats_team(team_id))
            return team->league_id;
    return league_id;
}

}   // namespace

// Tells whether a line of split 0 exists among the batting lines. The answer is kept with the
// revision of the array it was found for, and the scan runs again once the revision differs. A
// const method can store it only because the two fields are mutable.
bool PLAYER::holds_game_split_batting_lines() const
{
    // A negative value means not yet known. The stored answer thus has three states: unknown, 0
    // for no and 1 for yes.
    if (game_split_batting_known >= 0 && game_split_batting_revision == batting_lines.revision())
        return game_split_batting_known != 0;
    bool holds = false;
    // Ends at the first hit, so a player who has such a line is usually settled without a full
    // walk.
    for (int32_t i = 0; i < batting_lines.count() && !holds; ++i)
        if (const BASIC_BATTING_STATS *line = batting_lines.get(i))
            holds = line->split_id == PLAYER_TOTALS_SPLIT_GAME;
    // Revision and answer belong together and must be stored in pairs; a new answer under an old
    // revision would cause a rescan on the next call.
    game_split_batting_revision = batting_lines.revision();
    game_split_batting_known = holds ? 1 : 0;
    return holds;
}

namespace {

// A season sum's lines, newest first: the league's current year.
template <typename LINE, typename ADD>
void sum_season_lines(const OWNED_PTRARRAY<LINE> &lines, int32_t league_id, uint8_t level, int32_t with_team_id,
                      uint8_t split, int32_t sub_league, ADD add)
{
    // The league has to be settled before the year, because the year is that league's current one.
    // With league 0 and a team from league 100, the sum covers league 100 in its current year.
    // sub_league_in_year stays false, so the team's present sub league is compared.
    LINE_SELECTION selection;
    selection.league_id = season_league(league_id, with_team_id);
    selection.year = stats_league_year(selection.league_id);
    selection.year_exact = true;
    selection.level = level;
    selection.team_id = with_team_id;
    selection.sub_league = sub_league;
    sum_newest_first(
        lines, [&](const LINE &line) { return split_matches(line, split) && keys_match(line, selection); }, add);
}

}   // namespace

// Puts the sum into batting_totals, which the season, year, career, team and game sums all
// overwrite. A caller has to read or copy the result before it asks for another batting sum of the
// same player.
void PLAYER::calc_season_batting_stats(int32_t league_id, uint8_t level, int32_t with_team_id, uint8_t split,
                                       int32_t sub_league)
{
    // Cleared before the early return, so a player without lines of split 0 ends with empty totals
    // and not with those of an earlier sum.
    batting_totals = BATTING_STATS();
    if (split == PLAYER_TOTALS_SPLIT_GAME && !holds_game_split_batting_lines())
        return;   // only lines of split 0 are summed
    sum_season_lines(batting_lines, league_id, level, with_team_id, split, sub_league,
                     [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

// Selects the same lines as calc_season_batting_stats but gathers them in a local object, so it
// can be called without disturbing batting_totals. It uses add_basic_counts where the other uses
// add_basic_stats. A change in the selection belongs in both.
BATTING_STATS PLAYER::season_batting_counts(int32_t league_id, uint8_t level, int32_t with_team_id, uint8_t split,
                                            int32_t sub_league) const
{
    BATTING_STATS counts;
    if (split == PLAYER_TOTALS_SPLIT_GAME && !holds_game_split_batting_lines())
        return counts;
    sum_season_lines(batting_lines, league_id, level, with_team_id, split, sub_league,
                     [&](const BASIC_BATTING_STATS &line) { counts.add_basic_counts(line); });
    return counts;
}

// Goes without the split 0 shortcut of the batting sum, as that answer is kept for batting lines
// alone; a search for split 0 walks the whole array here.
void PLAYER::calc_season_pitching_stats(int32_t league_id, uint8_t level, int32_t with_team_id, uint8_t split,
                                        int32_t sub_league)
{
    pitching_totals = PITCHING_STATS();
    sum_season_lines(pitching_lines, league_id, level, with_team_id, split, sub_league,
                     [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Leaves pitching_totals untouched, and returns an empty object when no line matches.
PITCHING_STATS PLAYER::season_pitching_counts(int32_t league_id, uint8_t level, int32_t with_team_id,
                                              uint8_t split, int32_t sub_league) const
{
    PITCHING_STATS counts;
    sum_season_lines(pitching_lines, league_id, level, with_team_id, split, sub_league,
                     [&](const BASIC_PITCHING_STATS &line) { counts.add_basic_counts(line); });
    return counts;
}

// Reads batting_lines_2, a separate array from the batting_lines of the season sums. League 0
// filters no league, but the year is still the single one that stats_league_year gives for 0.
void PLAYER::calc_current_batting_totals(int32_t league_id)
{
    batting_totals = BATTING_STATS();
    LINE_SELECTION selection;
    selection.year = stats_league_year(league_id);
    selection.year_exact = true;
    selection.league_id = league_id;
    sum_newest_first(
        batting_lines_2,
        [&](const BASIC_BATTING_STATS &line) {
            return split_matches(line, SPLIT_OVERALL) && keys_match(line, selection);
        },
        [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

void PLAYER::calc_current_pitching_totals(int32_t league_id, int32_t year)
{
    pitching_totals = PITCHING_STATS();
    LINE_SELECTION selection;
    // A year of 0 stands for the league's current year here, not for all years as in
    // calc_pitching_stats_for_year.
    selection.year = year != 0 ? year : stats_league_year(league_id);
    selection.year_exact = true;
    selection.league_id = league_id;
    sum_newest_first(
        pitching_lines_2,
        [&](const BASIC_PITCHING_STATS &line) {
            return split_matches(line, SPLIT_OVERALL) && keys_match(line, selection);
        },
        [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Zero is a wildcard for the year, league, team and level alike, so with ANY_SUB_LEAGUE and zeros
// elsewhere this sums the whole record. Lines of SPLIT_OVERALL and of split 0 count.
void PLAYER::calc_batting_stats_for_year(int32_t year, int32_t league_id, int32_t with_team_id, int32_t sub_league,
                                         uint8_t level)
{
    batting_totals = BATTING_STATS();
    const LINE_SELECTION selection = year_selection(year, league_id, with_team_id, sub_league, level);
    sum_newest_first(
        batting_lines,
        [&](const BASIC_BATTING_STATS &line) {
            return split_matches(line, SPLIT_OVERALL) && keys_match(line, selection);
        },
        [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

// Same selection as the batting version, on pitching_lines; year_selection is shared so that the
// two cannot come to treat a key differently.
void PLAYER::calc_pitching_stats_for_year(int32_t year, int32_t league_id, int32_t with_team_id,
                                          int32_t sub_league, uint8_t level)
{
    pitching_totals = PITCHING_STATS();
    const LINE_SELECTION selection = year_selection(year, league_id, with_team_id, sub_league, level);
    sum_newest_first(
        pitching_lines,
        [&](const BASIC_PITCHING_STATS &line) {
            return split_matches(line, SPLIT_OVERALL) && keys_match(line, selection);
        },
        [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Takes league_id as given: a team alone does not supply the league here, as it does in
// sum_season_lines, so the caller should pass the league whose year is wanted. Fielding lines are
// chosen by position and have no split test.
void PLAYER::calc_season_fielding_stats(int32_t league_id, uint8_t level, int32_t with_team_id,
                                        int16_t at_position, int32_t sub_league)
{
    fielding_totals = FIELDING_STATS();
    LINE_SELECTION selection;
    selection.year = stats_league_year(league_id);
    selection.year_exact = true;
    selection.league_id = league_id;
    selection.level = level;
    selection.team_id = with_team_id;
    selection.sub_league = sub_league;
    sum_newest_first(
        fielding_lines,
        [&](const BASIC_FIELDING_STATS &line) {
            return position_matches(line, at_position) && keys_match(line, selection);
        },
        [&](const BASIC_FIELDING_STATS &line) { fielding_totals.add_basic_stats(line); });
}

void PLAYER::calc_fielding_stats_for_year(int32_t year, int32_t league_id, int32_t with_team_id,
                                          int16_t at_position, int32_t sub_league)
{
    fielding_totals = FIELDING_STATS();
    LINE_SELECTION selection;
    selection.year = year;
    // Makes the year binding even when it is 0, so there is no sum over all years through this
    // method; the batting and pitching versions leave the flag off.
    selection.year_exact = true;
    selection.league_id = league_id;
    selection.team_id = with_team_id;
    selection.sub_league = sub_league;
    sum_oldest_first(
        fielding_lines,
        [&](const BASIC_FIELDING_STATS &line) {
            return position_matches(line, at_position) && keys_match(line, selection);
        },
        [&](const BASIC_FIELDING_STATS &line) { fielding_totals.add_basic_stats(line); });
}

namespace {

constexpr uint8_t LEVEL_FIRST_MINOR = 2;   // Triple A
constexpr uint8_t LEVEL_LAST_MINOR = 6;    // Rookie League

// The years of a career or team sum: the first line's year into both, a
// later larger one into the last; seasons counted as the years change.
struct YEAR_SPAN {
    // Clears the two years at once, so a sum that finds no lines reports 0 to 0. It does not touch
    // stats_season_count; a caller that counts seasons has to reset that first.
    explicit YEAR_SPAN(PLAYER &player_summed) : player(player_summed)
    {
        player.stats_first_year = 0;
        player.stats_last_year = 0;
    }
    // Lines of one year must follow each other, since a season is counted whenever the year
    // differs from the previous line's. Years 2018, 2018, 2019, 2021 give first 2018, last 2021
    // and three seasons; 2018, 2019, 2018 would also count three.
    void add(int32_t year, bool count_seasons)
    {
        // The test is on the number of lines and not on the year, so a first line with year 0 is
        // still treated as the first.
        if (lines_added == 0) {
            player.stats_first_year = year;
            player.stats_last_year = year;
            if (count_seasons)
                player.stats_season_count = 1;
        } else {
            if (year > player.stats_last_year)
                player.stats_last_year = year;
            if (count_seasons && year != previous_year)
                ++player.stats_season_count;
        }
        previous_year = year;
        ++lines_added;
    }

    // A reference into the player being summed: years and season count are written straight to him
    // with each line, not at the end.
    PLAYER &player;
    int32_t previous_year = 0;
    int lines_added = 0;
};

// The age limit and main-position filters of the career sums.
bool career_year_counts(const PLAYER &player, int32_t year, int age_limit, int16_t at_position)
{
    // The limit is inclusive: with 25 a season at age 25 counts and one at 26 does not. Zero means
    // no limit.
    if (age_limit != 0 && player.get_age_in_season(year) > age_limit)
        return false;
    // The position filter works on whole years: a batting line has no position, so the question is
    // whether at_position was the player's main one that year.
    return at_position == 0 || player.is_main_position_in_year(year, 0, 0, at_position);
}

bool is_minor_league_season_line(uint8_t level, uint8_t split)
{
    // Asks for SPLIT_OVERALL exactly. Lines of split 0, which split_matches would let through, are
    // left out of the minor league sums.
    return level >= LEVEL_FIRST_MINOR && level <= LEVEL_LAST_MINOR && split == SPLIT_OVERALL;
}

// A game line's game, when the game is known.
template <typename LINE> const SCHEDULED_GAME *game_of(const LINE &line)
{
    return stats_game(line.game_id);
}

// Game lines newest first while their games lie on or after the date.
template <typename LINE, typename ADD>
void sum_game_lines_since(const OWNED_PTRARRAY<LINE> &lines, const CALENDAR_DATE &date, int32_t league_id, ADD add)
{
    // Relies on the game lines standing in order of date, as the walk ends at the first game
    // before the date. With games on the 1st, 3rd and 5th and a date of the 3rd, it adds the 5th
    // and the 3rd and stops at the 1st.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        const SCHEDULED_GAME *game = line ? game_of(*line) : nullptr;
        if (!game)
            continue;
        // Tested before the league, so an early game of another league ends the walk too. A line
        // whose game is not known is passed over above and does not end it.
        if (game->get_date().is_before(date))
            return;
        if (league_id == 0 || line->league_id == league_id)
            add(*line);
    }
}

// Game lines of the given game's type, dated on or before it.
template <typename LINE, typename ADD>
void sum_game_lines_until(const OWNED_PTRARRAY<LINE> &lines, const SCHEDULED_GAME &until, int32_t league_id,
                          ADD add)
{
    // An unknown league adds nothing. The callers have cleared their totals by then, so the result
    // is empty.
    if (league_id != 0 && !stats_league(league_id))
        return;
    const CALENDAR_DATE last_day = until.get_date();
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        const SCHEDULED_GAME *game = line ? game_of(*line) : nullptr;
        // Skips instead of stopping, so the order of the lines does not matter here. The day of
        // the given game is included, with other games of its type on that day.
        if (!game || game->game_type != until.game_type || !game->get_date().is_before_or_same_day(last_day))
            continue;
        if ((league_id == 0 || line->league_id == league_id) && split_matches(*line, SPLIT_OVERALL))
            add(*line);
    }
}

template <typename LINE> const char *team_abbr(const LINE &line)
{
    // The pointer refers to the team's own string, so it is for immediate use; an unknown team
    // gives an empty text, which teams_text leaves out.
    const TEAM *team = stats_team(line.team_id);
    return team ? team->abbr.c_str() : "";
}

template <typename LINE>
void teams_text(VOND_STRING *text, const OWNED_PTRARRAY<LINE> &lines, int32_t year, int32_t league_id)
{
    // The caller's text is emptied first, so it ends up empty when no line fits. The walk runs
    // from the last line back, which puts the latest team at the front.
    text->clear();
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        const LINE *line = lines.get(i);
        if (!line || (year != 0 && line->year != year) || (league_id != 0 && line->league_id != league_id))
            continue;
        const char *abbr = team_abbr(*line);
        if (abbr[0] == 0 || text->find_text(abbr) >= 0)
            continue;
        // The separator goes in front of each further entry, so there is none at either end.
        if (!text->is_empty())
            text->append(", ");
        text->append(abbr);
    }
}

}   // namespace

namespace {

// A career sum's lines, oldest first: split or 0, the league and level when
// given, and the age and main-position filters.
template <typename LINE, typename ADD>
void sum_career_lines(const PLAYER &player, const OWNED_PTRARRAY<LINE> &lines, int32_t league_id, uint8_t split,
                      uint8_t level, int age_limit, int16_t at_position, ADD add)
{
    // The year is left open, so keys_match lets every season through. In the filter below,
    // career_year_counts comes last because it asks the player for his age or main position, and
    // is skipped for lines already ruled out.
    LINE_SELECTION selection;
    selection.league_id = league_id;
    selection.level = level;
    sum_oldest_first(
        lines,
        [&](const LINE &line) {
            return split_matches(line, split) && keys_match(line, selection)
                   && career_year_counts(player, line.year, age_limit, at_position);
        },
        add);
}

// The counts alone over the lines a career sum takes: the kept totals and
// years are left as they are.
template <typename TOTALS, typename LINE>
TOTALS career_counts(const PLAYER &player, const OWNED_PTRARRAY<LINE> &lines, int32_t league_id, uint8_t split,
                     uint8_t level, int32_t *lines_summed)
{
    // Age limit and position are passed as 0, so both filters are off and no YEAR_SPAN is made.
    TOTALS counts;
    int32_t summed = 0;
    sum_career_lines(player, lines, league_id, split, level, 0, 0, [&](const LINE &line) {
        counts.add_basic_counts(line);
        ++summed;
    });
    // The out parameter is optional. It lets a caller tell a player with no matching lines from
    // one whose lines add up to nothing.
    if (lines_summed)
        *lines_summed = summed;
    return counts;
}

}   // namespace

void PLAYER::calc_career_batting_stats(int32_t league_id, uint8_t split, int16_t at_position, uint8_t level,
                                       int age_limit)
{
    batting_totals = BATTING_STATS();
    YEAR_SPAN span(*this);
    sum_career_lines(*this, batting_lines, league_id, split, level, age_limit, at_position,
                     [&](const BASIC_BATTING_STATS &line) {
                         // Every line first becomes a total of its own, so that calc_ops_plus runs
                         // on that line's figures alone, before add_stats merges it into the
                         // career. Adding the lines directly would leave out that step.
                         BATTING_STATS season;
                         season.add_basic_stats(line);
                         season.calc_ops_plus();
                         batting_totals.add_stats(season);
                         span.add(line.year, false);
                     });
}

// The age and position filters of calc_career_batting_stats are not offered here; with those two
// at 0 both methods take the same lines.
BATTING_STATS PLAYER::career_batting_counts(int32_t league_id, uint8_t split, uint8_t level,
                                            int32_t *lines_summed) const
{
    return career_counts<BATTING_STATS>(*this, batting_lines, league_id, split, level, lines_summed);
}

// Works as the batting career does, with calc_era_plus run for each line by itself. There is no
// position argument, and the 0 passed on switches that filter off.
void PLAYER::calc_career_pitching_stats(int32_t league_id, uint8_t split, uint8_t level, int age_limit)
{
    pitching_totals = PITCHING_STATS();
    YEAR_SPAN span(*this);
    sum_career_lines(*this, pitching_lines, league_id, split, level, age_limit, 0,
                     [&](const BASIC_PITCHING_STATS &line) {
                         PITCHING_STATS season;
                         season.add_basic_stats(line);
                         season.calc_era_plus();
                         pitching_totals.add_stats(season);
                         span.add(line.year, false);
                     });
}

PITCHING_STATS PLAYER::career_pitching_counts(int32_t league_id, uint8_t split, uint8_t level,
                                              int32_t *lines_summed) const
{
    return career_counts<PITCHING_STATS>(*this, pitching_lines, league_id, split, level, lines_summed);
}

// One walk over the career lines serves a season and a career sum together: count gets each line
// with a flag that says whether it is of the league's current year. With 2024 as that year, lines
// of 2023 and 2024 arrive with false and true. The context pointer is passed through untouched.
void PLAYER::count_season_and_career_batting_lines(int32_t league_id, uint8_t split, BATTING_LINE_COUNT count,
                                                   void *context) const
{
    // A season sum's lines are the career sum's of the league's year.
    const int32_t year = stats_league_year(season_league(league_id, 0));
    sum_career_lines(*this, batting_lines, league_id, split, 0, 0, 0,
                     [&](const BASIC_BATTING_STATS &line) { count(line, line.year == year, context); });
}

void PLAYER::count_season_and_career_pitching_lines(int32_t league_id, uint8_t split, PITCHING_LINE_COUNT count,
                                                    void *context) const
{
    // With league 0 and no team, season_league gives 0 again, so the year is the one
    // stats_league_year returns for 0.
    const int32_t year = stats_league_year(season_league(league_id, 0));
    sum_career_lines(*this, pitching_lines, league_id, split, 0, 0, 0,
                     [&](const BASIC_PITCHING_STATS &line) { count(line, line.year == year, context); });
}

void PLAYER::calc_career_fielding_stats(int32_t league_id, int16_t at_position, int age_limit)
{
    fielding_totals = FIELDING_STATS();
    YEAR_SPAN span(*this);
    sum_oldest_first(
        fielding_lines,
        [&](const BASIC_FIELDING_STATS &line) {
            // Not the rule of position_matches: a request above 10 takes all lines, those at 10
            // included, and other values must be equal. So 10 gives the lines at 10, and 0 gives
            // just lines at position 0 and not every position.
            return (league_id == 0 || line.league_id == league_id)
                   && (at_position > PLAYER_TOTALS_POSITION_DESIGNATED_HITTER || line.position == at_position)
                   && career_year_counts(*this, line.year, age_limit, 0);
        },
        [&](const BASIC_FIELDING_STATS &line) {
            fielding_totals.add_basic_stats(line);
            span.add(line.year, false);
        });
}

void PLAYER::calc_team_batting_totals(int32_t with_team_id)
{
    batting_totals = BATTING_STATS();
    // Needed because YEAR_SPAN sets the count only when a first line arrives; without it, a player
    // with no line for the team would keep the count of an earlier sum.
    stats_season_count = 0;
    YEAR_SPAN span(*this);
    sum_oldest_first(
        batting_lines,
        [&](const BASIC_BATTING_STATS &line) {
            return (with_team_id == 0 || line.team_id == with_team_id) && split_matches(line, SPLIT_OVERALL);
        },
        [&](const BASIC_BATTING_STATS &line) {
            batting_totals.add_basic_stats(line);
            // True turns on the season count. Two lines of one year, say for two teams when
            // with_team_id is 0, count as one season.
            span.add(line.year, true);
        });
}

// Writes the same years and season count as the batting version, so these describe whichever of
// the two sums ran last.
void PLAYER::calc_team_pitching_totals(int32_t with_team_id)
{
    pitching_totals = PITCHING_STATS();
    stats_season_count = 0;
    YEAR_SPAN span(*this);
    sum_oldest_first(
        pitching_lines,
        [&](const BASIC_PITCHING_STATS &line) {
            return (with_team_id == 0 || line.team_id == with_team_id) && split_matches(line, SPLIT_OVERALL);
        },
        [&](const BASIC_PITCHING_STATS &line) {
            pitching_totals.add_basic_stats(line);
            span.add(line.year, true);
        });
}

// Uses no YEAR_SPAN: the first and last year and the season count stay as the previous sum left
// them.
void PLAYER::calc_team_fielding_totals(int32_t with_team_id)
{
    fielding_totals = FIELDING_STATS();
    sum_newest_first(
        fielding_lines, [&](const BASIC_FIELDING_STATS &line) { return with_team_id == 0 || line.team_id == with_team_id; },
        [&](const BASIC_FIELDING_STATS &line) { fielding_totals.add_basic_stats(line); });
}

// Takes levels 2 to 6 across leagues, teams and years. As no YEAR_SPAN is involved, the stored
// years are not changed.
void PLAYER::calc_minor_league_batting_totals()
{
    batting_totals = BATTING_STATS();
    sum_newest_first(
        batting_lines,
        [](const BASIC_BATTING_STATS &line) { return is_minor_league_season_line(line.level_id, line.split_id); },
        [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

void PLAYER::calc_minor_league_pitching_totals()
{
    pitching_totals = PITCHING_STATS();
    sum_newest_first(
        pitching_lines,
        [](const BASIC_PITCHING_STATS &line) { return is_minor_league_season_line(line.level_id, line.split_id); },
        [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Sums game_batting_lines, one line per game, into the same batting_totals as the season sums. The
// given day itself is included, and league 0 takes games of all leagues.
void PLAYER::sum_game_batting_lines_since(const CALENDAR_DATE &date, int32_t league_id)
{
    batting_totals = BATTING_STATS();
    sum_game_lines_since(game_batting_lines, date, league_id,
                         [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

void PLAYER::sum_game_pitching_lines_since(const CALENDAR_DATE &date, int32_t league_id)
{
    pitching_totals = PITCHING_STATS();
    sum_game_lines_since(game_pitching_lines, date, league_id,
                         [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Unlike the sum since a date, it takes a game and not a day, because the game also fixes the type
// of game that counts.
void PLAYER::sum_game_batting_lines_until(const SCHEDULED_GAME &game, int32_t league_id)
{
    batting_totals = BATTING_STATS();
    sum_game_lines_until(game_batting_lines, game, league_id,
                         [&](const BASIC_BATTING_STATS &line) { batting_totals.add_basic_stats(line); });
}

void PLAYER::sum_game_pitching_lines_until(const SCHEDULED_GAME &game, int32_t league_id)
{
    pitching_totals = PITCHING_STATS();
    sum_game_lines_until(game_pitching_lines, game, league_id,
                         [&](const BASIC_PITCHING_STATS &line) { pitching_totals.add_basic_stats(line); });
}

// Builds the list from the batting lines alone, so a team for which the player has just pitching
// lines is found by the pitching version. Zero for year or league leaves that key open.
void PLAYER::get_batting_teams_text(VOND_STRING *text, int32_t year, int32_t league_id) const
{
    teams_text(text, batting_lines, year, league_id);
}

void PLAYER::get_pitching_teams_text(VOND_STRING *text, int32_t year, int32_t league_id) const
{
    teams_text(text, pitching_lines, year, league_id);
}
