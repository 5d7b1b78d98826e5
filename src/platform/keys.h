// Keys, by character code and scan code.
#pragma once

#include <cstdint>

namespace v2k {

struct Key {
    /// In code page 866; 0 for an extended key, which only its scan code tells from the others.
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;

    constexpr Key() = default;
    constexpr Key(char character) : ascii(static_cast<std::uint8_t>(character)) {}
    constexpr Key(std::uint8_t asciiCode, std::uint8_t scanCode)
        : ascii(asciiCode), scan(scanCode) {}

    constexpr bool IsExtended() const { return ascii == 0; }
    constexpr bool IsPrintable() const { return ascii >= ' '; }
    constexpr char Character() const { return static_cast<char>(ascii); }
    /// One number for both kinds of key, under which 'D' and F10 are the same.
    constexpr std::uint8_t Code() const { return IsExtended() ? scan : ascii; }

    friend constexpr bool operator==(Key a, Key b) {
        return a.ascii == b.ascii && a.Code() == b.Code();
    }
};

namespace key {

inline constexpr Key Backspace(0x08, 0x0E);
inline constexpr Key Tab(0x09, 0x0F);
inline constexpr Key CtrlEnter(0x0A, 0x1C);
inline constexpr Key Enter(0x0D, 0x1C);
inline constexpr Key Esc(0x1B, 0x01);
inline constexpr Key Space(0x20, 0x39);

inline constexpr Key ShiftTab(0, 0x0F);
inline constexpr Key F1(0, 0x3B);
inline constexpr Key F2(0, 0x3C);
inline constexpr Key F3(0, 0x3D);
inline constexpr Key F4(0, 0x3E);
inline constexpr Key F5(0, 0x3F);
inline constexpr Key F6(0, 0x40);
inline constexpr Key F7(0, 0x41);
inline constexpr Key F8(0, 0x42);
inline constexpr Key F9(0, 0x43);
inline constexpr Key F10(0, 0x44);
inline constexpr Key Home(0, 0x47);
inline constexpr Key Up(0, 0x48);
inline constexpr Key PgUp(0, 0x49);
inline constexpr Key Left(0, 0x4B);
inline constexpr Key Right(0, 0x4D);
inline constexpr Key End(0, 0x4F);
inline constexpr Key Down(0, 0x50);
inline constexpr Key PgDn(0, 0x51);
inline constexpr Key Ins(0, 0x52);
inline constexpr Key Del(0, 0x53);

}  // namespace key
}  // namespace v2k
