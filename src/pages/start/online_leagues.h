// online_leagues.h - the start screen's online box: the login to the league
// server, the list of the player's online leagues with their open, site and
// download rows, the profile, and the commands those send to the page.
#pragma once

#include <cstdint>
#include <string>

class ENTRY_PAGE;
class PAGE_MANAGER;
class WM_SCREEN_OBJECT;
struct ONLINE_WORLD_INFO;

// The commands of the online box, its list rows and their dialogs.
enum ONLINE_ENTRY_COMMAND : int32_t {
    EC_LOGIN = 48,
    EC_LOGOUT = 49,
    EC_LOGIN_HELP = 51,
    EC_LOGIN_OK = 52,
    EC_LOGIN_CANCEL = 54,
    EC_BROWSE = 70,
    EC_BROWSER_CLOSE = 71,
    EC_DOWNLOAD = 73,
    EC_DOWNLOAD_OK = 74,
    EC_DOWNLOAD_CANCEL = 75,
    EC_ONLINE_BOX_CLOSE = 76,
    EC_OPEN_ONLINE_LEAGUE = 77,
    EC_REFRESH_ONLINE_LIST = 78,
    EC_ONLINE_LEAGUE_SITE = 79,
    EC_PROFILE = 84,
    EC_PROFILE_OK = 85,
    EC_PROFILE_CANCEL = 86,
    EC_PROFILE_HELP = 87,
};

constexpr int32_t ONLINE_DOWNLOAD_HELP_TOPIC = 20000016;
constexpr int ONLINE_LIST_ROW_HEIGHT = 20;
constexpr int ONLINE_PROFILE_MINIMUM_PASSWORD = 6;

// Logs in; on success keeps the login when asked to and requests the list
// of leagues. Every outcome the player sees in a box.
bool login_to_online_leagues(const char *user_name, const char *password, bool remember_password,
                             bool auto_login);
// The "fileversions" list of the leagues the user is "involved" in.
bool refresh_online_league_list();

// The start screen's login with the remembered login at its second frame:
// due when online-league mode is on and the remembered login asks for it.
bool is_online_auto_login_due();
// Logs in with the remembered login; the start screen is built again.
void run_online_auto_login(PAGE_MANAGER *manager);
// The welcome panel's height for an area of height area_height and how
// many league rows the list admits (0 without a list). The first build
// after a login requests the list first.
int online_panel_height(ENTRY_PAGE *page, int area_height, int *admitted_rows);
// Box 4's buttons and, when there is one, the league list under it.
void add_online_box(ENTRY_PAGE *page, WM_SCREEN_OBJECT *panel, int admitted_rows);
// A league row's caption: "* " for a commissioner's, the title and the
// user's teams in brackets.
std::string online_league_caption(const ONLINE_WORLD_INFO &league);

// The page's commands of the online box; false for any other command.
bool handle_online_command(ENTRY_PAGE *page, intptr_t command, intptr_t extra, int *code);

// "Edit Profile" (online_profile.cpp): the dialog with the server's user
// data, and its "OK" checking and sending the six values.
void open_online_profile(ENTRY_PAGE *page);
int save_online_profile(ENTRY_PAGE *page);
// The profile's three password rows, kept for the run only; wiped.
void forget_profile_passwords();
