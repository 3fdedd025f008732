/*
 * Builds the page for the banner, the demos, the power-up program and the font library test, and
 * starts each of them from its button. Build stacks the groups and adds a small panel whose double
 * click swaps the library test with the program button. A button handler takes a new Bench from
 * the page context, reads the controls and passes their values to the overlay, demo or memory
 * functions. Clearing the screen and reacting to a changed preview list are left to the callbacks
 * in links_.
 */
#include "app/UserPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ControlFactory.h"
#include "app/DoubleClickPanel.h"
#include "app/GbkItemDelegate.h"
#include "app/ItemLists.h"
#include "app/PreviewImage.h"
#include "demo/FontLibraryTest.h"
#include "demo/FullScreenPicture.h"
#include "demo/GlyphDemo.h"
#include "memory/StaticProgramDownload.h"
#include "overlay/BannerCommand.h"
#include "overlay/DisplayAttributes.h"

namespace osd::app {

using namespace controls;

namespace {

// Sets the number of text rows, the choices in the paragraph count list and the loop in
// BannerFields, so the three agree.
constexpr int kParagraphCount = overlay::kBannerParagraphs;
constexpr int kLibraryRowHeight = 52;

// "0x81" .. "0xFE": the GBK lead bytes.
QStringList AreaCodes() {
  QStringList list;
  // Gives 126 entries, 0x81 to 0xFE. Only the digits are put in upper case, since the prefix is
  // joined on afterwards: 171 becomes "ab", then "AB", then "0xAB".
  for (int code = 0x81; code <= 0xFE; ++code)
    list << QStringLiteral("0x") + QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
  return list;
}

}  // namespace

// The links are moved into the member first, because the connections below read them from there.
UserPage::UserPage(PageContext& context, UserPageLinks links) : context_(context), links_(std::move(links)) {
  setObjectName(QStringLiteral("TabUser"));
  Build();
  shown::Own(this);
  connect(BtnAdCmd, &QPushButton::clicked, this, &UserPage::BtnAdCmdClick);
  connect(BtnUserFont, &QPushButton::clicked, this, &UserPage::BtnUserFontClick);
  connect(BtnUserImage, &QPushButton::clicked, this, &UserPage::BtnUserImageClick);
  connect(BtnUserStatic, &QPushButton::clicked, this, &UserPage::BtnUserStaticClick);
  connect(BtnUserLibTest, &QPushButton::clicked, this, &UserPage::BtnUserLibTestClick);
  // PanelUserLib is not declared as a DoubleClickPanel, but Build puts one there, so the cast to
  // reach its signal holds.
  connect(static_cast<DoubleClickPanel*>(PanelUserLib), &DoubleClickPanel::doubleClicked, this,
          &UserPage::PanelUserLibDblClick);
  // activated is sent when the user picks an item and not when code sets the index, so the step to
  // the next area after a library test does not call previewListChanged.
  for (QComboBox* list : {ComboUserImageColor, ComboUserLibBlock})
    connect(list, &QComboBox::activated, this, links_.previewListChanged);
}

void UserPage::Build() {
  auto* page = new QVBoxLayout(this);
  page->setSpacing(4);
  page->addWidget(BuildBannerGroup());
  page->addWidget(BuildDemoGroup());
  page->addWidget(BuildProgramAndLibraryTest());
  page->addStretch(1);

  auto* panel = new DoubleClickPanel;
  panel->setObjectName(QStringLiteral("PanelUserLib"));
  panel->setFrameShape(QFrame::NoFrame);
  panel->setFixedSize(10, 10);
  // Needed for the palette's Window colour to be painted; otherwise the parent's background would
  // show and the panel could not be seen.
  panel->setAutoFillBackground(true);
  QPalette colour = panel->palette();
  colour.setColor(QPalette::Window, QColor(192, 208, 224));
  panel->setPalette(colour);
  PanelUserLib = panel;
  page->addWidget(PanelUserLib, 0, Qt::AlignLeft | Qt::AlignBottom);
}

QWidget* UserPage::BuildProgramAndLibraryTest() {
  // The library test lies over the power-up program button and hides it
  // while shown; both share one cell.
  auto* stack = new QWidget;
  // The fixed height keeps the page from shifting when the library test is shown or hidden.
  stack->setFixedHeight(kLibraryRowHeight);
  auto* cell = new QGridLayout(stack);
  cell->setContentsMargins(0, 0, 0, 0);
  BtnUserStatic = Button("BtnUserStatic", QT_TR_NOOP("生成和下载静态命令（保存在内部存储器中，上电后立即执行）"));
  cell->addWidget(BtnUserStatic, 0, 0, Qt::AlignVCenter);
  GroupUserLib = new QGroupBox;
  GroupUserLib->setObjectName(QStringLiteral("GroupUserLib"));
  auto* library = new QHBoxLayout(GroupUserLib);
  library->setContentsMargins(6, 4, 6, 4);
  ComboUserLibColor = List("ComboUserLibColor", shown::Items(overlay::ColorModeCaptions), 2);
  // A function that calls tr when run, so the items follow the language. It is stored with the
  // list, which lives inside this page, so the captured page is there when it runs.
  ComboUserLibFont = List("ComboUserLibFont", [this] { return QStringList{tr("16点阵"), tr("24点阵")}; }, 0);
  // The codes read the same in every language, so a finished list is enough.
  ComboUserLibBlock = List("ComboUserLibBlock", AreaCodes(), 0);
  BtnUserLibTest = Button("BtnUserLibTest", QT_TR_NOOP("字库测试"));
  library->addWidget(Label(QT_TR_NOOP("颜色：")));
  library->addWidget(ComboUserLibColor);
  library->addWidget(Label(QT_TR_NOOP("字库：")));
  library->addWidget(ComboUserLibFont);
  library->addWidget(Label(QT_TR_NOOP("区码：")));
  library->addWidget(ComboUserLibBlock);
  library->addStretch(1);
  library->addWidget(BtnUserLibTest);
  // Goes into the same cell as BtnUserStatic. Being added later, it lies on top.
  cell->addWidget(GroupUserLib, 0, 0);
  // Without a filled background the button underneath would show through the group.
  GroupUserLib->setAutoFillBackground(true);
  GroupUserLib->hide();
  return stack;
}

QWidget* UserPage::BuildBannerGroup() {
  auto* group = Group(QT_TR_NOOP("广告条"));
  auto* box = new QVBoxLayout(group);
  box->setSpacing(4);

  ListAdText = new QTreeWidget;
  ListAdText->setObjectName(QStringLiteral("ListAdText"));
  ListAdText->setColumnCount(1);
  shown::KeepHeader(ListAdText, [this] { return QStringList{tr("段落文本")}; });
  ListAdText->setHeaderHidden(true);
  ListAdText->setRootIsDecorated(false);
  ListAdText->setSelectionBehavior(QAbstractItemView::SelectRows);
  // With CurrentChanged a row opens for editing as soon as it becomes the current one; the other
  // triggers open it again while it stays current.
  ListAdText->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // setItemDelegate does not take ownership, so the delegate gets the list as its parent.
  ListAdText->setItemDelegate(new GbkItemDelegate(ListAdText));
  // Paragraphs count from 1 for their start texts, while the rows of the list count from 0:
  // BannerStartText(1) fills row 0.
  for (int row = 1; row <= kParagraphCount; ++row) {
    auto* item = new QTreeWidgetItem({overlay::BannerStartText(row)});
    // Tree items are not editable by default, and the edit triggers do nothing without this flag.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    ListAdText->addTopLevelItem(item);
  }
  ListAdText->setFixedHeight(128);
  box->addWidget(ListAdText);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(3);
  // Only the first two magnifications are offered. They are cut from the front of the list, so
  // their indexes mean the same as in the full one.
  ComboAdSize =
      AddList(grid, 0, 0, "ComboAdSize", QT_TR_NOOP("字体大小："), [] { return overlay::MagnificationCaptions().mid(0, 2); }, 1);
  ComboAdFont = AddList(grid, 0, 1, "ComboAdFont", QT_TR_NOOP("字库选择："), shown::Items(overlay::FontMatrixCaptions), 0);
  ComboAdColor = AddList(grid, 1, 0, "ComboAdColor", QT_TR_NOOP("显示颜色："), shown::Items(overlay::ColorModeCaptions), 4);
  ComboAdSpace = AddList(grid, 1, 1, "ComboAdSpace", QT_TR_NOOP("字符间距："), [this] { return items::Numbers(0, 15, tr("像素")); }, 0);
  EditAdLeft = AddEdit(grid, 2, 0, "EditAdLeft", QT_TR_NOOP("左边界坐标："), QStringLiteral("10"), 3);
  EditAdRight = AddEdit(grid, 2, 1, "EditAdRight", QT_TR_NOOP("右边界坐标："), QStringLiteral("566"), 3);
  EditAdBottom = AddEdit(grid, 3, 0, "EditAdBottom", QT_TR_NOOP("与底部间隔："), QStringLiteral("10"), 3,
                         QT_TR_NOOP("最大50像素"));
  ComboAdSpeed = AddList(grid, 3, 1, "ComboAdSpeed", QT_TR_NOOP("滚动频率："), shown::Items(items::Speeds), 1);
  ComboAdStep = AddList(grid, 4, 0, "ComboAdStep", QT_TR_NOOP("步进距离："), [this] { return items::Numbers(1, 8, tr("像素")); }, 3);
  ComboAdItem = AddList(grid, 4, 1, "ComboAdItem", QT_TR_NOOP("段落数："), items::Numbers(1, kParagraphCount), 14);
  CheckAdAlign = Check("CheckAdAlign", QT_TR_NOOP("文本自动对齐"), false);
  CheckAdEnable = Check("CheckAdEnable", QT_TR_NOOP("使能信息区"), true);
  CheckAdCtrl = Check("CheckAdCtrl", QT_TR_NOOP("不下载文本段"), false);
  BtnAdCmd = Button("BtnAdCmd", QT_TR_NOOP("广告条叠加"));
  grid->addWidget(CheckAdAlign, 0, 4);
  grid->addWidget(CheckAdEnable, 1, 4);
  grid->addWidget(CheckAdCtrl, 2, 4);
  // Spans rows 3 and 4 below the three check boxes, so the button lines up with the bottom of the
  // grid.
  grid->addWidget(BtnAdCmd, 3, 4, 2, 1, Qt::AlignBottom);
  for (QLineEdit* edit : {EditAdLeft, EditAdRight, EditAdBottom}) edit->setMaximumWidth(60);
  box->addLayout(grid);
  return group;
}

QWidget* UserPage::BuildDemoGroup() {
  auto* group = Group(QT_TR_NOOP("演示"));
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(3);
  BtnUserFont = Button("BtnUserFont", QT_TR_NOOP("19/22/24/28/32/36/40点阵汉字演示（以图形方式叠加）"));
  grid->addWidget(BtnUserFont, 0, 0, 1, 4, Qt::AlignLeft);
  ComboUserFontColor = List("ComboUserFontColor", shown::Items(overlay::ColorModeCaptions), 0);
  CheckUserFontClear = Check("CheckUserFontClear", QT_TR_NOOP("先清除屏幕"), true);
  CheckUserFontSize = Check("CheckUserFontSize", QT_TR_NOOP("放大两倍"), false);
  grid->addWidget(Label(QT_TR_NOOP("图形叠加字符显示颜色：")), 1, 0, Qt::AlignRight);
  grid->addWidget(ComboUserFontColor, 1, 1);
  grid->addWidget(CheckUserFontClear, 1, 2);
  grid->addWidget(CheckUserFontSize, 1, 3);

  BtnUserImage = Button("BtnUserImage", QT_TR_NOOP("DMA画大图"));
  ComboUserImageColor = List("ComboUserImageColor", shown::Items(items::TwoColours), 0);
  CheckUserImageClear = Check("CheckUserImageClear", QT_TR_NOOP("先清除屏幕"), true);
  grid->addWidget(Label(QT_TR_NOOP("DMA全屏图形显示颜色：")), 2, 0, Qt::AlignRight);
  grid->addWidget(ComboUserImageColor, 2, 1);
  grid->addWidget(CheckUserImageClear, 2, 2);
  grid->addWidget(BtnUserImage, 2, 3);
  grid->addWidget(Label(QT_TR_NOOP("注：大图形为宽高410*280分辨率的单色bmp位图")), 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);

  // Holds the full-screen picture while it is sent; never shown.
  ScreenImage = new QLabel(group);
  ScreenImage->setObjectName(QStringLiteral("ScreenImage"));
  ScreenImage->setPixmap(QPixmap::fromImage(BlankPreview(demo::kScreenPictureWidth, 280)));
  ScreenImage->hide();
  return group;
}

// Takes a snapshot of the banner controls for SendBanner. Lists go as item indexes and the edits
// as typed text, without any check here.
overlay::BannerFields UserPage::BannerFields() const {
  overlay::BannerFields fields;
  // Reads all paragraphs, whatever count is selected. Build made one row for each k, so
  // topLevelItem does not return null.
  for (int k = 0; k < kParagraphCount; ++k) fields.paragraphs[k] = ListAdText->topLevelItem(k)->text(0);
  fields.size = ComboAdSize->currentIndex();
  fields.font = ComboAdFont->currentIndex();
  fields.colour = ComboAdColor->currentIndex();
  fields.spacing = ComboAdSpace->currentIndex();
  fields.left = EditAdLeft->text();
  fields.right = EditAdRight->text();
  fields.bottom = EditAdBottom->text();
  fields.speed = ComboAdSpeed->currentIndex();
  fields.step = ComboAdStep->currentIndex();
  // The list starts at 1, so its index is one less than the count: index 14 stands for 15
  // paragraphs.
  fields.paragraphCount = ComboAdItem->currentIndex() + 1;
  fields.align = CheckAdAlign->isChecked();
  fields.enabled = CheckAdEnable->isChecked();
  fields.controlOnly = CheckAdCtrl->isChecked();
  return fields;
}

void UserPage::BtnAdCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendBanner(bench, BannerFields());
}

void UserPage::BtnUserFontClick() {
  command::Bench bench = context_.MakeBench();
  // The clearing function is handed over together with the check box's state and is not called
  // here.
  demo::RunGlyphDemo(bench,
                     {ComboUserFontColor->currentIndex(), CheckUserFontClear->isChecked(),
                      CheckUserFontSize->isChecked()},
                     links_.clearWholeScreen);
}

// Works in steps that can each end it: choosing a file, loading it, then sending. A cancelled
// dialog or a picture that does not load returns before ScreenImage is touched, so it keeps its
// earlier picture.
void UserPage::BtnUserImageClick() {
  command::Bench bench = context_.MakeBench();
  const QString path = bench.desktop.OpenFileDialog(tr("打开全屏位图文件"), command::FileKind::Bitmap);
  if (path.isEmpty()) return;
  const std::optional<QImage> picture = demo::LoadScreenPicture(bench, path);
  if (!picture) return;
  ScreenImage->setPixmap(QPixmap::fromImage(*picture));
  ScreenImage->resize(picture->size());
  demo::SendScreenPicture(bench, *picture, {ComboUserImageColor->currentIndex(), CheckUserImageClear->isChecked()},
                          links_.clearWholeScreen);
}

void UserPage::BtnUserLibTestClick() {
  command::Bench bench = context_.MakeBench();
  // The area goes as its text, such as "0x81", while colour and font go as indexes.
  const demo::LibraryTestFields fields{ComboUserLibColor->currentIndex(), ComboUserLibFont->currentIndex(),
                                       ComboUserLibBlock->currentText()};
  // Each test that got through moves on to the next area, so clicks walk the
  // whole code space.
  if (demo::RunLibraryTest(bench, fields, links_.clearWholeScreen))
    ComboUserLibBlock->setCurrentIndex((ComboUserLibBlock->currentIndex() + 1) % ComboUserLibBlock->count());
}

void UserPage::BtnUserStaticClick() {
  command::Bench bench = context_.MakeBench();
  const QString path = bench.desktop.OpenFileDialog(tr("打开静态命令文件"), command::FileKind::Text);
  if (path.isEmpty()) return;
  // The program is generated before the question below, so declining skips only the download.
  const auto program = memory::GenerateStaticProgram(bench, {context_.AppDirectory(), path});
  // The question is not asked when generation gave nothing, because the first test already ends
  // the condition.
  if (!program || !bench.desktop.AskOkCancel(tr("已生成静态命令文件，是否立即下载？"))) return;
  if (memory::DownloadStaticProgram(bench, *program).bringToFront) bench.desktop.BringToFront();
}

// isHidden tells whether the group itself was hidden, whereas isVisible would also be false while
// the whole page is out of sight. Showing the group covers the program button; hiding it uncovers
// the button again.
void UserPage::PanelUserLibDblClick() { GroupUserLib->setVisible(GroupUserLib->isHidden()); }

}  // namespace osd::app
