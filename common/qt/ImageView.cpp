// The image control; a stretched picture, and one of another device pixel ratio than the screen's,
// is scaled smoothly, since it is shown reduced.
#include "common/qt/ImageView.h"

#include <QPainter>
#include <cmath>

#include "common/qt/PictureBox.h"

namespace halvoria {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::SetGeometryTwips(int left, int top, int width, int height) {
    SetWidgetGeometryTwips(this, left, top, width, height);
}

// update() only schedules a repaint; the new setting takes effect at the next paint.
void ImageView::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

// The off-screen image has the widget's device pixel size, e.g. 200 × 100 at ratio 1.5 gives 300 ×
// 150, and carries that ratio so Draw works in the same logical coordinates as on screen.
QImage ImageView::Rendered() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Transparent so that, with no picture, the result is fully clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Draw(painter);
    return image;
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Draw(painter);
}

// Stretched, the picture fills the whole widget without keeping its aspect; with a device pixel
// ratio other than the target's it is drawn at its logical size; otherwise it is copied unscaled
// at the top-left corner.
void ImageView::Draw(QPainter& painter) const {
    if (picture_.isNull()) return;
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else if (picture_.devicePixelRatio() != painter.device()->devicePixelRatioF()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), LogicalSize(picture_)), picture_);
    } else {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

}  // namespace halvoria
