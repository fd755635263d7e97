#pragma once
// The world the page's game runs (set by ShowWorldToPage), for the calls the page makes into it
// between frames. Null before the first scene and after the game has gone.
namespace sb {

class World;
World* WorldOnPage();

}  // namespace sb
