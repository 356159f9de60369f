// free_agent_pages.cpp - the free agents', upcoming free agents' and rookie
// draft pool's scouting pages.
#include "reports/league/free_agent_pages.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "reports/league/player_scores.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Builds the scouting pages of a league's free agents, upcoming free agents and rookie draft pool.
// The two make functions check the league, choose file name and title, and pass write_league_page
// a callback that fills the page. The callback appends a header piece, a line per player and a
// footer to one string, which becomes the CONTENT token. Free agents come from the league or from
// its organisations' rosters, draft players from the database's active players. Helpers above set
// the rating tokens, and has_rookie_draft_pool answers beforehand whether a pool page would have
// anyone on it.
constexpr const char *WRONG_LEAGUE = "Wrong League ID in league report!";
// Closes the title of the free agent and draft pool pages alike.
constexpr const char *SCOUTING_AGENCY_ABBREVIATION = "KSA";

// The upcoming list's mark of a player taken in by the minor league rule,
// kept in his ranking score.
constexpr int32_t MINOR_LEAGUE_FREE_AGENT = 1;

std::string fa_rating(RATING_SCALE scale, int32_t value)
{
    return UTILITY_FUNCTIONS::get_rating_string(scale, value);
}

bool known_league(int32_t league_id)
{
    const DATABASE *database = app_state.database;
    if (database && database->get_league(league_id))
        return true;
    error_msgbox(WRONG_LEAGUE);
    return false;
}

// Index 0 gives "1", index 1 gives "2", index 2 "1" again. Callers count the lines written, not
// the players looked at.
const char *stripe_line(int32_t index)
{
    return index % 2 == 0 ? "1" : "2";
}

// "Contact", "Power" and the other split tokens of one rating set.
void set_batting_set(TEMPLATES_ENGINE &line, const BATTING_RATING_SET &set, const char *suffix, bool all)
{
    const RATING_SCALE scale = rating_scales.actual;
    // The suffix becomes part of the token name: " vsL" sets "Contact vsL", while an empty suffix
    // sets plain "Contact".
    const std::string end = suffix;
    line.set_token(("Contact" + end).c_str(), fa_rating(scale, set.contact).c_str());
    line.set_token(("Power" + end).c_str(), fa_rating(scale, set.power).c_str());
    line.set_token(("Eye" + end).c_str(), fa_rating(scale, set.eye).c_str());
    // Gap and Strikeouts have no suffix, so they may be set for the overall ratings alone; with a
    // split set they would overwrite the overall values.
    if (all) {
        line.set_token("Gap", fa_rating(scale, set.gap).c_str());
        line.set_token("Strikeouts", fa_rating(scale, set.strikeouts).c_str());
    }
}

// Called three times per pitcher, for overall, vsL and vsR. Unlike batting, all three ratings
// exist in each split, so no flag is needed.
void set_pitching_set(TEMPLATES_ENGINE &line, const PITCHING_RATING_SET &set, const char *suffix)
{
    const RATING_SCALE scale = rating_scales.actual;
    const std::string end = suffix;
    line.set_token(("Stuff" + end).c_str(), fa_rating(scale, set.stuff).c_str());
    line.set_token(("Control" + end).c_str(), fa_rating(scale, set.control).c_str());
    line.set_token(("Movement" + end).c_str(), fa_rating(scale, set.movement).c_str());
}

// Shared by the free agent and draft pool pages. Velocity has a text of its own instead of a scale
// rating, and stamina goes by the "other" scale, not by the one for pitching ratings.
void set_velocity_and_stamina(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    line.set_token("Velocity", html_escape_text(get_velocity_text(player.pitching_ratings.misc.velocity).c_str()));
    line.set_token("Stamina", fa_rating(rating_scales.other, player.pitching_ratings.misc.stamina).c_str());
}

void set_running(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    line.set_token("Speed", fa_rating(rating_scales.other, player.scouted_running_ratings.speed).c_str());
    line.set_token("Stealing", fa_rating(rating_scales.other, player.scouted_running_ratings.stealing).c_str());
}

// LINE, PLAYER_URL, PLAYER_NAME of a listed player.
void set_player_tokens(TEMPLATES_ENGINE &line, const PLAYER &player, int32_t index, bool marked)
{
    // The index is the place among the lines written on this page, starting at 0.
    line.set_token("LINE", stripe_line(index));
    line.set_token("PLAYER_URL", box_score_player_page_name(&player));
    std::string name = player.get_full_name(false).c_str();
    // The star matches the note "(* = Minor League FA)" that free_agents_title supplies for the
    // page header.
    if (marked)
        name += " *";
    line.set_text_token("PLAYER_NAME", name.c_str());
}

// ---- Free agents and upcoming free agents

struct FREE_AGENT_TABLE {
    // Filled once, before the first player.
    const char *header;
    // Cleared and filled again for each player listed.
    const char *line;
};

// Indexed directly by the report type, so the entries must stay in the order of the type
// constants, from FREE_AGENTS_BATTERS to FREE_AGENTS_FIELDING_BY_POSITION.
constexpr FREE_AGENT_TABLE FREE_AGENT_TABLES[] = {
    {"league_free_agents_report_batters_header.tpl", "league_free_agents_report_batters_line.tpl"},
    {"league_free_agents_report_pitchers_header.tpl", "league_free_agents_report_pitchers_line.tpl"},
    {"league_free_agents_report_fielding_ratings_header.tpl", "league_free_agents_report_fielding_ratings_line.tpl"},
    {"league_free_agents_report_fielding_position_ratings_header.tpl",
     "league_free_agents_report_fielding_position_ratings_line.tpl"},
};

// Used for the page's file name and for the header's FILE_NAME token, so the links between the
// report types lead to the files actually written.
const char *kind_text(int32_t kind)
{
    return kind == FREE_AGENTS_LIST ? "free_agents_report" : "upcoming_free_agents_report";
}

// The players of the league's organisations who become free agents at the
// season's end: in the last year of a contract with no extension signed,
// or, under minor league free agency, long enough in the minors on a
// minor league contract (marked). Every examined player's mark is set.
void list_upcoming_free_agents(const LEAGUE &league, PTRARRAY *list)
{
    list->clear_elements();
    PTRARRAY teams;
    league.get_teams(&teams, true);
    // Zero turns minor league free agency off; the test further down checks for it, as any length
    // of service would otherwise reach a minimum of 0.
    const int minimum = league.rules_minor_league_fa_minimum_years;
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        // Called before team->players is read, so that the loop goes over the roster of the
        // organisation.
        team->get_organization_roster();
        for (int32_t i = 0; i < team->players.count(); ++i) {
            PLAYER *player = team->players.get_as<PLAYER>(i);
            // Reset before any test, because work_score is a general field of the player and an
            // old value could pass for the mark.
            player->work_score = 0;
            const bool extended = player->contract_extension.years != 0;
            if (extended)
                continue;
            // Both conditions are needed: a last contract year alone does not free a player if the
            // league's own test says he stays bound. Such a player still goes on to the minor
            // league rule.
            if (player->contract.years_left() == 1 && league.is_free_agent_at_season_end(player->player_id)) {
                list->add(player);
                // Keeps a player who meets both rules from being added twice; he is listed without
                // the mark.
                continue;
            }
            const int pro = player->pro_service_years;
            // Either difference is enough, so the smaller of the two service times decides. With a
            // minimum of 6, a player with 7 professional, 3 secondary and 1 major league year has
            // 7 - 3 = 4 and 7 - 1 = 6, and qualifies by the second.
            const bool long_in_minors =
                pro - player->secondary_service_years >= minimum || pro - player->mlb_service_years >= minimum;
            if (minimum != 0 && long_in_minors && player->contract.is_major == 0) {
                list->add(player);
                player->work_score = MINOR_LEAGUE_FREE_AGENT;
            }
        }
    }
}

// The Team token: the link to his organisation's team.
void set_team_link(TEMPLATES_ENGINE &line, const PLAYER &player)
{
    // Without an organisation or a known team the token is left unset. The caller has cleared the
    // line before, so the link of the previous player does not remain.
    const TEAM *team = player.organization_id > 0 ? app_state.database->get_team(player.organization_id) : nullptr;
    if (!team)
        return;
    TEMPLATES_ENGINE &link = league_page_template("league_free_agents_report_team_link.tpl");
    link.set_token("TEAM_ID", std::to_string(team->team_id).c_str());
    link.set_text_token("TEAM_NAME", team->get_name_copy(true).c_str());
    link.set_text_token("TEAM", team->abbr.c_str());
    std::string text;
    // The link is filled as a piece of its own and then placed in the line as finished markup,
    // hence set_token and not set_text_token for it.
    append_filled_piece(&link, &text);
    line.set_token("Team", text.c_str());
}

// The token names must agree with the line template of the same type in FREE_AGENT_TABLES. Running
// and fielding ratings use the "other" scale, batting and pitching ratings the actual one.
void set_free_agent_ratings(TEMPLATES_ENGINE &line, const PLAYER &player, int16_t type)
{
    const RATING_SCALE other = rating_scales.other;
    switch (type) {
    case FREE_AGENTS_BATTERS:
        line.set_token("Age", std::to_string(player.age).c_str());
        line.set_token("Pos", player_list_position_text(player.position).c_str());
        // Overall ratings with all five tokens; the two split calls after it add contact, power
        // and eye.
        set_batting_set(line, player.batting_ratings.overall, "", true);
        set_batting_set(line, player.batting_ratings.vsl, " vsL", false);
        set_batting_set(line, player.batting_ratings.vsr, " vsR", false);
        set_running(line, player);
        break;
    case FREE_AGENTS_PITCHERS:
        line.set_token("Age", std::to_string(player.age).c_str());
        line.set_token("Role", player_list_position_text(player.role).c_str());
        set_pitching_set(line, player.pitching_ratings.overall, "");
        set_pitching_set(line, player.pitching_ratings.vsl, " vsL");
        set_pitching_set(line, player.pitching_ratings.vsr, " vsR");
        set_velocity_and_stamina(line, player);
        break;
    case FREE_AGENTS_FIELDING: {
        const FIELDING_RATING_SET &f = player.fielding_ratings;
        const int shown = player.position == POSITION_PITCHER ? player.role : player.position;
        line.set_token("Pos", player_list_position_text(shown).c_str());
        const struct {
            const char *token;
            uint8_t value;
        } ratings[] = {{"C Ability", f.catcher_ability}, {"C Arm", f.catcher_arm},       {"INF Range", f.infield_range},
                       {"INF Arm", f.infield_arm},       {"INF Error", f.infield_error}, {"Turn DP", f.turn_doubleplay},
                       {"OF Range", f.outfield_range},   {"OF Arm", f.outfield_arm},     {"OF Error", f.outfield_error}};
        for (const auto &entry : ratings)
            line.set_token(entry.token, fa_rating(other, entry.value).c_str());
        break;
    }
    default:
        // Serves the fielding by position type. The token is the position's own list text, so the
        // template's columns are named after the positions 1 to 9.
        for (int position = 1; position <= 9; ++position)
            line.set_token(player_list_position_text(position).c_str(),
                           fa_rating(other, player.get_defensive_rating(false, true, position)).c_str());
        break;
    }
}

// Writes the note only for the upcoming list under minor league free agency. Otherwise the
// caller's string stays as it was, which for the caller here is empty, and the header shows no
// explanation of a star.
std::string free_agents_title(const LEAGUE &league, int32_t kind, std::string *minor_league_note)
{
    std::string title = "League Free Agents Report - Scouted by: ";
    if (kind != FREE_AGENTS_LIST && league.rules_minor_league_fa_minimum_years != 0) {
        title = "League Upcoming FA Report - Scouted by: ";
        *minor_league_note = "(* = Minor League FA)";
    } else if (kind != FREE_AGENTS_LIST) {
        title = "League Upcoming Free Agents Report - Scouted by: ";
    }
    return title + SCOUTING_AGENCY_ABBREVIATION;
}

void fill_free_agents(LEAGUE &league, TEMPLATES_ENGINE &page, int32_t kind, int16_t type, const std::string &title,
                      const std::string &note)
{
    const std::string league_id = std::to_string(league.league_id);
    const std::string title_upper = report_upper_case(title.c_str());
    // These two tokens belong to the frame page and are set before the type is tested, so they are
    // filled even for a type without a table.
    page.set_text_token("TITLE_UPPER", title_upper.c_str());
    page.set_token("LEAGUE_ID", league_id.c_str());
    const bool upcoming = kind != FREE_AGENTS_LIST;
    PTRARRAY list;
    if (upcoming)
        list_upcoming_free_agents(league, &list);
    else
        league.get_free_agents(&list);
    list.sort(compare_persons_in_name_order, 0);
    // Must come before FREE_AGENT_TABLES is indexed; a type outside the range leaves the page
    // without its CONTENT.
    if (type < FREE_AGENTS_BATTERS || type > FREE_AGENTS_FIELDING_BY_POSITION)
        return;

    const FREE_AGENT_TABLE &table = FREE_AGENT_TABLES[type];
    TEMPLATES_ENGINE &header = league_page_template(table.header);
    header.set_text_token("MinorLeagueFAInfo", note.c_str());
    header.set_token("LEAGUE_ID", league_id.c_str());
    header.set_token("FILE_NAME", kind_text(kind));
    header.set_text_token("TITLE", title.c_str());
    header.set_text_token("TITLE_UPPER", title_upper.c_str());
    std::string content;
    append_filled_piece(&header, &content);

    TEMPLATES_ENGINE &line = league_page_template(table.line);
    const bool pitchers = type == FREE_AGENTS_PITCHERS;
    // The batting and pitching tables show scouted ratings, which are loaded per player below; the
    // two fielding tables do without the load, and also without the star.
    const bool scouted = type == FREE_AGENTS_BATTERS || type == FREE_AGENTS_PITCHERS;
    int32_t index = 0;
    for (int32_t i = 0; i < list.count(); ++i) {
        PLAYER &player = *list.get_as<PLAYER>(i);
        // Pitchers appear in the pitchers table alone: for batters and both fielding types the
        // flag is false and they are skipped.
        if ((player.position == POSITION_PITCHER) != pitchers)
            continue;
        if (scouted)
            PLAYER::load_scouted_ratings(player.player_id, -1);
        line.clear_token_values();
        // The index advances for listed players only, so skipped ones do not disturb the striping.
        // work_score is read just for the upcoming list, as the plain free agent list does not
        // reset it here.
        set_player_tokens(line, player, index++, upcoming && scouted && player.work_score == MINOR_LEAGUE_FREE_AGENT);
        if (upcoming)
            set_team_link(line, player);
        set_free_agent_ratings(line, player, type);
        append_filled_piece(&line, &content);
    }
    append_filled_piece(&league_page_template("league_free_agents_report_data_footer.tpl"), &content);
    page.set_token("CONTENT", content.c_str());
}

// ---- The rookie draft pool

bool feeds_draft_of(const LEAGUE &from, int32_t league_id)
{
    return from.feeder_for_league_id == league_id || from.fed_league_id == league_id;
}

// Drafts may take him: an eligible amateur of this draft or of any, or a
// player of a league feeding this one's draft, older than its draft age on
// draft day.
bool in_draft_pool(const DATABASE &database, const LEAGUE &league, const PLAYER &player)
{
    if (!player.deleted && !player.retired && !player.hidden && player.draft_eligible
        && (player.draft_league_id == league.league_id || player.draft_league_id == 0))
        return true;
    // The present league comes first; the last one is tried when he has none or when its id is not
    // found. A player with neither fails the test below.
    const LEAGUE *from = player.league_id != 0 ? database.get_league(player.league_id) : nullptr;
    if (!from && player.last_league_id != 0)
        from = database.get_league(player.last_league_id);
    // The age limit is that of the league he comes from, not of the drafting league, and must be
    // exceeded: with age_maximum 18 a player of 18 on draft day is not taken, one of 19 is.
    return from && feeds_draft_of(*from, league.league_id)
           && years_between(player.date_of_birth, league.draft_date) > from->age_maximum;
}

// Expects app_state.database to be set, which known_league ensures for the caller. The order by
// name fixes which players fall in which block, so the pages of one pool fit together as long as
// the pool is unchanged.
std::vector<PLAYER *> sorted_draft_pool(const LEAGUE &league, bool batters)
{
    std::vector<PLAYER *> pool;
    const DATABASE &database = *app_state.database;
    for (PLAYER *player : database.active_players)
        if (player && (player->position != POSITION_PITCHER) == batters && in_draft_pool(database, league, *player))
            pool.push_back(player);
    std::sort(pool.begin(), pool.end(),
              [](const PLAYER *a, const PLAYER *b) { return compare_persons_in_name_order(a, b, 0) < 0; });
    return pool;
}

// One entry per block of the pool, when it has more than one.
std::string draft_pool_menu(int32_t league_id, const char *kind, size_t pool_size)
{
    std::string menu;
    const auto size = static_cast<int32_t>(pool_size);
    // A pool of exactly one page size still fits on a single page and gets no menu.
    if (size <= DRAFT_POOL_PAGE_SIZE)
        return menu;
    TEMPLATES_ENGINE &entry = league_page_template("league_rookie_draft_pool_report_data_menu.tpl");
    for (int32_t block = 0; block < size; block += DRAFT_POOL_PAGE_SIZE) {
        entry.set_token("LEAGUE_ID", std::to_string(league_id).c_str());
        entry.set_token("TYPE", kind);
        entry.set_token("FROM", std::to_string(block + 1).c_str());
        // The last block ends at the pool size. If the page size were 500, a pool of 1200 would
        // give 1 to 500, 501 to 1000 and 1001 to 1200.
        entry.set_token("TO", std::to_string(std::min(block + DRAFT_POOL_PAGE_SIZE, size)).c_str());
        if (block > 0)
            entry.set_token("PARAM", ("_" + std::to_string(block)).c_str());
        append_filled_piece(&entry, &menu);
    }
    return menu;
}

// Shows talent on the potential scale, where the free agent tables show present ratings on the
// actual scale. Running, velocity and stamina come from the shared helpers.
void set_draft_pool_ratings(TEMPLATES_ENGINE &line, const PLAYER &player, bool batters)
{
    const RATING_SCALE talent = rating_scales.potential;
    line.set_token("Age", std::to_string(player.age).c_str());
    if (batters) {
        const BATTING_RATING_SET &set = player.batting_ratings.talent;
        line.set_token("Pos", player_list_position_text(player.position).c_str());
        line.set_token("Contact", fa_rating(talent, set.contact).c_str());
        line.set_token("Gap", fa_rating(talent, set.gap).c_str());
        line.set_token("Power", fa_rating(talent, set.power).c_str());
        line.set_token("Eye", fa_rating(talent, set.eye).c_str());
        line.set_token("Strikeouts", fa_rating(talent, set.strikeouts).c_str());
        set_running(line, player);
        return;
    }
    const PITCHING_RATING_SET &set = player.pitching_ratings.talent;
    line.set_token("Role", player_list_position_text(player.role).c_str());
    line.set_token("Stuff", fa_rating(talent, set.stuff).c_str());
    line.set_token("Control", fa_rating(talent, set.control).c_str());
    line.set_token("Movement", fa_rating(talent, set.movement).c_str());
    set_velocity_and_stamina(line, player);
}

// Writes one block of the sorted pool, while the menu covers all of it. The start must lie inside
// the pool, which the caller has checked.
void fill_draft_pool(LEAGUE &league, TEMPLATES_ENGINE &page, const LEAGUE_PAGE &frame, bool batters,
                     const std::vector<PLAYER *> &pool, size_t start)
{
    const char *kind = batters ? "batter" : "pitcher";
    page.set_text_token("TITLE_UPPER", report_upper_case(frame.title.c_str()).c_str());
    page.set_token("LEAGUE_ID", std::to_string(league.league_id).c_str());
    page.set_token("SUBMENU", draft_pool_menu(league.league_id, kind, pool.size()).c_str());
    const std::string prefix = batters ? "league_rookie_draft_pool_report_batters" : "league_rookie_draft_pool_report_pitchers";
    std::string content;
    append_filled_piece(&league_page_template((prefix + "_header.tpl").c_str()), &content);
    TEMPLATES_ENGINE &line = league_page_template((prefix + "_line.tpl").c_str());
    // Cuts the last block short at the end of the pool.
    const size_t end = std::min(pool.size(), start + DRAFT_POOL_PAGE_SIZE);
    for (size_t i = start; i < end; ++i) {
        const PLAYER &player = *pool[i];
        PLAYER::load_scouted_ratings(player.player_id, -1);
        line.clear_token_values();
        // Counting from the block's start makes the striping begin anew on each page.
        set_player_tokens(line, player, static_cast<int32_t>(i - start), false);
        set_draft_pool_ratings(line, player, batters);
        append_filled_piece(&line, &content);
    }
    append_filled_piece(&league_page_template("league_rookie_draft_pool_report_data_footer.tpl"), &content);
    page.set_token("CONTENT", content.c_str());
}

}   // namespace

// Uses the same two tests as sorted_draft_pool but stops at the first match, so a caller can ask
// without building and sorting the pool. Any kind other than DRAFT_POOL_PITCHERS means batters.
// Without a database the answer is false and no message appears.
bool has_rookie_draft_pool(const LEAGUE &league, int32_t kind)
{
    const DATABASE *database = app_state.database;
    if (!database)
        return false;
    const bool batters = kind != DRAFT_POOL_PITCHERS;
    for (const PLAYER *player : database->active_players)
        if (player && (player->position != POSITION_PITCHER) == batters && in_draft_pool(*database, league, *player))
            return true;
    return false;
}

std::string make_league_free_agents_report(int32_t league_id, int32_t kind, int16_t type)
{
    // -1 stands for no choice and gives the batters table; this happens before the name is made,
    // so the file name carries the real type.
    if (type == -1)
        type = FREE_AGENTS_BATTERS;
    const std::string name =
        league_page_file_name(league_id, ("_" + std::string(kind_text(kind)) + "_" + std::to_string(type) + ".html").c_str());
    // The file name is returned even for an unknown league, though no page is written then.
    if (!known_league(league_id))
        return name;
    std::string note;
    // The title call also fills the note, which the callback below hands on to the header, so the
    // note must be declared before the page.
    const LEAGUE_PAGE page{name, "league_free_agents_report_page.tpl",
                           free_agents_title(*app_state.database->get_league(league_id), kind, &note)};
    return write_league_page(league_id, page, [&](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        fill_free_agents(league, engine, kind, type, page.title, note);
    });
}

std::string make_rookie_draft_pool_report(int32_t kind, int32_t league_id, int32_t start)
{
    if (!known_league(league_id))
        return {};
    const bool batters = kind != DRAFT_POOL_PITCHERS;
    // A negative start is taken as 0, the first page.
    const auto first = static_cast<size_t>(std::max(start, 0));
    const std::vector<PLAYER *> pool = sorted_draft_pool(*app_state.database->get_league(league_id), batters);
    // Also true for an empty pool, as 0 >= 0, so neither an empty pool nor a start past its end
    // produces a page; the result is an empty name.
    if (first >= pool.size())
        return {};
    std::string suffix = batters ? "_rookie_draft_pool_batter_report" : "_rookie_draft_pool_pitcher_report";
    // The first page has no number in its name; later ones add their start, such as "_500".
    if (first > 0)
        suffix += "_" + std::to_string(first);
    const std::string title = std::string(batters ? "League Rookie Draft Pool Batter Report - Scouted by: "
                                                  : "League Rookie Draft Pool Pitcher Report - Scouted by: ")
                              + SCOUTING_AGENCY_ABBREVIATION;
    const LEAGUE_PAGE page{league_page_file_name(league_id, (suffix + ".html").c_str()),
                           "league_rookie_draft_pool_report_page.tpl", title};
    // The callback uses the pool, the title and the start by reference, so these locals must
    // outlive the call.
    return write_league_page(league_id, page, [&](LEAGUE &league, TEMPLATES_ENGINE &engine) {
        fill_draft_pool(league, engine, page, batters, pool, first);
    });
}
