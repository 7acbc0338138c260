// SPDX-License-Identifier: GPL-3.0-or-later
/* The other programs of the clipboard tests, over xcb:
 *
 *   clipboard_tool manager
 *     a clipboard manager: owns CLIPBOARD_MANAGER; asked for SAVE_TARGETS
 *     by a program that ends, it takes the clipboard's image/png from that
 *     program, then owns the clipboard itself and serves that picture.
 *     Prints "ready" once it owns CLIPBOARD_MANAGER and "saved N" with the
 *     number of bytes it took.
 *
 *   clipboard_tool paste TARGET FILE
 *     pastes the clipboard as TARGET into FILE, following INCR transfers.
 *     Prints "asked" when it has sent the request, "first" when the owner's
 *     answer arrives (the data or the start of an INCR transfer: by then the
 *     owner has its data ready), and "done N SECONDS" with the bytes and the
 *     time from the request to the last byte. Exits 1 when the owner
 *     offers no such target.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>

static xcb_connection_t* c;
static xcb_window_t window;

static xcb_atom_t atom(const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
  if (!r) {
    fprintf(stderr, "cannot intern %s\n", name);
    exit(2);
  }
  xcb_atom_t a = r->atom;
  free(r);
  return a;
}

static void say(const char* line) {
  printf("%s\n", line);
  fflush(stdout);
}

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Reads and deletes `property` of our window. */
static xcb_get_property_reply_t* take(xcb_atom_t property) {
  return xcb_get_property_reply(
      c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x7fffffff / 4),
      NULL);
}

static void notify(const xcb_selection_request_event_t* request, xcb_atom_t property) {
  xcb_selection_notify_event_t n;
  memset(&n, 0, sizeof n);
  n.response_type = XCB_SELECTION_NOTIFY;
  n.time = request->time;
  n.requestor = request->requestor;
  n.selection = request->selection;
  n.target = request->target;
  n.property = property;
  xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, (const char*)&n);
  xcb_flush(c);
}

static int manager(void) {
  xcb_atom_t manager = atom("CLIPBOARD_MANAGER"), clipboard = atom("CLIPBOARD");
  xcb_atom_t save = atom("SAVE_TARGETS"), targets = atom("TARGETS");
  xcb_atom_t png = atom("image/png"), kept = atom("KAPTO_TEST_KEPT"), incr = atom("INCR");
  xcb_set_selection_owner(c, window, manager, XCB_CURRENT_TIME);
  xcb_flush(c);
  say("ready");

  uint8_t* picture = NULL;
  uint32_t size = 0;
  xcb_selection_request_event_t saving;
  int busy = 0;
  xcb_generic_event_t* event;
  while ((event = xcb_wait_for_event(c))) {
    if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
      xcb_selection_request_event_t* r = (xcb_selection_request_event_t*)event;
      if (r->selection == manager && r->target == save && !busy) {
        saving = *r;
        busy = 1;
        xcb_convert_selection(c, window, clipboard, png, kept, XCB_CURRENT_TIME);
        xcb_flush(c);
      } else if (r->selection == clipboard && r->target == targets && picture) {
        xcb_atom_t offered[] = {targets, png};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, XCB_ATOM_ATOM, 32,
                            2, offered);
        notify(r, r->property);
      } else if (r->selection == clipboard && r->target == png && picture) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, png, 8, size,
                            picture);
        notify(r, r->property);
      } else {
        notify(r, XCB_NONE);
      }
    } else if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY && busy) {
      xcb_selection_notify_event_t* n = (xcb_selection_notify_event_t*)event;
      busy = 0;
      xcb_get_property_reply_t* p = n->property == XCB_NONE ? NULL : take(kept);
      if (!p || p->type == incr || xcb_get_property_value_length(p) <= 0) {
        fprintf(stderr, "the clipboard gave no picture in one piece\n");
        free(p);
        notify(&saving, XCB_NONE);
      } else {
        free(picture);
        size = (uint32_t)xcb_get_property_value_length(p);
        picture = malloc(size);
        memcpy(picture, xcb_get_property_value(p), size);
        free(p);
        xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
        notify(&saving, saving.property);
        printf("saved %u\n", size);
        fflush(stdout);
      }
    }
    free(event);
  }
  return 0;
}

static int paste(const char* target, const char* path) {
  xcb_atom_t clipboard = atom("CLIPBOARD"), wanted = atom(target);
  xcb_atom_t into = atom("KAPTO_TEST_PASTE"), incr = atom("INCR");
  FILE* out = fopen(path, "wb");
  if (!out) {
    perror(path);
    return 2;
  }
  const double asked = now();
  xcb_convert_selection(c, window, clipboard, wanted, into, XCB_CURRENT_TIME);
  xcb_flush(c);
  say("asked");
  size_t total = 0;
  int incremental = 0;
  xcb_generic_event_t* event;
  while ((event = xcb_wait_for_event(c))) {
    const int type = event->response_type & 0x7f;
    xcb_get_property_reply_t* p = NULL;
    if (type == XCB_SELECTION_NOTIFY && !incremental) {
      say("first");
      if (((xcb_selection_notify_event_t*)event)->property == XCB_NONE) {
        fprintf(stderr, "%s not offered\n", target);
        return 1;
      }
      p = take(into);
      if (p && p->type == incr) {
        incremental = 1;
        free(p);
        p = NULL;
        xcb_flush(c); /* the deletion asks for the first piece */
      }
    } else if (type == XCB_PROPERTY_NOTIFY && incremental) {
      xcb_property_notify_event_t* n = (xcb_property_notify_event_t*)event;
      if (n->atom == into && n->state == XCB_PROPERTY_NEW_VALUE) p = take(into);
    }
    free(event);
    if (!p) continue;
    const int length = xcb_get_property_value_length(p);
    fwrite(xcb_get_property_value(p), 1, (size_t)length, out);
    total += (size_t)length;
    free(p);
    xcb_flush(c);
    if (!incremental || length == 0) break;
  }
  if (fclose(out) != 0) {
    perror(path);
    return 2;
  }
  printf("done %zu %.6f\n", total, now() - asked);
  return 0;
}

int main(int argc, char** argv) {
  c = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(c)) {
    fprintf(stderr, "cannot connect to the X server\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  window = xcb_generate_id(c);
  uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  if (argc == 2 && strcmp(argv[1], "manager") == 0) return manager();
  if (argc == 4 && strcmp(argv[1], "paste") == 0) return paste(argv[2], argv[3]);
  fprintf(stderr, "usage: clipboard_tool manager | paste TARGET FILE\n");
  return 2;
}
