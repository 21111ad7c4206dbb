// Pictures decoded off the window's thread: the latest request's result is handed back on the
// window's thread, and a result whose request was replaced or cancelled is dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "common/qt/PictureLoader.h"

namespace halvoria {

class PictureRequests : public QObject {
    Q_OBJECT

  public:
    // Reads a picture file as ReadPicture does; contents, when given, receives the bytes read.
    using Reader = std::function<LoadedPicture(const QString& path, QSize fitInside,
                                               QByteArray* contents, qreal ratio)>;
    using Done = std::function<void(LoadedPicture)>;
    // The decoded picture and the file's bytes it was decoded from (empty for a fault).
    using DoneWithContents = std::function<void(LoadedPicture, QByteArray)>;

    // An empty reader is ReadPicture.
    explicit PictureRequests(Reader reader = {}, QObject* parent = nullptr);
    ~PictureRequests() override;

    // Decodes path with the reader on a worker thread; `done` runs on this object's thread with
    // the result, unless another request or Cancel comes first. Waits up to `wait` for the result
    // and then runs `done` at once; otherwise it runs from the event loop when the result comes.
    // `ratio` is the screen's device pixel ratio, as ReadPicture takes it.
    void Request(const QString& path, QSize fitInside, std::chrono::milliseconds wait, Done done,
                 qreal ratio = 1.0);
    // The same, handing over the bytes decoded too, so a caller can keep exactly what was read.
    void RequestWithContents(const QString& path, QSize fitInside, std::chrono::milliseconds wait,
                             DoneWithContents done, qreal ratio = 1.0);

    // Drops the pending request's result.
    void Cancel();

    bool Pending() const { return pending_ != 0; }

  private:
    struct Shared;

    void Start(const QString& path, QSize fitInside, std::chrono::milliseconds wait,
               bool keepContents, DoneWithContents done, qreal ratio);
    void Deliver(unsigned long long request);

    std::shared_ptr<Shared> shared_;
    unsigned long long pending_ = 0;  // the request whose result is awaited, 0 for none
    DoneWithContents done_;
};

}  // namespace halvoria
