/*
 * Reads an IVF container directly, feeds its packets to libvpx and hands out one ARGB surface that
 * is overwritten by each decoded frame. Open checks the 32-byte file header without decoding;
 * Frame then drives the rest, calling Rewind to start a new decoder and DecodeNext once per step
 * until the asked index is reached. The position in decoded_ must agree with both the stream
 * offset and the decoder's state, since frames build on earlier ones. A failure in either step
 * sets failed_, after which Frame returns null for good.
 */
#include "engine/video/video_clip.h"

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <cstring>

#include "engine/device/asset_path.h"
#include "engine/device/log.h"

namespace engine {
namespace {

// Puts the first character in the lowest byte, the order Le32 gives for bytes read from the file,
// so both can be compared directly: "VP80" becomes 0x30385056.
constexpr uint32_t Fourcc(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
         uint32_t(uint8_t(s[3])) << 24;
}

uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}

// A frame is never near this large in a clip of ours; a bigger size is a damaged file.
constexpr uint32_t kMaxPacketBytes = 16u << 20;

}  // namespace

struct VideoClip::Codec {
  vpx_codec_ctx_t context{};
  bool open = false;
  // Rewind sets open only after the decoder started, so a context whose start failed is not
  // destroyed.
  ~Codec() {
    if (open) vpx_codec_destroy(&context);
  }
};

std::unique_ptr<VideoClip> VideoClip::Open(const std::string& resourcePath, std::string& error) {
  std::optional<std::filesystem::path> file = ResolveAsset(resourcePath, {".ivf"});
  if (!file) {
    error = "no clip " + resourcePath + ".ivf among the assets";
    return nullptr;
  }
  std::unique_ptr<VideoClip> clip(new VideoClip());
  clip->file_ = *file;
  clip->in_.open(*file, std::ios::binary);
  uint8_t header[32] = {};
  if (!clip->in_.read(reinterpret_cast<char*>(header), sizeof header) ||
      std::memcmp(header, "DKIF", 4) != 0) {
    error = file->string() + ": not an IVF video file";
    return nullptr;
  }
  clip->fourcc_ = Le32(header + 8);
  clip->width_ = Le16(header + 12);
  clip->height_ = Le16(header + 14);
  const uint32_t rate = Le32(header + 16), scale = Le32(header + 20);
  // A stored count too large for int turns negative here and is refused with the empty ones below.
  clip->frameCount_ = static_cast<int>(Le32(header + 24));
  clip->firstFrame_ = Le16(header + 6);
  if (clip->fourcc_ != Fourcc("VP80") && clip->fourcc_ != Fourcc("VP90")) {
    error = file->string() + ": frames are neither VP8 nor VP9";
    return nullptr;
  }
  // This must come before the division by scale. A first frame before byte 32 would lie inside the
  // header itself.
  if (clip->width_ <= 0 || clip->height_ <= 0 || clip->frameCount_ <= 0 || rate == 0 ||
      scale == 0 || clip->firstFrame_ < 32) {
    error = file->string() + ": the header gives no size, frames or frame rate";
    return nullptr;
  }
  clip->fps_ = double(rate) / scale;
  return clip;
}

VideoClip::~VideoClip() {
  if (picture_) SDL_FreeSurface(picture_);
}

bool VideoClip::Rewind() {
  codec_ = std::make_unique<Codec>();
  vpx_codec_iface_t* iface = fourcc_ == Fourcc("VP90") ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx();
  vpx_codec_dec_cfg_t config{};
  config.threads = 1;
  config.w = static_cast<unsigned>(width_);
  config.h = static_cast<unsigned>(height_);
  if (vpx_codec_dec_init(&codec_->context, iface, &config, 0) != VPX_CODEC_OK) {
    LogError(file_.string() + ": cannot start the video decoder");
    return false;
  }
  codec_->open = true;
  // A read past the end leaves the stream in a failed state, in which seekg would not move it.
  in_.clear();
  in_.seekg(firstFrame_);
  decoded_ = -1;
  return true;
}

bool VideoClip::DecodeNext() {
  uint8_t header[12];
  if (!in_.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  const uint32_t size = Le32(header);
  if (size == 0 || size > kMaxPacketBytes) return false;
  packet_.resize(size);
  if (!in_.read(reinterpret_cast<char*>(packet_.data()), size)) return false;
  if (vpx_codec_decode(&codec_->context, packet_.data(), size, nullptr, 0) != VPX_CODEC_OK)
    return false;
  // One picture is expected per packet; a packet that yields none counts as a failure, which keeps
  // decoded_ equal to the packets read less one.
  vpx_codec_iter_t iter = nullptr;
  vpx_image_t* image = vpx_codec_get_frame(&codec_->context, &iter);
  if (!image || image->fmt != VPX_IMG_FMT_I420 || int(image->d_w) != width_ ||
      int(image->d_h) != height_)
    return false;
  // The planes packed as SDL's IYUV (Y, then U, then V, without row padding).
  const int cw = (width_ + 1) / 2, ch = (height_ + 1) / 2;
  // Chroma sizes round up for odd dimensions. A 520 by 380 picture needs 197600 bytes of Y and
  // twice 260 by 190, 296400 in all.
  planes_.resize(size_t(width_) * height_ + 2 * size_t(cw) * ch);
  uint8_t* out = planes_.data();
  const int widths[3] = {width_, cw, cw}, heights[3] = {height_, ch, ch};
  // Copied row by row because the decoder's stride can be wider than the visible row.
  for (int plane = 0; plane < 3; ++plane)
    for (int y = 0; y < heights[plane]; ++y, out += widths[plane])
      std::memcpy(out, image->planes[plane] + y * image->stride[plane], widths[plane]);
  if (!picture_)
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!picture_ ||
      SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_IYUV, planes_.data(), width_,
                        SDL_PIXELFORMAT_ARGB8888, picture_->pixels, picture_->pitch) != 0)
    return false;
  ++decoded_;
  return true;
}

SDL_Surface* VideoClip::Frame(int index) {
  if (failed_ || index < 0 || index >= frameCount_) return nullptr;
  // Asking again for the current frame neither rewinds nor decodes; the loop below ends at once.
  if (!codec_ || index < decoded_) {
    if (!Rewind()) {
      failed_ = true;
      return nullptr;
    }
  }
  while (decoded_ < index) {
    if (!DecodeNext()) {
      LogError(file_.string() + ": cannot decode frame " + std::to_string(decoded_ + 1));
      failed_ = true;
      return nullptr;
    }
  }
  return picture_;
}

}  // namespace engine
