// ftp_client.cpp - the FTP client on libcurl. Every operation is one request
// on a multi handle that keeps the connection: commands go as quoted lines
// with absolute paths (so the server's own folder never matters), transfers
// name the absolute path without CWD, and the caller's thread polls.
#include "online/ftp/ftp_client.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "platform/folder.h"
#include "ui/game/progress_dialog_cancel.h"
#include "utilities/program_log.h"

namespace {

// Every operation fills a REQUEST and takes it through begin, step and finish on a single easy
// handle, so one request runs at a time. run loops over them and blocks until the end; start_put
// parks its request in background, and the caller must keep calling poll_put to move it while
// begin refuses other work. Relative names are resolved against folder_path, which the client
// tracks itself. transfer_size feeds the progress percentages and the announced upload size, and
// error_text explains the last failure. Progress callbacks belong after open, because open closes
// first and that clears them.
constexpr const char *PARTIAL_ENDING = ".partial";
// The longest wait between two looks at the cancel button while a plain command runs; transfers
// use the callback rate instead.
constexpr int32_t COMMAND_POLL_MS = 100;
constexpr long LEAST_SEND_BUFFER = 16384;
constexpr long MOST_SEND_BUFFER = 2 * 1024 * 1024;
constexpr long FTP_LOW_SPEED_BYTES_PER_SECOND = 100;

// A steady clock, so a change of the system time cannot stretch or skip the callback interval.
uint64_t ftp_now_ms()
{
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
}

// Collects the server's replies over the whole request, login included, for last_reply_with to
// search. libcurl treats a return value other than the full length as an error, so the full length
// is returned.
size_t keep_reply_lines(char *data, size_t size, size_t count, void *user)
{
    static_cast<std::string *>(user)->append(data, size * count);
    return size * count;
}

size_t append_listing(char *data, size_t size, size_t count, void *user)
{
    static_cast<std::string *>(user)->append(data, size * count);
    return size * count;
}

// Where a download goes and how much of it may come (0: no limit); more
// than the limit ends the transfer with a write error.
struct DOWNLOAD_SINK {
    FILE *file = nullptr;
    size_t limit = 0;
    // Bytes accepted so far; begin sets it back to 0 for each request.
    size_t taken = 0;
    // Tells finish that the write error was the limit's doing, so it can name the limit instead of
    // giving libcurl's general text.
    bool over = false;
};

size_t write_download(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<DOWNLOAD_SINK *>(user);
    const size_t length = size * count;
    // Tested before writing, so the file never grows past the limit. With a limit of 1000 and 900
    // taken, a block of 200 is refused whole and the file stays at 900; a block of 100 still fits.
    if (sink->limit > 0 && sink->taken + length > sink->limit) {
        sink->over = true;
        return 0;
    }
    sink->taken += length;
    return std::fwrite(data, 1, length, sink->file);
}

size_t read_upload(char *data, size_t size, size_t count, void *user)
{
    return std::fread(data, size, count, static_cast<FILE *>(user));
}

// The text of the last reply with this code, e.g. "213 20260101120000".
std::string last_reply_with(const std::string &replies, const char *code)
{
    std::string found;
    size_t start = 0;
    while (start < replies.size()) {
        size_t end = replies.find('\n', start);
        if (end == std::string::npos)
            end = replies.size();
        std::string line = replies.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        // The code must be followed by a space, which marks the final line of an FTP reply;
        // continuation lines such as "213-" are passed over. A later match replaces an earlier
        // one, and no match gives an empty text.
        if (line.compare(0, 4, std::string(code) + " ") == 0)
            found = line.substr(4);
        start = end + 1;
    }
    return found;
}

// A line break ends an FTP command, so a name holding one would send its remainder to the server
// as a second command.
bool has_line_break(const std::string &text) { return text.find_first_of("\r\n") != std::string::npos; }

// Empty pieces are dropped: "/a//b/" gives "a" and "b", while "/" and an empty path give none.
// Whether the path was absolute is lost here, so callers that care test the first character
// themselves.
std::vector<std::string> pieces_of(const std::string &path)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            pieces.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}   // namespace

// One operation's input, its results and the buffers libcurl writes to while it runs. libcurl
// holds pointers into it from begin to finish, so it must neither move nor be destroyed between
// the two.
struct FTP_CLIENT::REQUEST {
    std::string address;
    std::vector<std::string> commands;   // quoted before the request
    // With only commands to send, this keeps libcurl from transferring anything after them;
    // transfers and listings do not use the header-only mode.
    bool no_body = true;
    bool upload = false;
    // Read for an upload, written for a download, null for commands and listings. Whoever opened
    // it closes it, after finish.
    FILE *file = nullptr;
    std::string *text_sink = nullptr;
    std::string custom_request;
    DOWNLOAD_SINK download;
    // Points at the client's own callback member, which may be empty, so both the pointer and the
    // function behind it are tested before a call.
    const FTP_PROGRESS_CALLBACK *callback = nullptr;
    std::string replies;
    double average_rate = 0;
    // While it runs:
    char error_buffer[CURL_ERROR_SIZE] = {};
    // libcurl does not copy this list, so it is freed only in finish, once the handle is out of
    // the transfer.
    curl_slist *quoted = nullptr;
    bool finished = false;
    CURLcode result = CURLE_OK;
    // An upload that timed out is sent once more over a new connection.
    bool fresh_connection = false;
};

// True at most once per request, because the retry sets fresh_connection. Only a time-out counts:
// a refusal by the server would come back the same on a second try.
bool FTP_CLIENT::is_stalled_upload(const REQUEST &request)
{
    // A command or an upload, not a download: a rewound download could keep
    // stale bytes past a shorter second copy.
    return (request.upload || !request.file) && request.finished && request.result == CURLE_OPERATION_TIMEDOUT
           && !request.fresh_connection;
}

// libcurl 7.87 and 7.88 open an active data connection without its TLS
// layer: the server refuses it, and an upload starts sending the file in
// clear. With those, a secure transfer goes passive.
bool FTP_CLIENT::active_data_over_tls_works()
{
    // version_num packs major, minor and patch into one byte each: 7.88.1 is 0x075801 and falls in
    // the excluded range, while 7.86.0 (0x075600) and 8.0.0 (0x080000) lie outside it.
    const curl_version_info_data *version = curl_version_info(CURLVERSION_NOW);
    return !version || version->version_num < 0x075700 || version->version_num >= 0x080000;
}

FTP_CLIENT::FTP_CLIENT()
{
    easy = curl_easy_init();
    multi = curl_multi_init();
    // Chosen before the first trace call, since trace writes nothing without a stream.
    if (app_state.config.is_on("ftp_trace_mode"))
        trace_stream = get_ftp_trace_stream();
    trace("FTP_CLIENT", "FTP_CLIENT object created");
    set_callback_rate_ms(300);
    set_timeout();
    // A setting of zero or less keeps the member's default; begin clamps the value when an upload
    // starts.
    const int32_t buffer = app_state.config.get_int(FTP_BUFFER_SIZE_SETTING);
    if (buffer > 0)
        send_buffer_size = buffer;
}

FTP_CLIENT::~FTP_CLIENT()
{
    // A background upload has to leave the multi handle and close its file before the handles go.
    // close then swaps in a new multi handle, and that one is released below.
    abort_put();
    close();
    trace("~FTP_CLIENT", "FTP_CLIENT object destroyed");
    if (easy)
        curl_easy_cleanup(static_cast<CURL *>(easy));
    if (multi)
        curl_multi_cleanup(static_cast<CURLM *>(multi));
}

void FTP_CLIENT::trace(const char *tag, const std::string &line) const
{
    if (trace_stream)
        add_to_log_file(tag, line.c_str(), false, trace_stream);
}

void FTP_CLIENT::set_callback_rate_ms(int32_t milliseconds)
{
    callback_rate_ms = milliseconds;
    trace("set_callback_rate_ms", "FTP_CLIENT callback rate set to " + std::to_string(milliseconds) + " ms");
}

bool FTP_CLIENT::set_passive_mode()
{
    passive = true;
    trace("set_passive_mode", "set to passive mode");
    return true;
}

bool FTP_CLIENT::set_active_mode()
{
    passive = false;
    trace("set_active_mode", "set to active mode");
    return true;
}

// A setting that is missing or not positive gives 30 seconds. The value takes effect with the next
// request, as begin reads it each time.
void FTP_CLIENT::set_timeout()
{
    const int32_t setting = app_state.config.get_int(FTP_TIMEOUT_SETTING);
    timeout_ms = setting > 0 ? setting : 30000;
    trace("set_timeout", "Set connect-, read- and idle-timeout to " + std::to_string(timeout_ms) + " ms");
}

// The "%2F" after the host is an encoded slash that makes the path start at the server's root and
// not at the login folder. Each piece is escaped by itself so that the slashes between them
// survive: "/site/a b.html" ends as "/%2Fsite/a%20b.html".
std::string FTP_CLIENT::address_of(const std::string &absolute_path) const
{
    std::string address = std::string(implicit_ssl ? "ftps://" : "ftp://") + host_name + ":" +
                          std::to_string(port_number) + "/%2F";
    auto *curl = static_cast<CURL *>(easy);
    const std::vector<std::string> pieces = pieces_of(absolute_path);
    for (size_t i = 0; i < pieces.size(); ++i) {
        char *escaped = curl_easy_escape(curl, pieces[i].c_str(), int(pieces[i].size()));
        address += (i ? "/" : "") + std::string(escaped ? escaped : "");
        curl_free(escaped);
    }
    // libcurl takes a closing slash to mean a folder, and splitting into pieces has dropped it.
    if (!absolute_path.empty() && absolute_path.back() == '/' && !pieces.empty())
        address += '/';
    return address;
}

// Resolved here, without asking the server. From "/site/news", "../logos" gives "/site/logos" and
// "/x" gives "/x"; ".." at the root stays at the root. The result has no closing slash except for
// the root itself.
std::string FTP_CLIENT::absolute_path_of(const char *path) const
{
    const std::string text = path ? path : "";
    std::vector<std::string> pieces = text.empty() || text[0] != '/' ? pieces_of(folder_path)
                                                                      : std::vector<std::string>();
    for (const std::string &piece : pieces_of(text)) {
        if (piece == ".")
            continue;
        if (piece == "..") {
            if (!pieces.empty())
                pieces.pop_back();
            continue;
        }
        pieces.push_back(piece);
    }
    std::string result;
    for (const std::string &piece : pieces)
        result += "/" + piece;
    return result.empty() ? "/" : result;
}

// Loads the handle with one request and starts it; nothing moves until step is called. After true,
// finish must follow, or the handle stays in the multi handle and the list of commands is never
// freed.
bool FTP_CLIENT::begin(REQUEST &request)
{
    auto *curl = static_cast<CURL *>(easy);
    auto *transfers = static_cast<CURLM *>(multi);
    if (!curl || !transfers) {
        error_text = "the FTP library could not be started";
        return false;
    }
    // The easy handle is in use for the background upload, and resetting it now would break that.
    // The upload's own request is let through, since poll_put begins it again for its second try.
    if (background && background.get() != &request) {
        error_text = "an upload is still running";
        return false;
    }
    for (const std::string &line : request.commands)
        if (has_line_break(line)) {
            error_text = "a remote name holds a line break";
            return false;
        }
    for (const std::string &line : request.commands)
        request.quoted = curl_slist_append(request.quoted, line.c_str());
    // Clears the options of the previous request, so each one must be set again below. The kept
    // connection is not affected by the reset.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, request.error_buffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Set only for the second try: the kept connection may be the very thing that stalled.
    if (request.fresh_connection)
        curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user_name.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, pass_word.c_str());
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(connect_timeout_seconds()));
    // Less than this for the whole time-out is a server trickling: a
    // transfer that would take days ends too.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, FTP_LOW_SPEED_BYTES_PER_SECOND);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(read_timeout_seconds() > 0 ? read_timeout_seconds() : 1));
    // Rounded up to whole seconds, because libcurl takes seconds here: 1500 ms become 2, and 200
    // ms become 1 and not 0.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((idle_timeout_ms() + 999) / 1000));
    // Setting a port makes the transfer active, "-" standing for the machine's default address;
    // left unset, libcurl goes passive.
    if (!passive && (!(auth_tls || implicit_ssl) || active_data_over_tls_works()))
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    if (auth_tls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (auth_tls || implicit_ssl) {
        curl_easy_setopt(curl, CURLOPT_FTP_SSL_CCC, long(CURLFTPSSL_CCC_ACTIVE));
        const std::string &ca_file = app_state.config.get_text(FTP_CA_FILE_SETTING);
        // Without a configured file libcurl keeps its built-in choice of certificates.
        if (!ca_file.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    }
    if (request.quoted)
        curl_easy_setopt(curl, CURLOPT_QUOTE, request.quoted);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, keep_reply_lines);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &request.replies);
    if (!request.custom_request.empty())
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.custom_request.c_str());
    if (request.upload) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_upload);
        curl_easy_setopt(curl, CURLOPT_READDATA, request.file);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(transfer_size));
        long buffer = send_buffer_size;
        // Brings the setting into the range libcurl accepts for this buffer: 8000 becomes 16384,
        // and 5000000 becomes 2097152.
        buffer = buffer < LEAST_SEND_BUFFER ? LEAST_SEND_BUFFER : buffer > MOST_SEND_BUFFER ? MOST_SEND_BUFFER : buffer;
        curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, buffer);
    } else if (request.file) {
        request.download.file = request.file;
        request.download.limit = max_download_bytes;
        request.download.taken = 0;
        request.download.over = false;
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_download);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &request.download);
    } else if (request.text_sink) {
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_listing);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, request.text_sink);
    } else {
        curl_easy_setopt(curl, CURLOPT_NOBODY, request.no_body ? 1L : 0L);
    }

    curl_multi_add_handle(transfers, curl);
    request.finished = false;
    request.result = CURLE_OK;
    // Cleared only after the handle was added, so afterwards the flag tells about this request and
    // not the one before.
    cancelled = false;
    return true;
}

// Moves the transfer as far as it can go without waiting. The message queue is emptied on each
// call, and the result is copied out because a message is valid only until the handle is removed.
bool FTP_CLIENT::step(REQUEST &request)
{
    auto *transfers = static_cast<CURLM *>(multi);
    int running = 0;
    curl_multi_perform(transfers, &running);
    int waiting = 0;
    while (CURLMsg *message = curl_multi_info_read(transfers, &waiting))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) {
            request.finished = true;
            request.result = message->data.result;
        }
    return request.finished;
}

// The counterpart of begin, for requests that ended and for those broken off. The rate is read
// first, while the handle still holds this transfer's figures.
bool FTP_CLIENT::finish(REQUEST &request)
{
    auto *curl = static_cast<CURL *>(easy);
    curl_off_t rate = 0;
    curl_easy_getinfo(curl, request.upload ? CURLINFO_SPEED_UPLOAD_T : CURLINFO_SPEED_DOWNLOAD_T, &rate);
    request.average_rate = double(rate);
    // Taking the handle out stops a transfer that is still running and lets the next begin add it
    // again.
    curl_multi_remove_handle(static_cast<CURLM *>(multi), curl);
    // The buffer and the list belong to the request, which may be destroyed right after this call;
    // the handle lives on and must not keep pointers to them.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(request.quoted);
    request.quoted = nullptr;
    // Only run and abort_put arrive here without an end: after a cancel, or when a background
    // upload is given up.
    if (!request.finished) {
        error_text = cancelled ? "cancelled" : "stopped before its end";
        return false;
    }
    if (request.result != CURLE_OK) {
        if (request.download.over)
            error_text = "the file is larger than " + std::to_string(request.download.limit) + " bytes, more than it can be";
        else if (request.result == CURLE_OPERATION_TIMEDOUT)
            error_text = "the server sent next to nothing for " + std::to_string((timeout_ms + 999) / 1000)
                         + (timeout_ms <= 1000 ? " second" : " seconds");
        else
            error_text = request.error_buffer[0] ? request.error_buffer : curl_easy_strerror(request.result);
        return false;
    }
    return true;
}

bool FTP_CLIENT::run(REQUEST &request)
{
    if (!begin(request))
        return false;
    auto *curl = static_cast<CURL *>(easy);
    // File transfers wake at the callback rate, plain commands and listings every 100 ms.
    const bool polled = request.callback != nullptr || request.file != nullptr;
    const int32_t poll_ms = polled && callback_rate_ms > 0 ? callback_rate_ms : COMMAND_POLL_MS;
    uint64_t last_callback_ms = 0;
    while (!step(request)) {
        const uint64_t now = ftp_now_ms();
        // Without a callback of its own, the wait still keeps the window
        // alive, through the progress dialog, which may cancel it.
        if ((!request.callback || !*request.callback) && progress_bar_dialog_cancelled()) {
            cancelled = true;
            break;
        }
        // curl_multi_poll returns early when the socket has data, so the loop can turn far more
        // often than the rate; this test limits the calls. last_callback_ms starts at 0, so the
        // first turn normally reports at once.
        if (polled && now - last_callback_ms > uint64_t(callback_rate_ms > 0 ? callback_rate_ms : 0)) {
            last_callback_ms = now;
            if (request.callback && *request.callback) {
                curl_off_t bytes = 0;
                curl_easy_getinfo(curl, request.upload ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &bytes);
                // Multiplied before dividing, in 64 bits: 1500 of 6000 bytes give 25, where
                // dividing first would give 0. An unknown size reports 0, and more bytes than
                // announced are held at 100.
                int32_t percentage = transfer_size > 0 ? int32_t(bytes * 100 / transfer_size) : 0;
                percentage = percentage < 0 ? 0 : percentage > 100 ? 100 : percentage;
                cancelled = (*request.callback)(percentage);
                if (cancelled)
                    break;
            }
        }
        curl_multi_poll(static_cast<CURLM *>(multi), nullptr, 0, poll_ms, nullptr);
    }
    if (is_stalled_upload(request) && !cancelled) {
        trace("run", "The request timed out; sending it once more over a new connection");
        // Takes the handle out and frees the command list, both of which the second begin sets up
        // anew. Its error text is replaced if the retry fails too.
        finish(request);
        // The first try has read part of the file already; without going back, the second would
        // send only the rest.
        if (request.file)
            std::fseek(request.file, 0, SEEK_SET);
        request.fresh_connection = true;
        // Replies of the first try must go, or last_reply_with could answer from them.
        request.replies.clear();
        request.error_buffer[0] = '\0';
        // Goes one level deep at most, because fresh_connection is now set.
        return run(request);
    }
    // The loop can end between two intervals, so a finished transfer reports 100 itself. The
    // answer is ignored, as there is nothing left to cancel.
    if (request.finished && request.result == CURLE_OK && request.callback && *request.callback)
        (*request.callback)(100);
    return finish(request);
}

// Sends the file to the same name in the current remote folder. True means only that it was
// started: poll_put drives it, and its result comes from there.
bool FTP_CLIENT::start_put(const FOLDER &folder, const char *local_name)
{
    if (background || !local_name || !local_name[0] || std::strchr(local_name, '/'))
        return false;
    auto request = std::make_unique<REQUEST>();
    // The full address is fixed here, so a later change of folder_path would not redirect the
    // upload.
    request->address = address_of(absolute_path_of(local_name));
    request->no_body = false;
    request->upload = true;
    request->file = std::fopen(folder.native_path(local_name).c_str(), "rb");
    if (!request->file) {
        error_text = "the file could not be opened";
        return false;
    }
    std::fseek(request->file, 0, SEEK_END);
    const long size = std::ftell(request->file);
    std::fseek(request->file, 0, SEEK_SET);
    transfer_size = size > 0 && size < INT32_MAX ? int32_t(size) : 0;
    if (!begin(*request)) {
        std::fclose(request->file);
        return false;
    }
    // Moving the pointer leaves the request where it is on the heap, so what libcurl holds into it
    // stays valid. It is stored only after begin succeeded, so background never holds an upload
    // that did not start.
    background = std::move(request);
    return true;
}

// Gives 0 while the upload runs, 1 once when it was sent, and -1 when it failed or none is there.
// After 1 or -1 the request is gone, so a further call gives -1. Each call returns without
// waiting, and the upload stands still between calls.
int32_t FTP_CLIENT::poll_put()
{
    if (!background)
        return -1;
    if (!step(*background))
        return 0;
    if (is_stalled_upload(*background)) {
        trace("poll_put", "The upload timed out; sending it once more over a new connection");
        finish(*background);
        std::fseek(background->file, 0, SEEK_SET);
        background->fresh_connection = true;
        background->error_buffer[0] = '\0';
        // The second try counts as still running; its end is reported by a later call.
        if (begin(*background))
            return 0;
    }
    const bool is_sent = finish(*background);
    std::fclose(background->file);
    background.reset();
    return is_sent ? 1 : -1;
}

// Does nothing without a background upload, so close and the destructor can both call it. What the
// server received so far is not removed.
void FTP_CLIENT::abort_put()
{
    if (!background)
        return;
    finish(*background);
    std::fclose(background->file);
    background.reset();
}

// The line travels as a quoted command in a request for the root without a body. An error reply
// from the server fails the request, so true means the command was accepted. The reply text is
// filled only then.
bool FTP_CLIENT::command(const std::string &line, std::string *reply)
{
    REQUEST request;
    request.address = address_of("/");
    request.commands.push_back(line);
    if (!run(request))
        return false;
    if (reply)
        *reply = request.replies;
    return true;
}

bool FTP_CLIENT::open(const char *host, const char *user, const char *password, uint16_t port, int32_t mode,
                      int32_t security)
{
    // Comes before the new values are stored, because close clears the host, the login and the
    // callbacks.
    close();
    host_name = host ? host : "";
    user_name = user ? user : "";
    pass_word = password ? password : "";
    port_number = port;
    trace("open", "FTP_CLIENT::open - host set to " + host_name);
    trace("open", "FTP_CLIENT::open - user set to " + user_name);
    trace("open", "FTP_CLIENT::open - password set");
    trace("open", "FTP_CLIENT::open - port set to " + std::to_string(port));
    // Mode 2 is passive and 1 active; any other value keeps what was set before. The calls below
    // only repeat the choice to put it in the trace.
    if (mode == 2)
        passive = true;
    else if (mode == 1)
        passive = false;
    if (passive)
        set_passive_mode();
    else
        set_active_mode();
    if (security == FTP_SECURITY_IMPLICIT_SSL) {
        implicit_ssl = true;
        trace("open", "Activate SSL (Secure FTP)");
    } else if (security == FTP_SECURITY_AUTH_TLS) {
        auth_tls = true;
        trace("open", "Activate TLS encrypted channel (Secure FTP)");
    }
    if (!passive && (auth_tls || implicit_ssl) && !active_data_over_tls_works())
        trace("open", std::string("Active mode over TLS is broken in libcurl ") +
                          curl_version_info(CURLVERSION_NOW)->version + "; transfers use passive mode");
    REQUEST request;
    request.address = address_of("/");
    // The request carries no command: getting through login is the test. The name is checked for
    // emptiness and line breaks first, so run is not reached with such a host.
    connected = !host_name.empty() && !has_line_break(host_name) && run(request);
    if (connected) {
        char *entry = nullptr;
        curl_easy_getinfo(static_cast<CURL *>(easy), CURLINFO_FTP_ENTRY_PATH, &entry);
        // The login folder becomes the starting point for relative names. If the server does not
        // name an absolute one, the root is used.
        folder_path = entry && entry[0] == '/' ? absolute_path_of(entry) : "/";
        trace("open", "Successfully opened connection to host " + host_name);
    } else {
        trace("open", "Error: " + error_text);
    }
    // Transfers are always whole files; MODE Z is not offered by the library.
    trace("open", "Server does not seem to support ModeZ");
    trace("open", "Send buffer size is " + std::to_string(send_buffer_size) + " bytes");
    return connected;
}

void FTP_CLIENT::close()
{
    abort_put();
    if (easy && multi) {
        // A fresh multi handle drops the kept connection.
        curl_multi_cleanup(static_cast<CURLM *>(multi));
        multi = curl_multi_init();
    }
    // Traced only for a connection that was open, as open calls close each time.
    if (connected)
        trace("close", "Closed connection");
    connected = false;
    upload_progress_callback = nullptr;
    download_progress_callback = nullptr;
    host_name.clear();
    user_name.clear();
    pass_word.clear();
    folder_path = "/";
}

bool FTP_CLIENT::cd(const char *path)
{
    if (!path) {
        trace("cd", "cd() - missing parameter!");
        return false;
    }
    const std::string target = absolute_path_of(path);
    // The folder is sent as an absolute path, so this mainly asks the server whether it exists and
    // may be entered.
    if (!command("CWD " + target)) {
        trace("cd", std::string("Could not change directory to ") + path);
        return false;
    }
    // This is what later names are resolved against. It changes only after the server agreed, so a
    // failed cd leaves the client where it was.
    folder_path = target;
    trace("cd", std::string("Successfully changed directory to ") + path);
    return true;
}

bool FTP_CLIENT::mkdir(const char *path)
{
    if (!path) {
        trace("mkdir", "mkdir() - missing parameter!");
        return false;
    }
    if (!command("MKD " + absolute_path_of(path))) {
        trace("mkdir", std::string("Could not create directory ") + path);
        return false;
    }
    trace("mkdir", std::string("Successfully created directory ") + path);
    return true;
}

bool FTP_CLIENT::set_bin_mode()
{
    if (!command("TYPE I")) {
        trace("set_bin_mode", "Error: " + error_text);
        return false;
    }
    trace("set_bin_mode", "Set binary mode");
    return true;
}

// Shared by get and put, which set transfer_size beforehand when progress needs it. An upload
// reads the local file directly; a download goes to a ".partial" file beside the final one.
bool FTP_CLIENT::transfer(bool upload, const FOLDER &folder, const char *local_name, const char *remote_name)
{
    const char *tag = upload ? "put" : "get";
    // The local file keeps the plain name: a remote name cannot place it
    // outside the folder.
    if (std::strchr(local_name, '/') || std::strcmp(local_name, "..") == 0 || std::strcmp(local_name, ".") == 0) {
        trace(tag, std::string(tag) + " - not a plain file name: " + local_name);
        return false;
    }
    const std::string local_path = folder.native_path(local_name);
    const std::string partial_path = local_path + PARTIAL_ENDING;
    REQUEST request;
    request.address = address_of(absolute_path_of(remote_name));
    request.no_body = false;
    request.upload = upload;
    request.file = std::fopen(upload ? local_path.c_str() : partial_path.c_str(), upload ? "rb" : "wb");
    if (!request.file) {
        trace(tag, upload ? "Error: Unable to open file for put" : "Error: Unable to open file for get");
        return false;
    }
    const FTP_PROGRESS_CALLBACK &callback = upload ? upload_progress_callback : download_progress_callback;
    request.callback = &callback;
    trace(tag, std::string("Successfully started ") + (upload ? "sending" : "loading") + " file " + remote_name);
    const bool is_done = run(request);
    // Buffered bytes may reach the disk only now, so a full disk can show up as a failed close
    // after a good transfer. The download counts only if both succeeded.
    const bool is_closed = std::fclose(request.file) == 0;
    if (!upload) {
        // Renaming comes last, so the final name never shows a half-loaded file, and an older copy
        // stays until the new one is complete.
        if (is_done && is_closed && std::rename(partial_path.c_str(), local_path.c_str()) == 0) {
            trace(tag, std::string("Successfully loaded file ") + remote_name);
            trace(tag, "Avg. download rate was " + std::to_string(int64_t(request.average_rate)) + " bytes/second");
            return true;
        }
        std::remove(partial_path.c_str());
    } else if (is_done) {
        trace(tag, std::string("Successfully sent file ") + remote_name);
        trace(tag, "Avg. upload rate was " + std::to_string(int64_t(request.average_rate)) + " bytes/second");
        return true;
    }
    // A cancel is the user's wish and not an error, so it leaves last_transfer_log and the program
    // log alone.
    if (cancelled) {
        trace(tag, upload ? "Upload canceled by user" : "Download canceled by user");
        return false;
    }
    trace(tag, "Error: " + error_text);
    if (upload) {
        last_transfer_log = error_text.c_str();
        write_console_and_log((error_text + "\n").c_str());
    }
    return false;
}

// The remote name serves as the local one too, so transfer refuses a name with a slash; change the
// folder with cd first.
bool FTP_CLIENT::get(const FOLDER &folder, const char *remote_name)
{
    if (!remote_name || !remote_name[0]) {
        trace("get", "get - missing parameter");
        return false;
    }
    if (!set_bin_mode()) {
        trace("get", "get - could not set to binary mode");
        return false;
    }
    // The size is needed only for percentages. If the server does not give it, transfer_size is 0,
    // the callback sees 0 until the end, and the download goes ahead.
    if (download_progress_callback) {
        int32_t size = 0;
        get_remote_file_size(remote_name, &size);
        trace("get", "get - file size is " + std::to_string(transfer_size) + " bytes");
    }
    return transfer(false, folder, remote_name, remote_name);
}

bool FTP_CLIENT::put(const FOLDER &folder, const char *local_name, const char *remote_name)
{
    if (!local_name || !local_name[0]) {
        trace("put", "put - missing parameter");
        return false;
    }
    // Emptied at the start, so after the call it holds the reason of this upload or nothing.
    last_transfer_log = "";
    // Opened only to measure the file for transfer_size; transfer opens it again to send it.
    FILE *file = std::fopen(folder.native_path(local_name).c_str(), "rb");
    if (!file) {
        trace("put", "Error: Unable to open file for put");
        return false;
    }
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    transfer_size = size > 0 && size < INT32_MAX ? int32_t(size) : 0;
    trace("put", "put - file size is " + std::to_string(transfer_size) + " bytes");
    // An empty or null remote name means the same name on both sides.
    return transfer(true, folder, local_name, remote_name && remote_name[0] ? remote_name : local_name);
}

bool FTP_CLIENT::get_dir_listing(const char *pattern, VOND_STRING *listing)
{
    std::string text;
    REQUEST request;
    // The closing slash asks for the folder's content. address_of drops it for the root, which has
    // no pieces, so the root gets its slash by hand below.
    std::string folder = folder_path == "/" ? folder_path : folder_path + "/";
    request.address = address_of(folder);
    if (folder == "/")
        request.address += "/";
    request.text_sink = &text;
    // A pattern with a line break is left out, and the request runs as a plain listing of the
    // folder.
    if (pattern && pattern[0] && !has_line_break(pattern))
        request.custom_request = std::string("LIST ") + pattern;
    if (!run(request))
        trace("get_dir_listing", "Error: " + error_text);
    if (listing)
        *listing = text.c_str();
    return true;
}

// Also sets transfer_size, from which run computes percentages, so a call replaces the size held
// for the next transfer.
bool FTP_CLIENT::get_remote_file_size(const char *remote_name, int32_t *size)
{
    transfer_size = 0;
    if (size)
        *size = 0;
    if (!remote_name || !remote_name[0])
        return false;
    REQUEST request;
    request.address = address_of("/");
    // Servers may count the size differently in text mode, so binary mode is set first in the same
    // request.
    request.commands = {"TYPE I", "SIZE " + absolute_path_of(remote_name)};
    if (!run(request)) {
        trace("get_remote_file_size", "Error: " + error_text);
        return false;
    }
    // The reply "213 1048576" gives 1048576.
    const long long value = std::atoll(last_reply_with(request.replies, "213").c_str());
    // The size is kept in 32 bits, so a file above 2147483647 bytes gives false and a size of 0.
    if (value < 0 || value > INT32_MAX)
        return false;
    transfer_size = int32_t(value);
    if (size)
        *size = transfer_size;
    trace("get_remote_file_size", "Successfully received remote file size: " + std::to_string(value) + " bytes");
    return true;
}

// time_text needs room for 15 characters: 14 digits, as in "20260101120000", and the closing zero.
// A fraction after the digits is cut off.
bool FTP_CLIENT::get_remote_file_mod_time(const char *remote_name, char *time_text)
{
    if (!remote_name || !time_text) {
        trace("get_remote_file_mod_time", "Missing parameter");
        return false;
    }
    time_text[0] = '\0';
    std::string replies;
    const std::string digits =
        command("MDTM " + absolute_path_of(remote_name), &replies) ? last_reply_with(replies, "213") : "";
    if (digits.size() >= 14) {
        std::memcpy(time_text, digits.c_str(), 14);
        time_text[14] = '\0';
        trace("get_remote_file_mod_time", std::string("Successfully received remote lastmodtime: ") + time_text);
        return true;
    }
    trace("get_remote_file_mod_time", "Error: " + error_text);
    // Without a time, the size decides between two cases. If it can be read, the file is there and
    // only its time is unknown: false. Otherwise the file is taken as absent: true with an empty
    // text, so callers must look at the text as well.
    int32_t size = 0;
    if (get_remote_file_size(remote_name, &size))
        return false;
    trace("get_remote_file_mod_time", std::string("File does not exist: ") + remote_name);
    return true;
}

bool FTP_CLIENT::remove_remote_file(const char *remote_name)
{
    if (!remote_name) {
        trace("remove_remote_file", "Missing parameter");
        return false;
    }
    if (!command("DELE " + absolute_path_of(remote_name))) {
        trace("remove_remote_file", "Error: " + error_text);
        return false;
    }
    trace("remove_remote_file", std::string("Successfully deleted remote file: ") + remote_name);
    return true;
}

bool FTP_CLIENT::rename_remote_file(const char *old_name, const char *new_name)
{
    if (!old_name || !new_name) {
        trace("rename_remote_file", "Missing parameter");
        return false;
    }
    REQUEST request;
    request.address = address_of("/");
    // RNTO is valid only directly after RNFR, so both go in one request; a refused RNFR ends it
    // before the second is sent.
    request.commands = {"RNFR " + absolute_path_of(old_name), "RNTO " + absolute_path_of(new_name)};
    if (!run(request)) {
        trace("rename_remote_file", "Error: " + error_text);
        return false;
    }
    trace("rename_remote_file", std::string("Successfully renamed remote file ") + old_name + " to " + new_name);
    return true;
}

// For "/site/logos" it enters "/site" and then "/site/logos", making what cannot be entered. On
// success the client stands in the last folder; after a failure it stays in the deepest one it
// entered.
bool ftp_create_remote_path(FTP_CLIENT *client, const VOND_STRING &path)
{
    if (!client)
        return false;
    std::string prefix;
    for (const std::string &piece : pieces_of(path.c_str())) {
        prefix += "/" + piece;
        // Entering is tried first, as a server refuses to make a folder that already exists.
        if (client->cd(prefix.c_str()))
            continue;
        if (!client->mkdir(piece.c_str()) || !client->cd(prefix.c_str()))
            return false;
    }
    return true;
}

// In one step the path goes to cd whole, and an empty one means the root. Step by step, each piece
// is entered from the folder the client is in, so a leading slash has no effect and an empty path
// changes nothing.
bool ftp_change_remote_folder(FTP_CLIENT *client, bool step_by_step, bool create, const VOND_STRING &path)
{
    if (!client)
        return false;
    if (!step_by_step) {
        if (!path.c_str()[0])
            return client->cd("/");
        if (client->cd(path.c_str()))
            return true;
        if (!create)
            return false;
        // The result is not needed: the cd that follows decides whether the folder can be used.
        ftp_create_remote_path(client, path);
        return client->cd(path.c_str());
    }
    for (const std::string &piece : pieces_of(path.c_str())) {
        if (client->cd(piece.c_str()))
            continue;
        // Giving up here leaves the client in the folders entered so far; it does not go back to
        // where it started.
        if (!create || !client->mkdir(piece.c_str()) || !client->cd(piece.c_str()))
            return false;
    }
    return true;
}
