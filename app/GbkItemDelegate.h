#pragma once
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "app/GbkLimitValidator.h"

namespace osd::app {

// In-place editing of list texts that go to the chip as GBK: characters GBK
// cannot encode are refused as typed. Lengths are checked when sending.
class GbkItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) edit->setValidator(new GbkLimitValidator(-1, edit));
    return editor;
  }
};

}  // namespace osd::app
