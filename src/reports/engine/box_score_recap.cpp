// box_score_recap.cpp - reading and replacing the recap of a box score page.
#include "reports/engine/box_score_recap.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "platform/data_file.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/text_encoding.h"
#include "platform/vond_string.h"
#include "reports/engine/page_encoding.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *RECAP_START = "<!--RECAP_START-->";
constexpr const char *RECAP_END = "<!--RECAP_END-->";
constexpr const char *SUBJECT_START = "<!--RECAP_SUBJECT_START-->";
constexpr const char *SUBJECT_END = "<!--RECAP_SUBJECT_END-->";
constexpr const char *TEXT_START = "<!--RECAP_TEXT_START-->";
constexpr const char *TEXT_END = "<!--RECAP_TEXT_END-->";

std::string page_name(int32_t game_id)
{
    return "game_box_" + std::to_string(game_id) + ".html";
}

// The database keeps the folder; callers only borrow it and must expect null, both when no league
// is loaded and when it has no such folder.
const FOLDER *box_score_folder()
{
    const DATABASE *database = get_loaded_database();
    return database ? database->box_scores_folder.get() : nullptr;
}

// What stands between the first start marker and the first end marker,
// when the end does not come before the start marker ends.
bool between_markers(const std::string &page, const char *start, const char *end, size_t *from, size_t *to)
{
    // Both searches begin at the top of the page, so an end marker standing before the start
    // marker makes the section unusable even if another one follows. On false, from and to keep
    // their old values.
    const size_t end_at = page.find(end);
    const size_t start_at = page.find(start);
    if (end_at == std::string::npos || start_at == std::string::npos)
        return false;
    const size_t start_end = start_at + std::strlen(start);
    // Equal positions pass: an empty section is a valid one, with from equal to to.
    if (end_at < start_end)
        return false;
    *from = start_end;
    *to = end_at;
    return true;
}

// The entities the page writer's escaping makes, back to their characters.
std::string decode_entities(const std::string &text)
{
    static constexpr struct {
        const char *entity;
        char character;
    } ENTITIES[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&#37;", '%'}};
    std::string decoded;
    decoded.reserve(text.size());
    // One pass, and decoded characters are not looked at again: "&amp;lt;" becomes "&lt;" and
    // stays so. An "&" that starts none of the listed entities is copied like other characters.
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto &entry : ENTITIES) {
                const size_t length = std::strlen(entry.entity);
                if (text.compare(i, length, entry.entity) == 0) {
                    decoded += entry.character;
                    i += length;
                    replaced = true;
                    break;
                }
            }
        if (!replaced)
            decoded += text[i++];
    }
    return decoded;
}

// "<br>" becomes a line break and every tag goes; a lone ">" goes too. A
// "<" that is never closed is kept with what follows it, so nothing typed
// is lost.
std::string plain_recap_text(const std::string &html)
{
    std::string text;
    text.reserve(html.size());
    for (size_t i = 0; i < html.size();) {
        // Tested before the general tag, which would swallow it. Only this exact spelling gives a
        // line break; "<br/>" or "<BR>" is dropped as a tag.
        if (html.compare(i, 4, "<br>") == 0) {
            text += '\n';
            i += 4;
        } else if (html[i] == '<') {
            const size_t close = html.find('>', i);
            if (close == std::string::npos) {
                text.append(html, i, std::string::npos);
                break;
            }
            i = close + 1;
        } else {
            if (html[i] != '>')
                text += html[i];
            ++i;
        }
    }
    // Decoded last, after the tags are gone: a typed "&lt;b&gt;" comes back as "<b>", where
    // decoding first would turn it into a tag and lose it.
    return decode_entities(text);
}

bool read_page(const FOLDER &folder, const std::string &name, std::string *page)
{
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name.c_str(), DATA_FILE_READ, 0);
    if (!file)
        return false;
    const int32_t length = file->size();
    // The length is checked before the buffer is sized with it, so a negative or oversized length
    // allocates nothing and the page counts as unreadable.
    bool read = length >= 0 && length <= BOX_SCORE_PAGE_LIMIT;
    if (read) {
        page->resize(static_cast<size_t>(length));
        // An empty file is read successfully without a read call; otherwise a short read is a
        // failure.
        read = length == 0 || file->read(page->data(), length) == length;
    }
    close_data_file(file);
    // Pages are UTF-8 now; one written before is 8-bit text, which the
    // conversion takes byte for byte.
    if (read)
        *page = internal_from_utf8(*page);
    return read;
}

// The page written beside the old one and moved over it once whole.
bool replace_page(const FOLDER &folder, const std::string &name, const std::string &page)
{
    // An unused name, so that the partial page overwrites no other file in the folder.
    const std::string partial = unused_name_beside(folder, name.c_str());
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, partial.c_str(), DATA_FILE_WRITE, 0);
    if (!file)
        return false;
    const bool written = file->write(page.data(), static_cast<int32_t>(page.size()))
                         == static_cast<int32_t>(page.size());
    // Closed even after a short write, and before the move or the delete. A failure to close
    // counts like a failed write, as the page may then not be whole.
    const bool closed = close_data_file(file);
    // The tests run left to right, so the move happens only for a page written and closed in full.
    // On failure the partial file is deleted and the old page has not been touched.
    if (!written || !closed || !folder.move_file(partial.c_str(), folder, folder.existing_name(name.c_str()).c_str())) {
        folder.delete_file(partial.c_str());
        return false;
    }
    return true;
}

// The caller's HTML may carry no comment of its own: one that held a
// marker would break the section's bounds.
std::string recap_html(const char *text)
{
    std::string html;
    for (const char *c = text; *c; ++c) {
        if (*c == '\n')
            html += "<br>";
        else if (std::strncmp(c, "<!--", 4) == 0)
            html += "&lt;";
        else
            html += *c;
    }
    return html;
}

}   // namespace

void parse_box_score_recap(const std::string &page, std::string *subject, std::string *text)
{
    subject->clear();
    text->clear();
    size_t from = 0;
    size_t to = 0;
    // The subject is looked for only before the first text end marker, so subject markers further
    // down the page do not count. Without that marker the text stays empty and the whole page is
    // searched for the subject.
    std::string before_cut = page;
    const size_t cut = page.find(TEXT_END);
    if (cut != std::string::npos) {
        before_cut.resize(cut);
        if (between_markers(page, TEXT_START, TEXT_END, &from, &to))
            *text = plain_recap_text(page.substr(from, to - from));
    }
    // The subject loses no tags, unlike the text: it was written as plain escaped text, so
    // decoding its entities is enough.
    if (between_markers(before_cut, SUBJECT_START, SUBJECT_END, &from, &to))
        *subject = decode_entities(before_cut.substr(from, to - from));
}

bool read_recap_from_box_score(int32_t game_id, VOND_STRING *subject, VOND_STRING *text)
{
    // Emptied before anything can fail, so a caller that ignores the result does not see an
    // earlier game's recap.
    subject->set("");
    text->set("");
    const FOLDER *folder = box_score_folder();
    std::string page;
    if (!folder || !read_page(*folder, page_name(game_id), &page))
        return false;
    std::string read_subject;
    std::string read_text;
    parse_box_score_recap(page, &read_subject, &read_text);
    subject->set(read_subject.c_str());
    text->set(read_text.c_str());
    return true;
}

bool write_recap_into_box_scores(int32_t game_id, const char *subject, const char *text)
{
    TEMPLATES_ENGINE *recap = TEMPLATES_ENGINE::load_template_from_cache(BT_BOXSCORES_RECAP);
    if (!recap || recap->token_count() == 0) {
        error_msgbox("write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
        return false;
    }
    // The template comes from the cache and may still carry values from an earlier use.
    recap->clear_token_values();
    // The two tokens differ on purpose: the subject is escaped when it is set, while the recap is
    // already HTML and would show its links as text if it were escaped again. Null counts as empty
    // for both.
    recap->set_text_token("SUBJECT", subject ? subject : "");
    recap->set_token("RECAP", recap_html(text ? text : "").c_str());
    const FOLDER *folder = box_score_folder();
    const std::string name = page_name(game_id);
    std::string page;
    if (!folder || !read_page(*folder, name, &page)) {
        release_page_templates();
        return false;
    }
    bool result = true;
    const size_t start = page.find(RECAP_START);
    const size_t end = page.find(RECAP_END);
    // The end marker has to begin at or after the end of the start marker. Otherwise the page is
    // left as it is and the result stays true.
    if (start != std::string::npos && end != std::string::npos && end >= start + std::strlen(RECAP_START)) {
        // The start marker is kept here and the end marker by the append below, which begins at
        // its first character, so the next rewrite finds the section again.
        std::string rewritten = page.substr(0, start + std::strlen(RECAP_START));
        rewritten += recap->get_template_text();
        rewritten.append(page, end, std::string::npos);
        // read_page() turned the file's text into the internal encoding, so the page goes through
        // page_file_text() on its way back to the file.
        result = replace_page(*folder, name, page_file_text(rewritten));
    }
    release_page_templates();
    return result;
}
