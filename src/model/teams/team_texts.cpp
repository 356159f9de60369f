// team_texts.cpp - the lines a team's moves, news and injuries leave in its
// text files, its league's files and its day buffers, and the links those
// lines carry.
#include "model/teams/team.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/file_utilities.h"
#include "utilities/number_text.h"
#include "utilities/news_markup.h"
#include "utilities/string_ring.h"
#include "utilities/txt_file_cache.h"

namespace {

// Text-file kinds of the news text cache.
constexpr int32_t TEXTS_LEAGUE_TRANSACTIONS = 4;
constexpr int32_t TEXTS_LEAGUE_ALL_TRANSACTIONS = 5;
constexpr int32_t LEAGUE_NEWS = 6;
constexpr int32_t LEAGUE_INJURIES = 7;
constexpr int32_t TEAM_TRANSACTIONS = 9;
constexpr int32_t TEAM_ALL_TRANSACTIONS = 10;
constexpr int32_t TEAM_NEWS = 11;
constexpr int32_t TEAM_INJURIES = 12;
constexpr int LINK_RING_SIZE = 3;

// Dated with the world's day when a league is loaded.
void write_line(const char *text, int32_t kind, int32_t owner_id)
{
    if (!app_state.txt_file_cache)
        return;
    const DATABASE *database = app_state.database;
    const CALENDAR_DATE *today = database && database->world ? &database->world->current_date : nullptr;
    app_state.txt_file_cache->add_line_to_txt_file(text, kind, owner_id, today);
}

const LEAGUE *texts_league_of(const TEAM &team)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_league(team.league_id) : nullptr;
}

// A team's anchor with its nickname, kept with the id and names it is made
// of and nothing else: escaping both names and formatting the anchor cost
// more than the rest of a move's line.
struct KEPT_ANCHOR {
    int32_t team_id = 0;
    bool is_made = false;
    std::string name;
    std::string nickname;
    std::string anchor;
};
// By team id, a room for each team of a world of every minor league (some
// 250): a day's moves come from teams all over it, and with fewer rooms a
// fifth of the lines made their anchor again.
constexpr size_t KEPT_ANCHORS = 256;

const std::string &nicknamed_anchor(const TEAM &team)
{
    thread_local KEPT_ANCHOR kept[KEPT_ANCHORS];
    KEPT_ANCHOR &slot = kept[static_cast<uint32_t>(team.team_id) % KEPT_ANCHORS];
    if (!slot.is_made || slot.team_id != team.team_id || slot.name != team.name.c_str()
        || slot.nickname != team.nickname.c_str()) {
        slot.anchor.assign(team.get_html_link(true).c_str());
        slot.team_id = team.team_id;
        slot.name.assign(team.name.c_str());
        slot.nickname.assign(team.nickname.c_str());
        slot.is_made = true;
    }
    return slot.anchor;
}

// The team's anchor with its nickname, ": " and the text, in a room kept
// per thread: a line for every move of every team. Valid until the next
// call; the writes it is handed to make none.
const std::string &league_line(const TEAM &team, const char *text)
{
    const std::string &anchor = nicknamed_anchor(team);
    const size_t text_length = std::strlen(text);
    thread_local std::string line;
    line.clear();
    line.reserve(anchor.size() + 2 + text_length);
    line.append(anchor);
    line.append(": ");
    line.append(text, text_length);
    return line;
}

} // namespace

bool TEAM::add_transaction_line(const char *text, bool major, bool to_league)
{
    const DATABASE *database = app_state.database;
    if (database && database->bulk_operation)
        return false;
    if (text) {
        if (major)
            write_line(text, TEAM_TRANSACTIONS, team_id);
        write_line(text, TEAM_ALL_TRANSACTIONS, team_id);
    }
    const char *line_text = text ? text : "";
    if (major)
        day_transactions_text.append_line(line_text);
    day_all_transactions_text.append_line(line_text);
    if (!to_league)
        return true;
    const std::string &line = league_line(*this, line_text);
    if (const LEAGUE *league = texts_league_of(*this)) {
        day_league_all_transactions_text.append_line(line.c_str());
        if (major) {
            day_league_transactions_text.append_line(line.c_str());
            write_line(line.c_str(), TEXTS_LEAGUE_TRANSACTIONS, league->league_id);
        }
        write_line(line.c_str(), TEXTS_LEAGUE_ALL_TRANSACTIONS, league->league_id);
    }
    return true;
}

bool TEAM::add_transaction_file_line(const char *text)
{
    if (text)
        write_line(text, TEAM_TRANSACTIONS, team_id);
    return true;
}

bool TEAM::add_news_line(const char *text, bool to_league)
{
    if (text)
        write_line(text, TEAM_NEWS, team_id);
    if (to_league && text && text[0] != 0)
        if (const LEAGUE *league = texts_league_of(*this))
            write_line(league_line(*this, text).c_str(), LEAGUE_NEWS, league->league_id);
    return true;
}

bool TEAM::add_injury_line(const char *text)
{
    if (!text)
        return true;
    write_line(text, TEAM_INJURIES, team_id);
    if (const LEAGUE *league = texts_league_of(*this))
        write_line(league_line(*this, text).c_str(), LEAGUE_INJURIES, league->league_id);
    return true;
}

const VOND_STRING &TEAM::get_news_link(bool with_nickname, bool nickname_only) const
{
    static STRING_RING<LINK_RING_SIZE> ring;
    VOND_STRING &link = ring.next();
    std::string label;
    if (nickname_only) {
        label = (nickname.is_empty() ? name : nickname).c_str();
    } else {
        label = name.c_str();
        if (with_nickname && !nickname.is_empty())
            label = label + " " + nickname.c_str();
    }
    link.set("<");
    link.append(make_markup_label(label.c_str()).c_str());
    link.append(":team#");
    link.append_int(team_id);
    link.append(">");
    return link;
}

const VOND_STRING &TEAM::get_news_link_abbr() const
{
    static STRING_RING<LINK_RING_SIZE> ring;
    VOND_STRING &link = ring.next();
    link.set("<");
    link.append(make_markup_label(abbr.c_str()).c_str());
    link.append(":team#");
    link.append_int(team_id);
    link.append(">");
    return link;
}

const char *TEAM::get_html_file_name() const
{
    std::snprintf(shared_url_buffer, SHARED_URL_BUFFER_SIZE, "team_%d.html", static_cast<int>(team_id));
    return shared_url_buffer;
}

// The names are escaped: other managers of an online league choose them,
// and the anchor goes onto the league's pages.
// Written straight into the shared buffer: asked for every move line.
void TEAM::make_html_link(bool with_nickname) const
{
    const bool nicknamed = with_nickname && !nickname.is_empty();
    const char *escaped_name = html_escape_text(name.c_str());
    const char *escaped_nickname = nicknamed ? html_escape_text(nickname.c_str()) : "";
    std::snprintf(shared_url_buffer, SHARED_URL_BUFFER_SIZE, "<a href=\"../teams/team_%d.html\">%s%s%s</a>",
                  static_cast<int>(team_id), escaped_name, nicknamed ? " " : "", escaped_nickname);
}

const VOND_STRING &TEAM::get_html_link(bool with_nickname) const
{
    static STRING_RING<LINK_RING_SIZE> ring;
    VOND_STRING &link = ring.next();
    make_html_link(with_nickname);
    link.set(shared_url_buffer);
    return link;
}
