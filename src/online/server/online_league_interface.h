// online_league_interface.h - ONLINE_LEAGUE_INTERFACE, the client of the
// online league server: the login session, one HTTP POST per numbered act,
// and the fields of the last parsed reply for the code that asked.
#pragma once

#include <cstdint>
#include <memory>

#include "online/server/online_records.h"
#include "platform/owned_ptr_array.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class FOLDER;
class HTTP_PROGRESS;
class ONLINE_LEAGUE_FILE_ENGINE;
class HUMAN_MANAGER;
class TEAM;
struct HTTP_FORM_VALUE;

constexpr int32_t ONLINE_PROTOCOL_VERSION = 13;
constexpr int32_t ONLINE_PROTOCOL_BUILD = 37;
constexpr const char *ONLINE_SETTINGS_KEY = "online_settings";

// Client-side codes of report_error.
constexpr int32_t ONLINE_NOT_LOGGED_IN = 2004;
constexpr int32_t ONLINE_UNKNOWN_ERROR = 9998;

// The protocol in short: "<script path>?v=13&b=37[&sid=..&skey=..&lkey=..]
// &act=N", posted with the values "v1".."vN" (and a file as "bindata"); the
// reply is an ISO-8859-1 XML document, optionally followed by one CDATA
// section carrying a file in Base64. Acts above 10 need the login.
//
// A true result of do_request means a reply was parsed; the server's own
// error is then in reply_code, which every caller tests.
class ONLINE_LEAGUE_INTERFACE {
public:
    ONLINE_LEAGUE_INTERFACE();
    ~ONLINE_LEAGUE_INTERFACE();   // logs out (act 11 when a session is open)
    ONLINE_LEAGUE_INTERFACE(const ONLINE_LEAGUE_INTERFACE &) = delete;
    ONLINE_LEAGUE_INTERFACE &operator=(const ONLINE_LEAGUE_INTERFACE &) = delete;

    // The request address without the act number; a process-wide buffer.
    const char *url(bool with_session);
    bool do_request(int32_t act, const HTTP_FORM_VALUE *values, int32_t value_count, const FOLDER *folder,
                    const char *file_name, const char *mode);
    // Sets reply_code and reply_text from the internal text and returns the
    // code; -1 (nothing set) for an empty or null text.
    int32_t report_error(const char *internal_text);

    bool login(const char *user_name, const char *password);
    bool logout();
    bool is_logged_in() const;

    void clear_reply();
    void clear_world_files();
    void clear_team_data();
    ONLINE_WORLD_INFO *get_reply_record(int32_t index) const;

    // The remembered login, enciphered in app.cfg under "online_settings".
    bool load_online_settings();
    bool save_online_settings(const char *password, const char *user_name, bool save_password, bool auto_login);

    // ---- Acts (online_acts.cpp). Bool: the act succeeded (the reply had no
    // error and, where the server must confirm the session, kept it).
    bool request_password(const char *email_address);                            // 3
    bool create_account(const char *user_name, const char *first_name, const char *last_name,
                        const char *email_address, const char *password);        // 4
    bool change_account(const char *user_name, const char *first_name, const char *last_name,
                        const char *old_password, const char *new_password);     // 5
    bool list_worlds(const char *purpose, const char *selection, int32_t number, bool single);   // 100
    int32_t upload_team_data(TEAM *team);     // 110: the code, 0 on success
    int32_t download_team_data(TEAM *team);   // 111: the code, 0 on success
    bool list_team_data();                    // 120
    bool list_world_files();                  // 121
    bool list_world_files_for_import(int32_t league_number, int32_t version);   // 123
    bool send_gm_request(int32_t league_number, const char *message);          // 125
    bool get_gm_request();                                                     // 126
    bool assign_gm(TEAM *team, int32_t request_id, int32_t user_id);           // 127
    bool reject_gm_request(int32_t request_id);                                // 128
    bool release_team_gm(TEAM *team);                                          // 130
    bool assign_gm_by_user_name(HUMAN_MANAGER *manager, const char *user_name);   // 131
    bool get_user_data();                                                      // 132
    bool add_co_commissioner(const char *user_name);                           // 133
    bool release_co_commissioner(const char *user_name);                       // 134
    bool hand_over_league(const char *user_name);                              // 135
    bool deactivate_league(const char *league_name);                           // 136

    // ---- The league's own documents (online_registration.cpp).
    bool register_world();                                                     // 101
    bool send_world_data();                                                    // 124
    // The newest version folder's status file and archive, checked, then
    // sent; each local problem is an error message of the engine.
    bool register_league_file(ONLINE_LEAGUE_FILE_ENGINE *engine);              // 122
    bool send_league_file_data(const char *document);                          // 122
    bool upload_league_logo();                                                 // 129

    // The session.
    int32_t session_id = 0;
    VOND_STRING session_key;
    VOND_STRING login_key;
    int32_t check_a = 0, check_b = 0, check_sum = 0;

    // The last reply.
    int32_t reply_code = 0;
    VOND_STRING reply_text;
    VOND_STRING success_code;
    int32_t new_world_id = 0;
    VOND_STRING new_world_key;
    VOND_STRING team_file_crc32;
    CALENDAR_DATE team_file_time;
    std::string cdata;
    OWNED_PTRARRAY<ONLINE_TEAM_DATA> team_data;
    int32_t gm_request_id = 0;
    VOND_STRING gm_message;
    int32_t user_id = 0;
    VOND_STRING user_name;
    VOND_STRING first_name;
    VOND_STRING last_name;
    VOND_STRING user_info;
    std::unique_ptr<ONLINE_WORLD_INFO> single_world;
    OWNED_PTRARRAY<ONLINE_WORLD_INFO> worlds;
    OWNED_PTRARRAY<ONLINE_WORLD_FILE> world_files;

    // The remembered login.
    VOND_STRING remembered_user;
    VOND_STRING remembered_password;
    bool auto_login = false;
    bool save_password = false;

private:
    bool succeeded_with_session() const;
    void clear_user_fields();
    bool send_league_act(int32_t act, const char *v4, const char *v5 = nullptr, const char *v6 = nullptr,
                         const char *v7 = nullptr, const char *v8 = nullptr);

    std::unique_ptr<HTTP_PROGRESS> http;   // made at the first request, without a callback
};

// The process-wide interface; null before create_online_services and after
// delete_online_services.
ONLINE_LEAGUE_INTERFACE *online_league_interface();
// Chooses the server endpoint, makes the interface and reads the
// remembered login (start-up).
void create_online_services(int argument_count, char **arguments);
// Logs out and frees the interface (shutdown).
void delete_online_services();

// A random number 1..1000 from the game's generator.
int32_t online_random_1_to_1000();
