// player_report_page.cpp - the player report page: the main template with
// the header and its stars, the season summary, the personal and contract
// block, the game log and the personality block; then the sections that
// are written straight to the file, in their fixed order.
#include "reports/players/player_report_page.h"

#include <cstdio>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/players/player_report_parts.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// The agency's view: with scouting on, the default scout of the report
// has no report of his own, so every rating would show as none.
constexpr int32_t SCOUTING_AGENCY = -1;



// What the filling functions share for one page. The references must outlive it, and team and
// league are null for a player without one, so they need a test before use. The caller sets batter
// to false for position 1.
struct PAGE_SUBJECT {
    DATABASE &database;
    WORLD &world;
    PLAYER &player;
    TEAM *team = nullptr;
    LEAGUE *league = nullptr;
    bool batter = true;
};


// The header template, and the long title built alongside it.
std::string fill_page_header(PAGE_SUBJECT &subject, TEMPLATES_ENGINE &header)
{
    PLAYER &player = subject.player;
    if (subject.team) {
        const TEAM &team = *subject.team;
        header.set_token("TEAM_ID", long_to_text(team.team_id));
        std::string name = team.get_name_copy(true).c_str();
        // An affiliate's name is followed by the abbreviation of its parent team in parentheses.
        if (team.parent_team_id != 0)
            name += std::string(" (") + subject.database.get_team_abbr(team.parent_team_id).c_str() + ")";
        header.set_text_token("TEAMNAME", name.c_str());
        header.set_text_token("TEAMNICK", team.nickname.c_str());
    }
    // Without a team the logo file is empty; write_player_page then takes the logo out of the
    // finished header.
    header.set_image_token(REPORT_TEAM_LOGO_FOLDER, subject.team ? subject.team->logo_file.c_str() : "", "TEAM_LOGO_");
    if (subject.league) {
        header.set_token("LEAGUE_ID", long_to_text(subject.league->league_id));
        header.set_text_token("LEAGUENAME", subject.league->name.c_str());
        header.set_text_token("LEAGUE_ABBR", subject.league->abbr.c_str());
    }
    header.set_text_token("PLAYERPHOTO",
                          person_picture_address(player.get_picture_path().c_str(), "default_player_photo.png").c_str());
    header.set_token("PLAYER_ID", long_to_text(player.player_id));
    const std::string full_name = quotes_to_apostrophes(player.get_full_name(false).c_str());
    header.set_text_token("FULL_NAME", full_name.c_str());
    header.set_text_token("FULL_NAME_UPPER", report_upper_case(full_name.c_str()).c_str());
    std::string long_title;
    // Position 0 means none: the token stays unset and the title starts with the name.
    if (player.position != 0) {
        long_title = get_position_name(player.position, false, false).c_str();
        header.set_token("POSITION_SHORT", long_title.c_str());
    }
    const std::string nick_name = quotes_to_apostrophes(player.get_full_name(true).c_str());
    header.set_text_token("FULL_NAME_NICK", nick_name.c_str());
    header.set_text_token("FULL_NAME_NICK_UPPER", report_upper_case(nick_name.c_str()).c_str());
    // Uniform number 0 stands for no number and shows as nothing rather than "#0".
    const std::string uniform =
        player.uniform_number == 0 ? std::string() : "#" + std::to_string(player.uniform_number);
    header.set_token("UNIFORM_NUMBER", uniform.c_str());
    for (const std::string *piece : {&nick_name, &uniform}) {
        if (!long_title.empty())
            long_title += " ";
        long_title += *piece;
    }
    // These texts are kept as strings because each is used twice, in the header and in the long
    // title returned at the end.
    const std::string bats = get_bats_text(player.bats, true).c_str();
    const std::string throws = get_throws_text(player.throws, true).c_str();
    const std::string morale = get_morale_text(player.compute_morale()).c_str();
    header.set_token("AGE", short_to_text(player.age));
    header.set_token("BATS", bats.c_str());
    header.set_token("THROWS", throws.c_str());
    header.set_token("MORALE", morale.c_str());
    header.set_token("DATE", get_date_text(2, subject.world.current_date).c_str());
    // The name is escaped by itself and the quote entities are put around it afterwards, so the
    // entities reach the page unescaped.
    if (const char *nick = player.get_nick_name(); nick && *nick)
        header.set_token("NICKNAME", (std::string("&quot;") + html_escape_text(nick) + "&quot;").c_str());
    // The stars' line, captions and all, only where the league shows stars:
    // with scouting, or ratings shown otherwise, it would be captions alone.
    std::string stars_line;
    if (subject.world.overall_rating_display == 0 && !subject.world.use_scouts) {
        TEMPLATES_ENGINE &stars = player_page_template("page_header_player_stars.tpl");
        stars.clear_token_values();
        // Row 1, the gold stars, and row 2, the silver ones, differ only in the flag passed to
        // get_ability_rating.
        set_rating_stars(stars, 1, rating_to_stars(player.get_ability_rating(0, true)));
        set_rating_stars(stars, 2, rating_to_stars(player.get_ability_rating(0, false)));
        stars_line = stars.get_template_text();
    }
    header.set_token("RATING_STARS", stars_line.c_str());
    header.set_token("TEAM_STATUS", subject.team ? person_team_status_text(*subject.team).c_str() : "");
    return long_title + " - Age: " + short_to_text(player.age) + " - Bats: " + bats + " - Throws: " + throws
           + " - Morale: " + morale;
}

// "PLAYER_DATA1": this season's line in the player's league.
void set_season_summary(PAGE_SUBJECT &subject, TEMPLATES_ENGINE &page)
{
    PLAYER &player = subject.player;
    // Falls back from his own league to his last one and then to the current league. If the id
    // found names no league, the block is left out.
    int32_t league_id = player.league_id != 0 ? player.league_id : player.last_league_id;
    if (league_id == 0)
        league_id = app_state.current_league_id;
    if (!subject.database.get_league(league_id))
        return;
    // These calls must come before the totals are read below: they work out the season figures
    // that batting_totals and pitching_totals then hold for this league.
    player.calc_season_pitching_stats(league_id, 0, 0, 1, -1);
    player.calc_season_batting_stats(league_id, 0, 0, 1, -1);
    TEMPLATES_ENGINE &block = player_page_template("player_report_data1.tpl");
    const BATTING_STATS &b = player.batting_totals;
    const PITCHING_STATS &p = player.pitching_totals;
    const std::string record = won_lost_text(p.w, p.l);
    const std::string innings = innings_text(p.ip, p.ipf);
    const std::pair<const char *, std::string> batter[] = {
        {"G", long_to_text(b.g)},   {"AB", long_to_text(b.ab)},   {"H", long_to_text(b.h)},
        {"2B", long_to_text(b.d)},  {"3B", long_to_text(b.t)},    {"HR", long_to_text(b.hr)},
        {"RBI", long_to_text(b.rbi)}, {"BB", long_to_text(b.bb)}, {"K", long_to_text(b.k)},
        {"AVG", rate_to_text_3(b.avg)}, {"OBP", rate_to_text_3(b.obp)}, {"SLG", rate_to_text_3(b.slg)},
        {"SB", long_to_text(b.sb)},
    };
    const std::pair<const char *, std::string> pitcher[] = {
        {"G", long_to_text(p.g)},     {"GS", long_to_text(p.gs)},      {"Rec", record},
        {"SV", long_to_text(p.s)},    {"ERA", double_to_text_2(p.era)}, {"IP", innings},
        {"HA", long_to_text(p.ha)},   {"HR", long_to_text(p.hra)},     {"BB", long_to_text(p.bb)},
        {"K", long_to_text(p.k)},     {"WHIP", double_to_text_2(p.whip)},
    };
    // Captions and values are numbered by their place in the list, so one template serves both
    // kinds of player: CAPT5 is "3B" for a batter and "ERA" for a pitcher. Moving a pair moves its
    // column.
    const auto set_pairs = [&block](const auto &pairs) {
        int n = 0;
        char name[16];
        for (const auto &[caption, value] : pairs) {
            ++n;
            std::snprintf(name, sizeof name, "CAPT%d", n);
            block.set_token(name, caption);
            std::snprintf(name, sizeof name, "DATA%d", n);
            block.set_token(name, value.c_str());
        }
    };
    if (subject.batter)
        set_pairs(batter);
    else
        set_pairs(pitcher);
    page.set_token("PLAYER_DATA1", block.get_template_text());
}

// The order of the tests decides the text: retirement comes before free agency, and both before
// the contract itself. Only a major league contract replaces the dashes for salary and last
// season.
void set_contract_tokens(const PLAYER &player, const DATABASE &database, TEMPLATES_ENGINE &block)
{
    const char *contract = "Minor League Contract";
    std::string salary = "-";
    std::string through = "-";
    if (player.retired)
        contract = "RETIRED";
    else if (player.free_agent)
        contract = "None, Free Agent";
    else if (player.contract.is_major) {
        contract = "Major League Contract";
        // An index past the salary table is replaced by the first year, so the lookup below does
        // not run beyond its end.
        const int year = player.contract.current_year < CONTRACT_MAX_YEARS ? player.contract.current_year : 0;
        salary = database.format_money(player.contract.salary[year]).c_str();
        // The first season counts as one of the years, hence the minus one: three years from 2024
        // run through 2026.
        through = std::to_string(player.contract.season_year + player.contract.years - 1) + " Season";
    }
    block.set_token("CONTRACT", contract);
    block.set_token("SALARY", salary.c_str());
    block.set_token("SIGNEDTHROUGH", through.c_str());
}

// The league whose rules count his service: his own, else his last, and
// its parent league when it has one.
LEAGUE *service_league(const PLAYER &player, const DATABASE &database)
{
    LEAGUE *league = database.get_league(player.league_id);
    if (!league)
        league = database.get_league(player.last_league_id);
    // Goes up one level only, and keeps the league found before when the parent does not exist.
    // The result is null when neither league id names a league.
    if (league && league->parent_league_id > 0)
        if (LEAGUE *parent = database.get_league(league->parent_league_id))
            league = parent;
    return league;
}

// The days passed in are the whole total, so the days within full years are taken off: 3 years and
// 530 days, at 172 days a year, leave 14 days.
std::string years_and_days(int years, int days, int days_a_year)
{
    return std::string(get_years_text(years, false).c_str()) + ", " + get_days_text(days - years * days_a_year).c_str();
}

void set_service_tokens(const PLAYER &player, const LEAGUE &league, TEMPLATES_ENGINE &block)
{
    // The league's minimum service days serve as the length of a service year for both totals
    // below.
    const int days_a_year = league.rules_min_service_days;
    block.set_token("YEARSOFLEAGUESERVICE",
                    years_and_days(player.mlb_service_years, player.mlb_service_days, days_a_year).c_str());
    block.set_token("LEAGUESERVICEDAYSTHISYEAR", get_days_text(player.mlb_service_days_this_year).c_str());
    block.set_token("YEARSON40MENROSTER",
                    years_and_days(player.secondary_service_years, player.secondary_service_days, days_a_year)
                        .c_str());
    block.set_token("YEARSOFPROSERVICE", get_years_text(player.pro_service_years, false).c_str());
    // The thresholds come from the league chosen by service_league, so a player in a league with a
    // parent is measured by the parent's rules.
    block.set_token("ARBITRATIONELIGIBILITY",
                    arbitration_eligibility_text(player.mlb_service_years,
                                                 league.rules_salary_arbitration_minimum_years,
                                                 league.rules_fa_minimum_years,
                                                 league.is_super_two(player.player_id, false)));
    block.set_token("MINORLEAGUEOPTIONYEARS",
                    option_years_text(player.options_used, player.option_used_this_year != 0).c_str());
    block.set_token("CONTRACT_EXT", contract_extension_text(player).c_str());
}

// "PLAYER_DATA4": who he is, his contract, draft and service time.
void set_personal_block(PAGE_SUBJECT &subject, TEMPLATES_ENGINE &page)
{
    PLAYER &player = subject.player;
    TEMPLATES_ENGINE &block = player_page_template("player_report_data4.tpl");
    block.set_token("PLAYER_ID", long_to_text(player.player_id));
    const char *full_name = player.get_full_name(false).c_str();
    block.set_text_token("FULL_NAME", full_name);
    block.set_text_token("FULL_NAME_UPPER", report_upper_case(full_name).c_str());
    const char *nick = player.get_nick_name();
    // A null nickname becomes an empty text, and the nationality below is treated the same way.
    block.set_text_token("NICKNAME", nick ? nick : "");
    block.set_token("DOB", get_date_text(2, player.date_of_birth).c_str());
    block.set_text_token("BORN_IN", player.get_birth_city_name(true).c_str());
    const char *demonym = subject.world.get_nation_demonym(player.nation_id);
    block.set_text_token("NATIONALITY", demonym ? demonym : "");
    block.set_token("HEIGHT", UTILITY_FUNCTIONS::get_player_height_string(player.height).c_str());
    block.set_token("WEIGHT", UTILITY_FUNCTIONS::get_player_weight_string(player.weight).c_str());
    block.set_token("LOCAL_POP", get_popularity_text(player.local_pop).c_str());
    block.set_token("NATION_POP", get_popularity_text(player.national_pop).c_str());
    set_contract_tokens(player, subject.database, block);
    // The dash remains for a player without a draft year. Otherwise the text gives year, pick and
    // round, with "(Supp.)" added for a supplemental pick.
    std::string drafted = "-";
    if (player.draft_year > 0) {
        drafted = std::to_string(player.draft_year) + ", " + get_ordinal_text(player.draft_pick).c_str()
                  + " Pick in Round " + std::to_string(player.draft_round);
        if (player.draft_supplemental)
            drafted += "(Supp.)";
    }
    block.set_token("DRAFTED", drafted.c_str());
    // Service, arbitration, option and extension tokens are set only under a league with financial
    // rules; without one they stay unset.
    if (const LEAGUE *league = service_league(player, subject.database); league && league->rules_financials)
        set_service_tokens(player, *league, block);
    page.set_token("PLAYER_DATA4", block.get_template_text());
}

// What a log line's game gave its row.
enum class LOGGED_GAME { MISSING, OPPONENT_WITH_PAGE, OPPONENT_WITHOUT_PAGE };

// The game a log line names; null when the id now names another game: a
// deleted game's id goes to the next game added, so the id of a game of a
// season gone by (last season's All-Star Game, deleted when this season's
// is scheduled) may name one of this season's, played or not.
template <typename LINE> const SCHEDULED_GAME *logged_game(const DATABASE &database, const LINE &logged)
{
    const SCHEDULED_GAME *game = database.get_scheduled_game(logged.game_id);
    // Accepts a game only if it has been played or is under way, belongs to the line's league and
    // is not from an earlier year than the line.
    if (!game || (!game->played && !game->in_progress) || game->league_id != logged.league_id
        || game->year < logged.year)
        return nullptr;
    // A line of a season gone by names no game of a later year (a game of a
    // season run into the next year is left out then, never shown wrong).
    const LEAGUE *league = database.get_league(logged.league_id);
    // With the league in 2025, a line of 2024 rejects a game of 2025, while a line of 2025 still
    // accepts one dated 2026. A league that no longer exists is treated as past that season.
    if ((!league || logged.year < league->season_year) && game->year > logged.year)
        return nullptr;
    return game;
}

// The game tokens of a log line: date, opponent and result, from his
// team's side; none when the game is not his or his team played neither
// side of it. In the All-Star Game his line names his club, and his side is
// the All-Star team his club sends players to; those teams have no pages.
template <typename LINE>
LOGGED_GAME set_game_tokens(const DATABASE &database, const LINE &logged, TEMPLATES_ENGINE &line)
{
    const SCHEDULED_GAME *game = logged_game(database, logged);
    if (!game)
        return LOGGED_GAME::MISSING;
    const int32_t game_id = logged.game_id;
    int32_t team_id = logged.team_id;
    const bool all_star = game->game_type == GT_ALLSTAR;
    if (all_star) {
        const LEAGUE *league = database.get_league(game->league_id);
        // A missing league gives team 0, which the next test turns into MISSING.
        team_id = league ? league->allstar_team_of_club(team_id) : 0;
    }
    // No token has been set up to this point, so a line that is refused leaves nothing of its game
    // in the template.
    if (team_id == 0 || (team_id != game->home_team && team_id != game->away_team))
        return LOGGED_GAME::MISSING;
    const bool home = team_id == game->home_team;
    const int32_t opponent = home ? game->away_team : game->home_team;
    // runs1 belongs to the home team and runs0 to the away team. For a home player, runs1 of 5 and
    // runs0 of 3 give "Win, 5-3".
    const int own_runs = home ? game->runs1 : game->runs0;
    const int their_runs = home ? game->runs0 : game->runs1;
    line.set_token("GAME_ID", long_to_text(game_id));
    line.set_token("Date", get_date_text_mdy(CALENDAR_MONTH(game->month), CALENDAR_DAY(game->day),
                                              CALENDAR_YEAR(game->year))
                               .c_str());
    line.set_token("Opponent_ID", int_text_ring(opponent).c_str());
    line.set_text_token("Opponent_Abbr", database.get_team_abbr(opponent).c_str());
    // Away games are marked with "@" before the opponent; home games get a blank.
    line.set_token("Opponent_Prefix", home ? " " : "@");
    const std::string result = std::string(own_runs > their_runs ? "Win" : "Loss") + ", "
                               + int_text_ring(own_runs).c_str() + "-" + int_text_ring(their_runs).c_str();
    line.set_token("Result", result.c_str());
    return all_star ? LOGGED_GAME::OPPONENT_WITHOUT_PAGE : LOGGED_GAME::OPPONENT_WITH_PAGE;
}

// Passed to append_game_log as its values function, so its signature must match that of
// set_pitching_game_values apart from the type of line. The "BI" token holds the runs batted in.
void set_batting_game_values(const BASIC_BATTING_STATS &game, TEMPLATES_ENGINE &line)
{
    line.set_token("AB", short_to_text(game.ab));
    line.set_token("R", short_to_text(game.r));
    line.set_token("H", short_to_text(game.h));
    line.set_token("BI", short_to_text(game.rbi));
    line.set_token("HR", uchar_to_text(game.hr));
    line.set_token("BB", short_to_text(game.bb));
    line.set_token("K", short_to_text(game.k));
    line.set_token("SB", short_to_text(game.sb));
}

void set_pitching_game_values(const BASIC_PITCHING_STATS &game, TEMPLATES_ENGINE &line)
{
    line.set_token("Start", game.gs ? "X" : "");
    line.set_token("IP", innings_text(game.ip, game.ipf).c_str());
    line.set_token("H", short_to_text(game.ha));
    line.set_token("R", short_to_text(game.r));
    line.set_token("ER", short_to_text(game.er));
    line.set_token("BB", short_to_text(game.bb));
    line.set_token("K", short_to_text(game.k));
    // A single decision is shown, with a win tested before a loss and a loss before a save; a
    // blank stands for none.
    line.set_token("Dec", game.w ? "Win" : game.l ? "Loss" : game.s ? "Save" : " ");
}

// Limits the rows shown, not the lines looked at: lines without a usable game do not use up the
// ten.
constexpr int GAME_LOG_LENGTH = 10;

// Builds one log for either kind of line. The kind picks the templates, so "batting" leads to
// "player_report_batting_game_log_line.tpl", and values fills in the figures of that kind.
template <typename LINE, typename VALUES>
void append_game_log(const DATABASE &database, const OWNED_PTRARRAY<LINE> &games, const char *kind, VALUES values,
                     std::string &log)
{
    const std::string prefix = std::string("player_report_") + kind + "_game_log_";
    // Assigning rather than appending discards whatever the shared buffer held before.
    log = player_page_template((prefix + "start.tpl").c_str()).get_template_text();
    TEMPLATES_ENGINE &line = player_page_template((prefix + "line.tpl").c_str());
    bool shade = true;
    int written = 0;
    // Runs backwards from the end of the array, so the lines added last come first on the page.
    for (int32_t i = games.count() - 1; i >= 0 && written < GAME_LOG_LENGTH; --i) {
        const LINE *game = games.get(i);
        if (!game)
            continue;
        // Cleared for each line, since the one template serves them all and tokens of the row
        // before would otherwise remain.
        line.clear_token_values();
        const LOGGED_GAME logged = set_game_tokens(database, *game, line);
        // A line whose game is gone gives no row: it has no date to show.
        if (logged == LOGGED_GAME::MISSING)
            continue;
        values(*game, line);
        // The shade flips only once a line is sure of its row, so skipped lines do not break the
        // alternation.
        line.set_token("CLASS", next_row_class(&shade));
        // A copy of the template's text, since the link may have to be cut from this row alone.
        std::string text = line.get_template_text();
        // An All-Star opponent has no page to link.
        if (logged != LOGGED_GAME::OPPONENT_WITH_PAGE)
            drop_first_link(&text);
        log += text;
        ++written;
    }
    // The closing piece is added even when no row was, so the log is always a complete table
    // frame.
    log += player_page_template((prefix + "end.tpl").c_str()).get_template_text();
}

void set_game_log(PAGE_SUBJECT &subject, TEMPLATES_ENGINE &page)
{
    // The same buffer that the pitch rows use. That is possible because their text has already
    // been handed to its token when the log is built.
    std::string &log = report_piece_buffer();
    if (subject.batter)
        append_game_log(subject.database, subject.player.game_batting_lines, "batting", set_batting_game_values,
                        log);
    else
        append_game_log(subject.database, subject.player.game_pitching_lines, "pitching",
                        set_pitching_game_values, log);
    page.set_token("GAMELOGLAST10GAMES", log.c_str());
}

void set_personality_block(PAGE_SUBJECT &subject, TEMPLATES_ENGINE &page)
{
    // The block is left out entirely, its token unset, when the world does not use personality
    // ratings or the template is not loaded.
    if (!subject.world.personality_ratings)
        return;
    TEMPLATES_ENGINE &block = player_page_template("player_report_personality_ratings.tpl");
    if (!block.is_loaded())
        return;
    const auto scale = static_cast<RATING_SCALE>(subject.world.other_ratings_scale);
    const PLAYER &player = subject.player;
    const std::pair<const char *, uint8_t> ratings[] = {
        {"LEADERABILITY", player.personality_leader},   {"LOYALTY", player.personality_loyalty},
        {"DESIREFWINNING", player.personality_play_for_winner}, {"GREED", player.personality_greed},
        {"INTELLIGENCE", player.personality_intelligence}, {"WORKETHIC", player.personality_work_ethic},
    };
    for (const auto &[name, rating] : ratings) {
        // The words come from the raw rating, while the grade below comes from its value on the
        // other scale.
        block.set_token(name, get_rating_level_text(rating).c_str());
        const int grade = UTILITY_FUNCTIONS::get_rating_grade(UTILITY_FUNCTIONS::get_rating_value(scale, rating),
                                                              scale);
        // The grade token here ends in a plain "C", as in "GREEDC", unlike the "_C" used in the
        // rating blocks.
        block.set_token((std::string(name) + "C").c_str(), ushort_to_text(static_cast<uint16_t>(grade)));
    }
    page.set_token("PERSONALITYRATINGS", block.get_template_text());
}

void write_page_end(DATA_FILE &file)
{
    TEMPLATES_ENGINE &end = player_page_template("player_report_page_end.tpl");
    set_page_footer_tokens(&end);
    end.write_template(&file);
}

// The page is made in two stages: the main template is filled through its tokens and written once,
// then the long sections are written straight to the same file after it. False means only that the
// file did not open.
bool write_player_page(PAGE_SUBJECT &subject, const char *file_name)
{
    PLAYER &player = subject.player;
    // Must precede the header and the rating blocks, because the stars and the grid read the
    // ratings this loads.
    PLAYER::load_scouted_ratings(player.player_id, SCOUTING_AGENCY);
    TEMPLATES_ENGINE &page = player_page_template("player_report_page_start.tpl");
    set_head_bits_token(&page);
    // Opened before the costly work of filling the page, so a failure ends here with no section
    // built.
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(file_name, *subject.database.html_players_folder);
    if (!file)
        return false;
    const std::string name = player.get_full_name(true).c_str();
    page.set_text_token("TITLE", ("Player Report for #" + std::to_string(player.uniform_number) + "  " + name).c_str());
    page.set_token("SUBTITLE", format_date(subject.world.current_date, 8, nullptr));
    page.set_text_token("PLAYER_NAME", name.c_str());
    page.set_text_token("FULL_NAME_UPPER", report_upper_case(name.c_str()).c_str());
    page.set_token("PLAYER_ID", long_to_text(player.player_id));

    TEMPLATES_ENGINE *header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_PLAYER);
    // The header has to be filled before its text is taken below; it also gives the long title
    // that the page itself shows.
    const std::string long_title = fill_page_header(subject, *header);
    // A free agent's header has no team or league page to link.
    std::string header_text = header->get_template_text();
    if (!subject.team)
        drop_header_logo(&header_text);
    // With no TEAM_ID set the template's address comes out as "team_.html", so this removes
    // exactly the links that lack an id; a real team's address does not match. The next call does
    // the same for the league.
    drop_links_to(&header_text, "../teams/team_.html");
    drop_links_to(&header_text, "../leagues/league__home.html");
    // Nor one whose pages the report run leaves out (a minor league's row
    // unticked while the player's page is written for the top league).
    if (subject.team && !report_team_pages_written(subject.team->league_id))
        drop_links_to(&header_text, "../teams/team_" + std::to_string(subject.team->team_id) + ".html");
    if (subject.league && !report_league_pages_written(subject.league->league_id))
        drop_links_to(&header_text, "../leagues/league_" + std::to_string(subject.league->league_id) + "_home.html");
    if (!subject.team)
        name_clubless_header_line(&header_text);
    // Set only after all links and the logo have been dealt with, because the page receives the
    // text as it is now.
    page.set_token("PAGE_HEADER_PLAYER", header_text.c_str());
    page.set_text_token("LONG_TITLE", long_title.c_str());
    page.set_text_token("LONG_TITLE_UPPER", report_upper_case(long_title.c_str()).c_str());

    set_season_summary(subject, page);
    // The rating blocks are left out only when both scales are 0; with just one in use,
    // set_player_rating_blocks hides the columns of the other.
    if (subject.world.player_ratings_scale != 0 || subject.world.potential_ratings_scale != 0)
        set_player_rating_blocks(player, page);
    set_personal_block(subject, page);
    set_game_log(subject, page);
    set_personality_block(subject, page);
    // Every token of the main template must be set before this point, and nothing may be written
    // to the file earlier, or it would stand above the page's head.
    page.write_template(file.get());

    PLAYER::load_scouted_ratings(player.player_id, SCOUTING_AGENCY);
    // These calls write directly to the file, so their order is the order of the sections on the
    // page.
    write_player_stats_tables(player, *file);
    write_player_history_block(player.player_id, *file);
    write_player_leader_boxes(player, *file);
    write_page_end(*file);
    close_template_target_file(file);
    return true;
}

}   // namespace

// Sets one row of stars, gold for row 1 and silver for any other. Tokens beyond the count stay
// untouched, so the caller clears the template first.
void set_rating_stars(TEMPLATES_ENGINE &header, int row, double stars)
{
    const bool gold = row == 1;
    const std::string full = player_page_template(gold ? "star_gold.tpl" : "star_silver.tpl").get_template_text();
    const std::string half =
        player_page_template(gold ? "star_half_gold.tpl" : "star_half_silver.tpl").get_template_text();
    // The rounded number says how many stars appear and the truncated one how many are full: 3.5
    // gives a count of 4 with 3 whole, so STAR14 is a half star in row 1. With 3.2 both are 3 and
    // no half appears.
    const int count = round_to_int(stars);
    const int whole = static_cast<int>(stars);
    char name[16];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, "STAR%d%d", row, i);
        header.set_token(name, i <= whole ? full.c_str() : half.c_str());
    }
}

// Works on its own copy of the text, so the caller's string is unchanged.
std::string quotes_to_apostrophes(std::string text)
{
    for (char &c : text)
        if (c == '"')
            c = '\'';
    return text;
}

std::string person_team_status_text(const TEAM &team)
{
    std::string text = std::string(short_to_text(team.w)) + "-" + short_to_text(team.l) + ", ";
    text += rate_to_text_3(team.pct);
    text += ", ";
    // A team level with the leader gets a dash instead of 0.0, so the text ends in "- GB"; one 3.5
    // games behind ends in "3.5 GB".
    text += team.gb == 0 ? std::string("-") : std::string(double_to_string(team.gb, 1).c_str());
    return text + " GB";
}

// Gives the class for the current row and then flips the flag for the next. Starting from true the
// rows get "", "g", "" and so on; each table keeps its own flag.
const char *next_row_class(bool *shade)
{
    const char *row_class = *shade ? "" : "g";
    *shade = !*shade;
    return row_class;
}

// The one way in which the player page's parts fetch templates. The same template may be fetched
// again, so a caller that fills it repeatedly has to clear its tokens between uses.
TEMPLATES_ENGINE &player_page_template(const char *file_name)
{
    return league_page_template(file_name);
}

// s is years of service, a the years needed for arbitration and f those for free agency; each test
// relies on the ones before it. With a of 3 and f of 6, two years read "possibly eligible", or
// "Arbitration eligible" for a super two; three and four are eligible, five is possibly a free
// agent, and six or more gets the last text.
const char *arbitration_eligibility_text(int s, int a, int f, bool super_two)
{
    if (s < a - 1)
        return "Not yet eligible";
    if (s == a - 1 && !super_two)
        return "Not yet, but possibly eligible after this season";
    if (s < f - 1 || super_two)
        return "Arbitration eligible in offseason";
    if (s == f - 1)
        return "Eligible, but possibly free agent after season!";
    return "Not eligible, free agent after contract expires!";
}

std::string option_years_text(int used, bool used_this_year)
{
    // This test must come before the next one, which would otherwise report a third option used
    // this very year as already gone.
    if (used == 3 && used_this_year)
        return "Last option year";
    if (used >= 3)
        return "Out of option years";
    // Three options are the allowance: none used gives "3 option years left", two used gives "1
    // option year left" in the singular.
    const int left = 3 - used;
    return std::string(short_to_text(static_cast<int16_t>(left)))
           + (left == 1 ? " option year left" : " option years left");
}

std::string contract_extension_text(const PLAYER &player)
{
    const PLAYER_CONTRACT &extension = player.contract_extension;
    // Zero years means that there is no extension, so this is tested before the kind of contract
    // is looked at.
    if (extension.years == 0)
        return " - ";
    if (!extension.is_major)
        return "Minor League Extension";
    const DATABASE *database = app_state.database;
    // Without a database the amount cannot be formatted and stays empty; the length is still
    // shown.
    const std::string value = database ? database->format_money(extension.get_total_value()).c_str() : "";
    return value + " total for " + get_years_text(extension.years, true).c_str();
}

// For callers that need just the file name: whether the page was written is not reported.
void make_player_report_page(int32_t player_id, VOND_STRING *file_name)
{
    write_player_report_page(player_id, file_name);
}

// Sets the name, collects what the page needs, has it written and releases the templates. True
// means that the file was opened and all sections were sent to it.
bool write_player_report_page(int32_t player_id, VOND_STRING *file_name)
{
    DATABASE *database = app_state.database;
    if (!database) {
        // The name is emptied only here. In the other failures it still names the page that would
        // have been made, so callers must go by the result, not by the name.
        file_name->set("");
        return false;
    }
    bool written = false;
    const std::string name = "player_" + std::to_string(player_id) + ".html";
    file_name->set(name.c_str());
    PLAYER *player = player_id > 0 ? database->get_player(player_id) : nullptr;
    // A deleted player, a missing world or a missing target folder gives no page, but control
    // still reaches the release of the templates below.
    if (player && !player->deleted && database->world && database->html_players_folder) {
        PAGE_SUBJECT subject{*database, *database->world, *player};
        subject.team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
        subject.league = player->league_id > 0 ? database->get_league(player->league_id) : nullptr;
        // A player without a league of his own takes that of his team; the league stays null when
        // he has neither.
        if (!subject.league && subject.team)
            subject.league = database->get_league(subject.team->league_id);
        subject.batter = player->position != 1;
        // The shared buffer starts empty, so no text from an earlier page is carried into this
        // one.
        report_piece_buffer().clear();
        written = write_player_page(subject, name.c_str());
    }
    // Runs whether or not a page was written. It has to come after write_player_page has returned,
    // since that function holds references to the templates until then.
    release_page_templates();
    return written;
}
