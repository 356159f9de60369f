// faces.cpp - the default of the dialogs' face-picture link: no faces.
#include "dialogs/links/faces.h"

namespace {

bool no_face_pictures()
{
    return false;
}

constexpr DIALOGS_FACES_LINK DEFAULT_LINK = {no_face_pictures};

DIALOGS_FACES_LINK installed = DEFAULT_LINK;

}  // namespace

const DIALOGS_FACES_LINK &dialogs_faces_link()
{
    return installed;
}

void set_dialogs_faces_link(const DIALOGS_FACES_LINK &link)
{
    // A null pointer restores the default, not whatever was installed before. The stored pointer
    // is therefore never null, and callers can call through the link without a test.
    installed.can_use_face_pictures =
        link.can_use_face_pictures ? link.can_use_face_pictures : DEFAULT_LINK.can_use_face_pictures;
}

void reset_dialogs_faces_link()
{
    installed = DEFAULT_LINK;
}
