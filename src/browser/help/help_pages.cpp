// help_pages.cpp - the four help page builders and the start-up check.
#include "browser/help/help_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "app/app_state.h"
#include "browser/help/help_system.h"
#include "platform/data_file.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/program_log.h"

namespace {

// Each public builder strips a link or name down to a bare page name, fills a PAGE_PLAN and passes
// it to build_page. That refreshes the help template, which may rename it, then fills the page
// template's tokens and writes the HTML into the help folder. The start-up rebuild shares one page
// template among its builds and puts the help pages off, because the manual pass writes pages
// under many of the same names. The online mode override is shared by the whole process and has to
// be put back after use.
constexpr const char *MANUAL_PAGE_TEMPLATE = "manual_page.tpl";

// A negative value means no override. The function-local static gives the getter and the setter
// one shared integer, which they reach through the returned reference.
int32_t &online_mode_override()
{
    static int32_t mode = -1;
    return mode;
}

// Removes the first occurrence of piece, once.
void remove_first(std::string *text, const char *piece)
{
    const size_t at = text->find(piece);
    if (at != std::string::npos)
        text->erase(at, std::char_traits<char>::length(piece));
}

// Each piece is taken out at most once, in list order, wherever it stands:
// "../help/help_team_page.roster.html" without "../help/", "help_" and ".html" leaves
// "team_page.roster".
void remove_pieces(std::string *text, std::initializer_list<const char *> pieces)
{
    for (const char *piece : pieces)
        remove_first(text, piece);
}

// Links come from pages that carry user-written text: what they name must
// stay a plain file in the help folders.
bool is_plain_help_name(const std::string &name)
{
    // The dot is an allowed character, so "." and ".." would pass the test below and have to be
    // refused by name.
    if (name.empty() || name == "." || name == "..")
        return false;
    // Slashes, quotes, colons and blanks fail here, so a name cannot lead into another folder. The
    // cast is needed because isalnum is undefined for negative char values.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

// Only text is lowered, so piece must already be in lower case or it is not found.
bool contains_ignoring_case(std::string text, const char *piece)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find(piece) != std::string::npos;
}

// "toc.tpl" with ".tpl" and ".html" gives "toc.html". A name without the old ending comes back
// unchanged, which check_help_files uses as its test for the ending.
std::string replace_ending(const std::string &name, const char *old_end, const char *new_end)
{
    const size_t length = std::char_traits<char>::length(old_end);
    if (name.size() >= length && name.compare(name.size() - length, length, old_end) == 0)
        return name.substr(0, name.size() - length) + new_end;
    return name;
}

std::string setting_or(const char *key, const char *fallback)
{
    const std::string &value = app_state.config.get_text(key);
    return value.empty() ? fallback : value;
}

void set_address_tokens(TEMPLATES_ENGINE *page)
{
    const std::string server = app_state.config.get_text("help_manual_server");
    // Both conditions are needed: with the mode on but no server set, the manual link still leads
    // to the local contents page.
    const bool online = help_online_mode() != 0 && !server.empty();
    // The server text is joined directly to "index.php", so the setting has to bring its own
    // closing slash. The temporary string lives until set_token returns.
    page->set_token("APPLICATION_MANUAL_URL",
                    online ? (server + "index.php?man=kvrn13&page=kvrn13").c_str() : "toc.html");
    page->set_token("APPLICATION_HOMEPAGE_URL", setting_or("help_home_url", "toc.html").c_str());
    page->set_token("APPLICATION_FAQ_URL", setting_or("help_faq_url", "toc.html").c_str());
    page->set_token("APPLICATION_SUPPORT_URL", setting_or("help_support_url", "toc.html").c_str());
}

// A file that cannot be opened is passed over in silence; write_page asks the folder again
// afterwards instead of relying on a result from here.
void write_placeholder(const FOLDER &folder, const std::string &name, const std::string &text)
{
    if (FILE *file = folder.open_file("wb", name.c_str())) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// Both texts go in as HTML, so a "<br>" inside content becomes a line break on the page.
std::string placeholder(const char *headline, const std::string &content)
{
    return std::string("<span class=\"hhl\">") + headline + "</span><br>\n<span class=\"hcl\">" + content
        + "</span>\n";
}

// A help template's filled text; empty when it could not be loaded.
std::string filled_help_template(const std::string &name, const TEMPLATES_ENGINE *toc)
{
    std::unique_ptr<TEMPLATES_ENGINE> engine(get_template(name.c_str(), false, TEMPLATE_MODE_HELP));
    if (!engine)
        return "";
    // Values from an earlier filling must not show up in this page, so they are cleared before TOC
    // is set.
    engine->clear_token_values();
    if (toc)
        engine->set_token("TOC", const_cast<TEMPLATES_ENGINE *>(toc)->get_template_text());
    return engine->get_template_text();
}

// What one page is built from. The refresh may rename template_file and toc_template, and
// page_file then follows template_file, while title and placeholder keep the name first asked for.
struct PAGE_PLAN {
    std::string page_file;
    std::string template_file;
    std::string title;
    std::string placeholder;      // written for a missing template; "" none
    std::string missing_prefix;   // CONTENT without a template; "" leaves it unset
    std::string toc_template;     // the index's table of contents
};

// A page with its template refreshed (the names perhaps converted) and the
// note on where it came from, as its build had them before writing it.
struct READY_PAGE {
    PAGE_PLAN plan;
    std::string source;
};

// The note of the page's template, or of its table of contents when it has
// one, each refreshed first.
std::string refreshed_source(HELP_SYSTEM &help, PAGE_PLAN *plan)
{
    const std::string asked = plan->template_file;
    std::string source = refresh_help_template(help, &plan->template_file);
    // A converted template name moves the page too: if "a.tpl" comes back as "b.tpl", the page is
    // written as "b.html" and the caller gets that name.
    if (plan->template_file != asked)
        plan->page_file = replace_ending(plan->template_file, ".tpl", ".html");
    // For an index with a table of contents, this note replaces the one just made for the
    // template; both files are still refreshed.
    if (!plan->toc_template.empty())
        source = refresh_help_template(help, &plan->toc_template);
    return source;
}

// page has its address tokens set.
void write_page(HELP_SYSTEM &help, const READY_PAGE &ready, TEMPLATES_ENGINE *page)
{
    const PAGE_PLAN &plan = ready.plan;
    // Stays null for pages without a table of contents or when its template does not exist; the
    // TOC token is then left unset.
    std::unique_ptr<TEMPLATES_ENGINE> toc;
    if (!plan.toc_template.empty() && help.templates_folder.file_exists(plan.toc_template.c_str())) {
        toc.reset(get_template(plan.toc_template.c_str(), false, TEMPLATE_MODE_HELP));
        if (toc)
            toc->clear_token_values();
    }
    std::unique_ptr<DATA_FILE> file = TEMPLATES_ENGINE::open_target_file(plan.page_file.c_str(), help.help_folder);
    if (!file)
        return;
    // Looked up only now, after the refresh, which may have brought the template or changed its
    // name.
    bool has_template = help.templates_folder.file_exists(plan.template_file.c_str());
    if (!has_template && !plan.placeholder.empty()) {
        // The placeholder is saved as the template itself, so this page and later builds read it
        // like any other template. The second look at the folder covers a write that failed.
        write_placeholder(help.templates_folder, plan.template_file, plan.placeholder);
        has_template = help.templates_folder.file_exists(plan.template_file.c_str());
    }
    // Three outcomes: the filled template, the "not found" line with the template's name, or, for
    // a plan without a prefix such as an extra help page, no CONTENT value.
    if (has_template)
        page->set_token("CONTENT", filled_help_template(plan.template_file, toc.get()).c_str());
    else if (!plan.missing_prefix.empty())
        page->set_token("CONTENT", (plan.missing_prefix + plan.template_file).c_str());
    page->set_text_token("TITLE", plan.title.c_str());
    page->set_token("VERSION", get_report_version_text().c_str());
    page->set_token("SOURCE", ready.source.c_str());
    page->set_text_token("FILENAME", plan.page_file.c_str());
    page->write_template(file.get());
    close_data_file(file);
}

// The builders' common steps. A rebuild of many pages hands in the page
// template read once (frame); its values are cleared for each page. A
// rebuild that may write the page again later gives put_off: the page's
// template is made ready (its placeholder written when missing) and the
// page kept there, not written, for write_ready_page.
std::string build_page(HELP_SYSTEM &help, PAGE_PLAN plan, TEMPLATES_ENGINE *frame = nullptr,
                       std::vector<READY_PAGE> *put_off = nullptr)
{
    // Owns the page template only when the caller gave none. A frame stays the caller's and must
    // outlive this call; page points at whichever is in use.
    std::unique_ptr<TEMPLATES_ENGINE> loaded;
    if (!frame)
        loaded.reset(get_template(MANUAL_PAGE_TEMPLATE, false));
    TEMPLATES_ENGINE *page = frame ? frame : loaded.get();
    // Without a page template nothing is written or put off, yet the caller still gets the planned
    // file name.
    if (!page)
        return plan.page_file;
    page->clear_token_values();
    set_address_tokens(page);
    // The plan is moved away here, so from now on only ready.plan may be read.
    READY_PAGE ready{std::move(plan), ""};
    // Has to come before the placeholder check and the final return, since both use names that the
    // refresh may convert.
    ready.source = refreshed_source(help, &ready.plan);
    if (put_off) {
        const PAGE_PLAN &kept = ready.plan;
        // Written now although the page waits: the start-up check lists the templates afterwards,
        // and this one must be among them to get its manual page.
        if (!kept.placeholder.empty() && !help.templates_folder.file_exists(kept.template_file.c_str()))
            write_placeholder(help.templates_folder, kept.template_file, kept.placeholder);
        // A copy is stored, because the page's file name is still read from ready for the return
        // value.
        put_off->push_back(ready);
    } else {
        write_page(help, ready, page);
    }
    release_page_templates();
    return ready.plan.page_file;
}

// A page build_page put off, written as that build would have written it.
void write_ready_page(HELP_SYSTEM &help, const READY_PAGE &ready, TEMPLATES_ENGINE *frame)
{
    if (!frame)
        return;
    // The frame still holds the values of the last page written, so it is cleared and given its
    // address tokens again, as build_page does.
    frame->clear_token_values();
    set_address_tokens(frame);
    write_page(help, ready, frame);
    release_page_templates();
}

// A help or manual page named outright: name.html from name.tpl, with the
// "Not found" placeholder of its kind.
std::string build_named_page(HELP_SYSTEM &help, const std::string &name, const char *title_start, const char *kind,
                             const char *missing_kind, TEMPLATES_ENGINE *frame = nullptr)
{
    // Runs after the callers have stripped the link, so an empty name, or one with a slash or
    // quote left in it, ends here before a file is touched.
    if (!is_plain_help_name(name))
        return "";
    PAGE_PLAN plan;
    plan.page_file = name + ".html";
    plan.template_file = name + ".tpl";
    // title_start ends with an opening bracket, which is closed here: "toc" gives "Korvenfield
    // Baseball Manual (toc)".
    plan.title = title_start + name + ")";
    plan.placeholder = placeholder("Not found", std::string("Sorry, there's no ") + kind
                                                    + " page available for this browser page.<br>Page name = "
                                                    + plan.template_file);
    plan.missing_prefix = std::string(missing_kind) + " FILE TEMPLATE NOT FOUND: ";
    return build_page(help, std::move(plan), frame);
}

// Declared ahead because the public functions below call it before its definition. The default for
// put_off stands here only; C++ does not allow it to be repeated at the definition.
std::string build_topic_page(HELP_SYSTEM &help, int32_t topic, int32_t sub_topic, const char *page_text,
                             TEMPLATES_ENGINE *frame, std::vector<READY_PAGE> *put_off = nullptr);
std::string build_manual_page(HELP_SYSTEM &help, const char *name, TEMPLATES_ENGINE *frame);

}   // namespace

int32_t help_online_mode()
{
    // An override of 0 counts as set and turns the mode off; only a negative one falls through to
    // the configuration.
    if (online_mode_override() >= 0)
        return online_mode_override();
    return app_state.config.get_int("online_mode");
}

void set_help_online_mode_override(int32_t mode)
{
    online_mode_override() = mode;
}

std::string make_help_topic_page(HELP_SYSTEM &help, int32_t topic, int32_t sub_topic, const char *page_text)
{
    // The null frame makes build_page load its own page template, and without a put-off list the
    // page is written at once.
    return build_topic_page(help, topic, sub_topic, page_text, nullptr);
}

std::string make_manual_page(HELP_SYSTEM &help, const char *name)
{
    return build_manual_page(help, name, nullptr);
}

namespace {

std::string build_topic_page(HELP_SYSTEM &help, int32_t topic, int32_t sub_topic, const char *page_text,
                             TEMPLATES_ENGINE *frame, std::vector<READY_PAGE> *put_off)
{
    // The topic comes from the link text. Null or empty text names no page and gives "".
    if (topic < 0) {
        std::string text = page_text ? page_text : "";
        if (text.empty())
            return "";
        remove_pieces(&text, {"go('", "index.php?page=", "../help/", "help_", ".html"});
        // The sub-topic starts as the caller's, so a text that names only a topic, or an unknown
        // sub-topic, keeps it.
        int32_t found = -1, found_sub = sub_topic;
        help.find_topic(text, &found, &found_sub);
        // An unknown topic builds nothing: the name of its page is returned, if it is a plain one,
        // for a file that may already be there.
        if (found < 0)
            return is_plain_help_name(text) ? "help_" + text + ".html" : "";
        topic = found;
        sub_topic = found_sub;
    }
    PAGE_PLAN plan;
    if (topic == 0) {
        plan.page_file = "help_index.html";
        plan.template_file = "help_index.tpl";
        plan.title = "Korvenfield Baseball In-game Help Index";
        // A sub-topic below 0 takes neither branch, so the index is built without a table of
        // contents.
        if (sub_topic == 0) {
            plan.toc_template = "toc.tpl";
        } else if (sub_topic > 0) {
            char name[32];
            // The number is padded to five digits, so 12 gives "toc_00012.tpl". The largest
            // int32_t has ten digits, which makes 18 characters and fits the buffer.
            std::snprintf(name, sizeof name, "toc_%05d.tpl", static_cast<int>(sub_topic));
            plan.toc_template = name;
        }
    } else {
        // An id that is not in the table gives an empty text, and the number then serves as the
        // name: topic 57 becomes "help_57.html".
        const std::string text = help.topic_text(topic, sub_topic);
        const std::string base = "help_" + (text.empty() ? std::to_string(topic) : text);
        plan.page_file = base + ".html";
        plan.template_file = base + ".tpl";
        std::string shown = text.empty() ? std::to_string(topic) : text;
        // Only the title changes, where "team_page.roster" reads "team_page/roster"; the file
        // names keep the dot.
        std::replace(shown.begin(), shown.end(), '.', '/');
        plan.title = "Korvenfield Baseball In-game Help Page (" + shown + ")";
    }
    plan.placeholder = placeholder("Headline", "Content... File name = " + plan.template_file);
    plan.missing_prefix = "HELP FILE TEMPLATE NOT FOUND: ";
    return build_page(help, std::move(plan), frame, put_off);
}

std::string build_manual_page(HELP_SYSTEM &help, const char *name, TEMPLATES_ENGINE *frame)
{
    std::string text = name ? name : "";
    const std::string server = app_state.config.get_text("help_manual_server");
    remove_first(&text, "go('");
    if (!server.empty())
        remove_first(&text, server.c_str());
    remove_pieces(&text, {"index.php?page=", "../help/", "pages/", ".html"});
    // Compares the whole name, so it has to follow the stripping above. That page is served by the
    // local contents page, "toc.html".
    if (text == "kvrn-9")
        text = "toc";
    return build_named_page(help, text, "Korvenfield Baseball Manual (", "manual", "MANUAL", frame);
}

}   // namespace

std::string make_help_page(HELP_SYSTEM &help, const char *name)
{
    std::string text = name ? name : "";
    remove_pieces(&text, {"go('", "../help/", "help_", ".html"});
    // The per-letter register pages share one help page.
    for (const char *shared : {"league_players_batting_reg_by_letter", "league_players_pitching_reg_by_letter",
                               "league_players_by_letter"})
        if (contains_ignoring_case(text, shared)) {
            // Replaces the whole name, so the league or letter around the match is dropped: any
            // name containing "league_players_by_letter" ends as "helpb_league_players_by_letter".
            text = std::string("helpb_") + shared;
            break;
        }
    return build_named_page(help, text, "Korvenfield Baseball In-game Help Page (", "help", "HELP");
}

std::string make_extra_help_page(HELP_SYSTEM &help, const char *name)
{
    std::string text = name ? name : "";
    remove_pieces(&text, {"go('", "helpx_", "../help/", ".html"});
    // Tested before the prefix is put back, since "helpx_" alone would otherwise pass for a name.
    if (!is_plain_help_name(text))
        return "";
    // With placeholder and missing_prefix left empty, a page without a template is still written,
    // but no template is made for it and CONTENT stays unset.
    PAGE_PLAN plan;
    plan.page_file = "helpx_" + text + ".html";
    plan.template_file = "helpx_" + text + ".tpl";
    plan.title = "Korvenfield Baseball In-game Help - " + text;
    return build_page(help, std::move(plan));
}

void check_help_files(HELP_SYSTEM &help)
{
    // Collects the names before any page is built, so the builds can add files without disturbing
    // the walk. Sorting gives a fixed order, as directory order is unspecified. A folder that
    // cannot be opened gives no names.
    const auto names_ending = [](const FOLDER &folder, const char *ending) {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(folder.native_path(), error)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file(error) && replace_ending(name, ending, "") != name)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    // Put back on the last line; a return added in between would leave the mode off for the rest
    // of the run.
    const int32_t saved = online_mode_override();
    set_help_online_mode_override(0);   // nothing is downloaded at start-up
    // Every page of a rebuild shares one reading of the page template.
    std::unique_ptr<TEMPLATES_ENGINE> frame;
    // A single .html file of any name is enough to skip the whole rebuild.
    if (!names_ending(help.help_folder, ".html").empty()) {
        add_to_log_file("check_help_files", "ok, html files found in help_path");
    } else {
        add_to_log_file("check_help_files", "No html files found in help_path, rebuilding all manual files");
        // If this load fails, frame is null and each build tries to load the template for itself.
        frame.reset(get_template(MANUAL_PAGE_TEMPLATE, false));
        // The help pages, then a manual page from every template: most
        // help pages are written again there under their own name, so the
        // help pages wait, their templates made ready, and only those that
        // no manual page wrote are written, as they would have been.
        std::vector<READY_PAGE> help_pages;
        if (help.help_folder.file_exists("help_index.html")) {
            add_to_log_file("check_help_files", "ok, help_index.html found in help_path");
        } else {
            add_to_log_file("check_help_files", "help_index.html not found in help_path, rebuilding all help files");
            // Sub-topic -1 asks for the index without a table of contents.
            build_topic_page(help, 0, -1, nullptr, frame.get(), &help_pages);
            for (const HELP_TOPIC &topic : help.topics) {
                // A topic with sub-topics gets one page for each of them and none of its own; only
                // a childless topic gets a page under its plain name.
                for (const HELP_TOPIC &child : topic.children)
                    build_topic_page(help, topic.id, child.id, nullptr, frame.get(), &help_pages);
                if (topic.children.empty())
                    build_topic_page(help, topic.id, -1, nullptr, frame.get(), &help_pages);
            }
        }
        // Holds the names the builder returned, after any conversion, so the comparison below is
        // with the files the manual pass named.
        std::set<std::string> manual_pages;
        // The list is taken after the help pages were prepared, so their new placeholders are in
        // it. "help_x.tpl" is asked for as "help_x.html" and gives the page "help_x.html".
        for (const std::string &name : names_ending(help.templates_folder, ".tpl"))
            manual_pages.insert(build_manual_page(help, replace_ending(name, ".tpl", ".html").c_str(), frame.get()));
        for (const READY_PAGE &ready : help_pages)
            if (!manual_pages.count(ready.plan.page_file))
                write_ready_page(help, ready, frame.get());
    }
    set_help_online_mode_override(saved);
}
