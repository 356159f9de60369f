// settings_connection_tests.cpp - the FTP, HTTP and e-mail tests of the
// online league settings.
#include "online/settings/settings_connection_tests.h"

#include "model/world/ftp_settings.h"
#include "model/world/world.h"
#include "online/ftp/ftp_transfers.h"
#include "online/http/http_progress.h"
#include "online/mail/send_email.h"
#include "online/settings/online_settings_fields.h"
#include "ui/game/progress_dialog.h"
#include "utilities/program_log.h"

// Tries out the connection settings of the online league, with one function each for the FTP
// account, the league file's web address and the e-mail account. Each turns away example values
// with a message box before anything is sent, then makes a real attempt, reports it in a box and
// returns whether it worked. The FTP test shows no result box when both its caption and its text
// come back empty. The FTP and web tests close the progress bar dialog only after their result
// box.
bool run_ftp_account_test(const FTP_SETTINGS &account)
{
    if (is_placeholder_host(account.host.c_str())) {
        msgbox("Test Connection", "Please enter your FTP login data first!", MSGBOX_OK);
        return false;
    }
    VOND_STRING caption, text;
    const bool is_uploaded = test_ftp_connection(&account, &caption, &text);
    if (!caption.is_empty() || !text.is_empty())
        msgbox("FTP Connection", caption.c_str(), MSGBOX_OK, text.is_empty() ? nullptr : text.c_str(),
               FTP_TEST_HELP_KEY);
    close_progress_bar_dialog();
    return is_uploaded;
}

bool run_league_file_address_test(FTP_SETTINGS *account)
{
    if (!account)
        return false;
    if (account->url.is_empty() || is_placeholder_url(account->url.c_str())) {
        msgbox("Test Connection", "Please enter a valid URL first!", MSGBOX_OK);
        return false;
    }
    std::string address = account->url.c_str();
    // back() needs a text that is not empty, which the check above ensures. The added slash stays
    // in the account even when the fetch then fails.
    if (address.back() != '/') {
        address += '/';
        account->url.set(address.c_str());
    }
    // The inner block ends the life of the HTTP object before the result box opens.
    bool is_found = false;
    {
        HTTP_PROGRESS http;
        is_found = http.load_file(nullptr, (address + "index.html").c_str(), nullptr);
    }
    msgbox("HTML Connection",
           is_found ? "HTML connection test completed. File index.html found."
                    : "Please note that KVRN is looking for a file 'index.html' for this test. It's no problem if "
                      "the file does not exist. But to run this test, you will need to copy a file index.html into "
                      "that folder on the server.\nHTML connection test failed. File 'index.html' not found or no "
                      "permission to read.",
           MSGBOX_OK, nullptr, FTP_TEST_HELP_KEY);
    close_progress_bar_dialog();
    return is_found;
}

bool run_email_settings_test(const WORLD &world)
{
    // Only the server name decides whether the settings are still the examples; user name,
    // password and sender are not looked at.
    if (is_placeholder_host(world.smtp_server.c_str())) {
        msgbox("Test Email", "Enter your email settings first!", MSGBOX_OK);
        return false;
    }
    VOND_STRING error_text;
    const bool is_sent = my_send_email(
        world.smtp_server.c_str(), world.smtp_port, world.smtp_use_ssl != 0, world.email_user_name.c_str(),
        world.email_password.c_str(), world.sender_name.c_str(), world.sender_email_address.c_str(), 0,
        "KVRN Email Test", "Test succeeded, your settings appear to be correct. Well done :)", "Your KVRN",
        world.sender_email_address.c_str(), &error_text);
    if (is_sent)
        msgbox("Success!", "A test e-mail was sent.", MSGBOX_OK);
    else
        msgbox("Error!", "Email test failed.", MSGBOX_OK, error_text.c_str(), EMAIL_TEST_HELP_KEY);
    return is_sent;
}
