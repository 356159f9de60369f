// report_link_sweep.cpp - the links of a run's pages to files the site
// does not hold taken out, their text kept.
#include "reports/engine/report_link_sweep.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Dead links are cut out of HTML pages by scanning the text for tags, without building a document
// tree. drop_links does the scanning: href_of pulls out a reference, leads_to_nothing and
// site_path_of_reference judge it, and a callback says whether the site has the file. SITE_LISTING
// answers that callback from cached folder listings, and the functions taking a list of pages
// share one listing per call. Separately, a global record collects the pages of a run, and a stamp
// file's time picks out pages written outside it. The record has to be switched on before pages
// are noted, and it has no locking.
bool starts_with_no_case(const std::string &text, size_t at, const char *word)
{
    const size_t length = std::strlen(word);
    if (at + length > text.size())
        return false;
    for (size_t i = 0; i < length; ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    return true;
}

// Stops just at '<' characters, so the word has to begin with '<'. It must also be in lower case,
// since the comparison lowers the text alone.
size_t find_no_case(const std::string &text, const char *word, size_t from)
{
    for (size_t at = text.find('<', from); at != std::string::npos; at = text.find('<', at + 1))
        if (starts_with_no_case(text, at, word))
            return at;
    return std::string::npos;
}

// Tells a whole tag name from a longer one: "<a" followed by a space or '>' is an anchor, while in
// "<abbr" the next character is 'b' and the match is refused. The end of the text counts as an end
// too.
bool is_name_end(const std::string &text, size_t at)
{
    return at >= text.size() || std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '>'
           || text[at] == '/';
}

// The end of the tag opening at `open` (its '>'), quoted values passed over.
size_t tag_end(const std::string &text, size_t open)
{
    // Holds the quote character that opened the current value, so the other kind may appear inside
    // it. In <a title="x > y"> the first '>' is skipped and the second ends the tag.
    char quote = 0;
    for (size_t at = open + 1; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return std::string::npos;
}

// The href value of the tag text (between '<' and '>'), entities of '&'
// decoded; false without one.
bool href_of(const std::string &tag, std::string *value)
{
    for (size_t at = 0; (at = tag.find_first_of("hH", at)) != std::string::npos; ++at) {
        // White space must come before the name, which keeps "data-href" from being taken for
        // "href": its 'h' follows a '-'.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1])) || !starts_with_no_case(tag, at, "href"))
            continue;
        size_t next = at + 4;
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        // A word "href" with no '=' after it carries no value, so the search goes on to the next
        // candidate.
        if (next >= tag.size() || tag[next] != '=')
            continue;
        ++next;
        while (next < tag.size() && std::isspace(static_cast<unsigned char>(tag[next])))
            ++next;
        if (next >= tag.size())
            return false;
        size_t end;
        if (tag[next] == '"' || tag[next] == '\'') {
            end = tag.find(tag[next], next + 1);
            ++next;
        } else {
            end = tag.find_first_of(" \t\r\n>", next);
        }
        value->assign(tag, next, end == std::string::npos ? std::string::npos : end - next);
        // Each hit loses its "amp;" and the search resumes after the '&' that stays, so text is
        // decoded once: "&amp;amp;" becomes "&amp;" and not "&".
        for (size_t amp = value->find("&amp;"); amp != std::string::npos; amp = value->find("&amp;", amp + 1))
            value->erase(amp + 1, 4);
        return true;
    }
    return false;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A link with no target: an empty one (which only reloads its page) or one
// to a folder of the site (a name left out of an address).
bool leads_to_nothing(const std::string &reference)
{
    // A reference of nothing but white space counts as empty. "#top" does not: its path part is
    // empty but the reference is not, so it falls through to the last test and stays a live link.
    const size_t first = reference.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return true;
    const std::string path = reference.substr(first, reference.find_first_of("?#", first) - first);
    // A colon before the first '/' marks a scheme, and a leading "//" a host; such references are
    // left alone even when they end in '/'. "teams/" has neither and counts as leading to nothing.
    const size_t colon = path.find(':');
    return !path.empty() && path.back() == '/' && path.compare(0, 2, "//") != 0
           && (colon == std::string::npos || colon > path.find('/'));
}

} // namespace

bool site_path_of_reference(const std::string &page_folder, const std::string &reference, std::string *site_path)
{
    // Query and anchor are cut off before decoding, so an encoded "%23" or "%3F" ends up as a
    // character of the file name and does not cut it short.
    std::string path = reference.substr(0, reference.find_first_of("?#"));
    const size_t colon = path.find(':');
    if (path.empty() || path[0] == '/' || (colon != std::string::npos && colon < path.find('/')))
        return false;
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        // Both digits must exist and be hexadecimal, otherwise the '%' is kept as plain text.
        // "%20" gives 2 * 16 + 0 = 32, a space.
        if (path[i] == '%' && i + 2 < path.size() && hex_value(path[i + 1]) >= 0 && hex_value(path[i + 2]) >= 0) {
            decoded += static_cast<char>(hex_value(path[i + 1]) * 16 + hex_value(path[i + 2]));
            i += 2;
        } else {
            decoded += path[i];
        }
    }
    // The page's folder goes in first and the reference is applied on top. From "leagues",
    // "../teams/team_3.html" pops "leagues" and leaves "teams/team_3.html"; from the site's own
    // folder the same ".." finds nothing to pop and the reference is refused as leading outside.
    std::vector<std::string> parts;
    auto add_parts = [&parts](const std::string &text) {
        size_t from = 0;
        while (from <= text.size()) {
            const size_t slash = text.find('/', from);
            const std::string part = text.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            if (part == "..") {
                if (parts.empty())
                    return false;
                parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.push_back(part);
            }
            if (slash == std::string::npos)
                break;
            from = slash + 1;
        }
        return true;
    };
    // An early false leaves *site_path as it was, so callers may read it just after a true result.
    // decoded is not empty here because path was not, which makes back() valid.
    if (!add_parts(page_folder) || !add_parts(decoded) || parts.empty() || decoded.back() == '/')
        return false;
    site_path->clear();
    for (const std::string &part : parts)
        *site_path += (site_path->empty() ? "" : "/") + part;
    return true;
}

namespace {

// Whether each reference of a page folder leads nowhere, kept over the pages
// of a sweep: most links repeat from page to page.
using DEAD_REFERENCES = std::unordered_map<std::string, bool>;

// Walks from one '<' to the next, copying the text between cut tags into kept. With <a
// href="x.html">Tom</a> dead at position 0, the tag ends at 16 and copied becomes 17; the closing
// tag at 20 makes copy_to add "Tom", and copied moves on to 24. The cache passed in must belong to
// this page_folder, because the same reference names another file from another folder.
int drop_links(std::string *html, const std::string &page_folder, const SITE_HOLDS &site_holds,
               DEAD_REFERENCES *known)
{
    const std::string &text = *html;
    // The kept text is copied over once, from the first dropped link on.
    std::string kept;
    size_t copied = 0;
    int dropped = 0;
    std::string tag, reference, site_path;
    std::vector<size_t> closes;   // the "</a>" of dropped links, ahead of `at`
    auto copy_to = [&](size_t end) {
        if (end > copied)
            kept.append(text, copied, end - copied);
    };
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        while (!closes.empty() && closes.front() < at)   // passed over inside a comment or script
            closes.erase(closes.begin());
        // This closing tag belongs to a link whose opening tag was cut, so it goes as well.
        // Closing tags of links that stay are not in the list and are copied with the surrounding
        // text.
        if (!closes.empty() && closes.front() == at) {
            copy_to(at);
            copied = at + 4;
            closes.erase(closes.begin());
            at = copied;
            continue;
        }
        if (starts_with_no_case(text, at, "<!--")) {
            // With no end to the comment, the rest of the page is taken as comment and the scan
            // stops; the final copy still keeps that text. An unclosed script is handled the same
            // way.
            const size_t end = text.find("-->", at + 4);
            if (end == std::string::npos)
                break;
            at = end + 3;
            continue;
        }
        if (starts_with_no_case(text, at, "<script") && is_name_end(text, at + 7)) {
            const size_t end = find_no_case(text, "</script", at + 7);
            if (end == std::string::npos)
                break;
            at = end + 8;
            continue;
        }
        const bool anchor = starts_with_no_case(text, at, "<a") && is_name_end(text, at + 2);
        const bool area = !anchor && starts_with_no_case(text, at, "<area") && is_name_end(text, at + 5);
        const size_t end = anchor || area ? tag_end(text, at) : std::string::npos;
        // Covers both other tags and an anchor whose '>' is never found; stepping one character
        // lets the search go on to the next '<'.
        if (end == std::string::npos) {
            ++at;
            continue;
        }
        tag.assign(text, at + 1, end - at - 1);
        bool dead = false;
        // An anchor without href, such as a named target, stays as it is. For the others the
        // verdict is cached under the raw reference, so site_holds is asked at most once per
        // spelling and cache. A reference that site_path_of_reference refuses is kept unless
        // leads_to_nothing claims it.
        if (href_of(tag, &reference)) {
            auto found = known->find(reference);
            if (found == known->end())
                found = known->emplace(reference, leads_to_nothing(reference)
                                                      || (site_path_of_reference(page_folder, reference, &site_path)
                                                          && !site_holds(site_path)))
                            .first;
            dead = found->second;
        }
        if (!dead) {
            at = end + 1;
            continue;
        }
        ++dropped;
        // Space is reserved at the first cut, so a page with no dead link costs no copy. The
        // result is never longer than the source, so one reservation is enough.
        if (dropped == 1)
            kept.reserve(text.size());
        copy_to(at);
        copied = end + 1;
        // An <area> has no closing tag to look for. Positions are pushed in rising order as the
        // scan moves forward, which is why looking at the front of closes is enough.
        if (anchor)
            if (const size_t close = find_no_case(text, "</a>", end + 1); close != std::string::npos)
                closes.push_back(close);
        at = end + 1;
    }
    if (dropped == 0)
        return 0;
    copy_to(text.size());
    // text refers to *html, so the swap has to come after the last copy_to.
    html->swap(kept);
    return dropped;
}

} // namespace

int drop_links_to_missing_files(std::string *html, const std::string &page_folder, const SITE_HOLDS &site_holds)
{
    DEAD_REFERENCES known;
    return drop_links(html, page_folder, site_holds, &known);
}

namespace {

// Set while a run records its pages.
std::optional<std::vector<std::string>> g_run_pages;
// Shadows the vector above to reject repeats quickly, while the vector keeps the order in which
// pages were noted. The two have to be cleared together.
std::unordered_set<std::string> g_run_page_set;

} // namespace

// Switching on again while a record is running starts an empty one; the pages noted before are
// dropped unless take_report_pages was called first.
void record_report_pages(bool on)
{
    g_run_page_set.clear();
    if (on)
        g_run_pages.emplace();
    else
        g_run_pages.reset();
}

void note_report_page(const std::string &path)
{
    // The insert comes last in the chain, so a path enters the set just when it also enters the
    // vector. The extension is matched in lower case alone, and paths are compared as text: two
    // spellings of one file count as two pages.
    if (g_run_pages && path.size() > 5 && path.compare(path.size() - 5, 5, ".html") == 0
        && g_run_page_set.insert(path).second)
        g_run_pages->push_back(path);
}

std::vector<std::string> take_report_pages()
{
    std::vector<std::string> pages = g_run_pages ? std::move(*g_run_pages) : std::vector<std::string>();
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. Emptying the set
    // as well lets a page written again later be noted again.
    if (g_run_pages)
        g_run_pages->clear();
    g_run_page_set.clear();
    return pages;
}

namespace {

// The site's files by folder, each folder listed once: a sweep changes no
// file's presence.
class SITE_LISTING {
public:
    // Normalized without touching the disk, in the same way as the page paths in read, so that the
    // two can be compared part by part. Symbolic links are not resolved.
    explicit SITE_LISTING(const std::string &site_folder) : site(fs::path(site_folder).lexically_normal()) {}

    bool holds(const std::string &site_path)
    {
        const size_t slash = site_path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : site_path.substr(0, slash);
        auto found = listings.find(folder);
        // The listing is stored even when the folder cannot be opened. A missing folder thus
        // becomes an empty set, and every file named in it counts as missing without asking the
        // disk again.
        if (found == listings.end()) {
            std::unordered_set<std::string> names;
            std::error_code error;
            for (fs::directory_iterator entry(site / folder, error), end; !error && entry != end;
                 entry.increment(error))
                names.insert(entry->path().filename().string());
            found = listings.emplace(folder, std::move(names)).first;
        }
        return found->second.count(slash == std::string::npos ? site_path : site_path.substr(slash + 1)) != 0;
    }

    // The page's text and its folder relative to the site ("" the site's
    // own); false for a page outside the site or one that does not read.
    bool read(const std::string &page, std::string *html, std::string *folder, fs::path *path) const
    {
        *path = fs::path(page).lexically_normal();
        // The relative path is empty when none can be formed, for example between an absolute and
        // a relative path, and begins with ".." when the page lies outside the site. Both mean the
        // page is not to be touched.
        const fs::path relative = path->parent_path().lexically_relative(site);
        if (relative.empty() || *relative.begin() == "..")
            return false;
        // Opened at its end so that tellg gives the size in bytes; binary mode keeps line ends
        // unchanged, so the page can be written back exactly.
        std::ifstream in(*path, std::ios::binary | std::ios::ate);
        if (!in)
            return false;
        const std::streamoff size = in.tellg();
        if (size < 0)
            return false;
        html->resize(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(html->data(), size))
            return false;
        *folder = relative == "." ? std::string() : relative.generic_string();
        return true;
    }

private:
    fs::path site;
    std::unordered_map<std::string, std::unordered_set<std::string>> listings;
};

} // namespace

std::vector<std::string> missing_link_targets_of_pages(const std::string &site_folder,
                                                       const std::vector<std::string> &pages)
{
    SITE_LISTING listing(site_folder);
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    // Works as the site check and the collector at once. The seen set is needed besides the
    // reference cache, because "a.html#x" and "a.html#y", or references from two folders, can name
    // the same file.
    const SITE_HOLDS holds = [&](const std::string &site_path) {
        if (listing.holds(site_path))
            return true;
        if (seen.insert(site_path).second)
            missing.push_back(site_path);
        return false;
    };
    std::unordered_map<std::string, DEAD_REFERENCES> known;   // by page folder
    std::string html, folder;
    fs::path path;
    // drop_links edits just the local copy in html, which is never written back. Empty and folder
    // references are judged before the callback is asked, so they do not appear in the result.
    for (const std::string &page : pages)
        if (listing.read(page, &html, &folder, &path))
            drop_links(&html, folder, holds, &known[folder]);
    return missing;
}

std::vector<std::string> site_pages_written_outside(const std::string &site_folder,
                                                    const std::vector<std::string> &run_pages,
                                                    const char *stamp_name)
{
    const fs::path site = fs::path(site_folder).lexically_normal();
    const fs::path stamp = site / stamp_name;
    std::error_code error;
    // The old stamp time is read before the stamp is set anew below. If it cannot be read, since
    // stays empty and the time filter is skipped.
    std::optional<fs::file_time_type> since;
    if (const fs::file_time_type stamped = fs::last_write_time(stamp, error); !error)
        since = stamped;
    // The new stamp is set before the walk, by the file system's own clock:
    // the one that stamps the pages. A time read from the program's clock
    // runs up to a tick ahead of it, and a page written within that tick
    // after the sweep would look older than the stamp and be missed.
    {
        // Creates the stamp if there is none yet, which the utimensat call needs. The inner block
        // closes the stream before the time is set.
        std::ofstream touch(stamp, std::ios::binary | std::ios::trunc);
    }
    ::utimensat(AT_FDCWD, stamp.c_str(), nullptr, 0);
    std::unordered_set<std::string> of_run;
    // Run pages are matched by their normalized text, so they must be spelled from the same root
    // as site_folder: a relative path does not match an absolute one.
    for (const std::string &page : run_pages)
        of_run.insert(fs::path(page).lexically_normal().string());
    std::vector<std::string> pages;
    for (fs::recursive_directory_iterator entry(site, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code file_error;
        if (!entry->is_regular_file(file_error) || entry->path().extension() != ".html")
            continue;
        const std::string path = entry->path().lexically_normal().string();
        if (of_run.count(path))
            continue;
        if (since) {
            const fs::file_time_type written = entry->last_write_time(file_error);
            // A page written at exactly the stamp's time is kept. Listing a page twice costs one
            // more read, while skipping it would lose it.
            if (file_error || written < *since)
                continue;
        }
        pages.push_back(path);
    }
    // The directory walk has no fixed order; sorting gives the same list for the same set of
    // files.
    std::sort(pages.begin(), pages.end());
    return pages;
}

int drop_missing_links_of_pages(const std::string &site_folder, const std::vector<std::string> &pages)
{
    SITE_LISTING listing(site_folder);
    const SITE_HOLDS holds = [&](const std::string &site_path) { return listing.holds(site_path); };
    std::unordered_map<std::string, DEAD_REFERENCES> known;   // by page folder
    std::string html, folder;
    fs::path path;
    int dropped = 0;
    for (const std::string &page : pages) {
        if (!listing.read(page, &html, &folder, &path))
            continue;
        // operator[] makes an empty cache for a folder met for the first time, and later pages of
        // that folder reuse its verdicts.
        const int count = drop_links(&html, folder, holds, &known[folder]);
        if (count == 0)
            continue;
        // Written apart, then moved over the page: a failed write leaves the
        // page whole.
        fs::path written = path;
        written += ".links";
        {
            std::ofstream out(written, std::ios::binary | std::ios::trunc);
            out.write(html.data(), static_cast<std::streamsize>(html.size()));
            // The flush pushes buffered text out, so a failure shows up before the rename. It also
            // fails if the file never opened.
            if (!out.flush()) {
                out.close();
                std::error_code error;
                fs::remove(written, error);
                continue;
            }
        }
        std::error_code error;
        fs::rename(written, path, error);
        // The temporary file is removed when it could not be moved. The count is added after this
        // check, so the total covers just the links gone from pages on disk.
        if (error) {
            fs::remove(written, error);
            continue;
        }
        dropped += count;
    }
    return dropped;
}
