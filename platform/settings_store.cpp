#include "platform/settings_store.h"
#include "platform/utf8_text.h"

#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <memory>

namespace poteden {

namespace {

// QSettings reads a file of arbitrary bytes without complaint, as odd keys, and
// reports a malformed section only to the first reader in a process (it keeps the
// parsed file while its size and time stay the same). So the bytes are judged here,
// on every read: UTF-8 text without NULs, each section header closed.
bool holdsSettingsText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[') && !trimmed.contains(']'))
            return false;
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(QString application, QString section)
    : application_(std::move(application)), section_(std::move(section))
{
}

namespace {

std::unique_ptr<QSettings> openStore(const QString& application)
{
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application, application);
    // Only the user's own file: no system-wide defaults under /etc/xdg.
    settings->setFallbacksEnabled(false);
    return settings;
}

}  // namespace

QString SettingsStore::fileName() const { return openStore(application_)->fileName(); }

std::optional<std::string> SettingsStore::read(std::string_view key)
{
    const auto settings = openStore(application_);
    // An AccessError alone may come from the retry of a change still pending after a
    // failed write; the values are then still the file's. Whether the file itself can
    // be read is decided by its bytes.
    if (settings->status() == QSettings::FormatError || !holdsSettingsText(settings->fileName()))
        return std::nullopt;
    const QString path = section_ + u'/' + qs(key);
    if (!settings->contains(path))
        return std::string();
    const QVariant value = settings->value(path);
    // An unquoted text with commas, as a hand-edited file may hold, reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return utf8(value.toStringList().join(u','));
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return utf8(value.toString());
}

bool SettingsStore::write(std::string_view key, std::string_view text)
{
    const auto settings = openStore(application_);
    if (settings->status() == QSettings::AccessError)
        return false;
    const QString path = section_ + u'/' + qs(key);
    const bool had = settings->contains(path);
    const QVariant old = settings->value(path);

    settings->setValue(path, qs(text));
    settings->sync();
    bool written = settings->status() == QSettings::NoError;
    if (settings->status() == QSettings::FormatError) {
        // The file was malformed when opened, and that status hides how the sync went.
        // A second opening retries anything still pending: it opens cleanly only if
        // the file now holds the write.
        written = openStore(application_)->status() == QSettings::NoError;
    }
    if (!written) {
        // Qt keeps the unwritten value in a cache shared by every QSettings of this
        // file and would flush it with the next one opened. Put back what was there.
        if (had)
            settings->setValue(path, old);
        else
            settings->remove(path);
        settings->sync();
    }
    return written;
}

}  // namespace poteden
