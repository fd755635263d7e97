// The reference for start-up and memory: a plain SDL2 program opening the game's window (same
// size, flags and renderer) and its audio device (same rate, format and channels), showing one
// cleared frame and leaving. `--rss` prints its peak memory.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchUtil.h"

int main(int argc, char** argv) {
  bool rss = argc > 1 && std::strcmp(argv[1], "--rss") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Reference", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return 1;
  // The game goes on silent without a device; so does the reference.
  bool audio =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  if (audio) Mix_AllocateChannels(32);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(r, 140, 209, 245, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  if (std::getenv("SNACKBOX_FIRST_FRAME_MARK"))
    std::fprintf(stderr, "first frame %.3f\n", bench::NowMs());
  if (rss) std::printf("%.2f\n", bench::PeakRssMb());
  if (audio) Mix_CloseAudio();
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
