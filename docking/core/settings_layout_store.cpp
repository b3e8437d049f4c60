/*
 * Keeps layout text values in a QSettings INI store, each under a path of application, section and
 * key, and removes all of one application's entries at once. Values set are held by QSettings
 * until commit syncs them to the file and reports whether that worked.
 */
#include "docking/core/settings_layout_store.h"

#include <QSettings>
#include <QUrl>

namespace dockable {

namespace {
// Percent-encoding turns a slash in the application's path into %2F, so the whole name stays one
// group and DeleteSetting removes only that application.
QString group(const QString& app) {
    return QString::fromLatin1(QUrl::toPercentEncoding(app));
}
QString path(const QString& app, const QString& section, const QString& key) {
    return group(app) + "/" + QString::fromLatin1(QUrl::toPercentEncoding(section.toLower())) +
           "/" + QString::fromLatin1(QUrl::toPercentEncoding(key.toLower()));
}
} // namespace

SettingsLayoutStore::SettingsLayoutStore(const QString& file)
    : settings_(file.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                  "Dockable", "Layouts")
                    : std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

SettingsLayoutStore::~SettingsLayoutStore() = default;

// The fallback is given only for a missing key; a stored empty text comes back empty.
QString SettingsLayoutStore::GetSetting(const QString& app, const QString& section,
                                        const QString& key, const QString& fallback) const {
    const QVariant v = settings_->value(path(app, section, key));
    return v.isValid() ? v.toString() : fallback;
}

void SettingsLayoutStore::SaveSetting(const QString& app, const QString& section,
                                      const QString& key, const QString& value) {
    settings_->setValue(path(app, section, key), value);
}

void SettingsLayoutStore::DeleteSetting(const QString& app) {
    settings_->remove(group(app));
}

// False when the sync left QSettings with an access or format error.
bool SettingsLayoutStore::commit() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString SettingsLayoutStore::where() const {
    return settings_->fileName();
}

} // namespace dockable
