// Composes the how-to view's clip: grow place 1 at night, a rabbit beside the planter, a plant
// growing from sprout to bloom with sparkles, fireflies drifting, then the plant fades so the clip
// starts over without a jump. Writes VP8 frames in an IVF file.
//
//   mirumoa_clip PICTURE_DIR OUT.ivf   (PICTURE_DIR holds the rendered PNGs, Images/...)
#include <SDL.h>
#include <SDL_image.h>
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 520, kHeight = 380, kFps = 30, kFrames = 6 * kFps;
// The part of the garden's second screen the clip shows, in canvas units (its pictures at 1x).
constexpr int kCropX = 100, kCropY = 455;
constexpr double kPi = 3.14159265358979323846;

struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    }
    if (!surface) std::fprintf(stderr, "mirumoa_clip: cannot read %s\n", file.c_str());
  }
  ~Picture() {
    if (surface) SDL_FreeSurface(surface);
  }
};

double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Draws `p` centred at x with its bottom at `bottom`, `size` canvas units wide, at `alpha`.
void Place(SDL_Surface* frame, const Picture& p, double x, double bottom, double size,
           double alpha) {
  if (!p.surface || alpha <= 0.001 || size < 1) return;
  const double h = size * p.surface->h / p.surface->w;
  SDL_Rect to{static_cast<int>(std::lround(x - size / 2 - kCropX)),
              static_cast<int>(std::lround(bottom - h - kCropY)),
              static_cast<int>(std::lround(size)), static_cast<int>(std::lround(h))};
  // Resampled smoothly first (the pictures are drawn at twice the canvas size), then blended.
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SoftStretchLinear(p.surface, nullptr, scaled, nullptr);
  SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(scaled, static_cast<Uint8>(std::lround(255 * std::min(1.0, alpha))));
  SDL_BlitSurface(scaled, nullptr, frame, &to);
  SDL_FreeSurface(scaled);
}

// A firefly: a soft warm glow added onto the frame.
void Glow(SDL_Surface* frame, double cx, double cy, double radius, double strength) {
  auto* pixels = static_cast<Uint32*>(frame->pixels);
  const int stride = frame->pitch / 4;
  for (int y = std::max(0, int(cy - radius)); y < std::min(kHeight, int(cy + radius) + 1); ++y)
    for (int x = std::max(0, int(cx - radius)); x < std::min(kWidth, int(cx + radius) + 1); ++x) {
      const double d = std::hypot(x - cx, y - cy) / radius;
      if (d >= 1) continue;
      const double k = strength * std::pow(1 - d, 2.2);
      Uint32& px = pixels[y * stride + x];
      const int add[3] = {255, 236, 150};
      int c[3] = {int(px >> 16 & 255), int(px >> 8 & 255), int(px & 255)};
      for (int i = 0; i < 3; ++i) c[i] = std::min(255, c[i] + int(add[i] * k));
      px = 0xff000000u | Uint32(c[0]) << 16 | Uint32(c[1]) << 8 | Uint32(c[2]);
    }
}

void Compose(SDL_Surface* frame, int index, const std::vector<Picture>& p) {
  const double t = double(index) / kFps;  // 0 .. 6
  SDL_Rect crop{kCropX * 2, kCropY * 2, kWidth * 2, kHeight * 2};
  SDL_SoftStretchLinear(p[0].surface, &crop, frame, nullptr);
  // The rabbit keeps watch, breathing.
  const double breath = 1 + 0.02 * std::sin(2 * kPi * t / 2);
  Place(frame, p[4], 190, 772, 130 * breath, 1);
  // The plant: sprout, leaves, bloom; the whole plant fades out at the end so the clip loops.
  const double fadeOut = 1 - Smooth((t - 5.5) / 0.5);
  const double sprout = Smooth(t / 0.6) * (1 - Smooth((t - 1.4) / 0.6));
  const double leaves = Smooth((t - 1.4) / 0.6) * (1 - Smooth((t - 2.8) / 0.6));
  const double bloom = Smooth((t - 2.8) / 0.6) * fadeOut;
  const double grow = 0.8 + 0.2 * Smooth(t / 0.6);
  Place(frame, p[1], 360, 760, 300 * grow, sprout);
  Place(frame, p[2], 360, 760, 300, leaves);
  Place(frame, p[3], 360, 760, 300 * (0.96 + 0.04 * Smooth((t - 2.8) / 0.8)), bloom);
  // Sparkles pop around the bloom.
  const double sparkles[][3] = {{290, 520, 3.4}, {440, 560, 3.7}, {330, 620, 4.0},
                                {420, 490, 4.3}, {300, 600, 4.6}, {450, 610, 4.9}};
  for (const auto& s : sparkles) {
    const double life = (t - s[2]) / 0.7;
    if (life < 0 || life > 1) continue;
    Place(frame, p[5], s[0], s[1] + 32 * std::sin(kPi * life), 40 * std::sin(kPi * life),
          std::sin(kPi * life) * fadeOut);
  }
  // Fireflies on closed paths of the clip's length, so the last frame meets the first.
  for (int i = 0; i < 9; ++i) {
    const double phase = i * 0.7, w = 2 * kPi / 6.0;
    const double x = 60 + (i * 53) % 420 + 40 * std::sin(w * t * (1 + i % 2) + phase);
    const double y = 60 + (i * 97) % 260 + 26 * std::sin(w * t * (2 - i % 2) + phase * 1.3);
    const double pulse = 0.55 + 0.45 * std::sin(w * 3 * t + phase * 2);
    Glow(frame, x, y, 16, 0.55 * pulse);
    Glow(frame, x, y, 4, 0.9 * pulse);
  }
}

void Le16(std::ofstream& out, unsigned v) {
  const char b[2] = {char(v & 255), char(v >> 8 & 255)};
  out.write(b, 2);
}
void Le32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i) & 255));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mirumoa_clip PICTURE_DIR OUT.ivf\n");
    return 2;
  }
  const std::filesystem::path pictureDir = argv[1], out = argv[2];
  std::vector<Picture> pictures;
  pictures.reserve(6);
  for (const char* name :
       {"Scenes/Garden/GardenScreen2", "Plant1Texture/Plant1_1", "Plant1Texture/Plant2_7",
        "Plant1Texture/Plant4_1", "ObjectTexture/Animal1", "GenericUITexture/Sparkle"})
    pictures.emplace_back(pictureDir / "Images" / (std::string(name) + ".png"));
  for (const Picture& p : pictures)
    if (!p.surface) return 1;

  vpx_codec_enc_cfg_t config;
  if (vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &config, 0) != VPX_CODEC_OK) return 1;
  config.g_w = kWidth;
  config.g_h = kHeight;
  config.g_timebase = {1, kFps};
  config.g_threads = 1;  // the same file from every build
  config.g_lag_in_frames = 0;
  config.rc_target_bitrate = 900;
  config.kf_max_dist = kFrames;  // one key frame, at the start the player rewinds to
  vpx_codec_ctx_t codec;
  if (vpx_codec_enc_init(&codec, vpx_codec_vp8_cx(), &config, 0) != VPX_CODEC_OK) return 1;

  std::filesystem::create_directories(out.parent_path());
  std::ofstream file(out, std::ios::binary);
  file.write("DKIF", 4);
  Le16(file, 0);
  Le16(file, 32);
  file.write("VP80", 4);
  Le16(file, kWidth);
  Le16(file, kHeight);
  Le32(file, kFps);
  Le32(file, 1);
  Le32(file, kFrames);
  Le32(file, 0);

  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  std::vector<uint8_t> yuv(kWidth * kHeight * 3 / 2);
  vpx_image_t image;
  vpx_img_wrap(&image, VPX_IMG_FMT_I420, kWidth, kHeight, 1, yuv.data());
  int written = 0;
  auto drain = [&] {
    vpx_codec_iter_t iter = nullptr;
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec, &iter)) {
      if (packet->kind != VPX_CODEC_CX_FRAME_PKT) continue;
      Le32(file, static_cast<uint32_t>(packet->data.frame.sz));
      Le32(file, static_cast<uint32_t>(packet->data.frame.pts));
      Le32(file, 0);
      file.write(static_cast<const char*>(packet->data.frame.buf),
                 static_cast<std::streamsize>(packet->data.frame.sz));
      ++written;
    }
  };
  for (int i = 0; i < kFrames; ++i) {
    SDL_FillRect(frame, nullptr, 0xff1d1846);
    Compose(frame, i, pictures);
    SDL_ConvertPixels(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch,
                      SDL_PIXELFORMAT_IYUV, yuv.data(), kWidth);
    if (vpx_codec_encode(&codec, &image, i, 1, 0, VPX_DL_GOOD_QUALITY) != VPX_CODEC_OK) return 1;
    drain();
  }
  vpx_codec_encode(&codec, nullptr, kFrames, 1, 0, VPX_DL_GOOD_QUALITY);
  drain();
  vpx_codec_destroy(&codec);
  SDL_FreeSurface(frame);
  if (written != kFrames || !file) {
    std::fprintf(stderr, "mirumoa_clip: wrote %d of %d frames\n", written, kFrames);
    return 1;
  }
  return 0;
}
