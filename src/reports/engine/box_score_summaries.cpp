// box_score_summaries.cpp - the batting and pitching notes of a box score.
#include "reports/engine/box_score_summaries.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "reports/engine/box_score_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/number_text.h"

namespace {

// Named outside the template that sets it: clang 14 leaves a consteval
// call inside a member template to run time, where it has no body.
constexpr TEMPLATE_TOKEN_NAME TEXT_TOKEN = "Text"_token;
constexpr TEMPLATE_TOKEN_NAME TITLE_TOKEN = "Title"_token;
constexpr TEMPLATE_TOKEN_NAME CAPTION_TOKEN = "Caption"_token;
// The order is that of the values player() passes along: the name first, then the page. Changing
// one without the other would swap them in the entry.
constexpr TEMPLATE_TOKEN_NAME PLAYER_TOKENS[] = {"Player_Name"_token, "Player_URL"_token};

constexpr const char *SUMMARIES_BREAK = "<br>";
// These are codes of entry_position, numbered as in position_code_text(), where 11 gives "PH" and
// 12 gives "PR".
constexpr int SUBSTITUTION_PINCH_HITTER = 11;
constexpr int SUBSTITUTION_PINCH_RUNNER = 12;

// The four entry templates: each entry is one filled piece appended.
class SUMMARY_WRITER {
public:
    // Keeps out and the page's names by pointer and reference, so both must outlive the writer. A
    // null page_names falls back to a list of its own. A template that is missing leaves its piece
    // null, and the entries of that kind are then skipped without a message.
    SUMMARY_WRITER(std::string *out, BOX_SCORE_NAMES *page_names)
        : out(out), names(page_names ? *page_names : own_names()),
          title_piece(TEMPLATES_ENGINE::load_template_from_cache(BT_LINESCORES_SUMMARY_TITLE)),
          caption_piece(TEMPLATES_ENGINE::load_template_from_cache(BT_LINESCORES_SUMMARY_CAPTION)),
          player_piece(TEMPLATES_ENGINE::load_template_from_cache(BT_LINESCORES_SUMMARY_PLAYER)),
          text_piece(TEMPLATES_ENGINE::load_template_from_cache(BT_LINESCORES_SUMMARY_TEXT))
    {
        title_entry.take(title_piece, TITLE_TOKEN);
        caption_entry.take(caption_piece, CAPTION_TOKEN);
        text_entry.take(text_piece, TEXT_TOKEN);
    }

    void title(const char *title) { put_entry(title_entry, title, std::strlen(title)); }
    // A caption ends in one blank.
    void caption(const char *category)
    {
        // "SB:" becomes "SB: ", while "Team LOB: " already ends in a blank and is kept, so both
        // spellings of a caption look alike on the page.
        shown_caption.assign(category);
        if (shown_caption.empty() || shown_caption.back() != ' ')
            shown_caption += ' ';
        put_entry(caption_entry, shown_caption.c_str(), shown_caption.size());
    }
    void player(const PLAYER *player)
    {
        if (player_piece && player) {
            // The piece's only values are his names, so each later entry of
            // his on the page is the text it gave the first time.
            // Filled with a table, its names escaped as set_text_token would
            // put them: no token looked for, no values cleared after it.
            BOX_SCORE_NAMES::NAMES &named = names.of(player);
            if (named.filled_by != player_piece) {
                // Each value has its own keep buffer, as both views must still hold when the piece
                // is filled. With a shared buffer the escaped page name would overwrite the
                // escaped short name.
                const std::string_view shown[] = {
                    box_score_text_value(*player_piece, named.short_name, &escaped_name),
                    box_score_text_value(*player_piece, named.page_name, &escaped_url)};
                named.filled_entry.clear();
                player_piece->append_filled_with(PLAYER_TOKENS, shown, std::size(PLAYER_TOKENS), &named.filled_entry);
                named.filled_by = player_piece;
            }
            out->append(named.filled_entry);
            return;
        }
        // Without a player the entry is still written, with both values empty, so the template's
        // fixed text appears. This path sets tokens in the piece itself, which
        // append_filled_piece() clears afterwards.
        if (player_piece) {
            player_piece->set_text_token("Player_Name"_token, "");
            player_piece->set_text_token("Player_URL"_token, "");
        }
        append_filled_piece(player_piece, out);
    }
    void text(const char *text) { put_entry(text_entry, text, std::strlen(text)); }
    void text(const std::string &text) { put_entry(text_entry, text.c_str(), text.size()); }
    // The text being put together, emptied: one buffer for every entry of
    // every summary, so that composing an entry allocates nothing once warm.
    std::string &composed()
    {
        // The buffer is shared, so one entry must be written with text_composed() before the next
        // is begun. Captions, titles and player entries do not touch it, but a helper that calls
        // composed() itself, such as write_count_if_several(), wipes a text still being put
        // together.
        composing.clear();
        return composing;
    }
    // The composed text written as one entry.
    void text_composed() { text(composing); }
    void line_break() { out->append(SUMMARIES_BREAK); }
    // The player's short name, nothing for none.
    void append_short_name(std::string &text, const PLAYER *player)
    {
        if (player)
            text += names.of(player).short_name;
    }

private:
    // A piece whose entries take one text, escaped as set_text_token would:
    // its filled text cut at the text's place once a summary, where the
    // template lets it, as nothing else fills the piece meanwhile.
    struct ENTRY_PIECE {
        TEMPLATES_ENGINE *piece = nullptr;
        const TEMPLATE_TOKEN_NAME *name = nullptr;
        bool is_cut = false;
        std::string_view before, after;

        void take(TEMPLATES_ENGINE *engine, const TEMPLATE_TOKEN_NAME &token)
        {
            piece = engine;
            // The address is kept, not a copy, so the token has to outlive the writer; the tokens
            // passed in are constants of this file.
            name = &token;
            is_cut = piece && piece->split_at_token(token, &before, &after);
        }
    };
    void put_entry(ENTRY_PIECE &entry, const char *text, size_t length)
    {
        if (!entry.piece)
            return;
        // Appended before the piece is asked for another text, since an escaped text lasts only
        // until then.
        const std::string_view shown = entry.piece->text_value(text, length);
        // Where the template could not be cut, the piece is filled in full for each entry. The
        // result is the same text, only by the longer way.
        if (!entry.is_cut) {
            entry.piece->append_filled_with(entry.name, &shown, 1, out);
            return;
        }
        out->append(entry.before);
        out->append(shown);
        out->append(entry.after);
    }

    // A summary written on its own names its players afresh.
    static BOX_SCORE_NAMES &own_names()
    {
        // One list for all writers made without a page's names. It is emptied whenever such a
        // writer is made, so two of them must not be in use at once.
        static BOX_SCORE_NAMES list;
        list.clear();
        return list;
    }

    std::string *out;
    BOX_SCORE_NAMES &names;
    // Kept from page to page, as the page's own texts are.
    static std::string shown_caption;
    static std::string composing;
    static std::string escaped_name, escaped_url;
    TEMPLATES_ENGINE *title_piece;
    TEMPLATES_ENGINE *caption_piece;
    TEMPLATES_ENGINE *player_piece;
    TEMPLATES_ENGINE *text_piece;
    ENTRY_PIECE title_entry, caption_entry, text_entry;
};

// Static, and so shared by all writers: two summaries cannot be written at the same time from
// different threads.
std::string SUMMARY_WRITER::shown_caption;
std::string SUMMARY_WRITER::composing;
std::string SUMMARY_WRITER::escaped_name;
std::string SUMMARY_WRITER::escaped_url;

// A category writes its caption before its first entry, and ", " before
// every later one when it lists players.
class CATEGORY {
public:
    // Writes nothing yet, so a category may be set up before it is known whether it has entries.
    // The caption is kept as a pointer and must outlive the category.
    CATEGORY(SUMMARY_WRITER &writer, const char *caption) : writer(writer), caption(caption) {}

    // Starts an entry; true for the first one.
    bool begin_entry(bool comma_before_later)
    {
        // The caption waits for the first entry, so a category without players leaves no trace on
        // the page. The caller therefore has to call this before it writes the player.
        const bool first = entries == 0;
        if (first)
            writer.caption(caption);
        else if (comma_before_later)
            writer.text(", ");
        ++entries;
        return first;
    }
    bool has_entries() const { return entries > 0; }
    void end_with_break()
    {
        // No break for a category that wrote nothing, or empty categories would leave blank lines
        // between the others.
        if (entries > 0)
            writer.line_break();
    }

private:
    SUMMARY_WRITER &writer;
    const char *caption;
    int entries = 0;
};

PLAYER *player_by_id(int32_t player_id)
{
    // Null for an id of 0 or less and when no database is loaded; append_short_name() then adds
    // nothing, and the sentence around the name is still written.
    return app_state.database && player_id > 0 ? app_state.database->get_player(player_id) : nullptr;
}

std::vector<PLAYER *> roster_of(const TEAM *team)
{
    std::vector<PLAYER *> players;
    if (!team)
        return players;
    players.reserve(static_cast<size_t>(team->game_players.count()));
    // Keeps the list's order, so a sort of game_players has to come before this call to show in
    // the result. Empty places are skipped, which lets the code below use the players without a
    // null test.
    for (int32_t i = 0; i < team->game_players.count(); ++i)
        if (PLAYER *player = team->game_players.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

int16_t compare_substitution_notes(const void *a, const void *b, intptr_t)
{
    const int note_a = static_cast<const PLAYER *>(a)->game_block.substitution_number;
    const int note_b = static_cast<const PLAYER *>(b)->game_block.substitution_number;
    // Compared rather than subtracted, so the result fits an int16_t whatever the numbers are.
    // Players without a note, at 0, sort before the noted ones.
    return static_cast<int16_t>(note_a < note_b ? -1 : note_a > note_b ? 1 : 0);
}

const BASIC_BATTING_STATS &batting_line(const PLAYER *player)
{
    // Shared by the players who have no batting line in this game, so callers read figures without
    // a null test. The pitching and fielding lines below work the same way.
    static const BASIC_BATTING_STATS NONE;
    return player->cur_game_batting_line ? *player->cur_game_batting_line : NONE;
}

const BASIC_PITCHING_STATS &pitching_line(const PLAYER *player)
{
    static const BASIC_PITCHING_STATS NONE;
    return player->cur_game_pitching_line ? *player->cur_game_pitching_line : NONE;
}

const BASIC_FIELDING_STATS &fielding_line(const PLAYER *player)
{
    static const BASIC_FIELDING_STATS NONE;
    return player->cur_game_fielding_line ? *player->cur_game_fielding_line : NONE;
}

// What a side's batting notes count of a player, taken in one walk of his
// game's plate appearances and one read of his lines: each category walks
// the roster, and reads only these.
struct PLAYER_FACTS {
    PLAYER *player = nullptr;
    int extra_base_hits[3] = {};   // doubles, triples, home runs
    int two_out_rbi = 0;
    int left_in_scoring_position = 0;   // with two out, by a strikeout, ground out or fly out
    int hits = 0;
    int total_bases = 0;
    int gdp = 0;
    int sacrifice_bunts = 0;
    int sacrifice_flies = 0;
    int stolen_bases = 0;
    int caught_stealing = 0;
    int errors = 0;
    int passed_balls = 0;
};

// The order is shared by extra_base_hits and by the captions in write_extra_base_hits(); all three
// go by the same index.
constexpr int EXTRA_BASE_RESULTS[3] = {PA_DOUBLE, PA_TRIPLE, PA_HOME_RUN};

PLAYER_FACTS facts_of(PLAYER *player)
{
    PLAYER_FACTS facts;
    facts.player = player;
    for (const SHORT_BATTING_STATS *appearance : player->game_at_bat_lines) {
        if (!appearance)
            continue;
        const SHORT_BATTING_STATS &pa = *appearance;
        // An appearance has one result, so at most one of the three counters goes up.
        for (int kind = 0; kind < 3; ++kind)
            facts.extra_base_hits[kind] += pa.result == EXTRA_BASE_RESULTS[kind] ? 1 : 0;
        if (pa.rbi > 0 && pa.outs == 2)
            ++facts.two_out_rbi;
        if ((pa.base2 || pa.base3) && pa.outs == 2
            && (pa.result == PA_STRIKEOUT || pa.result == PA_GROUND_OUT || pa.result == PA_FLY_OUT))
            ++facts.left_in_scoring_position;
    }
    const BASIC_BATTING_STATS &line = batting_line(player);
    facts.hits = line.h;
    // h already counts each hit once, so a double adds one more base, a triple two and a home run
    // three. Three hits with one double and one home run give 3 + 1 + 3 = 7, the same as 1 + 2 +
    // 4.
    facts.total_bases = line.h + line.d + 2 * line.t + 3 * line.hr;
    facts.gdp = line.gdp;
    facts.sacrifice_bunts = line.sh;
    facts.sacrifice_flies = line.sf;
    facts.stolen_bases = line.sb;
    facts.caught_stealing = line.cs;
    const BASIC_FIELDING_STATS &fielding = fielding_line(player);
    facts.errors = fielding.e;
    facts.passed_balls = fielding.pb;
    return facts;
}

// These two overloads let write_counted_players() take the pitchers themselves as well as the
// facts of a batting roster.
const PLAYER *player_of(const PLAYER *player)
{
    return player;
}

const PLAYER *player_of(const PLAYER_FACTS &facts)
{
    return facts.player;
}

// Appends the decimal form of a number: no temporary text.
void append_number(std::string &text, int64_t value)
{
    // The longest value, the lowest int64_t, takes 20 characters with its sign, so the conversion
    // cannot run out of room. to_chars() writes no terminating zero, which is why the length comes
    // from the returned end.
    char digits[24];
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, static_cast<size_t>(end - digits));
}

// " 2" from two on, else an empty entry.
void write_count_if_several(SUMMARY_WRITER &writer, int count)
{
    std::string &text = writer.composed();
    if (count >= 2) {
        text += ' ';
        append_number(text, count);
    }
    writer.text_composed();
}

void write_substitution_notes(SUMMARY_WRITER &writer, const std::vector<PLAYER *> &roster)
{
    bool any = false;
    // The notes come out as a, b, c because write_batting_summary() has sorted the roster by their
    // number. This loop does not sort, so it relies on that order.
    for (const PLAYER *player : roster) {
        const PLAYER_GAME_BLOCK &block = player->game_block;
        if (block.substitution_number < 1)
            continue;
        const char *kind = block.entry_position == SUBSTITUTION_PINCH_HITTER ? "pinch hit for"
            : block.entry_position == SUBSTITUTION_PINCH_RUNNER              ? "pinch ran for"
                                                                             : "substituted for";
        std::string &text = writer.composed();
        // Note 2 of a man who entered at position 11 gives "b - F. Last pinch hit for ...", then
        // the replaced player and the inning. Above 26 there is no letter left and the line begins
        // with its dash.
        if (block.substitution_number <= 26)
            text += static_cast<char>('a' + block.substitution_number - 1);
        text += " - ";
        writer.append_short_name(text, player);
        text += ' ';
        text += kind;
        text += ' ';
        writer.append_short_name(text, player_by_id(block.replaced_player_id));
        text += " in the ";
        text += long_to_ordinal_text(block.entry_inning);
        writer.text_composed();
        writer.line_break();
        any = true;
    }
    // A second break after the last note leaves a blank line before the batting title, and none
    // when there were no notes.
    if (any)
        writer.line_break();
}

// Reads the season totals as they stand and computes nothing, so they must have been brought up to
// date before the summary is written. A result other than a double or a triple counts as a home
// run; the caller passes only the three extra-base results.
int season_hits_of_kind(const PLAYER &player, int result)
{
    switch (result) {
    case PA_DOUBLE: return player.batting_totals.d;
    case PA_TRIPLE: return player.batting_totals.t;
    default: return player.batting_totals.hr;
    }
}

// Adds to the text its caller is composing, so it must not start a text of its own. It gives the
// ordinal of the inning, then for instance " Inning off B. Two, 2 on, 1 out".
void append_hit_detail(SUMMARY_WRITER &writer, std::string &text, const SHORT_BATTING_STATS &appearance)
{
    // Counts occupied bases, not the highest one: runners on first and third make 2.
    const int on_base = (appearance.base1 ? 1 : 0) + (appearance.base2 ? 1 : 0) + (appearance.base3 ? 1 : 0);
    text += long_to_ordinal_text(appearance.inning);
    text += " Inning off ";
    writer.append_short_name(text, player_by_id(appearance.opponent_player_id));
    text += ", ";
    append_number(text, on_base);
    text += " on, ";
    append_number(text, appearance.outs);
    text += appearance.outs == 1 ? " out" : " outs";
}

void write_extra_base_hits(SUMMARY_WRITER &writer, const std::vector<PLAYER_FACTS> &roster)
{
    const char *const captions[3] = {"Doubles:", "Triples:", "Home Runs:"};
    for (int kind = 0; kind < 3; ++kind) {
        const int result = EXTRA_BASE_RESULTS[kind];
        CATEGORY category(writer, captions[kind]);
        for (const PLAYER_FACTS &facts : roster) {
            const int count = facts.extra_base_hits[kind];
            if (count == 0)
                continue;
            const PLAYER *player = facts.player;
            // No comma between players, as each entry's text ends in ") " and the blank separates
            // it from the next.
            category.begin_entry(false);
            writer.player(player);
            std::string &text = writer.composed();
            // A player with two doubles today and 14 in the season gets " 2 (14, " followed by the
            // details of both hits, parted by "; ". With one double the leading number is left
            // out.
            if (count >= 2) {
                text += ' ';
                append_number(text, count);
            }
            text += " (";
            append_number(text, season_hits_of_kind(*player, result));
            text += ", ";
            int listed = 0;
            // The facts hold only the counts, so the appearances are walked again for the details.
            // The test for null and for the result matches the one in facts_of(), so as many hits
            // are listed as were counted.
            for (const SHORT_BATTING_STATS *appearance : player->game_at_bat_lines) {
                if (!appearance || appearance->result != result)
                    continue;
                if (listed++ > 0)
                    text += "; ";
                append_hit_detail(writer, text, *appearance);
            }
            text += ") ";
            writer.text_composed();
        }
        category.end_with_break();
    }
}

// Players counted by value, in the form "A. One 2, B. Two": the number only
// from 2.
template <typename ENTRY, typename COUNT>
void write_counted_players(SUMMARY_WRITER &writer, const std::vector<ENTRY> &entries, const char *caption,
                           COUNT count_of)
{
    CATEGORY category(writer, caption);
    for (const ENTRY &entry : entries) {
        // A count below 1 is passed over before begin_entry(), so such a player causes neither a
        // caption nor a comma.
        const int count = count_of(entry);
        if (count < 1)
            continue;
        category.begin_entry(true);
        writer.player(player_of(entry));
        write_count_if_several(writer, count);
    }
    category.end_with_break();
}

void write_batting_notes(SUMMARY_WRITER &writer, const std::vector<PLAYER_FACTS> &roster)
{
    CATEGORY total_bases(writer, "Total Bases:");
    for (const PLAYER_FACTS &facts : roster) {
        // Chosen by hits but showing bases: a batter with one single is named without a number, as
        // his total is 1, and one whose only hit is a triple gets " 3".
        if (facts.hits < 1)
            continue;
        total_bases.begin_entry(true);
        writer.player(facts.player);
        write_count_if_several(writer, facts.total_bases);
    }
    total_bases.end_with_break();

    write_counted_players(writer, roster, "2-out RBI:", [](const PLAYER_FACTS &f) { return f.two_out_rbi; });
    write_counted_players(writer, roster, "Runners left in scoring position, 2 outs:",
                          [](const PLAYER_FACTS &f) { return f.left_in_scoring_position; });
    write_counted_players(writer, roster, "GIDP:", [](const PLAYER_FACTS &f) { return f.gdp; });
    write_counted_players(writer, roster, "Sac Bunt:", [](const PLAYER_FACTS &f) { return f.sacrifice_bunts; });
    write_counted_players(writer, roster, "Sac Fly:", [](const PLAYER_FACTS &f) { return f.sacrifice_flies; });
}

// A player with a count and his season total: "A. One (12)", "B. Two 2 (7)";
// the total only when known.
void write_with_season_total(SUMMARY_WRITER &writer, CATEGORY &category, const PLAYER *player, int count,
                             bool season_known, int season)
{
    // Also writes the caption or the comma, so callers must not begin the entry themselves.
    category.begin_entry(true);
    writer.player(player);
    std::string &text = writer.composed();
    text += ' ';
    if (count >= 2) {
        append_number(text, count);
        text += ' ';
    }
    if (season_known) {
        text += '(';
        append_number(text, season);
        text += ')';
    }
    writer.text_composed();
}

void write_baserunning(SUMMARY_WRITER &writer, const std::vector<PLAYER_FACTS> &roster)
{
    bool titled = false;
    // The title and the blank line before it are written with the first player who has something
    // to show, and once for both categories. It must run before the entry begins, or the caption
    // would stand above its title.
    const auto title_once = [&] {
        if (!titled) {
            writer.line_break();
            writer.title("BASERUNNING");
            titled = true;
        }
    };
    // Stolen bases are finished, with their break, before caught stealing starts. Each pass makes
    // a new category and so gets its own caption, while the title is shared.
    for (const bool steals : {true, false}) {
        CATEGORY category(writer, steals ? "SB:" : "CS:");
        for (const PLAYER_FACTS &facts : roster) {
            const int count = steals ? facts.stolen_bases : facts.caught_stealing;
            if (count < 1)
                continue;
            const PLAYER *player = facts.player;
            title_once();
            const int season = steals ? player->batting_totals.sb : player->batting_totals.cs;
            write_with_season_total(writer, category, player, count, true, season);
        }
        category.end_with_break();
    }
}

void write_fielding(SUMMARY_WRITER &writer, const GAME &game, int side, const std::vector<PLAYER_FACTS> &roster)
{
    bool titled = false;
    const auto title_once = [&] {
        if (!titled) {
            writer.line_break();
            writer.title("FIELDING");
            titled = true;
        }
    };
    // Reads the scheduled game without a null test, so the caller must pass a game that has one.
    const bool regular = game.scheduled_game->game_type == GT_REGULAR;
    CATEGORY errors(writer, "Errors:");
    for (const PLAYER_FACTS &facts : roster) {
        const int count = facts.errors;
        if (count < 1)
            continue;
        PLAYER *player = facts.player;
        title_once();
        int season = 0;
        if (regular) {
            // The season's fielding totals are computed just before they are read, and only for
            // players with an error in a regular game. This changes the player's cached
            // fielding_totals; today's counts were copied into the facts earlier and are not
            // affected.
            player->calc_season_fielding_stats(game.scheduled_game->league_id, 0, 0, 0, -1);
            season = player->fielding_totals.e;
        }
        // In other kinds of games the season is passed as unknown, so the 0 it holds is not
        // printed as a total.
        write_with_season_total(writer, errors, player, count, regular, season);
    }
    errors.end_with_break();

    // The texts are references into the game and the table lives only within this call, so nothing
    // is copied.
    const struct {
        const char *caption;
        int count;
        const VOND_STRING &text;
    } plays[] = {{"Double Plays:", game.double_plays_turned[side], game.double_play_names[side]},
                 {"Triple Plays:", game.triple_plays_turned[side], game.triple_play_names[side]}};
    for (const auto &play : plays) {
        if (play.count < 1)
            continue;
        title_once();
        CATEGORY category(writer, play.caption);
        // Each kind of play is one entry for the whole side, not one for each player: a count of 2
        // gives "Double Plays: 2 (" and then the text the game holds for this side.
        category.begin_entry(false);
        std::string &text = writer.composed();
        append_number(text, play.count);
        text += " (";
        text += play.text.c_str();
        text += ')';
        writer.text_composed();
        category.end_with_break();
    }

    // The last category of the batting summary, so it writes no break after itself.
    CATEGORY passed_balls(writer, "PB:");
    for (const PLAYER_FACTS &facts : roster) {
        const int count = facts.passed_balls;
        if (count < 1)
            continue;
        title_once();
        passed_balls.begin_entry(true);
        writer.player(facts.player);
        write_count_if_several(writer, count);
    }
}

std::vector<PLAYER *> pitchers_of(const GAME &game, int side)
{
    std::vector<PLAYER *> pitchers;
    pitchers.reserve(static_cast<size_t>(game.pitchers_used[side].count()));
    // In the order of the game's list, which decides who gets the game score: the first pitcher in
    // it. Empty places are skipped.
    for (int32_t i = 0; i < game.pitchers_used[side].count(); ++i)
        if (PLAYER *pitcher = game.pitchers_used[side].get_as<PLAYER>(i))
            pitchers.push_back(pitcher);
    return pitchers;
}

// "12" or "12-7": the second only when asked for.
void append_figures(std::string &text, int64_t first, bool with_second = false, int64_t second = 0)
{
    append_number(text, first);
    if (with_second) {
        text += '-';
        append_number(text, second);
    }
}

// Every pitcher with his figures, ", " ending each but the last.
template <typename FIGURES>
void write_every_pitcher(SUMMARY_WRITER &writer, const std::vector<PLAYER *> &pitchers, const char *caption,
                         FIGURES append_figures_of)
{
    // Without pitchers not even the caption is written. Unlike a category, this lists pitchers
    // whose figures are zero too.
    if (pitchers.empty())
        return;
    writer.caption(caption);
    for (size_t i = 0; i < pitchers.size(); ++i) {
        writer.player(pitchers[i]);
        std::string &text = writer.composed();
        text += ' ';
        append_figures_of(text, *pitchers[i]);
        // The comma belongs to the pitcher's own text here, and the index tells which one is last.
        // That works because no pitcher is skipped; a list that left some out could end in a
        // comma.
        if (i + 1 < pitchers.size())
            text += ", ";
        writer.text_composed();
    }
    writer.line_break();
}

}   // namespace

void write_batting_summary(const GAME &game, int side, std::string *out, BOX_SCORE_NAMES *names)
{
    // The text is replaced, not added to, so a caller can pass the same string for each summary.
    out->clear();
    TEAM *team = game.teams[side];
    // Sorts the team's own list, so the new order stays after the summary is done. It has to come
    // before roster_of() copies the players. Without a team the roster is empty, and the titles
    // that do not depend on players are still written.
    if (team)
        team->game_players.sort(compare_substitution_notes, 0);
    const std::vector<PLAYER *> roster = roster_of(team);
    // Kept from summary to summary, as the writer's texts are: once warm, a
    // page allocates nothing for it.
    static std::vector<PLAYER_FACTS> facts;
    // Static storage, so the last summary's facts must go first. The pointers in it are used only
    // during this call, and a second summary must not run while this one does.
    facts.clear();
    for (PLAYER *player : roster)
        facts.push_back(facts_of(player));
    SUMMARY_WRITER writer(out, names);
    writer.text(" ");
    write_substitution_notes(writer, roster);
    writer.title("BATTING");
    write_extra_base_hits(writer, facts);
    write_batting_notes(writer, facts);
    CATEGORY left_on_base(writer, "Team LOB: ");
    // Begun without a condition, so this caption appears even for a side without players.
    left_on_base.begin_entry(false);
    writer.text(std::to_string(std::max(0, game.left_on_base[side] - game.double_plays_turned[side])));
    left_on_base.end_with_break();
    write_baserunning(writer, facts);
    write_fielding(writer, game, side, facts);
    // Which category ends the summary depends on the game, and most of them end in a break, so one
    // is taken off here if it is there.
    drop_trailing_break(out);
}

void write_pitching_summary(const GAME &game, int side, std::string *out, BOX_SCORE_NAMES *names)
{
    out->clear();
    const std::vector<PLAYER *> pitchers = pitchers_of(game, side);
    SUMMARY_WRITER writer(out, names);
    writer.title("PITCHING");
    if (!pitchers.empty()) {
        const BASIC_PITCHING_STATS &line = pitching_line(pitchers[0]);
        // Seven full innings with 8 strikeouts, 5 hits, 2 runs, both earned, and 1 walk give 42 +
        // 35 + 0 + 8 - 10 - 4 - 4 - 1 = 66. A run counted in both r and er costs 4 points, one in
        // r alone costs 2.
        const int score = 42 + 5 * line.ip + line.ipf + line.k - 2 * line.ha - 2 * line.r - 2 * line.er - line.bb;
        writer.caption("Game Score:");
        writer.player(pitchers[0]);
        std::string &text = writer.composed();
        text += ' ';
        append_number(text, score);
        writer.text_composed();
        writer.line_break();
    }
    write_every_pitcher(writer, pitchers, "Batters Faced:",
                        [](std::string &text, const PLAYER &p) { append_figures(text, pitching_line(&p).bf); });
    write_every_pitcher(writer, pitchers, "Ground Outs - Fly Outs:", [](std::string &text, const PLAYER &p) {
        append_figures(text, pitching_line(&p).gb, true, pitching_line(&p).fb);
    });
    // Unlike the figures above, which come from the pitching line, these are read from the
    // player's game block.
    write_every_pitcher(writer, pitchers, "Pitches - Strikes:", [](std::string &text, const PLAYER &p) {
        append_figures(text, p.game_block.pitches_today, true, p.game_block.strikes_today);
    });
    CATEGORY inherited(writer, "Inherited Runners - Scored:");
    for (const PLAYER *pitcher : pitchers) {
        // Lists only pitchers who came in with runners on. Two inherited, one of whom scored, is
        // shown as " 2-1"; a 0 for the scored ones is still written.
        if (pitcher->game_block.inherited_runners < 1)
            continue;
        inherited.begin_entry(true);
        writer.player(pitcher);
        std::string &text = writer.composed();
        text += ' ';
        append_figures(text, pitcher->game_block.inherited_runners, true, pitcher->game_block.inherited_runners_scored);
        writer.text_composed();
    }
    inherited.end_with_break();
    // The entries are the players themselves here, so the counts are read from their lines on the
    // spot instead of from prepared facts.
    write_counted_players(writer, pitchers, "WP:", [](const PLAYER *p) { return int(pitching_line(p).wp); });
    write_counted_players(writer, pitchers, "HB: ", [](const PLAYER *p) { return int(pitching_line(p).hp); });
    write_counted_players(writer, pitchers, "Balk:", [](const PLAYER *p) { return int(pitching_line(p).bk); });
    // Works on the finished text, so it also joins breaks that come from the templates. The
    // batting summary does not do this, as its blank lines before the titles are such double
    // breaks.
    collapse_double_breaks(out);
}
