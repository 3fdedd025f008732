/*
 * Checks the typed position and size of a picture, packs its points into one-bit rows and sends
 * them as a picture or as a cursor. CheckFields is the shared gate: both senders stop at its
 * refusal before anything is packed, and CheckPicture returns that refusal without sending. The
 * payload builders narrow their values without checking them, so they rely on fields that have
 * passed. The two commands differ in the room left for rows after 7 or 13 head bytes.
 */
#include "overlay/PictureCommands.h"

#include <QCoreApplication>
#include <limits>
#include <optional>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/OverlayCommand.h"
#include "text/IntegerText.h"

namespace osd::overlay {

namespace {

// The payload length travels in one byte.
constexpr int kMaxShortPayload = 255;
constexpr int kPictureHeadBytes = 7;
// Five single bytes and four 16-bit words; this must stay in step with SetCursorPayload, as the
// room for rows is computed from it.
constexpr int kCursorHeadBytes = 13;
constexpr uint8_t kCursorOnBit = 0x80;

std::optional<int> PictureSide(const QString& text) {
  const std::optional<int32_t> value = text::IntegerText(text);
  if (!value || *value < 1 || *value > kMaxPictureSide) return std::nullopt;
  return *value;
}

// The last number is the greatest height at full width: with 248 bytes of room and 6 bytes a row,
// 248 / 6 gives 48×41.
QString PictureTooLarge(int rowRoom) {
  return QCoreApplication::translate(
             "CommandReasons", "图像数据超过%1字节：每行字节数（宽除以8，向上取整）乘以高不能超过%1，例如%2×%3或40×48")
      .arg(rowRoom)
      .arg(kMaxPictureSide)
      .arg(rowRoom / RowBytes(kMaxPictureSide));
}

QString PictureOperation() { return QCoreApplication::translate("CommandNames", "图象叠加命令"); }
// 255 - 7 leaves 248 bytes for rows.
constexpr int kPictureRowRoom = kMaxShortPayload - kPictureHeadBytes;

// The position and size of the fields; a refusal when they cannot be sent.
struct CheckedPicture {
  // The point and size mean something only while refusal is empty; a refused result leaves them at
  // 0.
  ScreenPoint at;
  int width = 0;
  int height = 0;
  std::optional<QString> refusal;
};

// rowRoom is the most bytes of rows the frame may carry.
CheckedPicture CheckFields(const QString& operation, const PictureFields& fields, int rowRoom) {
  const auto refuse = [&](const QString& reason) {
    CheckedPicture refused;
    refused.refusal = command::msg::Failed(operation, reason);
    return refused;
  };
  const std::optional<ScreenPoint> at = ParseScreenPoint(fields.left, fields.top);
  if (!at) return refuse(BadCoordinates());
  const std::optional<int> width = PictureSide(fields.width);
  // The height is read only after a good width, so the one test below covers both.
  const std::optional<int> height = width ? PictureSide(fields.height) : std::nullopt;
  if (!height) return refuse(QCoreApplication::translate("CommandReasons", "图像宽或高不合法"));
  // Within 48 x 48 a picture may still not fit the frame: say by how much.
  if (RowBytes(*width) * *height > rowRoom) return refuse(PictureTooLarge(rowRoom));
  // 48 x 41 takes 6 * 41 = 246 bytes and gets here with 248 bytes of room; 48 x 42 takes 252 and
  // does not.
  return {*at, *width, *height, std::nullopt};
}

bool Send(command::Bench& bench, const QString& operation, uint8_t code, const std::vector<uint8_t>& payload) {
  command::CommandStyle style;
  style.operation = operation;
  return command::RunCommand(bench, style, code, payload);
}

}  // namespace

std::vector<uint8_t> DrawPicturePayload(const PicturePlacement& p, std::span<const uint8_t> rows) {
  std::vector<uint8_t> payload;
  payload.reserve(kPictureHeadBytes + rows.size());
  payload.push_back(TextAttributes({.magnification = p.doubled ? 1 : 0, .colorMode = p.colorMode}));
  AppendWord(payload, p.x);
  AppendWord(payload, p.y);
  // One byte is enough for a side, which CheckFields holds to 1..48.
  payload.push_back(static_cast<uint8_t>(p.width));
  payload.push_back(static_cast<uint8_t>(p.height));
  payload.insert(payload.end(), rows.begin(), rows.end());
  return payload;
}

std::vector<uint8_t> SetCursorPayload(const CursorSetting& s, std::span<const uint8_t> rows) {
  // uint8_t{0} keeps both arms of the choice the same type; a plain 0 would make it an int, which
  // the braces refuse to narrow.
  std::vector<uint8_t> payload = {0, s.enabled ? kCursorOnBit : uint8_t{0}, static_cast<uint8_t>(s.colorMode & 7), 0,
                                  0};
  AppendWord(payload, s.x);
  AppendWord(payload, s.y);
  AppendWord(payload, s.withBitmap ? s.width : 0);
  AppendWord(payload, s.withBitmap ? s.height : 0);
  if (s.withBitmap) payload.insert(payload.end(), rows.begin(), rows.end());
  return payload;
}

std::optional<QString> CheckPicture(const PictureFields& fields) {
  return CheckFields(PictureOperation(), fields, kPictureRowRoom).refusal;
}

bool SendPicture(command::Bench& bench, const PictureFields& fields, const PointSource& picture) {
  // Checked again here, so a caller need not have called CheckPicture first.
  const CheckedPicture checked = CheckFields(PictureOperation(), fields, kPictureRowRoom);
  if (Refused(bench.status, checked.refusal)) return false;
  const PicturePlacement placement{.x = checked.at.x,
                                   .y = checked.at.y,
                                   .width = checked.width,
                                   .height = checked.height,
                                   .colorMode = fields.colorMode,
                                   .doubled = fields.doubled};
  return Send(bench, PictureOperation(), link::kPicture,
              DrawPicturePayload(placement, PackPixelRows(picture, checked.width, checked.height)));
}

bool SendCursor(command::Bench& bench, const PictureFields& fields, const PointSource& picture) {
  const QString operation = QCoreApplication::translate("CommandNames", "光标叠加命令");
  // A bitmap leaves 255 - 13 = 242 bytes for rows, so 48 x 41 (246 bytes) is refused here though
  // the picture command takes it. Without a bitmap no rows travel, and the huge limit switches
  // that test off.
  const int rowRoom = fields.cursorBitmap ? kMaxShortPayload - kCursorHeadBytes : std::numeric_limits<int>::max();
  const CheckedPicture checked = CheckFields(operation, fields, rowRoom);
  if (Refused(bench.status, checked.refusal)) return false;
  const CursorSetting setting{.x = checked.at.x,
                              .y = checked.at.y,
                              .colorMode = fields.colorMode,
                              .enabled = fields.cursorEnabled,
                              .withBitmap = fields.cursorBitmap,
                              .width = checked.width,
                              .height = checked.height};
  // The rows are packed in either case; SetCursorPayload drops them when no bitmap is sent.
  return Send(bench, operation, link::kCursor,
              SetCursorPayload(setting, PackPixelRows(picture, checked.width, checked.height)));
}

}  // namespace osd::overlay
