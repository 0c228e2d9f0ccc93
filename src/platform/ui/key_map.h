/*
 * Turns a Qt key code and Qt modifier flags into the editor's own key codes and shift flags.
 * Letters, digits and F1..F12 are mapped by their offset into each range; every other key is named
 * case by case.
 */
#pragma once
// Translation of Qt key events into the editor's key codes; window layer only.
#include <QKeyEvent>

#include "platform/ui/keys.h"

namespace qp::ui {

// Offsets keep the order, so Qt::Key_C gives 'A' + 2 = 'C' and Qt::Key_F3 gives Key::F1 + 2. Any
// key not listed yields Key::Other.
inline int keyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return Key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    // The shifted symbol on the same key gives the same code, so '<' and ',' both give Key::Comma.
    case Qt::Key_Comma:
    case Qt::Key_Less: return Key::Comma;
    case Qt::Key_Minus: return Key::Minus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return Key::Period;
    case Qt::Key_Slash:
    case Qt::Key_Question: return Key::Slash;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return Key::Semicolon;
    default: return Key::Other;
    }
}

// Modifiers other than these three are dropped; Shift+Ctrl gives 1 | 2 = 3.
inline ShiftState shiftOf(Qt::KeyboardModifiers m)
{
    ShiftState s = ShiftNone;
    if (m & Qt::ShiftModifier) s |= ShiftShift;
    if (m & Qt::ControlModifier) s |= ShiftCtrl;
    if (m & Qt::AltModifier) s |= ShiftAlt;
    return s;
}

}  // namespace qp::ui
