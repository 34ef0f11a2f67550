#include "Platform.h"

#include "Graphics.h"
#include "Os.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

struct Sound {
    bool tried = false;
    bool ready = false;
    bool started = false;
    Mix_Chunk* chunk = nullptr;
};

Sound& TheSound() {
    static Sound sound;
    return sound;
}

bool OpenAudio(Sound& s) {
    if (s.tried) return s.ready;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    s.ready = true;
    return true;
}

} // namespace

void StopSound() {
    Sound& s = TheSound();
    if (!s.ready) return;
    Mix_HaltChannel(0);
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
}

void PlaySoundFile(const std::string& path) {
    auto& log = tk::SoundLog();
    log.push_back(path);
    if (log.size() > 64) log.erase(log.begin());
    Sound& s = TheSound();
    s.started = false;
    if (path.empty()) return;
    if (!OpenAudio(s)) return;
    StopSound();
    s.chunk = Mix_LoadWAV(tk::ResolvePath(path).c_str());
    s.started = s.chunk && Mix_PlayChannel(0, s.chunk, 0) >= 0;
}

HMODULE LoadLibrary(const std::string& path) {
    return os::OpenLibrary(tk::ResolvePath(path));
}

void* GetProcAddress(HMODULE module, const char* name) {
    return os::LibrarySymbol(module, name);
}

void FreeLibrary(HMODULE module) {
    os::CloseLibrary(module);
}

namespace tk {

std::vector<std::string>& SoundLog() {
    static std::vector<std::string> log;
    return log;
}

bool SoundStarted() {
    return TheSound().started;
}

void ShutdownSound() {
    Sound& s = TheSound();
    StopSound();
    if (s.ready) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s = Sound{};
}

} // namespace tk
