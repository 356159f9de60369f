// box_score_pieces.cpp - the helpers shared by the box score writers.
#include "reports/engine/box_score_pieces.h"

#include <algorithm>
#include <iterator>

#include "model/people/player.h"
#include "platform/prefetch.h"
#include "reports/engine/templates_engine.h"
#include "utilities/number_text.h"

namespace {

constexpr const char *PIECES_BREAK = "<br>";
// The four characters of "<br>" without the terminating zero; the erasing and cutting below count
// in it, so it has to change together with the text.
constexpr size_t BREAK_LENGTH = 4;

}   // namespace

void append_filled_piece(TEMPLATES_ENGINE *piece, std::string *out)
{
    if (!piece)
        return;
    piece->append_filled_text_and_clear(out);
}

// Only the count and the buckets are reset. The old entries stay in the vector for made_for() to
// overwrite, and the buckets must be zeroed because their numbers would otherwise lead to the last
// page's players. The kept names are left alone, as they serve from page to page.
void BOX_SCORE_NAMES::clear()
{
    used = 0;
    std::fill(std::begin(bucket_entry), std::end(bucket_entry), uint16_t{0});
}

BOX_SCORE_NAMES::NAMES &BOX_SCORE_NAMES::of(const PLAYER *player)
{
    // From 128 players on, a new entry gets no bucket, and the walk covers the bucketed entries
    // too, so a player still has one entry. It also keeps half of the buckets empty, which is what
    // ends the probing loop below.
    if (used >= BUCKETS / 2) {
        for (size_t i = 0; i < used; ++i)
            if (entries[i].player == player)
                return entries[i];
        return made_for(player);
    }
    static_assert(BUCKETS == 256, "the mixed address's top byte is a bucket");
    const uint64_t mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15u;
    for (size_t bucket = mixed >> 56;; bucket = (bucket + 1) % BUCKETS) {
        const uint16_t entry = bucket_entry[bucket];
        if (entry == 0) {
            // Stored before made_for() raises the count: the first player finds used at 0, puts 1
            // into his bucket and gets entries[0].
            bucket_entry[bucket] = static_cast<uint16_t>(used + 1);
            return made_for(player);
        }
        if (entries[entry - 1u].player == player)
            return entries[entry - 1u];
    }
}

BOX_SCORE_NAMES::NAMES &BOX_SCORE_NAMES::made_for(const PLAYER *player)
{
    // Entries beyond the count are left from earlier pages and are reused with their strings'
    // room. Growing the vector may move the entries, which ends the references handed out before.
    if (used == entries.size())
        entries.emplace_back();
    NAMES &names = entries[used++];
    names.player = player;
    const KEPT_NAMES &made = kept_names_of(*player);
    names.short_name = made.short_name;
    names.page_name = made.page_name;
    // A reused entry still holds the filled text of its former player; without this reset a writer
    // with the same piece would put that text out for the new one.
    names.filled_by = nullptr;
    return names;
}

void BOX_SCORE_NAMES::prefetch(const PLAYER *player) const
{
    if (player && !kept.empty())
        prefetch_bytes(&kept[static_cast<uint32_t>(player->player_id) % KEPT_SLOTS], sizeof(KEPT_NAMES));
}

const BOX_SCORE_NAMES::KEPT_NAMES &BOX_SCORE_NAMES::kept_names_of(const PLAYER &player)
{
    if (kept.empty())
        kept.resize(KEPT_SLOTS);
    // Ids 5 and 2053 share slot 5, so the source is compared before the slot is trusted. The
    // unsigned cast keeps the index within the table for a negative id.
    KEPT_NAMES &slot = kept[static_cast<uint32_t>(player.player_id) % KEPT_SLOTS];
    if (slot.source.describes(player))
        return slot;
    slot.source.take(player);
    slot.short_name = player.get_initial_and_last_name(true).c_str();
    slot.page_name = box_score_player_page_name(&player);
    return slot;
}

std::string_view box_score_text_value(TEMPLATES_ENGINE &piece, const std::string &text, std::string *keep)
{
    const std::string_view shown = piece.text_value(text.c_str(), text.size());
    // The same address means that nothing had to be escaped, and the view then lasts as long as
    // text itself, with keep left untouched.
    if (shown.data() == text.data())
        return shown;
    keep->assign(shown);
    return *keep;
}

std::string box_score_short_name(const PLAYER *player)
{
    return player ? player->get_initial_and_last_name(true).c_str() : "";
}

std::string box_score_player_page(const PLAYER *player)
{
    return box_score_player_page_name(player);
}

const char *box_score_player_page_name(const PLAYER *player)
{
    if (!player)
        return "";
    player->make_html_file_name();
    return shared_url_buffer;
}

const char *position_code_text(int code)
{
    static constexpr const char *CODES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
    return code >= 1 && code <= 12 ? CODES[code - 1] : "-";
}

std::string substitution_letter(int note)
{
    return note >= 1 && note <= 26 ? std::string(1, static_cast<char>('a' + note - 1)) : std::string();
}

void collapse_double_breaks(std::string *text)
{
    size_t from = 0;
    for (size_t at = text->find("<br><br>", from); at != std::string::npos; at = text->find("<br><br>", from)) {
        // The first break of the pair goes and the search resumes behind the one that stays, so
        // that one is not paired again: four in a row become two, not one.
        text->erase(at, BREAK_LENGTH);
        from = at + BREAK_LENGTH;
    }
}

void drop_trailing_break(std::string *text)
{
    // The size is tested first, as the unsigned subtraction would wrap round on a shorter text.
    if (text->size() >= BREAK_LENGTH && text->compare(text->size() - BREAK_LENGTH, BREAK_LENGTH, PIECES_BREAK) == 0)
        text->resize(text->size() - BREAK_LENGTH);
}
