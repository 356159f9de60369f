// http_text.h - the small text functions of web addresses and replies:
// the CDATA cut, the host of an address, joining and percent-encoding, and
// the masking of session keys for the log.
#pragma once

#include <string>

#include "platform/vond_string.h"

// The first CDATA section of body: its content to cdata and the section,
// markers included, cut out; false (nothing changed) without one.
bool cut_cdata_section(std::string *body, std::string *cdata);

// The host of an address: the first "http://" removed, blanks trimmed, all
// from the first "/" on cut. "https://" is not recognised.
void get_host_from_url(const char *url, VOND_STRING *host);
// The base, a "/" unless it ends with one, then the name; null counts as "".
VOND_STRING join_url(const char *base, const char *name);
// Percent-encodes the bytes the league server's links escape; false only
// for a null text.
bool url_encode(VOND_STRING *out, const char *text);
// The address with the values of "skey=" and "lkey=" written as asterisks,
// for the log.
std::string mask_address_keys(const char *address);
