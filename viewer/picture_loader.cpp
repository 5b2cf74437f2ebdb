#include "viewer/picture_loader.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace poteden {

namespace {

// The pictures' own pool, so that a read never waits behind other work; the newest
// request waits only while two abandoned reads still run. It lives as long as the
// application; abandoned reads still running when its event loop ends are waited
// for then, before anything of the application is torn down.
QThreadPool* picturePool()
{
    QCoreApplication* const application = QCoreApplication::instance();
    const QString name = QStringLiteral("poteden pictures");
    auto* pool = application->findChild<QThreadPool*>(name, Qt::FindDirectChildrenOnly);
    if (!pool) {
        pool = new QThreadPool(application);
        pool->setObjectName(name);
        pool->setMaxThreadCount(2);
        QObject::connect(application, &QCoreApplication::aboutToQuit, pool, [pool] { pool->waitForDone(); });
    }
    return pool;
}

}  // namespace

PictureLoader::PictureLoader(PictureReader read, QObject* parent) : QObject(parent), read_(std::move(read)) {}

PictureLoader::~PictureLoader() { abandon(); }

void PictureLoader::load(const std::string& path)
{
    abandon();
    abandoned_ = std::make_shared<std::atomic_bool>(false);
    current_ = new QFutureWatcher<PictureLoad>(this);
    QFutureWatcher<PictureLoad>* const watcher = current_;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const PictureLoad answer = watcher->result();
        current_ = nullptr;
        abandoned_.reset();
        watcher->deleteLater();
        emit loaded(answer);
    });
    // The task holds its own share of the flag and a copy of the path: nothing of ours.
    watcher->setFuture(QtConcurrent::run(picturePool(), [read = read_, path, abandoned = abandoned_] {
        return read(path, *abandoned);
    }));
}

void PictureLoader::abandon()
{
    if (abandoned_)
        *abandoned_ = true;
    abandoned_.reset();
    // A watcher gone delivers nothing, whenever its read ends.
    delete current_;
    current_ = nullptr;
}

}  // namespace poteden
