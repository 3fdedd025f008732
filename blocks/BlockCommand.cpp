#include "blocks/BlockCommand.h"

#include <optional>

#include "blocks/BlockFrame.h"
#include "link/Transaction.h"
#include "memory/FileDownload.h"
#include "memory/MemoryGuards.h"

namespace osd::blocks {

namespace {

QString AddressText(uint32_t address) {
  return QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper();
}

bool DownloadTextFile(link::Bench& bench, StructText& record, const BlockCommandInputs& inputs) {
  const memory::FileDownloadResult result = memory::FileDownload(
      bench, {record.fileName, inputs.memoryCapacity, AddressText(record.memoryAddress), inputs.index});
  if (result.done) record.fileLength = result.fileLength;
  return result.done;
}

}  // namespace

void RunBlockCommand(link::Bench& bench, BlockRecords& records, const BlockCommandInputs& inputs) {
  const QString name = BlockSelectorItems(inputs.page).value(inputs.index);
  if (name.isEmpty()) return;  // no area selected: nothing to send

  memory::OpenedPort opened(bench);
  if (!opened.IsOpen()) {
    bench.status.ShowStatus(link::msg::PortFailed());
    return;
  }
  link::CommandStyle style;
  style.operation = name + QStringLiteral("命令");

  // Writing a text file takes seconds at the slower rates: show that the
  // tool is working until the area itself has been answered.
  std::optional<link::BusyCursor> busy;
  if (inputs.page == kTextPage) {
    busy.emplace(bench.desktop);
    if (!DownloadTextFile(bench, records.texts[inputs.index], inputs)) {
      // The download has recorded its own lines.
      opened.Close();
      bench.status.ShowStatus(link::msg::Failed(style.operation, QStringLiteral("文件下载失败")));
      return;
    }
  }

  // Built after the download, which sets the text area's file length.
  const std::vector<uint8_t> payload = *BlockPayload(records, inputs.page, inputs.index);
  bench.log.LogText(QStringLiteral("【") + style.operation + QStringLiteral("】"));
  switch (link::ExchangeFrame(bench, style, kBlockCommandCode, payload)) {
    case link::Exchanged::Accepted:
      bench.status.ShowStatus(link::msg::Succeeded(style.operation));
      break;
    case link::Exchanged::SendFailed:
      bench.status.ShowStatus(link::msg::Failed(style.operation, link::msg::SendFailed()));
      break;
    case link::Exchanged::NoReply:
      bench.status.ShowStatus(link::msg::Failed(style.operation, link::msg::NoReply()));
      break;
  }
  opened.Close();
  bench.log.LogBlankLine();
}

std::optional<QString> ChooseTextFile(link::Desktop& desktop) {
  constexpr int kTextFilesFilter = 1;
  const QString path = desktop.OpenFileDialog(QStringLiteral("打开广告文本文件"), kTextFilesFilter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace osd::blocks
