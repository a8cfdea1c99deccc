// The speed/feed data files: each calculator's log of results in the
// current folder (Mill_Drill.SFD, Tap.SFD, Turn.SFD). A calculator names its
// file and gives its own record layout; the three operations are the same
// for all of them.
#pragma once

#include <initializer_list>
#include <string>

#include "core/app.h"
#include "core/files.h"

namespace kestrova {

// "Create New": creates the file, or empties it, without asking.
// A file that cannot be written is named in a message.
void createNew(App& app, const std::string& file);

// "Post Data": appends one record in one write. The record's items are its
// labelled lines, the last item being the CR LF that ends its last line; the
// statement's own line end then leaves the empty line after the record.
// A record that cannot be written whole is named in a message, and the file
// keeps the records it had.
void postData(App& app, const std::string& file, std::initializer_list<Item> record);

// "View Data": the file's lines, each after a CR LF, in the text viewer with
// the given caption, shown modal. A file that cannot be read shows nothing.
void viewData(App& app, const std::string& file, const Text& caption);

}  // namespace kestrova
