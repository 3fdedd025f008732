// Every control the handlers read is found by its name and starts as the
// window promises: value, list items, limit, enabled and shown state.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <QTest>

#include "WindowFixture.h"
#include "app/ControlPage.h"
#include "app/GbkLimitValidator.h"
#include "app/ImagePage.h"
#include "app/OverlayPages.h"
#include "app/PageContext.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {

// Differs from the -1 that CountOf gives a control without items, the -1 that means an unlimited
// edit, and the -3 from LimitOf, so a wrong kind of control fails instead of being skipped.
constexpr int kUnchecked = -2;  // field not checked for this control
const char* const kOn = "checked";
const char* const kOff = "unchecked";

// One row of the table. Rows are filled in by position, so a row that changes a late field spells
// out the earlier ones: EditVersion writes kUnchecked, {}, {}, kUnchecked just to reach enabled =
// false.
struct Expect {
  const char* name;
  QString value;
  // When set it must be at least 1, because the items at 0 and count - 1 are then read. first and
  // last are compared only together with it.
  int count = kUnchecked;
  QString first = {};
  QString last = {};
  int limit = kUnchecked;  // GBK bytes; -1 unlimited
  bool enabled = true;
  bool shown = true;
};

// Turns a control's state into one string by trying each widget type in turn. A check box gives
// its state, not its caption. A type that is not listed gives an empty string, which would match a
// row that expects "".
QString ValueOf(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QCheckBox*>(w)) return QLatin1String(b->isChecked() ? kOn : kOff);
  if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
  if (auto* s = qobject_cast<QScrollBar*>(w)) return QString::number(s->value());
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  // A tree without a current item gives an empty string, and Qt treats a null and an empty QString
  // as equal, so the rows for the two lists expect "".
  if (auto* t = qobject_cast<QTreeWidget*>(w)) return t->currentItem() ? t->currentItem()->text(0) : QString();
  return {};
}

// Only lists have a count. The -1 for other widgets can't equal a real count, so a row that gives
// a count to the wrong kind of control fails.
int CountOf(QWidget* w) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->count();
  if (auto* t = qobject_cast<QTreeWidget*>(w)) return t->topLevelItemCount();
  return -1;
}

// The index must be in range: topLevelItem returns null beyond the end and is dereferenced here.
// The caller makes sure of that by asserting the count first.
QString ItemOf(QWidget* w, int index) {
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->itemText(index);
  if (auto* t = qobject_cast<QTreeWidget*>(w)) return t->topLevelItem(index)->text(0);
  return {};
}

// Reads the byte limit from the edit's validator. A control that is no line edit, or has no
// GbkLimitValidator, gives -3, so it can't pass for an unlimited edit (-1). ComboDateTimeFormat
// expects a limit of 10 and therefore has to be a QLineEdit, whatever its name says.
int LimitOf(QWidget* w) {
  auto* edit = qobject_cast<QLineEdit*>(w);
  auto* validator = edit ? dynamic_cast<const GbkLimitValidator*>(edit->validator()) : nullptr;
  return validator ? validator->byteLimit() : -3;
}

// The first and last entries of the eight-colour lists. The two-colour lists begin with the same
// first entry but end with the background colour, so those rows write out their last item.
const QString kColour0 = QStringLiteral("前景色");
const QString kColour7 = QStringLiteral("无背景色仅前景边");

// Built on the first call and shared by the tests after that. A row checks the name, value,
// enabled and shown state in every case, and the count with its end items and the limit only where
// they are given. To add a control, add a row with the object name the window gives it.
const std::vector<Expect>& Table() {
  static const std::vector<Expect> table = {
      // System control, parameters.
      {"UartPort", "COM1", 16, "COM1", "COM16"},
      {"UartBaud", "9600", 8, "9600", "460800"},
      {"ComboType", "无外部存储器", 8, "无外部存储器", "外部16M字节", kUnchecked, false},
      {"EditVersion", "未知版本", kUnchecked, {}, {}, kUnchecked, false},
      {"BtnSearchCmd", "搜索设备…"},
      {"BtnFlashCmd", "外部字库下载"},
      {"BtnEepromCmd", "内部字库下载"},
      {"BtnVersion", "读芯片版本号"},
      {"LabelCmd", "控制：", kUnchecked, {}, {}, kUnchecked, true, false},
      {"ComboCmd", "通信测试", 1, "通信测试", "通信测试", kUnchecked, true, false},
      {"BtnControlCmd", "发送控制命令", kUnchecked, {}, {}, kUnchecked, true, false},
      {"GroupControl", " 系统控制 "},
      {"GroupConfig", " 参数设置 "},
      {"EditRowOffsetIn", "8", kUnchecked, {}, {}, 2},
      {"EditColumnOffsetIn", "8", kUnchecked, {}, {}, 2},
      {"EditRowOffsetEx", "8", kUnchecked, {}, {}, 2},
      {"EditColumnOffsetEx", "8", kUnchecked, {}, {}, 2},
      {"CheckEnable", kOn},
      {"CheckResp", kOn},
      {"BtnConfigPal", "PAL缺省"},
      {"BtnConfigNtsc", "NTSC缺省"},
      {"BtnConfigCmd", "参数设置"},
      {"BtnSetTimeCmd", "时间设置命令(取计算机当前时间)"},
      {"StatusLine", "欢迎使用Lumetrax系列字符叠加芯片，请先执行“搜索”"},
      {"StatusVersion", "版本：V2.00"},
      {"StatusWeb", "osdbench.example"},
      // Information areas (the window's own defaults).
      {"CheckBlockEnable", kOn},
      {"CheckBlockEnter1", kOn},
      {"CheckBlockAlign1", kOff},
      {"ComboBlockSize1", "两倍放大", 4, "不放大", "四倍放大"},
      {"ComboBlockFont1", "16点阵字库", 2, "16点阵字库", "24点阵字库"},
      {"ComboBlockColor1", kColour0, 8, kColour0, kColour7},
      {"CheckBlockEnter2", kOn},
      {"CheckBlockAlign2", kOff},
      {"ComboBlockSize2", "两倍放大", 4, "不放大", "四倍放大"},
      {"ComboBlockFont2", "16点阵字库", 2, "16点阵字库", "24点阵字库"},
      {"ComboBlockColor2", "背景色", 8, kColour0, kColour7},
      {"ScrollBlockRow", "2"},
      {"ScrollBlockColumn", "2"},
      {"LabelBlockRow", "2"},
      {"LabelBlockColumn", "2"},
      {"EditBlockLeft", "422", kUnchecked, {}, {}, 3},
      {"EditBlockTop", "10", kUnchecked, {}, {}, 3},
      {"EditBlockRight", "566", kUnchecked, {}, {}, 3},
      {"EditBlockBottom", "44", kUnchecked, {}, {}, 3},
      {"ComboDateTimeSelect", "设置日期", 2, "设置日期", "设置时间"},
      {"ComboDateTimeFormat", "xx/xx/xx", kUnchecked, {}, {}, 10},
      {"ComboSwitchSelect", "输入1", 5, "输入1", "输出2"},
      {"ComboSwitchInit", "低电平", 2, "低电平", "高电平"},
      {"EditSwitchLowString", "输入1低电平", kUnchecked, {}, {}, 20},
      {"EditSwitchHighString", "输入1高电平", kUnchecked, {}, {}, 20},
      {"ComboInfoSelect", "AD通道1", 2, "AD通道1", "AD通道2"},
      {"ComboInfoDot", "0位", 8, "0位", "7位"},
      {"ComboInfoRefresh", "缺省2秒", 256, "缺省2秒", "255秒"},
      {"EditInfoAlert", "0", kUnchecked, {}, {}, 4},
      {"EditInfoScale", "1000", kUnchecked, {}, {}, 5},
      {"EditInfoInit", "0", kUnchecked, {}, {}, 5},
      {"EditInfoString", "AD通道1数值：************", kUnchecked, {}, {}, 42},
      {"ComboTextSelect", "文本区1", 2, "文本区1", "文本区2"},
      {"EditTextRepeat", "3", kUnchecked, {}, {}, 3},
      {"EditTextTime", "5", kUnchecked, {}, {}, 3},
      {"EditTextAddress", "001FE000", kUnchecked, {}, {}, kUnchecked, false},
      {"EditTextFile", ""},
      {"BtnBlockCmd", "设置信息区"},
      // Strings.
      {"EditString", "", kUnchecked, {}, {}, 244},
      {"EditStringLeft", "10", kUnchecked, {}, {}, 3},
      {"EditStringTop", "10", kUnchecked, {}, {}, 3},
      {"EditStringRight", "566", kUnchecked, {}, {}, 3},
      {"EditStringBottom", "502", kUnchecked, {}, {}, 3},
      {"ComboStringSize", "两倍放大", 4, "不放大", "四倍放大"},
      {"ComboStringFont", "16点阵字库", 2, "16点阵字库", "24点阵字库"},
      {"ComboStringColor", kColour0, 8, kColour0, kColour7},
      {"CheckStringEnter", kOn},
      {"CheckStringAlign", kOn},
      {"ScrollStringColumn", "2"},
      {"ScrollStringRow", "2"},
      {"LabelStringColumn", "2"},
      {"LabelStringRow", "2"},
      {"BtnStringCmd", "字符串叠加"},
      // Pictures, cursor, circles, animation.
      {"ComboImageSelect", "图片01", 4, "图片01", "图片04"},
      {"ComboImageColor", kColour0, 8, kColour0, kColour7},
      {"EditImageLeft", "10", kUnchecked, {}, {}, 3},
      {"EditImageTop", "10", kUnchecked, {}, {}, 3},
      {"EditImageWidth", "40", kUnchecked, {}, {}, kUnchecked, false},
      {"EditImageHeight", "40", kUnchecked, {}, {}, kUnchecked, false},
      {"CheckImageSize", kOff},
      {"CheckCursorEnable", kOn},
      {"CheckCursorImage", kOn},
      {"BtnImageCmd", "图象叠加"},
      {"BtnCursorCmd", "光标叠加"},
      {"EditCircleLeft", "10", kUnchecked, {}, {}, 3},
      {"EditCircleTop", "10", kUnchecked, {}, {}, 3},
      {"ComboCircleRadius", "10", 251, "5", "255"},
      {"ComboCircleMode", "绘制圆形", 4, "删除圆形", "填充圆内"},
      {"ComboCircleWidth", "1像素", 4, "1像素", "4像素"},
      {"ComboCircleColor", kColour0, 2, kColour0, "背景色"},
      {"BtnCircleCmd", "圆形叠加"},
      {"ListAviImage", "", 7, "\\\\动画\\\\1.bmp", "\\\\动画\\\\7.bmp"},
      {"ComboFrameColor", kColour7, 8, kColour0, kColour7, kUnchecked, false},
      {"EditAviWidth", "0"},
      {"EditAviHeight", "0"},
      {"EditAviLeft", "10", kUnchecked, {}, {}, 3},
      {"EditAviTop", "10", kUnchecked, {}, {}, 3},
      {"ComboAviSpeed", "较快", 8, "最快", "最慢"},
      {"ComboAviFrame", "7", 7, "1", "7"},
      {"CheckAviSize", kOff},
      {"CheckAviEnable", kOn},
      {"CheckAviCtrl", kOff},
      {"BtnAviCmd", "动画叠加"},
      // Areas, lines, display memory.
      {"EditClearLeft", "0", kUnchecked, {}, {}, 3},
      {"EditClearTop", "0", kUnchecked, {}, {}, 3},
      {"EditClearRight", "575", kUnchecked, {}, {}, 3},
      {"EditClearBottom", "511", kUnchecked, {}, {}, 3},
      {"CheckClearFront", kOn},
      {"CheckClearBack", kOn},
      {"CheckFillFront", kOff},
      {"CheckFillBack", kOff},
      {"BtnClearSet", "设置清除"},
      {"BtnFillSet", "设置填充"},
      {"BtnScreenSet", "设置全屏"},
      {"BtnClearCmd", "区域控制"},
      {"EditLineLeft", "10", kUnchecked, {}, {}, 3},
      {"EditLineTop", "10", kUnchecked, {}, {}, 3},
      {"EditLineLength", "100", kUnchecked, {}, {}, 3},
      {"ComboLineWidth", " 2个像素", 63, " 1个像素", "63个像素"},
      {"ComboLineMode", "水平线条", 2, "水平线条", "垂直线条"},
      {"ComboLineColor", kColour0, 2, kColour0, "背景色"},
      {"BtnLineCmd", "直线绘制"},
      {"EditDmaAddr", "0", kUnchecked, {}, {}, 5},
      {"EditDmaData", "FF00", kUnchecked, {}, {}, 498},
      {"ComboDmaMode", "直接覆盖", 4, "直接覆盖", "\"或\"运算"},
      {"ComboDmaColor", kColour0, 2, kColour0, "背景色"},
      {"ComboDmaContinue", "1", 72, "1", "72"},
      {"ComboDmaBreak", "0", 73, "0", "72"},
      {"BtnDmaCmd", "DMA访问"},
      // Banner, demonstrations, power-up program, library test.
      {"ListAdText", "", 15, "第01段文本，最多支持15段，每段长度为1-252字节", "第15段文本"},
      {"ComboAdSize", "两倍放大", 2, "不放大", "两倍放大"},
      {"ComboAdFont", "16点阵字库", 2, "16点阵字库", "24点阵字库"},
      {"ComboAdColor", "前景色加背景底", 8, kColour0, kColour7},
      {"ComboAdSpace", "0像素", 16, "0像素", "15像素"},
      {"EditAdLeft", "10", kUnchecked, {}, {}, 3},
      {"EditAdRight", "566", kUnchecked, {}, {}, 3},
      {"EditAdBottom", "10", kUnchecked, {}, {}, 3},
      {"ComboAdSpeed", "快速", 8, "最快", "最慢"},
      {"ComboAdStep", "4像素", 8, "1像素", "8像素"},
      {"ComboAdItem", "15", 15, "1", "15"},
      {"CheckAdAlign", kOff},
      {"CheckAdEnable", kOn},
      {"CheckAdCtrl", kOff},
      {"BtnAdCmd", "广告条叠加"},
      {"BtnUserFont", "19/22/24/28/32/36/40点阵汉字演示（以图形方式叠加）"},
      {"ComboUserFontColor", kColour0, 8, kColour0, kColour7},
      {"CheckUserFontClear", kOn},
      {"CheckUserFontSize", kOff},
      {"BtnUserImage", "DMA画大图"},
      {"ComboUserImageColor", kColour0, 2, kColour0, "背景色"},
      {"CheckUserImageClear", kOn},
      {"BtnUserStatic", "生成和下载静态命令（保存在内部存储器中，上电后立即执行）"},
      {"GroupUserLib", "", kUnchecked, {}, {}, kUnchecked, true, false},
      {"ComboUserLibColor", "前景色加背景边", 8, kColour0, kColour7},
      {"ComboUserLibFont", "16点阵", 2, "16点阵", "24点阵"},
      {"ComboUserLibBlock", "0x81", 126, "0x81", "0xFE"},
      {"BtnUserLibTest", "字库测试"},
  };
  return table;
}

// Compares one window with the whole table. A missing or doubled name, or a wrong item count, ends
// the walk at that row because ASSERT returns from this function; the other mismatches are
// reported and the walk goes on.
void ExpectEveryControlAsPromised(const QWidget& window) {
  for (const Expect& e : Table()) {
    // Puts the control's name into each failure message of this pass, since the comparisons below
    // don't mention it.
    SCOPED_TRACE(e.name);
    const QList<QWidget*> found = window.findChildren<QWidget*>(QLatin1String(e.name));
    // findChild would silently settle for one of two controls with the same name, so the full list
    // is fetched and counted. The assertion also keeps first() from being called on an empty list.
    ASSERT_EQ(found.size(), 1) << "one control named " << e.name;
    QWidget* w = found.first();
    EXPECT_EQ(ValueOf(w), e.value);
    if (e.count != kUnchecked) {
      // Must stop here on a mismatch, as the next lines index by the expected count. For UartPort,
      // 16 items means item 0 is COM1 and item 15 is COM16.
      ASSERT_EQ(CountOf(w), e.count);
      EXPECT_EQ(ItemOf(w, 0), e.first);
      EXPECT_EQ(ItemOf(w, e.count - 1), e.last);
    }
    if (e.limit != kUnchecked) {
      EXPECT_EQ(LimitOf(w), e.limit);
    }
    EXPECT_EQ(w->isEnabled(), e.enabled);
    // isHidden rather than isVisible: a control on a tab that is not current, or in a window not
    // yet shown, is not visible although nobody hid it. Only controls hidden on their own account,
    // such as ComboCmd, count as not shown.
    EXPECT_EQ(!w->isHidden(), e.shown);
  }
}

// Notes which overlay pages exist when the window is first painted.
struct FirstPaintWatch : QObject {
  // Names in the order of the two loops below, pages first and then controls of the sub-pages, so
  // that the test can compare the joined string exactly.
  QStringList pagesAtFirstPaint;
  bool painted = false;
  bool startupFinishedAtFirstPaint = false;
  // Runs before the window handles the event itself, so it sees the state the first paint starts
  // from. It returns false to let the event carry on to the window.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Later paints are ignored; by then the other pages may exist and would spoil the record.
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      // The cast holds only because the filter is installed on a MainWindow and nothing else.
      // Don't install it on another kind of object.
      startupFinishedAtFirstPaint = static_cast<MainWindow*>(watched)->StartupFinished();
      for (const char* page : {"TabBlock", "TabString", "TabImage", "TabControl", "TabUser"})
        if (watched->findChild<QWidget*>(QLatin1String(page))) pagesAtFirstPaint << QLatin1String(page);
      // The first page's sub-pages that show no tab come later too.
      for (const char* control : {"EditSwitchLowString", "EditInfoString", "EditTextFile"})
        if (watched->findChild<QWidget*>(QLatin1String(control))) pagesAtFirstPaint << QLatin1String(control);
    }
    return false;
  }
};

// A window started as a user's is: shown, then served by the event loop.
struct ShownWindow {
  // The members' order matters: the window is given the folder's path and pointers to the link and
  // the desktop, so it is declared last, which makes it the last to be built and the first to be
  // destroyed.
  QTemporaryDir folder;
  ScriptedLink link;
  ScriptedDesktop desktop;
  MainWindow window{{AppDirectoryFrom(folder.path()), &link, [] { return QStringList(); }, &desktop}};
};

}  // namespace

// The table has rows for controls of all five pages, so this passes only if the fixture hands over
// a window with its pages already built.
TEST(ControlTable, EveryControlStartsAsPromised) {
  WindowFixture f;
  ExpectEveryControlAsPromised(*f.window);
}

// Follows the start-up in two waits: up to the first paint, whose state the filter records, and
// then until the pages are complete, when the whole table has to hold just as it does for the
// fixture's window.
TEST(ControlTable, TheFirstPaintShowsTheFirstPageAloneAndTheRestAreBuiltBeforeTheWindowIsIdle) {
  ShownWindow w;
  FirstPaintWatch watch;
  // Installed before show(), so that no paint can go by unrecorded.
  w.window.installEventFilter(&watch);
  w.window.show();
  // qWaitFor runs the event loop until the condition holds or its time is up. It may serve further
  // events after the paint, which does no harm because the expectations below read the filter's
  // record, not the window.
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.painted; }));
  EXPECT_EQ(watch.pagesAtFirstPaint.join(' ').toStdString(), "TabBlock");
  EXPECT_FALSE(watch.startupFinishedAtFirstPaint);  // the checks come after it

  ASSERT_TRUE(QTest::qWaitFor([&] { return w.window.Pages().AllBuilt(); }));
  // One more round of events, so that work still queued when the last page was built is done
  // before the controls and the preview are read.
  QCoreApplication::processEvents();
  ExpectEveryControlAsPromised(w.window);
  // The same 40 by 40 that the table expects in EditImageWidth and EditImageHeight.
  EXPECT_EQ(w.window.findChild<ImagePage*>("TabImage")->PreviewBitmap().size(), QSize(40, 40));
}

TEST(ControlTable, InputBeforeThePagesAreBuiltBuildsThemFirst) {
  ShownWindow w;
  w.window.show();  // no event served yet: not painted
  EXPECT_FALSE(w.window.Pages().AllBuilt());
  // The key goes straight to the window and no wait follows it, so the pages have to be complete
  // by the time the call returns.
  QTest::keyClick(&w.window, Qt::Key_Tab);
  EXPECT_TRUE(w.window.Pages().AllBuilt());
  // Asking for a page builds it too.
  ShownWindow asked;
  EXPECT_EQ(asked.window.findChild<QWidget*>("EditDmaAddr"), nullptr);
  // This call is what builds the page, so it has to stay between the two lookups: EditDmaAddr is
  // absent before it and present after it.
  EXPECT_EQ(asked.window.Pages().Control().objectName(), QStringLiteral("TabControl"));
  EXPECT_NE(asked.window.findChild<QWidget*>("EditDmaAddr"), nullptr);
  // The picture page asked for before the start-up checks gets its preview
  // from them.
  EXPECT_TRUE(asked.window.Pages().Image().PreviewBitmap().isNull());
  // Called directly because this window is never shown and no event loop runs for it. The preview
  // is null before the call and 40 by 40 after it.
  asked.window.FinishStartup();
  EXPECT_EQ(asked.window.Pages().Image().PreviewBitmap().size(), QSize(40, 40));
}

TEST(ControlTable, WindowAndRegions) {
  WindowFixture f;
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Lumetra(m)字符叠加芯片管理软件"));
  EXPECT_EQ(f.window->size(), QSize(1000, 700));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize());
  EXPECT_EQ(f.window->palette().color(QPalette::Window), QColor(208, 224, 240));
  EXPECT_EQ(f.window->font().pixelSize(), 16);
  EXPECT_TRUE(f.Find<QPushButton>("BtnSearchCmd")->font().bold());
  EXPECT_TRUE(f.Find<QPushButton>("BtnSearchCmd")->isDefault());

  // A single ampersand in a tab text marks a shortcut key, so a visible one is written twice, and
  // tabText returns it doubled.
  const QStringList pages = {"日期&&时间叠加", "字符串叠加", "图象&&光标叠加", "控制叠加", "其他应用&&演示"};
  const QStringList tabs = {"TabBlock", "TabString", "TabImage", "TabControl", "TabUser"};
  // Asserted before the loop, because widget(i) is null for a tab that doesn't exist.
  ASSERT_EQ(f.Find<QTabWidget>("PageOsd")->count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Find<QTabWidget>("PageOsd")->tabText(i), pages[i]);
    // Searches inside tab i only, which proves that the page sits under its own tab and not merely
    // somewhere in the window.
    EXPECT_NE(f.Find<QTabWidget>("PageOsd")->widget(i)->findChild<QWidget*>(tabs[i]), nullptr) << tabs[i].toStdString();
  }
  EXPECT_EQ(f.Find<QTabWidget>("PageOsd")->currentIndex(), 0);

  // Only the date and time sub-page shows its tab; the others stay in place.
  const QStringList blockTabs = {"日期时间", "开关信息", "数据信息", "文本信息"};
  ASSERT_EQ(f.Find<QTabWidget>("PageBlock")->count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.Find<QTabWidget>("PageBlock")->tabText(i), blockTabs[i]);
    // A hidden tab keeps its index and still counts, which is why the count above is 4 while only
    // tab 0 is visible.
    EXPECT_EQ(f.Find<QTabWidget>("PageBlock")->isTabVisible(i), i == 0);
  }
  // alignment() also carries the vertical flags, so they are masked off before comparing.
  EXPECT_EQ(f.Find<QLineEdit>("EditInfoScale")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// Opening the list is what refreshes the hints, kept as each item's tooltip. Item i is COM(i+1),
// so hint(2) belongs to COM3.
TEST(ControlTable, EachPortShowsTheDeviceItMapsToWhenTheListOpens) {
  WindowFixture f;
  auto* ports = f.Find<QComboBox>("UartPort");
  const auto open = [ports] {
    ports->showPopup();
    ports->hidePopup();
  };
  const auto hint = [ports](int i) { return ports->itemData(i, Qt::ToolTipRole).toString(); };
  EXPECT_EQ(f.systemListings, 0);  // start-up lists nothing

  // A link named after a port in the program's folder decides that port's device. /dev/null serves
  // as the target because it exists on any Linux machine.
  ASSERT_TRUE(QFile::link("/dev/null", f.folder.filePath("COM3")));
  open();
  // What the devices are depends on the machine; a link names where it leads.
  EXPECT_TRUE(hint(0).startsWith("/dev/ttyUSB0")) << hint(0).toStdString();
  EXPECT_TRUE(hint(1).startsWith("/dev/ttyS0")) << hint(1).toStdString();
  // The hint reads "link → target". The link is compared as a file, so another spelling of the
  // same path still matches; the target is compared as text.
  EXPECT_EQ(QFileInfo(hint(2).section(" → ", 0, 0)), QFileInfo(f.folder.filePath("COM3")));
  EXPECT_EQ(hint(2).section(" → ", 1), "/dev/null");
  // Two system devices serve COM1 and COM2 and the link serves COM3, which leaves COM4 with the
  // text for a port without a device.
  EXPECT_EQ(hint(3), "没有对应的串口设备");
  EXPECT_EQ(f.systemListings, 1);

  // An adapter plugged in while the program runs shows the next time.
  f.systemPorts.prepend("/dev/ttyACM0");
  open();
  EXPECT_TRUE(hint(0).startsWith("/dev/ttyACM0")) << hint(0).toStdString();
  EXPECT_TRUE(hint(1).startsWith("/dev/ttyUSB0")) << hint(1).toStdString();
  EXPECT_EQ(f.systemListings, 2);
}

TEST(ControlTable, BenchReadsPortAndRateFromTheWindow) {
  WindowFixture f;
  // Index 2 is the third port, COM3; index 6 is the last but one of the eight rates, 345600. Both
  // are set before the bench is made from them.
  f.Find<QComboBox>("UartPort")->setCurrentIndex(2);
  f.Find<QComboBox>("UartBaud")->setCurrentIndex(6);
  const Bench bench = f.window->Context().MakeBench();
  EXPECT_EQ(bench.portName, QStringLiteral("COM3"));
  EXPECT_EQ(bench.rate, 345600);
  // The window's own link, with the screen layout's chip preview listening.
  const uint8_t probe = 0x5A;
  ASSERT_TRUE(bench.port.OpenPort(bench.portName, bench.rate));
  EXPECT_EQ(bench.port.PortWrite(&probe, 1), 1);
  bench.port.ClosePort();
  // Exactly one entry, written as port@rate: making the bench has not opened the port by itself.
  EXPECT_EQ(f.link.opened, QStringList{QStringLiteral("COM3@345600")});
  EXPECT_EQ(f.link.written, std::vector<uint8_t>{0x5A});
}
