// SPDX-License-Identifier: GPL-3.0-or-later
/* A virtual pointer on a wlroots compositor for the end-to-end tests. It
 * stays connected (sway gives its seat a pointer only while a pointer
 * exists) and reads commands on stdin, one a line, answering "ok" to each
 * once the compositor has handled it:
 *   move X Y     absolute position in output-layout pixels
 *   click [N]    press and release button N (1 left, 2 middle, 3 right)
 *   down [N] / up [N]
 * usage: wl_pointer LAYOUT_WIDTH LAYOUT_HEIGHT */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
  (void)data, (void)version;
  if (!strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name))
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  else if (!strcmp(interface, wl_seat_interface.name) && !seat)
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static uint32_t button(int n) {
  return n == 2 ? BTN_MIDDLE : n == 3 ? BTN_RIGHT : BTN_LEFT;
}

static void press(struct zwlr_virtual_pointer_v1* p, int n, int down) {
  zwlr_virtual_pointer_v1_button(
      p, now_ms(), button(n),
      down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(p);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: wl_pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n");
    return 2;
  }
  const uint32_t width = (uint32_t)atoi(argv[1]), height = (uint32_t)atoi(argv[2]);
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "cannot connect to the Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!manager) {
    fprintf(stderr, "the compositor offers no virtual pointer\n");
    return 3;
  }
  struct zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  if (wl_display_roundtrip(display) < 0) return 1;
  printf("ready\n");
  fflush(stdout);
  char line[256];
  while (fgets(line, sizeof line, stdin)) {
    char command[32] = "";
    int a = 1, b = 0;
    const int fields = sscanf(line, "%31s %d %d", command, &a, &b);
    if (fields < 1) continue;
    if (!strcmp(command, "move") && fields == 3) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)a, (uint32_t)b, width,
                                              height);
      zwlr_virtual_pointer_v1_frame(pointer);
    } else if (!strcmp(command, "click")) {
      press(pointer, a, 1);
      press(pointer, a, 0);
    } else if (!strcmp(command, "down") || !strcmp(command, "up")) {
      press(pointer, a, !strcmp(command, "down"));
    } else {
      fprintf(stderr, "unknown command: %s", line);
      return 2;
    }
    if (wl_display_roundtrip(display) < 0) return 1;
    printf("ok\n");
    fflush(stdout);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
