// game_log_page.cpp - the game log page of a game's text log.
#include "reports/engine/game_log_page.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/txt_file_cache.h"

namespace {

// The engine's logs are a few tens of kilobytes; anything beyond is no log.
constexpr int32_t GAME_LOG_FILE_LIMIT = 16 * 1024 * 1024;
// In "[%B]\t" the kind letter is at index 2 and the tab at index 4, so the text starts at index 5.
constexpr size_t PREFIX_LENGTH = 5;

// The result is a view into the caller's characters and must not outlive them. Text of nothing but
// blanks gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The engine's log marks its texts up (player links, bold results) as the
// live screen shows them; the page shows them as text, so the marks go as
// they do on that screen: "<" up to the next ">", a "<" never closed stays.
std::string without_tags(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('<', at);
        // The search for ">" starts at the "<" just found, so a ">" standing before it stays as
        // text. In "a<b>c" open is 1 and close is 3: "a" is kept and the scan goes on at 4 with
        // "c".
        const size_t close = open == std::string_view::npos ? std::string_view::npos : text.find('>', open);
        // Covers both ends of the scan: no further "<", or one without a ">" after it. The rest is
        // then copied as it is.
        if (close == std::string_view::npos) {
            plain.append(text.substr(at));
            break;
        }
        plain.append(text.substr(at, open - at));
        at = close + 1;
    }
    return plain;
}

// Names for the page: the name and, when there is one, the nickname.
std::string game_log_name_with_nickname(const TEAM *team)
{
    // A null team gives an empty name, so a page title can still be put together when a team is
    // not found.
    if (!team)
        return "";
    std::string name = team->name.c_str();
    if (!team->nickname.is_empty())
        name += std::string(" ") + team->nickname.c_str();
    return name;
}

// Fails when the file cannot be opened, its size is outside the limit or the read comes up short.
// An empty file is a success with empty text.
bool read_log(const FOLDER &folder, const std::string &name, std::string *text)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t length = file->size();
    // The size is checked before the resize: a negative length cast to size_t would ask for an
    // enormous string.
    bool read = length >= 0 && length <= GAME_LOG_FILE_LIMIT;
    if (read) {
        text->resize(static_cast<size_t>(length));
        read = length == 0 || file->read(text->data(), length) == length;
    }
    // Reached on success and on failure alike, so an opened log is closed either way.
    close_data_file(file);
    return read;
}

// Sets a pair of tokens from one value: "TITLE" gets the text and "TITLE_UPPER" the same text in
// upper case.
void put_with_upper(TEMPLATES_ENGINE *piece, const char *token, const std::string &value)
{
    piece->set_text_token(token, value.c_str());
    piece->set_text_token((std::string(token) + "_UPPER").c_str(), report_upper_case(value.c_str()).c_str());
}

// Fills the start piece but writes nothing; write_page_start does that afterwards. Without a
// database both teams are null and their names empty, while the ids still come from the game.
void set_page_start(TEMPLATES_ENGINE *start, const LEAGUE &league, const SCHEDULED_GAME &game)
{
    const DATABASE *database = get_loaded_database();
    const TEAM *home = database ? database->get_team(game.home_team) : nullptr;
    const TEAM *away = database ? database->get_team(game.away_team) : nullptr;
    CALENDAR_DATE date;
    date.set_date(CALENDAR_MONTH(game.month), CALENDAR_YEAR(game.year), CALENDAR_DAY(game.day));
    const std::string title = game_log_name_with_nickname(home) + " vs " + game_log_name_with_nickname(away);

    start->set_token("LEAGUE_BG_COLOR", report_colour_text(league.get_background_color()).c_str());
    start->set_token("LEAGUE_FG_COLOR", report_colour_text(league.get_text_color()).c_str());
    put_with_upper(start, "LEAGUE_NAME", league.name.c_str());
    start->set_token("TEAM_ID1", std::to_string(game.home_team).c_str());
    put_with_upper(start, "TEAM_NAME1", game_log_name_with_nickname(home));
    start->set_token("TEAM_ID2", std::to_string(game.away_team).c_str());
    put_with_upper(start, "TEAM_NAME2", game_log_name_with_nickname(away));
    put_with_upper(start, "TITLE", title);
    const std::string long_date = get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, date).c_str();
    put_with_upper(start, "DATE", long_date);

    // The wide header is a template of its own: its tokens are filled first, then its finished
    // text becomes one token of the page start. If it cannot be loaded the page goes on without
    // it.
    if (TEMPLATES_ENGINE *header = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_HEADER_WIDE)) {
        set_league_identity_tokens(header, league);
        put_with_upper(header, "TITLE", title);
        header->set_text_token("DATE", get_date_text(DATE_STYLE_MONTH_DAY_YEAR, date).c_str());
        start->set_token("PAGE_HEADER_WIDE", header->get_template_text());
    }
}

// The page start written; the All-Star teams have no team pages to link.
bool write_page_start(TEMPLATES_ENGINE &start, const SCHEDULED_GAME &game, DATA_FILE *file)
{
    const DATABASE *database = app_state.database;
    // Works on a copy of the finished text, since links can be taken out only once the team ids
    // have been filled in.
    std::string text = start.get_template_text();
    bool changed = false;
    for (int32_t team_id : {game.home_team, game.away_team}) {
        const TEAM *team = database ? database->get_team(team_id) : nullptr;
        if (team && team->allstar_team) {
            drop_links_to(&text, "../teams/team_" + std::to_string(team_id) + ".html");
            changed = true;
        }
    }
    // With no All-Star team the template writes itself; otherwise the altered copy has to be
    // written here, from offset 0.
    if (!changed)
        return start.write_template(file);
    const auto length = static_cast<int32_t>(text.size());
    return file->seek(0, true) && file->write(text.data(), length) == length;
}

// Creating this struct fetches the five templates. Any pointer may be null, so make_game_log_page
// tests them all before use. The struct frees nothing; release_page_templates is called when the
// page is done.
struct LOG_PIECES {
    TEMPLATES_ENGINE *start = get_template("game_log_page_start.tpl");
    TEMPLATES_ENGINE *title = get_template("game_log_line_title.tpl");
    TEMPLATES_ENGINE *normal = get_template("game_log_line_normal.tpl");
    TEMPLATES_ENGINE *footer = get_template("game_log_line_footer.tpl");
    TEMPLATES_ENGINE *end = get_template("game_log_page_end.tpl");
};

bool write_entry(const LOG_PIECES &pieces, const GAME_LOG_ENTRY &entry, DATA_FILE *file)
{
    TEMPLATES_ENGINE *piece = entry.kind == GAME_LOG_ENTRY::TITLE ? pieces.title
                            : entry.kind == GAME_LOG_ENTRY::FOOTER ? pieces.footer
                                                                   : pieces.normal;
    // One template serves all entries of its kind. Without this reset a play without title or
    // stripe would show the TITLE or CLASS of the play before it.
    piece->clear_token_values();
    switch (entry.kind) {
    case GAME_LOG_ENTRY::TITLE:
        piece->set_text_token("TITLE1", entry.title.c_str());
        piece->set_text_token("TITLE2", entry.title2.c_str());
        break;
    case GAME_LOG_ENTRY::FOOTER:
        piece->set_text_token("TEXT", entry.text.c_str());
        break;
    case GAME_LOG_ENTRY::PLAY: {
        if (!entry.title.empty())
            piece->set_text_token("TITLE", entry.title.c_str());
        if (entry.striped)
            piece->set_token("CLASS", "g");
        // Each continuation line is text; only the joins are markup.
        std::string text;
        for (const std::string &line : entry.lines) {
            // The test is on the text so far, not on the line number: "a", "", "b" give
            // "a<br><br>b", but an empty first line leaves no break before the second.
            if (!text.empty())
                text += "<br>";
            VOND_STRING part(line.c_str());
            part.escape_html();
            text += part.c_str();
        }
        if (!text.empty())
            piece->set_token("TEXT", text.c_str());
        break;
    }
    }
    return piece->write_template(file);
}

}   // namespace

// Continuation lines are collected until a play, title, footer or the end of the log shows that
// their play is complete; flush then hands them over.
std::vector<GAME_LOG_ENTRY> parse_game_log(std::string_view log)
{
    std::vector<GAME_LOG_ENTRY> entries;
    bool pending_play = false;   // the last entry is a play still taking text
    std::vector<std::string> pending_text;
    bool stripe = true;
    // Gives the collected lines to the open play, or to a new untitled one if none is open, as
    // after a title. It must run before another entry is pushed, because it writes to
    // entries.back().
    const auto flush = [&] {
        if (!pending_text.empty()) {
            if (!pending_play)
                entries.push_back(GAME_LOG_ENTRY{});
            entries.back().lines = std::move(pending_text);
            // A moved-from vector has no guaranteed content, so it is cleared before it collects
            // again.
            pending_text.clear();
        }
        pending_play = false;
    };
    while (!log.empty()) {
        const size_t end = log.find('\n');
        std::string_view line = log.substr(0, end);
        // A last line without a line break gives npos; taking off all that is left then ends the
        // loop.
        log.remove_prefix(end == std::string_view::npos ? log.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The length test comes first and makes the two indexed reads of the prefix valid. A bare
        // "[%N]\t" has five characters and is skipped.
        if (line.size() <= PREFIX_LENGTH || line[PREFIX_LENGTH - 1] != '\t')
            continue;
        const char kind = line[2];
        const std::string plain = without_tags(line.substr(PREFIX_LENGTH));
        // This view points into plain, which lives for one pass of the loop; the entries take
        // copies.
        const std::string_view text = plain;
        switch (kind) {
        case 'N':
            pending_text.emplace_back(text);
            break;
        case 'B': {
            flush();
            GAME_LOG_ENTRY play;
            play.title = text;
            play.striped = stripe;
            // Titled plays alternate, and a title sets the stripe back, so the first titled play
            // of an inning is striped. Untitled plays neither take a stripe nor switch it.
            stripe = !stripe;
            entries.push_back(std::move(play));
            pending_play = true;
            break;
        }
        case 'T': {
            flush();
            GAME_LOG_ENTRY title;
            title.kind = GAME_LOG_ENTRY::TITLE;
            // Starting at 1 keeps a leading "-" from counting as the separator. "Top 1st - Home
            // batting" gives "TOP 1ST" and "Home batting"; without a dash the title entry is still
            // added, with both parts empty.
            const size_t dash = text.find('-', 1);
            if (dash != std::string_view::npos) {
                title.title = report_upper_case(std::string(trimmed(text.substr(0, dash))).c_str());
                title.title2 = trimmed(text.substr(dash + 1));
            }
            entries.push_back(std::move(title));
            stripe = true;
            break;
        }
        case 'F': {
            flush();
            GAME_LOG_ENTRY footer;
            footer.kind = GAME_LOG_ENTRY::FOOTER;
            footer.text = text;
            entries.push_back(std::move(footer));
            break;
        }
        // An unknown kind does not flush, so continuation lines after it still join the play
        // before it.
        default:
            break;
        }
    }
    // The last play may have no further entry after it to hand its lines over.
    flush();
    return entries;
}

std::string make_game_log_page(int32_t game_id)
{
    // The cache is flushed before the log is opened, so that the read below sees the file's latest
    // text.
    if (app_state.txt_file_cache)
        app_state.txt_file_cache->flush_txt_file_cache();
    const DATABASE *database = get_loaded_database();
    const FOLDER *folder = database ? database->game_logs_folder.get() : nullptr;
    const std::string id = std::to_string(game_id);
    std::string log;
    // The log is read before the game is looked up, so a missing log gives "" whether or not the
    // game still exists.
    if (!folder || !read_log(*folder, "log_" + id + ".txt", &log))
        return "";
    const std::string page_name = "log_" + id + ".html";
    const SCHEDULED_GAME *game = database->get_scheduled_game(game_id);
    const LEAGUE *league = nullptr;
    // A negative league id on the game stands for the current league.
    if (game && !game->deleted)
        league = database->get_league(game->league_id < 0 ? app_state.current_league_id : game->league_id);
    if (!league)
        return page_name;

    // Created after the early returns, so each path that fetches templates also reaches
    // release_page_templates below.
    LOG_PIECES pieces;
    bool written = false;
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(page_name.c_str(), *folder);
    if (file && pieces.start && pieces.title && pieces.normal && pieces.footer && pieces.end) {
        set_head_bits_token(pieces.start);
        set_page_start(pieces.start, *league, *game);
        written = write_page_start(*pieces.start, *game, file.get());
        // The write stands to the left of "&&", so one failure does not stop the later entries,
        // yet written stays false once it is false.
        for (const GAME_LOG_ENTRY &entry : parse_game_log(log))
            written = write_entry(pieces, entry, file.get()) && written;
        if (TEMPLATES_ENGINE *footer = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER))
            pieces.end->set_token("PAGE_FOOTER", footer->get_template_text());
        if (TEMPLATES_ENGINE *bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE)) {
            bottom->set_text_token("VERSION", get_report_version_text().c_str());
            pieces.end->set_token("PAGE_BOTTOM_LINE", bottom->get_template_text());
        }
        written = pieces.end->write_template(file.get()) && written;
    }
    // The file may be open although a template is missing, so it is closed outside the block
    // above. A failed close counts as a failed page.
    if (file)
        written = close_data_file(file) && written;
    release_page_templates();
    return written ? page_name : "";
}

bool make_game_log_page_for_upload(int32_t game_id)
{
    return !make_game_log_page(game_id).empty();
}
