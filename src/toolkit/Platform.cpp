#include "Platform.h"

#include "Graphics.h"
#include "Os.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>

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
    // The sound library is only given a sound that is whole; anything else is
    // silence. Sounds are short: a file of many megabytes is no sound of ours.
    constexpr std::uintmax_t kMaxSoundBytes = 16u << 20;
    std::error_code ec;
    const std::string real = tk::ResolvePath(path);
    if (std::filesystem::file_size(real, ec) > kMaxSoundBytes || ec) return;
    auto bytes = os::ReadWholeFile(real);
    if (!bytes || !tk::PlausibleWav(*bytes)) return;
    s.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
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

bool PlausibleWav(std::string_view b) {
    auto u16 = [&](size_t at) { return unsigned(std::uint8_t(b[at])) | unsigned(std::uint8_t(b[at + 1])) << 8; };
    auto u32 = [&](size_t at) { return std::uint32_t(u16(at)) | std::uint32_t(u16(at + 2)) << 16; };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
    bool format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = u32(at + 4);
        if (size > b.size() - at - 8) return false; // the chunk runs past the end: cut off
        if (id == "fmt ") {
            if (size < 16) return false;
            unsigned tag = u16(at + 8), channels = u16(at + 10), bits = u16(at + 22), align = u16(at + 20);
            std::uint32_t rate = u32(at + 12);
            format = (tag == 1 || tag == 3) && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 192000 &&
                     (bits == 8 || bits == 16 || bits == 24 || bits == 32) && align == channels * bits / 8;
            if (!format) return false;
        } else if (id == "data") {
            return format && size > 0;
        }
        at += 8 + size + (size & 1); // chunks are padded to even sizes
    }
    return false;
}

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
