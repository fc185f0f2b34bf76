#pragma once
// A text table of the test's own, loaded into G: each id with the same text in
// every language column, in the file's own form (CR LF, TAB-separated).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/_G.h"

inline void Load_Texts(const std::vector<std::pair<int, std::string>>& rows)
{
    std::string t = "TEXT_DATA\t" + std::to_string(rows.size()) + "\r\nID";
    for (int l = 0; l < 14; ++l)
        t += "\tL" + std::to_string(l);
    t += "\r\n";
    for (const auto& r : rows) {
        t += std::to_string(r.first);
        for (int l = 0; l < 14; ++l)
            t += "\t" + r.second;
        t += "\r\n";
    }
    ASSERT_TRUE(G.Text.Load_Data(t.data(), static_cast<long>(t.size()), 13));
}
