// Picture requests on Qt's global thread pool. The worker and the window share one small state
// under a mutex; the worker posts to the window's object only while that object lives.
#include "common/qt/PictureRequests.h"

#include <QMetaObject>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace halvoria {

struct PictureRequests::Shared {
    std::mutex mutex;
    std::condition_variable finished;
    PictureRequests* owner = nullptr;  // cleared when the owner goes
    Reader reader;
    unsigned long long latest = 0;  // the newest request made
    unsigned long long ready = 0;   // the request whose result is in `result`
    LoadedPicture result;
    QByteArray contents;  // the bytes of `result`, when asked for
};

PictureRequests::PictureRequests(Reader reader, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    shared_->reader = reader ? std::move(reader) : Reader(ReadPicture);
}

PictureRequests::~PictureRequests() {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->owner = nullptr;
}

void PictureRequests::Request(const QString& path, QSize fitInside, std::chrono::milliseconds wait,
                              Done done, qreal ratio) {
    Start(
        path, fitInside, wait, false,
        [done = std::move(done)](LoadedPicture loaded, const QByteArray& /*contents*/) {
            if (done) done(std::move(loaded));
        },
        ratio);
}

void PictureRequests::RequestWithContents(const QString& path, QSize fitInside,
                                          std::chrono::milliseconds wait, DoneWithContents done,
                                          qreal ratio) {
    Start(path, fitInside, wait, true, std::move(done), ratio);
}

void PictureRequests::Start(const QString& path, QSize fitInside, std::chrono::milliseconds wait,
                            bool keepContents, DoneWithContents done, qreal ratio) {
    unsigned long long request = 0;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        request = ++shared_->latest;
    }
    pending_ = request;
    done_ = std::move(done);
    QThreadPool::globalInstance()->start(
        [shared = shared_, request, path, fitInside, keepContents, ratio] {
            {
                const std::lock_guard<std::mutex> lock(shared->mutex);
                // Replaced before it began: not worth decoding.
                if (shared->latest != request || shared->owner == nullptr) return;
            }
            // The reader is set once at construction and only read afterwards.
            QByteArray contents;
            LoadedPicture loaded =
                shared->reader(path, fitInside, keepContents ? &contents : nullptr, ratio);
            const std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->latest != request || shared->owner == nullptr) return;
            shared->result = std::move(loaded);
            shared->contents = std::move(contents);
            shared->ready = request;
            shared->finished.notify_all();
            QMetaObject::invokeMethod(
                shared->owner, [owner = shared->owner, request] { owner->Deliver(request); },
                Qt::QueuedConnection);
        });
    std::unique_lock<std::mutex> lock(shared_->mutex);
    const bool ready = shared_->finished.wait_for(
        lock, wait, [this, request] { return shared_->ready == request; });
    lock.unlock();
    if (ready) Deliver(request);
}

void PictureRequests::Cancel() {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    ++shared_->latest;
    pending_ = 0;
    done_ = nullptr;
}

void PictureRequests::Deliver(unsigned long long request) {
    if (pending_ != request) return;  // delivered already, replaced or cancelled
    LoadedPicture loaded;
    QByteArray contents;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->ready != request) return;
        loaded = std::move(shared_->result);
        shared_->result = LoadedPicture();
        contents = std::move(shared_->contents);
        shared_->contents = QByteArray();
    }
    pending_ = 0;
    const DoneWithContents done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(loaded), std::move(contents));
}

}  // namespace halvoria
