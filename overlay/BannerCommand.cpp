/*
 * Checks the banner controls and sends them as a run of records, the paragraphs first and the
 * control record last. SendBanner builds the whole list before handing it to RunRecords, so a
 * refused field stops the command before any record exists. CheckBanner must pass first: the later
 * steps dereference the parsed strip numbers and the encoded text without testing them.
 */
#include "overlay/BannerCommand.h"

#include <QCoreApplication>
#include <algorithm>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/OverlayCommand.h"
#include "text/TextBytes.h"

namespace osd::overlay {

namespace {

QString Operation() { return QCoreApplication::translate("CommandNames", "广告条叠加命令"); }

std::optional<QString> CheckParagraph(int row, const QString& text) {
  const qsizetype bytes = text::GbkLength(text);
  // A negative length marks text that GBK cannot encode. It is tested before the range, which
  // would otherwise report it as a wrong length.
  if (bytes < 0)
    return command::msg::Failed(
        Operation(), QCoreApplication::translate("CommandReasons", "第%1个文本段含有GBK无法编码的字符").arg(row));
  if (bytes < 1 || bytes > kMaxParagraphBytes)
    return command::msg::Failed(
        Operation(),
        QCoreApplication::translate("CommandReasons", "第%1个文本段长度不能为0或超过最大252字节").arg(row));
  return std::nullopt;
}

// Left, right, distance from the bottom.
std::optional<std::vector<int>> Strip(const BannerFields& f) { return ReadNumbers({f.left, f.right, f.bottom}); }

}  // namespace

QString BannerStartText(int row) {
  if (row == 1) return QStringLiteral("第01段文本，最多支持15段，每段长度为1-252字节");
  if (row == 2) return QStringLiteral("第02段文本，鼠标点击可编辑相应文本段");
  // Rows are padded to two digits, so row 3 reads "第03段文本".
  return QStringLiteral("第%1段文本").arg(row, 2, 10, QLatin1Char('0'));
}

std::array<QString, kBannerParagraphs> BannerFields::StartParagraphs() {
  std::array<QString, kBannerParagraphs> texts;
  for (int row = 1; row <= kBannerParagraphs; ++row) texts[row - 1] = BannerStartText(row);
  return texts;
}

std::optional<QString> CheckBanner(const BannerFields& fields) {
  for (int row = 1; row <= kBannerParagraphs; ++row)
    if (auto refusal = CheckParagraph(row, fields.paragraphs[row - 1])) return refusal;
  const auto strip = Strip(fields);
  if (!strip) return command::msg::Failed(Operation(), BadCoordinates());
  // The numbers come in the order Strip lists them, which BannerControlOf relies on as well.
  const int left = (*strip)[0], right = (*strip)[1], bottom = (*strip)[2];
  // A boundary has no vertical part, so 0 is passed for it. Equal boundaries are refused too,
  // since the strip would have no width.
  if (!InField(left, 0) || !InField(right, 0) || left >= right || bottom < 0 || bottom > kMaxBottomDistance)
    return command::msg::Failed(Operation(), BadCoordinates());
  return std::nullopt;
}

BannerControl BannerControlOf(const BannerFields& f) {
  const std::vector<int> strip = *Strip(f);
  return {.enabled = f.enabled,
          .paragraphCount = f.paragraphCount,
          .speed = f.speed,
          .step = f.step,
          .attributes = TextAttributes(
              {.autoAlign = f.align, .magnification = f.size, .fontMatrix = f.font, .colorMode = f.colour}),
          .spacing = f.spacing,
          .left = strip[0],
          .right = strip[1],
          .bottomDistance = strip[2]};
}

bool SendBanner(command::Bench& bench, const BannerFields& fields) {
  if (Refused(bench.status, CheckBanner(fields))) return false;
  Records records;
  // The clamp keeps the index k - 1 inside the fifteen rows whatever the count says; with
  // controlOnly the count is 0 and the loop adds nothing.
  const int paragraphs = fields.controlOnly ? 0 : std::clamp(fields.paragraphCount, 1, kBannerParagraphs);
  for (int k = 1; k <= paragraphs; ++k)
    records.push_back(ParagraphRecordPayload(k, *text::GbkBytes(fields.paragraphs[k - 1])));
  // Coming last, the control record is reached only when every paragraph before it succeeded.
  records.push_back(BannerControlPayload(BannerControlOf(fields)));
  return RunRecords(bench, Operation(), link::kSystemControl, records);
}

}  // namespace osd::overlay
