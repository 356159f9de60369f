// pbp_lines.cpp - commentary text into play-by-play lines, and the dump.
#include "engine/commentary/pbp_lines.h"

#include <cstring>
#include <memory>

#include "engine/game.h"
#include "engine/game_replay.h"
#include "engine/play_framework.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "platform/text_file.h"
#include "platform/vond_string.h"

namespace {

// Turns one commentary text into play-by-play entries of a game. The text is cleaned in a shared
// buffer, closed with punctuation if it has none, cut at the line break marks and passed piece by
// piece to add_line, which appends an entry to the game's list. The first entry drains the game's
// queued sound cues, so cues for a text must be queued before it is written. When the game's dump
// flag is set, add_line also sends the entry to the league folder's text file.
constexpr const char *LINE_BREAK = "(nl)";
constexpr int32_t LINE_BREAK_LENGTH = 4;
constexpr const char *DUMP_FILE_NAME = "in_game.txt";

// The working texts, shared by all games: the line writer is not re-entrant.
VOND_STRING cleaned;
VOND_STRING fragment;

// Every run of spaces becomes one space, in place.
void collapse_spaces(VOND_STRING *text)
{
    char *data = text->data();
    const int32_t length = text->length();
    // The write index never passes the read index, so the text can be packed in its own buffer:
    // "a", three spaces, "b" ends with kept at 3.
    int32_t kept = 0;
    for (int32_t i = 0; i < length; ++i)
        if (data[i] != ' ' || kept == 0 || data[kept - 1] != ' ')
            data[kept++] = data[i];
    data[kept] = '\0';
}

bool ends_a_sentence(char last)
{
    return last == '.' || last == ',' || last == '!' || last == '?';
}

void add_line(GAME *game, const VOND_STRING &text, bool first)
{
    auto line = std::make_unique<GAME_PBP>();
    line->text.set(text.c_str());
    // Cues are taken from the front, so the line keeps them in the order they were queued.
    if (first)
        while (game->play_sound_cues.count() > 0)
            line->sounds.add(game->play_sound_cues.release(0));
    game->play_pbp_lines.add(std::move(line));
    if (game->commentary_dump)
        append_in_game_txt(text.c_str());
}

}   // namespace

void write_commentary_line(GAME *game, const char *text)
{
    if (!text || !announcement_runs(game))
        return;
    cleaned.set(text);
    collapse_spaces(&cleaned);
    cleaned.trim();
    // This also guarantees that the last-character lookup below has a valid index.
    if (cleaned.length() < 2)
        return;
    // Decided on the whole text, before it is cut into lines.
    if (!ends_a_sentence(cleaned.c_str()[cleaned.length() - 1]))
        cleaned.append("...");
    // Cleared only once a line is really added, so a text that opens with a break still gives its
    // cues to its first line.
    bool first = true;
    int32_t start = 0;
    for (int32_t at = cleaned.find_text(LINE_BREAK); at >= 0; at = cleaned.find_text(LINE_BREAK, start)) {
        // The end index is inclusive. In "Hit!(nl)Run" the mark is found at 4, characters 0 to 3
        // are cut and start moves to 8.
        fragment = at > start ? cleaned.substring(start, at - 1) : VOND_STRING("");
        fragment.trim();
        start = at + LINE_BREAK_LENGTH;
        if (fragment.is_empty())
            continue;   // an empty fragment makes no line
        add_line(game, fragment, first);
        first = false;
    }
    if (start < cleaned.length()) {
        fragment = cleaned.substring(start);
        add_line(game, fragment, first);
    }
}

void append_in_game_txt(const char *text)
{
    const DATABASE *database = get_loaded_database();
    if (!text || !*text || !database || !database->league_folder)
        return;
    const FOLDER &folder = *database->league_folder;
    std::unique_ptr<TEXT_FILE> file = open_text_file(folder, DUMP_FILE_NAME, TEXT_FILE_APPEND);
    // Append mode is tried first to keep earlier lines; write mode is only the fallback that
    // creates the file.
    if (!file)
        file = open_text_file(folder, DUMP_FILE_NAME, TEXT_FILE_WRITE);
    if (!file)
        return;
    file->write_text(text);
    file->write_text("\n");
    close_text_file(file);
}
