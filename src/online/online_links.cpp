// online_links.cpp - the online area's start-up.
#include "online/online_links.h"

#include <curl/curl.h>

void install_online_links()
{
    static const bool is_started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)is_started;
}
