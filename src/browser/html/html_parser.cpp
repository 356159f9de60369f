// html_parser.cpp - reading a page file, the not-found page in place of a
// missing one, and the parse messages.
#include "browser/html/html_parser.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "app/app_state.h"
#include "browser/browser.h"
#include "browser/html/page_folders.h"
#include "model/world/database.h"
#include "platform/text_encoding.h"
#include "reports/engine/error_pages.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *CANNOT_OPEN_PAGE = "HTML_PARSER::parse - cannot open source file ";

// Where the not-found page of a missing page is written.
bool not_found_page_folder(bool is_help, FOLDER *folder)
{
    if (is_help)
        return folder->set_path("$MYCUSTDATA/help/temp", true);
    const std::string league = app_state.database->folder_name.c_str();
    // The league's name becomes one folder of the path, so an empty name, one with a slash or ".."
    // gets no not-found page; parse_missing_page then shows its box instead.
    if (league.empty() || league.find('/') != std::string::npos || league == "..")
        return false;
    return folder->set_path(("$SAVEDGAMES/" + league + "/news/html/temp").c_str(), true);
}

}   // namespace

HTML_PARSER::HTML_PARSER(BROWSER *owner) : owner_browser(owner) {}

HTML_PARSER::~HTML_PARSER() { reset(); }

void HTML_PARSER::reset()
{
    // The stack holds bare pointers into the tree that document_node owns, so both go together, as
    // do head, style and body.
    open_stack.clear();
    head = style = body = nullptr;
    document_node.reset();
    implicit_span_open = in_comment = in_visible_comment = ignore_mode = in_script = false;
    space_before_inline = nullptr;
    bold_state = 0;
    messages_on = true;
    // This is a sum over the open elements, so it has to return to 0 with the emptied stack.
    open_class_state = 0;
}

bool HTML_PARSER::parse(const FOLDER &folder, const char *file_name)
{
    // The tree of an earlier parse is not dropped here but by reset; while it stands, a new html
    // tag makes no second root.
    page_folder.assign(folder);
    messages_on = true;
    const char *name = file_name ? file_name : "";
    // Opened only to see whether the page is there; parse_file opens it again. A null or empty
    // name goes straight to the not-found page.
    FILE *file = *name ? page_folder.open_file("rb", name) : nullptr;
    if (file) {
        std::fclose(file);
        return parse_file(name);
    }
    return parse_missing_page(folder, name);
}

bool HTML_PARSER::parse_missing_page(const FOLDER &folder, const char *file_name)
{
    const std::string error = std::string(CANNOT_OPEN_PAGE) + file_name;
    // Without a database no not-found page is written, for help either: the box is all that is
    // shown.
    if (!app_state.database) {
        error_msgbox(error.c_str());
        return false;
    }
    const bool is_help = is_help_page_folder(folder);
    FOLDER temp;
    VOND_STRING written;
    if (not_found_page_folder(is_help, &temp))
        written = make_file_not_found_page(temp, is_help, folder.path(), file_name);
    // Empty when no folder could be set or when no page was made in it.
    if (written.is_empty()) {
        error_msgbox(error.c_str());
        return false;
    }
    // From here on the page's folder is the one of the written page: parse_file opens from it and
    // the new elements are given it.
    page_folder.assign(temp);
    FILE *file = page_folder.open_file("rb", written.c_str());
    if (!file)
        return true;   // shown as an empty page
    std::fclose(file);
    return parse_file(written.c_str());
}

bool HTML_PARSER::parse_file(const char *file_name)
{
    FILE *file = page_folder.open_file("rb", file_name);
    if (!file) {
        error_msgbox((std::string(CANNOT_OPEN_PAGE) + file_name).c_str());
        return false;
    }
    // A failed seek or tell leaves -1, which gives no buffer and ends in the same message as a
    // failed malloc.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    // One byte more than the file, for the closing zero.
    char *buffer = size >= 0 ? static_cast<char *>(std::malloc(static_cast<size_t>(size) + 1)) : nullptr;
    if (!buffer) {
        std::fclose(file);
        error_msgbox("HTML_PARSER::parse - cannot create file buffer");
        return false;
    }
    // A page cut short is read as far as it goes.
    const size_t length = std::fread(buffer, 1, static_cast<size_t>(size), file);
    buffer[length] = 0;
    std::fclose(file);
    // parse_text looks into the buffer without copying it first, so it is freed only after the
    // call.
    parse_text(buffer, length);
    std::free(buffer);
    return true;
}

void HTML_PARSER::parse_text(const char *text, size_t length)
{
    // Between two pages the lists may have been emptied and filled again.
    page_rule_index.forget();
    // The index notices a change by a list's length alone: 40 rules replaced by 40 others would
    // pass as the same list and keep the last page's matches.
    linked_rule_index.forget();
    // The mark EF BB BF is three high bytes, so reading starts at 3; a page of nothing but high
    // bytes is read as empty.
    size_t start = 0;
    // A UTF-8 byte-order mark, or any lead of high bytes, comes before the page.
    while (start < length && (static_cast<unsigned char>(text[start]) & 0x80))
        ++start;
    // The pages are UTF-8 and the page shows the program's own text: taken
    // as it is, "Andr\xC3\xA9s" would show its two bytes as two letters. An
    // older 8-bit page reads the same, as its bytes are no UTF-8.
    const std::string_view bytes(text + start, length - start);
    // Plain ASCII needs no conversion, so the tokenizer reads the file's bytes directly.
    if (is_plain_ascii(bytes)) {
        tokenize(bytes.data(), bytes.size());
        return;
    }
    const std::string internal = internal_from_utf8(bytes);
    tokenize(internal.data(), internal.size());
}

void HTML_PARSER::report_box(const char *title, const std::string &text, const char *detail)
{
    if (!messages_on) {
        report_log(detail ? text + " " + detail : text);
        return;
    }
    // Cancel sends the later problems to the log; parse turns the boxes on again for its page.
    if (msgbox(title, text.c_str(), MSGBOX_OK_CANCEL, detail) == MSGBOX_ANSWER_CANCEL)
        messages_on = false;
}

void HTML_PARSER::report_log(const std::string &text) { add_to_log_file("browser", text.c_str()); }

HTML_ELEMENT_NODE *HTML_PARSER::innermost_open() const
{
    return open_stack.empty() ? nullptr : open_stack.back();
}

// Walks the stack from the innermost element outwards and takes the first of an accepted kind,
// closing nothing on the way. With body, table, tr, td and span open, a new td gets the tr; with
// body and p open, a new p gets the body.
HTML_ELEMENT_NODE *HTML_PARSER::find_parent_node(HTML_NODE_TYPE type)
{
    using T = HTML_NODE_TYPE;
    static const std::vector<T> DOCUMENT_ONLY = {T::DOCUMENT}, HEAD_ONLY = {T::HEAD},
                                BLOCKS = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::P, T::SPAN},
                                TABLE_ONLY = {T::TABLE}, ROW_ONLY = {T::TR},
                                INLINE = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::P, T::LI},
                                PICTURE = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::P, T::A, T::SPAN},
                                PARAGRAPH = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::LI},
                                BREAK = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::P, T::A, T::SPAN, T::LI},
                                SELECT_ONLY = {T::SELECT},
                                LIST = {T::TD, T::TH, T::BODY, T::DIV, T::IGNORE, T::P},
                                LIST_ONLY = {T::UL};
    const std::vector<T> *kinds = nullptr;
    switch (type) {
    case T::HEAD: case T::BODY: kinds = &DOCUMENT_ONLY; break;
    case T::STYLE: case T::TITLE: case T::LINK: case T::SCRIPT: kinds = &HEAD_ONLY; break;
    case T::TABLE: case T::DIV: case T::IGNORE: case T::SELECT: kinds = &BLOCKS; break;
    case T::TR: kinds = &TABLE_ONLY; break;
    case T::TD: case T::TH: kinds = &ROW_ONLY; break;
    case T::A: case T::SPAN: kinds = &INLINE; break;
    case T::IMG: kinds = &PICTURE; break;
    case T::P: kinds = &PARAGRAPH; break;
    case T::BR: kinds = &BREAK; break;
    case T::OPTION: kinds = &SELECT_ONLY; break;
    // LI is not in this list: start_tag has closed an open li before a ul gets here.
    case T::UL: kinds = &LIST; break;
    case T::LI: kinds = &LIST_ONLY; break;
    default:
        if (is_heading(type)) {
            kinds = &INLINE;
            break;
        }
        report_log("HTML_PARSER::find_parent_node - invalid parameter!");
        return nullptr;
    }
    for (auto open = open_stack.rbegin(); open != open_stack.rend(); ++open)
        for (const T kind : *kinds)
            if ((*open)->type == kind)
                return *open;
    return nullptr;
}
