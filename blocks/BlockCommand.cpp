#include "blocks/BlockCommand.h"

#include <QCoreApplication>
#include <optional>

#include "blocks/BlockFrame.h"
#include "command/PortGuards.h"
#include "command/Transaction.h"
#include "link/Protocol.h"
#include "memory/FileDownload.h"

namespace osd::blocks {

namespace {

QString AddressText(uint32_t address) {
  return QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper();
}

memory::FileDownloadResult DownloadTextFile(command::Bench& bench, StructText& record,
                                            const BlockCommandInputs& inputs) {
  const memory::FileDownloadResult result = memory::FileDownload(
      bench, {record.fileName, inputs.memoryCapacity, AddressText(record.memoryAddress), inputs.index});
  if (result.done) record.fileLength = result.fileLength;
  return result;
}

}  // namespace

void RunBlockCommand(command::Bench& bench, BlockRecords& records, const BlockCommandInputs& inputs) {
  const QString name = BlockSelectorItems(inputs.page).value(inputs.index);
  if (name.isEmpty()) return;  // no area selected: nothing to send

  command::OpenedPort opened(bench);
  if (!opened.IsOpen()) return;
  command::CommandStyle style;
  //: An information area's name, e.g. "设置日期", as the name of its command.
  style.operation = QCoreApplication::translate("CommandNames", "%1命令").arg(name);

  // Writing a text file takes seconds at the slower rates: show that the
  // tool is working until the area itself has been answered.
  std::optional<command::BusyCursor> busy;
  if (inputs.page == kTextPage) {
    busy.emplace(bench.desktop);
    const memory::FileDownloadResult download = DownloadTextFile(bench, records.texts[inputs.index], inputs);
    if (!download.done) {
      // The download has recorded its own lines.
      opened.Close();
      bench.status.ShowStatus(
          download.cancelled
              ? QCoreApplication::translate("CommandMessages", "下载已取消")
              : command::msg::Failed(style.operation, QCoreApplication::translate("CommandReasons", "文件下载失败")));
      return;
    }
  }

  // Built after the download, which sets the text area's file length.
  const std::vector<uint8_t> payload = *BlockPayload(records, inputs.page, inputs.index);
  bench.log.LogText(command::msg::Heading(style.operation));
  switch (command::ExchangeFrame(bench, style, link::kInfoArea, payload)) {
    case command::Exchanged::Accepted:
      bench.status.ShowStatus(command::msg::Succeeded(style.operation));
      break;
    case command::Exchanged::SendFailed:
      bench.status.ShowStatus(command::msg::Failed(style.operation, command::msg::SendFailed()));
      break;
    case command::Exchanged::NoReply:
      bench.status.ShowStatus(command::msg::Failed(style.operation, command::msg::NoReply()));
      break;
  }
  opened.Close();
  bench.log.LogBlankLine();
}

std::optional<QString> ChooseTextFile(command::Desktop& desktop) {
  const QString path =
      desktop.OpenFileDialog(QCoreApplication::translate("FileDialogs", "打开广告文本文件"), command::FileKind::Text);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace osd::blocks
