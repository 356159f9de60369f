// faces.h - what the dialogs ask of the face-picture system, which lies
// above them. Until it installs itself the dialogs work without it: the
// controls that need it answer that the function is not available.
#pragma once

struct DIALOGS_FACES_LINK {
    // Whether face pictures can be made on this machine and are wanted.
    bool (*can_use_face_pictures)() = nullptr;
};

const DIALOGS_FACES_LINK &dialogs_faces_link();
// A null member keeps its default.
void set_dialogs_faces_link(const DIALOGS_FACES_LINK &link);
// Every member back to its default (tests).
void reset_dialogs_faces_link();
