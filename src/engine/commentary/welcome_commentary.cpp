// welcome_commentary.cpp - the welcome before the first pitch: the matchup
// by the game's type, then the crowd, the weather and the call to play.
#include "engine/commentary/introductions.h"

#include <iterator>

#include "engine/commentary/mechanics.h"
#include "engine/game.h"
#include "engine/manager/post_game.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/person_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/park.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// Writes the broadcast lines that come before the first pitch. comment_welcome is the entry: it
// picks a writer by the scheduled game's type, then adds the conditions and a closing call.
// Phrases are mostly drawn at random from the tables, and their % marks are filled with teams,
// places and numbers. The regular-season writer gathers greeting, standings, streaks and season
// series in welcome_text and sends them as one phrase; the other writers send phrase by phrase.
// The helpers share the working texts, so a line must be filled and appended before the next
// begins, and add_greeting must come first because it sets welcome_text afresh.
constexpr int VISITORS = 0;
constexpr int HOME = 1;
// Times are hours and minutes run together. This limit governs the greeting and the "Tonight" of
// the matchup, while NIGHT_START governs the crowd line, so a start at 1830 is "Tonight" in one
// and "today" in the other.
constexpr uint16_t WELCOME_EVENING_START = 1800;
constexpr uint16_t NIGHT_START = 1900;
constexpr int SPLIT_ALL_GAMES = 0;
constexpr int SPLIT_HOME_GAMES = 1;
constexpr int STANDINGS_AFTER_GAMES = 5;
constexpr int WELCOME_STREAK_WORTH_TELLING = 4;
constexpr int SNOW_TEMPERATURE = 33;
constexpr int WIND_WORTH_TELLING = 4;

// Here %t1 is the home team and %t2 the visitors, the reverse of MATCHUPS below. The table's
// length is passed by hand in comment_welcome, so a new phrase also needs a new count there.
constexpr const char *EXHIBITION_WELCOMES[] = {
    "Welcome to %p in %c...(nl)where the %t1 meet the %t2 in an exhibition game.",
    "Welcome to %c...(nl)where the %t1 meet the %t2 in an exhibition game today.",
    "Welcome to Korvenfield Baseball.(nl)The %t1 meet the %t2 in %p for an exhibition game today.",
};
// Used when the home team has no nickname: the full names take a singular verb, where the drawn
// phrases put "the" before a plural nickname.
constexpr const char *EXHIBITION_WELCOME_BY_NAME =
    "Welcome to Korvenfield Baseball.(nl)%t1 meets %t2 for an exhibition game today.";
constexpr const char *SPRING_WELCOMES[] = {
    "Welcome to the spring training game between the %t1 and the %t2.",
    "Welcome to %p, where the %t1 host the %t2 in a spring training game.",
    "It's spring training baseball here at %p...(nl)with the %t1 and the %t2.",
};
constexpr const char *SPRING_WELCOME_BY_NAME =
    "Welcome to Korvenfield Baseball.(nl)%t1 meets %t2 in a spring training game today.";
constexpr const char *ALL_STAR_WELCOME = "Welcome to the %y %l Allstar Game!";

constexpr const char *OPENING_DAY_GREETING = "Welcome fans, it's Opening Day here in %c!";
// Only draws 1 to 6 in add_greeting reach this table, so its length and the numbers there must
// change together.
constexpr const char *GREETINGS[] = {
    "Welcome to %c!",
    "Hello again, everybody!",
    "Welcome to %p!",
    "Hello, and welcome to baseball in %c!",
    "Hi everybody, it's baseball time at %p!",
    "Welcome back to the ballpark, everyone!",
};
constexpr const char *DAY_GREETING = "Good afternoon, everyone...(nl)and welcome to %p!";
constexpr const char *EVENING_GREETING = "Good evening, everyone...(nl)and welcome to %p!";
// Here %t1 is the visiting team and %t2 the home team. These marks stay open until the whole
// welcome is assembled, and %ti becomes "Tonight" or "Today".
constexpr const char *MATCHUPS[] = {
    "Today, the %t2 will host the %t1!",
    "The %t1 are in town to face the %t2.",
    "%ti, the %t2 take on the %t1!",
    "The %t2 welcome the %t1 to town.",
    "It's the %t1 against the %t2 in this one.",
    "%ti the %t1 visit the %t2.",
    "%ti we have the %t2 hosting the %t1.",
    "The %t2 and the %t1 square off in this one.",
    "On the card: the visiting %t1 against the %t2.",
};
// In these lines %p is the place in the division, not the park. They must therefore be filled
// before they join welcome_text, whose own %p is filled with the park's name.
constexpr const char *STANDINGS[] = {
    "%n has a record of %r...(nl)putting them %p in the %d.",
    "%n comes in at %r...(nl)good for %p in the %d.",
    "At %r, %n sits %p in the %d.",
    "%n stands %p in the %d...(nl)with a record of %r.",
    "With a mark of %r...(nl)%n is %p in the %d.",
    "%n is %r so far...(nl)and that's %p in the %d.",
    "In the %d, %n is %p...(nl)at %r.",
    "%n has gone %r...(nl)which puts them %p in the %d.",
    "%n, at %r, is %p in the %d.",
    "%n is %p in the %d...(nl)with a win-loss mark of %r.",
};
constexpr const char *WINNING_STREAKS[] = {
    "The %t have won %s games in a row.",
    "The %t come in on a %s-game winning streak.",
    "The %t are hot, with %s straight wins.",
    "%s wins in a row now for the %t.",
};
constexpr const char *LOSING_STREAKS[] = {
    "The %t have a %s-game losing streak.",
    "The %t have lost %s games in a row.",
    "The %t are looking to snap a %s-game skid.",
    "%s straight losses now for the %t.",
};
constexpr const char *WINNING_STREAK_BY_NAME = "%t has won %s games in a row.";
constexpr const char *LOSING_STREAK_BY_NAME = "%t hopes to end a %s losing streak.";
constexpr const char *SERIES_FIRST_MEETING = "Both teams meet for the first time this season.";
constexpr const char *SERIES_TIED = "The season series between the two is tied at %n.";
constexpr const char *SERIES_LEADS[] = {
    "%t1 leads the season series, %w games to %l.",
    "%t1 has won %w of %g games from %t2 this season.",
    "%t1 has taken %w of the %g meetings with %t2.",
    "%t2 has won only %l of %g games against %t1 this year.",
    "The season series goes to %t1 so far, %w to %l.",
    "%t1 is %w-%l against %t2 this season.",
};

constexpr const char *POSTSEASON_WELCOME = "Welcome to game number %g of the %s!";
constexpr const char *POSTSEASON_GET_READY = "Lets get ready for game number %g of the %s!";
constexpr const char *POSTSEASON_GET_READY_SPLIT = "Lets get ready for game number %g(nl)of the %s!";
constexpr const char *SERIES_DECIDER = "This is THE game, there is no tomorrow for the loser!";
constexpr const char *SERIES_EVEN = "The series between %t1 and %t2 is tied at %s!";
constexpr const char *SERIES_LEAD = "%t1 has a %r series lead over %t2!";
constexpr const char *SERIES_SWEEP = "%t1 is trying to sweep %t2 today!";
constexpr const char *SERIES_ALL_OR_NOTHING = "It's all or nothing for %t2 today...(nl)%t1 leads the series, %r!";
// Indexed by game number less one; the limit of 8 in game_number_text must match the length of
// this table.
constexpr const char *GAME_NUMBER_WORDS[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};

constexpr const char *ATTENDANCES[] = {
    "%a fans have come to the ballpark %d.",
    "We have a crowd of %a here %d.",
    "%a fans are in the stands.",
    "%a people have turned out %d.",
    "The paid attendance is %a %d.",
};
constexpr const char *ROOF_CLOSED = "The roof is closed today, as it's raining outside.";
constexpr const char *SUNNY[] = {
    "It's a sunny day, with a temperature of %t degrees.",
    "Not a cloud in the sky, and it's %t degrees.",
    "The sun is out and it's %t degrees at game time.",
};
constexpr const char *PARTLY_CLOUDY[] = {
    "It's partly cloudy, with a temperature of %t degrees.",
    "A few clouds around, and %t degrees at the first pitch.",
    "Some sun, some clouds, and a temperature of %t degrees.",
};
constexpr const char *CLOUDY[] = {
    "It's very cloudy, but there is no rain in the forecast.",
    "Gray skies overhead, %t degrees, but it should stay dry.",
    "It's overcast at %t degrees, but no rain is expected.",
};
constexpr const char *RAINY[] = {
    "It's unpleasant weather. We have rain in the forecast.",
    "The skies look threatening, and rain is in the forecast.",
    "It's %t degrees and damp, and there may be rain later.",
};
constexpr const char *SNOWY = "We have %t degrees and snow in the forecast!";
constexpr const char *WIND = "The wind is blowing %d at %m miles per hour.";
// Indexed by the game's wind_direction, 0 to 7, so the order of the entries matters.
constexpr const char *WIND_DIRECTIONS[] = {"out to left", "out to center", "out to right", "left to right",
                                           "in from left", "in from center", "in from right", "right to left"};
constexpr const char *FIRST_PITCH_CALLS[] = {
    "Get ready for baseball!",
    "Let's play ball!",
    "We're just about ready to go here.",
    "The players are taking the field.",
    "Here we go, the first pitch is coming up.",
    "Let's get this one started!",
    "Sit back and enjoy the game!",
};

// The game's working texts, shared by all games: the routine is not
// re-entrant.
VOND_STRING welcome_text;
// Scratch for a single line. Filling it apart from welcome_text lets marks such as %p, %t1 and %t2
// mean something else inside that line.
VOND_STRING welcome_line_text;
VOND_STRING city_text;
VOND_STRING division_text;
VOND_STRING record_text;
VOND_STRING score_text;
VOND_STRING round_text;

// Draws one phrase with equal standing for each entry. The size comes from the array's type, so a
// table used only through here can grow without another edit; the draw counts from 1, hence the
// step back to a zero-based index.
template <size_t N> const char *welcome_drawn(const char *const (&phrases)[N])
{
    return phrases[get_random_number(static_cast<int>(N)) - 1];
}

// Without a scheduled game the time is 0, which falls below both evening limits and so reads as a
// day game.
uint16_t start_time(const GAME *game)
{
    return game->scheduled_game ? game->scheduled_game->time : 0;
}

const char *park_name(const GAME *game)
{
    return game->park ? game->park->name.c_str() : "";
}

// Looks the city up in the league's world and falls back to the team's name when the lookup fails.
// On success the pointer is into city_text, so it holds only until the next call changes that
// text.
const char *home_city(const GAME *game)
{
    const TEAM *home = game->teams[HOME];
    const WORLD *world = game->league ? game->league->world : nullptr;
    if (get_city_name_in_world(world, home->nation_id, home->city_id, false, &city_text))
        return city_text.c_str();
    return home->name.c_str();
}

// Appends to what add_greeting has already put in welcome_text, with the (nl) mark before each
// line rather than after it.
void welcome_add_line(const char *line)
{
    welcome_text.append("(nl)");
    welcome_text.append(line);
}

// Exhibition and spring-training games: the home team is named first.
void write_preseason_welcome(GAME *game, const char *const *phrases, int count, const char *by_name)
{
    const TEAM *home = game->teams[HOME];
    const TEAM *visitors = game->teams[VISITORS];
    // The draw is made before the nickname test, so a random number is spent even when the by-name
    // phrase replaces the result.
    welcome_line_text.set(phrases[get_random_number(count) - 1]);
    if (home->nickname.is_empty()) {
        welcome_line_text.set(by_name);
        replace_placeholders(&welcome_line_text, {{"%t1", home->name.c_str()}, {"%t2", visitors->name.c_str()}});
    }
    // The city is looked up only when the drawn phrase asks for it; otherwise the list carries a
    // null for a mark that does not occur.
    const bool names_city = welcome_line_text.find_text("%c") >= 0;
    // After the by-name phrase its team marks are already gone, so the empty nickname given here
    // finds nothing to replace.
    replace_placeholders(&welcome_line_text, {{"%p", park_name(game)},
                                      {"%t1", home->nickname.c_str()},
                                      {"%t2", visitors->nickname.c_str()},
                                      {"%c", names_city ? home_city(game) : nullptr}});
    write_phrase(game, welcome_line_text.c_str());
}

// Gives words for 1 to 8 and digits for other numbers: 3 becomes "three", 9 stays a numeral.
const char *game_number_text(int number)
{
    if (number >= 1 && number <= 8)
        return GAME_NUMBER_WORDS[number - 1];
    return long_to_text(number);
}

// Tells how the series stands before today's game. It is called only once a game has been played,
// so the tied branch does not announce a series at 0 to 0 on its first day.
void write_series_standing(GAME *game, const PLAYOFF_FIXTURE &series, int best_of)
{
    const int first_wins = series.result0;
    const int second_wins = series.result1;
    // Integer division gives the wins that leave a team one short of the series: best of 7 gives
    // 3, best of 5 gives 2.
    const int half = best_of / 2;
    const TEAM *home = game->teams[HOME];
    const TEAM *visitors = game->teams[VISITORS];
    if (first_wins == second_wins) {
        // Level at half means the next win takes the series, as at 3-3 in a best of 7; at 1-1 the
        // line only says it is tied.
        if (first_wins == half)
            write_phrase(game, SERIES_DECIDER);
        else
            write_phrase_filled(game, SERIES_EVEN, {{"%t1", home->name.c_str()},
                                                    {"%t2", visitors->name.c_str()},
                                                    {"%s", long_to_text(first_wins)}});
        return;
    }
    const bool first_leads = first_wins > second_wins;
    const int wins = first_leads ? first_wins : second_wins;
    const int losses = first_leads ? second_wins : first_wins;
    // The results follow the fixture's team order, not home and visitors, so the leader is found
    // by team id and then matched to a side of today's game.
    const int32_t leader_id = first_leads ? series.team_id0 : series.team_id1;
    const TEAM *leader = leader_id == home->team_id ? home : visitors;
    const TEAM *other = leader == home ? visitors : home;
    // For a best of 7, 2-1 gives the plain lead, 3-0 the sweep, and 3-1 or 3-2 all or nothing,
    // because the leader then needs just one more win.
    const char *phrase = wins != half ? SERIES_LEAD : losses == 0 ? SERIES_SWEEP : SERIES_ALL_OR_NOTHING;
    score_text.set_int(wins);
    score_text.append("-");
    score_text.append_int(losses);
    write_phrase_filled(game, phrase,
                        {{"%r", score_text.c_str()}, {"%t1", leader->name.c_str()}, {"%t2", other->name.c_str()}});
}

// Finds the series by the two team ids. Without a league or a matching fixture it writes nothing,
// and the caller still goes on to the crowd and the weather.
void write_postseason_welcome(GAME *game)
{
    if (!game->league)
        return;
    const PLAYED_SERIES played =
        find_played_series(*game->league, game->teams[VISITORS]->team_id, game->teams[HOME]->team_id);
    if (!played.fixture)
        return;
    const PLAYOFF_FIXTURE &series = *played.fixture;
    // An association's series takes its round names and lengths from the association, a league's
    // own series from the league. The cast gives both arms of the choice one common type.
    const PLAYOFF_FORMAT &format =
        played.association ? static_cast<const PLAYOFF_FORMAT &>(*played.association) : *game->league;
    // A round number past the last playoff round falls back to the first entry, which keeps the
    // reads of round_names and best_of inside their arrays.
    const int round = series.round < LEAGUE_PLAYOFF_ROUNDS ? series.round : 0;
    round_text.set("");
    if (played.association) {
        round_text.set(played.association->name.c_str());
        round_text.append(" ");
    }
    round_text.append(format.round_names[round]);
    const char *phrase = coin_flip()              ? POSTSEASON_WELCOME
                         : played.association ? POSTSEASON_GET_READY_SPLIT
                                              : POSTSEASON_GET_READY;
    // The count covers games already finished, so after two games the phrase announces game number
    // three.
    write_phrase_filled(game, phrase, {{"%g", game_number_text(series.played + 1)}, {"%s", round_text.c_str()}});
    if (series.played >= 1)
        write_series_standing(game, series, format.best_of[round]);
}

// Starts welcome_text with a greeting and a matchup. Their marks are left open here and filled by
// write_regular_season_welcome.
void add_greeting(const GAME *game)
{
    TEAM_SEASON_RECORD home_games;
    game->teams[HOME]->compute_split_record(&home_games, GT_REGULAR, SPLIT_HOME_GAMES, 0, nullptr);
    // Opening Day means the home team's first regular-season home game, so a club that began on
    // the road still gets it on its return.
    if (home_games.g == 0) {
        welcome_text.set(OPENING_DAY_GREETING);
    } else {
        // Draws 1 to 6 pick a general greeting and 7 the one that depends on the hour, so the
        // afternoon or evening form comes up on one value in seven.
        const int draw = get_random_number(7);
        if (draw <= 6)
            welcome_text.set(GREETINGS[draw - 1]);
        else
            welcome_text.set(start_time(game) < WELCOME_EVENING_START ? DAY_GREETING : EVENING_GREETING);
    }
    welcome_text.append("(nl)");
    welcome_text.append(welcome_drawn(MATCHUPS));
}

// Builds the sub-league's name, a space and the division's name in division_text. The pointer
// returned is good until the next call; an unknown sub-league gives an empty label.
const char *division_label(const LEAGUE &league, const TEAM &team)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(team.sub_league_id);
    const int32_t division = league.get_team_division_index(team.sub_league_id, team.team_id);
    division_text.set("");
    if (!sub_league)
        return "";
    if (!sub_league->name.is_empty()) {
        division_text.set(sub_league->name.c_str());
        division_text.append(" ");
    }
    if (const DIVISION *found = sub_league->get_division(division))
        division_text.append(found->name.c_str());
    return division_text.c_str();
}

// A position equal to the number of teams in the division reads "last", so fifth of five is "last"
// while second of five is an ordinal. With no division found, the ordinal is used.
const char *place_text(const LEAGUE &league, const TEAM &team)
{
    const SUB_LEAGUE *sub_league = league.get_sub_league(team.sub_league_id);
    const DIVISION *division =
        sub_league ? sub_league->get_division(league.get_team_division_index(team.sub_league_id, team.team_id))
                   : nullptr;
    if (division && team.pos == division->team_count())
        return "last";
    return long_to_ordinal_text(team.pos);
}

// Builds one complete line, with the record as wins, a dash and losses, such as 12-7. It is filled
// before it is appended so that its %p cannot be mistaken for the park.
void add_standing(const GAME *game, const TEAM &team)
{
    welcome_line_text.set(welcome_drawn(STANDINGS));
    record_text.set_int(team.w);
    record_text.append("-");
    record_text.append_int(team.l);
    const char *place = game->league ? place_text(*game->league, team) : long_to_ordinal_text(team.pos);
    replace_placeholders(&welcome_line_text, {{"%n", team.name.c_str()},
                                      {"%d", game->league ? division_label(*game->league, team) : ""},
                                      {"%r", record_text.c_str()},
                                      {"%p", place}});
    welcome_add_line(welcome_line_text.c_str());
}

// The streak is signed: 5 means five straight wins and -5 five straight losses. Lengths under 4
// add no line.
void add_streak(const TEAM &team)
{
    const int length = team.streak >= 0 ? team.streak : -team.streak;
    if (length < WELCOME_STREAK_WORTH_TELLING)
        return;
    const bool winning = team.streak > 0;
    welcome_line_text.set(winning ? welcome_drawn(WINNING_STREAKS) : welcome_drawn(LOSING_STREAKS));
    // A team without a nickname gets the by-name wording. The table draw has been spent by then,
    // as in the preseason welcome.
    if (team.nickname.is_empty())
        welcome_line_text.set(winning ? WINNING_STREAK_BY_NAME : LOSING_STREAK_BY_NAME);
    replace_placeholders(&welcome_line_text, {{"%t", team.nickname.is_empty() ? team.name.c_str() : team.nickname.c_str()},
                                      {"%s", long_to_text(length)}});
    welcome_add_line(welcome_line_text.c_str());
}

// Reads the season's meetings from the visitors' side, so w counts visitors' wins and l counts the
// home team's.
void add_season_series(const GAME *game)
{
    const TEAM &visitors = *game->teams[VISITORS];
    const TEAM &home = *game->teams[HOME];
    TEAM_SEASON_RECORD meetings;
    visitors.compute_split_record(&meetings, GT_REGULAR, SPLIT_ALL_GAMES, home.team_id, nullptr);
    if (meetings.g == 0) {
        welcome_add_line(SERIES_FIRST_MEETING);
        return;
    }
    if (meetings.w == meetings.l) {
        welcome_line_text.set(SERIES_TIED);
        replace_placeholders(&welcome_line_text, {{"%n", long_to_text(meetings.w)}});
        welcome_add_line(welcome_line_text.c_str());
        return;
    }
    // The numbers and names are swapped together so that %t1 and %w belong to the leader: a
    // visitors' record of 2-5 gives the home team as %t1 with 5 to 2.
    const bool visitors_lead = meetings.w > meetings.l;
    welcome_line_text.set(welcome_drawn(SERIES_LEADS));
    // %g is wins plus losses rather than meetings.g, so it agrees with the two numbers beside it.
    // This %t1 is the leader, which is why the line is filled before welcome_text fills its own
    // %t1.
    replace_placeholders(&welcome_line_text, {{"%w", long_to_text(visitors_lead ? meetings.w : meetings.l)},
                                      {"%l", long_to_text(visitors_lead ? meetings.l : meetings.w)},
                                      {"%g", long_to_text(meetings.w + meetings.l)},
                                      {"%t1", (visitors_lead ? visitors : home).name.c_str()},
                                      {"%t2", (visitors_lead ? home : visitors).name.c_str()}});
    welcome_add_line(welcome_line_text.c_str());
}

void write_regular_season_welcome(GAME *game)
{
    const TEAM &visitors = *game->teams[VISITORS];
    const TEAM &home = *game->teams[HOME];
    add_greeting(game);
    // Both teams need at least six games before either standing is told; if one has played five,
    // both lines are left out.
    if (visitors.g > STANDINGS_AFTER_GAMES && home.g > STANDINGS_AFTER_GAMES) {
        add_standing(game, visitors);
        add_standing(game, home);
    }
    add_streak(visitors);
    add_streak(home);
    // Skipped while the two teams have at most one game between them, so two clubs at their very
    // first game are not told that they have not met yet.
    if (visitors.g + home.g > 1)
        add_season_series(game);
    const bool names_city = welcome_text.find_text("%c") >= 0;
    // By now the added lines hold finished text, so the marks left to fill are those of the
    // greeting and the matchup, with visitors as %t1.
    replace_placeholders(&welcome_text, {{"%p", park_name(game)},
                                         {"%t1", visitors.nickname.c_str()},
                                         {"%t2", home.nickname.c_str()},
                                         {"%c", names_city ? home_city(game) : nullptr},
                                         {"%ti", start_time(game) >= WELCOME_EVENING_START ? "Tonight" : "Today"}});
    write_phrase(game, welcome_text.c_str());
}

// Weather 4 splits on temperature: 33 degrees or less gives snow, 34 gives rain. Values outside 1
// to 4 also get a rain phrase.
const char *weather_phrase(const GAME *game)
{
    switch (game->weather) {
    case 1: return welcome_drawn(SUNNY);
    case 2: return welcome_drawn(PARTLY_CLOUDY);
    case 3: return welcome_drawn(CLOUDY);
    case 4:
        if (game->temperature <= SNOW_TEMPERATURE)
            return SNOWY;
        return welcome_drawn(RAINY);
    default: return welcome_drawn(RAINY);
    }
}

// The crowd line comes for every park. The weather follows only in the open: a dome ends the
// method silently, and a closed roof gets its own line and no temperature or wind.
void write_conditions(GAME *game)
{
    write_phrase_filled(game, welcome_drawn(ATTENDANCES),
                        {{"%a", long_to_text(game->attendance)},
                         {"%d", start_time(game) < NIGHT_START ? "today" : "tonight"}});
    if (game->park && game->park->type == PARK_TYPE_DOME)
        return;
    if (game->roof_closed) {
        write_phrase(game, ROOF_CLOSED);
        return;
    }
    write_phrase_filled(game, weather_phrase(game), {{"%t", long_to_text(game->temperature)}});
    // Wind is told from 5 miles per hour up. A direction outside the table gives an empty text
    // instead of a read past its end.
    if (game->wind_speed > WIND_WORTH_TELLING) {
        const int direction = game->wind_direction;
        const bool known = direction >= 0 && direction < static_cast<int>(std::size(WIND_DIRECTIONS));
        write_phrase_filled(game, WIND, {{"%m", long_to_text(game->wind_speed)},
                                         {"%d", known ? WIND_DIRECTIONS[direction] : ""}});
    }
}

}   // namespace

void comment_welcome(GAME *game, const PLAY_EVENT &)
{
    // The writers below use both teams without testing them, so this check has to stay ahead of
    // them.
    if (!game->teams[VISITORS] || !game->teams[HOME])
        return;
    // A game without a schedule entry is welcomed as a regular-season game, and so are types that
    // have no case of their own.
    const int16_t type = game->scheduled_game ? game->scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
    switch (type) {
    case GT_EXHIBITION:
        write_preseason_welcome(game, EXHIBITION_WELCOMES, 3, EXHIBITION_WELCOME_BY_NAME);
        break;
    case GT_ALLSTAR:
        // Without a league the year is filled as 0 and the league's name as empty, so the line is
        // still written.
        write_phrase_filled(game, ALL_STAR_WELCOME,
                            {{"%y", long_to_text(game->league ? game->league->season_year : 0)},
                             {"%l", game->league ? game->league->name.c_str() : ""}});
        break;
    case GT_SPRING:
        write_preseason_welcome(game, SPRING_WELCOMES, 3, SPRING_WELCOME_BY_NAME);
        break;
    case GT_PLAYOFF:
        write_postseason_welcome(game);
        break;
    default:
        write_regular_season_welcome(game);
        break;
    }
    write_conditions(game);
    write_phrase(game, welcome_drawn(FIRST_PITCH_CALLS));
    write_phrase(game, "...");
    write_phrase(game, "...");
}
