// content-giveaways <content dir> <exceptions file>: lists the test items whose
// right answer gives itself away; exits 1 if there is any, or a fault.
#include "Giveaways.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "použitie: content-giveaways <priečinok content> <súbor výnimiek>\n");
        return 2;
    }
    GiveawayReport report = CheckGiveaways(argv[1], argv[2]);
    for (const auto& g : report.Found)
        std::printf("test/%s.txt: %s\n  %s\n", g.Topic.c_str(), g.Question.c_str(),
                    g.Reason.c_str());
    for (const auto& e : report.Errors)
        std::printf("%s\n", e.c_str());
    std::printf("%d otázok, %zu prezrádza odpoveď, %d výnimiek\n", report.Items,
                report.Found.size(), report.Excepted);
    return report.Found.empty() && report.Errors.empty() && report.Items > 0 ? 0 : 1;
}
