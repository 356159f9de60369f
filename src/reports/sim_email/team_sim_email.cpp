// team_sim_email.cpp - the simulation report of one human-run team.
#include "reports/sim_email/team_sim_email.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "news/mail/mailbox_queries.h"
#include "news/mail/message_composer.h"
#include "platform/ptr_array.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t MANAGER_MESSAGES_FILTER = 10;   // a code of no filter: every message
constexpr int SIM_EMAIL_TOP_PERFORMERS = 3;
constexpr uint8_t PITCHER_POSITION = 1;

// These values are the column numbers of TEMPLATE_FILES, so a new piece goes before PIECE_COUNT
// and its file name into the same place of both rows.
enum TEMPLATE_PIECE { INTRO, INTRO_NO_GAMES, RESULTS_START, RESULTS_LINE, RESULTS_END, PIECE_COUNT };

// Row 0 is the game text, row 1 the HTML. RESULTS_LINE in HTML reads row 1, column 3:
// email_sim_msg_results_line_html.tpl.
constexpr const char *TEMPLATE_FILES[2][PIECE_COUNT] = {
    {"email_sim_msg_intro.tpl", "email_sim_msg_intro_no_games.tpl", "email_sim_msg_results_start.tpl",
     "email_sim_msg_results_line.tpl", "email_sim_msg_results_end.tpl"},
    {"email_sim_msg_intro_html.tpl", "email_sim_msg_intro_no_games_html.tpl",
     "email_sim_msg_results_start_html.tpl", "email_sim_msg_results_line_html.tpl",
     "email_sim_msg_results_end_html.tpl"},
};

// The report is built on the text's own terms: game text keeps its white
// space and line feeds, HTML is collapsed as every page is.
TEMPLATES_ENGINE *load_piece(TEMPLATE_PIECE piece, bool html)
{
    const char *name = TEMPLATE_FILES[html ? 1 : 0][piece];
    TEMPLATES_ENGINE *engine = get_template(name, true, TEMPLATE_MODE_REPORT, html);
    if (engine && engine->is_loaded())
        return engine;
    error_msgbox((std::string("TEAM::make_sim_email - could not load ") + name).c_str());
    return nullptr;
}

// "debug_templates" would frame every piece in comments, which have no
// place in a mail; it is off while the report is built, whatever happens.
class DEBUG_TEMPLATES_OFF {
public:
    // The old value is saved and put back instead of simply switching the setting on again, so a
    // setting that was off stays off and nested uses work.
    DEBUG_TEMPLATES_OFF() : saved(app_state.debug_report_templates) { app_state.debug_report_templates = false; }
    ~DEBUG_TEMPLATES_OFF() { app_state.debug_report_templates = saved; }
    // No copies: the first copy destroyed would put the setting back while the report is still
    // being built.
    DEBUG_TEMPLATES_OFF(const DEBUG_TEMPLATES_OFF &) = delete;
    DEBUG_TEMPLATES_OFF &operator=(const DEBUG_TEMPLATES_OFF &) = delete;

private:
    bool saved;
};

std::string sim_email_number(long value)
{
    return std::to_string(value);
}

const char *league_state_text(uint8_t state)
{
    switch (state) {
    case LEAGUE_STATE_PRESEASON: return "the preseason";
    case LEAGUE_STATE_SPRING_TRAINING: return "spring training";
    case LEAGUE_STATE_REGULAR_SEASON: return "the regular season";
    case LEAGUE_STATE_PLAYOFFS: return "the postseason";
    case LEAGUE_STATE_OFFSEASON: return "the offseason";
    // An unlisted state gives an empty text, so the intro's token is filled with nothing instead
    // of failing the report.
    default: return "";
    }
}

// A player with the score he is ranked by. The pointer is borrowed from the team's roster.
struct PERFORMER {
    PLAYER *player = nullptr;
    double score = 0;
};

// Writes one team's report in one format by appending piece after piece to team.sim_mail_text. The
// players' batting_totals and pitching_totals serve as scratch space: the results sum them up to a
// game, the top performers sum them again from the start date. Each sum must therefore be read
// before the next one is made, and the totals are left changed when the report is done.
class SIM_REPORT_WRITER {
public:
    // The league is looked up through the database member, so database must stay declared before
    // league: members are initialized in the order of their declaration. Either may be null, and
    // the sections that need them check.
    SIM_REPORT_WRITER(TEAM &team, bool html, const CALENDAR_DATE &start_date)
        : team(team), html(html), start_date(start_date), line_break(html ? "<br>" : " \n"),
          database(get_loaded_database()), league(database ? database->get_league(team.league_id) : nullptr)
    {
    }

    // Meant for one call per object, since games, wins and losses are added to and never reset. On
    // false the team's text may already hold the intro, so it is not a usable report.
    bool write(const std::vector<const SCHEDULED_GAME *> &all_games);

private:
    // Names and other typed texts as the mode shows them: escaped in HTML.
    std::string sim_email_text(const char *value) const
    {
        if (!html)
            return value ? value : "";
        VOND_STRING escaped(value ? value : "");
        escaped.escape_html();
        return escaped.c_str();
    }
    std::string team_name(int32_t team_id) const;
    std::string person_name(const PLAYER &player) const
    {
        // The game text takes the player's link markup as it is; escaping it would break the link.
        // HTML gets the plain name, escaped.
        return html ? sim_email_text(player.get_initial_and_last_name(true).c_str()) : player.get_link_tag(false).c_str();
    }
    // True when this team won. runs1 belongs to the home side and runs0 to the away side: at home
    // with runs0 2 and runs1 5, own is 5 and other is 2, a win. A team that is not the home side
    // is taken as the away side, so the game must be one of this team's.
    bool is_win(const SCHEDULED_GAME &game) const
    {
        const int own = game.home_team == team.team_id ? game.runs1 : game.runs0;
        const int other = game.home_team == team.team_id ? game.runs0 : game.runs1;
        return own > other;
    }
    void append(const std::string &piece) { team.sim_mail_text.append(piece.c_str()); }
    void append_filled(TEMPLATES_ENGINE *engine) { team.sim_mail_text.append(engine->get_template_text()); }

    bool write_intro();
    bool write_results();
    std::string description(const SCHEDULED_GAME &game) const;
    std::string pitcher_entry(const SCHEDULED_GAME &game, const char *label, int32_t player_id, bool save) const;
    std::string home_run_side(const SCHEDULED_GAME &game, int32_t side_team_id) const;
    void write_record_line();
    void write_top_performers();
    std::string performer_line(PLAYER &player) const;
    void write_news();

    TEAM &team;
    const bool html;
    const CALENDAR_DATE start_date;
    const char *const line_break;
    DATABASE *const database;
    LEAGUE *const league;
    std::vector<const SCHEDULED_GAME *> games;   // the team's own, in list order
    long wins = 0;
    long losses = 0;
};

// An id with no team gives an empty name. As with players, the game text gets a link and the HTML
// an escaped plain name.
std::string SIM_REPORT_WRITER::team_name(int32_t team_id) const
{
    const TEAM *named = database ? database->get_team(team_id) : nullptr;
    if (!named)
        return "";
    return html ? sim_email_text(named->get_name_copy(true).c_str()) : named->get_news_link(true, false).c_str();
}

bool SIM_REPORT_WRITER::write(const std::vector<const SCHEDULED_GAME *> &all_games)
{
    // Each kept game counts exactly once, so wins plus losses equals the number of games.
    for (const SCHEDULED_GAME *game : all_games)
        if (game && (game->home_team == team.team_id || game->away_team == team.team_id)) {
            games.push_back(game);
            // A tie is a loss.
            (is_win(*game) ? wins : losses) += 1;
        }
    if (!write_intro() || !write_results())
        return false;
    // The order is also the order on the page. The results must be done before the top performers,
    // because both sum into the same player totals.
    write_record_line();
    write_top_performers();
    write_news();
    return true;
}

bool SIM_REPORT_WRITER::write_intro()
{
    // A stretch without a game for this team uses its own intro; the results, record and performer
    // sections then mostly drop out by their own checks.
    TEMPLATES_ENGINE *intro = load_piece(games.empty() ? INTRO_NO_GAMES : INTRO, html);
    if (!intro)
        return false;
    const CALENDAR_DATE today = database && database->world ? database->world->current_date : CALENDAR_DATE();
    // For names typed by people: the HTML template takes them through set_text_token, the game
    // text as they are. Dates and numbers are produced by the program and go through set_token in
    // both formats.
    const auto set_text = [&](const char *name, const char *value) {
        html ? intro->set_text_token(name, value) : intro->set_token(name, value);
    };
    set_text("LEAGUE_NAME", sim_email_league_name().c_str());
    intro->set_token("FROM_DATE", get_date_text(2, start_date).c_str());
    intro->set_token("FROM_DATE_LONG", get_date_text(8, start_date).c_str());
    intro->set_token("TO_DATE", get_date_text(2, today).c_str());
    intro->set_token("TO_DATE_LONG", get_date_text(8, today).c_str());
    set_text("TEAM_NAME", team.get_name_copy(true).c_str());
    intro->set_token("LEAGUE_STATE", league ? league_state_text(league->league_state) : "");
    intro->set_token("NUMBER_OF_GAMES", sim_email_number(static_cast<long>(games.size())).c_str());
    intro->set_token("WINS", sim_email_number(wins).c_str());
    intro->set_token("LOSSES", sim_email_number(losses).c_str());
    append_filled(intro);
    return true;
}

bool SIM_REPORT_WRITER::write_results()
{
    // All three pieces are loaded before the first is appended, so a missing one cannot leave a
    // table without its end. Each load waits for the one before, so at most one message box
    // appears. They are required even when there are no games.
    TEMPLATES_ENGINE *start = load_piece(RESULTS_START, html);
    TEMPLATES_ENGINE *line = start ? load_piece(RESULTS_LINE, html) : nullptr;
    TEMPLATES_ENGINE *end = line ? load_piece(RESULTS_END, html) : nullptr;
    if (!end)
        return false;
    for (size_t i = 0; i < games.size(); ++i) {
        const SCHEDULED_GAME &game = *games[i];
        // The opening piece is written once, ahead of the first game, and the closing piece once
        // after the last; with no games neither appears.
        if (i == 0) {
            start->clear_token_values();
            append_filled(start);
        }
        line->clear_token_values();
        // The date leads the away team's cell, as in 5/3: followed by the name.
        line->set_token("AWAY_TEAM",
                        (sim_email_number(game.month) + "/" + sim_email_number(game.day) + ": " + team_name(game.away_team)).c_str());
        line->set_token("HOME_TEAM", team_name(game.home_team).c_str());
        // Win or loss is told from this team's side, but the score is always away first: a home
        // team that wins 5 to 2 reads Win, 2-5.
        line->set_token("RESULT", (std::string(is_win(game) ? "Win, " : "Loss, ") + sim_email_number(game.runs0) + "-"
                                   + sim_email_number(game.runs1) + "." + line_break)
                                      .c_str());
        line->set_token("DESCRIPTION", description(game).c_str());
        append_filled(line);
    }
    if (!games.empty()) {
        end->clear_token_values();
        append_filled(end);
    }
    return true;
}

// One pitcher of the decision, such as W: name (5-2) or S: name (12). An id of 0 or an unknown
// player gives an empty string, so a game without a save simply has no S entry. Win and loss
// entries end in a blank that parts them from the next; the save comes last and has none.
std::string SIM_REPORT_WRITER::pitcher_entry(const SCHEDULED_GAME &game, const char *label, int32_t player_id,
                                             bool save) const
{
    PLAYER *player = player_id != 0 && database ? database->get_player(player_id) : nullptr;
    if (!player)
        return "";
    std::string entry = std::string(label) + ": " + person_name(*player);
    if (league && league->stats_detail > 0) {
        // Sums the player's lines up to this game, so the record shown is the one he had then and
        // not today's. It must come right before the totals are read.
        player->sum_game_pitching_lines_until(game, team.league_id);
        const PITCHING_STATS &totals = player->pitching_totals;
        entry += save ? " (" + sim_email_number(totals.s) + ")" : " (" + sim_email_number(totals.w) + "-" + sim_email_number(totals.l) + ")";
    }
    return save ? entry : entry + " ";
}

// Lists one side's home runs, such as ABC: X 2 (14), Y (3), where 2 is the count in this game and
// the number in brackets the total summed up to it. Uses database without a check, so the caller
// makes sure there is one. Empty when nobody on that side homered.
std::string SIM_REPORT_WRITER::home_run_side(const SCHEDULED_GAME &game, int32_t side_team_id) const
{
    const TEAM *side_team = database->get_team(side_team_id);
    std::string side;
    for (PLAYER *player : database->active_players) {
        if (!player || player->deleted)
            continue;
        const BASIC_BATTING_STATS *line = nullptr;
        // Searches from the newest end of the list and stops at the first line of this game.
        for (int32_t i = player->game_batting_lines.count() - 1; i >= 0 && !line; --i) {
            const BASIC_BATTING_STATS *candidate = player->game_batting_lines.get(i);
            if (candidate && candidate->game_id == game.game_id)
                line = candidate;
        }
        // The side is taken from the game line and not from the player's present team, so a player
        // who has since moved is still listed with the club he homered for.
        if (!line || line->hr < 1 || line->team_id != side_team_id)
            continue;
        player->sum_game_batting_lines_until(game, team.league_id);
        // The first entry opens the list with the team's abbreviation; each later one starts with
        // a comma.
        side += side.empty() ? sim_email_text(side_team ? side_team->abbr.c_str() : "") + ": " : std::string(", ");
        side += person_name(*player) + " ";
        if (line->hr >= 2)
            side += sim_email_number(line->hr) + " ";
        side += "(" + sim_email_number(player->batting_totals.hr) + ")";
    }
    return side;
}

std::string SIM_REPORT_WRITER::description(const SCHEDULED_GAME &game) const
{
    std::string out = pitcher_entry(game, "W", game.winning_pitcher, false)
                      + pitcher_entry(game, "L", game.losing_pitcher, false)
                      + pitcher_entry(game, "S", game.save_pitcher, true) + "." + line_break + "HR" + " - ";
    const std::string away = database ? home_run_side(game, game.away_team) : "";
    const std::string home = database ? home_run_side(game, game.home_team) : "";
    // The away side comes first. With only home entries they stand alone, and with none on either
    // side the text is None.
    if (away.empty())
        out += home.empty() ? "None" : home;
    else
        out += away + "  " + home;
    return out + line_break;
}

void SIM_REPORT_WRITER::write_record_line()
{
    // Only shown in the regular season, and only after a decided game, which also keeps the
    // division below from dividing by zero.
    if (!league || league->league_state != LEAGUE_STATE_REGULAR_SEASON || team.w + team.l <= 0)
        return;
    // The cast makes the division a real one; 54 wins and 36 losses give 0.6, where whole numbers
    // would give 0.
    const double pct = static_cast<double>(team.w) / (team.w + team.l);
    std::string line = " Your team currently has a record of " + sim_email_number(team.w) + "-" + sim_email_number(team.l) + " ("
                       + rate_to_text_3(pct) + " PCT),";
    if (team.gb == 0)
        line += " leading the division.";
    else
        line += " trailing the division leader by " + games_behind_text(team.gb) + " game(s).";
    append(line + line_break + line_break);
}

// Reads the totals that write_top_performers has just summed from the start date, so it is valid
// only until something sums them again. The listed position picks the format: a pitcher shows his
// pitching alone, anyone else his batting, even if he also pitched.
std::string SIM_REPORT_WRITER::performer_line(PLAYER &player) const
{
    std::string line = person_name(player) + " : ";
    if (player.position == PITCHER_POSITION) {
        const PITCHING_STATS &p = player.pitching_totals;
        if (p.w > 0)
            line += sim_email_number(p.w) + (p.w == 1 ? " Win, " : " Wins, ");
        if (p.s > 0)
            line += sim_email_number(p.s) + " Saves, ";
        char era[32];
        std::snprintf(era, sizeof era, "%.2f", p.era);
        // ip and ipf are joined as text and not added: 6 and 2 give 6.2 IP.
        line += sim_email_number(p.ip) + "." + sim_email_number(p.ipf) + " IP, " + sim_email_number(p.bb) + " BB, " + sim_email_number(p.k) + " K, " + era
                + " ERA";
    } else {
        const BATTING_STATS &b = player.batting_totals;
        line += sim_email_number(b.ab) + " AB, " + sim_email_number(b.h) + " H, " + sim_email_number(b.hr) + " HR, " + sim_email_number(b.rbi) + " RBI, ";
        line += std::string(rate_to_text_3(b.avg)) + " AVG, ";
        line += std::string(rate_to_text_3(b.ops)) + " OPS";
    }
    return line + line_break;
}

void SIM_REPORT_WRITER::write_top_performers()
{
    // After one game or none a ranking would say nothing more than the results, so the section is
    // left out.
    if (games.size() <= 1)
        return;
    // Comes before the loop because the loop walks team.players, and the ranking is meant to cover
    // the whole organization.
    team.get_organization_roster();
    std::vector<PERFORMER> performers;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Replaces the totals left by the results section with those from the start date on; both
        // the score and performer_line use them.
        player->sum_game_batting_lines_since(start_date, team.league_id);
        player->sum_game_pitching_lines_since(start_date, team.league_id);
        const BATTING_STATS &b = player->batting_totals;
        const PITCHING_STATS &p = player->pitching_totals;
        const bool batted = b.g > 0 || b.pa > 0;
        const bool pitched = p.g > 0 || p.bf > 0;
        if (!batted && !pitched)
            continue;
        // Batting counts only from the sixth at bat; five or fewer score 0. With 20 AB, 8 H, 2 HR,
        // 6 RBI and an OPS of .900 the score is (3 + 16 + 2) * 1.2 = 25.2.
        double score = b.ab > 5 ? (b.rbi / 2 + 2 * b.h + b.hr) * (b.ops + 0.3) : 0;
        // For anyone who pitched, this replaces the batting score and does not add to it. Two
        // wins, no loss, shutout or save, and 3 earned runs give 6 * 5 - 6 = 24.
        if (pitched)
            score = (3 * p.w - 2 * p.l + p.sho + p.s) * 5 - 2 * p.er;
        performers.push_back({player, score});
    }
    // Stable: players of equal scores keep their organization roster order.
    std::stable_sort(performers.begin(), performers.end(),
                     [](const PERFORMER &a, const PERFORMER &b) { return a.score > b.score; });
    append(std::string("Here are your top three performers for the simulation:") + line_break);
    // Stops at three or at the end of a shorter list.
    for (size_t i = 0; i < performers.size() && i < SIM_EMAIL_TOP_PERFORMERS; ++i) {
        append(performer_line(*performers[i].player));
    }
    append(line_break);
}

// Lists the subjects of the manager's messages dated on or after the start date. What is in the
// mailbox at this moment decides the list, so a message posted before this call shows up and one
// posted after it does not.
void SIM_REPORT_WRITER::write_news()
{
    HUMAN_MANAGER *manager = database ? get_team_human_manager(*database, team, false) : nullptr;
    if (!manager)
        return;
    PTRARRAY messages;
    get_manager_messages(*database, &messages, MANAGER_MESSAGES_FILTER, false, manager->player_id);
    std::string news;
    for (int32_t i = 0; i < messages.count(); ++i) {
        MAIL_MESSAGE *message = messages.get_as<MAIL_MESSAGE>(i);
        if (!message || message->deleted || !CALENDAR_DATE_is_not_before(start_date, message->date))
            continue;
        VOND_STRING subject;
        if (html) {
            // The subject's link markup becomes its labels, then plain text.
            message->get_plain_text(&subject, 0);
            news += sim_email_text(subject.c_str());
        } else {
            // In the game the subject keeps its link markup, so its links still work in the
            // report.
            message->get_subject(&subject);
            news += subject.c_str();
        }
        news += line_break;
    }
    // The heading is added only when at least one message passed, so a quiet stretch leaves no
    // empty section.
    if (!news.empty())
        append(std::string("You have received the following news during the simulation:") + line_break + news);
}

} // namespace

bool make_team_sim_email(TEAM &team, const std::vector<const SCHEDULED_GAME *> &games, bool html,
                         const CALENDAR_DATE &start_date, bool free_templates)
{
    // The writer only appends, so the previous report has to be cleared here; each call replaces
    // the team's text.
    team.sim_mail_text.clear();
    // Must be a named object: it then lives until the function returns and covers the whole write,
    // where an unnamed one would put the setting back at once.
    const DEBUG_TEMPLATES_OFF debug_off;
    SIM_REPORT_WRITER writer(team, html, start_date);
    const bool written = writer.write(games);
    // A caller that builds many reports passes false and clears the cache itself at the end, which
    // saves loading the pieces again for each team. After a failed report the cache is left alone.
    if (written && free_templates && !app_state.keep_report_templates)
        clear_templates();
    return written;
}

std::string sim_email_league_name()
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return "";
    VOND_STRING name;
    database->get_saved_game_name(&name);
    const std::string whole = name.c_str();
    // Cuts the last three characters off the saved game's name: ABCDEFG becomes ABCD. A shorter
    // name gives an empty string, since whole.size() - 3 would wrap around to a huge unsigned
    // number.
    return whole.size() < 3 ? std::string() : whole.substr(0, whole.size() - 3);
}

std::string games_behind_text(double games_behind)
{
    char text[32];
    // Whole numbers lose their decimal and halves keep it: 3.0 gives 3 and 3.5 gives 3.5.
    if (games_behind == std::floor(games_behind))
        std::snprintf(text, sizeof text, "%.0f", games_behind);
    else
        std::snprintf(text, sizeof text, "%.1f", games_behind);
    return text;
}
