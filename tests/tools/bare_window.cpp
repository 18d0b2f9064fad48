// The least that an SDL2 game can be: a window, a renderer and one picture.

#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) return 1;

  SDL_Event event{};
  do {
    const SDL_Rect square{100, 100, 400, 400};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderFillRect(renderer, &square);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT);
  SDL_Quit();
}
