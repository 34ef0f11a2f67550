// orvalda-data: the question-bank tool.
//   orvalda-data unpack FILE.dat                 prints the text as UTF-8
//   orvalda-data pack IN.txt [IN.txt...] OUT.dat  UTF-8 text to a scrambled data file
//   orvalda-data check --kind KIND [--cd DIR] [--allow-empty] FILE.dat
#include "BankCheck.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "Os.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr
        << "Použitie:\n"
           "  orvalda-data unpack SÚBOR.dat\n"
           "  orvalda-data pack VSTUP.txt [VSTUP.txt ...] VÝSTUP.dat\n"
           "  orvalda-data check --kind test|spoj|spr|obr|tab [--cd PRIEČINOK] [--allow-empty] "
           "SÚBOR.dat\n"
           "    --cd: priečinok s obrázkami programu; skontroluje fotografie úloh s obrázkami\n"
           "    --allow-empty: sekcia bez úloh (téma ešte nenapísaná) nie je chyba\n";
    return 2;
}

int Unpack(const std::string& path) {
    auto lines = ReadDataFile(path);
    if (!lines) {
        std::cerr << "orvalda-data: súbor " << path << " sa nedá otvoriť\n";
        return 1;
    }
    std::string out;
    for (const auto& line : *lines)
        out += Cp1250ToUtf8(line) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

// Converts one UTF-8 source to Windows-1250 lines; false (with a message
// naming the line) when a character cannot be held by the code page.
bool AppendSource(const std::string& path, LineList& out) {
    auto text = os::ReadWholeFile(path);
    if (!text) {
        std::cerr << "orvalda-data: súbor " << path << " sa nedá otvoriť\n";
        return false;
    }
    std::string_view body(*text);
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    LineList lines = SplitLines(body);
    for (size_t i = 0; i < lines.size(); ++i) {
        size_t bad = 0;
        auto converted = Utf8ToCp1250(lines[i], &bad);
        if (!converted) {
            size_t pos = bad;
            auto cp = DecodeUtf8(lines[i], pos);
            std::string shown = cp ? lines[i].substr(bad, pos - bad) : "?";
            std::cerr << path << ":" << i + 1 << ": znak \"" << shown
                      << "\" sa nedá zapísať v kódovaní Windows-1250 (alebo text nie je v UTF-8)\n";
            return false;
        }
        out.push_back(std::move(*converted));
    }
    return true;
}

int Pack(const std::vector<std::string>& inputs, const std::string& output) {
    LineList lines;
    for (const auto& in : inputs)
        if (!AppendSource(in, lines)) return 1;
    if (auto err = WriteDataFile(output, lines)) {
        std::cerr << "orvalda-data: " << *err << "\n";
        return 1;
    }
    return 0;
}

int Check(const std::vector<std::string>& args) {
    std::string kindName, cd, file;
    bool allowEmpty = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--kind" && i + 1 < args.size())
            kindName = args[++i];
        else if (args[i] == "--allow-empty")
            allowEmpty = true;
        else if (args[i] == "--cd" && i + 1 < args.size())
            cd = args[++i];
        else if (file.empty())
            file = args[i];
        else
            return Usage();
    }
    BankKind kind;
    if (file.empty() || !ParseBankKind(kindName, kind)) return Usage();
    auto lines = ReadDataFile(file);
    if (!lines) {
        std::cerr << "orvalda-data: súbor " << file << " sa nedá otvoriť\n";
        return 1;
    }
    auto faults = CheckBank(*lines, kind, cd, allowEmpty);
    for (const auto& f : faults)
        std::cout << file << ": " << f << "\n";
    if (faults.empty()) std::cout << file << ": v poriadku\n";
    return faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args.front();
    args.erase(args.begin());
    if (command == "unpack" && args.size() == 1) return Unpack(args[0]);
    if (command == "pack" && args.size() >= 2) {
        std::string output = args.back();
        args.pop_back();
        return Pack(args, output);
    }
    if (command == "check") return Check(args);
    return Usage();
}
