/*
 * Turns picture files into ARGB8888 surfaces and surfaces into packed files. Both reading paths go
 * through ParseHeader, which tells the kind by its leading bytes and not by the file's extension:
 * a header read hands it the first 30 bytes, a decode the whole file. A decode then either unpacks
 * the LZ4 block itself or leaves the bytes to SDL_image, and converts the result where its format
 * differs. Surfaces are held by an owning pointer until the final release, so an early return
 * frees them. Halving and packing work on surfaces already in memory.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr std::array<unsigned char, 4> kPackedMagic = {'M', 'P', 'X', '1'};
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
constexpr std::array<unsigned char, 4> kRiff = {'R', 'I', 'F', 'F'};
constexpr std::array<unsigned char, 4> kWebp = {'W', 'E', 'B', 'P'};
constexpr size_t kPackedHeaderBytes = 16;
// Enough of a file to know its size: a WebP's first chunk header and the start of its data.
constexpr size_t kHeadBytes = 30;
constexpr uint32_t kOpaqueFlag = 1;
// Larger than any screen; keeps width * height * 4 well inside what one LZ4 block can hold.
constexpr int kMaxSide = 16384;

// The byte order B, G, R, A, whatever the machine's word order.
constexpr Uint32 kPackedFormat = SDL_PIXELFORMAT_BGRA32;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Each byte is widened to unsigned before its shift: a plain int would overflow for a last byte of
// 0x80 or more moved up by 24.
uint32_t Le32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint32_t Be32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}
void PutLe32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Reads N bytes without knowing how many there are, so the caller must have checked the length
// first.
template <size_t N>
bool StartsWith(const unsigned char* bytes, const std::array<unsigned char, N>& prefix) {
  return std::equal(prefix.begin(), prefix.end(), bytes);
}

// The largest size allowed, 16384 x 16384 at 4 bytes a pixel, is 2^30 bytes, which still fits the
// int that LZ4 takes and Unpack computes with.
bool SaneSize(uint32_t w, uint32_t h) {
  return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

uint32_t Le24(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
}

// The first chunk tells a WebP's size and whether it has transparency: a lossy picture ("VP8 ")
// has none, a lossless one ("VP8L") says so in a bit of its header, and an extended one
// ("VP8X", a lossy picture with an alpha plane) in its flags.
std::optional<PictureHeader> ParseWebpHeader(const unsigned char* head) {
  // The RIFF header takes 12 bytes, then come the chunk's four-letter name and its 4-byte length,
  // so its data starts at 20. The caller must supply at least 30 bytes, as the extended kind is
  // read up to byte 29.
  const unsigned char* chunk = head + 12;
  const unsigned char* data = head + 20;
  uint32_t w = 0, h = 0;
  bool opaque = false;
  if (std::equal(chunk, chunk + 4, "VP8 ")) {
    // A key frame has a 3-byte tag, then this start code, then the two sides. The top two bits of
    // each side are a scaling hint, hence the 14-bit masks.
    if (data[3] != 0x9d || data[4] != 0x01 || data[5] != 0x2a) return std::nullopt;
    w = (data[6] | data[7] << 8) & 0x3fff;
    h = (data[8] | data[9] << 8) & 0x3fff;
    opaque = true;
  } else if (std::equal(chunk, chunk + 4, "VP8L")) {
    if (data[0] != 0x2f) return std::nullopt;
    // Width and height are stored less one in 14 bits each, followed by the alpha bit: a picture
    // 37 wide has 36 in the low bits.
    const uint32_t bits = Le32(data + 1);
    w = (bits & 0x3fff) + 1;
    h = ((bits >> 14) & 0x3fff) + 1;
    opaque = ((bits >> 28) & 1) == 0;
  } else if (std::equal(chunk, chunk + 4, "VP8X")) {
    // The sides are those of the whole canvas, again stored less one, in three bytes each after
    // four bytes of flags and reserved space.
    w = Le24(data + 4) + 1;
    h = Le24(data + 7) + 1;
    opaque = (data[0] & 0x10) == 0;
  } else {
    return std::nullopt;
  }
  if (!SaneSize(w, h)) return std::nullopt;
  return PictureHeader{int(w), int(h), opaque};
}

std::optional<PictureHeader> ParseHeader(const unsigned char* head, size_t size) {
  if (size >= kPackedHeaderBytes && StartsWith(head, kPackedMagic)) {
    uint32_t w = Le32(head + 4), h = Le32(head + 8);
    if (!SaneSize(w, h)) return std::nullopt;
    return PictureHeader{int(w), int(h), (Le32(head + 12) & kOpaqueFlag) != 0};
  }
  // A PNG's first chunk is its header, with the size at bytes 16 to 23.
  if (size >= 24 && StartsWith(head, kPngSignature)) {
    // Big-endian, unlike the other kinds. Opacity is reported as false, meaning not known, until
    // DecodePicture looks at the decoded surface.
    uint32_t w = Be32(head + 16), h = Be32(head + 20);
    if (!SaneSize(w, h)) return std::nullopt;
    return PictureHeader{int(w), int(h), false};
  }
  if (size >= kHeadBytes && StartsWith(head, kRiff) && StartsWith(head + 8, kWebp))
    return ParseWebpHeader(head);
  return std::nullopt;
}

std::optional<std::vector<unsigned char>> ReadAll(const std::filesystem::path& file) {
  // Opened at its end, so that the position tells the size; the read below then has to deliver
  // exactly that many bytes.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

SDL_Surface* Unpack(const std::vector<unsigned char>& bytes, const PictureHeader& header,
                    std::string& error) {
  OwnedSurface surface(
      SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32, kPackedFormat));
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  const int expected = header.width * header.height * 4;
  std::vector<char> rows;
  // SDL may pad its rows, while the packed rows follow each other without gaps. Without padding
  // the block unpacks straight into the surface, otherwise into a buffer whose rows are copied one
  // at a time.
  const bool tight = surface->pitch == header.width * 4;
  char* target = static_cast<char*>(surface->pixels);
  if (!tight) {
    rows.resize(size_t(expected));
    target = rows.data();
  }
  const int got =
      LZ4_decompress_safe(reinterpret_cast<const char*>(bytes.data()) + kPackedHeaderBytes, target,
                          int(bytes.size() - kPackedHeaderBytes), expected);
  // A negative result is a broken block, a smaller one a block that holds fewer pixels than the
  // header promises. Either way the surface is dropped, not shown half filled.
  if (got != expected) {
    error = "damaged packed pixels";
    return nullptr;
  }
  if (!tight) {
    for (int y = 0; y < header.height; ++y)
      SDL_memcpy(static_cast<char*>(surface->pixels) + y * surface->pitch,
                 rows.data() + y * header.width * 4, size_t(header.width) * 4);
  }
  // On a little-endian machine the bytes B, G, R, A are an ARGB8888 word, so the surface goes out
  // as it is; a big-endian one needs the conversion.
  if (kPackedFormat == SDL_PIXELFORMAT_ARGB8888) return surface.release();
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) error = SDL_GetError();
  return converted;
}

}  // namespace

// Fewer than 30 bytes is no failure in itself: the count actually read goes to ParseHeader, which
// has its own minimum for each kind. A file that does not open gives 0 bytes and so no header.
std::optional<PictureHeader> ReadPictureHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, kHeadBytes> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  return ParseHeader(head.data(), size_t(in.gcount()));
}

SDL_Surface* DecodePicture(const std::filesystem::path& file, bool& opaque, std::string& error) {
  opaque = false;
  std::optional<std::vector<unsigned char>> bytes = ReadAll(file);
  if (!bytes) {
    error = "cannot read it";
    return nullptr;
  }
  std::optional<PictureHeader> header = ParseHeader(bytes->data(), bytes->size());
  if (!header) {
    error = "not a picture";
    return nullptr;
  }
  // The length needs no check here, since ParseHeader accepts nothing shorter than 16 bytes.
  if (StartsWith(bytes->data(), kPackedMagic)) {
    opaque = header->opaque;
    return Unpack(*bytes, *header, error);
  }
  // From the bytes already read, rather than reading the file again.
  OwnedSurface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1));
  if (!loaded) {
    error = SDL_GetError();
    return nullptr;
  }
  // A PNG without an alpha channel cannot hide anything behind it; a WebP says in its header.
  opaque = StartsWith(bytes->data(), kRiff)
               ? header->opaque
               : loaded->format->Amask == 0 && loaded->format->palette == nullptr &&
                     !SDL_HasColorKey(loaded.get());
  if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888) return loaded.release();
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) error = SDL_GetError();
  return converted;
}

// Rows and columns come in pairs; at an odd side the last one is paired with itself, so a width of
// 37 gives 19 and its last column averages column 36 alone.
SDL_Surface* HalvePicture(SDL_Surface* pixels) {
  if (!pixels || pixels->format->BytesPerPixel != 4) return nullptr;
  const SDL_PixelFormat& f = *pixels->format;
  const int w = (pixels->w + 1) / 2, h = (pixels->h + 1) / 2;
  OwnedSurface half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!half) return nullptr;
  auto row = [](SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  };
  for (int y = 0; y < h; ++y) {
    const Uint32* top = row(pixels, 2 * y);
    const Uint32* bottom = row(pixels, std::min(2 * y + 1, pixels->h - 1));
    Uint32* out = row(half.get(), y);
    for (int x = 0; x < w; ++x) {
      const int left = 2 * x, right = std::min(2 * x + 1, pixels->w - 1);
      uint32_t alpha = 0, r = 0, g = 0, b = 0;
      for (Uint32 p : {top[left], top[right], bottom[left], bottom[right]}) {
        // A format without an alpha mask counts as fully opaque. Weighted by alpha, a channel's
        // sum is at most 4 x 255 x 255 = 260100, far inside 32 bits.
        const uint32_t a = f.Amask ? (p & f.Amask) >> f.Ashift : 255;
        alpha += a;
        r += ((p & f.Rmask) >> f.Rshift) * a;
        g += ((p & f.Gmask) >> f.Gshift) * a;
        b += ((p & f.Bmask) >> f.Bshift) * a;
      }
      // Four fully transparent pixels have no colour to average, and dividing by their alpha would
      // be a division by zero.
      if (alpha == 0) {
        out[x] = 0;
        continue;
      }
      // Alpha is averaged over the four pixels, but colour is divided by the summed alpha. Two
      // opaque reds and two clear pixels sum to alpha 510 and red 130050: alpha becomes 512 / 4 =
      // 128 and red 130305 / 510 = 255.
      const uint32_t round = alpha / 2;
      out[x] = (alpha + 2) / 4 << 24 | (r + round) / alpha << 16 | (g + round) / alpha << 8 |
               (b + round) / alpha;
    }
  }
  return half.release();
}

std::optional<std::string> WritePackedPicture(SDL_Surface* pixels,
                                              const std::filesystem::path& file) {
  if (!pixels || !SaneSize(uint32_t(pixels->w), uint32_t(pixels->h)))
    return "no picture of a size to pack";
  OwnedSurface packed(SDL_ConvertSurfaceFormat(pixels, kPackedFormat, 0));
  if (!packed) return std::string(SDL_GetError());
  const int w = packed->w, h = packed->h;
  // The rows without SDL's padding, as Unpack expects them.
  std::vector<char> raw(size_t(w) * h * 4);
  bool opaque = true;
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const unsigned char*>(packed->pixels) + y * packed->pitch;
    SDL_memcpy(raw.data() + size_t(y) * w * 4, row, size_t(w) * 4);
    // The fourth byte is alpha in the packed byte order. The scan stops at the first pixel that is
    // not fully opaque, while the copying goes on.
    for (int x = 0; x < w && opaque; ++x) opaque = row[x * 4 + 3] == 255;
  }
  // Room for the worst case, in which the pixels do not shrink at all; only the bytes really used
  // are written.
  std::vector<char> out(kPackedHeaderBytes + size_t(LZ4_compressBound(int(raw.size()))));
  auto* head = reinterpret_cast<unsigned char*>(out.data());
  std::copy(kPackedMagic.begin(), kPackedMagic.end(), head);
  PutLe32(head + 4, uint32_t(w));
  PutLe32(head + 8, uint32_t(h));
  PutLe32(head + 12, opaque ? kOpaqueFlag : 0);
  // Packing happens once, at build time: spend effort there for smaller files.
  const int size = LZ4_compress_HC(raw.data(), out.data() + kPackedHeaderBytes, int(raw.size()),
                                   int(out.size() - kPackedHeaderBytes), LZ4HC_CLEVEL_DEFAULT);
  if (size <= 0) return "cannot pack " + file.string();
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), std::streamsize(kPackedHeaderBytes + size_t(size)));
  // A failed open or write leaves the stream in a failed state, so this one check after the flush
  // covers all three steps.
  if (!stream.flush()) return "cannot write " + file.string();
  return std::nullopt;
}

}  // namespace engine
