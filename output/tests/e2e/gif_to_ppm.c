// SPDX-License-Identifier: GPL-3.0-or-later
/* Decodes the first image of a GIF file with giflib and writes it to
   standard output as a binary PPM: the independent reader of the export
   tests. */
#include <gif_lib.h>
#include <stdio.h>

int main(int argc, char** argv) {
  int error = 0;
  if (argc != 2) {
    fprintf(stderr, "usage: gif_to_ppm FILE.gif\n");
    return 2;
  }
  GifFileType* gif = DGifOpenFileName(argv[1], &error);
  if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    fprintf(stderr, "gif_to_ppm: %s\n", GifErrorString(gif ? gif->Error : error));
    return 1;
  }
  const SavedImage* image = &gif->SavedImages[0];
  const ColorMapObject* map =
      image->ImageDesc.ColorMap ? image->ImageDesc.ColorMap : gif->SColorMap;
  const int width = image->ImageDesc.Width;
  const int height = image->ImageDesc.Height;
  printf("P6\n%d %d\n255\n", width, height);
  for (long i = 0; i < (long)width * height; ++i) {
    const GifColorType c = map->Colors[image->RasterBits[i]];
    const unsigned char rgb[3] = {c.Red, c.Green, c.Blue};
    fwrite(rgb, 1, 3, stdout);
  }
  DGifCloseFile(gif, &error);
  return 0;
}
