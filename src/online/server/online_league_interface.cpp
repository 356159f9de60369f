// online_league_interface.cpp - the session, the request of one act and
// its reply, and the process-wide instance.
#include "online/server/online_league_interface.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "online/ftp/ftp_upload_engine.h"
#include "online/http/http_progress.h"
#include "online/http/http_wait.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_endpoint.h"
#include "online/server/online_reply_parser.h"
#include "online/server/password_hash.h"
#include "platform/platform_random.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Runs numbered acts against the league server and keeps the login session between them. A request
// takes its address from the endpoint and the session, posts it, trims and checks the reply, and
// has the parser fill the fields of the interface, so callers read the outcome from there. A
// session counts as open while its id is positive, its key is not empty and check_a + check_b
// equals check_sum. One instance serves the process; its destructor logs out, so tearing it down
// can send a request.
constexpr const char *INTERFACE_LOG_TAG = "ONLINE_LEAGUE_INTERFACE";
constexpr const char *REPLY_DECLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
constexpr int LOGIN_KEY_LENGTH = 10;
// A reply is an XML document of some kilobytes; one that carries a team
// file in Base64 holds the file too.
constexpr size_t ONLINE_REPLY_LIMIT_BYTES = size_t(2) << 20;
constexpr size_t ONLINE_FILE_REPLY_LIMIT_BYTES = size_t(64) << 20;

struct ERROR_ENTRY {
    const char *internal_text;
    int32_t code;
    const char *user_text;
};

// Searched by exact internal text, so a text changed at a report_error call must change here too.
// The codes matter beyond display: logout() takes 2000 to 2004 as a sign that the server was not
// reached.
constexpr ERROR_ENTRY ERROR_TABLE[] = {
    {"could not create HTTP_CONNECTION object", 2000, "Could not create HTTP_CONNECTION object"},
    {"could not connect to server", 2001, "Could not connect to server"},
    {"could not load file from server", 2002, "Could not load data file from server"},
    {"could not load page from server", 2003, "Could not load data page from server"},
    {"not logged in", ONLINE_NOT_LOGGED_IN, "You need to log in to the online league server first"},
    {"request 110 failed", 2005, "request 110 failed"},
    {"team data export file missing", 2006, "team data export file missing"},
    {"db or team object missing", 2007, "db or team object missing"},
    {"crc32 checksum test failed", 2007, "crc32 checksum test failed"},
    {"could not write to team data file", 2008, "could not write to team data file"},
    {"failed to open team data file for writing", 2010, "failed to open team data file for writing"},
    {"failed decoding team data", 2011, "failed decoding team data"},
    {"no data received", 2012, "no data received"},
    {"db or team object missing for import", 2013, "db or team object missing for import"},
    {"request 111 failed", 2014, "request 111 failed"},
    {"the reply is not the server's XML", 2015, "The online league server sent an error message: Internal Error."},
    {"the reply is empty", 2016, "The online league server sent an empty reply."},
    {"You need to enter a valid value for each field.", 3000, "You need to enter a valid value for each field."},
    {"You need to enter a valid email address", 3001, "You need to enter a valid email address"},
    {"No GM request found for this user name", 3003, "No GM request found for this user name."},
};

// Null until create_online_services fills it, and null again after delete_online_services.
std::unique_ptr<ONLINE_LEAGUE_INTERFACE> &process_interface()
{
    static std::unique_ptr<ONLINE_LEAGUE_INTERFACE> interface;
    return interface;
}

// The transport failed, or the request never left: the server did not
// answer.
bool is_transport_failure(int32_t code)
{
    // Replies that did arrive but could not be used, 2015 and 2016, lie outside the range, so
    // logout() still drops the session after them.
    return code >= 2000 && code <= ONLINE_NOT_LOGGED_IN;
}

}   // namespace

int32_t online_random_1_to_1000()
{
    const int32_t value = random_in_range(GAME_RAND_MAX + 1, platform_random(), 0);
    // A draw of 0 gives 1; a draw of GAME_RAND_MAX gives 1001, which the next line brings back to
    // 1000.
    const int32_t drawn = 1 + int32_t(1000.0 * value / GAME_RAND_MAX);
    return drawn > 1000 ? 1000 : drawn;
}

ONLINE_LEAGUE_INTERFACE::ONLINE_LEAGUE_INTERFACE()
{
    // An inconsistent check triple: no session until a login.
    check_b = online_random_1_to_1000();
    // Sends nothing here: session_id is still 0, so logout() returns at its first test.
    logout();
    clear_reply();
    clear_world_files();
}

ONLINE_LEAGUE_INTERFACE::~ONLINE_LEAGUE_INTERFACE()
{
    // May wait on the network, as an open session posts act 11. The http member is still alive,
    // since members are destroyed after this body.
    logout();
    clear_reply();
    clear_world_files();
    clear_team_data();
}

const char *ONLINE_LEAGUE_INTERFACE::url(bool with_session)
{
    static std::string address;
    // The static string is overwritten by each call, so do_request copies the result at once. With
    // script path "/x" and no session it reads "/x?v=13&b=37&act=", ready for the number to be
    // appended.
    address = online_endpoint().script_path;
    address += "?v=" + std::to_string(ONLINE_PROTOCOL_VERSION) + "&b=" + std::to_string(ONLINE_PROTOCOL_BUILD);
    if (with_session) {
        address += "&sid=" + std::to_string(session_id);
        address += std::string("&skey=") + session_key.c_str();
        address += std::string("&lkey=") + login_key.c_str();
    }
    address += "&act=";
    return address.c_str();
}

int32_t ONLINE_LEAGUE_INTERFACE::report_error(const char *internal_text)
{
    if (!internal_text || !internal_text[0])
        return -1;
    if (is_logging_on())
        add_to_log_file(INTERFACE_LOG_TAG, internal_text);
    for (const ERROR_ENTRY &entry : ERROR_TABLE)
        if (std::strcmp(entry.internal_text, internal_text) == 0) {
            reply_code = entry.code;
            reply_text.set(entry.user_text);
            return reply_code;
        }
    // A text missing from the table still yields a non-zero code, so callers that test reply_code
    // see a failure.
    reply_code = ONLINE_UNKNOWN_ERROR;
    reply_text.set("!!!UNKNOWNERROR!!!");
    return reply_code;
}

bool ONLINE_LEAGUE_INTERFACE::do_request(int32_t act, const HTTP_FORM_VALUE *values, int32_t value_count,
                                         const FOLDER *folder, const char *file_name, const char *mode)
{
    // Reset before any early return, so that the outcome of the previous act cannot be read as
    // this one's.
    reply_code = 0;
    reply_text.set("");
    // Login, act 1, has to pass without a session; logout, act 11, is the lowest act that needs
    // one.
    const bool needs_session = act > 10;
    if (needs_session && (check_a + check_b != check_sum || session_id < 1 || session_key.is_empty())) {
        report_error("not logged in");
        return false;
    }
    const std::string path = std::string(url(needs_session)) + std::to_string(act);
    const ONLINE_ENDPOINT &endpoint = online_endpoint();
    if (endpoint.host.empty()) {
        // A new installation reaches no server until one is set.
        if (is_logging_on())
            add_to_log_file(INTERFACE_LOG_TAG, "no league server is set in app.cfg");
        report_error("could not connect to server");
        return false;
    }
    if (!http)
        http = std::make_unique<HTTP_PROGRESS>();
    const bool carries_file = mode && std::strcmp(mode, "download") == 0;
    // Set for each request because the http object is reused: a limit left from a download would
    // otherwise hold for the next plain act.
    http->max_reply_bytes = carries_file ? ONLINE_FILE_REPLY_LIMIT_BYTES : ONLINE_REPLY_LIMIT_BYTES;
    bool is_loaded = false;
    {
        // The inner block ends the life of the wait object as soon as the page is loaded, before a
        // message box can open further down.
        const HTTP_WAIT wait(http.get(), "Online League", "Please wait for the online league server...");
        is_loaded = http->load_page(mode, path.c_str(), endpoint.host.c_str(), values, value_count, folder, file_name);
    }
    if (!is_loaded) {
        // Has to come first: it replaces reply_text as a whole, and the reason from last_error()
        // is then appended to that text.
        report_error("could not load page from server");
        // Why, in the user's words: the time-out, a reply too large, a cancel.
        reply_text.set((std::string(reply_text.c_str()) + ": " + http->last_error() + ".").c_str());
        return false;
    }
    std::string &reply = http->body;
    // Emptied even when the new reply has no CDATA section, so a file from an earlier act is not
    // taken for this one's.
    cdata.clear();
    if (http->cut_cdata())
        cdata = std::move(http->cdata);
    // Trimmed in place: a reply is held once.
    const size_t first = reply.find_first_not_of(" \t\r\n\f\v");
    // A reply of blanks alone finds no first character, so all of it is erased and the empty test
    // below reports code 2016.
    reply.erase(0, first == std::string::npos ? reply.size() : first);
    const size_t last = reply.find_last_not_of(" \t\r\n\f\v");
    reply.erase(last == std::string::npos ? 0 : last + 1);
    if (reply.empty()) {
        report_error("the reply is empty");
        return false;
    }
    const size_t declaration_length = std::strlen(REPLY_DECLARATION);
    // Only the opening characters are compared, without regard to case. An HTML error page fails
    // here and never reaches the parser.
    const bool is_reply = strncasecmp(reply.c_str(), REPLY_DECLARATION, declaration_length) == 0;
    if (is_logging_on())
        add_to_log_file("do_request", mask_reply_secrets(reply).c_str());
    if (!is_reply) {
        error_msgbox("The online league server sent an error message: Internal Error.");
        report_error("the reply is not the server's XML");
        if (http->status >= 400)
            reply_text.set((std::string(reply_text.c_str()) + " (HTTP status " + std::to_string(http->status) + ")").c_str());
        return false;
    }
    // The declaration matched without regard to case; the XML reader wants
    // it as written.
    reply.replace(0, declaration_length, REPLY_DECLARATION);
    ONLINE_LEAGUE_INTERFACE_PARSER parser(this);
    // The parser holds this object and stores what it reads in it, so reply_code may turn into the
    // server's own error although the result is true.
    const bool is_parsed = parser.parse_reply(reply.c_str(), int32_t(reply.size() > INT32_MAX ? INT32_MAX : reply.size()));
    if (reply_code != 0 && is_logging_on())
        add_to_log_file("zeft request", mask_reply_secrets(reply).c_str());
    return is_parsed;
}

bool ONLINE_LEAGUE_INTERFACE::login(const char *user_name, const char *password)
{
    clear_reply();
    logout();
    // The protocol's own: the server compares the unsalted SHA-1 itself,
    // so the hash is as good as the password to whoever reads it, and the
    // league server's host is to be set as "https://..." (the scheme is
    // kept, with libcurl's certificate checks).
    VOND_STRING hash;
    sha1_hex_string(password ? password : "", &hash);
    // Made after logout(), which blanks login_key when it closes a session. It goes out as v3 now,
    // and url() repeats it as lkey in acts that need the session.
    make_random_key_string(&login_key, LOGIN_KEY_LENGTH);
    const HTTP_FORM_VALUE values[] = {
        {"v1", user_name ? user_name : "", false},
        {"v2", hash.c_str(), true},
        {"v3", login_key.c_str(), true},
    };
    // A parsed reply is not enough: it must carry no error code and must have set a positive
    // session id.
    if (!do_request(1, values, 3, nullptr, nullptr, nullptr) || reply_code != 0 || session_id < 1) {
        logout();
        return false;
    }
    check_a = online_random_1_to_1000();
    check_b = online_random_1_to_1000();
    // From here the sum matches, for example 412 + 77 = 489, which is what do_request and
    // is_logged_in() test.
    check_sum = check_a + check_b;
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::logout()
{
    if (session_id <= 0 || session_key.is_empty() || check_a + check_b != check_sum)
        return false;
    do_request(11, nullptr, 0, nullptr, nullptr, nullptr);
    // A session the server did not hear about ending stays in place.
    if (is_transport_failure(reply_code))
        return false;
    // At least 1, while check_b and check_sum become 0, so the sum cannot match again until a
    // login sets all three.
    check_a = online_random_1_to_1000();
    check_b = 0;
    check_sum = 0;
    session_id = 0;
    session_key.set("");
    login_key.set("");
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::is_logged_in() const
{
    return session_id > 0 && !session_key.is_empty() && check_a + check_b == check_sum;
}

void ONLINE_LEAGUE_INTERFACE::clear_reply()
{
    // Leaves reply_code, world_files and team_data as they are: do_request resets the code, and
    // the two lists have their own clearing methods.
    reply_text.set("");
    success_code.set("");
    single_world.reset();
    worlds.clear();
}

void ONLINE_LEAGUE_INTERFACE::clear_world_files()
{
    world_files.clear();
}

void ONLINE_LEAGUE_INTERFACE::clear_team_data()
{
    team_data.clear();
}

ONLINE_WORLD_INFO *ONLINE_LEAGUE_INTERFACE::get_reply_record(int32_t index) const
{
    // The record stays owned by worlds, so a pointer from here must not be kept past
    // clear_reply(), which login() calls as well.
    return index < 0 || index >= worlds.count() ? nullptr : worlds.get(index);
}

ONLINE_LEAGUE_INTERFACE *online_league_interface()
{
    return process_interface().get();
}

void create_online_services(int argument_count, char **arguments)
{
    // Comes before the interface exists, because each request reads the endpoint when it is sent.
    choose_online_endpoint(argument_count, arguments);
    process_interface() = std::make_unique<ONLINE_LEAGUE_INTERFACE>();
    process_interface()->load_online_settings();
    fill_league_file_list();
}

void delete_online_services()
{
    // Runs the destructor and with it the logout. The pointer is already null by then, so
    // online_league_interface() returns null to code called during that last request.
    process_interface().reset();
    delete_league_file_list();
    delete_ftp_upload_engine();
}
