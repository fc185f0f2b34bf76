// Save files written by older versions must read the same in this one, so their
// bytes are pinned by hand-written fixtures (tests/fixtures/save_layout), never by
// a round trip through our own writer and reader.
#include "Core_Test.h"
#include "support/Byte_Fixture.h"

#include <functional>
#include <vector>

namespace {

// One field of a save file: where the fixture holds it and what it holds there.
struct Field
{
    // Used only in failure messages, so a mismatch names the field as well as its offset.
    std::string name;
    // Both count bytes from the start of the file. The width is 4 for words and 1 for the stage
    // stars and the picture index; it serves only to tell whether a field reaches past a cut.
    size_t offset, width;
    int64_t value;
    // Reads the value out of the loaded record, widened to int64_t so that one comparison serves
    // every field whatever its own type.
    std::function<int64_t(Game_Info&)> get;
};

struct Saved_File
{
    const char* name; // in the writable directory; its fixture is name + ".hex"
    size_t size;
    std::vector<Field> fields;
};

// Files that one load reads and one save writes.
struct Save_Layout
{
    // Must hold at least one file, since files[0] names the layout in the failure trace. Files
    // handled by the same load and save belong in one entry, as the two New_ files do.
    std::vector<Saved_File> files;
    std::function<void(Game_Info&)> load;
    std::function<bool(Game_Info&)> save;
};

// Covers the common four-byte field. One-byte fields are written out in full, because their width
// would be wrong here.
Field Word(const std::string& name, size_t offset, int64_t value, std::function<int64_t(Game_Info&)> get)
{
    return {name, offset, 4, value, std::move(get)};
}

// The record is packed without padding: the 500 star bytes run from 52 to 551, the review word
// takes 552 to 555, and the single picture byte at 556 pushes the last word to the unaligned
// offset 557. That word ends at 561, the size of the file.
Saved_File Game_File()
{
    Saved_File f{"Game.txt", 561, {}};
    f.fields.push_back(Word("stage", 0, 291, [](Game_Info& i) { return i.Get_Stage(); }));
    f.fields.push_back(Word("gold", 4, 123456, [](Game_Info& i) { return i.Get_Jewel(); }));
    f.fields.push_back(Word("hearts", 8, 4, [](Game_Info& i) { return i.Get_Heart(); }));
    f.fields.push_back(Word("keys", 12, 2, [](Game_Info& i) { return i.Get_Key(); }));
    f.fields.push_back(Word("stars", 16, 13, [](Game_Info& i) { return i.Get_Star(); }));
    f.fields.push_back(Word("stage select", 20, 290, [](Game_Info& i) { return i.Get_Stage_Select(); }));
    const int items[7] = {3, 14, 25, 36, 47, 58, 69};
    // The getter runs long after this loop has ended, so k is captured by value. Item 6 sits at 24
    // + 4 * 6 = 48 and ends at 52, where the star bytes begin.
    for (int k = 0; k < 7; ++k)
        f.fields.push_back(Word("item " + std::to_string(k), 24 + 4 * static_cast<size_t>(k), items[k],
                                [k](Game_Info& i) { return i.Get_Item_Count(k); }));
    // Stages 0 to 290 cycle through 1, 2, 3 stars (stage 0 has 1, stage 290 has 290 % 3 + 1 = 3),
    // and the rest have 0. A shift by one byte therefore shows up in the values.
    for (int n = 0; n < 500; ++n)
        f.fields.push_back({"stars of stage " + std::to_string(n), 52 + static_cast<size_t>(n), 1,
                            n < 291 ? n % 3 + 1 : 0,
                            [n](Game_Info& i) { return i.Get_Stage_Star(static_cast<uint16_t>(n)); }});
    f.fields.push_back(Word("review", 552, 1, [](Game_Info& i) { return i.Get_Review(); }));
    f.fields.push_back({"picture index", 556, 1, 27, [](Game_Info& i) { return i.Get_My_Pic_Index(); }});
    f.fields.push_back(Word("grand-father flag", 557, 1, [](Game_Info& i) { return i.Grand_Father_MSG; }));
    return f;
}

// Adding a save file to both tests takes an entry here and a fixture of the same name. A getter
// must only read the record, since the save that follows is compared byte for byte.
std::vector<Save_Layout> Layouts()
{
    std::vector<Save_Layout> all;
    all.push_back({{Game_File()}, [](Game_Info& i) { i.Load(); }, [](Game_Info& i) { return i.Save(false, false); }});
    all.push_back({{{"Level.txt",
                     8,
                     {Word("level", 0, 617, [](Game_Info& i) { return i.Get_Level(); }),
                      Word("time-machine select", 4, 1, [](Game_Info& i) { return i.Get_TM_Select(); })}}},
                   [](Game_Info& i) { i.Load_Level(); },
                   [](Game_Info& i) { return i.Save_Level(); }});
    all.push_back({{{"Free_Gold.txt",
                     12,
                     {Word("Facebook state", 0, 1, [](Game_Info& i) { return i.Get_Free_Gold_FB(); }),
                      Word("photo state", 4, 7, [](Game_Info& i) { return i.Get_Free_Gold_Photo(); }),
                      Word("share state", 8, 2, [](Game_Info& i) { return i.Get_Free_Gold_Share(); })}}},
                   [](Game_Info& i) { i.Load_Free_Gold(); },
                   [](Game_Info& i) { return i.Save_Free_Gold(); }});

    // The name is used as it is spelled on disk; with another spelling the load would not find the
    // file the test wrote.
    Saved_File attendance{"Attandance.txt", 36, {}};
    attendance.fields.push_back(Word("year of the last take", 0, 126, [](Game_Info& i) { return i.Attendance_Year; }));
    attendance.fields.push_back(Word("day of the last take", 4, 100, [](Game_Info& i) { return i.Attendance_Yday; }));
    attendance.fields.push_back(Word("days taken", 8, 7, [](Game_Info& i) { return i.Get_Attendance_Count(); }));
    // All six differ, so a ticket read from a neighbour's offset gives a wrong number. They fill
    // bytes 12 to 35.
    const int tickets[6] = {3, 8, 1, 9, 2, 5};
    for (int k = 0; k < 6; ++k)
        attendance.fields.push_back(Word("ticket " + std::to_string(k), 12 + 4 * static_cast<size_t>(k), tickets[k],
                                         [k](Game_Info& i) { return i.Get_Avata_Tiket(k); }));
    all.push_back({{attendance},
                   [](Game_Info& i) { i.Load_Attendance(); },
                   [](Game_Info& i) { return i.Save_Attendance(false); }});

    // Three arrays follow the first four bytes: badges at 4 to 23, reward states at 24 to 39 and
    // seen goals at 40 to 95.
    Saved_File info{"New_Info.txt", 96, {}};
    const int badges[5] = {1, 0, 1, 0, 1};
    for (int k = 0; k < 5; ++k)
        info.fields.push_back(Word("button badge " + std::to_string(k), 4 + 4 * static_cast<size_t>(k), badges[k],
                                   [k](Game_Info& i) { return i.BTN_New[k]; }));
    const int states[4] = {2, 2, 1, 0};
    for (int k = 0; k < 4; ++k)
        info.fields.push_back(Word("chapter reward state " + std::to_string(k), 24 + 4 * static_cast<size_t>(k),
                                   states[k], [k](Game_Info& i) { return i.Get_CR_Info(k); }));
    const int seen[14] = {10, 20, 30, 40, 50, 51, 52, 53, 90, 91, 100, 101, 130, 140};
    for (int k = 0; k < 14; ++k)
        info.fields.push_back(Word("seen goal kind " + std::to_string(k), 40 + 4 * static_cast<size_t>(k), seen[k],
                                   [k](Game_Info& i) { return i.Target_New[k]; }));
    Saved_File sub{"New_Sub_Info.txt", 60, {}};
    const int seen_sub[14] = {3, 1, 5, 2, 6, 4, 3, 1, 5, 2, 6, 4, 2, 5};
    for (int k = 0; k < 14; ++k)
        sub.fields.push_back(Word("seen colour goal " + std::to_string(k), 4 + 4 * static_cast<size_t>(k), seen_sub[k],
                                  [k](Game_Info& i) { return i.Target_New_Sub[k]; }));
    // One load reads both files and one save writes both, so the tests must put both in place
    // before loading.
    all.push_back({{info, sub}, [](Game_Info& i) { i.Load_BTN_New(); }, [](Game_Info& i) { return i.Save_BTN_New(); }});
    return all;
}

std::string Fixture_Bytes(const char* name)
{
    std::string bytes, error;
    std::string path = std::string(KZQ_FIXTURES_DIR) + "/save_layout/" + name + ".hex";
    // A non-fatal check, because the ASSERT macros cannot be used in a function that returns a
    // value. Callers stop on the size or on an empty result instead.
    EXPECT_TRUE(Read_Byte_Fixture(path, bytes, error)) << error;
    return bytes;
}

class SaveLayout : public Core_Test
{
protected:
    // Every field of the file, against the fixture's value or, when cut_at lies
    // inside the field, against what a fresh record holds.
    void Check_Fields(const Saved_File& f, size_t cut_at, const std::vector<int64_t>& fresh)
    {
        for (size_t k = 0; k < f.fields.size(); ++k) {
            const Field& d = f.fields[k];
            // The sum is the offset just past the field. With cut_at at npos no field is cut, so
            // fresh is never indexed and may be empty; with 0 every field counts as cut and fresh
            // needs one entry per field.
            bool cut = d.offset + d.width > cut_at;
            EXPECT_EQ(d.get(G.Info), cut ? fresh[k] : d.value)
                << f.name << " offset " << d.offset << ", " << d.name << (cut ? " (cut by the end of the file)" : "");
        }
    }

    // The values come in the order of f.fields, which is how Check_Fields pairs them by index. It
    // reads G.Info as it stands, so the load to be recorded must already have run.
    static std::vector<int64_t> Fresh(const Saved_File& f)
    {
        std::vector<int64_t> v;
        for (const Field& d : f.fields)
            v.push_back(d.get(G.Info));
        return v;
    }

    void Expect_Saved_As(const char* name, const std::string& want)
    {
        std::string got = Read(name);
        // npos means that the two are equal, length included; otherwise the offset can be looked
        // up in the field table.
        size_t at = First_Difference(got, want);
        EXPECT_EQ(at, std::string::npos) << name << " differs from its fixture at offset " << at << " (" << got.size()
                                         << " bytes written, " << want.size() << " pinned)";
    }
};

TEST_F(SaveLayout, EveryFieldIsReadFromItsOffsetAndWrittenBackByteForByte)
{
    for (const Save_Layout& l : Layouts()) {
        SCOPED_TRACE(l.files[0].name);
        // The layouts share the global record, so each one starts from a reset and cannot pass on
        // values left by the one before.
        Reset_G();
        for (const Saved_File& f : l.files) {
            std::string bytes = Fixture_Bytes(f.name);
            ASSERT_EQ(bytes.size(), f.size) << f.name;
            Write(f.name, bytes);
        }
        l.load(G.Info);
        for (const Saved_File& f : l.files)
            Check_Fields(f, std::string::npos, {});
        // With the inputs gone, the bytes compared below can only come from the save, not from the
        // fixtures written above.
        for (const Saved_File& f : l.files)
            std::filesystem::remove(Path(f.name));
        ASSERT_TRUE(l.save(G.Info));
        for (const Saved_File& f : l.files)
            Expect_Saved_As(f.name, Fixture_Bytes(f.name));
    }
}

// A byte short: the file is damaged, so it is kept whole beside itself (as
// "<name>.bad-<date>") and the load goes on as with no file. A byte long: the
// extra byte is no field, and the next save drops it.
TEST_F(SaveLayout, AFileOneByteShortOrOneByteLong)
{
    for (const Save_Layout& l : Layouts()) {
        for (size_t which = 0; which < l.files.size(); ++which) {
            const Saved_File& f = l.files[which];
            const std::string whole = Fixture_Bytes(f.name);
            // Guards the size() - 1 below, which would wrap around on an empty fixture.
            ASSERT_FALSE(whole.empty()) << f.name;
            for (bool shorter : {true, false}) {
                SCOPED_TRACE(std::string(f.name) + (shorter ? " one byte short" : " one byte long"));
                // The short pass leaves a ".bad-" copy while the long pass expects none, so each
                // pass needs a directory of its own.
                Fresh_Case();
                for (const Saved_File& other : l.files)
                    if (other.name != f.name)
                        Write(other.name, Fixture_Bytes(other.name));
                l.load(G.Info);
                std::vector<int64_t> none = Fresh(f); // what a load without the file leaves
                // Drops what the baseline load put into the record, so that the values checked
                // below come from the second load.
                Reset_G();
                for (const Saved_File& other : l.files)
                    Write(other.name, Fixture_Bytes(other.name));
                std::string damaged = shorter ? whole.substr(0, whole.size() - 1) : whole + '\x5A';
                Write(f.name, damaged);
                l.load(G.Info);
                // A short file is refused as a whole: the cut at 0 expects the baseline for every
                // field, even those whose bytes are all still there.
                Check_Fields(f, shorter ? 0 : std::string::npos, none);
                ASSERT_TRUE(l.save(G.Info));
                EXPECT_EQ(Read(f.name).size(), whole.size()); // always the whole record
                if (!shorter)
                    Expect_Saved_As(f.name, whole);
                std::string kept;
                for (const auto& e : std::filesystem::directory_iterator(Dir))
                    if (e.path().filename().string().rfind(std::string(f.name) + ".bad-", 0) == 0)
                        kept = Read(e.path().filename().string());
                // The copy must equal the damaged bytes exactly. With the extra byte nothing is
                // set aside, so kept stays empty.
                EXPECT_EQ(kept, shorter ? damaged : "");
            }
        }
    }
}

} // namespace
