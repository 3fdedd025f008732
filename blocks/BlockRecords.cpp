#include "blocks/BlockRecords.h"

namespace osd::blocks {

QStringList BlockSelectorItems(int page) {
  switch (page) {
    case kDateTimePage:
      return {QStringLiteral("设置日期"), QStringLiteral("设置时间")};
    case kSwitchPage:
      return {QStringLiteral("输入1"), QStringLiteral("输入2"), QStringLiteral("输入3"), QStringLiteral("输出1"),
              QStringLiteral("输出2")};
    case kInfoPage:
      return {QStringLiteral("AD通道1"), QStringLiteral("AD通道2")};
    case kTextPage:
      return {QStringLiteral("文本区1"), QStringLiteral("文本区2")};
  }
  return {};
}

}  // namespace osd::blocks
