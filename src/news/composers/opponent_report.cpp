// opponent_report.cpp - the scouting director's report on the opponent of
// a series: its record, standing, streak and ranks, the pitching matchups
// and its best players as the director has scouted them.
#include "news/composers/scouting_messages.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/scouting_report.h"
#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/schedule_series.h"
#include "model/world/world.h"
#include "news/mail/message_composer.h"
#include "news/mail/news_types.h"
#include "news/mail/player_orders.h"
#include "platform/text_services.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds a scouting director's report as one personal message to the manager who receives his
// scouting mail. send_opponent_scouting_report checks that the director's team plays in the
// series, finds the other club, sets the subject and lets OPPONENT_REPORT write the body. Its
// write() runs the section writers one after another, and they append to one shared string, so the
// order of the calls is the order of the text. Figures and ranks come from the opponent's team and
// league, the grades of the best players from the director's own scouting reports.
constexpr int32_t CATEGORY_OPPONENT_REPORT_SUBJECT = 385;

// With fewer games than this write_season prints a single sentence and skips record, standing,
// streak, ranks and head-to-head; 4 games are too few, 5 are enough.
constexpr int MIN_GAMES_FOR_SEASON = 5;
constexpr int TOP_PLAYERS = 5;
constexpr uint8_t SPLIT_OVERALL = 1;
// These match the world's overall_rating_display. player_details shows only the age for any other
// value.
constexpr int DISPLAY_STARS = 0;
constexpr int DISPLAY_VALUES = 1;
constexpr uint8_t THROWS_LEFT = 2;

// Each code is used twice in write_ranks, by figure() for the value and by rank_text() for the
// place, so the number and its rank describe the same statistic.
constexpr int CODE_RUNS_SCORED = 515;
constexpr int CODE_BATTING_AVERAGE = 526;
constexpr int CODE_RUNS_ALLOWED = 622;
constexpr int CODE_BULLPEN_ERA = 635;
constexpr int CODE_STARTERS_ERA = 636;

// The placeholders are filled by write_opening. The first wording has no %a, so it does not say
// where the series is played.
const char *const OPENINGS[] = {
    ("Good morning %hn,\n\nI took a look at the %on, our next opponent in an upcoming %l-game series, and here are "
     "the results."),
    "Hello %hn,\n\nwe have a %l-game series %a against the %on kicking off today. Here is my report on the opponent:",
    "%hn,\n\ntoday we begin a series with the %on %a, the series is scheduled for %l games.",
};
// The article is written directly against %pd because park_description supplies the rest: "
// neutral park" gives "a neutral park" and "n extreme pitchers park" gives "an extreme pitchers
// park".
const char *const PARK_SENTENCES[] = {
    "We will meet in %pn, which seats %pa and plays like a%pd.",
    "The %tn play their games in %pn, which can be described as a%pd. The building seats %pa fans.",
    "A%pd, %pn has room for %pa fans.",
};
const char *const RECORD_SENTENCES[] = {
    "The %tn are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
    "Going %w-%l so far this year, the %tn have compiled a %pct winning percentage. ",
    "With their record standing at %w wins and %l losses, the %tn have a winning percentage of %pct. ",
};

// One of three wordings, by the game's generator.
const char *pick(const char *const (&wordings)[3])
{
    // The draw is 1-based and the table 0-based, so 2 picks wordings[1]; a draw outside 1 to 3
    // falls back to the first wording. The parameter is a reference to an array of exactly three,
    // so a table of another size does not compile.
    const int choice = get_random_number(3);
    return wordings[choice >= 1 && choice <= 3 ? choice - 1 : 0];
}

// By PARK::get_park_factor_rating, -3..3: the mean of the average and
// home-run factors.
const char *park_description(const PARK &park)
{
    // Each text must begin with a space, or with "n " where the article has to become "an", since
    // PARK_SENTENCES puts nothing between "a" and the text. A rating of 0 or one outside the range
    // reads as neutral.
    switch (park.get_park_factor_rating()) {
    case 3: return " hitters heaven";
    case 2: return " good ballpark for hitters";
    case 1: return " ballpark slightly favoring hitters";
    case -3: return "n extreme pitchers park";
    case -2: return " ballpark favoring pitchers";
    case -1: return " slight pitchers park";
    default: return " neutral park";
    }
}

std::string nickname_link(const TEAM &team)
{
    return team.get_news_link(false, true).c_str();
}

// The report's body, piece by piece.
class OPPONENT_REPORT {
public:
    // Stores references, not copies, so everything passed in must outlive the report. The caller
    // has to rule out null pointers before it dereferences them for this call.
    OPPONENT_REPORT(DATABASE &database, const COACH &director, HUMAN_MANAGER &recipient, TEAM &team, TEAM &opponent,
                    const SCHEDULE_SERIES &series)
        : database(database), director(director), recipient(recipient), team(team), opponent(opponent),
          series(series)
    {
    }

    // Call this once per object: the sections append to the member body, and a second call would
    // add the whole report again after the first.
    std::string write()
    {
        write_opening();
        write_park();
        body += "\n";
        write_season();
        body += "\nHere are the projected pitching matchups, our pitchers listed first:\n";
        write_matchups();
        body += "\n";
        write_top_players();
        body += "(nl)";
        return body;
    }

private:
    // Decides both the "at home" or "on the road" wording and whether the park is described. It
    // relies on the opponent being one of the two clubs of the series, which
    // send_opponent_scouting_report has made sure of.
    bool opponent_at_home() const { return series.home_team_id == opponent.team_id; }

    void write_opening()
    {
        VOND_STRING text(pick(OPENINGS));
        // The phrase is seen from the recipient's side, so an opponent at home means that his own
        // team is on the road.
        fill_placeholder(&text, "%a", opponent_at_home() ? "on the road" : "at home");
        fill_placeholder(&text, "%on", opponent.get_news_link(true, false).c_str());
        fill_placeholder(&text, "%l", long_to_text(series.game_count));
        fill_placeholder(&text, "%hn", recipient.get_first_name_link_tag().c_str());
        body += text.c_str();
        body += "\n";
    }

    void write_park()
    {
        // The park is described only when the recipient's team travels to it; for a home series
        // this section adds nothing, not even a line break.
        if (!opponent_at_home())
            return;
        // An id of 0 or below means no park to look up, and an id that finds no park ends the
        // section in the same way.
        const PARK *park = opponent.park_id > 0 ? database.get_park(opponent.park_id) : nullptr;
        if (!park)
            return;
        VOND_STRING text(pick(PARK_SENTENCES));
        fill_placeholder(&text, "%pd", park_description(*park));
        fill_placeholder(&text, "%pn", park->name.c_str());
        fill_placeholder(&text, "%pa", long_to_text(park->capacity));
        fill_placeholder(&text, "%tn", nickname_link(opponent).c_str());
        body += text.c_str();
        body += "\n";
    }

    void write_season()
    {
        if (opponent.g < MIN_GAMES_FOR_SEASON) {
            body += "It is too early to comment on their season success and stats so far.\n";
            return;
        }
        VOND_STRING record(pick(RECORD_SENTENCES));
        fill_placeholder(&record, "%tn", nickname_link(opponent).c_str());
        fill_placeholder(&record, "%w", long_to_text(opponent.w));
        fill_placeholder(&record, "%l", long_to_text(opponent.l));
        fill_placeholder(&record, "%pct", rate_to_text_3(opponent.pct));
        body += record.c_str();
        // These four continue the paragraph that the record sentence began, so their texts carry
        // no line break of their own; the single one follows after the last of them.
        write_standing();
        write_streak();
        write_ranks();
        write_head_to_head();
        body += "\n";
    }

    // The leader's wording has neither %pos nor %gb, so those two values go unused for a club in
    // first place. Without a league the division name is left empty.
    void write_standing()
    {
        const LEAGUE *league = database.get_league(opponent.league_id);
        const char *division =
            league ? league->get_division_name(
                         opponent.sub_league_id, league->get_team_division_index(opponent.sub_league_id, opponent.team_id))
                   : "";
        VOND_STRING text(opponent.pos == 1 ? "They are leading the %dn. "
                                           : "They are in %pos place in the %dn, %gb games behind the leader. ");
        fill_placeholder(&text, "%dn", division);
        fill_placeholder(&text, "%pos", get_ordinal_text(opponent.pos).c_str());
        fill_placeholder(&text, "%gb", double_to_text_1(opponent.gb));
        body += text.c_str();
    }

    void write_streak()
    {
        // Positive values count wins in a row and negative ones losses. The longer limits are
        // tested first, because a streak of 9 would also pass the test for 3; from -2 to 2 nothing
        // is written.
        const int streak = opponent.streak;
        const char *sentence = streak >= 8    ? "The %tn are playing extremely well lately, winning their last %n games! "
                               : streak >= 3  ? "The %tn are playing well at the moment, having a %n-game winning streak "
                                                "going. "
                               : streak <= -8 ? "The %tn are playing extremely bad lately, losing their last %n games! "
                               : streak <= -3 ? "The %tn are on a cold streak, losing their last %n games. "
                                              : nullptr;
        if (!sentence)
            return;
        VOND_STRING text(sentence);
        fill_placeholder(&text, "%tn", nickname_link(opponent).c_str());
        // The sentence already says winning or losing, so the sign is dropped: -4 is printed as 4.
        fill_placeholder(&text, "%n", long_to_text(std::abs(streak)));
        body += text.c_str();
    }

    // The code's figure of the opponent and its rank among the clubs of its
    // sub-league: "tied for " when another club has the same figure.
    std::string rank_text(const LEAGUE *league, int code) const
    {
        if (!league)
            return get_ordinal_text(0).c_str();
        // The list is rebuilt for each code, as it is made for one statistic and one sub-league;
        // the same code must then go to get_team_stat_rank.
        PTRARRAY list;
        league->build_team_list(&list, code, opponent.sub_league_id);
        bool tied = false;
        const int rank = get_team_stat_rank(list, opponent.team_id, code, &tied);
        return std::string(tied ? "tied for " : "") + get_ordinal_text(rank).c_str();
    }

    double figure(int code) const
    {
        // Starts at 0 so that the result is defined even if the lookup leaves it untouched.
        double value = 0;
        get_team_statistic(opponent, code, &value);
        return value;
    }

    void write_ranks()
    {
        const LEAGUE *league = database.get_league(opponent.league_id);
        const SUB_LEAGUE *sub_league = league ? league->get_sub_league(opponent.sub_league_id) : nullptr;
        VOND_STRING text("Their number of runs scored of %rn rank %rr in the %sl, their %avgn batting average ranks "
                         "%avgr. On the other side of the diamond, they have given up %ran runs (%rar) with their "
                         "starters compiling an ERA of %seran which ranks %serar. Their bullpen sports an ERA of "
                         "%beran, ranking %berar. ");
        // figure() returns a double, while runs are whole numbers, so they are rounded to the
        // nearest rather than cut off. The batting average below keeps three decimals and the ERAs
        // two.
        fill_placeholder(&text, "%rn", long_to_text(static_cast<int32_t>(std::lround(figure(CODE_RUNS_SCORED)))));
        fill_placeholder(&text, "%rr", rank_text(league, CODE_RUNS_SCORED).c_str());
        fill_placeholder(&text, "%sl", sub_league ? sub_league->name.c_str() : "");
        fill_placeholder(&text, "%avgn", rate_to_text_3(figure(CODE_BATTING_AVERAGE)));
        fill_placeholder(&text, "%avgr", rank_text(league, CODE_BATTING_AVERAGE).c_str());
        fill_placeholder(&text, "%ran", long_to_text(static_cast<int32_t>(std::lround(figure(CODE_RUNS_ALLOWED)))));
        fill_placeholder(&text, "%rar", rank_text(league, CODE_RUNS_ALLOWED).c_str());
        fill_placeholder(&text, "%seran", double_to_text_2(figure(CODE_STARTERS_ERA)));
        fill_placeholder(&text, "%serar", rank_text(league, CODE_STARTERS_ERA).c_str());
        fill_placeholder(&text, "%beran", double_to_text_2(figure(CODE_BULLPEN_ERA)));
        fill_placeholder(&text, "%berar", rank_text(league, CODE_BULLPEN_ERA).c_str());
        body += text.c_str();
    }

    void write_head_to_head()
    {
        TEAM_SEASON_RECORD record;
        // The record is the opponent's against the recipient's team in regular-season games, so w
        // counts the opponent's wins. With no such game yet the sentence is left out instead of
        // showing 0 and 0.
        opponent.compute_split_record(&record, GT_REGULAR, 0, team.team_id, nullptr);
        if (record.g < 1)
            return;
        VOND_STRING text("When playing against our %tn this season, they have a record of %w wins and %l losses.");
        fill_placeholder(&text, "%tn", nickname_link(team).c_str());
        fill_placeholder(&text, "%w", long_to_text(record.w));
        fill_placeholder(&text, "%l", long_to_text(record.l));
        body += text.c_str();
    }

    // "RHP A. Cole (5-3, 3.12 ERA)"; empty for no starter.
    std::string starter_text(TEAM &club, int days_ahead) const
    {
        // Also used for the opposing club; days_ahead counts from today, with 0 for today's
        // starter.
        PLAYER *pitcher = database.get_player(club.get_probable_starter(days_ahead));
        if (!pitcher)
            return "";
        // This has to run before pitching_totals is read, as the wins, losses and ERA below are
        // taken from there. The club's league is passed, not the player's.
        pitcher->calc_season_pitching_stats(club.league_id, 0, 0, SPLIT_OVERALL, -1);
        const PITCHING_STATS &totals = pitcher->pitching_totals;
        // Any value of throws other than THROWS_LEFT is labelled as right-handed.
        return std::string(get_hand_label(pitcher->throws != THROWS_LEFT, true).c_str()) + " "
               + pitcher->get_link_tag(false).c_str() + " (" + std::to_string(totals.w) + "-"
               + std::to_string(totals.l) + ", " + double_to_text_2(totals.era) + " ERA)";
    }

    // One line per game; a day without a game of ours moves the later
    // starters on by a day.
    void write_matchups()
    {
        bool found = false;
        const char *versus = lookup_translation(" versus ", &found);
        // Without a world the default date is only a placeholder: the loop then counts every day
        // as an off day and never asks for a schedule.
        CALENDAR_DATE day = database.world ? database.world->current_date : CALENDAR_DATE();
        int off_days = 0;
        for (int game = 0; game < series.game_count; ++game) {
            // Tested before the starter is looked up, so an off day already moves the current
            // game. In a three-game series with today off and the next days played, the games use
            // 1, 2 and 3 days ahead; with no off day they use 0, 1 and 2.
            if (!database.world || !database.world->team_plays_on(day, team.team_id))
                ++off_days;
            day.add_days(1);
            const int days_ahead = game + off_days;
            const std::string ours = starter_text(team, days_ahead);
            // starter_text returns an empty string when our club has no starter for that day, and
            // the line then begins with "Unknown".
            body += ours.empty() ? "Unknown" : ours;
            body += versus;
            body += starter_text(opponent, days_ahead);
            body += "\n";
        }
    }

    std::string player_details(int line, const SCOUTED_PLAYER &entry) const
    {
        // Without a world the stars are shown.
        const int display = database.world ? database.world->overall_rating_display : DISPLAY_STARS;
        const std::string age = std::to_string(entry.player->age);
        if (display == DISPLAY_VALUES) {
            const std::string ability = std::to_string(entry.ability);
            const std::string potential = std::to_string(entry.potential);
            // The first line of the list carries the labels and so serves as a legend; the later
            // ones give the bare numbers in the same order, for example "27, 60, 70" for age,
            // ability and potential.
            return line == 1 ? "Age: " + age + ", Current Ability Score : " + ability
                                   + ", Talent/Potential Score: " + potential
                             : age + ", " + ability + ", " + potential;
        }
        if (display == DISPLAY_STARS) {
            const std::string ability = double_to_text_1(rating_to_stars(entry.ability));
            const std::string potential = double_to_text_1(rating_to_stars(entry.potential));
            return line == 1 ? "Age: " + age + ", Current Stars : " + ability + ", Potential Stars: " + potential
                             : age + ", " + ability + ", " + potential;
        }
        // With neither display chosen no grade is revealed, and each line keeps its label, since a
        // lone number would not explain itself.
        return "Age: " + age;
    }

    void write_top_players()
    {
        // The call's result is not used; the loop below reads opponent.players, so the roster has
        // to be requested first.
        opponent.get_active_roster(false);
        std::vector<SCOUTED_PLAYER> players;
        for (int32_t i = 0; i < opponent.players.count(); ++i) {
            PLAYER *player = opponent.players.get_as<PLAYER>(i);
            if (!player)
                continue;
            // The report is looked up by director and player, so two directors can rank the same
            // club differently. A player he has no report on gets 0 for both grades; the last
            // value comes from the player himself.
            const SCOUTING_REPORT *report = database.find_scouting_report(director.player_id, player->player_id);
            players.push_back({player, report ? report->current_grade : 0, report ? report->potential_grade : 0,
                               player->get_potential_ability_rating(player->league_id)});
        }
        sort_by_scouted_ability(&players);
        // The 5 in this heading is plain text and has to be changed together with TOP_PLAYERS.
        body += "The top 5 players on their team are:(nl)";
        // Lines count from 1 and entries from 0, hence line - 1 below. A roster with fewer than
        // five players gives a shorter list.
        for (int line = 1; line <= TOP_PLAYERS && line <= static_cast<int>(players.size()); ++line) {
            const SCOUTED_PLAYER &entry = players[line - 1];
            body += std::to_string(line) + ". " + get_player_position_abbreviation(*entry.player) + " "
                    + entry.player->get_link_tag(true).c_str() + " (" + player_details(line, entry) + ")(nl)";
        }
    }

    DATABASE &database;
    const COACH &director;
    HUMAN_MANAGER &recipient;
    TEAM &team;
    TEAM &opponent;
    const SCHEDULE_SERIES &series;
    std::string body;
};

}  // namespace

// Returns without a message if the database, the director, the series, a recipient or either club
// is missing. The message is posted last, when subject and body are both set.
void send_opponent_scouting_report(COACH *director, const SCHEDULE_SERIES *series)
{
    DATABASE *database = get_loaded_database();
    if (!database || !director || !series)
        return;
    HUMAN_MANAGER *recipient = find_scouting_recipient(*database, *director);
    TEAM *team = database->get_team(director->team_id);
    if (!recipient || !team)
        return;
    // The opponent is whichever side is not the director's team, so that team must be one of the
    // two. Without the second test a series between two other clubs would report on its home team.
    const bool at_home = series->home_team_id == team->team_id;
    if (!at_home && series->away_team_id != team->team_id)
        return;
    TEAM *opponent = database->get_team(at_home ? series->away_team_id : series->home_team_id);
    if (!opponent)
        return;
    auto message = make_personal_message(*database, recipient->player_id, NEWS_TYPE_GENERAL, SENDER_STAFF,
                                         director->player_id);
    message->alert = 0;
    // Kept in a named variable because the argument list below takes its address, so it must still
    // exist while the subject is composed.
    const VOND_STRING games(long_to_text(series->game_count));
    message->set_subject(get_category_message_text(CATEGORY_OPPONENT_REPORT_SUBJECT,
                                                   {{director, TEXT_ARGUMENT_PERSON},
                                                    {opponent, TEXT_ARGUMENT_TEAM},
                                                    {&games, TEXT_ARGUMENT_STRING}})
                             .c_str());
    OPPONENT_REPORT report(*database, *director, *recipient, *team, *opponent, *series);
    message->set_body(report.write().c_str());
    // Ownership passes on with the move, so message must not be used after this call.
    post_composed_message(*database, std::move(message));
}
