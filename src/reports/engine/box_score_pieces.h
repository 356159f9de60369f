// box_score_pieces.h - what the box score page and its summaries share:
// appending a filled piece, the players' short names and page names, and
// the position codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/people/person_links.h"

class PLAYER;
class TEMPLATES_ENGINE;

// The short names ("F. Last") and page names ("player_<id>.html") of one
// page's players, each made once: a player is named in his line and again
// in every summary entry of his. A name may change between pages, so the
// page's writer empties the list before each page; the names are taken
// again from the player's last page only while what they are made of is
// the same.
class BOX_SCORE_NAMES {
public:
    struct NAMES {
        const PLAYER *player = nullptr;
        std::string short_name;
        std::string page_name;
        // The summary entry naming him, as the piece filled_by gave it when
        // it took these names; a new entry takes a new piece's.
        std::string filled_entry;
        const TEMPLATES_ENGINE *filled_by = nullptr;
    };
    // Valid until the next call; the player is not null.
    NAMES &of(const PLAYER *player);
    // Asks memory for the kept names that of() will look at for a player
    // named soon; only a hint, for a null player too.
    void prefetch(const PLAYER *player) const;
    // The texts keep their room for the next page.
    void clear();

private:
    // A player's names as his last page made them, with what they were made
    // of: his id and person type (the page name) and his first and last
    // names (the short name). A player plays most days, so most of a page's
    // names are taken from here instead of made again.
    struct KEPT_NAMES {
        PERSON_NAME_SOURCE source;
        std::string short_name;
        std::string page_name;
    };
    // One slot per player id modulo the table; ids that share one make
    // their names again.
    static constexpr uint32_t KEPT_SLOTS = 2048;
    const KEPT_NAMES &kept_names_of(const PLAYER &player);

    // The entries' places by the player's address, open addressing: a page
    // names far fewer players than there are buckets, and beyond half of
    // them the entries are walked instead.
    static constexpr size_t BUCKETS = 256;
    NAMES &made_for(const PLAYER *player);

    std::vector<KEPT_NAMES> kept;   // KEPT_SLOTS once the first name is asked
    std::vector<NAMES> entries;
    size_t used = 0;
    uint16_t bucket_entry[BUCKETS] = {};   // an entry's number and 1, 0 for none
};

// Appends the piece's filled text to out, then clears its values for the
// next use. Nothing for a null piece.
void append_filled_piece(TEMPLATES_ENGINE *piece, std::string *out);

// The text as the piece's set_text_token would put it in, for a table of
// append_filled_with: an escaped text is kept in keep, as the piece's own
// escaped text lasts only until its next one.
std::string_view box_score_text_value(TEMPLATES_ENGINE &piece, const std::string &text, std::string *keep);

// "F. Last"; empty for a null player.
std::string box_score_short_name(const PLAYER *player);
// "player_<id>.html"; empty for a null player.
std::string box_score_player_page(const PLAYER *player);
// The same name without a copy: valid until the next page name is made
// (a token set from it copies it at once).
const char *box_score_player_page_name(const PLAYER *player);

// "P", "C", "1B" ... "DH", "PH", "PR" for 1..12; "-" for any other code.
const char *position_code_text(int code);

// "a" for note 1, "b" for 2 ...; empty outside 1..26.
std::string substitution_letter(int note);

// Every "<br><br>" becomes "<br>", the search resuming after each
// replacement, so three in a row become two.
void collapse_double_breaks(std::string *text);
// One "<br>" at the end is dropped.
void drop_trailing_break(std::string *text);
