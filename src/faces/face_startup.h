// face_startup.h - the face system's place in the program's start-up and
// shutdown: the off-screen context first, then the face system and its
// styles; at the end all of it released again.
#pragma once

// Reads the face settings and the command line ("noface", "facemode0" to
// "facemode2"), then makes the context, the face system and the style
// lists. Any failure leaves faces off with nothing of them left behind.
void start_face_system(int argument_count, char **arguments);
// Releases the context, deletes the face system and clears the style
// lists; harmless when faces were off or it ran before.
void stop_face_system();
