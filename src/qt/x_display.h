// The X display the program runs on, for the window manager hints that the
// toolkit does not give.
#pragma once

#include <QWidget>

struct xcb_connection_t;

namespace kestrova::qt {

// The connection to the X display; nullptr on any other platform.
xcb_connection_t* xConnection();
// An atom of the display by its name.
unsigned xAtom(xcb_connection_t* c, const char* name);

// A window's _NET_WM_STATE: whether it holds a state, and adding one to a
// window that is not mapped yet.
bool hasXWindowState(WId window, const char* state);
void addXWindowState(WId window, const char* state);

// WM_TRANSIENT_FOR: the window a window belongs to (0 when it has none), and
// setting it.
WId xTransientFor(WId window);
void setXTransientFor(WId window, WId owner);

// Whether the window manager keeps the window iconic (minimised), as its
// WM_STATE says.
bool isXIconic(WId window);

}  // namespace kestrova::qt
