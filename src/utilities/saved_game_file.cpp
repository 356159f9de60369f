// saved_game_file.cpp - the rich saved-game file written beside each saved
// league: a fixed header of UTF-16 texts, then the league's picture.
#include "utilities/game_explorer.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "utilities/program_log.h"

namespace {

// Each text field takes 2048 bytes: the game name fills 40 to 2087 and the save name 2088 to 4135.
// Nothing is written from 4136 to 6183, so those bytes stay zero, and the comments follow at 6184.
constexpr size_t GAME_NAME_OFFSET = 40;
constexpr size_t SAVE_NAME_OFFSET = 2088;
constexpr size_t COMMENTS_OFFSET = 6184;
constexpr const char *GAME_NAME = "Korvenfield Baseball 13";

// Stores the lowest byte first whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
// The four bytes must already exist, as the vector is not grown.
void put_u32(std::vector<uint8_t> &bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + size_t(i)] = uint8_t(value >> (8 * i));
}

// A UTF-8 text as zero-ended UTF-16 in a field of 1024 units; a text too
// long is cut before a character, never inside a surrogate pair.
void put_text(std::vector<uint8_t> &bytes, size_t offset, const char *utf8)
{
    std::u16string units;
    const std::string_view text = utf8 ? utf8 : "";
    size_t position = 0;
    while (position < text.size()) {
        // An undecodable sequence becomes the replacement character, so the rest of the text is
        // still kept. The loop relies on decode_utf8 to move position forward.
        int32_t code_point = decode_utf8(text, &position);
        if (code_point < 0)
            code_point = 0xFFFD;
        const size_t needed = code_point > 0xFFFF ? 2 : 1;
        // One unit is held back for the ending zero, and a character that needs two units is taken
        // whole or not at all.
        if (units.size() + needed > size_t(RICH_SAVE_TEXT_CHARACTERS - 1))
            break;
        if (code_point > 0xFFFF) {
            // For example U+1F600 leaves 0xF600, which splits into the pair D83D, DE00.
            const uint32_t value = uint32_t(code_point) - 0x10000;
            units += char16_t(0xD800 + (value >> 10));
            units += char16_t(0xDC00 + (value & 0x3FF));
        } else {
            units += char16_t(code_point);
        }
    }
    // Units go out low byte first. The ending zero is not written here: it is there because the
    // caller's header starts filled with zeros.
    for (size_t i = 0; i < units.size(); ++i) {
        bytes[offset + 2 * i] = uint8_t(units[i]);
        bytes[offset + 2 * i + 1] = uint8_t(units[i] >> 8);
    }
}

// The picture's bytes; empty when it cannot be read whole or is too large.
std::vector<uint8_t> read_picture(const char *path)
{
    std::vector<uint8_t> bytes;
    if (!path || !*path)
        return bytes;
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return bytes;
    // Stays -1 when the seek fails, so the size test below refuses the file.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size > 0 && size <= RICH_SAVE_THUMBNAIL_LIMIT && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(size_t(size));
        // A short read drops everything, since the header must state the exact length of the
        // picture that follows.
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            bytes.clear();
    }
    std::fclose(file);
    return bytes;
}

// A name that stays inside the folder.
bool is_plain_file_name(const std::string &name)
{
    // The limit of 200 counts bytes of the name before its extension is added.
    return !name.empty() && name != "." && name != ".." && name.size() <= 200
           && name.find_first_of("/\\") == std::string::npos;
}

} // namespace

// Checks the name and the folder before creating anything. A picture that is missing or refused
// does not fail the save: the file is then written with a thumbnail size of 0.
bool write_game_explorer_saved_game_file(const char *save_name, const char *picture_path,
                                         const char *display_name, const char *description)
{
    constexpr const char *TAG = "write_game_explorer_saved_game_file";
    if (!save_name || !*save_name) {
        silent_error_msg("Missing parameter file savedgame_name");
        return false;
    }
    const std::string file_name = internal_from_utf8(save_name) + ".kvrnlg";
    // The bare name is tested, because with the extension added "." and ".." would no longer be
    // recognised.
    if (!is_plain_file_name(internal_from_utf8(save_name))) {
        silent_error_msg("A saved game's name is not a file name.", save_name);
        return false;
    }
    FOLDER folder;
    if (!get_game_explorer_saved_games_folder(&folder)) {
        add_to_log_file(TAG, "Could not open saved games folder");
        return false;
    }
    const std::vector<uint8_t> picture = read_picture(picture_path);

    // The four extra bytes stay zero and lie between the header proper and the picture, which
    // matches the offset of 4 stored below.
    std::vector<uint8_t> header(size_t(RICH_SAVE_HEADER_SIZE) + 4, 0);
    std::memcpy(header.data(), "RGMH", 4);
    put_u32(header, 4, RICH_SAVE_HEADER_VERSION);
    put_u32(header, 8, uint32_t(RICH_SAVE_HEADER_SIZE));
    put_u32(header, 12, 4);   // the thumbnail's offset after the header: 64 bits
    put_u32(header, 20, uint32_t(picture.size()));
    GUID id;
    guid_from_text(GAME_ID_TEXT, &id);
    // The id fills bytes 24 to 39, right up to the game name: its first three parts go low byte
    // first, the last eight bytes in their stored order.
    put_u32(header, 24, id.data1);
    header[28] = uint8_t(id.data2);
    header[29] = uint8_t(id.data2 >> 8);
    header[30] = uint8_t(id.data3);
    header[31] = uint8_t(id.data3 >> 8);
    std::memcpy(header.data() + 32, id.data4, 8);
    put_text(header, GAME_NAME_OFFSET, GAME_NAME);
    put_text(header, SAVE_NAME_OFFSET, display_name);
    put_text(header, COMMENTS_OFFSET, description);

    FILE *file = folder.open_file("wb", file_name.c_str());
    if (!file) {
        add_to_log_file(TAG, "Could not create the saved game file");
        return false;
    }
    bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
    ok = ok && (picture.empty()
                || std::fwrite(picture.data(), 1, picture.size(), file) == picture.size());
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // too, because buffered bytes may reach the disk only then.
    ok = (std::fclose(file) == 0) && ok;
    if (!ok) {
        folder.delete_file(file_name.c_str());   // no half-written file is left
        add_to_log_file(TAG, "Could not write the saved game file");
    }
    return ok;
}
