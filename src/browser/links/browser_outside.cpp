// browser_outside.cpp - the installed outside openers.
#include "browser/links/browser_outside.h"

namespace {

BROWSER_OUTSIDE_LINK installed;

}   // namespace

void install_browser_outside_link(const BROWSER_OUTSIDE_LINK &link) { installed = link; }

const BROWSER_OUTSIDE_LINK &browser_outside_link() { return installed; }
