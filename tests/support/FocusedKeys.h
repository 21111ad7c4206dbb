// Keys as the player gives them: to the widget that has the keyboard focus, not to a widget the
// test picks.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace halvoria::testing {

inline void PressFocused(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
}

}  // namespace halvoria::testing
