// The label control on QLabel: plain text only, so a caption never turns into markup.
#include "common/qt/Label.h"

#include <QPalette>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/qt/PictureBox.h"

namespace halvoria {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignTop);
    setAutoFillBackground(false);
    setWordWrap(false);
    // The default text colour is the one of button text.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ButtonText));
    setPalette(colours);
}

void Label::SetGeometryTwips(int left, int top, int width, int height) {
    SetWidgetGeometryTwips(this, left, top, width, height);
}

void Label::SetFace(const QString& family, int pointSizeAt96Dpi, bool bold, bool italic) {
    QFont face(family);
    face.setPixelSize(std::max(1, static_cast<int>(std::lround(pointSizeAt96Dpi * 96.0 / 72.0))));
    face.setBold(bold);
    face.setItalic(italic);
    setFont(face);
}

void Label::SetTextColour(Colour colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(static_cast<int>((colour >> 16) & 0xFF),
                                                  static_cast<int>((colour >> 8) & 0xFF),
                                                  static_cast<int>(colour & 0xFF)));
    setPalette(colours);
}

void Label::SetCounterName(const QString& what,
                           std::function<QString(const QString& caption)> spokenValue) {
    counterName_ = what;
    spokenValue_ = std::move(spokenValue);
    NameAfterCaption();
}

// Qt tells a listening screen reader of every name set, even one that did not change; the clock's
// ticks set the same captions again and again.
void Label::NameAfterCaption() {
    if (counterName_.isEmpty()) return;
    const QString caption = text().trimmed();
    const QString name = counterName_ + u' ' + (spokenValue_ ? spokenValue_(caption) : caption);
    if (name != accessibleName()) setAccessibleName(name);
}

void Label::SetCaption(const std::string& utf8) {
    setText(QString::fromStdString(utf8));
    NameAfterCaption();
}

std::string Label::Caption() const { return text().toStdString(); }

}  // namespace halvoria
