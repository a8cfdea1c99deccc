/*
 * Reads and writes window properties straight on the X server, over the connection Qt already has
 * open. Each function that takes a window fetches that connection first and, without one, returns
 * false or 0 or changes nothing. Reads wait for the server's reply, check its type and format
 * before using the data, and free it; writes are queued and then flushed.
 */
#include "qt/x_display.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace kestrova::qt {

// Null before the application object exists and on platforms other than X11, such as Wayland. The
// connection stays Qt's and must not be closed here.
xcb_connection_t* xConnection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// Waits for a round trip to the server on each call, and creates the atom if the server doesn't
// know the name yet. Gives XCB_ATOM_NONE when there is no reply.
unsigned xAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(r);
  return atom;
}

bool hasXWindowState(WId window, const char* state) {
  xcb_connection_t* c = xConnection();
  if (!c) return false;
  const xcb_atom_t wanted = xAtom(c, state);
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window), xAtom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
      nullptr);
  bool found = false;
  if (r && r->type == XCB_ATOM_ATOM && r->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
    // The length is in bytes and an atom takes four: 12 bytes are 3 atoms. The request above reads
    // at most 64.
    const int n = xcb_get_property_value_length(r) / 4;
    found = std::find(atoms, atoms + n, wanted) != atoms + n;
  }
  std::free(r);
  return found;
}

void addXWindowState(WId window, const char* state) {
  xcb_connection_t* c = xConnection();
  if (!c) return;
  const xcb_atom_t atom = xAtom(c, state);
  // Appended, so the states already on the window stay.
  xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window), xAtom(c, "_NET_WM_STATE"),
                      XCB_ATOM_ATOM, 32, 1, &atom);
  // xcb only buffers requests; without the flush the change could wait until something else is
  // sent.
  xcb_flush(c);
}

WId xTransientFor(WId window) {
  xcb_connection_t* c = xConnection();
  if (!c) return 0;
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  WId owner = 0;
  // A window without the property gets a reply of type none and no data, so the owner stays 0.
  if (r && r->type == XCB_ATOM_WINDOW && r->format == 32 && xcb_get_property_value_length(r) >= 4) {
    owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
  }
  std::free(r);
  return owner;
}

void setXTransientFor(WId window, WId owner) {
  xcb_connection_t* c = xConnection();
  if (!c) return;
  const auto value = static_cast<xcb_window_t>(owner);
  // Replaces any earlier owner. An owner of 0 is written as a value; the property isn't removed.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window), XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &value);
  xcb_flush(c);
}

bool isXIconic(WId window) {
  xcb_connection_t* c = xConnection();
  if (!c) return false;
  // This atom serves as both the property's name and its type, hence its two uses in the request
  // and the check on the reply.
  const xcb_atom_t wmState = xAtom(c, "WM_STATE");
  xcb_get_property_reply_t* r = xcb_get_property_reply(
      c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window), wmState, wmState, 0, 2), nullptr);
  // The state's first word: 1 normal, 3 iconic.
  constexpr std::uint32_t kIconic = 3;
  bool iconic = false;
  if (r && r->type == wmState && r->format == 32 && xcb_get_property_value_length(r) >= 4) {
    iconic = *static_cast<const std::uint32_t*>(xcb_get_property_value(r)) == kIconic;
  }
  std::free(r);
  return iconic;
}

}  // namespace kestrova::qt
