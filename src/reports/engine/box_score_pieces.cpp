// box_score_pieces.cpp - the helpers shared by the box score writers.
#include "reports/engine/box_score_pieces.h"

#include "model/people/player.h"
#include "reports/engine/templates_engine.h"
#include "utilities/number_text.h"

namespace {

constexpr const char *PIECES_BREAK = "<br>";
constexpr size_t BREAK_LENGTH = 4;

}   // namespace

void append_filled_piece(TEMPLATES_ENGINE *piece, std::string *out)
{
    if (!piece)
        return;
    out->append(piece->get_template_view());
    piece->clear_token_values();
}

const BOX_SCORE_NAMES::NAMES &BOX_SCORE_NAMES::of(const PLAYER *player)
{
    // A page names some forty players: a walk of them costs less than
    // making one name again.
    for (size_t i = 0; i < used; ++i)
        if (entries[i].player == player)
            return entries[i];
    if (used == entries.size())
        entries.emplace_back();
    NAMES &names = entries[used++];
    names.player = player;
    names.short_name = player->get_initial_and_last_name(true).c_str();
    names.page_name = box_score_player_page_name(player);
    return names;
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
        text->erase(at, BREAK_LENGTH);
        from = at + BREAK_LENGTH;
    }
}

void drop_trailing_break(std::string *text)
{
    if (text->size() >= BREAK_LENGTH && text->compare(text->size() - BREAK_LENGTH, BREAK_LENGTH, PIECES_BREAK) == 0)
        text->resize(text->size() - BREAK_LENGTH);
}
