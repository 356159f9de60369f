// player_index_pages.cpp - the all-players index, the letter pages and the
// letter menus.
#include "reports/history/player_index_pages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/involvement_cache.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/world/database.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/report_boxes.h"
#include "reports/engine/templates_engine.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_register_lines.h"
#include "reports/history/history_report.h"
#include "reports/league/league_page_frame.h"
#include "reports/league/league_page_values.h"
#include "utilities/number_text.h"
#include "utilities/program_log.h"

namespace {

// Upper limit per initial on the all-players index; an initial with fewer ranked players lists
// only those it has.
constexpr int32_t PLAYERS_PER_INITIAL = 5;

// Gives both menus the report name that goes into a link's Report token. A new kind of letter page
// needs a case here, or its links carry no report name.
const char *letter_page_report(int16_t kind)
{
    switch (kind) {
    case LETTER_PAGE_PLAYERS: return "players_by_letter";
    case LETTER_PAGE_BATTING_REGISTER: return "players_batting_reg_by_letter";
    case LETTER_PAGE_PITCHING_REGISTER: return "players_pitching_reg_by_letter";
    default: return "";
    }
}

// Works on a copy, so the caller keeps the original for the visible letter and uses the result for
// the lower-case token.
std::string lower_case(const std::string &text)
{
    std::string lower = text;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, and a
    // plain char above 127 can be negative.
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Folds a missing database and an unknown league into one null pointer, so the page writers need a
// single test before they write.
LEAGUE *find_league(int32_t league_id)
{
    return app_state.database ? app_state.database->get_league(league_id) : nullptr;
}

// The title tokens are set just before writing, so the table start carries the history title of
// the current page.
void write_table_start(const char *name, DATA_FILE *file)
{
    TEMPLATES_ENGINE &start = league_page_template(name);
    set_history_title_tokens(start);
    start.write_template(file);
}

// Both years are written even when they are equal, so a single season 2005 reads 2005-2005.
std::string years_text(int32_t first, int32_t last)
{
    return std::to_string(first) + "-" + std::to_string(last);
}

std::string text_of(int32_t value)
{
    return std::to_string(value);
}

// ---- The all-players index

struct RANKED_PLAYER {
    const PLAYER *player = nullptr;
    int32_t value = 0;
    int32_t last_year = 0;
};

// Strict order for std::sort: higher value, then later last year, then higher talent value, then
// higher player id. Each step is reached only on a tie in the one before. The id settles players
// equal in everything else, so the list doesn't depend on the order they were collected in, and an
// entry never ranks before itself.
bool ranks_before(const RANKED_PLAYER &a, const RANKED_PLAYER &b)
{
    if (a.value != b.value)
        return a.value > b.value;
    if (a.last_year != b.last_year)
        return a.last_year > b.last_year;
    if (a.player->values.talent_value != b.player->values.talent_value)
        return a.player->values.talent_value > b.player->values.talent_value;
    return a.player->player_id > b.player->player_id;
}

// The league's players by the exact first byte of their last name, 'A' to
// 'Z'. A report run has the league's involvement cache, whose players are
// exactly those with lines in the league; on demand every player is asked.
std::vector<std::vector<PLAYER *>> league_players_by_capital(const LEAGUE &league)
{
    // Slot 0 is A and slot 25 is Z, so a name starting with C goes to slot 2. Initials without
    // players keep an empty list, which lets the index loop use all 26 slots unchecked.
    std::vector<std::vector<PLAYER *>> by_capital(26);
    const DATABASE &database = *app_state.database;
    auto add = [&](PLAYER *player) {
        // Read as unsigned so that bytes above 127 compare as large values. Only capital A to Z
        // pass: a name starting with a lower-case letter or an accented one is left off this
        // index.
        const unsigned char initial = static_cast<unsigned char>(player->get_last_name()[0]);
        if (initial >= 'A' && initial <= 'Z')
            by_capital[initial - 'A'].push_back(player);
    };
    if (const PLAYER_INVOLVEMENT_CACHE *cache = league.player_involvement_cache.get()) {
        int32_t last_id = -1;
        for (const PLAYER_INVOLVEMENT_ENTRY &entry : cache->entries) {
            // A player can have several entries in the cache, and this adds him once. It compares
            // only with the entry before, so it relies on a player's entries standing next to each
            // other.
            if (entry.player_id == last_id)
                continue;
            last_id = entry.player_id;
            // An id the database no longer resolves is passed over, since add reads the name
            // through the pointer.
            if (PLAYER *player = database.get_player(entry.player_id))
                add(player);
        }
        return by_capital;
    }
    // Without a cache the whole player table is walked. Slots can be null, and deleted players are
    // skipped before the costlier question about their stats.
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *player = database.players_by_id.get(i);
        if (player && !player->deleted && player->has_stats_in_league(league.league_id))
            add(player);
    }
    return by_capital;
}

// Builds one initial's ranking by summing each player's career in the league. The sums land in the
// player's own totals and year fields, so value and last year are copied out right after the call,
// before another summing can replace them.
std::vector<RANKED_PLAYER> ranked(const std::vector<PLAYER *> &players, int32_t league_id)
{
    std::vector<RANKED_PLAYER> list;
    list.reserve(players.size());
    for (PLAYER *player : players) {
        RANKED_PLAYER entry;
        entry.player = player;
        double vorp = 0;
        // Pitchers are valued by their pitching alone and everyone else by batting alone; the two
        // figures are never added.
        if (player->position == 1) {
            player->calc_career_pitching_stats(league_id, SPLIT_OVERALL, 0, 0);
            vorp = player->pitching_totals.vorp;
        } else {
            player->calc_career_batting_stats(league_id, SPLIT_OVERALL, 0, 0, 0);
            vorp = player->batting_totals.vorp;
        }
        // Rounding to whole numbers makes close players tie: 30.4 and 29.6 both become 30, and the
        // one with the later last year then goes first.
        entry.value = static_cast<int32_t>(std::lround(vorp));
        entry.last_year = player->stats_last_year;
        list.push_back(entry);
    }
    std::sort(list.begin(), list.end(), ranks_before);
    return list;
}

// Joins the links of the first few ranked players with commas. The list must already be sorted,
// since the function simply takes its head.
std::string initial_player_list(const std::vector<RANKED_PLAYER> &list)
{
    TEMPLATES_ENGINE &link = league_page_template("history_all_players_link.tpl");
    std::string text;
    // The smaller of the two counts keeps the loop inside a short list; an empty list gives no
    // iterations and so no text.
    const size_t shown = std::min<size_t>(list.size(), PLAYERS_PER_INITIAL);
    for (size_t i = 0; i < shown; ++i) {
        if (!text.empty())
            text += ", ";
        link.clear_token_values();
        link.set_token("Player_ID", text_of(list[i].player->player_id).c_str());
        link.set_text_token("Player_Name", list[i].player->get_full_name(false).c_str());
        text += link.get_template_text();
    }
    // Link text can bring white space from its template, so the joined text is trimmed at both
    // ends. With two characters of text after one blank, first is 1, the last is 2 and the length
    // is 2 - 1 + 1 = 2. Text that is empty or all blanks takes the npos branch, which keeps substr
    // from throwing.
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// ---- The letter pages

// The letter's players in name order.
void letter_players(const LEAGUE &league, const std::string &letter, PTRARRAY *players)
{
    league.get_players_by_initial(letter.c_str(), players);
    players->sort(compare_persons_in_name_order, 0);
}

// Both menus go above the table, so each letter page calls this before its table start.
void write_letter_menus(DATA_FILE *file, const LEAGUE &league, int16_t kind, const std::string &letter)
{
    add_player_menu(file, &league, kind, letter);
    add_players_by_letter_sub_menu(file, &league, kind, letter);
}

// The register of one kind: the letter's players with games of that kind.
bool write_register(DATA_FILE *file, int32_t league_id, const std::string &letter, bool batting)
{
    LEAGUE *league = find_league(league_id);
    // All checks come before the first write, so a refused request leaves the file untouched.
    if (!file || !league || !is_history_letter(letter))
        return false;
    // The prefix selects a whole family of templates: table start, headline, added headline, line
    // and table end. Both registers need the same set of suffixes, as the names are put together
    // below.
    const char *prefix = batting ? "history_players_batting_reg_by_letter" : "history_players_pitching_reg_by_letter";
    const std::string name = prefix;
    write_letter_menus(file, *league, batting ? LETTER_PAGE_BATTING_REGISTER : LETTER_PAGE_PITCHING_REGISTER, letter);
    write_table_start((name + "_table_start.tpl").c_str(), file);
    PTRARRAY players;
    letter_players(*league, letter, &players);
    REGISTER_TABLE table((name + "_headline.tpl").c_str(), (name + "_headline_add.tpl").c_str(), file);
    TEMPLATES_ENGINE &line = league_page_template((name + "_line.tpl").c_str());
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER &player = *players.get_as<PLAYER>(i);
        // The summing has to come first, because the test for games and the year span below both
        // read what it leaves in the player.
        if (batting)
            player.calc_career_batting_stats(league_id, SPLIT_OVERALL, 0, 0, 0);
        else
            player.calc_career_pitching_stats(league_id, SPLIT_OVERALL, 0, 0);
        // Players without games of this kind are dropped before before_line, so they neither get a
        // row nor disturb the table's line classes and repeated heads.
        if ((batting ? player.batting_totals.g : player.pitching_totals.g) <= 0)
            continue;
        const char *line_class = table.before_line();
        line.clear_token_values();
        set_register_player_tokens(line, player, line_class);
        line.set_token("FromTo", years_text(player.stats_first_year, player.stats_last_year).c_str());
        if (batting)
            set_register_batting_tokens(line, player.batting_totals);
        else
            set_register_pitching_tokens(line, player.pitching_totals);
        line.write_template(file);
        table.after_line();
    }
    TEMPLATES_ENGINE &end = league_page_template((name + "_table_end.tpl").c_str());
    // The count comes from the table and not from players, which still holds those skipped for
    // having no games.
    end.set_token("Count", (text_of(table.count()) + " Players").c_str());
    end.write_template(file);
    return true;
}

}   // namespace

// Writes the 26 initials two to a row, so 13 rows. Token values stay in the line template between
// iterations, which is how the first letter's values wait for the second's before the row is
// written.
bool write_history_all_players_index(DATA_FILE *file, int32_t league_id)
{
    LEAGUE *league = find_league(league_id);
    if (!file || !league)
        return false;
    // This reference stays in use while initial_player_list fetches the link template, so
    // league_page_template must keep earlier templates in place.
    TEMPLATES_ENGINE &line = league_page_template("history_all_players_line.tpl");
    write_register_piece(league_page_template("history_all_players_table_start.tpl"), file);
    const std::vector<std::vector<PLAYER *>> by_capital = league_players_by_capital(*league);
    for (int32_t i = 0; i < 26; ++i) {
        // Alternates 1 and 2: A is i = 0 and position 1, B is i = 1 and position 2. The number
        // becomes part of the token names, as in Letter1 and Playerlist2.
        const int32_t position = i % 2 + 1;
        const std::string letter(1, static_cast<char>('A' + i));
        // Cleared only at the left half of a row; clearing at the right half would wipe out the
        // first letter.
        if (position == 1)
            line.clear_token_values();
        const std::string p = text_of(position);
        line.set_token(("Letter" + p).c_str(), letter.c_str());
        line.set_token(("Letter" + p + "_Lower").c_str(), lower_case(letter).c_str());
        line.set_token("League_ID", text_of(league_id).c_str());
        report_piece_buffer() = initial_player_list(ranked(by_capital[static_cast<size_t>(i)], league_id));
        line.set_token(("Playerlist" + p).c_str(), report_piece_buffer().c_str());
        // Only the row of A and B gets this class, because the clearing at C removes it again.
        if (i < 2)
            line.set_token("CLASS", "g");
        if (position == 2 || i == 25)
            line.write_template(file);
    }
    write_register_piece(league_page_template("history_all_players_table_end.tpl"), file);
    return true;
}

// Unlike the registers, this page lists each of the letter's players without a test for games, and
// shows batting and pitching figures side by side in one line.
bool write_history_players_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter)
{
    LEAGUE *league = find_league(league_id);
    if (!file || !league || !is_history_letter(letter))
        return false;
    write_letter_menus(file, *league, LETTER_PAGE_PLAYERS, letter);
    write_table_start("history_players_by_letter_table_start.tpl", file);
    PTRARRAY players;
    letter_players(*league, letter, &players);
    REGISTER_TABLE table("history_players_by_letter_headline.tpl", "history_players_by_letter_headline_add.tpl", file);
    TEMPLATES_ENGINE &line = league_page_template("history_players_by_letter_line.tpl");
    for (int32_t i = 0; i < players.count(); ++i) {
        PLAYER &player = *players.get_as<PLAYER>(i);
        player.calc_career_batting_stats(league_id, SPLIT_OVERALL, 0, 0, 0);
        // The batting years are saved here because the pitching sum below writes the same two year
        // fields. A fielder who batted 2001-2004 and pitched only in 2003 would otherwise show
        // 2003-2003.
        const int32_t batting_first = player.stats_first_year;
        const int32_t batting_last = player.stats_last_year;
        player.calc_career_pitching_stats(league_id, SPLIT_OVERALL, 0, 0);
        const bool is_pitcher = player.position == 1;
        const BATTING_STATS &b = player.batting_totals;
        const PITCHING_STATS &p = player.pitching_totals;
        const char *line_class = table.before_line();
        line.clear_token_values();
        set_register_player_tokens(line, player, line_class);
        line.set_token("FromTo", (is_pitcher ? years_text(player.stats_first_year, player.stats_last_year)
                                             : years_text(batting_first, batting_last))
                                     .c_str());
        line.set_token("Avg", rate_to_text_3(b.avg));
        line.set_token("HR", text_of(b.hr).c_str());
        line.set_token("RBI", text_of(b.rbi).c_str());
        line.set_token("W", text_of(p.w).c_str());
        line.set_token("L", text_of(p.l).c_str());
        line.set_token("SV", text_of(p.s).c_str());
        line.set_token("ERA", decimals_text(2, p.era).c_str());
        line.set_token("K", text_of(p.k).c_str());
        line.write_template(file);
        table.after_line();
    }
    write_register_piece(league_page_template("history_players_by_letter_table_end.tpl"), file);
    add_history_hint(file, "Bold indicates a Hall of Famer.");
    return true;
}

bool write_history_players_batting_reg_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter)
{
    return write_register(file, league_id, letter, true);
}

bool write_history_players_pitching_reg_by_letter(DATA_FILE *file, int32_t league_id, const std::string &letter)
{
    return write_register(file, league_id, letter, false);
}

// Builds the row of letters as one text and writes it once. Bad arguments or a template that isn't
// loaded leave the file without this menu, and the caller isn't told.
void add_player_menu(DATA_FILE *file, const LEAGUE *league, int16_t kind, const std::string &letter)
{
    if (!file || !league || !is_history_letter(letter))
        return;
    TEMPLATES_ENGINE &menu = league_page_template("history_player_sub_menu.tpl");
    TEMPLATES_ENGINE &link = league_page_template("history_player_sub_menu_link.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_player_sub_menu_text.tpl");
    TEMPLATES_ENGINE &delimiter = league_page_template("history_player_sub_menu_delim.tpl");
    if (!menu.is_loaded() || !link.is_loaded() || !text.is_loaded() || !delimiter.is_loaded()) {
        error_msgbox("add_player_menu - could not load template");
        return;
    }
    const std::string current = report_upper_case(letter.c_str());
    OWNED_PTRARRAY<VOND_STRING> letters;
    make_letter_list(&letters);
    std::string items;
    for (int32_t i = 0; i < letters.count(); ++i) {
        const std::string upper = letters.get(i)->c_str();
        // Delimiters go before every letter but the first, so 26 letters get 25 of them.
        if (i > 0) {
            delimiter.clear_token_values();
            items += delimiter.get_template_text();
        }
        if (upper == current) {
            text.clear_token_values();
            text.set_token("Letter", upper.c_str());
            items += text.get_template_text();
            continue;
        }
        link.clear_token_values();
        link.set_token("League_ID", text_of(league->league_id).c_str());
        link.set_token("Letter", upper.c_str());
        link.set_token("Letter_Lower", lower_case(upper).c_str());
        link.set_token("Report", letter_page_report(kind));
        items += link.get_template_text();
    }
    menu.set_token("Menu", items.c_str());
    menu.write_template(file);
}

// The letter is put into the links as it was given, so moving between the three kinds of page
// keeps it.
void add_players_by_letter_sub_menu(DATA_FILE *file, const LEAGUE *league, int16_t kind, const std::string &letter)
{
    if (!file || !league || !is_history_letter(letter))
        return;
    TEMPLATES_ENGINE &menu = league_page_template("history_players_by_letter_sub_menu2.tpl");
    TEMPLATES_ENGINE &link = league_page_template("history_players_by_letter_sub_menu2_link.tpl");
    TEMPLATES_ENGINE &text = league_page_template("history_players_by_letter_sub_menu2_text.tpl");
    static const char *const TEXTS[] = {"Player Index", "Career Batting Register", "Career Pitching Register"};
    // The kinds must stay consecutive from 1: the number picks the text at page - 1 and names the
    // token, so the pitching register, kind 3, uses TEXTS[2] and Link3. A further kind needs a
    // constant, a text here and a report name.
    for (int16_t page = LETTER_PAGE_PLAYERS; page <= LETTER_PAGE_PITCHING_REGISTER; ++page) {
        const char *shown = TEXTS[page - 1];
        std::string entry;
        if (page == kind) {
            text.clear_token_values();
            text.set_token("Text", shown);
            entry = text.get_template_text();
        } else {
            link.clear_token_values();
            link.set_token("League_ID", text_of(league->league_id).c_str());
            link.set_token("Letter", letter.c_str());
            link.set_token("Report", letter_page_report(page));
            link.set_token("Text", shown);
            entry = link.get_template_text();
        }
        menu.set_token(("Link" + text_of(page)).c_str(), entry.c_str());
    }
    menu.write_template(file);
}
