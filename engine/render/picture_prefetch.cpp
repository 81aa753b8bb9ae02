#include "engine/render/picture_prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/picture_file.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"

namespace engine {
namespace {

struct Picture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
  std::string error;
};

Picture DecodeNow(const std::filesystem::path& file) {
  Picture picture;
  picture.surface = DecodePicture(file, picture.opaque, picture.error);
  return picture;
}

class Worker {
 public:
  ~Worker() {
    {
      std::unique_lock lock(mutex_);
      stop_ = true;
      pending_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    DropReady({});
    for (SDL_Surface* pixels : frees_) SDL_FreeSurface(pixels);
  }

  // `guessed`: files a scene's data names, which its scripts may hide; those an earlier guess
  // decoded for nothing are left out.
  void Start(std::vector<std::filesystem::path> files, bool guessed = false) {
    {
      std::unique_lock lock(mutex_);
      if (guessed)
        std::erase_if(files, [&](const std::filesystem::path& f) { return missed_.count(f); });
      const std::set<std::filesystem::path> wanted(files.begin(), files.end());
      DropReady(wanted);
      pending_.clear();
      currentWanted_ = current_ && wanted.count(*current_);
      std::set<std::filesystem::path> queued;
      for (std::filesystem::path& file : files) {
        if (ready_.count(file) || file == current_ || !queued.insert(file).second) continue;
        pending_.push_back(std::move(file));
      }
      if (pending_.empty()) return;
      if (!StartThread()) {
        pending_.clear();  // decoded at their first draw, as without a worker
        return;
      }
    }
    wake_.notify_all();
  }

  void Ahead(std::function<void()> job) {
    {
      std::unique_lock lock(mutex_);
      if (StartThread()) {
        jobs_.push_back(std::move(job));
        job = nullptr;
      }
    }
    if (job)
      job();
    else
      wake_.notify_all();
  }

  void Free(SDL_Surface* pixels) {
    bool handed = false;
    {
      std::unique_lock lock(mutex_);
      // Not worth a thread of its own: before the first screen change (the title's first
      // frame, at the start) the pixels are freed here.
      handed = thread_.joinable();
      if (handed) frees_.push_back(pixels);
    }
    if (handed)
      wake_.notify_all();
    else
      SDL_FreeSurface(pixels);
  }

  SDL_Surface* Decode(const std::filesystem::path& file, bool& opaque, std::string& error) {
    std::optional<Picture> taken;
    {
      std::unique_lock lock(mutex_);
      if (file == current_) {
        currentWanted_ = true;
        done_.wait(lock, [&] { return file != current_; });
      }
      if (auto it = ready_.find(file); it != ready_.end()) {
        taken = std::move(it->second);
        ready_.erase(it);
        ++takenReady_;
      } else {
        // Not started yet: waiting behind the worker's other pictures would be slower than
        // decoding it here.
        std::erase(pending_, file);
      }
    }
    Picture picture = taken ? std::move(*taken) : DecodeNow(file);
    {
      std::unique_lock lock(mutex_);
      handedOut_.insert(file);
    }
    opaque = picture.opaque;
    error = std::move(picture.error);
    return picture.surface;
  }

  void Settle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return Idle(); });
  }

  void Forget() {
    std::unique_lock lock(mutex_);
    pending_.clear();
    currentWanted_ = false;
    done_.wait(lock, [&] { return Idle(); });
    DropReady({});
    handedOut_.clear();
    missed_.clear();
  }

  // Decoded before for someone, itself or its canvas-size copy: its textures are made.
  bool HandedOut(const std::filesystem::path& file) {
    std::filesystem::path small = file;
    small.replace_filename(file.stem().string() + "@1x" + file.extension().string());
    std::unique_lock lock(mutex_);
    return handedOut_.count(file) || handedOut_.count(small);
  }

  int TakenReady() {
    std::unique_lock lock(mutex_);
    return takenReady_;
  }

 private:
  bool Idle() const {
    return pending_.empty() && jobs_.empty() && frees_.empty() && !current_ && !working_;
  }

  // False where no thread can be had (a browser build without threads): everything is then
  // done where it is asked for. The lock is held.
  bool StartThread() {
    if (thread_.joinable()) return true;
    if (noThread_) return false;
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      noThread_ = true;
    }
    return thread_.joinable();
  }

  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock,
                 [&] { return stop_ || !pending_.empty() || !jobs_.empty() || !frees_.empty(); });
      if (stop_) return;
      if (!frees_.empty()) {
        std::vector<SDL_Surface*> frees;
        frees.swap(frees_);
        working_ = true;
        lock.unlock();
        for (SDL_Surface* pixels : frees) SDL_FreeSurface(pixels);
        lock.lock();
        working_ = false;
        done_.notify_all();
        continue;
      }
      if (!jobs_.empty()) {
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        working_ = true;
        lock.unlock();
        job();
        lock.lock();
        working_ = false;
        done_.notify_all();
        continue;
      }
      current_ = std::move(pending_.front());
      pending_.pop_front();
      currentWanted_ = true;
      lock.unlock();
      Picture picture = DecodeNow(*current_);
      lock.lock();
      if (currentWanted_)
        ready_[*current_] = std::move(picture);
      else if (picture.surface)
        SDL_FreeSurface(picture.surface);
      if (!currentWanted_) missed_.insert(*current_);
      current_.reset();
      done_.notify_all();
    }
  }

  // Frees the pictures decoded and not taken, except those still wanted. The lock is held.
  void DropReady(const std::set<std::filesystem::path>& keep) {
    std::erase_if(ready_, [&](auto& entry) {
      if (keep.count(entry.first)) return false;
      missed_.insert(entry.first);
      if (entry.second.surface) SDL_FreeSurface(entry.second.surface);
      return true;
    });
  }

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::vector<SDL_Surface*> frees_;
  std::deque<std::function<void()>> jobs_;
  bool working_ = false;  // on a job
  std::deque<std::filesystem::path> pending_;
  std::optional<std::filesystem::path> current_;
  bool currentWanted_ = false;  // kept once decoded; dropped when a new batch does not want it
  std::map<std::filesystem::path, Picture> ready_;
  std::set<std::filesystem::path> handedOut_;
  std::set<std::filesystem::path> missed_;  // decoded, then dropped untaken
  int takenReady_ = 0;
  bool stop_ = false;
  bool noThread_ = false;
  std::thread thread_;
};

Worker& TheWorker() {
  static Worker worker;
  return worker;
}

// The sprites of active images under `object`, in drawing order. Only those the renderer would
// draw: what a mask hides entirely (the rows of a long list out of view) is left out, as there.
void CollectSprites(const GameObject& object, const Affine& parentToPixels,
                    std::optional<SDL_Rect> clip, std::vector<const Sprite*>& sprites) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  const Affine m = parentToPixels * object.transform().LocalMatrix();
  const SDL_Rect bounds = MaskPixels(object, m);
  if (!clip || SDL_HasIntersection(&bounds, &*clip))
    for (const auto& component : object.Components()) {
      const auto* image = dynamic_cast<const Image*>(component.get());
      if (image && image->Enabled() && image->GetSprite())
        sprites.push_back(image->GetSprite().get());
    }
  if (MasksChildren(object)) {
    SDL_Rect inner = bounds;
    if (clip && !SDL_IntersectRect(&*clip, &bounds, &inner)) return;
    if (inner.w <= 0 || inner.h <= 0) return;
    clip = inner;
  }
  for (const auto& child : object.Children()) CollectSprites(*child, m, clip, sprites);
}

// Pixels per canvas unit of the canvases drawn now; 1 without any.
float DrawingScale(const World& world) {
  float scale = 0;
  for (const Canvas* canvas : Canvas::InDrawingOrder(world))
    scale = std::max(scale, canvas->ScaleFactor());
  return scale > 0 ? scale : 1;
}

}  // namespace

void PicturePrefetch::StartShown(World& world) {
  const float scale = DrawingScale(world);
  std::vector<const Sprite*> sprites;
  const Vec2 screen = Screen::Size();
  const SDL_Rect whole{0, 0, int(screen.x), int(screen.y)};
  for (Canvas* canvas : Canvas::InDrawingOrder(world)) {
    canvas->Fit();  // as the renderer does first: a canvas not drawn yet may not fit the screen
    CollectSprites(canvas->gameObject(), CanvasToScreen(*canvas), whole, sprites);
  }
  std::vector<std::filesystem::path> files;
  // Asking the disk whether a canvas-size copy exists is left to the pictures not drawn yet.
  for (const Sprite* sprite : sprites)
    if (!TheWorker().HandedOut(sprite->File())) files.push_back(sprite->FileFor(scale));
  TheWorker().Start(std::move(files));
}

void PicturePrefetch::Start(std::vector<std::filesystem::path> files) {
  TheWorker().Start(std::move(files));
}

void PicturePrefetch::Ahead(std::function<void()> job) {
  TheWorker().Ahead(std::move(job));
}

void PicturePrefetch::StartScene(World& world, const std::string& sceneName) {
  // The canvases of the scene to come fit the same screen as those of the one shown now.
  const float scale = DrawingScale(world);
  std::vector<std::filesystem::path> files;
  // Pictures drawn before have their textures still.
  for (const std::string& path : Loader::PicturesNamed(world, sceneName))
    if (SpritePtr sprite = SpriteLibrary::Load(path);
        sprite && !TheWorker().HandedOut(sprite->File()))
      files.push_back(sprite->FileFor(scale));
  TheWorker().Start(std::move(files), /*guessed=*/true);
}

SDL_Surface* PicturePrefetch::Decode(const std::filesystem::path& file, bool& opaque,
                                     std::string& error) {
  return TheWorker().Decode(file, opaque, error);
}

void PicturePrefetch::Free(SDL_Surface* pixels) {
  if (pixels) TheWorker().Free(pixels);
}

void PicturePrefetch::Settle() {
  TheWorker().Settle();
}

void PicturePrefetch::Forget() {
  TheWorker().Forget();
}

int PicturePrefetch::TakenReady() {
  return TheWorker().TakenReady();
}

}  // namespace engine
