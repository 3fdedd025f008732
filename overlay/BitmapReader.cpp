#include "overlay/BitmapReader.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "link/RegularFile.h"

namespace osd::overlay {

namespace {

constexpr int kFileHeadBytes = 14;
constexpr int kDataOffsetAt = 10;
constexpr int kInfoBytesAt = 14;
// Information heads by size: OS/2 1.x (16-bit width and height, 3-byte
// palette entries), Windows 3, OS/2 2.x, Windows 4 and 5.
constexpr uint32_t kOldInfo = 12;
constexpr uint32_t kWindowsInfo = 40;
constexpr uint32_t kOs2Info = 64;
constexpr uint32_t kVersion4Info = 108;
constexpr uint32_t kVersion5Info = 124;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;
constexpr int kMaskBytes = 12;
constexpr int kMaxPaletteEntries = 256;
// Far beyond any picture the chip takes, and small enough that the row
// arithmetic cannot overflow.
constexpr int64_t kMaxSide = 1 << 20;

struct Head {
  uint32_t infoBytes = 0;
  int64_t width = 0;
  int64_t height = 0;  // its sign only says in which order the rows are stored
  int bits = 0;
  uint32_t compression = kUncompressed;
  uint32_t coloursUsed = 0;
};

uint32_t U32(QByteArrayView bytes, int at) { return qFromLittleEndian<uint32_t>(bytes.data() + at); }
int32_t S32(QByteArrayView bytes, int at) { return qFromLittleEndian<int32_t>(bytes.data() + at); }
int16_t S16(QByteArrayView bytes, int at) { return qFromLittleEndian<int16_t>(bytes.data() + at); }
uint16_t U16(QByteArrayView bytes, int at) { return qFromLittleEndian<uint16_t>(bytes.data() + at); }

std::optional<Head> ReadHead(QByteArrayView bytes) {
  if (bytes.size() < kFileHeadBytes + 4 || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  Head head;
  head.infoBytes = U32(bytes, kInfoBytesAt);
  if (head.infoBytes == kOldInfo) {
    if (bytes.size() < kFileHeadBytes + static_cast<int>(kOldInfo)) return std::nullopt;
    head.width = S16(bytes, 18);
    head.height = S16(bytes, 20);
    head.bits = U16(bytes, 24);
    return head;
  }
  const bool known = head.infoBytes == kWindowsInfo || head.infoBytes == kOs2Info ||
                     head.infoBytes == kVersion4Info || head.infoBytes == kVersion5Info;
  if (!known || bytes.size() < kFileHeadBytes + static_cast<int>(kWindowsInfo)) return std::nullopt;
  head.width = S32(bytes, 18);
  head.height = S32(bytes, 22);
  head.bits = U16(bytes, 28);
  head.compression = U32(bytes, 30);
  head.coloursUsed = U32(bytes, 46);
  return head;
}

bool IsUncompressed(const Head& head) {
  return head.compression == kUncompressed ||
         (head.compression == kBitFields && (head.bits == 16 || head.bits == 32));
}

// Where the palette ends: it follows the information head and, for bit
// fields in a head too short to hold them, the three colour masks.
int64_t PaletteEnd(const Head& head) {
  const bool masksFollow = head.compression == kBitFields && head.infoBytes < kVersion4Info;
  const int64_t infoEnd = kFileHeadBytes + int64_t{head.infoBytes} + (masksFollow ? kMaskBytes : 0);
  if (head.bits > 8) return infoEnd;
  const int64_t entries = head.coloursUsed ? head.coloursUsed : int64_t{1} << head.bits;
  return infoEnd + entries * (head.infoBytes == kOldInfo ? 3 : 4);
}

// The decoder leaves alone every point it did not read from the file: decoded
// over all 0 bits and over all 1 bits, such a point differs.
QImage DecodeOver(QIODevice& device, char fill) {
  if (!device.seek(0)) return {};
  QImageReader reader(&device, "bmp");
  QImage picture(reader.size(), reader.imageFormat());
  if (!picture.isNull()) std::memset(picture.bits(), fill, static_cast<size_t>(picture.sizeInBytes()));
  if (!reader.read(&picture)) return {};
  return picture;
}

// Compares the bytes of the points only, not the padding after each row.
bool SamePoints(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  const int64_t rowBits = int64_t{a.width()} * a.depth();
  const auto wholeBytes = static_cast<size_t>(rowBits / 8);
  const int spareBits = static_cast<int>(rowBits % 8);
  // One-bit pictures keep their leftmost point in the highest bit.
  const auto lastMask = static_cast<uint8_t>(0xFF << (8 - spareBits));
  for (int y = 0; y < a.height(); ++y) {
    const uchar* rowA = a.constScanLine(y);
    const uchar* rowB = b.constScanLine(y);
    if (std::memcmp(rowA, rowB, wholeBytes) != 0) return false;
    if (spareBits && ((rowA[wholeBytes] ^ rowB[wholeBytes]) & lastMask)) return false;
  }
  return true;
}

// A palette shorter than its depth leaves points with no colour in the file.
bool EveryIndexInPalette(const QImage& picture) {
  if (picture.colorCount() == 0 || picture.colorCount() >= (1 << std::min(picture.depth(), 8))) return true;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelIndex(x, y) >= picture.colorCount()) return false;
  return true;
}

}  // namespace

std::optional<int64_t> BitmapDataEnd(QByteArrayView bytes) {
  const std::optional<Head> head = ReadHead(bytes);
  if (!head || !IsUncompressed(*head)) return std::nullopt;
  const int bits = head->bits;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  const int64_t width = head->width;
  const int64_t height = head->height < 0 ? -head->height : head->height;
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return std::nullopt;
  if (bits <= 8 && head->coloursUsed > kMaxPaletteEntries) return std::nullopt;

  const int64_t dataOffset = U32(bytes, kDataOffsetAt);
  const int64_t rowBytes = (width * bits + 31) / 32 * 4;
  return std::max(dataOffset, PaletteEnd(*head)) + rowBytes * height;
}

QImage DecodeWholeBitmap(QIODevice& device) {
  if (!device.seek(0)) return {};
  const std::optional<int64_t> dataEnd = BitmapDataEnd(device.peek(kBitmapHeadBytes));
  if (!dataEnd || *dataEnd > device.size()) return {};
  QImage picture = DecodeOver(device, '\0');
  if (picture.isNull() || !SamePoints(picture, DecodeOver(device, '\xFF')) || !EveryIndexInPalette(picture))
    return {};
  return picture;
}

ReadBitmap ReadBitmapFile(const QString& path) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) return {BitmapRead::CannotOpen, {}};
  QImage picture = DecodeWholeBitmap(file);
  if (picture.isNull()) return {BitmapRead::Unreadable, {}};
  return {BitmapRead::Decoded, std::move(picture)};
}

}  // namespace osd::overlay
