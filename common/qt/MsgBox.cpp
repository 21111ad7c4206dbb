// MsgBox on QMessageBox with the games' own button captions, in the chosen language.
#include "common/qt/MsgBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace halvoria {

namespace {

// Empty until SetMsgBoxHandler sets it; while set, MsgBox returns the handler's answer and shows
// no box.
MsgBoxHandler& Handler() {
    static MsgBoxHandler handler;
    return handler;
}

// caption is the source text, translated only when the button is added; answer is what MsgBox
// returns when this button is clicked.
struct ButtonChoice {
    const char* caption;
    QMessageBox::ButtonRole role;
    int answer;
};

// The low four bits pick the buttons: 1 gives OK and Cancel, 3 Yes, No and Cancel, 4 Yes and No,
// and any other value (0, 2, 5…) OK alone, so the list is never empty.
std::vector<ButtonChoice> ButtonsFor(int code) {
    //: A message box's button.
    const ButtonChoice ok{QT_TRANSLATE_NOOP("Halvoria", "OK"), QMessageBox::AcceptRole, kMsgBoxOk};
    //: A message box's button.
    const ButtonChoice cancel{QT_TRANSLATE_NOOP("Halvoria", "キャンセル"), QMessageBox::RejectRole,
                              kMsgBoxCancel};
    //: A message box's button answering a question; & marks the Alt letter.
    const ButtonChoice yes{QT_TRANSLATE_NOOP("Halvoria", "はい(&Y)"), QMessageBox::YesRole,
                           kMsgBoxYes};
    //: A message box's button answering a question; & marks the Alt letter.
    const ButtonChoice no{QT_TRANSLATE_NOOP("Halvoria", "いいえ(&N)"), QMessageBox::NoRole,
                          kMsgBoxNo};
    switch (code & 0xF) {
        case 1:
            return {ok, cancel};
        case 3:
            return {yes, no, cancel};
        case 4:
            return {yes, no};
        default:
            return {ok};
    }
}

// Bits 0x70 pick the icon: a code of 36 masks to 32, a question; a value such as 80 gets no icon.
QMessageBox::Icon IconFor(int code) {
    switch (code & 0x70) {
        case 16:
            return QMessageBox::Critical;
        case 32:
            return QMessageBox::Question;
        case 48:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// "\r\n" is replaced before any lone "\r", so each pair becomes one line break rather than two.
QString FromGameText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

int MsgBox(QWidget* parent, const std::string& text, int code, const std::string& title) {
    if (Handler()) return Handler()(text, code, title);

    QMessageBox box(parent);
    box.setIcon(IconFor(code));
    box.setWindowTitle(QString::fromStdString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(FromGameText(text));

    const std::vector<ButtonChoice> choices = ButtonsFor(code);
    std::vector<std::pair<QPushButton*, int>> buttons;
    buttons.reserve(choices.size());
    for (const ButtonChoice& choice : choices) {
        buttons.emplace_back(
            box.addButton(QCoreApplication::translate("Halvoria", choice.caption), choice.role),
            choice.answer);
    }
    // Bits 8 and 9 give the default button's index, clamped to the last one: 0x301 asks for index
    // 3 of OK and Cancel and gets Cancel.
    const std::size_t preselected = std::min<std::size_t>((code >> 8) & 0x3, buttons.size() - 1);
    box.setDefaultButton(buttons[preselected].first);
    // Escape and the close button give the answer of the box's way out: Cancel, else No, else OK.
    QPushButton* wayOut = buttons.back().first;
    // For Yes and No, No is the way out; for OK alone, OK; where Cancel is present, Cancel.
    for (const auto& [button, answer] : buttons) {
        if (answer == kMsgBoxCancel || (answer == kMsgBoxNo && choices.size() == 2))
            wayOut = button;
    }
    box.setEscapeButton(wayOut);

    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const auto& [button, answer] : buttons) {
        if (button == clicked) return answer;
    }
    // With no added button clicked, the box answers as its way out would.
    for (const auto& [button, answer] : buttons) {
        if (button == wayOut) return answer;
    }
    return kMsgBoxOk;
}

// An empty handler brings back the real message box.
void SetMsgBoxHandler(MsgBoxHandler handler) { Handler() = std::move(handler); }

}  // namespace halvoria
