#include "AssetFiles.h"
#include "BankCheck.h"
#include "Selection.h"
#include "TestInstall.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// A grey baseline JPEG of the given size.
std::string Jpeg(int width, int height) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(size_t(width) * 3, 128);
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

// A bank with every topic, each section made by `lines`.
LineList FullBank(const std::function<LineList(int, int)>& lines) {
    LineList bank;
    for (int era = 1; era <= kEraCount; ++era)
        for (int t = 1; t <= EraTopicCount[era]; ++t) {
            bank.push_back(BankHeader(era, t));
            auto s = lines(era, t);
            bank.insert(bank.end(), s.begin(), s.end());
        }
    return bank;
}

LineList Statements(int n) {
    LineList s;
    for (int i = 0; i < n; ++i)
        s.push_back((i % 2 ? "1 " : "0 ") + std::to_string(i));
    return s;
}

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
    for (const auto& f : faults)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST(BankCheck, SoundBankPasses) {
    EXPECT_TRUE(
        CheckBank(FullBank([](int, int) { return Statements(20); }), BankKind::Spr, "").empty());
}

TEST(BankCheck, FindsEveryKindOfFault) {
    LineList bank = FullBank([](int era, int t) {
        if (era == 1 && t == 1) return Statements(19); // short of a full game
        if (era == 1 && t == 2) {
            LineList s = Statements(20);
            s.push_back("");
            s.push_back("bez číslice");
            s.push_back("a [poznámka]");
            return s;
        }
        return Statements(20);
    });
    bank.erase(std::find(bank.begin(), bank.end(), "[6-7]"), bank.end()); // a missing topic
    bank.insert(bank.begin(), "stray text");
    auto faults = CheckBank(bank, BankKind::Spr, "");
    EXPECT_TRUE(Mentions(faults, "[1-1]") && Mentions(faults, "len 19"));
    EXPECT_TRUE(Mentions(faults, "číslicou"));
    EXPECT_TRUE(Mentions(faults, "prázdny riadok"));
    EXPECT_TRUE(Mentions(faults, "\"[\""));
    EXPECT_TRUE(Mentions(faults, "chýba sekcia [6-7]"));
    EXPECT_TRUE(Mentions(faults, "pred prvou hlavičkou"));
}

TEST(BankCheck, KindSpecificFormats) {
    auto pairs = FullBank([](int, int) {
        LineList s;
        for (int i = 0; i < 20; ++i)
            s.push_back("t" + std::to_string(i) + "|p");
        s.push_back("no bar");
        return s;
    });
    EXPECT_TRUE(Mentions(CheckBank(pairs, BankKind::Spoj, ""), "\"|\""));

    auto test = FullBank([](int, int) { return LineList(4 * 20 + 2, "x"); });
    auto faults = CheckBank(test, BankKind::Test, "");
    EXPECT_TRUE(Mentions(faults, "celú úlohu"));
    EXPECT_FALSE(Mentions(faults, "len "));

    TTempDir cd;
    cd.Write("BMP/foto/Ok.JPG", Jpeg(kPhotoWidth, kPhotoHeight));
    auto pictures = FullBank([](int, int) {
        LineList s;
        for (int i = 0; i < 20; ++i)
            s.insert(s.end(), {"q", "r", "w", "w", i ? "ok.jpg" : "missing.jpg"});
        return s;
    });
    faults = CheckBank(pictures, BankKind::Obr, cd.Path());
    EXPECT_EQ(faults.size(), 24u) << "one missing photograph per topic";
    EXPECT_TRUE(Mentions(faults, "missing.jpg"));
}

// The fifth line of a picture task names a file in bmp\foto\ only, and that
// file must be a whole JPEG of the photo frame's size.
TEST(BankCheck, PhotographOfAPictureTask) {
    TTempDir cd;
    const std::string good = Jpeg(kPhotoWidth, kPhotoHeight);
    cd.Write("BMP/foto/Ok.JPG", good);
    cd.Write("BMP/foto/small.jpg", Jpeg(100, 50));
    cd.Write("BMP/foto/text.jpg", "not a picture");
    cd.Write("BMP/foto/cut.jpg", good.substr(0, good.size() / 2));
    cd.Write("BMP/ok.jpg", good); // outside the folder: must never count
    struct Case {
        std::string photo;
        std::string fault; // part of the message, empty for none
    };
    const Case cases[] = {
        {"ok.jpg", ""}, // found without regard to letter case
        {"small.jpg", "100 × 50, treba 494 × 336"},
        {"text.jpg", "nie je čitateľný obrázok JPEG"},
        {"cut.jpg", "poškodená"},
        {"missing.jpg", "nie je v priečinku bmp/foto"},
        {"../ok.jpg", "len meno súboru"},
        {"..\\ok.jpg", "len meno súboru"},
        {"sub/ok.jpg", "len meno súboru"},
        {"/etc/passwd", "len meno súboru"},
        {"..", "len meno súboru"},
    };
    for (const Case& c : cases) {
        auto bank = FullBank([&](int era, int t) {
            LineList s;
            for (int i = 0; i < 20; ++i)
                s.insert(s.end(),
                         {"q", "r", "w", "w", era == 1 && t == 1 && i == 3 ? c.photo : "ok.jpg"});
            return s;
        });
        auto faults = CheckBank(bank, BankKind::Obr, cd.Path());
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty())
                << c.photo << ": " << (faults.empty() ? "" : faults.front());
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.photo;
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.photo << ": " << faults.front();
            EXPECT_TRUE(Mentions(faults, "riadok 21: [1-1]")) << faults.front();
        }
    }
    // Without an asset directory only the name is checked.
    auto named = FullBank([](int, int) {
        LineList s;
        for (int i = 0; i < 20; ++i)
            s.insert(s.end(), {"q", "r", "w", "w", i ? "missing.jpg" : "a/b.jpg"});
        return s;
    });
    EXPECT_EQ(CheckBank(named, BankKind::Obr, "").size(), 24u);
}

// Topics whose picture tasks are not written yet: an empty section is
// accepted when asked for, a short one never.
TEST(BankCheck, EmptySectionsWhenAllowed) {
    auto bank = FullBank([](int era, int t) {
        LineList s;
        if (era == 2 && t == 1)
            for (int i = 0; i < 20; ++i)
                s.insert(s.end(), {"q", "r", "w", "w", "a.jpg"});
        if (era == 3 && t == 2) s = {"q", "r", "w", "w", "a.jpg"};
        return s;
    });
    EXPECT_EQ(CheckBank(bank, BankKind::Obr, "").size(), 23u);
    auto faults = CheckBank(bank, BankKind::Obr, "", true);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Mentions(faults, "[3-2]") && Mentions(faults, "len 1"));
}

TEST(BankCheck, ResultsTable) {
    LineList tab = {"[3-2-s]", "Ziak|9|1|1"};
    for (int i = 0; i < 9; ++i)
        tab.push_back(" |0|0|0");
    EXPECT_TRUE(CheckBank(tab, BankKind::Tab, "").empty());
    tab[2] = "broken";
    tab.push_back("[9-9-t]");
    tab.push_back("[99999999999-1-t]");
    auto faults = CheckBank(tab, BankKind::Tab, "");
    EXPECT_TRUE(Mentions(faults, "meno|správne"));
    EXPECT_TRUE(Mentions(faults, "nepatrí žiadnej téme"));
    EXPECT_TRUE(Mentions(faults, "[99999999999-1-t] nepatrí")) << "a number too long for an int";
}
