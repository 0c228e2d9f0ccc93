#pragma once
#include <cstdint>

namespace qp::ui {

// Key codes handed to key handlers. Letters and digits use their upper-case ASCII codes
// ('A'..'Z', '0'..'9'); the others below.
namespace Key {
constexpr int None = 0;
constexpr int Backspace = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int F1 = 0x70;  // F1..F12 follow in order
constexpr int Comma = 0xBC;
constexpr int Minus = 0xBD;
constexpr int Period = 0xBE;
constexpr int Slash = 0xBF;
constexpr int Semicolon = 0xBA;
constexpr int Other = 0xFFFF;
}  // namespace Key

enum ShiftFlag : unsigned {
    ShiftNone = 0,
    ShiftShift = 1,
    ShiftCtrl = 2,
    ShiftAlt = 4,
};
using ShiftState = unsigned;

enum class MouseButton { Left, Right, Middle };

}  // namespace qp::ui
