#pragma once
// Operating-system services that the screens reach through the toolkit:
// sounds and the print library.
#include <string>
#include <string_view>
#include <vector>

// Plays a WAV file by name without waiting; a new sound replaces the one
// playing. A missing or damaged file, or no audio device, is silence.
void PlaySoundFile(const std::string& path);
void StopSound();

using HMODULE = void*;
// Loads a shared library by its full path; nullptr when it cannot.
HMODULE LoadLibrary(const std::string& path);
void* GetProcAddress(HMODULE module, const char* name);
void FreeLibrary(HMODULE module);

namespace tk {

// Whether the bytes are a whole WAV file the sound library can be given: a
// RIFF/WAVE header, a plain PCM (or float) format chunk with sane values, and
// a data chunk that lies within the file. A cut-off or damaged sound is not.
bool PlausibleWav(std::string_view bytes);

// The files asked to play, most recent last (for the screen tests).
std::vector<std::string>& SoundLog();
// Whether the last file asked to play was decoded and started.
bool SoundStarted();
void ShutdownSound();

} // namespace tk
