#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>

namespace osd::app {

// The window's fixed texts, colours and font. The texts are source texts of
// the window (context MainWindow), shown translated.
namespace style {

inline constexpr char kCaption[] = QT_TRANSLATE_NOOP("osd::app::MainWindow", "Lumetra(m)字符叠加芯片管理软件");
// The caption while COM1 is the simulator started with the tool.
inline constexpr char kSimulatorCaption[] =
    QT_TRANSLATE_NOOP("osd::app::MainWindow", "Lumetra(m)字符叠加芯片管理软件 - 模拟器");
inline constexpr char kTaskbarTitle[] = QT_TRANSLATE_NOOP("osd::app::MainWindow", "管理软件");
inline constexpr char kWelcome[] = QT_TRANSLATE_NOOP("osd::app::MainWindow", "欢迎使用Lumetrax系列字符叠加芯片，请先执行“搜索”");
inline constexpr char kVersion[] = QT_TRANSLATE_NOOP("osd::app::MainWindow", "版本：V2.00");
inline const QString kWebAddress = QStringLiteral("osdbench.example");
inline const QColor kBackground{208, 224, 240};

// 16-pixel Song face; the Noto faces stand in where SimSun is not installed.
QFont WindowFont();

// The shared open-file dialog's filters, one for each FileKind in its order.
QStringList OpenDialogFilters();

}  // namespace style

}  // namespace osd::app
