#pragma once
#include <QMetaObject>
#include <QString>
#include <functional>
#include <variant>

#include "blocks/BlockControls.h"

class QObject;
class QWidget;

namespace osd::app {

// The member of the information-area page's values that holds one control's
// value: a field of BlockPageControls itself or of its head.
using BlockField = std::variant<int blocks::BlockPageControls::*, bool blocks::BlockPageControls::*,
                                QString blocks::BlockPageControls::*, int blocks::BlockHeadControls::*,
                                bool blocks::BlockHeadControls::*, QString blocks::BlockHeadControls::*>;

// What a control's change does to the records.
enum class BlockRole {
  Selector,  // shows the record it chooses (sub-page and selectors)
  Value,     // is stored in the record shown
  Shown,     // only shows a value (the spacing labels); has no change event
};

// One control of the page bound to its field. Lists and tab pages hold item
// indexes, check boxes bools, scroll bars positions, edits and labels texts.
struct BlockBinding {
  QWidget* control;
  BlockField field;
  BlockRole role;

  void Read(blocks::BlockPageControls& values) const;
  // Changes the control only when its value differs, so typing keeps its
  // cursor and no change event fires for nothing.
  void Write(const blocks::BlockPageControls& values) const;
  // Runs changed on the control's change event, with receiver as context.
  QMetaObject::Connection Connect(QObject* receiver, const std::function<void()>& changed) const;
};

}  // namespace osd::app
