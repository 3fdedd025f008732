/*
 * Turns the offset texts and check boxes of the window into a three-byte payload and sends it.
 * PalDefaults and NtscDefaults only produce field values, while SendParameters validates through
 * ParameterPayload before any port is opened, so bad input costs no communication.
 */
#include "chip/DisplayParameters.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "text/IntegerText.h"

namespace osd::chip {

namespace {

// The largest value that fits a nibble; 16 would spill into the neighbouring offset when the two
// are packed.
constexpr int kMaxOffset = 15;
constexpr uint8_t kEnableBit = 0x80;
constexpr uint8_t kPriorityBit = 0x40;

QString Operation() { return QCoreApplication::translate("CommandNames", "参数设置命令"); }

// The two standards differ only in the row offset, which goes to both the external and internal
// fields; the columns are 8 in either case.
ParameterFields Defaults(const char* rowOffset) {
  ParameterFields fields;
  fields.rowOffsetEx = fields.rowOffsetIn = QString::fromLatin1(rowOffset);
  fields.columnOffsetEx = fields.columnOffsetIn = QStringLiteral("8");
  fields.enable = fields.priority = true;
  return fields;
}

std::optional<uint8_t> Offset(const QString& text) {
  const std::optional<int32_t> value = text::IntegerText(text);
  if (!value || *value < 0 || *value > kMaxOffset) return std::nullopt;
  return static_cast<uint8_t>(*value);
}

}  // namespace

ParameterFields PalDefaults(command::StatusSink& status) {
  status.ShowStatus(QCoreApplication::translate("CommandMessages", "PAL缺省参数设置成功"));
  return Defaults("8");
}

ParameterFields NtscDefaults(command::StatusSink& status) {
  status.ShowStatus(QCoreApplication::translate("CommandMessages", "NTSC缺省参数设置成功"));
  return Defaults("1");
}

std::optional<std::array<uint8_t, 3>> ParameterPayload(const ParameterFields& fields) {
  const auto rowEx = Offset(fields.rowOffsetEx);
  if (!rowEx) return std::nullopt;
  const auto columnEx = Offset(fields.columnOffsetEx);
  if (!columnEx) return std::nullopt;
  const auto rowIn = Offset(fields.rowOffsetIn);
  if (!rowIn) return std::nullopt;
  const auto columnIn = Offset(fields.columnOffsetIn);
  if (!columnIn) return std::nullopt;

  const uint8_t flags = (fields.enable ? kEnableBit : 0) | (fields.priority ? kPriorityBit : 0);
  // Shifting binds tighter than |, so the NTSC defaults give rows 1 << 4 | 1 = 0x11, columns 8 <<
  // 4 | 8 = 0x88 and, with both boxes checked, flags 0xC0.
  return std::array<uint8_t, 3>{flags, static_cast<uint8_t>(*rowIn << 4 | *rowEx),
                                static_cast<uint8_t>(*columnIn << 4 | *columnEx)};
}

bool SendParameters(command::Bench& bench, const ParameterFields& fields) {
  const auto payload = ParameterPayload(fields);
  if (!payload) {
    // No Transaction exists yet, so the failure text is built here with the same wording that
    // Transaction::Fail uses.
    bench.status.ShowStatus(command::msg::Failed(
        Operation(), QCoreApplication::translate("CommandReasons", "请输入0-15合法的行/列偏移数值")));
    return false;
  }
  command::CommandStyle style;
  style.operation = Operation();
  return command::RunCommand(bench, style, link::kDisplayParameters, *payload);
}

}  // namespace osd::chip
