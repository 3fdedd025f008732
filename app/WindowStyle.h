#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

namespace osd::app {

// The window's fixed texts, colours and font.
namespace style {

inline const QString kCaption = QStringLiteral("Lumetra(m)字符叠加芯片管理软件");
// The caption while COM1 is the simulator started with the tool.
inline const QString kSimulatorCaption = QStringLiteral("Lumetra(m)字符叠加芯片管理软件 - 模拟器");
inline const QString kTaskbarTitle = QStringLiteral("管理软件");
inline const QString kWelcome = QStringLiteral("欢迎使用Lumetrax系列字符叠加芯片，请先执行“搜索”");
inline const QString kVersion = QStringLiteral("版本：V2.00");
inline const QString kWebAddress = QStringLiteral("osdbench.example");
inline const QColor kBackground{208, 224, 240};

// 16-pixel Song face; the Noto faces stand in where SimSun is not installed.
QFont WindowFont();

// The shared open-file dialog's filters, one for each FileKind in its order.
QStringList OpenDialogFilters();

}  // namespace style

}  // namespace osd::app
