/*
 * Holds the area names behind each sub-page's selector, as source texts and as translated items.
 * Their order is a contract: the position of a name is the index of its record and part of its
 * area number.
 */
#include "blocks/BlockRecords.h"

#include "command/Translated.h"

namespace osd::blocks {

std::span<const char* const> BlockSelectorSources(int page) {
  // Static arrays, so the returned span stays valid after the call. The macro just marks a text
  // for translation and leaves the literal unchanged.
  static constexpr const char* kDateTime[] = {QT_TRANSLATE_NOOP("ChipLists", "设置日期"),
                                              QT_TRANSLATE_NOOP("ChipLists", "设置时间")};
  static constexpr const char* kSwitches[] = {
      QT_TRANSLATE_NOOP("ChipLists", "输入1"), QT_TRANSLATE_NOOP("ChipLists", "输入2"),
      QT_TRANSLATE_NOOP("ChipLists", "输入3"), QT_TRANSLATE_NOOP("ChipLists", "输出1"),
      QT_TRANSLATE_NOOP("ChipLists", "输出2")};
  static constexpr const char* kInfo[] = {QT_TRANSLATE_NOOP("ChipLists", "AD通道1"),
                                          QT_TRANSLATE_NOOP("ChipLists", "AD通道2")};
  static constexpr const char* kTexts[] = {QT_TRANSLATE_NOOP("ChipLists", "文本区1"),
                                           QT_TRANSLATE_NOOP("ChipLists", "文本区2")};
  switch (page) {
    case kDateTimePage:
      return kDateTime;
    case kSwitchPage:
      return kSwitches;
    case kInfoPage:
      return kInfo;
    case kTextPage:
      return kTexts;
  }
  // An unknown page gives an empty span.
  return {};
}

QStringList BlockSelectorItems(int page) { return command::Translated("ChipLists", BlockSelectorSources(page)); }

}  // namespace osd::blocks
