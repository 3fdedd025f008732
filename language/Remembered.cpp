/*
 * Keeps the chosen language between runs under one key, as the short name from NameOf.
 */
#include "language/Remembered.h"

#include <QSettings>

namespace osd::language {

namespace {

const QString kKey = QStringLiteral("language");

// Each call makes a temporary QSettings, whose destructor writes out a changed value.
QSettings Settings() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("osdbench"), QStringLiteral("osdbench")); }

}  // namespace

QString RememberedLanguage() { return Settings().value(kKey).toString(); }

void RememberLanguage(Language language) { Settings().setValue(kKey, NameOf(language)); }

}  // namespace osd::language
