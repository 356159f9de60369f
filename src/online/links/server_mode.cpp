// server_mode.cpp - the server mode's link and its defaults.
#include "online/links/server_mode.h"

namespace {

void release_nobody(int32_t) {}

const ONLINE_SERVER_LINK DEFAULT_ONLINE_SERVER_LINK = {release_nobody};

}   // namespace

ONLINE_SERVER_LINK online_server_link = DEFAULT_ONLINE_SERVER_LINK;

void install_online_server_link(const ONLINE_SERVER_LINK *link)
{
    online_server_link.release_dfa =
        link && link->release_dfa ? link->release_dfa : DEFAULT_ONLINE_SERVER_LINK.release_dfa;
}
