#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One key of a rule line as udev reads it: KEY or KEY{attribute}, the
// operator, the quoted value.
struct Key {
  QString name;
  QString op;
  QString value;
  bool operator<(const Key& other) const {
    return std::tie(name, op, value) < std::tie(other.name, other.op, other.value);
  }
};
using Rule = std::set<Key>;

// Every line is empty, a comment or comma-separated keys; nothing else is
// accepted (udev would skip the line with a warning, or worse, half of it).
std::vector<Rule> ReadRules(const QString& path, QStringList& errors) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    errors << "cannot read " + path;
    return {};
  }
  static const QRegularExpression keyForm(
      R"re(^\s*([A-Z_]+(?:\{[A-Za-z0-9_]+\})?)\s*(==|\+=|=)\s*"([^"\\]*)"\s*$)re");
  std::vector<Rule> rules;
  int number = 0;
  while (!file.atEnd()) {
    ++number;
    QString line = QString::fromUtf8(file.readLine());
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\\')) errors << QStringLiteral("line %1 continues on the next").arg(number);
    if (line.trimmed().isEmpty() || line.trimmed().startsWith('#')) continue;
    Rule rule;
    for (const QString& part : line.split(',')) {
      const QRegularExpressionMatch key = keyForm.match(part);
      if (!key.hasMatch()) {
        errors << QStringLiteral("line %1: \"%2\" is no KEY==\"value\", KEY+=\"value\" or KEY=\"value\"")
                      .arg(number)
                      .arg(part);
        continue;
      }
      rule.insert({key.captured(1), key.captured(2), key.captured(3)});
    }
    rules.push_back(rule);
  }
  return rules;
}

Key Match(const QString& name, const QString& value) { return {name, "==", value}; }

TEST(UdevRule, EveryListedBridgeGetsTheDesktopUserAndIsLeftAloneByModemManager) {
  QStringList errors;
  const std::vector<Rule> rules = ReadRules(PACKAGING_FOLDER "/70-osdbench.rules", errors);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  // CH340/CH341, CH9102; CP210x; FTDI FT232R, FT2232, FT4232, FT232H, FT230X; PL2303 and its G models.
  const std::map<QString, QStringList> bridges = {
      {"1a86", {"7523", "55d4"}},
      {"10c4", {"ea60"}},
      {"0403", {"6001", "6010", "6011", "6014", "6015"}},
      {"067b", {"2303", "23a3"}},
  };
  const Rule effects = {Match("SUBSYSTEM", "tty"), {"TAG", "+=", "uaccess"}, {"ENV{ID_MM_DEVICE_IGNORE}", "=", "1"}};
  std::set<std::pair<QString, QString>> covered;
  for (const Rule& rule : rules) {
    // Only adapters named by their ids: a rule for every CDC-ACM device
    // would take real modems away from ModemManager.
    QString vendor, product;
    for (const Key& key : rule) {
      if (key.name == "ATTRS{idVendor}" && key.op == "==") vendor = key.value;
      if (key.name == "ATTRS{idProduct}" && key.op == "==") product = key.value;
    }
    ASSERT_FALSE(vendor.isEmpty() || product.isEmpty()) << "a rule for no particular adapter";
    ASSERT_TRUE(bridges.count(vendor) && bridges.at(vendor).contains(product)) << (vendor + ":" + product).toStdString();
    for (const Key& key : effects) EXPECT_TRUE(rule.count(key)) << (vendor + ":" + product + " lacks " + key.name).toStdString();
    EXPECT_EQ(rule.size(), effects.size() + 2) << (vendor + ":" + product).toStdString();
    covered.insert({vendor, product});
  }
  for (const auto& [vendor, products] : bridges)
    for (const QString& product : products)
      EXPECT_TRUE(covered.count({vendor, product})) << "no rule for " << (vendor + ":" + product).toStdString();
}

}  // namespace
