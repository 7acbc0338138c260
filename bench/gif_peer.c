// SPDX-License-Identifier: GPL-3.0-or-later
/* The giflib peer of "kapto-bench gif": reads a binary PPM, maps every pixel
 * to the 216-colour web palette by the same rule ((v + 3) / 51 per channel),
 * and writes a GIF87a with a 256-entry local table through EGifPutLine, one
 * row at a time.
 *
 *   gif-peer IN.ppm OUT.gif [--times]
 *
 * With --times the whole picture is read into memory first ("load") and the
 * reduction, encoding and writing from that held picture are timed on their
 * own ("held"), as kapto-bench --times times its roads; both go to stderr.
 */
#include <ctype.h>
#include <gif_lib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int header_number(FILE* in) {
  int c = fgetc(in), value = 0, any = 0;
  while (c == '#' || isspace(c)) {
    if (c == '#')
      while (c != '\n' && c != EOF) c = fgetc(in);
    c = fgetc(in);
  }
  for (; c != EOF && isdigit(c); c = fgetc(in)) {
    value = value * 10 + (c - '0');
    any = 1;
  }
  return any ? value : -1;
}

int main(int argc, char** argv) {
  const int times = argc == 4 && strcmp(argv[3], "--times") == 0;
  if (argc != 3 && !times) {
    fprintf(stderr, "usage: gif-peer IN.ppm OUT.gif [--times]\n");
    return 2;
  }
  const double start = now_ms();
  FILE* in = fopen(argv[1], "rb");
  if (!in || fgetc(in) != 'P' || fgetc(in) != '6') {
    fprintf(stderr, "gif-peer: %s is not a binary PPM\n", argv[1]);
    return 1;
  }
  const int width = header_number(in), height = header_number(in);
  if (width <= 0 || height <= 0 || header_number(in) != 255) {
    fprintf(stderr, "gif-peer: bad PPM header\n");
    return 1;
  }

  /* With --times, the whole picture held in memory before the road starts. */
  unsigned char* held = NULL;
  if (times) {
    held = malloc((size_t)width * 3 * (size_t)height);
    if (!held || fread(held, 3, (size_t)width * height, in) != (size_t)width * height) {
      fprintf(stderr, "gif-peer: short PPM\n");
      return 1;
    }
  }
  const double loaded = now_ms();

  GifColorType colors[256] = {{0, 0, 0}};
  for (int i = 0; i < 216; ++i) {
    colors[i].Red = (GifByteType)(51 * (i / 36));
    colors[i].Green = (GifByteType)(51 * (i / 6 % 6));
    colors[i].Blue = (GifByteType)(51 * (i % 6));
  }
  ColorMapObject* map = GifMakeMapObject(256, colors);
  int error = 0;
  GifFileType* gif = EGifOpenFileName(argv[2], false, &error);
  if (!gif || !map) {
    fprintf(stderr, "gif-peer: %s\n", GifErrorString(error));
    return 1;
  }
  EGifSetGifVersion(gif, false);
  unsigned char* rgb = malloc((size_t)width * 3);
  GifPixelType* line = malloc((size_t)width);
  if (EGifPutScreenDesc(gif, width, height, 8, 0, NULL) == GIF_ERROR ||
      EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_ERROR)
    goto fail;
  for (int y = 0; y < height; ++y) {
    const unsigned char* p = rgb;
    if (held)
      p = held + (size_t)y * width * 3;
    else if (fread(rgb, 3, (size_t)width, in) != (size_t)width)
      goto fail;
    for (int x = 0; x < width; ++x, p += 3)
      line[x] = (GifPixelType)(36 * ((p[0] + 3) / 51) + 6 * ((p[1] + 3) / 51) + (p[2] + 3) / 51);
    if (EGifPutLine(gif, line, width) == GIF_ERROR) goto fail;
  }
  free(rgb);
  free(line);
  fclose(in);
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) == GIF_ERROR) {
    fprintf(stderr, "gif-peer: %s\n", GifErrorString(error));
    return 1;
  }
  if (times) {
    const double done = now_ms();
    fprintf(stderr, "load      %8.1f ms\nheld      %8.1f ms\ntotal     %8.1f ms\n", loaded - start,
            done - loaded, done - start);
  }
  free(held);
  return 0;
fail:
  fprintf(stderr, "gif-peer: %s\n", GifErrorString(gif->Error));
  return 1;
}
