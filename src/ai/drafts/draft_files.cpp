// draft_files.cpp - the draft's order and pool files out, the filled-in
// order back in as picks.
#include "ai/drafts/draft_files.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ai/drafts/computer_pick.h"
#include "ai/drafts/advance.h"
#include "ai/drafts/draft_scope.h"
#include "ai/drafts/order.h"
#include "ai/drafts/pool.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/text_services.h"
#include "utilities/text_routines.h"

namespace {

// The leading slashes matter on the way back in: read_draft_file_picks skips a line whose first
// character is a slash, so this header is never taken for a pick.
constexpr const char *ORDER_HEADER =
    "//Format: Draft Round, Supplemental (1 = yes or 0 = no), Pick in Round, Team Name, Team ID, Player ID\n";
constexpr const char *POOL_HEADER = "//Format: Player ID, Player Name, Draft Demand\n";
// Column indexes count from 0 and must match the columns order_line writes: round, supplemental
// flag, place, team name, team id, player id.
constexpr int FIELD_TEAM_ID = 4;
constexpr int FIELD_PLAYER_ID = 5;
// Five fields reach just as far as the team id at index 4, without which a line is of no use.
constexpr int MIN_PICK_FIELDS = 5;
constexpr int64_t ROUND_KEY = 1000;          // the last listed pick: round x 1000 + pick
constexpr int64_t SORT_ROUND_KEY = 10000;    // the order of the lines: round x 10000 + pick
constexpr int64_t SORT_SUPPLEMENTAL_KEY = 1000;
constexpr int32_t LARGEST_FIELD = INT16_MAX;  // rounds and places past it name no pick

// The usual leading-digits reading: an optional sign, then digits; a field
// that does not start with a number reads as 0. Held within [-limit, limit].
int32_t leading_number(const char *text, int32_t limit)
{
    // The digits start at the very first character or after one sign; leading blanks are not
    // skipped, so " 5" reads as 0 while "-12abc" reads as -12.
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    int64_t value = 0;
    // The cap is applied after each digit, so a long run of digits cannot overflow the 64-bit
    // value. With a limit of 32767, "40000" reaches 4000, then 40000, and is held at 32767.
    for (; *text >= '0' && *text <= '9'; ++text)
        value = std::min<int64_t>(value * 10 + (*text - '0'), limit);
    return static_cast<int32_t>(negative ? -value : value);
}

// A name holding a comma or a double quote is quoted, its quotes doubled,
// so the columns after it stay where a reader looks for them.
std::string csv_text(const char *text)
{
    // For example, Lee, "Bo" becomes "Lee, ""Bo""", while a plain name passes through unchanged.
    const std::string plain = text;
    if (plain.find_first_of(",\"") == std::string::npos)
        return plain;
    std::string quoted = "\"";
    for (const char c : plain) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Plain 8-bit bytes with "\n" line ends, as the files are read elsewhere.
class CSV_WRITER {
public:
    bool open(const FOLDER &folder, const char *name) { return file.open(folder, name, DATA_FILE_WRITE, 0); }
    void line(const std::string &text)
    {
        file.write(text.data(), static_cast<int32_t>(text.size()));
    }
    // The result counts: export_draft_files reports a false from here with the same message as a
    // file that could not be opened.
    bool close() { return file.close(); }

private:
    DATA_FILE file;
};

std::string full_path(const FOLDER &folder, const char *name)
{
    return folder.file_path(name);
}

// Gives two columns at once, name and id, with the comma that ends them. An id of 0 or one the
// database does not know becomes "No Team,0,", and such a line is dropped on import because its
// team id is below 1.
std::string team_columns(const DATABASE &database, int32_t team_id)
{
    const TEAM *team = team_id > 0 ? database.get_team(team_id) : nullptr;
    if (!team)
        return "No Team,0,";
    return csv_text(team->get_name_copy(true).c_str()) + "," + std::to_string(team->team_id) + ",";
}

// The final 0 is the player id, left to be filled in. The third place of round 1 for team 12 gives
// "1,0,3,<name>,12,0,"; if it comes back unchanged, the import logs it as "No Pick!".
std::string order_line(const DATABASE &database, int32_t round, bool supplemental, int32_t place, int32_t team_id)
{
    return std::to_string(round) + "," + (supplemental ? "1" : "0") + "," + std::to_string(place) + ","
           + team_columns(database, team_id) + "0,\n";
}

// Lines come out in drafting order: round 1, its supplemental picks, then rounds 2 and up. The
// sort in import_draft_file restores this same order, so the two must be kept in step.
void write_order(const DRAFT &draft, const DATABASE &database, CSV_WRITER *out)
{
    out->line(ORDER_HEADER);
    const auto write_round = [&](int32_t round) {
        const int32_t entries = draft.count_picks_in_round(round, false);
        const bool backwards = draft.draft_mode == DRAFT_MODE_SERPENTINE && round % 2 == 0;
        for (int32_t place = 1; place <= entries; ++place) {
            // The place written is the turn within the round, while the team is looked up from the
            // other end in the even rounds of a serpentine draft. With 30 entries, place 1 of
            // round 2 takes the team at 30 and place 30 the team at 1.
            const int32_t team_place = backwards ? entries - place + 1 : place;
            out->line(order_line(database, round, false, place, draft.get_pick_team_id(round, team_place, false)));
        }
    };
    write_round(1);
    for (int32_t place = 1; place <= draft.supplemental_picks.count(); ++place)
        out->line(order_line(database, 1, true, place, draft.get_pick_team_id(1, place, true)));
    for (int32_t round = 2; round <= draft.rounds; ++round)
        write_round(round);
}

// Last name, then first name, then the larger player id first, so that two players of the same
// name still have a fixed order. A null entry compares as equal.
int16_t compare_pool_names(const void *a, const void *b, intptr_t)
{
    const auto *left = static_cast<const PLAYER *>(a);
    const auto *right = static_cast<const PLAYER *>(b);
    if (!left || !right)
        return 0;
    int order = compare_text_accent_folded(left->get_last_name(), right->get_last_name(), true);
    if (order == 0)
        order = compare_text_accent_folded(left->get_first_name(), right->get_first_name(), true);
    if (order == 0)
        order = left->player_id > right->player_id ? -1 : left->player_id < right->player_id ? 1 : 0;
    // Reduced to -1, 0 or 1 before narrowing, since a wide result such as 65536 would turn into 0
    // in 16 bits.
    return static_cast<int16_t>(order < 0 ? -1 : order > 0 ? 1 : 0);
}

// A player who intends to go to college shows his number whatever his projected round. Otherwise
// the number appears up to projected round 2 and "slot" from round 3 on. The age test makes its
// difference in round 2: a college player who has reached the league's maximum age reads "slot"
// there, a younger one shows the number. Without a league the age test does not apply.
std::string demand_column(const DATABASE &database, PLAYER *player)
{
    const std::string number = std::to_string(player->draft_bonus_demand);
    if (player->intends_to_go_to_college())
        return number;
    const int slot_type = player->projected_round();
    const LEAGUE *league = player->league_id ? database.get_league(player->league_id) : nullptr;
    if (player->college && league && player->age >= league->age_maximum && slot_type != 1)
        return "slot";
    return slot_type <= 2 ? number : "slot";
}

void write_pool(DRAFT *draft, const DATABASE &database, CSV_WRITER *out)
{
    out->line(POOL_HEADER);
    // Sorts the draft's own pool in place, so the pool stays in name order after the export.
    draft->pool.sort(compare_pool_names, 0);
    for (int32_t i = 0; i < draft->pool.count(); ++i) {
        PLAYER *player = draft->pool.get_as<PLAYER>(i);
        out->line(std::to_string(player->player_id) + "," + csv_text(player->get_full_name(false).c_str()) + ","
                  + demand_column(database, player) + ",eol\n");
    }
}

// The order as it will be drafted, unless the draft is held today. Only a
// freshly made order takes the traded picks: applied to a standing one
// they would move it again and merge the compensation picks twice.
void bring_order_up_to_date(DRAFT *draft, const DRAFT_SCOPE &scope)
{
    // Reads scope.world without a test; export_draft_files has already returned if there is none.
    if (scope.world->has_first_year_draft_on(draft->league_id, scope.world->current_date))
        return;
    if (scope.league && scope.league->next_draft_type == DRAFT_TYPE_FIRST_YEAR) {
        make_draft_order(draft);
        apply_traded_picks(draft, false);
    }
}

// Compares addresses, not ids, so the player passed in must be the same object the pool holds.
bool in_pool(const DRAFT &draft, const PLAYER *player)
{
    for (int32_t i = 0; i < draft.pool.count(); ++i)
        if (draft.pool.get(i) == player)
            return true;
    return false;
}

std::string place_text(const DRAFT_FILE_PICK &listed)
{
    return "Round " + std::to_string(listed.round) + (listed.supplemental ? " (Supplemental)" : "") + ", Pick "
           + std::to_string(listed.pick);
}

} // namespace

// Appends to picks without clearing it. Bad lines are dropped silently, and round and place are
// not checked here beyond the cap, so a 0 or a negative number gets through to the caller.
void read_draft_file_picks(TEXT_FILE *file, std::vector<DRAFT_FILE_PICK> *picks)
{
    std::vector<char> buffer(DRAFT_FILE_LINE_BUFFER);
    while (file->read_line(buffer.data(), DRAFT_FILE_LINE_BUFFER)) {
        if (file->line_was_cut()) {
            // Too long for the buffer: the whole line is one bad line.
            while (file->line_was_cut() && file->read_line(buffer.data(), DRAFT_FILE_LINE_BUFFER)) {
            }
            // The loop above has also read the tail of the long line, and this drops it, so that
            // the tail is not parsed as a line of its own.
            continue;
        }
        if (buffer[0] == '/')
            continue;
        VOND_STRING line(buffer.data());
        const std::unique_ptr<CSV_FIELD_LIST> fields = make_csv_field_list(&line);
        if (fields->count() < MIN_PICK_FIELDS)
            continue;
        DRAFT_FILE_PICK pick;
        pick.team_id = leading_number(get_csv_field(fields.get(), FIELD_TEAM_ID).c_str(), INT32_MAX);
        if (pick.team_id < 1)
            continue;
        pick.round = leading_number(get_csv_field(fields.get(), 0).c_str(), LARGEST_FIELD);
        pick.supplemental = leading_number(get_csv_field(fields.get(), 1).c_str(), LARGEST_FIELD) == 1;
        pick.pick = leading_number(get_csv_field(fields.get(), 2).c_str(), LARGEST_FIELD);
        pick.player_id = leading_number(get_csv_field(fields.get(), FIELD_PLAYER_ID).c_str(), INT32_MAX);
        picks->push_back(pick);
    }
}

std::string export_draft_files(DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    const FOLDER *folder = scope.database ? scope.database->import_export_folder.get() : nullptr;
    if (!folder || !scope.world)
        return "ERROR!";
    // Must come before write_order, which reads the order from the draft; the export can therefore
    // change the draft itself as well as write files.
    bring_order_up_to_date(draft, scope);

    const std::string order_path = full_path(*folder, DRAFT_ORDER_FILE);
    CSV_WRITER order;
    if (!order.open(*folder, DRAFT_ORDER_FILE))
        return "Could not create file: \n " + order_path;
    write_order(*draft, *scope.database, &order);
    if (!order.close())
        return "Could not create file: \n " + order_path;

    // The order file is already closed by now, so a failure from here on leaves it in the folder
    // without a new pool file to match.
    const std::string pool_path = full_path(*folder, DRAFT_POOL_FILE);
    CSV_WRITER pool;
    if (!pool.open(*folder, DRAFT_POOL_FILE))
        return "Could not create file: \n " + pool_path;
    write_pool(draft, *scope.database, &pool);
    if (!pool.close())
        return "Could not create file: \n " + pool_path;
    return "Done! Exported files :\n" + order_path + "\n" + pool_path;
}

std::string import_draft_file(DRAFT *draft, bool auto_complete_rest)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    const FOLDER *folder = scope.database ? scope.database->import_export_folder.get() : nullptr;
    if (!folder)
        return std::string("ERROR: Could not open file:\n ") + DRAFT_ORDER_FILE;
    std::vector<DRAFT_FILE_PICK> listed;
    {
        std::unique_ptr<TEXT_FILE> file = open_text_file(*folder, DRAFT_ORDER_FILE, TEXT_FILE_READ);
        if (!file)
            return "ERROR: Could not open file:\n " + full_path(*folder, DRAFT_ORDER_FILE);
        read_draft_file_picks(file.get(), &listed);
        close_text_file(file);
    }
    // Also the answer when the file has lines but none of them yields a usable pick.
    if (listed.empty())
        return "Error: Draft file is empty.";
    int64_t last_listed = 0;
    // Every listed line counts, even one that leads to no pick below. Round 5, pick 12 gives 5012,
    // which outranks round 4, pick 30 at 4030.
    for (const DRAFT_FILE_PICK &pick : listed)
        last_listed = std::max(last_listed, pick.round * ROUND_KEY + pick.pick);
    // Supplemental picks fall between their round and the next: round 1 pick 30 is 10030,
    // supplemental pick 2 is 11002, round 2 pick 1 is 20001. Lines with equal keys keep their
    // order in the file.
    std::stable_sort(listed.begin(), listed.end(), [](const DRAFT_FILE_PICK &a, const DRAFT_FILE_PICK &b) {
        const auto key = [](const DRAFT_FILE_PICK &p) {
            return p.round * SORT_ROUND_KEY + p.pick + (p.supplemental ? SORT_SUPPLEMENTAL_KEY : 0);
        };
        return key(a) < key(b);
    });

    // Only a player of the pool whom the league lets the team sign can be
    // taken from a file; an edited file cannot reach into another
    // organisation.
    make_player_pool(draft);
    int32_t executed = 0;
    std::string refused;
    for (size_t i = 0; i < listed.size(); ++i) {
        const DRAFT_FILE_PICK &pick = listed[i];
        TEAM *team = scope.database ? scope.database->get_team(pick.team_id) : nullptr;
        LEAGUE *league = team ? scope.database->get_league(team->league_id) : nullptr;
        // An unknown team, or one without a league, is passed over with neither a log line nor a
        // place in the refused list, as there is no league to write to.
        if (!league)
            continue;
        PLAYER *player = pick.player_id > 0 ? scope.database->get_player(pick.player_id) : nullptr;
        if (!player) {
            league->add_draft_log_txt_line(
                (place_text(pick) + " - " + team->get_html_link(true).c_str() + ": No Pick! ").c_str());
            continue;
        }
        if (!in_pool(*draft, player)
            || !league->can_sign_player(player->player_id, team->team_id, false,
                                        draft->draft_type == DRAFT_TYPE_FIRST_YEAR)) {
            refused += (refused.empty() ? "" : "; ") + place_text(pick) + ", Player ID " + std::to_string(pick.player_id);
            continue;
        }
        ++executed;
        // The last argument is the line's position in the sorted list, from 1. Skipped lines use
        // up their numbers too: if the first is refused, the second is still 2.
        if (make_file_pick(draft, pick, player, static_cast<int32_t>(i) + 1))
            update_player_pool_after_pick(draft, player);
    }

    // If no listed pick passed the checks, the draft stays where it is, neither completed nor
    // moved on.
    if (executed > 0) {
        const uint8_t was_supplemental = draft->in_supplemental_round;
        const int32_t supplemental_place = draft->supplemental_pick;
        // A listed pick left without a player is lost, as its "No Pick!"
        // line says: the computer completes only what follows the last
        // listed pick.
        if (auto_complete_rest) {
            if (!draft->finished) {
                draft->in_supplemental_round = was_supplemental;
                draft->supplemental_pick = supplemental_place;
                // Takes the key apart again, 5012 giving round 5 and pick 12. That pick is already
                // dealt with, so advance_pick has to step past it before auto_complete takes over.
                draft->current_round = static_cast<int16_t>(last_listed / ROUND_KEY);
                draft->current_pick = static_cast<int16_t>(last_listed % ROUND_KEY);
                if (draft->current_round >= 1 && draft->current_pick >= 1) {
                    advance_pick(draft);
                    auto_complete(draft);
                }
            }
        } else if (!draft->finished) {
            // The round is set one past the last, 21 in a draft of 20 rounds, before advance_pick
            // is called, so no listed or unlisted pick is left to the computer.
            draft->current_round = static_cast<int16_t>(draft->rounds + 1);
            advance_pick(draft);
        }
    }
    std::string result = "Done! Executed " + std::to_string(executed) + " draft picks.";
    result += auto_complete_rest ? " The remaining draft has been auto-completed."
                                 : " Remaining players have been declared free agents (does not apply to expansion draft).";
    // Refused picks share one extra line, parted by semicolons, each with its place and player id
    // so that the entry can be found in the file.
    if (!refused.empty())
        result += "\nNot drafted (not in the draft pool or not eligible): " + refused;
    return result;
}
