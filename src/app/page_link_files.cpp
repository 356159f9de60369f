// page_link_files.cpp - the recent and bookmarked page link lists and their
// files.
#include "app/page_link_files.h"

#include <climits>
#include <cstring>
#include <string>

#include "app/app_framework.h"
#include "app/replaced_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/message.h"
#include "platform/text_encoding.h"
#include "ui/toolkit/page_ids.h"
#include "utilities/program_log.h"

namespace {

// Page id, empty title, empty state: the least a link takes in the file.
constexpr int64_t MIN_STORED_LINK_SIZE = 12;

bool load_list(const char *file_name, std::vector<PAGE_LINK> *links, int32_t max_links)
{
    // Emptied before the folder is looked up, so that links of a league loaded earlier do not stay
    // when this one has no file.
    links->clear();
    FOLDER folder;
    // Loading does not create the folder. No current league and no file yet are ordinary cases
    // that return false without a message; only a file that fails to open or read is reported.
    if (!current_league_settings_folder(&folder, false) || !folder.file_exists(file_name))
        return false;
    DATA_FILE file;
    const bool ok = file.open(folder, file_name, DATA_FILE_READ, 0)
                    && read_page_links(&file, links, max_links);
    file.close();
    if (!ok)
        silent_error_msg("A page link file is damaged or cannot be read; its list is left empty.",
                         folder.file_path(file_name));
    return ok;
}

bool save_list(const char *file_name, const std::vector<PAGE_LINK> &links)
{
    FOLDER folder;
    // Saving may be the first use of the settings folder, so here it is created.
    if (!current_league_settings_folder(&folder, true))
        return false;
    return write_replacing_file(folder, file_name, [&links](DATA_DEVICE *device) {
        return write_page_links(device, links);
    });
}

} // namespace

bool same_page_link(const PAGE_LINK &a, const PAGE_LINK &b)
{
    // The sizes are compared first, so memcmp stays within both states. Empty states are settled
    // without it, because memcmp must not be given a null pointer even for length 0.
    return a.page_id == b.page_id && a.size() == b.size()
           && (a.size() == 0 || std::memcmp(a.bytes(), b.bytes(), a.size()) == 0);
}

bool read_page_links(DATA_DEVICE *device, std::vector<PAGE_LINK> *links, int32_t max_links)
{
    links->clear();
    uint8_t byte_order = 0;
    int32_t version = 0;
    int32_t count = 0;
    bool ok = device->get_uint8(&byte_order);
    device->swap_bytes = byte_order != 0;
    // The version has to match exactly; unlike the user record, a newer list is refused.
    ok = ok && device->get_int32(&version) && version == PAGE_LINKS_VERSION
         && device->get_int32(&count) && count >= 0;
    // A count the remaining bytes cannot hold is refused before any link is
    // made.
    const int64_t left = device->remaining();
    // With 100 bytes left, 100 / 12 allows 8 links, so a count of 9 fails here. A negative
    // remaining value skips the test, and the gets in the loop then find a short list.
    ok = ok && (left < 0 || count <= left / MIN_STORED_LINK_SIZE);
    // With a count of 20 and a limit of 15 the first 15 are read and the rest stay unread. The
    // recent list is stored newest first, so the oldest are dropped.
    const int32_t kept = max_links >= 0 && count > max_links ? max_links : count;
    for (int32_t i = 0; ok && i < kept; i++) {
        PAGE_LINK link;
        ok = device->get_int32(&link.page_id) && link.title.get_from_data_device(device)
             && link.get_from_data_device(device);
        if (ok)
            links->push_back(std::move(link));
    }
    // Links read before the failure are dropped too: the caller gets a whole list or none.
    if (!ok)
        links->clear();
    return ok;
}

bool write_page_links(DATA_DEVICE *device, const std::vector<PAGE_LINK> &links)
{
    // Must match the order byte 0 put next, whatever the device was set to before.
    device->swap_bytes = false;
    bool ok = device->put_uint8(0) && device->put_int32(PAGE_LINKS_VERSION)
              && device->put_int32(static_cast<int32_t>(links.size()));
    for (const PAGE_LINK &stored : links) {
        if (!ok)
            break;
        PAGE_LINK link(stored);   // the stream calls take non-const records
        ok = device->put_int32(link.page_id) && link.title.put_to_data_device(device)
             && link.put_to_data_device(device);
    }
    return ok;
}

std::string page_link_to_text(const PAGE_LINK &stored)
{
    PAGE_LINK link(stored);   // the stream calls take non-const records
    MESSAGE bytes;
    // A failed put gives an empty text, which page_link_from_text refuses.
    if (!(bytes.put_int32(link.page_id) && link.title.put_to_data_device(&bytes)
          && link.put_to_data_device(&bytes)))
        return {};
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(static_cast<size_t>(bytes.size()) * 2);
    for (int32_t i = 0; i < bytes.size(); i++) {
        // The high half comes first: byte 42 is 2 x 16 + 10 and becomes "2A".
        text.push_back(DIGITS[bytes.bytes()[i] >> 4]);
        text.push_back(DIGITS[bytes.bytes()[i] & 15]);
    }
    return text;
}

bool page_link_from_text(const char *text, PAGE_LINK *link)
{
    *link = PAGE_LINK();
    // A null text counts as empty and is refused with it. The upper limit on the length exists
    // because MESSAGE takes its size as an int32.
    const size_t length = text ? std::strlen(text) : 0;
    if (length == 0 || length % 2 != 0 || length / 2 > static_cast<size_t>(INT32_MAX))
        return false;
    std::vector<uint8_t> data(length / 2);
    for (size_t i = 0; i < data.size(); i++) {
        const int high = hex_digit_value(text[2 * i]);
        const int low = hex_digit_value(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // Undoes page_link_to_text: digits 2 and A give 2 << 4 | 10 = 42.
        data[i] = static_cast<uint8_t>(high << 4 | low);
    }
    MESSAGE bytes(data.data(), static_cast<int32_t>(data.size()));
    // Bytes left over mean the text is not exactly one link, so they fail the read as well.
    const bool ok = bytes.get_int32(&link->page_id) && link->title.get_from_data_device(&bytes)
                    && link->get_from_data_device(&bytes) && bytes.remaining() == 0;
    // The page id or title may already be filled in when a later part fails.
    if (!ok)
        *link = PAGE_LINK();
    // Puts the read position back to the start of the state for whoever opens the page.
    link->rewind();
    return ok;
}

bool current_league_settings_folder(FOLDER *folder, bool create)
{
    const std::string &name = app_state.current_league_folder_name;
    // An empty name would make the path "$SAVEDGAMES//settings", which belongs to no league.
    if (name.empty())
        return false;
    const std::string path = "$SAVEDGAMES/" + name + "/settings";
    return folder->set_path(path.c_str(), create);
}

void APP_FRAMEWORK::add_recent_page_link(const PAGE_LINK &link)
{
    // These two page ids enter neither the recent list nor first_page_link.
    if (link.page_id == NEVER_RECENT_PAGE_ID_A || link.page_id == NEVER_RECENT_PAGE_ID_B)
        return;
    // Set only while empty, so later pages do not replace it. It is a separate copy that trimming
    // the list cannot remove.
    if (!app_state.first_page_link)
        app_state.first_page_link = std::make_unique<PAGE_LINK>(link);
    std::vector<PAGE_LINK> &links = app_state.recent_page_links;
    // A page visited again moves to the front instead of appearing twice: A, B, C followed by C
    // gives C, A, B. One erase is enough, because this function never leaves two equal links
    // behind.
    for (size_t i = 0; i < links.size(); i++) {
        if (same_page_link(links[i], link)) {
            links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    links.insert(links.begin(), link);
    links.front().rewind();
    // One insertion makes the list at most one too long, and the entry cut off the end is the
    // oldest.
    if (links.size() > static_cast<size_t>(MAX_RECENT_PAGE_LINKS))
        links.resize(MAX_RECENT_PAGE_LINKS);
}

void APP_FRAMEWORK::add_bookmark_page_link(const PAGE_LINK &link)
{
    // A page already bookmarked keeps its place and only takes the new title, the one part
    // same_page_link ignores. Unlike the recent list, this one has no size limit.
    for (PAGE_LINK &held : app_state.bookmark_page_links) {
        if (same_page_link(held, link)) {
            held.title = link.title;
            return;
        }
    }
    app_state.bookmark_page_links.push_back(link);
}

int32_t APP_FRAMEWORK::get_recent_page_link_count()
{
    return static_cast<int32_t>(app_state.recent_page_links.size());
}

int32_t APP_FRAMEWORK::get_bookmark_page_link_count()
{
    return static_cast<int32_t>(app_state.bookmark_page_links.size());
}

bool APP_FRAMEWORK::get_recent_page_link(int32_t index, PAGE_LINK *link)
{
    // A bad index leaves *link as it was.
    if (index < 0 || index >= get_recent_page_link_count())
        return false;
    *link = app_state.recent_page_links[static_cast<size_t>(index)];
    // Rewinds the caller's copy; the link in the list is not changed.
    link->rewind();
    return true;
}

bool APP_FRAMEWORK::get_bookmark_page_link(int32_t index, PAGE_LINK *link)
{
    if (index < 0 || index >= get_bookmark_page_link_count())
        return false;
    *link = app_state.bookmark_page_links[static_cast<size_t>(index)];
    link->rewind();
    return true;
}

void APP_FRAMEWORK::clear_recent_page_links()
{
    app_state.recent_page_links.clear();
}

void APP_FRAMEWORK::clear_bookmark_page_links()
{
    app_state.bookmark_page_links.clear();
}

bool APP_FRAMEWORK::load_recent_page_links()
{
    return load_list(RECENT_PAGE_LINKS_FILE_NAME, &app_state.recent_page_links,
                     MAX_RECENT_PAGE_LINKS);
}

bool APP_FRAMEWORK::load_bookmark_page_links()
{
    // -1 reads every stored bookmark, where the recent list stops at its maximum.
    return load_list(BOOKMARK_PAGE_LINKS_FILE_NAME, &app_state.bookmark_page_links, -1);
}

bool APP_FRAMEWORK::save_recent_page_links()
{
    return save_list(RECENT_PAGE_LINKS_FILE_NAME, app_state.recent_page_links);
}

bool APP_FRAMEWORK::save_bookmark_page_links()
{
    return save_list(BOOKMARK_PAGE_LINKS_FILE_NAME, app_state.bookmark_page_links);
}
