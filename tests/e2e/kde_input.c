// SPDX-License-Identifier: GPL-3.0-or-later
// kde_input: keys and pointer for the end-to-end tests on KWin, through
// KWin's fake-input protocol (KWin offers no virtual keyboard). KWin
// advertises org_kde_kwin_fake_input only to a program whose installed
// desktop file lists it in X-KDE-Wayland-Interfaces.
// Usage: kde_input STEP...
//   key:NAME[+NAME...]  presses the keys in order, releases them in reverse:
//                       key:alt+e, key:ctrl+c, key:return, key:right
//   move:X,Y            pointer to X,Y of the output
//   click               left button press and release
//   down, up            left button press, release (a drag between moves)
// Every event is followed by a round trip: KWin has delivered it to the
// program under it before the next one is sent. That is not yet the
// program having acted on it: Qt opens a menu with the serial of the last
// input event it has read, and a release read before the menu is shown
// gets the menu refused; a click right after a move is lost the same way.
// So the events keep a typist's pace (measured: without it the KDE tests
// fail). A wait for the effect itself (a menu shown before the release)
// needs the tests to press and release in separate steps.
#define PACE_US 20000
#define POINTER_PACE_US 50000
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input* input;

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, "org_kde_kwin_fake_input") == 0)
    input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface,
                             version < 4 ? version : 4);
}
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}
static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static int key_code(const char* name) {
  static const struct {
    const char* name;
    int code;
  } keys[] = {{"alt", KEY_LEFTALT},  {"ctrl", KEY_LEFTCTRL}, {"shift", KEY_LEFTSHIFT},
              {"return", KEY_ENTER}, {"escape", KEY_ESC},    {"tab", KEY_TAB},
              {"up", KEY_UP},        {"down", KEY_DOWN},     {"left", KEY_LEFT},
              {"right", KEY_RIGHT},  {"c", KEY_C},           {"e", KEY_E},
              {"f", KEY_F},          {"w", KEY_W},           {"d", KEY_D}};
  for (size_t i = 0; i < sizeof keys / sizeof *keys; i++)
    if (strcasecmp(name, keys[i].name) == 0) return keys[i].code;
  return -1;
}

static void key(struct wl_display* display, int code, int pressed) {
  org_kde_kwin_fake_input_keyboard_key(input, (uint32_t)code, (uint32_t)pressed);
  wl_display_roundtrip(display);
  usleep(PACE_US);
}

int main(int argc, char** argv) {
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kde_input: no Wayland display\n");
    return 2;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!input) {
    fprintf(stderr, "kde_input: KWin does not offer fake input to this program\n");
    return 3;
  }
  org_kde_kwin_fake_input_authenticate(input, "kde_input", "end-to-end tests");
  for (int i = 1; i < argc; i++) {
    const char* step = argv[i];
    if (strncmp(step, "key:", 4) == 0) {
      int codes[8], n = 0;
      char names[128];
      snprintf(names, sizeof names, "%s", step + 4);
      for (char* name = strtok(names, "+"); name && n < 8; name = strtok(NULL, "+")) {
        if ((codes[n++] = key_code(name)) < 0) {
          fprintf(stderr, "kde_input: unknown key %s\n", name);
          return 1;
        }
      }
      for (int k = 0; k < n; k++) key(display, codes[k], 1);
      for (int k = n - 1; k >= 0; k--) key(display, codes[k], 0);
    } else if (strncmp(step, "move:", 5) == 0) {
      double x, y;
      if (sscanf(step + 5, "%lf,%lf", &x, &y) != 2) {
        fprintf(stderr, "kde_input: bad step %s\n", step);
        return 1;
      }
      org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_double(x),
                                                      wl_fixed_from_double(y));
      wl_display_roundtrip(display);
      usleep(POINTER_PACE_US);
    } else if (strcmp(step, "click") == 0) {
      org_kde_kwin_fake_input_button(input, BTN_LEFT, 1);
      wl_display_roundtrip(display);
      usleep(POINTER_PACE_US);
      org_kde_kwin_fake_input_button(input, BTN_LEFT, 0);
    } else if (strcmp(step, "down") == 0 || strcmp(step, "up") == 0) {
      org_kde_kwin_fake_input_button(input, BTN_LEFT, strcmp(step, "down") == 0);
      wl_display_roundtrip(display);
      usleep(POINTER_PACE_US);
    } else {
      fprintf(stderr, "kde_input: unknown step %s\n", step);
      return 1;
    }
    wl_display_roundtrip(display);
  }
  wl_display_disconnect(display);
  return 0;
}
