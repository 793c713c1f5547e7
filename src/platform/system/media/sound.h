// Sound through ALSA, which is loaded on first use. One sound plays at a time:
// a new one stops the one before. A missing device makes the call fail.
#pragma once

#include <cstdint>
#include <span>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr DWORD SND_SYNC = 0x0000;
constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_MEMORY = 0x0004;
constexpr DWORD SND_LOOP = 0x0008;
constexpr DWORD SND_NOSTOP = 0x0010;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_ALIAS = 0x00010000;
constexpr DWORD SND_FILENAME = 0x00020000;

/// `sound` is a file name, or with SND_MEMORY a RIFF/WAVE image (its length is
/// the one its header announces; the bytes are copied before the call returns).
/// nullptr or SND_PURGE stops what plays. A sound that cannot be read plays the
/// default sound unless SND_NODEFAULT. SND_LOOP repeats until stopped (with
/// SND_ASYNC). FALSE when nothing could be played.
BOOL PlaySound(const char* sound, HMODULE module, DWORD flags);
/// The same, with the flags of PlaySound; the name is a file unless SND_MEMORY.
BOOL sndPlaySound(const char* sound, UINT flags);
/// The count of sound output devices: 1 when the default device opens, else 0.
UINT waveOutGetNumDevs();

}  // namespace zyk::win

namespace zyk {

/// Plays a WAVE image of known length (the safe form of SND_MEMORY).
bool PlayWaveBytes(std::span<const uint8_t> bytes, win::DWORD flags);
/// A short tone for MessageBeep, asynchronously; silent without a device.
void PlayBeep(unsigned type);
/// Waits until the asynchronous sound has ended (a looping one never ends by itself).
void WaitForSound();

}  // namespace zyk
