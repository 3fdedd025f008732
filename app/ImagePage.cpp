/*
 * Builds the page's three groups, keeps the preview and the frame list in step with what the user
 * picks, and gathers the controls' contents for the overlay commands. The picture and cursor
 * buttons send the bitmap kept by the last ShowPreview, with the size that call wrote into the
 * edits. The animation button instead passes on file names and colour captions read from the list
 * rows, which are the only place a frame's colour is kept. Each button handler takes a new Bench
 * from the shared context for its one command.
 */
#include "app/ImagePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ControlFactory.h"
#include "app/ItemLists.h"
#include "app/PreviewImage.h"
#include "data/BuiltInPictures.h"
#include "overlay/AreaCommands.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/FrameBitmap.h"

namespace osd::app {

using namespace controls;

namespace {

// The frame is 4 wider than the area it holds, which leaves (124 - 120) / 2 = 2 on each side for
// the box line.
constexpr int kPreviewFrame = 124;
constexpr int kPreviewArea = 120;  // three times a 40 x 40 picture
constexpr int kFileColumn = 0;
constexpr int kColourColumn = 1;

// Translates on every call, so a later call gives the names in the language then in use. The order
// matters: ShowPreview hands the list index straight to BuiltInPicture.
QStringList PictureNames() {
  return {QCoreApplication::translate("osd::app::ImagePage", "图片01"), QCoreApplication::translate("osd::app::ImagePage", "图片02"),
          QCoreApplication::translate("osd::app::ImagePage", "图片03"), QCoreApplication::translate("osd::app::ImagePage", "图片04")};
}

}  // namespace

ImagePage::ImagePage(PageContext& context) : context_(context) {
  setObjectName(QStringLiteral("TabImage"));
  // Has to come first: the connections below and ShowFrameColours use widgets that are null until
  // Build has made them.
  Build();
  shown::Own(this, [this] { ShowFrameColours(); });
  connect(ComboImageSelect, &QComboBox::activated, this, &ImagePage::ComboImageSelectChange);
  connect(BtnImageCmd, &QPushButton::clicked, this, &ImagePage::BtnImageCmdClick);
  connect(BtnCursorCmd, &QPushButton::clicked, this, &ImagePage::BtnCursorCmdClick);
  connect(BtnCircleCmd, &QPushButton::clicked, this, &ImagePage::BtnCircleCmdClick);
  connect(ListAviImage, &QTreeWidget::itemSelectionChanged, this, &ImagePage::ListAviImageSelectItem);
  // activated comes only from a choice by the user, not from setCurrentIndex.
  // ListAviImageSelectItem can therefore set this list to the row's colour without the handler
  // writing back into the row.
  connect(ComboFrameColor, &QComboBox::activated, this, &ImagePage::ComboFrameColorChange);
  connect(BtnAviCmd, &QPushButton::clicked, this, &ImagePage::BtnAviCmdClick);
}

void ImagePage::Build() {
  auto* page = new QVBoxLayout(this);
  page->setSpacing(4);
  page->addWidget(BuildPictureGroup());
  page->addWidget(BuildCircleGroup());
  page->addWidget(BuildAnimationGroup(), 1);
}

QWidget* ImagePage::BuildPictureGroup() {
  auto* group = Group(QT_TR_NOOP("图象和光标"));
  auto* row = new QHBoxLayout(group);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  ComboImageSelect = AddList(grid, 0, 0, "ComboImageSelect", QT_TR_NOOP("选择图象："), shown::Items(PictureNames), 0);
  ComboImageColor =
      AddList(grid, 0, 1, "ComboImageColor", QT_TR_NOOP("显示颜色："), shown::Items(overlay::ColorModeCaptions), 0);
  EditImageLeft = AddEdit(grid, 1, 0, "EditImageLeft", QT_TR_NOOP("左上角X坐标："), QStringLiteral("10"), 3);
  EditImageTop = AddEdit(grid, 1, 1, "EditImageTop", QT_TR_NOOP("左上角Y坐标："), QStringLiteral("10"), 3);
  // The preview's size, shown when it is drawn.
  EditImageWidth = AddEdit(grid, 2, 0, "EditImageWidth", QT_TR_NOOP("图象宽："), QString());
  EditImageHeight = AddEdit(grid, 2, 1, "EditImageHeight", QT_TR_NOOP("图象高："), QString());
  // The user cannot change the size, but PictureFields still reads it from these two edits;
  // ShowPreview fills them from the bitmap itself.
  EditImageWidth->setEnabled(false);
  EditImageHeight->setEnabled(false);
  CheckImageSize = Check("CheckImageSize", QT_TR_NOOP("图像放大两倍"), false);
  CheckCursorEnable = Check("CheckCursorEnable", QT_TR_NOOP("使能光标信息区"), true);
  CheckCursorImage = Check("CheckCursorImage", QT_TR_NOOP("发送位图数据"), true);
  auto* checks = new QHBoxLayout;
  checks->addWidget(CheckImageSize);
  checks->addWidget(CheckCursorEnable);
  checks->addWidget(CheckCursorImage);
  grid->addLayout(checks, 3, 0, 1, 4);
  BtnImageCmd = Button("BtnImageCmd", QT_TR_NOOP("图象叠加"));
  BtnCursorCmd = Button("BtnCursorCmd", QT_TR_NOOP("光标叠加"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtnImageCmd);
  buttons->addWidget(BtnCursorCmd);
  grid->addLayout(buttons, 4, 0, 1, 4);
  row->addLayout(grid, 1);

  PanelOsd = new QFrame;
  PanelOsd->setObjectName(QStringLiteral("PanelOsd"));
  PanelOsd->setFrameShape(QFrame::Box);
  PanelOsd->setFixedSize(kPreviewFrame, kPreviewFrame);
  ImageOsd = new QLabel(PanelOsd);
  ImageOsd->setObjectName(QStringLiteral("ImageOsd"));
  // The label stretches its pixmap to the fixed 120 x 120 area, so a 40 x 40 bitmap appears three
  // times as large while previewBitmap_ keeps its real size for sending.
  ImageOsd->setScaledContents(true);
  const int inset = (kPreviewFrame - kPreviewArea) / 2;
  ImageOsd->setGeometry(inset, inset, kPreviewArea, kPreviewArea);
  QLabel* note = Label(QT_TR_NOOP("图片放大三倍显示"));
  Colour(note, QColor(QStringLiteral("gray")));
  auto* preview = new QVBoxLayout;
  preview->addWidget(PanelOsd, 0, Qt::AlignHCenter);
  preview->addWidget(note, 0, Qt::AlignHCenter);
  row->addLayout(preview);
  return group;
}

QWidget* ImagePage::BuildCircleGroup() {
  auto* group = Group(QT_TR_NOOP("圆形"));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(4);
  EditCircleLeft = AddEdit(grid, 0, 0, "EditCircleLeft", QT_TR_NOOP("圆心X坐标"), QStringLiteral("10"), 3);
  EditCircleTop = AddEdit(grid, 0, 1, "EditCircleTop", QT_TR_NOOP("圆心Y坐标"), QStringLiteral("10"), 3);
  ComboCircleRadius = AddList(grid, 0, 2, "ComboCircleRadius", QT_TR_NOOP("半径："), items::Numbers(5, 255), 5);
  // BtnCircleCmdClick passes the item's index as the mode, so the order is fixed: 0 deletes the
  // circle, 1 clears its inside, 2 draws it and 3 fills it.
  ComboCircleMode = AddList(grid, 1, 0, "ComboCircleMode", QT_TR_NOOP("操作："),
                            [this] { return QStringList{tr("删除圆形"), tr("清空圆内"), tr("绘制圆形"), tr("填充圆内")}; },
                            2);
  ComboCircleWidth = AddList(grid, 1, 1, "ComboCircleWidth", QT_TR_NOOP("线宽："), [this] { return items::Numbers(1, 4, tr("像素")); }, 0);
  ComboCircleColor = AddList(grid, 1, 2, "ComboCircleColor", QT_TR_NOOP("颜色："), shown::Items(items::TwoColours), 0);
  BtnCircleCmd = Button("BtnCircleCmd", QT_TR_NOOP("圆形叠加"));
  grid->addWidget(BtnCircleCmd, 0, 6, 2, 1, Qt::AlignVCenter);
  for (QLineEdit* edit : {EditCircleLeft, EditCircleTop}) edit->setMaximumWidth(60);
  return group;
}

QWidget* ImagePage::BuildAnimationGroup() {
  auto* group = Group(QT_TR_NOOP("动画"));
  auto* row = new QHBoxLayout(group);

  ListAviImage = new QTreeWidget;
  ListAviImage->setObjectName(QStringLiteral("ListAviImage"));
  ListAviImage->setColumnCount(2);
  shown::KeepHeader(ListAviImage, [this] { return QStringList{tr("文件名"), tr("颜色")}; });
  ListAviImage->setRootIsDecorated(false);
  // With at most one row selected, SelectedFrameRow can take the first entry of the selection as
  // the whole answer.
  ListAviImage->setSelectionMode(QAbstractItemView::SingleSelection);
  ListAviImage->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The row texts serve as data, a file name and a colour caption, so they must not be typed over;
  // a colour changes only through ComboFrameColor or a change of language.
  ListAviImage->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Must hold the very captions the rows are given below, because ShowFrameColours finds a row's
  // colour by its place in this list.
  frameColours_ = overlay::ColorModeCaptions();
  for (int k = 1; k <= overlay::kAnimationFrames; ++k) {
    // The stored name keeps its doubled backslashes; the frame files are
    // 1.bmp .. 7.bmp in the folder "动画" under the working folder.
    auto* item = new QTreeWidgetItem({QStringLiteral("\\\\动画\\\\%1.bmp").arg(k), frameColours_.first()});
    ListAviImage->addTopLevelItem(item);
  }
  ListAviImage->header()->setStretchLastSection(true);
  ListAviImage->setColumnWidth(0, 110);
  ListAviImage->setFixedWidth(236);
  row->addWidget(ListAviImage);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(4);
  ComboFrameColor = List("ComboFrameColor", shown::Items(overlay::ColorModeCaptions), 7);
  // Stays off until ListAviImageSelectItem has a selected row whose file passed its check.
  ComboFrameColor->setEnabled(false);
  grid->addWidget(Label(QT_TR_NOOP("帧颜色：")), 0, 0, Qt::AlignRight);
  grid->addWidget(ComboFrameColor, 0, 1, 1, 3);
  const char* sizeHint = QT_TR_NOOP("下载时宽和高以第一帧图象大小为依据");
  EditAviWidth = AddEdit(grid, 1, 0, "EditAviWidth", QT_TR_NOOP("宽："), QStringLiteral("0"), -1, sizeHint);
  EditAviHeight = AddEdit(grid, 1, 1, "EditAviHeight", QT_TR_NOOP("高："), QStringLiteral("0"), -1, sizeHint);
  // These two show the size of the frame last selected. AnimationFields does not read them, so
  // they have no part in what is sent.
  EditAviWidth->setReadOnly(true);
  EditAviHeight->setReadOnly(true);
  EditAviLeft = AddEdit(grid, 2, 0, "EditAviLeft", QT_TR_NOOP("左上角X坐标："), QStringLiteral("10"), 3);
  EditAviTop = AddEdit(grid, 2, 1, "EditAviTop", QT_TR_NOOP("左上角Y坐标："), QStringLiteral("10"), 3);
  ComboAviSpeed = AddList(grid, 3, 0, "ComboAviSpeed", QT_TR_NOOP("播放速度："), shown::Items(items::Speeds), 2);
  ComboAviFrame =
      AddList(grid, 3, 1, "ComboAviFrame", QT_TR_NOOP("帧数："), items::Numbers(1, overlay::kAnimationFrames), 6);
  CheckAviSize = Check("CheckAviSize", QT_TR_NOOP("动画放大两倍"), false);
  CheckAviEnable = Check("CheckAviEnable", QT_TR_NOOP("使能动画显示"), true);
  CheckAviCtrl = Check("CheckAviCtrl", QT_TR_NOOP("不下载图象帧"), false);
  grid->addWidget(CheckAviSize, 4, 0, 1, 2);
  grid->addWidget(CheckAviEnable, 4, 2, 1, 2);
  grid->addWidget(CheckAviCtrl, 5, 0, 1, 2);
  BtnAviCmd = Button("BtnAviCmd", QT_TR_NOOP("动画叠加"));
  grid->addWidget(BtnAviCmd, 5, 2, 1, 2, Qt::AlignRight);
  for (QLineEdit* edit : {EditAviWidth, EditAviHeight, EditAviLeft, EditAviTop}) edit->setMaximumWidth(60);
  row->addLayout(grid, 1);
  return group;
}

// Carries each row's colour over by position: a caption found at place 2 of the old list is
// replaced by place 2 of the new one. This relies on ColorModeCaptions keeping its order and
// length in every language. A text not found among the old captions is left as it is.
void ImagePage::ShowFrameColours() {
  const QStringList colours = overlay::ColorModeCaptions();
  for (int k = 0; k < ListAviImage->topLevelItemCount(); ++k) {
    QTreeWidgetItem* row = ListAviImage->topLevelItem(k);
    const qsizetype colour = frameColours_.indexOf(row->text(kColourColumn));
    if (colour >= 0) row->setText(kColourColumn, colours.at(colour));
  }
  // Stored only after the loop, which still needs the old captions to look the rows up; the next
  // change of language starts from these.
  frameColours_ = colours;
}

void ImagePage::ComboImageSelectChange() { ShowPreview(); }

// Without a picture for the chosen index it returns early, and the earlier bitmap, its display and
// its size all stay together unchanged.
void ImagePage::ShowPreview() {
  const QImage picture = data::BuiltInPicture(ComboImageSelect->currentIndex());
  if (picture.isNull()) return;
  previewBitmap_ = DrawPreview(picture);
  // The control keeps its frame and shows the bitmap stretched three times.
  ImageOsd->setPixmap(QPixmap::fromImage(previewBitmap_));
  // The size comes from the drawn bitmap rather than from the source picture, so the width and
  // height that PictureFields reads back fit the points being sent.
  EditImageWidth->setText(QString::number(previewBitmap_.width()));
  EditImageHeight->setText(QString::number(previewBitmap_.height()));
  ImageOsd->update();
}

// The values are matched by position. Four texts and three flags stand side by side, so two
// swapped ones would still compile; keep this order equal to that of the struct.
overlay::PictureFields ImagePage::PictureFields() const {
  return {EditImageLeft->text(),           EditImageTop->text(),
          EditImageWidth->text(),          EditImageHeight->text(),
          ComboImageColor->currentIndex(), CheckImageSize->isChecked(),
          CheckCursorEnable->isChecked(),  CheckCursorImage->isChecked()};
}

void ImagePage::BtnImageCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendPicture(bench, PictureFields(), overlay::PointsOf(previewBitmap_));
}

// Uses the same fields and bitmap as the picture button, so a change to PictureFields affects both
// commands.
void ImagePage::BtnCursorCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendCursor(bench, PictureFields(), overlay::PointsOf(previewBitmap_));
}

void ImagePage::BtnCircleCmdClick() {
  command::Bench bench = context_.MakeBench();
  // The radius goes as text because its list starts at 5, where index 0 would mean 5. Mode, width
  // and colour go as indexes, so a width shown as 1 is passed as 0.
  overlay::SendCircle(bench, {EditCircleLeft->text(), EditCircleTop->text(), ComboCircleRadius->currentText(),
                              ComboCircleMode->currentIndex(), ComboCircleWidth->currentIndex(),
                              ComboCircleColor->currentIndex()});
}

// Null when nothing is selected, which both callers test for. The row still belongs to the tree.
QTreeWidgetItem* ImagePage::SelectedFrameRow() const {
  const QList<QTreeWidgetItem*> selected = ListAviImage->selectedItems();
  return selected.isEmpty() ? nullptr : selected.first();
}

void ImagePage::ListAviImageSelectItem() {
  // Switched off before any check, so each early return below leaves the colour list disabled;
  // only a frame that passes them all enables it again.
  ComboFrameColor->setEnabled(false);
  const QTreeWidgetItem* row = SelectedFrameRow();
  if (!row) return;
  const auto size = overlay::CheckSelectedFrame(
      context_.desktop(), overlay::FrameFilePath(context_.AppDirectory(), row->text(kFileColumn)));
  // When the check gives no size, the two edits keep the numbers of the frame selected before.
  if (!size) return;
  EditAviWidth->setText(QString::number(size->width()));
  EditAviHeight->setText(QString::number(size->height()));
  const int colour = overlay::ColorModeCode(row->text(kColourColumn));
  // A negative code is skipped because setCurrentIndex(-1) would blank the list; the earlier
  // choice stays shown instead.
  if (colour >= 0) ComboFrameColor->setCurrentIndex(colour);
  ComboFrameColor->setEnabled(true);
}

// Writes the caption into the selected row, where AnimationFields picks it up at the next send.
// With no row selected nothing changes.
void ImagePage::ComboFrameColorChange() {
  if (QTreeWidgetItem* row = SelectedFrameRow()) row->setText(kColourColumn, ComboFrameColor->currentText());
}

overlay::AnimationFields ImagePage::AnimationFields() const {
  overlay::AnimationFields fields;
  fields.appDirectory = context_.AppDirectory();
  // Reads every row whatever frame count is chosen. It relies on BuildAnimationGroup having added
  // exactly kAnimationFrames rows, as topLevelItem returns null past the end.
  for (int k = 0; k < overlay::kAnimationFrames; ++k) {
    const QTreeWidgetItem* row = ListAviImage->topLevelItem(k);
    fields.rows[k] = {row->text(kFileColumn), row->text(kColourColumn)};
  }
  fields.left = EditAviLeft->text();
  fields.top = EditAviTop->text();
  fields.speed = ComboAviSpeed->currentIndex();
  // The list starts at 1, so index 0 means one frame and index 6 means seven.
  fields.frameCount = ComboAviFrame->currentIndex() + 1;
  fields.doubled = CheckAviSize->isChecked();
  fields.enabled = CheckAviEnable->isChecked();
  fields.controlOnly = CheckAviCtrl->isChecked();
  return fields;
}

void ImagePage::BtnAviCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendAnimation(bench, AnimationFields());
}

}  // namespace osd::app
