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

constexpr int HTTP_ATTEMPTS = 3;
constexpr int32_t HTTP_RETRY_PAUSES_MS[HTTP_ATTEMPTS] = {0, 200, 400};
constexpr const char *LOAD_PAGE_TAG = "load_page";
constexpr const char *PARTIAL_DOWNLOAD_ENDING = ".partial";

// One value for every client: the callbacks of all transfers together run
// at most once per interval.
uint64_t last_callback_tick = 0;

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
    const bool is_whole = std::ferror(file) == 0;
    std::fclose(file);
    return is_whole;
}

size_t append_to_string(char *data, size_t size, size_t count, void *user)
{
    static_cast<std::string *>(user)->append(data, size * count);
    return size * count;
}

struct BOUNDED_BYTES {
    std::vector<uint8_t> *bytes = nullptr;
    size_t limit = 0;   // 0: none
};

// Taking none of a piece ends the transfer with a write error.
size_t append_to_bounded_bytes(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<BOUNDED_BYTES *>(user);
    const size_t length = size * count;
    if (sink->limit > 0 && sink->bytes->size() + length > sink->limit)
        return 0;
    sink->bytes->insert(sink->bytes->end(), reinterpret_cast<uint8_t *>(data), reinterpret_cast<uint8_t *>(data) + length);
    return length;
}

size_t write_to_file(char *data, size_t size, size_t count, void *user)
{
    return std::fwrite(data, size, count, static_cast<FILE *>(user)) * size;
}

int transfer_info(void *user, curl_off_t download_total, curl_off_t download_now, curl_off_t upload_total,
                  curl_off_t upload_now)
{
    int32_t percentage = 0;
    if (download_total > 0)
        percentage = int32_t(download_now * 100 / download_total);
    else if (upload_total > 0)
        percentage = int32_t(upload_now * 100 / upload_total);
    bool abort = false;
    static_cast<HTTP_PROGRESS *>(user)->percent_done(percentage < 0 ? 0 : percentage > 100 ? 100 : percentage,
                                                    &abort);
    return abort ? 1 : 0;
}

// "http://" is added to a bare host; "https://" keeps its scheme (and with
// it libcurl's certificate checks).
std::string full_address(const char *host, const char *path)
{
    std::string address = host ? host : "";
    if (address.compare(0, 7, "http://") != 0 && address.compare(0, 8, "https://") != 0)
        address = "http://" + address;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    if (path && path[0] != '/')
        address += '/';
    return address + (path ? path : "");
}

std::string form_escape(CURL *curl, const char *text)
{
    char *escaped = curl_easy_escape(curl, text, int(std::strlen(text)));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

}   // namespace

struct HTTP_PROGRESS::TRANSFER {
    std::string address;
    bool head_only = false;
    const std::string *post_fields = nullptr;
    size_t (*sink)(char *, size_t, size_t, void *) = append_to_string;
    void *sink_user = nullptr;
    long status = 0;   // the HTTP status of the reply
    curl_off_t reported_length = -1;
};

HTTP_PROGRESS::HTTP_PROGRESS()
{
    const int32_t setting = app_state.config.get_int(HTTP_TIMEOUT_SETTING);
    timeout_ms = uint32_t(setting < HTTP_LEAST_TIMEOUT_MS ? HTTP_LEAST_TIMEOUT_MS : setting);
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
    if (cancelled)
        *abort = true;
    if (callback_interval_ms > 0 && last_callback_tick + uint64_t(callback_interval_ms) < now) {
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
    if (!curl) {
        error_text = "the HTTP library could not be started";
        return false;
    }
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: a league's address cannot make libcurl read a
    // local file or speak another protocol.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // The time-outs bound connecting and each stretch without data, not
    // the whole transfer: a large archive may take longer than either.
    const long seconds = long(timeout_ms / 1000);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transfer_info);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, transfer.sink);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.sink_user);
    if (transfer.head_only)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (transfer.post_fields) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.post_fields->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, transfer.post_fields->c_str());
    }
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &transfer.status);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &transfer.reported_length);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    timed_out = result == CURLE_OPERATION_TIMEDOUT;   // the time-out or the low-speed limit
    if (result != CURLE_OK) {
        error_text = error_buffer[0] ? error_buffer : curl_easy_strerror(result);
        return false;
    }
    return true;
}

void HTTP_PROGRESS::report_failure(const char *tag)
{
    if (is_logging_on() || is_log_server_mode())
        write_console_and_log((error_text + "\n").c_str());
    if (tag && is_logging_on())
        add_to_log_file(tag, ("failed: transfer error = '" + error_text + "'").c_str());
}

int32_t HTTP_PROGRESS::content_length_of(const char *url)
{
    if (!url || !url[0])
        return -1;
    std::string ignored;
    TRANSFER transfer;
    transfer.address = url;
    transfer.head_only = true;
    transfer.sink_user = &ignored;
    if (!perform(transfer) || transfer.status != 200 || transfer.reported_length < 0)
        return -1;
    return transfer.reported_length > INT32_MAX ? INT32_MAX : int32_t(transfer.reported_length);
}

bool HTTP_PROGRESS::load_file(const char *local_name, const char *url, const FOLDER *folder)
{
    content_length = 0;
    if (!url || !url[0])
        return false;
    if (callback)
        content_length = int32_t(total_size = uint32_t(content_length_of(url)));
    TRANSFER transfer;
    transfer.address = url;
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
        transfer.sink = write_to_file;
        transfer.sink_user = file;
        bool is_done = perform(transfer);
        if (is_done && transfer.status >= 400) {
            error_text = "HTTP status " + std::to_string(transfer.status);
            is_done = false;
        }
        is_done = std::fclose(file) == 0 && is_done;
        if (!is_done || !folder->move_file(partial.c_str(), *folder, local_name)) {
            folder->delete_file(partial.c_str());
            return false;
        }
        return true;
    }
    BOUNDED_BYTES sink{&download_buffer, max_download_bytes};
    transfer.sink = append_to_bounded_bytes;
    transfer.sink_user = &sink;
    for (int attempt = 0; attempt < HTTP_ATTEMPTS; ++attempt) {
        download_buffer.clear();
        if (perform(transfer)) {
            if (transfer.status < 400)
                return true;
            error_text = "HTTP status " + std::to_string(transfer.status);
        }
        pause_between_attempts(HTTP_RETRY_PAUSES_MS[attempt]);
    }
    download_buffer.clear();
    report_failure(nullptr);
    return false;
}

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
            if (folder->file_exists(file_name)) {
                std::vector<uint8_t> bytes;
                if (!read_file_bytes(*folder, file_name, &bytes))
                    return false;
                log_page_line("upload, buffer size =" + std::to_string(bytes.size()));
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
            if (folder->file_exists(file_name))
                folder->delete_file(file_name);
        }
    }
    if (callback)
        content_length = int32_t(total_size = 500);

    auto *curl = static_cast<CURL *>(connection);
    std::string fields;
    int32_t number = 0;
    for (int32_t i = 0; i < value_count; ++i) {
        const HTTP_FORM_VALUE &pair = values[i];
        if (!pair.name || !pair.value)
            continue;
        ++number;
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
        fields += "bindata=" + form_escape(curl, encoded_file.c_str());
        log_page_line("bindata: NumChars = " + std::to_string(encoded_file.size()));
    }

    TRANSFER transfer;
    transfer.address = full_address(host, path);
    transfer.post_fields = &fields;
    transfer.sink_user = &body;
    if (is_logging_on())
        add_to_log_file(LOAD_PAGE_TAG, ("post to " + mask_address_keys(transfer.address.c_str())).c_str());
    for (int attempt = 0; attempt < HTTP_ATTEMPTS; ++attempt) {
        body.clear();
        if (perform(transfer))
            return true;
        pause_between_attempts(HTTP_RETRY_PAUSES_MS[attempt]);
    }
    body.clear();
    report_failure(LOAD_PAGE_TAG);
    return false;
}

bool HTTP_PROGRESS::cut_cdata()
{
    return cut_cdata_section(&body, &cdata);
}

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
    last_callback_tick = 0;
}

uint64_t http_now_ms()
{
    return transfer_hooks.now_ms ? transfer_hooks.now_ms() : real_now_ms();
}

