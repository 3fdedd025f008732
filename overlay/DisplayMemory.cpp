/*
 * Turns the typed address and hex data into one display memory write and sends it in a single
 * exchange. SendDma has to run CheckDma before DmaWriteOf, which parses the same texts again and
 * dereferences both results without a test. DmaPayload then puts five head bytes in front of the
 * data.
 */
#include "overlay/DisplayMemory.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/OverlayCommand.h"
#include "text/HexText.h"
#include "text/IntegerText.h"

namespace osd::overlay {

namespace {

QString Operation() { return QCoreApplication::translate("CommandNames", "DMA访问命令"); }
constexpr int kMaxAddress = 0xFFFF;

}  // namespace

std::vector<uint8_t> DmaPayload(const DmaWrite& write) {
  // The masks keep a larger value out of the neighbouring bits: combine 2 with colour 1 gives
  // 0x81.
  std::vector<uint8_t> payload{static_cast<uint8_t>((write.colour & 1) | (write.combine & 3) << 6),
                               static_cast<uint8_t>(write.continuous), static_cast<uint8_t>(write.interval)};
  AppendWord(payload, write.address);
  payload.insert(payload.end(), write.data.begin(), write.data.end());
  return payload;
}

std::optional<QString> CheckDma(const DmaFields& fields) {
  const std::optional<int32_t> address = text::IntegerText(fields.address);
  if (!address)
    return command::msg::Failed(Operation(),
                                QCoreApplication::translate("CommandReasons", "请输入合法的地址和合适长度的数据"));
  const auto data = text::ParseHexBytes(fields.data);
  // The whole integer is compared because AppendWord keeps 16 bits: 65536 would go out as address
  // 0. data is tested before it is dereferenced.
  if (*address < 0 || *address > kMaxAddress || !data || data->empty() || data->size() > kMaxDmaBytes)
    return command::msg::Failed(Operation(),
                                QCoreApplication::translate("CommandReasons", "请输入合法的地址和合适长度的数值"));
  return std::nullopt;
}

DmaWrite DmaWriteOf(const DmaFields& fields) {
  return {fields.combine,
          fields.colour,
          fields.continuous,
          fields.interval,
          *text::IntegerText(fields.address),
          *text::ParseHexBytes(fields.data)};
}

bool SendDma(command::Bench& bench, const DmaFields& fields) {
  if (Refused(bench.status, CheckDma(fields))) return false;
  command::CommandStyle style;
  style.operation = Operation();
  style.heading = QCoreApplication::translate("RecordHeadings", "【DMA访问命令开始】");
  // IsOpen is asked before Exchange, so a transaction that did not open sends nothing.
  command::Transaction transaction(bench, style);
  if (!transaction.IsOpen() || !transaction.Exchange(link::kDisplayMemory, DmaPayload(DmaWriteOf(fields))))
    return false;
  bench.status.ShowStatus(
      QCoreApplication::translate("CommandMessages", "DMA访问命令成功"));  // the one success message without a suffix
  return true;
}

}  // namespace osd::overlay
