#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class World;

// Decoding a screen's pictures is most of the cost of its first frame (a WebP backdrop takes
// longer than a whole frame), so the pictures of the scene to come are decoded by a worker thread
// while the fade to it runs, and the first draw finds them ready. Only decoding happens there:
// textures belong to the renderer and are made on the main thread, as before.
//
// Sprites ask for their pixels through Decode below, which hands over a picture the worker has
// finished, waits for one it is decoding, and decodes anything else on the spot; the pixels are
// the same whichever way they came. A new batch replaces the one before: what that one decoded
// and nobody took is freed, and what it had not started is dropped, so a player who leaves a
// screen before it was drawn costs nothing more than the pictures already under way.
//
// Headless runs step time by hand, faster than the worker decodes; they call Settle after each
// run of frames, as if those frames had taken their real time, so what a driver's `draw` costs
// does not depend on how quickly its commands came.
class PicturePrefetch {
 public:
  // Decodes these files in the background, in this order, replacing the batch before.
  static void Start(std::vector<std::filesystem::path> files);

  // The pictures the scene `sceneName` shows as it opens (the sprites of its objects that are
  // active in its data, at the size the canvases draw now), decoded in the background. A scene
  // that does not build starts nothing: loading it will say why.
  static void StartScene(World& world, const std::string& sceneName);

  // Runs `job` on the worker before the pictures it has still to decode: other preparation a
  // screen to come needs that is safe off the main thread (opening the text library). The caller
  // answers for that safety.
  static void Ahead(std::function<void()> job);

  // The pictures the canvases of `world` show now that are not drawn yet, decoded in the
  // background, replacing the batch before: for a screen whose scripts have just set what it
  // shows, before its first frame is drawn.
  static void StartShown(World& world);

  // The pixels of `file` as DecodePicture gives them (ARGB8888, owned by the caller).
  static SDL_Surface* Decode(const std::filesystem::path& file, bool& opaque, std::string& error);

  // Frees decoded pixels on the worker: giving a full-screen picture's memory back to the system
  // takes a good part of a millisecond, on the frame that made its texture.
  static void Free(SDL_Surface* pixels);

  // Waits until the worker has decoded everything asked of it.
  static void Settle();

  // Drops every picture not yet taken and anything not yet started; waits for the picture being
  // decoded, if any.
  static void Forget();

  // How many pictures were handed over decoded (or waited for) since the process started.
  static int TakenReady();
};

}  // namespace engine
