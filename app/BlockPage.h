#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>

#include "blocks/BlockControls.h"
#include "blocks/BlockRecords.h"

namespace osd::app {

class TForm1;

// Keeps the eleven information-area records in step with the controls of the
// window's information-area page: every change of a value control is stored
// at once in the selected record (and a correction shown at once), every
// change of sub-page or selector shows that record.
class BlockPage : public QObject {
  Q_OBJECT

 public:
  // The page of this window, created on first use as the window's child.
  static BlockPage& Of(TForm1& window);

  explicit BlockPage(TForm1& window);

  blocks::BlockRecords& records() { return records_; }

  void BlockAllInit();
  void BlockAllSave();
  void BlockAllLoad();
  void BlockEventsEnable(bool on);

  // The controls' values, and writing values back (only what differs, so
  // typing keeps its cursor).
  blocks::BlockPageControls Read() const;
  void Write(const blocks::BlockPageControls& values);

 private:
  void Connect(QObject* sender, bool selector);

  TForm1& form_;
  blocks::BlockRecords records_;
  QList<QMetaObject::Connection> connections_;
};

}  // namespace osd::app
