// game_log_page.h - the game log page "log_<id>.html": the engine's text
// log of a finished game as inning titles, striped plays and the footer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One piece of the page read from the text log.
struct GAME_LOG_ENTRY {
    enum KIND : uint8_t { TITLE, PLAY, FOOTER };
    KIND kind = PLAY;
    std::string title;    // PLAY: the play; TITLE: the part before "-", upper case
    std::string title2;   // TITLE: the part after "-"
    std::string text;     // FOOTER: the text
    std::vector<std::string> lines;   // PLAY: its continuation lines, shown joined by "<br>"
    bool striped = false; // PLAY: the alternate row class
};

// The log's lines ("[%T]\t", "[%B]\t", "[%N]\t", "[%F]\t" and the text)
// as page pieces. Lines shorter than six characters, without a tab as the
// fifth or of another kind are skipped. Continuation lines before the first
// play make a play without a title. The texts lose the log's tags ("<" up
// to the next ">") and are otherwise as in the log (not escaped).
std::vector<GAME_LOG_ENTRY> parse_game_log(std::string_view log);

// Writes the page of the game's text log into the game-log folder. Empty
// when the log or the page file cannot be opened; the name without writing
// when the game or its league is gone.
std::string make_game_log_page(int32_t game_id);
// The real-time upload's form: true when a page was written.
bool make_game_log_page_for_upload(int32_t game_id);
