// The information areas of the first overlay page and their command.
#include <QComboBox>
#include <QLineEdit>

#include "app/BlockPage.h"
#include "app/Form1.h"
#include "blocks/BlockCommand.h"

namespace osd::app {

// Fills the information-area records from the page's form values and shows
// the date record.
void TForm1::BlockAllInit() { BlockPage::Of(*this).BlockAllInit(); }

void TForm1::BtnBlockCmdClick() {
  BlockPage& page = BlockPage::Of(*this);
  const blocks::BlockPageControls shown = page.Read();
  command::Bench bench = MakeBench();
  blocks::RunBlockCommand(bench, page.records(), {shown.PageBlock, shown.Selected(), ComboType->currentIndex()});
}

void TForm1::EditTextFileClick() {
  // Setting the text stores it as the selected text area's file.
  if (const auto path = blocks::ChooseTextFile(*this)) EditTextFile->setText(*path);
}

}  // namespace osd::app
