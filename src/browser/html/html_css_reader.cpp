// html_css_reader.cpp - linked and embedded style sheets read into rules,
// and the rules matched against each new element.
#include "browser/html/html_parser.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <cstring>
#include <strings.h>

#include "browser/browser.h"
#include "browser/browser_state.h"
#include "browser/html/css_text.h"
#include "browser/html/page_folders.h"
#include "utilities/program_log.h"

namespace {

using T = HTML_NODE_TYPE;

// Turns style-sheet text into rules and gives each new element the rules that match it.
// read_css_file loads a linked sheet from a permitted folder, blanks its comments and passes it to
// read_css_text, which adds one rule per listed selector to the browser's lists or, without a
// browser, to html_style_list. apply_styles later inherits from the parent and applies the
// matches, which the rule index remembers. Matching a context class depends on open_stack holding
// the elements now open.
bool same_css_name(const std::string &a, const char *b) { return strcasecmp(a.c_str(), b) == 0; }

// These types neither inherit nor match rules; apply_styles leaves their style untouched.
bool receives_styles(T type)
{
    switch (type) {
    case T::DOCUMENT: case T::HEAD: case T::STYLE: case T::TITLE: case T::B: case T::I:
    case T::U: case T::LINK: case T::OPTION: case T::SCRIPT: case T::FORM: case T::RULE:
        return false;
    default:
        return true;
    }
}

// Comments of a linked sheet become spaces, markers included.
void blank_css_comments(std::string *text)
{
    std::string &sheet = *text;
    for (size_t at = 0; at + 2 < sheet.size(); ++at) {
        if (sheet[at] != '/' || sheet[at + 1] != '*')
            continue;
        size_t end = sheet.find("*/", at + 2);
        // A comment that is never closed runs to the end of the sheet.
        end = end == std::string::npos ? sheet.size() : end + 2;
        std::fill(sheet.begin() + static_cast<long>(at), sheet.begin() + static_cast<long>(end), ' ');
        at = end - 1;
    }
}

// The order matters: a prefix's position plus one becomes the rule's sort_kind, so "hsn" is 1 and
// "hsp" is 6.
const char *sort_class_prefixes[] = {"hsn", "hsc", "hsd", "hsu", "hsf", "hsp"};

// The special classes; false when the rule's declarations are not applied.
bool mark_special_class(HTML_STYLE *rule)
{
    // Reads the rule's element and class, so both must be filled in before the call.
    const bool table = same_css_name(rule->selector->element, "table");
    const std::string &rule_class = rule->selector_class;
    if (table && strcasestr(rule_class.c_str(), "shadow"))
        rule->shadow_border = true;
    if (table && same_css_name(rule_class, "panel1")) {
        rule->shadow_panel = 1;
        return false;
    }
    for (int kind = 0; kind < 6; ++kind)
        if (rule_class.compare(0, 3, sort_class_prefixes[kind]) == 0) {
            rule->sort_kind = static_cast<int16_t>(kind + 1);
            break;
        }
    // Rules whose class starts with "ext_" stay in the list but get no declarations.
    return rule_class.compare(0, 4, "ext_") != 0;
}

// Moves the top and bottom borders together, with their colours, and resets them in the cell. A
// later cell of the row that gives either one replaces what the row has.
void move_cell_borders_to_row(HTML_STYLE *cell, HTML_STYLE *row)
{
    const bool given = cell->border_style[HTML_TOP] != HTML_BORDER_NOT_GIVEN
                       || cell->border_style[HTML_BOTTOM] != HTML_BORDER_NOT_GIVEN
                       || cell->border_width[HTML_TOP] != -1 || cell->border_width[HTML_BOTTOM] != -1;
    if (!given)
        return;
    for (const HTML_SIDE side : {HTML_TOP, HTML_BOTTOM}) {
        row->border_style[side] = cell->border_style[side];
        row->border_colour[side] = cell->border_colour[side];
        row->border_width[side] = cell->border_width[side];
        cell->border_style[side] = HTML_BORDER_NOT_GIVEN;
        cell->border_colour[side] = HTML_BORDER_DEFAULT_COLOUR;
        cell->border_width[side] = -1;
    }
    row->border_colours_given = true;
}

}   // namespace

void HTML_PARSER::read_css_file(const char *address)
{
    // Reads nothing once html_style_list holds a rule.
    if (!html_style_list.empty() || !address || !*address)
        return;
    const std::string link = address;
    const size_t slash = link.find_last_of("/\\");
    const std::string folder_part = slash == std::string::npos ? "" : link.substr(0, slash);
    // The link needs a folder part that starts with "$" or "..": "../styles/main.css" splits into
    // "../styles" and "main.css", while a bare "main.css" is ignored.
    if (folder_part.empty() || (folder_part[0] != '$' && folder_part.compare(0, 2, "..") != 0))
        return;
    FOLDER sheet_folder;
    sheet_folder.assign(page_folder);
    // The folder is checked after it has been resolved, so what counts is where the link really
    // leads.
    if (!sheet_folder.set_path(folder_part.c_str(), FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS, &page_folder)
        || !is_page_folder(sheet_folder))
        return;
    const std::string file_name = link.substr(slash + 1);
    if (!sheet_folder.file_exists(file_name.c_str()))
        return;
    FILE *file = sheet_folder.open_file("rb", file_name.c_str());
    if (!file) {
        add_to_log_file("browser", ("HTML_PARSER::read_css_file - cannot open css file " + file_name).c_str());
        return;
    }
    std::string sheet;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    try {
        // A size that could not be found out leaves the buffer empty. A failed allocation must
        // close the file before returning.
        sheet.resize(size > 0 ? static_cast<size_t>(size) : 0);
    } catch (const std::bad_alloc &) {
        std::fclose(file);
        add_to_log_file("browser", "HTML_PARSER::read_css_file - cannot create file buffer");
        return;
    }
    // Cuts the buffer to the bytes actually read, so a short read leaves no zero bytes at the end.
    sheet.resize(std::fread(sheet.data(), 1, sheet.size(), file));
    std::fclose(file);
    blank_css_comments(&sheet);
    read_css_text(sheet.c_str(), true, sheet_folder);
}

void HTML_PARSER::read_css_text(const char *text, bool to_global_list, const FOLDER &base_folder)
{
    if (!text || (!to_global_list && !owner_browser))
        return;
    // Each piece holds selectors, an opening brace and declarations; text behind the last rule has
    // no brace and is skipped.
    for (const std::string &piece : split_css_text(text, '}')) {
        const size_t brace = piece.find('{');
        if (brace == std::string::npos)
            continue;
        const std::string declarations = trim_css(piece.substr(brace + 1));
        // "h1, .big" makes two rules with the same declarations.
        for (const std::string &listed : split_css_text(piece.substr(0, brace), ',')) {
            std::string selector = trim_css(listed), context, pseudo, element, element_class;
            // ".menu a:hover" splits at the space into context ".menu" and selector "a:hover"; the
            // colon then gives pseudo "hover" and element "a", and the context class ends as
            // "menu".
            const size_t space = selector.find(' ');
            if (space != std::string::npos && space > 0) {
                context = trim_css(selector.substr(0, space));
                selector = trim_css(selector.substr(space + 1));
            }
            const size_t colon = selector.find(':');
            if (colon != std::string::npos) {
                pseudo = trim_css(selector.substr(colon + 1));
                selector = colon == 0 ? std::string() : selector.substr(0, colon);
            }
            const size_t dot = selector.find('.');
            if (dot == std::string::npos) {
                element = selector;
            } else {
                element = trim_css(selector.substr(0, dot));
                element_class = trim_css(selector.substr(dot + 1));
            }
            if (element.empty() && element_class.empty() && pseudo.empty())
                continue;
            HTML_STYLE *rule;
            // The browser keeps the rule when there is one; the pointer is used only within this
            // pass of the loop.
            if (owner_browser) {
                rule = owner_browser->add_style_rule(to_global_list);
            } else {
                html_style_list.push_back(std::make_unique<HTML_STYLE>(T::RULE));
                rule = html_style_list.back().get();
            }
            rule->selector->element = element;
            rule->selector_class = element_class;
            rule->selector->pseudo_class = pseudo;
            if (mark_special_class(rule))
                rule->apply_declarations(declarations.c_str(), base_folder);
            // Follows apply_declarations so that the browser's background wins over the sheet's
            // for these pages.
            if (same_css_name(element, "body")
                && (same_css_name(element_class, "report") || same_css_name(element_class, "rootreport")
                    || same_css_name(element_class, "manual"))) {
                rule->background_picture.clear();
                rule->has_background_picture = false;
                rule->background_colour = browser_background_colour;
            } else if (same_css_name(element, "table") && same_css_name(element_class, "main")) {
                rule->background_colour = browser_background_colour;
            }
            if (!context.empty() && context[0] == '.')
                rule->selector->context_class = trim_css(context.substr(1));
        }
    }
}

bool HTML_PARSER::context_open(const std::string &context_class) const
{
    for (const HTML_ELEMENT_NODE *open : open_stack)
        if (open->style && html_class_matches(context_class.c_str(), open->style->selector_class.c_str()))
            return true;
    return false;
}

// Only the rules the index hands over are asked: of no element or of the
// element's.
bool HTML_PARSER::rule_matches(const HTML_STYLE &rule, const char *element_class) const
{
    const bool has_element = !rule.selector->element.empty();
    const bool has_class = !rule.selector_class.empty();
    // A rule with a context class matches only if it names an element and no class of its own, and
    // an open element carries that context class.
    if (!rule.selector->context_class.empty())
        return has_element && !has_class && context_open(rule.selector->context_class);
    // The element of "p.note" is not compared here, since the index has already chosen by type;
    // only the class decides.
    if (has_class)
        return element_class && html_class_matches(rule.selector_class.c_str(), element_class);
    return has_element;
}

void HTML_PARSER::apply_matching_rules(HTML_ELEMENT_NODE *element, const HTML_STYLE_RULES &rules,
                                       HTML_RULE_INDEX *index, const char *element_class)
{
    // The remembered result depends on the rule list, type, class and open_class_state, the last
    // because context rules depend on which elements are open.
    const std::vector<uint32_t> *matched =
        index->remembered_matches(rules, element->type, element_class, open_class_state);
    if (!matched) {
        std::vector<uint32_t> found;
        for (const uint32_t candidate : index->candidates(rules, element->type, element_class))
            if (rule_matches(*rules[candidate], element_class))
                found.push_back(candidate);
        // Stores positions in the rule list, not pointers; matched then refers to the index's own
        // copy, as found is moved away.
        matched = &index->remember_matches(std::move(found));
    }
    HTML_STYLE &style = *element->style;
    for (const uint32_t number : *matched) {
        const HTML_STYLE &rule = *rules[number];
        const std::string &pseudo = rule.selector->pseudo_class;
        // Rules with another pseudo-class, or with one on an element other than a link, match but
        // change nothing.
        if (pseudo.empty()) {
            style.apply_rule(rule, element->type);
        } else if (element->type == T::A && same_css_name(pseudo, "link")) {
            style.apply_rule(rule, element->type);
        } else if (element->type == T::A && same_css_name(pseudo, "hover")) {
            style.hover_colour = rule.colour;
            // The first hover rule without a class that sets a colour supplies the page-wide hover
            // colour; later ones change only the element's.
            if (link_hover_colour == HTML_COLOUR_UNSET && rule.selector_class.empty())
                link_hover_colour = rule.colour;
        }
    }
}

void HTML_PARSER::apply_styles(HTML_ELEMENT_NODE *element, const char *element_class)
{
    if (!element || !element->style || !receives_styles(element->type))
        return;
    HTML_STYLE &style = *element->style;
    HTML_ELEMENT_NODE *parent = element->parent;
    // Inheriting comes first so that the element's own rules are applied on top of the parent's
    // values.
    if (parent && parent->style)
        style.inherit_from(*parent->style, parent->type, element->type);
    // An ignore element is matched as a div (the index knows).
    if (owner_browser)
        apply_matching_rules(element, owner_browser->page_style_rules, &page_rule_index, element_class);
    // Linked rules are applied after the page's own; without a browser they are the only ones.
    apply_matching_rules(element, html_style_list, &linked_rule_index, element_class);
    // A page whose stylesheet is missing or sets no colour shows its text
    // in black: an unset colour would draw every plain word invisible,
    // leaving only the links (which have their own default).
    if (element->type == T::BODY && style.colour == HTML_COLOUR_UNSET)
        style.colour = HTML_DEFAULT_TEXT_COLOUR;
    // Has to wait until both rule lists are applied, because the cell's borders come from them.
    if (is_table_cell(element->type) && parent && parent->type == T::TR && parent->style)
        move_cell_borders_to_row(&style, &*parent->style);
}
