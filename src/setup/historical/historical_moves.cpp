// historical_moves.cpp - the real moves and lineups of a historical league.
#include "setup/historical/historical_moves.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_log_records.h"
#include "model/links/news_awards.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/composers/player_mail.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "setup/historical/db_entry.h"
#include "setup/historical/historical_folder.h"
#include "ui/game/progress_dialog.h"

namespace {

// Reads a league's real transactions and starting lineups from packed files and carries the
// transactions out on their days. Loading replaces the league's list with the records of its
// historical year and sorts them by day. Applying depends on that order: it finds today's records
// by binary search and hands each one to a MOVE_RUN, which looks up the player, takes him off his
// team, places him with the destination and stores the outcome in the record. On the way, lines
// gather in the teams' lost and received texts, which are sent to the human teams and cleared once
// the day's moves are done.
constexpr int TRANSACTION_PROGRESS_STEP = 100;
// Both steps divide the record count into dialog steps: 2500 transactions give a bar of 25, moved
// at records 1, 101 and so on up to 2401.
constexpr int LINEUP_PROGRESS_STEP = 1000;
// Years must be greater than this, so 1800 itself is refused, and so is the year 0 that an
// unreadable date gives.
constexpr int FIRST_HISTORICAL_YEAR = 1800;
constexpr uint8_t LEAGUE_TRANSACTION_RETIREMENT = 6;

// Ties a code of the data file to a number of HISTORICAL_MOVE_TYPE. The codes stand in upper case
// because the lookup raises its input before comparing.
struct MOVE_CODE {
    const char *code;
    uint8_t type;
};

// Codes are matched whole, so every spelling needs its own entry and several may share a type: "F"
// and "FA" both give 0, while "X", "XM" and "XP" give 6. The numbers must stay in step with the
// enum, since carry_out() switches on them.
constexpr MOVE_CODE MOVE_CODES[] = {
    {"F", 0},   {"FA", 0},  {"FB", 0},  {"FC", 0},  {"FO", 0},  {"VG", 0},  {"FG", 1},  {"P", 2},
    {"L", 2},   {"C", 2},   {"PR", 3},  {"LR", 3},  {"CR", 3},  {"T", 4},   {"TR", 5},  {"X", 6},
    {"XM", 6},  {"XP", 6},  {"R", 7},   {"V", 7},   {"Z", 8},   {"W", 9},   {"WR", 10}, {"D", 11},
    {"DR", 12}, {"J", 13},  {"M", 13},  {"TP", 13}, {"U", 13},  {"WF", 13}, {"MR", 14}, {"XR", 14},
};

// The league must not be null. Its world's own database comes first and the application's is the
// fallback, so the result can still be null and callers test it.
DATABASE *moves_database_of(const LEAGUE *league)
{
    return league->world && league->world->database ? league->world->database : app_state.database;
}

// Orders by year, month and day only: the world's clock plays no part.
int day_order(const CALENDAR_DATE &a, const CALENDAR_DATE &b)
{
    if (a.year != b.year)
        return a.year < b.year ? -1 : 1;
    if (a.month != b.month)
        return a.month < b.month ? -1 : 1;
    if (a.day != b.day)
        return a.day < b.day ? -1 : 1;
    return 0;
}

// The line count of a packed file of the league's historical database
// folder; null when the file does not open or has no count.
std::unique_ptr<DATA_FILE> open_packed_file(const LEAGUE &league, const char *name, int32_t *count)
{
    // On success the file stands just behind the count, at the first record, and the caller closes
    // it. When the count cannot be read, the file is closed here before null is returned.
    FOLDER folder;
    if (!point_at_historical_folder(league.historical_import_path.c_str(), &folder))
        return nullptr;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, BYTE_ORDER_HEADER);
    if (!file)
        return nullptr;
    if (!file->get_int32(count)) {
        file->close();
        return nullptr;
    }
    return file;
}

// Texts are kept short while a whole history is read.
class SMALL_STRINGS {
public:
    // The minimum string size is a global, so it is changed for the life of this object only. The
    // destructor also puts it back when a read loop is left early, and a saved value below 1 comes
    // back as 0.
    SMALL_STRINGS() : saved(default_minimum_string_size) { default_minimum_string_size = 1; }
    ~SMALL_STRINGS() { default_minimum_string_size = saved < 1 ? 0 : saved; }
    // A copy would restore the global a second time, perhaps after someone else had set it, so
    // copying is ruled out.
    SMALL_STRINGS(const SMALL_STRINGS &) = delete;
    SMALL_STRINGS &operator=(const SMALL_STRINGS &) = delete;

private:
    int32_t saved;
};

// Each placeholder's first place takes its text; the texts put in are never
// searched again.
std::string fill_once(const char *pattern, const char *player, const char *t1, const char *t2)
{
    // The flags make each placeholder work once: a second "%p" in a pattern would be copied as it
    // stands. A null text counts as empty.
    struct TOKEN {
        const char *name;
        const char *text;
        bool used;
    } tokens[] = {{"%p", player, false}, {"%t1", t1, false}, {"%t2", t2, false}};
    std::string out;
    // Only the pattern is scanned and the inserted text goes straight to the output, so a team
    // reference that happened to contain "%p" would stay as it is. "Was traded by %t1 to %t2" with
    // BOS and NYA gives "Was traded by BOS to NYA".
    for (const char *p = pattern; *p;) {
        bool replaced = false;
        for (TOKEN &token : tokens) {
            const size_t size = std::strlen(token.name);
            if (!token.used && std::strncmp(p, token.name, size) == 0) {
                out += token.text ? token.text : "";
                token.used = true;
                p += size;
                replaced = true;
                break;
            }
        }
        // No placeholder starts here, so one character is copied. This also moves the scan past a
        // lone percent sign.
        if (!replaced)
            out += *p++;
    }
    return out;
}

// Carries out one record and is then thrown away. It owns none of its pointers. carry_out() sets
// the player and his current team before it calls any other method, and the line writers use the
// player without a null test.
class MOVE_RUN {
public:
    MOVE_RUN(LEAGUE *league_in, DATABASE *database_in, LEAGUE_HISTORICAL_TRANSACTION *record_in)
        : league(league_in), database(database_in), record(record_in)
    {
    }

    void carry_out();

private:
    TEAM *find_destination() const;
    bool already_with_destination() const;
    // The giving team's line into its file and lost players; t1 is to_team.
    void giving_line(TEAM *team, const char *pattern) const;
    // The receiving team's line into its file and received players; t1 is
    // from_team.
    void receiving_line(TEAM *team, const char *pattern, bool file_only) const;
    void history(const char *pattern, const char *t1, const char *t2) const;
    void release_from_current(const char *team_line, const char *history_line, bool releasing_abbr);

    void signing();
    void release();
    void returning();
    void move();

    LEAGUE *league;
    DATABASE *database;
    LEAGUE_HISTORICAL_TRANSACTION *record;
    PLAYER *player = nullptr;
    TEAM *current = nullptr;
};

// Tries the reference as a historical team id in this league, then as an abbreviation, then as a
// historical franchise id, and takes the first hit. The order matters when one text fits different
// teams. An empty reference gives null, which the callers record as a missing destination.
TEAM *MOVE_RUN::find_destination() const
{
    const char *text = record->to_team_ref.c_str();
    if (!text || !*text)
        return nullptr;
    if (TEAM *team = database->find_team_by_historical_id(text, league->league_id, false))
        return team;
    if (TEAM *team = database->find_team_by_abbr(text))
        return team;
    return database->find_team_by_historical_franchise_id(text, league->league_id, false);
}

// Only the historical id lookup counts here; abbreviation and franchise id are not tried. A player
// without a team is never already there. The callers test this before they release him, since
// otherwise he would leave and rejoin the same team and both files would gain lines.
bool MOVE_RUN::already_with_destination() const
{
    const char *text = record->to_team_ref.c_str();
    return current && text && *text && database->find_team_by_historical_id(text, league->league_id, false) == current;
}

// Writes the same line twice: into the team's transaction file and, with a line break, into the
// text that apply_historical_transactions() later sends. The team named is the record's reference
// as read, not the name of a team found by it.
void MOVE_RUN::giving_line(TEAM *team, const char *pattern) const
{
    const std::string line = fill_once(pattern, player->get_link_tag().c_str(), record->to_team_ref.c_str(), "");
    team->add_transaction_file_line(line.c_str());
    team->players_lost_text.append(line.c_str());
    team->players_lost_text.append("\n");
}

void MOVE_RUN::receiving_line(TEAM *team, const char *pattern, bool file_only) const
{
    const std::string line = fill_once(pattern, player->get_link_tag().c_str(), record->from_team_ref.c_str(), "");
    team->add_transaction_file_line(line.c_str());
    // Signings stop here, so they reach the team's transaction file but not the message about
    // received players.
    if (file_only)
        return;
    team->players_received_text.append(line.c_str());
    team->players_received_text.append("\n");
}

// The entry belongs to the player himself, so the patterns used here carry no "%p" and its text is
// passed as empty.
void MOVE_RUN::history(const char *pattern, const char *t1, const char *t2) const
{
    player->add_history_entry(fill_once(pattern, "", t1, t2).c_str(), HISTORY_GENERAL);
}

// Does nothing for a player without a team, so neither a team line nor a history line is written
// then. A null history line skips the player's entry, which returns and trades use because they
// write one entry of their own after he has arrived.
void MOVE_RUN::release_from_current(const char *team_line, const char *history_line, bool releasing_abbr)
{
    if (!current)
        return;
    // The abbreviation is copied before the release, and a null text becomes an empty one.
    const std::string abbr = current->abbr.c_str() ? current->abbr.c_str() : "";
    current->release_player(player, true, false);
    giving_line(current, team_line);
    // Both texts fill "%t2" or nothing at all, depending on the pattern. A release names the team
    // he really left by its abbreviation; "Was granted free agency." in a signing has no
    // placeholder to fill.
    if (history_line)
        history(history_line, record->from_team_ref.c_str(),
                releasing_abbr ? abbr.c_str() : record->to_team_ref.c_str());
}

void MOVE_RUN::signing()
{
    if (already_with_destination()) {
        record->applied = HISTORICAL_RESULT_OK;
        return;
    }
    // A player still under contract elsewhere is let go first, with his own free agency line,
    // because the signing below takes him as a free agent.
    release_from_current("Lost %p to free agency.", "Was granted free agency.", false);
    player->make_free_agent();
    // The destination is looked up only after the release. When it is not found, or when the
    // signing fails, the player stays a free agent and the record tells which of the two happened.
    TEAM *destination = find_destination();
    if (!destination) {
        record->applied = HISTORICAL_RESULT_NO_DESTINATION;
        return;
    }
    if (!destination->sign_free_agent(player, nullptr, 0, false, false, true, false)) {
        record->applied = HISTORICAL_RESULT_FAILED;
        return;
    }
    record->applied = HISTORICAL_RESULT_OK;
    receiving_line(destination, "Signed free agent %p.", true);
    history("Was signed by %t1", record->to_team_ref.c_str(), "");
}

// Serves three kinds that share the same steps and differ in their texts; whatever is neither a
// granted free agency nor a release is worded as a retirement. The record's teams are not used to
// find anybody: he leaves the team he is on now.
void MOVE_RUN::release()
{
    const uint8_t type = record->kind;
    const char *team_line = type == HISTORICAL_MOVE_GRANTED_FREE_AGENCY ? "Lost %p to free agency."
                          : type == HISTORICAL_MOVE_RELEASED            ? "Released %p."
                                                                        : "%p decided to retire.";
    const char *history_line = type == HISTORICAL_MOVE_GRANTED_FREE_AGENCY ? "Was granted free agency by %t2."
                             : type == HISTORICAL_MOVE_RELEASED            ? "Was released by %t2."
                                                                           : "Retired from professional baseball.";
    release_from_current(team_line, history_line, true);
    // A player who had no team to leave also counts as done.
    record->applied = HISTORICAL_RESULT_OK;
    // Retirement passes through free agency too, so he is off every roster before the retired flag
    // is set below.
    player->make_free_agent();
    if (type != HISTORICAL_MOVE_RETIRED)
        return;
    const int16_t year = league->world->current_date.year;
    player->retired = 1;
    player->retirement_year = year;
    // Only a league without a waiting period inducts at once, and only when it finds him worthy.
    // With one or more years set, nothing is decided about him here.
    if (league->hof_waiting_years == 0 && league->is_hall_of_fame_worthy(player)) {
        news_awards_link.send_hall_of_fame_message(player, league);
        player->induct_into_hall_of_fame(year);
        player->add_history_entry("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
    }
    league->add_transaction(player->player_id, 0, LEAGUE_TRANSACTION_RETIREMENT, 0, "");
}

// The undoing of an earlier move follows the path of move(), but with fixed texts. As there, he
// becomes a free agent before the destination is looked up, so a missing or refusing team leaves
// him without one.
void MOVE_RUN::returning()
{
    if (already_with_destination()) {
        record->applied = HISTORICAL_RESULT_OK;
        return;
    }
    release_from_current("Returned %p to %t1", nullptr, false);
    player->make_free_agent();
    TEAM *destination = find_destination();
    if (!destination) {
        record->applied = HISTORICAL_RESULT_NO_DESTINATION;
        return;
    }
    if (!destination->add_player(player)) {
        record->applied = HISTORICAL_RESULT_FAILED;
        return;
    }
    record->applied = HISTORICAL_RESULT_OK;
    receiving_line(destination, "Received %p from %t1.", false);
    // The placeholders name from and to in that order: a record from BOS to NYA reads "Was
    // returned to NYA by BOS".
    history("Was returned to %t2 by %t1", record->from_team_ref.c_str(), record->to_team_ref.c_str());
}

void MOVE_RUN::move()
{
    // One row holds the three wordings of a kind. In the lost line "%t1" is the receiving team, in
    // the received line it is the giving team, and in the history line "%t1" gives and "%t2"
    // receives.
    struct MOVE_TEXTS {
        uint8_t type;
        const char *lost;
        const char *received;
        const char *history;
    };
    static constexpr MOVE_TEXTS TEXTS[] = {
        {HISTORICAL_MOVE_UNKNOWN, "Sent %p to %t1.", "Obtained %p from %t1.", "Was obtained by %t2 from %t1"},
        {HISTORICAL_MOVE_OBTAINED, "Sold %p to %t1.", "Purchased %p from %t1.", "Was purchased by %t2 from %t1"},
        {HISTORICAL_MOVE_TRADE, "Traded %p to %t1.", "Received %p from %t1 via trade.", "Was traded by %t1 to %t2"},
        {HISTORICAL_MOVE_WAIVER_PICK, "Lost %p to %t1 via waivers.", "Received %p from %t1 via waiver pick.",
         "Picked off waivers by %t2 from %t1"},
        {HISTORICAL_MOVE_EXPANSION_PICK, "Lost %p to %t1 in expansion draft.", "Picked %p from %t1 in expansion draft.",
         "Drafted by %t2 in expansion draft from %t1"},
        {HISTORICAL_MOVE_RULE_5_PICK, "Lost %p to %t1 in Rule-5 draft.", "Picked %p from %t1 in Rule-5 draft.",
         "Drafted by %t2 in Rule-5 draft from %t1"},
    };
    // The first row, for an unknown move, is the default. A kind added to the switch in
    // carry_out() without a row here would be worded as "Sent" and "Obtained".
    const MOVE_TEXTS *texts = &TEXTS[0];
    for (const MOVE_TEXTS &entry : TEXTS)
        if (entry.type == record->kind)
            texts = &entry;
    if (already_with_destination()) {
        record->applied = HISTORICAL_RESULT_OK;
        return;
    }
    // No history line is passed because the one entry for the whole move is written at the end,
    // after the new team has taken him.
    release_from_current(texts->lost, nullptr, false);
    player->make_free_agent();
    TEAM *destination = find_destination();
    if (!destination) {
        record->applied = HISTORICAL_RESULT_NO_DESTINATION;
        return;
    }
    if (!destination->add_player(player)) {
        record->applied = HISTORICAL_RESULT_FAILED;
        return;
    }
    record->applied = HISTORICAL_RESULT_OK;
    receiving_line(destination, texts->received, false);
    history(texts->history, record->from_team_ref.c_str(), record->to_team_ref.c_str());
    // Set only after the new team has accepted him; the earlier returns leave the flag as it was.
    if (record->kind == HISTORICAL_MOVE_RULE_5_PICK)
        player->must_be_active = 1;
}

// Checks the player, then picks the handler by kind. A player who is not found or is deleted
// leaves the record's outcome untouched, while a retired one is marked as such. The retired test
// comes first, so it decides for a player who is both.
void MOVE_RUN::carry_out()
{
    const char *id = record->player_ref.c_str();
    player = id && *id ? database->find_player_by_historical_id(id) : nullptr;
    if (!player)
        return;
    if (player->retired) {
        record->applied = HISTORICAL_RESULT_RETIRED;
        return;
    }
    if (player->deleted)
        return;
    // Team ids start above 0; anything else means he has no team, and the handlers then skip the
    // release.
    current = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    switch (record->kind) {
    case HISTORICAL_MOVE_SIGNING:
        signing();
        break;
    case HISTORICAL_MOVE_GRANTED_FREE_AGENCY:
    case HISTORICAL_MOVE_RELEASED:
    case HISTORICAL_MOVE_RETIRED:
        release();
        break;
    case HISTORICAL_MOVE_RETURNED:
    case HISTORICAL_MOVE_TRADE_RETURNED:
    case HISTORICAL_MOVE_RETURNED_WAIVER_PICK:
    case HISTORICAL_MOVE_RETURNED_RULE_5_PICK:
    case HISTORICAL_MOVE_UNKNOWN_RETURN:
        returning();
        break;
    case HISTORICAL_MOVE_OBTAINED:
    case HISTORICAL_MOVE_TRADE:
    case HISTORICAL_MOVE_EXPANSION_PICK:
    case HISTORICAL_MOVE_WAIVER_PICK:
    case HISTORICAL_MOVE_RULE_5_PICK:
    case HISTORICAL_MOVE_UNKNOWN:
        move();
        break;
    // A kind outside the list changes nothing, not even the outcome.
    default:
        break;
    }
}

bool is_kept_year(const CALENDAR_DATE &date, const LEAGUE &league)
{
    return date.year > FIRST_HISTORICAL_YEAR && date.year == league.historical_year;
}

}   // namespace

// Only the letters a to z are raised, and the whole text must match: "fa" becomes "FA" and gives
// 0, while "FA " with a trailing blank gives -1.
int historical_move_type(const char *code)
{
    if (!code || !*code)
        return -1;
    std::string upper(code);
    for (char &c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const MOVE_CODE &entry : MOVE_CODES)
        if (upper == entry.code)
            return entry.type;
    return -1;
}

// The texts stand in the order of HISTORICAL_MOVE_TYPE, since the type is the index. Types 13 and
// 14 share one text.
const char *historical_move_type_text(int type)
{
    static constexpr const char *TEXTS[] = {
        "Free Agent Signing", "Granted Free Agency",  "Obtained",          "Returned",
        "Trade",              "Trade Returned",       "Expansion Draft Pick", "Released",
        "Retired",            "Waiver Pick",          "Returned Waiver Pick", "Rule 5 Draft Pick",
        "Returned Rule 5 Pick", "Unknown",            "Unknown",
    };
    return type >= 0 && type < static_cast<int>(std::size(TEXTS)) ? TEXTS[type] : "";
}

// Indexed by HISTORICAL_MOVE_RESULT, so a new result needs its text at the same place. The first
// entry is empty, which makes a move not yet done show nothing.
const char *historical_move_result_text(int result)
{
    static constexpr const char *TEXTS[] = {
        "",         "Executed OK", "Player not found", "Error destination team", "Error original team",
        "Error with execution", "Player already retired",
    };
    return result >= 0 && result < static_cast<int>(std::size(TEXTS)) ? TEXTS[result] : "";
}

CALENDAR_DATE read_historical_date(const char *text)
{
    // Parts that are missing stay 0. A text without any slash fills only the month, so "1975" ends
    // as month 0, day 0 and year 0, and is_kept_year() then turns it away.
    int32_t parts[3] = {0, 0, 0};
    const char *p = text ? text : "";
    for (int token = 0; token < 3; ++token) {
        parts[token] = leading_number(p);
        const char *slash = std::strchr(p, '/');
        if (!slash)
            break;
        p = slash + 1;
    }
    CALENDAR_DATE date;
    const int32_t month = parts[0] >= 1 && parts[0] <= 12 ? parts[0] : 0;
    // The range is checked before the value is narrowed to 16 bits; 40000 becomes 0 instead of
    // wrapping to a negative year.
    const int32_t year = parts[2] < 0 || parts[2] > INT16_MAX ? 0 : parts[2];
    // Without a month no day can be checked, so none is kept.
    const int32_t day = month != 0 && parts[1] >= 1
                                && parts[1] <= get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month))
                          ? parts[1]
                          : 0;
    date.month = static_cast<int8_t>(month);
    date.year = static_cast<int16_t>(year);
    date.day = static_cast<int8_t>(day);
    return date;
}

void clear_historical_transactions(LEAGUE *league)
{
    if (league)
        league->historical_transactions.clear();
}

void clear_historical_lineups(LEAGUE *league)
{
    if (league)
        league->historical_lineups.clear();
}

void load_historical_transactions(LEAGUE *league, bool from_start)
{
    if (!league)
        return;
    // The old list goes before anything can fail, so a missing folder or file leaves the league
    // with an empty list and not with last year's moves.
    clear_historical_transactions(league);
    DATABASE *database = moves_database_of(league);
    if (!database || !league->world)
        return;
    int32_t count = 0;
    std::unique_ptr<DATA_FILE> file = open_packed_file(*league, HISTORICAL_TRANSACTIONS_FILE, &count);
    if (!file)
        return;
    // A negative count gives a bar of length 0, and the read loop below does not run.
    open_progress_bar_dialog("Please wait...", "Loading Transactions Database",
                             std::max(count, 0) / TRANSACTION_PROGRESS_STEP);
    {
        // The braces end the short-string setting before the dialog is closed and the moves are
        // applied.
        const SMALL_STRINGS small_strings;
        const CALENDAR_DATE &today = league->world->current_date;
        for (int32_t i = 0; i < count; ++i) {
            DB_ENTRY entry;
            // A failed read ends the loop but not the load: the records taken so far are kept and
            // sorted.
            if (!entry.get_from_data_device(file.get()))
                break;
            if (i % TRANSACTION_PROGRESS_STEP == 1)
                step_progress_bar_dialog();
            CALENDAR_DATE date = read_historical_date(entry.get_field(1));
            // Today's moves stay in, because without from_start they are applied right after
            // loading. Lineups differ here and begin with tomorrow.
            if (!is_kept_year(date, *league) || day_order(date, today) < 0
                || (from_start && day_order(date, league->start_date) < 0))
                continue;
            const int type = historical_move_type(entry.get_field(2));
            if (type < 0)
                continue;
            // Expansion picks all move to November 1. The filters above have already judged the
            // date in the file, and the sort below sees the new one.
            if (type == HISTORICAL_MOVE_EXPANSION_PICK) {
                date.month = 11;
                date.day = 1;
            }
            // A line without a player id names nobody.
            const char *player_id = db_field_text(entry, 0);
            // A move whose player is not in the database now is dropped for good. carry_out()
            // looks him up again, since the record keeps his id and not a pointer.
            if (!*player_id || !database->find_player_by_historical_id(player_id))
                continue;
            auto record = std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>();
            record->date = date;
            record->kind = static_cast<uint8_t>(type);
            record->player_ref.set(player_id);
            record->from_team_ref.set(db_field_text(entry, 3));
            record->to_team_ref.set(db_field_text(entry, 4));
            league->historical_transactions.add(std::move(record));
        }
        file->close();
        // apply_historical_transactions() searches this list by halves, so it must be in day order
        // before that is called.
        league->historical_transactions.sort(
            [](const LEAGUE_HISTORICAL_TRANSACTION *a, const LEAGUE_HISTORICAL_TRANSACTION *b) {
                return day_order(a->date, b->date);
            });
    }
    close_progress_bar_dialog();
    if (!from_start)
        apply_historical_transactions(league);
}

void apply_historical_transactions(LEAGUE *league)
{
    DATABASE *database = league ? moves_database_of(league) : nullptr;
    if (!database || !league->world)
        return;
    const CALENDAR_DATE today = league->world->current_date;
    OWNED_PTRARRAY<LEAGUE_HISTORICAL_TRANSACTION> &list = league->historical_transactions;
    // The list is sorted by day: today's moves are one run of it.
    int32_t low = 0;
    // Finds the first record not before today. With dates 4/1, 4/3, 4/3, 4/5 and today 4/3, the
    // range shrinks from 0..4 to 0..2, 0..1 and 1..1, so the loop below carries out records 1 and
    // 2 and stops at 4/5. An empty list skips both loops.
    int32_t high = list.count();
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        if (day_order(list.get(middle)->date, today) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    for (int32_t i = low; i < list.count() && day_order(list.get(i)->date, today) == 0; ++i)
        MOVE_RUN(league, database, list.get(i)).carry_out();

    // Comes after all of the day's moves, so that a team gets one message for the day instead of
    // one for each player.
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t t = 0; t < teams.count(); ++t) {
        TEAM *team = teams.get_as<TEAM>(t);
        if (!team || !team->human_team || (team->players_lost_text.is_empty() && team->players_received_text.is_empty()))
            continue;
        send_historical_transaction_message(team);
        // Cleared after sending, since the line writers only append and the next message would
        // repeat these lines.
        team->players_lost_text.clear();
        team->players_received_text.clear();
    }
}

void load_historical_lineups(LEAGUE *league)
{
    if (!league)
        return;
    clear_historical_lineups(league);
    if (!league->world)
        return;
    int32_t count = 0;
    std::unique_ptr<DATA_FILE> file = open_packed_file(*league, HISTORICAL_LINEUPS_FILE, &count);
    if (!file)
        return;
    open_progress_bar_dialog("Please wait...", "Loading Lineups Database", std::max(count, 0) / LINEUP_PROGRESS_STEP);
    {
        const SMALL_STRINGS small_strings;
        const CALENDAR_DATE &today = league->world->current_date;
        // Holds the number to what a byte can store: 300 becomes 255 and a negative number 0,
        // where a plain cast would wrap.
        auto byte_of = [](const DB_ENTRY &entry, int32_t n) {
            return static_cast<uint8_t>(std::clamp(leading_number(entry.get_field(n)), 0, 255));
        };
        for (int32_t i = 0; i < count; ++i) {
            DB_ENTRY entry;
            if (!entry.get_from_data_device(file.get()))
                break;
            if (i % LINEUP_PROGRESS_STEP == 1)
                step_progress_bar_dialog();
            const CALENDAR_DATE date = read_historical_date(entry.get_field(0));
            // Strictly after today, so a load in mid-season leaves out the lineups of the day
            // itself.
            if (!is_kept_year(date, *league) || day_order(date, today) <= 0)
                continue;
            auto record = std::make_unique<LEAGUE_HISTORICAL_LINEUP>();
            record->date = date;
            record->game_number = byte_of(entry, 1);
            // The engine reads b as the away team and c as the home team,
            // the first lineup as the away side's.
            record->lineup_ref_b.set(db_field_text(entry, 2));
            record->lineup_ref_c.set(db_field_text(entry, 3));
            record->lineup_ref_a.set(db_field_text(entry, 4));
            record->lineup_ref_d.set(db_field_text(entry, 5));
            // The fields alternate between player and position. Slot 0 reads 6 and 7 for the first
            // lineup and 24 and 25 for the second; slot 1 reads 8, 9, 26 and 27. The first block
            // has room for nine pairs before field 24 begins.
            for (int slot = 0; slot < HISTORICAL_LINEUP_SLOTS; ++slot) {
                record->first_lineup[slot].player_ref.set(db_field_text(entry, 6 + 2 * slot));
                record->first_lineup[slot].position = byte_of(entry, 7 + 2 * slot);
                record->second_lineup[slot].player_ref.set(db_field_text(entry, 24 + 2 * slot));
                record->second_lineup[slot].position = byte_of(entry, 25 + 2 * slot);
            }
            league->historical_lineups.add(std::move(record));
        }
        file->close();
        league->historical_lineups.sort([](const LEAGUE_HISTORICAL_LINEUP *a, const LEAGUE_HISTORICAL_LINEUP *b) {
            return day_order(a->date, b->date);
        });
    }
    close_progress_bar_dialog();
}
