// purge_text_files.cpp - the ids in the league's text files and their names.
#include "export/maintenance/purge.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "export/maintenance/purge_file_journal.h"
#include "model/links/id_change_table.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog.h"

namespace {

// One way an id is written in text: the fixed text before the digits, the single character that
// must follow them, and the kind of record whose changes apply. With ":player#" and '>' the id in
// ":player#12>" is the text between the two marks.
struct ID_FORM {
    const char *text;
    char end;
    ID_KIND kind;
};

constexpr ID_FORM ID_FORMS[] = {
    {":player#", '>', ID_KIND::PLAYER},         {"/players/player_", '.', ID_KIND::PLAYER},
    {":team#", '>', ID_KIND::TEAM},             {"/teams/team_", '.', ID_KIND::TEAM},
    {":coach#", '>', ID_KIND::COACH},           {"/coaches/coach_", '.', ID_KIND::COACH},
};

constexpr int FILES_PER_PROGRESS_TEXT = 50;

// True for one or more digits and nothing else. The empty text is refused first because the loop
// would let it through, and a sign or a space makes the text no id.
bool is_decimal_text(const std::string &text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string lower_case_copy(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Looks for the three words in lower case, "team" first, so a prefix holding two of them counts as
// the earlier kind tested. The PLAYER returned at the end means nothing when known is false.
ID_KIND prefix_kind(const char *prefix, bool *known)
{
    const std::string text = lower_case_copy(prefix);
    *known = true;
    if (text.find("team") != std::string::npos)
        return ID_KIND::TEAM;
    if (text.find("player") != std::string::npos)
        return ID_KIND::PLAYER;
    if (text.find("coach") != std::string::npos)
        return ID_KIND::COACH;
    *known = false;
    return ID_KIND::PLAYER;
}

// player_12_history.txt with 12 -> 7 gives player_7_history.txt; a name
// whose id went with its record keeps its name.
std::string renamed(const std::string &name, const char *prefix, ID_KIND kind, const ID_CHANGE_TABLE *table)
{
    // Lowering the case keeps the length, so the position found in the lowered copy also fits the
    // name itself.
    const size_t start = lower_case_copy(name).find(lower_case_copy(prefix));
    if (start == std::string::npos)
        return name;
    const size_t id_start = start + std::strlen(prefix);
    // The id must be closed by an underscore: player_12.txt has none after the digits and keeps
    // its name.
    const size_t id_end = name.find('_', id_start);
    if (id_end == std::string::npos)
        return name;
    const std::string id_text = name.substr(id_start, id_end - id_start);
    if (!is_decimal_text(id_text))
        return name;
    const int32_t new_id = get_changed_id(std::atoi(id_text.c_str()), kind, table);
    if (new_id == 0)
        return name;
    return name.substr(0, id_start) + std::to_string(new_id) + name.substr(id_end);
}

bool read_whole(const FOLDER &folder, const std::string &name, std::string *bytes)
{
    FILE *file = folder.open_file("rb", name.c_str());
    if (!file)
        return false;
    char buffer[16384];
    size_t got = 0;
    // The bytes are appended, so the caller passes an empty string. The loop ends alike at the end
    // of the file and on a read error; ferror tells the two apart.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, got);
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

// Line by line, each written with a line feed.
bool write_rewritten(const FOLDER &folder, const std::string &name, const std::string &bytes,
                     const ID_CHANGE_TABLE *table)
{
    FILE *file = folder.open_file("wb", name.c_str());
    if (!file)
        return false;
    bool written = true;
    size_t start = 0;
    while (start < bytes.size() && written) {
        size_t end = bytes.find('\n', start);
        // A last line without a line feed ends at the end of the bytes; start then passes the size
        // and the loop stops. "a\r\nb" comes out as "a\nb\n", and an empty file stays empty.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string out = rewrite_ids_in_text(line, table) + "\n";
        written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
        start = end + 1;
    }
    // The close comes first in the test so that it also happens after a failed write, and a
    // failure in flushing counts as a failed write.
    return std::fclose(file) == 0 && written;
}

} // namespace

std::string rewrite_ids_in_text(const std::string &text, const ID_CHANGE_TABLE *table)
{
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        bool rewritten = false;
        for (const ID_FORM &form : ID_FORMS) {
            const size_t form_length = std::strlen(form.text);
            // Near the end of the text the comparison sees a shorter rest, which is simply
            // unequal.
            if (text.compare(at, form_length, form.text) != 0)
                continue;
            const size_t id_start = at + form_length;
            const size_t id_end = text.find(form.end, id_start);
            if (id_end == std::string::npos)
                break;
            const std::string id_text = text.substr(id_start, id_end - id_start);
            // With "/players/player_12_history.html" the text up to the dot is "12_history", so
            // this is no id: the character at this place is copied and the search goes on from the
            // next.
            if (!is_decimal_text(id_text))
                break;
            out += form.text;
            out += std::to_string(get_changed_id(std::atoi(id_text.c_str()), form.kind, table));
            at = id_end;   // the end mark is copied as text
            rewritten = true;
            break;
        }
        if (!rewritten)
            out += text[at++];
    }
    return out;
}

bool update_ids_in_text_files(const FOLDER &folder, const ID_CHANGE_TABLE *table, const char *label,
                              const char *prefix, PURGE_FILE_JOURNAL *journal)
{
    const bool renames = prefix && prefix[0];
    bool known = true;
    const ID_KIND kind = renames ? prefix_kind(prefix, &known) : ID_KIND::PLAYER;
    if (!known)
        return false;
    std::vector<FOLDER_ITEM> files;
    if (!list_folder_entries(folder, &files, false, ".txt", MATCH_ENDS_WITH_IGNORE_CASE))
        return true;   // no folder, no files
    std::vector<std::string> saved;
    // The whole folder is set aside before the first file is written, since a new name may still
    // belong to another file: player_12_history.txt cannot become player_7_history.txt while the
    // old file of that name stands there.
    for (const FOLDER_ITEM &file : files) {
        if (!journal->set_aside(folder, file.name, file.name + ".save"))
            return false;
        saved.push_back(file.name);
    }
    int32_t checked = 0;
    for (const std::string &name : saved) {
        if (++checked % FILES_PER_PROGRESS_TEXT == 0)
            update_progress_bar_dialog(("Updating IDs in " + std::string(label) + ": " + std::to_string(checked)
                                        + " files checked...")
                                           .c_str());
        const std::string new_name = renames ? renamed(name, prefix, kind, table) : name;
        std::string bytes;
        if (!read_whole(folder, name + ".save", &bytes))
            return false;
        // Noted before the write, so that a roll-back also deletes a file left half written.
        journal->note_made(folder, new_name);
        if (!write_rewritten(folder, new_name, bytes, table))
            return false;
    }
    return true;
}
