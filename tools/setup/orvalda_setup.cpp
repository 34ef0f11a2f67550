// orvalda-setup: prepares an installation of Orvalda Kronela.
//   orvalda-setup [--cd ASSETS] [--hd DATA] [--system]
// Creates the data directory, packs into it the question banks of the asset
// directory's data/ folder together with a teacher's own questions (vlastne/),
// copies in the results, the report and the grade bands when they are not
// there yet (an installation in use keeps its own) and writes ORVALDA.INI: for the
// current user in $XDG_CONFIG_HOME, or with --system in /etc/xdg for every
// pupil of the machine, with a data directory they can all write.
#include "DataFiles.h"
#include "Os.h"
#include "OwnBanks.h"
#include "Settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The user's own files: an installation in use keeps them.
constexpr const char* kKeptFiles[] = {"tab.dat", "Znamky.dat", "Vysledky.dat"};

std::string Absolute(const std::string& path) {
    char buf[PATH_MAX];
    if (::realpath(path.c_str(), buf)) return buf;
    return path;
}

std::string DefaultAssetDir() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string exe(buf, static_cast<size_t>(n));
    std::string bin = exe.substr(0, exe.find_last_of('/'));
    return Absolute(bin + "/../share/orvalda");
}

int Fail(const std::string& what) {
    std::cerr << "orvalda-setup: " << what << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string cd, hd;
    bool system = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cd" && i + 1 < argc)
            cd = argv[++i];
        else if (a == "--hd" && i + 1 < argc)
            hd = argv[++i];
        else if (a == "--system")
            system = true;
        else {
            std::cerr << "Použitie: orvalda-setup [--cd PRIEČINOK_S_OBRÁZKAMI] [--hd "
                         "DÁTOVÝ_PRIEČINOK] [--system]\n";
            return 2;
        }
    }
    if (cd.empty()) cd = DefaultAssetDir();
    if (hd.empty())
        hd = system ? "/var/lib/orvalda"
                    : os::Env("XDG_DATA_HOME", os::HomeDir() + "/.local/share") + "/orvalda";
    cd = Absolute(cd);
    if (!os::DirectoryExists(cd)) return Fail("priečinok s obrázkami " + cd + " neexistuje");
    if (!os::MakeDirectories(hd)) return Fail("dátový priečinok " + hd + " sa nedá vytvoriť");
    hd = Absolute(hd);
    // Every pupil writes tab.dat beside itself and renames it over the old
    // one; a sticky directory would let only the file's owner do that.
    if (system) ::chmod(hd.c_str(), 0777);

    for (const char* bank : kBankNames) {
        const std::string source = cd + "/data/" + bank + ".dat";
        auto installed = ReadDataFile(source);
        if (!installed) return Fail("v inštalácii chýba súbor " + source);
        PackReport packed = PackWithOwnSources(*installed, bank, hd);
        for (const auto& warning : packed.Warnings)
            std::cerr << "orvalda-setup: " << warning << "\n";
        if (packed.Error) return Fail(*packed.Error);
        if (packed.OwnItems > 0)
            std::cout << bank << ".dat: pridaných " << packed.OwnItems
                      << " riadkov vlastných otázok\n";
        if (system) ::chmod((hd + "/" + bank + ".dat").c_str(), 0666);
    }
    for (const char* name : kKeptFiles) {
        std::string target = hd + "/" + name;
        if (os::FileExists(target)) continue;
        auto bytes = os::ReadWholeFile(cd + "/data/" + name);
        if (!bytes) return Fail("v inštalácii chýba súbor " + cd + "/data/" + name);
        if (auto err = os::WriteFileAtomic(target, *bytes)) return Fail(*err);
        if (system) ::chmod(target.c_str(), 0666);
    }

    std::string configDir =
        system ? "/etc/xdg" : os::Env("XDG_CONFIG_HOME", os::HomeDir() + "/.config");
    if (!os::MakeDirectories(configDir))
        return Fail("priečinok " + configDir + " sa nedá vytvoriť");
    std::string ini = "[KRO]\nCD=" + cd + "/\nHD=" + hd + "/\n";
    if (auto err = os::WriteFileAtomic(configDir + "/" + kSettingsFileName, ini)) return Fail(*err);
    std::cout << "Orvalda Kronela: obrázky v " << cd << ", dáta v " << hd << ", nastavenia v "
              << configDir << "/" << kSettingsFileName << "\n";
    return 0;
}
