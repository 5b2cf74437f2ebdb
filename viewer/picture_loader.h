// Pictures read off the GUI thread, so that a picture of hundreds of megapixels
// never stops the window: the read runs on a thread of a small pool of our own and
// its QImage comes back to the window's thread, where it is shown as it is.
//
//   PictureLoader pictures(LoadPictureFile, window);
//   QObject::connect(&pictures, &PictureLoader::loaded, window, show);
//   pictures.load(path);
//
// Only the newest request is answered: a request, abandon() and the loader's end
// abandon the read before it, whose answer never comes, so nothing shows out of
// order. Nobody waits for an abandoned read: its file is cut off (see
// picture_file.h) and its picture dropped when it ends, on its own thread, which
// holds nothing of the window. At most two reads run at once, so quick requests
// one after another hold at most two pictures in memory besides the one shown.
#pragma once

#include "viewer/picture_file.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <string>

template <class T>
class QFutureWatcher;

namespace poteden {

class PictureLoader : public QObject {
    Q_OBJECT

public:
    explicit PictureLoader(PictureReader read, QObject* parent = nullptr);
    ~PictureLoader() override;

    void load(const std::string& path);
    void abandon();
    // A request not yet answered.
    bool loading() const { return current_ != nullptr; }

signals:
    // The answer to the newest request (never Abandoned).
    void loaded(const poteden::PictureLoad& load);

private:
    PictureReader read_;
    QFutureWatcher<PictureLoad>* current_ = nullptr;
    std::shared_ptr<std::atomic_bool> abandoned_;
};

}  // namespace poteden
