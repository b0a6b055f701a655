// The PC's memory as the program sees it: interrupt vectors and the BIOS data area (absolute
// 0x000-0x4FF) and the 32 KiB colour text segment (8 pages of 4,096 bytes) at 0xB8000, or at 0xB0000
// on a monochrome adapter. Every access is bounds-checked: reads outside mapped memory give 0xFF and
// writes there are dropped. The clock tick at 0x46C is read through a callback so it is always current.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace tessalum {

inline constexpr uint32_t kLowMemorySize = 0x500;
inline constexpr uint32_t kScreenMemorySize = 0x8000;
inline constexpr uint32_t kColourScreenStart = 0xB8000;
inline constexpr uint32_t kMonoScreenStart = 0xB0000;

// BIOS data area addresses (absolute).
namespace bda {
inline constexpr uint32_t kMouseVectorOffset = 0x0CC;   // interrupt 0x33 vector, offset word
inline constexpr uint32_t kMouseVectorSegment = 0x0CE;  // interrupt 0x33 vector, segment word
inline constexpr uint32_t kKeyboardHead = 0x41A;
inline constexpr uint32_t kKeyboardTail = 0x41C;
inline constexpr uint32_t kKeyboardBuffer = 0x41E;  // 16 words up to 0x43D
// The type-ahead ring's slots as the head and tail words name them: offsets from 0x400.
inline constexpr uint16_t kKeyboardFirstSlot = 0x1E;
inline constexpr uint16_t kKeyboardPastLastSlot = 0x3E;
inline constexpr uint32_t kVideoMode = 0x449;
inline constexpr uint32_t kColumns = 0x44A;          // word
inline constexpr uint32_t kRegenLength = 0x44C;      // word
inline constexpr uint32_t kPageStart = 0x44E;        // word
inline constexpr uint32_t kCursorPositions = 0x450;  // 8 words: column byte, row byte
inline constexpr uint32_t kCursorShape = 0x460;      // end line byte, start line byte
inline constexpr uint32_t kActivePage = 0x462;
inline constexpr uint32_t kCrtPort = 0x463;  // word
inline constexpr uint32_t kModeControl = 0x465;
inline constexpr uint32_t kPaletteRegister = 0x466;
inline constexpr uint32_t kTickCount = 0x46C;    // dword
inline constexpr uint32_t kBufferStart = 0x480;  // word
inline constexpr uint32_t kBufferEnd = 0x482;    // word
inline constexpr uint32_t kRows = 0x484;         // rows on screen minus one
inline constexpr uint32_t kCharHeight = 0x485;   // word
}  // namespace bda

class MemoryMap {
 public:
  MemoryMap();

  uint8_t Peek(uint32_t address) const;
  void Poke(uint32_t address, uint8_t value);
  uint16_t PeekWord(uint32_t address) const;
  void PokeWord(uint32_t address, uint16_t value);
  // count Pokes of bytes[i] at address + i, in order; one check when they all land in one region.
  void PokeBytes(uint32_t address, const uint8_t* bytes, std::size_t count);

  // Where the screen segment starts: 0xB8000, or 0xB0000 on a monochrome adapter.
  void SetScreenStart(uint32_t start) { screenStart_ = start; }
  uint32_t ScreenStart() const { return screenStart_; }

  // Direct, bounds-checked access to the screen segment by byte offset (for the backends).
  uint8_t ScreenByte(uint32_t offset) const { return offset < kScreenMemorySize ? screen_[offset] : 0; }
  const std::array<uint8_t, kScreenMemorySize>& Screen() const { return screen_; }

  // Counts writes, so that a poll can tell whether the program did work since the previous poll.
  uint64_t WriteCount() const { return writeCount_; }

  // Supplies the BIOS tick count for reads of 0x46C-0x46F.
  void SetTickSource(std::function<uint32_t()> source) { tickSource_ = std::move(source); }

 private:
  std::array<uint8_t, kLowMemorySize> low_{};
  std::array<uint8_t, kScreenMemorySize> screen_{};
  uint32_t screenStart_ = kColourScreenStart;
  uint64_t writeCount_ = 0;
  std::function<uint32_t()> tickSource_;
};

}  // namespace tessalum
