/*
 * Turns the reasons a port could not be opened into text for the user, and describes ports for the
 * port list. Problem states what went wrong and Remedy what can be done; WhyPortFailed joins the
 * two for one port, while WhyPortsRefused collects them over several. PortHint stands apart and
 * works from the identity of a device instead of a failure.
 */
#include "command/PortMessages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace osd::command {

namespace {

using Reason = link::OpenFailure::Reason;

const QString kUdevRule = QStringLiteral("70-osdbench.rules");

QString UdevRuleRemedy() {
  return QCoreApplication::translate(
             "PortMessages",
             "本软件包的 udev 规则（%1）让登录到本机桌面的用户无需加入任何组即可使用常见的USB转串口适配器"
             "（装好规则后重新插入适配器）")
      .arg(kUdevRule);
}

// "ModemManager（进程 812）"; "进程 812" when its name cannot be read.
QString HolderText(const link::PortHolder& holder) {
  return holder.name.isEmpty()
             ? QCoreApplication::translate("PortMessages", "进程 %1").arg(holder.pid)
             : QCoreApplication::translate("PortMessages", "%1（进程 %2）").arg(holder.name).arg(holder.pid);
}

// What went wrong, in one line.
QString Problem(const QString& portName, const link::OpenFailure& failure) {
  // The device is added in brackets only when it tells more than the port name: COM3 on
  // /dev/ttyUSB0 shows both, /dev/ttyUSB0 on itself shows once.
  const bool named = failure.device.isEmpty() || failure.device == portName;
  //: A port's name and its device, e.g. "COM3（/dev/ttyUSB0）".
  const QString port =
      named ? portName : QCoreApplication::translate("PortMessages", "%1（%2）").arg(portName, failure.device);
  const link::PortHolder& holder = failure.holder;
  switch (failure.reason) {
    case Reason::None:
      return {};
    case Reason::NoSuchDevice:
      return QCoreApplication::translate("PortMessages", "找不到串口%1").arg(port);
    case Reason::InUse:
      // The cases go from least to most certain: no holder found, a guessed one, one known only by
      // its process number, then one with a name. The guess must be tested before the name, or it
      // would be stated as fact.
      if (!holder.Found()) return QCoreApplication::translate("PortMessages", "串口%1正被其他程序占用").arg(port);
      if (holder.guessed)
        return QCoreApplication::translate("PortMessages", "串口%1正被其他程序占用，可能是 %2")
            .arg(port, HolderText(holder));
      // Without a name the text ends in a number, so this wording has a blank before 占用 that the
      // named one, ending in a full-width bracket, does not.
      if (holder.name.isEmpty())
        return QCoreApplication::translate("PortMessages", "串口%1被进程 %2 占用").arg(port).arg(holder.pid);
      return QCoreApplication::translate("PortMessages", "串口%1被 %2占用").arg(port, HolderText(holder));
    case Reason::NoPermission:
      if (failure.group.isEmpty()) return QCoreApplication::translate("PortMessages", "没有权限打开串口%1").arg(port);
      return QCoreApplication::translate("PortMessages", "没有权限打开串口%1，设备属于 %2 组").arg(port, failure.group);
    case Reason::StaleMark:
      return QCoreApplication::translate("PortMessages", "串口%1带有一个已结束的程序留下的独占标记").arg(port);
    // Leaves the switch for the general message below, which adds the system's own error text when
    // there is an error number.
    case Reason::Other:
      break;
  }
  if (failure.systemError == 0) return QCoreApplication::translate("PortMessages", "无法打开串口%1").arg(port);
  // The two-argument arg fills both places in one pass, so a percent sign in the port name is not
  // taken for a placeholder.
  return QCoreApplication::translate("PortMessages", "无法打开串口%1：%2")
      .arg(port, qt_error_string(failure.systemError));
}

// What the user can do about it; empty when there is nothing to say.
QString Remedy(const link::OpenFailure& failure) {
  switch (failure.reason) {
    case Reason::NoSuchDevice:
      return QCoreApplication::translate("PortMessages", "设备不存在或未连接，请检查串口线或USB转串口适配器");
    case Reason::InUse:
      // ModemManager gets its own advice because it usually lets go by itself; for other holders,
      // and when none was found, the user is told to close the program. A guessed holder counts
      // here too.
      if (failure.holder.name == link::kModemManager)
        return QCoreApplication::translate(
                   "PortMessages",
                   "ModemManager 会探测新插入的串口设备，通常几十秒后放开；本软件包的 udev 规则（%1）让它不再碰常见的"
                   "USB转串口适配器（装好规则后重新插入适配器），也可以停止该服务（sudo systemctl stop ModemManager）")
            .arg(kUdevRule);
      return QCoreApplication::translate("PortMessages", "请关闭使用它的程序后再试");
    case Reason::NoPermission:
      if (failure.group.isEmpty())
        return QCoreApplication::translate("PortMessages", "请让管理员为当前用户开放该设备的读写权限；%1")
            .arg(UdevRuleRemedy());
      return QCoreApplication::translate("PortMessages",
                                         "请把当前用户加入该组（sudo usermod -aG %1 $USER），注销并重新登录后生效；%2")
          .arg(failure.group, UdevRuleRemedy());
    case Reason::StaleMark:
      return QCoreApplication::translate("PortMessages",
                                         "虚拟串口的另一端仍打开着，标记不会自行消失；请重启另一端的程序（如模拟器），"
                                         "或以 root 身份打开一次该串口以清除标记");
    case Reason::None:
    // An empty remedy is a normal result: WhyPortFailed then returns the problem alone, and
    // WhyPortsRefused adds no line for it.
    case Reason::Other:
      break;
  }
  return {};
}

}  // namespace

namespace msg {

QString PortFailed() {
  return QCoreApplication::translate("PortMessages", "通信失败：请检查串口是否存在或被其他程序占用");
}

QString WhyPortFailed(const QString& portName, const link::OpenFailure& failure) {
  const QString remedy = Remedy(failure);
  const QString problem = Problem(portName, failure);
  if (remedy.isEmpty()) return problem;
  //: The problem, then what the user can do about it.
  return QCoreApplication::translate("PortMessages", "%1：%2").arg(problem, remedy);
}

QString WhyPortsRefused(const std::vector<RefusedPort>& ports) {
  QStringList problems, remedies;
  for (const RefusedPort& port : ports) {
    problems << Problem(port.portName, port.failure);
    const QString remedy = Remedy(port.failure);
    // Remedies are compared as finished text, so two ports denied for the same group share one
    // line, while different groups give two lines because the group name is part of the text.
    if (!remedy.isEmpty() && !remedies.contains(remedy)) remedies << remedy;
  }
  // The heading comes first, then the problems in the order the ports were tried, then the
  // remedies in order of first appearance.
  return (QStringList{QCoreApplication::translate("PortMessages", "以下串口无法打开：")} + problems + remedies)
      .join(QLatin1Char('\n'));
}

}  // namespace msg

QString PortHint(const QString& path, const link::PortIdentity& identity) {
  if (path.isEmpty()) return QCoreApplication::translate("PortMessages", "没有对应的串口设备");
  const QFileInfo file(path);
  // A path without a device behind it is usually a dangling link; its target is then shown so the
  // user can see where it was meant to lead.
  if (identity.device.isEmpty()) {
    const QString target = file.isSymLink() ? QStringLiteral(" → ") + file.symLinkTarget() : QString();
    return QCoreApplication::translate("PortMessages", "%1（设备不存在）").arg(path + target);
  }
  // absoluteFilePath makes the path absolute without resolving links, so a link still differs from
  // its device and gets the arrow, while a direct device path is shown once.
  QStringList parts{file.absoluteFilePath() == identity.device ? path : path + QStringLiteral(" → ") + identity.device};
  // Empty details are left out, so no separator stands without text beside it.
  if (const QString summary = identity.Summary(); !summary.isEmpty()) parts << summary;
  if (!identity.byId.isEmpty()) parts << QStringLiteral("by-id ") + identity.byId.join(QStringLiteral(", "));
  if (!identity.byPath.isEmpty()) parts << QStringLiteral("by-path ") + identity.byPath.join(QStringLiteral(", "));
  return parts.join(QStringLiteral(" · "));
}

}  // namespace osd::command
