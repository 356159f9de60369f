// page_pieces.cpp - head section, league and team headers, version line.
#include "reports/engine/page_pieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/build_string.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

// The picture's address relative to a page one folder below the site's root. Without a file name,
// a database, a pictures folder or the file itself it is the default picture's, so default_picture
// must not be null.
std::string person_picture_address(const char *file_name, const char *default_picture)
{
    const DATABASE *database = app_state.database;
    if (file_name && file_name[0] && database && database->person_pictures_folder
        && database->person_pictures_folder->file_exists(file_name))
        return std::string("../images/person_pictures/") + file_name;
    return std::string("../images/") + default_picture;
}

// Takes away the tags of the first link and keeps what stands between them: a link around "Smith"
// followed by " doubled" becomes "Smith doubled". Each search starts where the last one ended and
// passes a failure on, so a text without a complete link is left as it is.
void drop_first_link(std::string *text)
{
    const size_t open = text->find("<a ");
    const size_t open_end = open == std::string::npos ? open : text->find('>', open);
    const size_t close = open_end == std::string::npos ? open_end : text->find("</a>", open_end);
    if (close == std::string::npos)
        return;
    // The closing tag goes first: erasing the opening tag would move the text and make the close
    // position wrong.
    text->erase(close, 4);
    text->erase(open, open_end + 1 - open);
}

// Unlinks every link whose href is exactly the address, keeping the linked words. The quotes are
// part of the search, so "team_1.html" does not match a link to "team_12.html".
void drop_links_to(std::string *text, const std::string &address)
{
    const std::string href = "href=\"" + address + "\"";
    size_t from = 0;
    while ((from = text->find("<a ", from)) != std::string::npos) {
        const size_t open_end = text->find('>', from);
        if (open_end == std::string::npos)
            return;
        const size_t at = text->find(href, from);
        // An href found beyond this tag's end belongs to a later link, so this one is passed over
        // whole.
        if (at == std::string::npos || at > open_end) {
            from = open_end;
            continue;
        }
        const size_t close = text->find("</a>", open_end);
        if (close == std::string::npos)
            return;
        // Again the later tag first. from then stands at the former link's words, and the next
        // search goes on from there without skipping a link that follows directly.
        text->erase(close, 4);
        text->erase(from, open_end + 1 - from);
    }
}

// Replaces the content of the header's league line and leaves the div around it. The content ends
// at the first closing div, so the line must hold no div of its own; a header without the line is
// not changed.
void name_clubless_header_line(std::string *header)
{
    static const std::string OPEN = "<div class=\"page_header_league\">";
    const size_t from = header->find(OPEN);
    if (from == std::string::npos)
        return;
    const size_t text_from = from + OPEN.size();
    const size_t to = header->find("</div>", text_from);
    if (to != std::string::npos)
        header->replace(text_from, to - text_from, "Free Agent");
}

void drop_header_logo(std::string *header)
{
    // The quote is left open so that class names which merely begin this way match as well. The
    // class has to be written in just this form for the logo to be found.
    const size_t mark = header->find("class=\"page_header_logo");
    const size_t open = mark == std::string::npos ? mark : header->rfind('<', mark);
    if (open == std::string::npos)
        return;
    const size_t name_end = header->find_first_of(" >", open + 1);
    if (name_end == std::string::npos)
        return;
    // The closing tag is made from the element's own name, so the logo may sit in a div, a link or
    // another element. The first such closing tag after the mark ends it, so the element must not
    // contain another of the same name.
    const std::string close = "</" + header->substr(open + 1, name_end - open - 1) + ">";
    const size_t end = header->find(close, mark);
    if (end == std::string::npos)
        return;
    // The line break after the element goes with it, so no blank line stays behind.
    size_t erase_to = end + close.size();
    if (erase_to < header->size() && (*header)[erase_to] == '\n')
        ++erase_to;
    header->erase(open, erase_to - open);
}

namespace {

// Set only while a report run that leaves out some leagues' history runs.
std::optional<std::vector<int32_t>> g_history_leagues;
// The same for team pages and, below, league pages. In all three no value means no restriction,
// while an empty list means no league at all.
std::optional<std::vector<int32_t>> g_team_leagues;
std::optional<std::vector<int32_t>> g_page_leagues;

// With no list set every league passes. With a list of 3 and 5, league 3 passes and league 4 does
// not.
bool is_run_league(const std::optional<std::vector<int32_t>> &leagues, int32_t league_id)
{
    return !leagues || std::find(leagues->begin(), leagues->end(), league_id) != leagues->end();
}

// The list is copied, so the caller's vector need not outlive the call. A null pointer lifts the
// restriction.
void set_run_leagues(std::optional<std::vector<int32_t>> *leagues, const std::vector<int32_t> *league_ids)
{
    if (league_ids)
        *leagues = *league_ids;
    else
        leagues->reset();
}

} // namespace

// Asked before a link to a league's history page is written, so that pages do not point to one the
// run leaves out.
bool report_history_written(int32_t league_id)
{
    return is_run_league(g_history_leagues, league_id);
}

// The restriction stays until the next call, so a run that sets a list has to call this with null
// when it ends, or later runs would inherit it. The two setters below work the same way.
void set_report_history_leagues(const std::vector<int32_t> *league_ids)
{
    set_run_leagues(&g_history_leagues, league_ids);
}

bool report_team_pages_written(int32_t league_id)
{
    return is_run_league(g_team_leagues, league_id);
}

void set_report_team_leagues(const std::vector<int32_t> *league_ids)
{
    set_run_leagues(&g_team_leagues, league_ids);
}

bool report_league_pages_written(int32_t league_id)
{
    return is_run_league(g_page_leagues, league_id);
}

void set_report_page_leagues(const std::vector<int32_t> *league_ids)
{
    set_run_leagues(&g_page_leagues, league_ids);
}

// Raised by set_head_bits_token, once for each call with a page.
uint32_t g_report_page_count = 0;

namespace {

constexpr int LAST_GAMES_COUNTED = 10;

// Null without a database or without a world in it; callers test for that and leave out what
// depends on the world.
WORLD *loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

LEAGUE *current_league()
{
    return app_state.database ? app_state.database->get_league(app_state.current_league_id) : nullptr;
}

// Without a world the token is not touched at all.
void set_date_token(TEMPLATES_ENGINE *piece)
{
    if (const WORLD *world = loaded_world())
        piece->set_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, world->current_date).c_str());
}

void set_team_colour_tokens(TEMPLATES_ENGINE *piece, const TEAM &team)
{
    piece->set_token("TEAM_BG_COLOR", report_colour_text(team.get_background_color()).c_str());
    piece->set_token("TEAM_FG_COLOR", report_colour_text(team.get_text_color()).c_str());
}


// The standings line of the data part, also appended to the summary.
void set_standings_tokens(TEMPLATES_ENGINE *data, TEAM *team, const LEAGUE *league, VOND_STRING *summary)
{
    // Fills a token and, when a summary is wanted, adds the same value to it after its separator.
    // The order of the calls below is therefore the order of the summary: a magic number of 5 and
    // a 6-4 run add ", M# 5, Last 10: 6-4".
    const auto put = [&](const char *token, const std::string &value, const char *separator) {
        data->set_text_token(token, value.c_str());
        if (summary) {
            summary->append(separator);
            summary->append(value.c_str());
        }
    };
    put("POSITION", std::string(long_to_ordinal_text(team->pos)) + " place", " - ");
    put("RECORD", std::to_string(team->w) + "-" + std::to_string(team->l) + " (" + rate_to_text_3(team->pct) + ")",
        ", ");
    // The test for 1000 has to come first, as 1000 is also above 0. A value of 0 or less reads
    // "Clinched".
    const std::string magic = team->magic_number == 1000 ? "-"
                              : team->magic_number > 0   ? std::to_string(team->magic_number)
                                                         : "Clinched";
    put("MAGIC", magic, ", M# ");
    put("LAST10", last_ten_games_text(*team, league), ", Last 10: ");
    put("RUNS", std::to_string(team->season_stats.batting.r), ", R: ");
    put("RUNS_AGAINST", std::to_string(team->season_stats.pitching.r), ", RA: ");
    // The database is used without a test here; set_team_page_header_token has made sure of it
    // before calling.
    put("PAYROLL", app_state.database->format_money(team->get_payroll()).c_str(), ", Payroll: ");
}

} // namespace

// Counts wins and losses from the end of the schedule backwards and stops at ten games, so it
// relies on the schedule being in playing order. A team with fewer games gets them all, and
// without a world the text is "0-0". The given league decides which games count; without one it is
// the team's own.
std::string last_ten_games_text(const TEAM &team, const LEAGUE *league)
{
    const int32_t league_id = league ? league->league_id : team.league_id;
    int wins = 0;
    int losses = 0;
    if (const WORLD *world = loaded_world())
        for (int32_t i = world->schedule.count() - 1; i >= 0 && wins + losses < LAST_GAMES_COUNTED; --i) {
            const SCHEDULED_GAME *game = world->schedule.get(i);
            // Only finished regular season games with both teams known count towards the ten.
            if (!game || !game->played || game->deleted || !game->home_team || !game->away_team
                || game->game_type != GT_REGULAR)
                continue;
            if (game->league_id != league_id)
                continue;
            const bool home = game->home_team == team.team_id;
            if (!home && game->away_team != team.team_id)
                continue;
            // runs1 belongs to the home team and runs0 to the visitors: with runs1 at 5 and runs0
            // at 3 the home team gets a win, the visitors a loss.
            const int scored = home ? game->runs1 : game->runs0;
            const int allowed = home ? game->runs0 : game->runs1;
            ++(scored > allowed ? wins : losses);
        }
    return std::to_string(wins) + "-" + std::to_string(losses);
}

// "#RRGGBB" of a stored ARGB colour, the alpha byte dropped.
std::string report_colour_text(uint32_t colour)
{
    // Room for "#", six digits and the end mark. The mask keeps the number to six digits and the
    // format pads it, so 0xFF00000A becomes "#00000A".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFFu);
    return text;
}

namespace {

// The relative luminance of an ARGB colour, its channels made linear.
double relative_luminance(uint32_t colour)
{
    // Undoes the sRGB curve for one channel, first scaled to 0..1: a straight line near black, a
    // power above it. Summing the raw channels would misjudge how bright mid tones look.
    const auto linear = [colour](int shift) {
        const double channel = ((colour >> shift) & 0xFF) / 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // Red, green and blue by the eye's sensitivity to them. The weights add up to 1, so black
    // gives 0 and white 1; the alpha byte plays no part.
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

}   // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colours to 21 for black and white (1.05 / 0.05), and the added 0.05 keeps a
// black colour from dividing by zero.
double report_colour_contrast(uint32_t first, uint32_t second)
{
    const double a = relative_luminance(first);
    const double b = relative_luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Keeps the wanted colour when it stands out enough, else takes black or white, whichever
// contrasts more, black on a tie. On pure yellow, with a luminance of about 0.93, black reaches
// about 19.6 and white about 1.07, so black is taken.
uint32_t report_readable_text_colour(uint32_t text, uint32_t background)
{
    if (report_colour_contrast(text, background) >= READABLE_CONTRAST)
        return text;
    constexpr uint32_t BLACK = 0xFF000000;
    constexpr uint32_t WHITE = 0xFFFFFFFF;
    return report_colour_contrast(BLACK, background) >= report_colour_contrast(WHITE, background) ? BLACK : WHITE;
}

// Unlike TEAM_FG_COLOR, which carries the team's text colour as stored, the title's foreground may
// be swapped for black or white to stay readable on the team's background.
void set_team_title_colour_tokens(TEMPLATES_ENGINE *piece, const TEAM &team)
{
    const uint32_t background = team.get_background_color();
    piece->set_token("TEAM_TITLE_BG_COLOR", report_colour_text(background).c_str());
    piece->set_token("TEAM_TITLE_FG_COLOR",
                     report_colour_text(report_readable_text_colour(team.get_text_color(), background)).c_str());
}

// The result is a std::string copy, so a caller can hold several at once although they are all
// made in the same buffer. Each thread has a buffer of its own.
std::string report_upper_case(const char *text)
{
    // Kept between calls: a page asks for several, and only the text
    // handed back is made afresh.
    static thread_local VOND_STRING upper;
    upper.set(text);
    upper.to_upper();
    return upper.c_str();
}

std::string league_logo_file(const LEAGUE &league)
{
    if (!league.logo_file.is_empty())
        return league.logo_file.c_str();
    // A league without a logo file gets a name made for it. The name is only handed back; the
    // league itself is not changed.
    VOND_STRING name;
    league.make_logo_file_name(&name, true);
    return name.c_str();
}

// The league tokens shared by the league, team and wide headers. Names go in as text tokens, while
// the id is a plain number.
void set_league_identity_tokens(TEMPLATES_ENGINE *piece, const LEAGUE &league)
{
    piece->set_image_token(REPORT_LEAGUE_LOGO_FOLDER, league_logo_file(league).c_str(), "LEAGUE_LOGO_");
    piece->set_token("LEAGUE_ID"_token, std::to_string(league.league_id));
    piece->set_text_token("LEAGUE_ABBR"_token, league.abbr.c_str());
    piece->set_text_token("LEAGUE_NAME"_token, league.name.c_str());
    piece->set_text_token("LEAGUE_NAME_UPPER"_token, report_upper_case(league.name.c_str()));
}

// Also the place where pages are counted, so it should be called once for each page. A null page
// returns false and is not counted.
bool set_head_bits_token(TEMPLATES_ENGINE *page)
{
    if (!page)
        return false;
    // Stops at the highest value instead of wrapping round to 0.
    if (g_report_page_count != UINT32_MAX)
        ++g_report_page_count;
    TEMPLATES_ENGINE *head = TEMPLATES_ENGINE::load_template_from_cache(BT_HEAD_BITS);
    // If the head template cannot be loaded the token is still set, to an empty text.
    return page->set_token("HEAD_BITS"_token, head ? head->get_template_view() : std::string_view());
}

// Fills the cached header piece and puts its finished text into the page. A null league means the
// current one; if there is none either, or no page or template, the page's token is left alone.
void set_league_page_header_token(TEMPLATES_ENGINE *page, const char *title, const LEAGUE *league)
{
    if (!league)
        league = current_league();
    TEMPLATES_ENGINE *piece = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_LEAGUE);
    if (!page || !league || !piece)
        return;
    const char *shown = title ? title : "";
    piece->set_text_token("TITLE", shown);
    piece->set_text_token("TITLE_UPPER", report_upper_case(shown).c_str());
    set_league_identity_tokens(piece, *league);
    piece->set_token("LEAGUE_FG_COLOR", report_colour_text(league->get_text_color()).c_str());
    piece->set_token("LEAGUE_BG_COLOR", report_colour_text(league->get_background_color()).c_str());
    // The history section's page only where the site holds it.
    const std::string history = report_history_written(league->league_id)
                                    ? " <a href=\"../leagues/league_" + std::to_string(league->league_id)
                                          + "_history.html\">History</a>"
                                    : std::string();
    // Set to an empty text when there is no history page. The link's text begins with a space,
    // which separates it from what stands before it.
    piece->set_token("HISTORY_LINK", history.c_str());
    set_date_token(piece);
    page->set_token("PAGE_HEADER_LEAGUE", piece->get_template_text());
}

// Builds the team header from two pieces: the data piece, with either the standings line or the
// title, is filled first and set into the header, whose text then goes into the page. The page may
// be null when only the summary is wanted. With a title the summary reads like "Name - Title".
void set_team_page_header_token(TEMPLATES_ENGINE *page, bool standings, const char *title,
                                TEAM *team, VOND_STRING *summary)
{
    TEMPLATES_ENGINE *header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_TEAM);
    TEMPLATES_ENGINE *data = TEMPLATES_ENGINE::load_template_from_cache(
        standings ? BT_PAGE_HEADER_TEAM_DATA2 : BT_PAGE_HEADER_TEAM_DATA1);
    // Cleared before the templates are tested, so a caller never finds an earlier text in it when
    // the function returns early.
    if (summary)
        summary->set("");
    if (!header || !data)
        return;
    if (app_state.database && team) {
        // A team without a league of its own is shown under the current league, which may be null
        // too; the league's tokens are then left out.
        const LEAGUE *league = team->league_id > 0 ? app_state.database->get_league(team->league_id)
                                                   : current_league();
        if (league)
            set_league_identity_tokens(header, *league);
        std::string name = team->get_name(true).c_str();
        // Teams at any level but 1 get the level's name in brackets after their own, in the tokens
        // and in the summary alike.
        if (team->level != 1)
            name += std::string(" (") + get_league_level_name(team->level, true).c_str() + ")";
        for (TEMPLATES_ENGINE *piece : {header, data}) {
            piece->set_text_token("TEAM_NAME", name.c_str());
            piece->set_text_token("TEAM_NAME_UPPER", report_upper_case(name.c_str()).c_str());
        }
        if (summary)
            summary->append(name.c_str());
        set_team_colour_tokens(header, *team);
        set_date_token(header);
        header->set_image_token(REPORT_TEAM_LOGO_FOLDER, team->logo_file.c_str(), "TEAM_LOGO_");
        header->set_token("TEAM_ID", std::to_string(team->team_id).c_str());
        if (standings) {
            set_standings_tokens(data, team, league, summary);
        } else if (title) {
            data->set_text_token("TITLE", title);
            data->set_text_token("TITLE_UPPER", report_upper_case(title).c_str());
            if (summary) {
                summary->append(" - ");
                summary->append(title);
            }
        }
        set_team_colour_tokens(data, *team);
        // Has to come after the last token of the data piece is set, since the text is taken as it
        // stands at this moment.
        header->set_token("TITLE_SECTION", data->get_template_text());
    }
    if (page)
        page->set_token("PAGE_HEADER_TEAM", header->get_template_text());
}

VOND_STRING get_report_version_text()
{
    CALENDAR_DATE now;
    now.set_to_now();
    return report_version_text_at(now);
}

// Keeps the last text and makes it again only when the day, hour, minute or second differs: two
// pages at 12:00:05 share one, a page at 12:00:06 gets a new one. The caller receives a copy.
VOND_STRING report_version_text_at(const CALENDAR_DATE &now)
{
    // Every page of a report run asks for it, many within one second, and
    // its date text costs several times the clock's reading.
    static CALENDAR_DATE made_at;
    static VOND_STRING text;
    const bool same = made_at.same_day(now) && made_at.hour == now.hour && made_at.minute == now.minute
                      && made_at.second == now.second;
    // The test for an empty text covers the first call, when no text has been made yet.
    if (!same || text.is_empty()) {
        made_at = now;
        text = get_date_text_unchecked(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, now);
        text.append(" - KVRN Baseball ");
        text.append(get_build_string());
    }
    return text;
}

// Replaces whatever the list held by 26 one-letter texts, A to Z; the list owns them.
void make_letter_list(OWNED_PTRARRAY<VOND_STRING> *list)
{
    list->clear();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // The 0 ends the text, as the string is made from a character pointer.
        const char text[2] = {letter, 0};
        list->add(std::make_unique<VOND_STRING>(text));
    }
}

// The two parts do not depend on each other: if one template is missing, the other's token is
// still set.
void set_page_footer_tokens(TEMPLATES_ENGINE *page)
{
    if (!page)
        return;
    if (TEMPLATES_ENGINE *footer = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER))
        page->set_token("PAGE_FOOTER", footer->get_template_text());
    if (TEMPLATES_ENGINE *bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE)) {
        bottom->set_text_token("VERSION", get_report_version_text().c_str());
        page->set_token("PAGE_BOTTOM_LINE", bottom->get_template_text());
    }
}

// The header of history pages, with the league's logo first and a second logo that links to the
// team, or to the league's home page when no team is given. Either may be null; the tokens that
// depend on it are then left out.
void set_history_page_header_token(TEMPLATES_ENGINE *page, const LEAGUE *league, const TEAM *team,
                                   const char *title, const char *subtitle)
{
    TEMPLATES_ENGINE *piece = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_HISTORY);
    if (!page || !piece)
        return;
    if (league) {
        const std::string bg = report_colour_text(league->get_background_color());
        const std::string fg = report_colour_text(league->get_text_color());
        piece->set_token("LEAGUE_ID", std::to_string(league->league_id).c_str());
        piece->set_text_token("LEAGUE_ABBR", league->abbr.c_str());
        piece->set_text_token("LEAGUE_NAME", league->name.c_str());
        piece->set_image_token(REPORT_LEAGUE_LOGO_FOLDER, league_logo_file(*league).c_str(), "LEAGUE_LOGO_");
        piece->set_token("LEAGUE_FG_COLOR", fg.c_str());
        piece->set_token("LEAGUE_BG_COLOR", bg.c_str());
        // The general colours start as the league's. The team's block further down sets them
        // again, so it must stay after this one for a team's page to show the team's colours.
        piece->set_token("FG_COLOR", fg.c_str());
        piece->set_token("BG_COLOR", bg.c_str());
    }
    if (team) {
        const std::string bg = report_colour_text(team->get_background_color());
        const std::string fg = report_colour_text(team->get_text_color());
        piece->set_image_token(REPORT_TEAM_LOGO_FOLDER, team->logo_file.c_str(), "SECOND_LOGO_");
        // The address comes in three parts, prefix, id and suffix, so that one template serves
        // both kinds of link: "../teams/team_", 12 and ".html" for a team, while a league's ends
        // in "_home.html".
        piece->set_token("SECOND_URL_PREFIX", "../teams/team_");
        piece->set_token("SECOND_ID", std::to_string(team->team_id).c_str());
        piece->set_token("SECOND_URL_SUFFIX", ".html");
        piece->set_text_token("SECOND_LOGO_TITLE", team->get_name(true).c_str());
        piece->set_token("TEAM_FG_COLOR", fg.c_str());
        piece->set_token("TEAM_BG_COLOR", bg.c_str());
        piece->set_token("FG_COLOR", fg.c_str());
        piece->set_token("BG_COLOR", bg.c_str());
    } else if (league) {
        piece->set_image_token(REPORT_LEAGUE_LOGO_FOLDER, league_logo_file(*league).c_str(), "SECOND_LOGO_");
        piece->set_token("SECOND_URL_PREFIX", "../leagues/league_");
        piece->set_token("SECOND_ID", std::to_string(league->league_id).c_str());
        piece->set_token("SECOND_URL_SUFFIX", "_home.html");
        piece->set_text_token("SECOND_LOGO_TITLE", league->name.c_str());
    }
    // A null title or subtitle is shown as an empty text.
    VOND_STRING title_upper(title ? title : "");
    title_upper.to_upper();
    VOND_STRING subtitle_upper(subtitle ? subtitle : "");
    subtitle_upper.to_upper();
    piece->set_text_token("TITLE", title ? title : "");
    piece->set_text_token("TITLE_UPPER", title_upper.c_str());
    piece->set_text_token("SUBTITLE", subtitle ? subtitle : "");
    piece->set_text_token("SUBTITLE_UPPER", subtitle_upper.c_str());
    const WORLD *world = loaded_world();
    // Unlike set_date_token this sets the token even without a world, then to an empty text.
    piece->set_token("DATE", world ? get_date_text(DATE_STYLE_MONTH_DAY_YEAR, world->current_date).c_str() : "");
    page->set_token("PAGE_HEADER_HISTORY", piece->get_template_text());
}

// With no league given the current one is used, but unlike the league header this one is still
// written when there is none.
void set_page_header_wide_token(TEMPLATES_ENGINE *page, const char *title, const LEAGUE *league)
{
    TEMPLATES_ENGINE *header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_WIDE);
    if (!page || !header)
        return;
    const char *shown = title ? title : "";
    header->set_text_token("TITLE", shown);
    header->set_text_token("TITLE_UPPER", report_upper_case(shown).c_str());
    set_date_token(header);
    if (!league)
        league = current_league();
    if (league)
        set_league_identity_tokens(header, *league);
    else
        header->set_token("LEAGUE_ABBR", " ");
    page->set_token("PAGE_HEADER_WIDE", header->get_template_text());
}
