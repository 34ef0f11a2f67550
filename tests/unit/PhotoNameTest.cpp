// The photograph's name from obr.dat only ever names a file of bmp\foto\.
#include "PhotoName.h"

#include <gtest/gtest.h>

#include <string>

TEST(PhotoName, PlainFileNamesAreTakenAndAnythingThatCouldLeaveTheFolderIsNot) {
    struct Case {
        std::string name;
        bool safe;
    } cases[] = {
        {"pyramidy.jpg", true},
        {"Hrad Devin 2.JPG", true},
        {"..jpg", true}, // dots inside a name are no part of a path
        {"a..b.jpg", true},
        {"\xE8"
         "akan.jpg",
         true}, // Windows-1250 letters
        {"", false},
        {".", false},
        {"..", false},
        {"../tab.dat", false},
        {"..\\..\\data\\tab.dat", false},
        {"sub/photo.jpg", false},
        {"sub\\photo.jpg", false},
        {"/etc/passwd", false},
        {"photo.jpg/", false},
        {std::string("photo.jpg\0.txt", 14), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafePhotoName(c.name), c.safe) << c.name;
        auto path = PhotoAssetPath(c.name);
        EXPECT_EQ(path.has_value(), c.safe) << c.name;
        if (path) {
            EXPECT_EQ(*path, "bmp\\foto\\" + c.name);
        }
    }
}
