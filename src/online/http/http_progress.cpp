// http_progress.cpp - the HTTP client: libcurl's easy interface, its
// transfer notification as the throttled percent callback.
#include "online/http/http_progress.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/app_state.h"
#include "online/http/http_text.h"
#include "platform/base64.h"
#include "platform/clock_seam.h"
#include "platform/file_ops.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/vond_string.h"
#include "utilities/program_log.h"

namespace {

// Fetches files and pages over HTTP and posts forms, with limits on time and size and a callback
// that can cancel. load_file and load_page describe each request in a TRANSFER and hand it to
// perform, which sets up the one curl handle, runs the request and records status, timed_out,
// too_large and error_text. While it runs, curl calls take_reply_piece for the data and
// transfer_info for the progress, which leads to percent_done and the callback. The callers decide
// from those results whether to try again. Clock, pause and message pump can be replaced through
// hooks shared by all clients.
constexpr int HTTP_ATTEMPTS = 3;
// Indexed by the attempt that has just failed: the second try follows at once, the third after 200
// ms.
constexpr int32_t HTTP_RETRY_PAUSES_MS[HTTP_ATTEMPTS] = {0, 200, 400};
constexpr const char *LOAD_PAGE_TAG = "load_page";
constexpr const char *PARTIAL_DOWNLOAD_ENDING = ".partial";
// Less than this for the whole time-out is a server trickling, not one
// sending: a download that would take days ends too.
constexpr long HTTP_LOW_SPEED_BYTES_PER_SECOND = 100;

// One value for every client: the callbacks of all transfers together run
// at most once per interval.
uint64_t last_callback_tick = 0;

// An empty hook means the real clock, a real sleep or the real message pump.
HTTP_TRANSFER_HOOKS transfer_hooks;

uint64_t real_now_ms()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    return __builtin_expect(clock_seam_armed != 0, 0) ? slowed_ticks_when_armed(ms) : ms;
}

void pause_between_attempts(int32_t milliseconds)
{
    if (transfer_hooks.pause_ms) {
        transfer_hooks.pause_ms(milliseconds);
        return;
    }
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void log_page_line(const std::string &line)
{
    if (is_logging_on())
        add_to_log_file(LOAD_PAGE_TAG, line.c_str());
}

bool read_file_bytes(const FOLDER &folder, const char *name, std::vector<uint8_t> *bytes)
{
    FILE *file = folder.open_file("rb", name);
    if (!file)
        return false;
    uint8_t block[32768];
    size_t count = 0;
    while ((count = std::fread(block, 1, sizeof block, file)) > 0)
        bytes->insert(bytes->end(), block, block + count);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells a whole file
    // from a cut one. After a failure, bytes may hold the part read so far.
    const bool is_whole = std::ferror(file) == 0;
    std::fclose(file);
    return is_whole;
}

// Where a reply goes and how much of it may come: taking none of a piece
// ends the transfer with a write error, and over tells it from a full disk.
struct REPLY_SINK {
    // The first of text, bytes and file that is set gets the data; with none set, the data is
    // counted and dropped.
    std::string *text = nullptr;
    std::vector<uint8_t> *bytes = nullptr;
    FILE *file = nullptr;
    size_t limit = 0;   // 0: none
    size_t taken = 0;
    bool over = false;
};

size_t take_reply_piece(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<REPLY_SINK *>(user);
    const size_t length = size * count;
    // Tested before anything is stored, so taken does not pass the limit. With a limit of 1000 and
    // 900 taken, a piece of 200 is refused whole. The second comparison catches a sum that wraps
    // around.
    if (sink->limit > 0 && (sink->taken + length > sink->limit || sink->taken + length < sink->taken)) {
        sink->over = true;
        return 0;
    }
    sink->taken += length;
    if (sink->text)
        sink->text->append(data, length);
    else if (sink->bytes)
        sink->bytes->insert(sink->bytes->end(), reinterpret_cast<uint8_t *>(data), reinterpret_cast<uint8_t *>(data) + length);
    else if (sink->file && std::fwrite(data, 1, length, sink->file) != length)
        return 0;
    return length;
}

std::string seconds_text(uint32_t milliseconds)
{
    // Rounds up, so 1500 ms reads "2 seconds" and 1000 ms reads "1 second".
    const uint32_t seconds = (milliseconds + 999) / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

int transfer_info(void *user, curl_off_t download_total, curl_off_t download_now, curl_off_t upload_total,
                  curl_off_t upload_now)
{
    // Curl reports a total of 0 while a size is unknown, so the upload's share is shown until the
    // reply's size is known, and 0 when neither is. 512 of 2048 bytes give 25.
    int32_t percentage = 0;
    if (download_total > 0)
        percentage = int32_t(download_now * 100 / download_total);
    else if (upload_total > 0)
        percentage = int32_t(upload_now * 100 / upload_total);
    bool abort = false;
    static_cast<HTTP_PROGRESS *>(user)->percent_done(percentage < 0 ? 0 : percentage > 100 ? 100 : percentage,
                                                    &abort);
    // A value other than 0 makes curl end the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // perform turns into was_cancelled.
    return abort ? 1 : 0;
}

// "http://" is added to a bare host; "https://" keeps its scheme (and with
// it libcurl's certificate checks).
std::string full_address(const char *host, const char *path)
{
    std::string address = host ? host : "";
    if (address.compare(0, 7, "http://") != 0 && address.compare(0, 8, "https://") != 0)
        address = "http://" + address;
    // Trailing slashes go and one is put back unless the path brings its own, so host and path
    // meet at exactly one slash. A null path adds nothing.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    if (path && path[0] != '/')
        address += '/';
    return address + (path ? path : "");
}

std::string form_escape(CURL *curl, const char *text)
{
    // Escaping "&" and "=" keeps a value from being read as further fields. The text belongs to
    // curl and must be released with curl_free, which accepts null.
    char *escaped = curl_easy_escape(curl, text, int(std::strlen(text)));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

}   // namespace

// One request and its outcome: the fields up to the sink are set by the caller, the rest is filled
// in by perform. A deadline of 0 sets no limit on the whole, and a reported_length of -1 means
// that the server gave no size.
struct HTTP_PROGRESS::TRANSFER {
    std::string address;
    bool head_only = false;
    bool follows_redirects = true;
    uint32_t deadline_ms = 0;   // the whole transfer
    const std::string *post_fields = nullptr;
    REPLY_SINK sink;
    long status = 0;   // the HTTP status of the reply
    curl_off_t reported_length = -1;
    bool was_cancelled = false;
};

HTTP_PROGRESS::HTTP_PROGRESS()
{
    const int32_t setting = app_state.config.get_int(HTTP_TIMEOUT_SETTING);
    // A setting below the least time-out is raised to it.
    timeout_ms = uint32_t(setting < HTTP_LEAST_TIMEOUT_MS ? HTTP_LEAST_TIMEOUT_MS : setting);
    page_deadline_ms = timeout_ms;
    // May be null; perform then fails with a text, so the constructor has nothing to report.
    connection = curl_easy_init();
}

HTTP_PROGRESS::~HTTP_PROGRESS()
{
    if (connection)
        curl_easy_cleanup(static_cast<CURL *>(connection));
}

void HTTP_PROGRESS::percent_done(int32_t percentage, bool *abort)
{
    if (!callback)
        return;
    const uint64_t now = http_now_ms();
    // A cancel from an earlier call is passed on at once, even between two callback runs and even
    // if the callback returns false the next time.
    if (cancelled)
        *abort = true;
    // The comparison is strict: with an interval of 100 and a last run at 1000, the next one comes
    // at 1101 or later. An interval of 0 turns the callback and the pumping off.
    if (callback_interval_ms > 0 && last_callback_tick + uint64_t(callback_interval_ms) < now) {
        // Without a known size the callback is left out, but messages are still pumped so that the
        // window keeps responding during the transfer.
        if (total_size != 0)
            cancelled = callback(total_size, percentage);
        last_callback_tick = now;
        if (transfer_hooks.pump_step)
            transfer_hooks.pump_step();
        else
            pump_messages();
    }
    if (cancelled)
        *abort = true;
}

bool HTTP_PROGRESS::perform(TRANSFER &transfer)
{
    auto *curl = static_cast<CURL *>(connection);
    timed_out = false;
    too_large = false;
    status = 0;
    if (!curl) {
        error_text = "the HTTP library could not be started";
        return false;
    }
    char error_buffer[CURL_ERROR_SIZE] = {};
    // Clears the options of the previous request, so a HEAD or POST setting does not leak into
    // this one; open connections are kept for reuse.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    // Keeps curl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, HTTP_USER_AGENT);
    // Only web addresses: a league's address cannot make libcurl read a
    // local file or speak another protocol.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, transfer.follows_redirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // The time-out bounds connecting and each stretch without data; the
    // deadline bounds the whole, so a server that trickles ends too.
    const long seconds = long(timeout_ms / 1000);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, HTTP_LOW_SPEED_BYTES_PER_SECOND);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    if (transfer.deadline_ms > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(transfer.deadline_ms));
    // Lets curl refuse a reply whose announced size is too large before loading it; a reply with
    // no announced size is stopped by take_reply_piece.
    if (transfer.sink.limit > 0)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(transfer.sink.limit));
    // Curl calls the transfer notification only when its progress meter is not switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transfer_info);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_reply_piece);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer.sink);
    if (transfer.head_only)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (transfer.post_fields) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.post_fields->size()));
        // Curl keeps this pointer without copying, so the caller's string must stay unchanged
        // until the transfer has ended.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.post_fields->c_str());
    }
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &transfer.reported_length);
    // Separates the two kinds of time-out below: with a deadline of 10000 ms, a time-out after
    // 9900 ms or more is put down to the deadline, an earlier one to a stalled connection.
    curl_off_t elapsed_us = 0;
    curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME_T, &elapsed_us);
    // The buffer lives on this stack frame while the handle lives on, so the handle must not keep
    // pointing to it.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    status = transfer.status;
    timed_out = result == CURLE_OPERATION_TIMEDOUT;   // the deadline, the time-out or the low-speed limit
    too_large = transfer.sink.over || result == CURLE_FILESIZE_EXCEEDED;
    transfer.was_cancelled = result == CURLE_ABORTED_BY_CALLBACK;
    // True means only that a reply came in whole; a 404 gets here too, so callers must look at the
    // status.
    if (result == CURLE_OK)
        return true;
    // Tested first, because a reply stopped by the sink ends as a write error, whose own text
    // would suggest a full disk.
    if (too_large)
        error_text = "the reply is larger than " + std::to_string(transfer.sink.limit) + " bytes, more than it can be";
    else if (timed_out && transfer.deadline_ms > 0 && elapsed_us / 1000 + 100 >= curl_off_t(transfer.deadline_ms))
        error_text = "the server did not answer within " + seconds_text(transfer.deadline_ms);
    else if (timed_out)
        error_text = "the server sent next to nothing for " + seconds_text(timeout_ms);
    else if (transfer.was_cancelled)
        error_text = "the transfer was cancelled";
    else
        error_text = error_buffer[0] ? error_buffer : curl_easy_strerror(result);
    return false;
}

void HTTP_PROGRESS::report_failure(const char *tag)
{
    if (is_logging_on() || is_log_server_mode())
        write_console_and_log((error_text + "\n").c_str());
    if (tag && is_logging_on())
        add_to_log_file(tag, ("failed: transfer error = '" + error_text + "'").c_str());
}

// Asks with a HEAD request and follows redirects. Returns -1 for an empty address, a failed
// request, a status other than 200 or a missing size; sizes past INT32_MAX are cut to it.
// timed_out and cancelled stay set for load_file to read.
int32_t HTTP_PROGRESS::content_length_of(const char *url)
{
    if (!url || !url[0])
        return -1;
    TRANSFER transfer;
    transfer.address = url;
    transfer.head_only = true;
    transfer.deadline_ms = page_deadline_ms;
    if (!perform(transfer) || transfer.status != 200 || transfer.reported_length < 0)
        return -1;
    return transfer.reported_length > INT32_MAX ? INT32_MAX : int32_t(transfer.reported_length);
}

// With a local name the reply goes to a file in a single attempt; without one it goes to
// download_buffer in up to three. In both cases a status of 400 or more is a failure.
bool HTTP_PROGRESS::load_file(const char *local_name, const char *url, const FOLDER *folder)
{
    content_length = 0;
    if (!url || !url[0])
        return false;
    // The size serves the callback's percent display, so the additional request is made only when
    // there is a callback.
    if (callback) {
        content_length = int32_t(total_size = uint32_t(content_length_of(url)));
        // A server that lets the question run out would let the download run out too.
        if (timed_out || cancelled) {
            report_failure(nullptr);
            return false;
        }
    }
    TRANSFER transfer;
    transfer.address = url;
    transfer.sink.limit = max_download_bytes;
    if (local_name && local_name[0]) {
        if (!folder)
            return false;
        // Written beside the file and put in its place once whole, so a
        // failed download leaves the old file as it was.
        const std::string partial = std::string(local_name) + PARTIAL_DOWNLOAD_ENDING;
        FILE *file = folder->open_file("wb", partial.c_str());
        if (!file) {
            error_text = "the file " + partial + " could not be opened for writing";
            return false;
        }
        transfer.sink.file = file;
        transfer.deadline_ms = HTTP_FILE_DEADLINE_MS;
        bool is_done = perform(transfer);
        // Without this test the server's error page would replace the old file.
        if (is_done && transfer.status >= 400) {
            error_text = "HTTP status " + std::to_string(transfer.status);
            is_done = false;
        }
        // fclose stands first so that the file is closed even after a failure. Its result counts
        // because the last buffered bytes may fail to reach the disk only now.
        is_done = std::fclose(file) == 0 && is_done;
        // The file is closed before it is moved, and a partial file that was not moved is deleted.
        if (!is_done || !folder->move_file(partial.c_str(), *folder, local_name)) {
            folder->delete_file(partial.c_str());
            return false;
        }
        return true;
    }
    transfer.sink.bytes = &download_buffer;
    transfer.deadline_ms = page_deadline_ms;
    for (int attempt = 0; attempt < HTTP_ATTEMPTS; ++attempt) {
        // Each attempt starts from nothing; leftovers of a broken one would stand before the new
        // data and count towards the limit.
        download_buffer.clear();
        transfer.sink.taken = 0;
        transfer.sink.over = false;
        if (perform(transfer)) {
            if (transfer.status < 400)
                return true;
            error_text = "HTTP status " + std::to_string(transfer.status);
        } else if (timed_out || too_large || transfer.was_cancelled) {
            break;   // the same server would answer the same way
        }
        pause_between_attempts(HTTP_RETRY_PAUSES_MS[attempt]);
    }
    // Drops an error page or a partial reply, so a failed call leaves no data behind.
    download_buffer.clear();
    download_buffer.shrink_to_fit();
    report_failure(nullptr);
    return false;
}

// Posts the values as a form and leaves the reply in body. Mode "upload" adds the file's content
// as the field "bindata", and "download" deletes the local file first. Unlike load_file, it
// returns true for statuses of 400 and more, so the caller has to check status.
bool HTTP_PROGRESS::load_page(const char *mode, const char *path, const char *host, const HTTP_FORM_VALUE *values,
                              int32_t value_count, const FOLDER *folder, const char *file_name)
{
    body.clear();
    if (!path)
        return false;
    content_length = 0;
    std::string encoded_file;
    if (folder && file_name && mode) {
        if (std::strcmp(mode, "upload") == 0) {
            int64_t size = 0;
            uint32_t crc = 0;
            const bool has_crc = read_file_size_and_crc32(*folder, file_name, &size, &crc);
            log_page_line(std::string("upload, filename = '") + file_name
                          + "', crc32 = " + (has_crc ? std::to_string(crc) : ""));
            // A missing file does not stop the request: the form is then sent without "bindata".
            if (folder->file_exists(file_name)) {
                std::vector<uint8_t> bytes;
                if (!read_file_bytes(*folder, file_name, &bytes))
                    return false;
                log_page_line("upload, buffer size =" + std::to_string(bytes.size()));
                // The first call only measures. For 5 bytes it gives 8 characters; the buffer gets
                // 9 for the closing zero and is then cut back to 8.
                const int32_t length = base64_encode(bytes.data(), int32_t(bytes.size()), nullptr, 0);
                if (length < 0)
                    return false;
                encoded_file.resize(size_t(length) + 1);
                base64_encode(bytes.data(), int32_t(bytes.size()), encoded_file.data(), length + 1);
                encoded_file.resize(size_t(length));
                log_page_line("upload, encoded string len =" + std::to_string(length));
            }
        } else if (std::strcmp(mode, "download") == 0) {
            log_page_line(std::string("download: filename = '") + file_name + "'");
            // Removed before the request, so that after a failure an older copy is not taken for
            // the new one.
            if (folder->file_exists(file_name))
                folder->delete_file(file_name);
        }
    }
    // No size is asked for here; a value other than 0 is enough for percent_done to run the
    // callback.
    if (callback)
        content_length = int32_t(total_size = 500);

    auto *curl = static_cast<CURL *>(connection);
    std::string fields;
    int32_t number = 0;
    for (int32_t i = 0; i < value_count; ++i) {
        const HTTP_FORM_VALUE &pair = values[i];
        // Pairs with a null name or value are neither sent nor numbered in the log.
        if (!pair.name || !pair.value)
            continue;
        ++number;
        // The mask has a fixed length, so the log does not give away how long a secret is.
        log_page_line("param #" + std::to_string(number) + ": " + pair.name + " = '"
                      + (pair.is_secret ? std::string("********") : std::string(pair.value)) + "'");
        if (!curl)
            continue;
        if (!fields.empty())
            fields += '&';
        fields += form_escape(curl, pair.name) + "=" + form_escape(curl, pair.value);
    }
    if (!encoded_file.empty() && curl) {
        if (!fields.empty())
            fields += '&';
        // Base64 text may contain "+", which form decoding reads as a space, so it has to be
        // escaped like any other value.
        fields += "bindata=" + form_escape(curl, encoded_file.c_str());
        log_page_line("bindata: NumChars = " + std::to_string(encoded_file.size()));
    }

    TRANSFER transfer;
    transfer.address = full_address(host, path);
    // fields must not change from here on, as all attempts send the same string.
    transfer.post_fields = &fields;
    // The values (a password's hash, the keys) go to this host alone.
    transfer.follows_redirects = false;
    transfer.deadline_ms = page_deadline_ms;
    transfer.sink.text = &body;
    transfer.sink.limit = max_reply_bytes;
    if (is_logging_on())
        add_to_log_file(LOAD_PAGE_TAG, ("post to " + mask_address_keys(transfer.address.c_str())).c_str());
    for (int attempt = 0; attempt < HTTP_ATTEMPTS; ++attempt) {
        body.clear();
        transfer.sink.taken = 0;
        transfer.sink.over = false;
        if (perform(transfer)) {
            // Redirects are not followed here, so a status from 300 to 399 arrives as a finished
            // transfer and has to be turned into a failure; repeating it would not help.
            if (transfer.status < 300 || transfer.status >= 400)
                return true;
            error_text = "the server sent the request on to another address, which is not followed";
            break;
        }
        if (timed_out || too_large || transfer.was_cancelled)
            break;   // the same server would answer the same way
        pause_between_attempts(HTTP_RETRY_PAUSES_MS[attempt]);
    }
    body.clear();
    body.shrink_to_fit();
    report_failure(LOAD_PAGE_TAG);
    return false;
}

// Works on the body of the last load_page, so it has to be called before the next one clears it.
bool HTTP_PROGRESS::cut_cdata()
{
    return cut_cdata_section(&body, &cdata);
}

// Applies to all clients in the process, including one whose transfer is running.
void set_http_transfer_hooks(const HTTP_TRANSFER_HOOKS &hooks)
{
    transfer_hooks = hooks;
}

const HTTP_TRANSFER_HOOKS &http_transfer_hooks()
{
    return transfer_hooks;
}

void reset_http_transfer_hooks()
{
    transfer_hooks = HTTP_TRANSFER_HOOKS();
    // A tick left by a replaced clock could lie far ahead of the real one and hold back the
    // callbacks until that caught up.
    last_callback_tick = 0;
}

uint64_t http_now_ms()
{
    return transfer_hooks.now_ms ? transfer_hooks.now_ms() : real_now_ms();
}

