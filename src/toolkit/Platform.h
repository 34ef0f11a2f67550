#pragma once
// Operating-system services that the screens reach through the toolkit:
// sounds and the print library.
#include <string>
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

// The files asked to play, most recent last (for the screen tests).
std::vector<std::string>& SoundLog();
// Whether the last file asked to play was decoded and started.
bool SoundStarted();
void ShutdownSound();

} // namespace tk
