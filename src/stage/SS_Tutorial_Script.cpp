// The page scripts of the tutorial stages and what their characters do on each step.
#include <utility>
#include <vector>

#include "board/Board_Codes.h"
#include "stage/SS_Tutorial.h"

namespace {

// Directions for Finger_Direction. Pages count from 1 and a real state is not expected to be -1,
// so CLOSE and NO_STATE can share the fields that otherwise hold a page number and a board state.
const int32_t HORIZONTAL = 0;
const int32_t VERTICAL = 1;
const int32_t NO_STATE = -1;
const int32_t CLOSE = 0;

// Column first, then line from the bottom. The casts narrow to int8_t without a range check, so
// callers must stay within 0-8; a negative x gives a cell that Is_Set reports as unset.
Tutorial_Cell At(int x, int y)
{
    Tutorial_Cell c;
    c.X = static_cast<int8_t>(x);
    c.Y = static_cast<int8_t>(y);
    return c;
}

// The order of the cells matters: the overlay is rebuilt for the first one, so put the cell that
// should decide it in front. CLEAR needs no cells, hence the empty default.
Tutorial_Hole_Step Holes(Tutorial_Holes kind, std::vector<Tutorial_Cell> cells = {})
{
    Tutorial_Hole_Step step;
    step.Kind = kind;
    step.Cells = std::move(cells);
    return step;
}

// Writes one page a step at a time; a new page is a talk page that a tap closes.
class Page_Of
{
public:
    // Fields not set here keep the defaults of Tutorial_Page: holes kept, no cell allowed, no
    // cards, end on a tap, next page 0. A character step of 0 calls no character.
    Page_Of(int32_t stage, int32_t page, int32_t text, int32_t character_step)
    {
        m_Page.Stage = stage;
        m_Page.Page = page;
        m_Page.Text = text;
        m_Page.Character_Step = character_step;
    }
    // Like the other setters, it returns the same object so that calls can be chained. Setters
    // that write the same field override one another, so the last of Closing_Move, At_Turn_End and
    // At_Tap decides how the page ends.
    Page_Of& Holes(Tutorial_Hole_Step step)
    {
        m_Page.Holes = std::move(step);
        return *this;
    }
    // Only points; the cell that may be pressed comes from Move or Closing_Move. Keep the two in
    // step: a finger on (5, 4) with HORIZONTAL goes with a swap from (5, 4) to (4, 4).
    Page_Of& Finger(int x, int y, int32_t direction)
    {
        m_Page.Finger = At(x, y);
        m_Page.Finger_Direction = direction;
        return *this;
    }
    // The one block that may be pressed, the one cell it may go to, and
    // what that swap does to the finger and the holes.
    Page_Of& Move(Tutorial_Cell touch, Tutorial_Cell target, Tutorial_Hole_Step holes = {})
    {
        m_Page.Touch = touch;
        m_Page.Swap = target;
        m_Page.Move_Hides_Finger = true;
        m_Page.Move_Holes = std::move(holes);
        return *this;
    }
    // The swap closes at once; the board still plays it.
    Page_Of& Closing_Move(Tutorial_Cell touch, Tutorial_Cell target)
    {
        m_Page.Touch = touch;
        m_Page.Swap = target;
        m_Page.End = Tutorial_End::SWAP;
        m_Page.Next_Page = CLOSE;
        return *this;
    }
    Page_Of& At_Turn_End(int32_t next, int32_t state)
    {
        m_Page.End = Tutorial_End::TURN_END;
        m_Page.Next_Page = next;
        m_Page.Next_State = state;
        return *this;
    }
    Page_Of& At_Tap(int32_t next, int32_t state = NO_STATE)
    {
        m_Page.End = Tutorial_End::TAP;
        m_Page.Next_Page = next;
        m_Page.Next_State = state;
        return *this;
    }
    Page_Of& Count_In()
    {
        m_Page.Count_In = true;
        return *this;
    }
    Page_Of& Count_Out_At_End()
    {
        m_Page.Count_Out_At_End = true;
        return *this;
    }
    // The arguments are hammer indexes 0-2, or -1 for none: first the card that goes back, then
    // the one that comes out. Cards(0, 1) returns the first hammer and shows the second.
    Page_Of& Cards(int32_t out, int32_t in)
    {
        m_Page.Item_Out = out;
        m_Page.Item_In = in;
        return *this;
    }
    // Needed on a closing page, since no later page's Cards call can send the last card back.
    Page_Of& Card_Out_At_End(int32_t hammer)
    {
        m_Page.Item_Out_At_End = hammer;
        return *this;
    }
    // Implicit on purpose: it lets a finished chain stand directly in a list of Tutorial_Page or
    // in push_back. The page is copied, so the temporary builder may go away afterwards.
    operator Tutorial_Page() const { return m_Page; }

private:
    Tutorial_Page m_Page;
};

// Stage 5's big window once its colour bomb goes: lines 1 and 7 without
// their end cells, and the whole of lines 2 to 6.
std::vector<Tutorial_Cell> Window_Of_Lines_1_To_7()
{
    std::vector<Tutorial_Cell> cells;
    for (int x = 1; x <= 7; ++x)
        cells.push_back(At(x, 1));
    for (int y = 2; y <= 6; ++y)
        for (int x = 0; x <= 8; ++x)
            cells.push_back(At(x, y));
    for (int x = 1; x <= 7; ++x)
        cells.push_back(At(x, 7));
    return cells;
}

std::vector<Tutorial_Page> Pages()
{
    const Tutorial_Holes REBUILD = Tutorial_Holes::REBUILD, CLEAR = Tutorial_Holes::CLEAR,
                         CLEAR_REBUILD = Tutorial_Holes::CLEAR_REBUILD;
    // Next_Page links the pages of a stage. Stage 2 runs 1, 2, 3, 4, 5, then closes: pages 1 and 3
    // wait for the turn's end, the others for a tap. The state follows the kind of page that comes
    // next: a turn end leading to a talk page sets STAGE_TUTORIAL, the tap leading to the move
    // page 3 sets STAGE_PLAY, and a move page leading straight to another move page sets none.
    std::vector<Tutorial_Page> pages = {
        // stage 1: one swap makes a line, then a word of praise
        Page_Of(1, 1, 41, 1)
            .Holes(Holes(REBUILD, {At(5, 4), At(4, 3), At(4, 4), At(4, 5)}))
            .Finger(5, 4, HORIZONTAL)
            .Move(At(5, 4), At(4, 4))
            .At_Turn_End(2, STAGE_TUTORIAL),
        Page_Of(1, 2, 42, 2).Holes(Holes(CLEAR)).At_Tap(CLOSE),
        // stage 2: four in a line make a rocket, the rocket fires, the moves panel
        Page_Of(2, 1, 43, 1)
            .Holes(Holes(REBUILD, {At(3, 4), At(4, 4), At(5, 4), At(6, 4), At(4, 5)}))
            .Finger(4, 5, VERTICAL)
            .Move(At(4, 5), At(4, 4))
            .At_Turn_End(2, STAGE_TUTORIAL),
        Page_Of(2, 2, 44, 2).Holes(Holes(REBUILD, {At(4, 4)})).At_Tap(3, STAGE_PLAY),
        Page_Of(2, 3, 45, 3)
            .Holes(Holes(REBUILD, {At(4, 3), At(4, 4), At(5, 3), At(6, 3)}))
            .Finger(4, 4, VERTICAL)
            .Move(At(4, 4), At(4, 3),
                  Holes(REBUILD, {At(4, 1), At(4, 2), At(4, 3), At(4, 4), At(4, 5), At(4, 6), At(4, 7)}))
            .At_Turn_End(4, STAGE_TUTORIAL),
        Page_Of(2, 4, 46, 4).Holes(Holes(CLEAR)).At_Tap(5),
        Page_Of(2, 5, 47, 5).Count_In().At_Tap(CLOSE).Count_Out_At_End(),
        // stage 3: a bomb is made, then set off by the swap that closes
        Page_Of(3, 1, 48, 1)
            .Holes(Holes(REBUILD, {At(2, 6), At(3, 6), At(4, 6), At(5, 6), At(4, 7), At(4, 5)}))
            .Finger(5, 6, HORIZONTAL)
            .Move(At(5, 6), At(4, 6))
            .At_Turn_End(2, NO_STATE),
        Page_Of(3, 2, 49, 2)
            .Holes(Holes(CLEAR_REBUILD, {At(4, 5), At(3, 4), At(4, 4), At(5, 4)}))
            .Finger(4, 5, VERTICAL)
            .Closing_Move(At(4, 5), At(4, 4)),
        // stage 4: one swap, and play goes on
        Page_Of(4, 1, 50, 1)
            .Holes(Holes(REBUILD, {At(4, 4), At(5, 4)}))
            .Finger(5, 4, HORIZONTAL)
            .Closing_Move(At(5, 4), At(4, 4)),
        // stage 5: five in a line make a colour bomb, which clears a colour
        Page_Of(5, 1, 51, 1)
            .Holes(Holes(REBUILD, {At(4, 4), At(4, 5), At(2, 4), At(3, 4), At(5, 4), At(6, 4)}))
            .Finger(4, 5, VERTICAL)
            .Move(At(4, 5), At(4, 4))
            .At_Turn_End(2, NO_STATE),
        Page_Of(5, 2, 52, 2)
            .Holes(Holes(CLEAR_REBUILD, {At(4, 3), At(4, 4)}))
            .Finger(4, 4, VERTICAL)
            .Move(At(4, 4), At(4, 3), Holes(CLEAR_REBUILD, Window_Of_Lines_1_To_7()))
            .At_Turn_End(3, STAGE_TUTORIAL),
        Page_Of(5, 3, 53, 3).Holes(Holes(CLEAR)).At_Tap(CLOSE),
        // stage 7: the three hammers, one card a tap
        Page_Of(7, 1, 250, 0).Cards(-1, 0).At_Tap(2),
        Page_Of(7, 2, 251, 0).Cards(0, 1).At_Tap(3),
        Page_Of(7, 3, 252, 0).Cards(1, 2).At_Tap(CLOSE).Card_Out_At_End(2),
    };
    // the talk stages: a page a tap, the last one closes
    struct Talk
    {
        int32_t Stage;
        int32_t First_Text;
        int32_t Pages;
    };
    // Each row is stage, first text, number of pages. A row uses consecutive texts: {100, 260, 3}
    // takes 260, 261 and 262, and the next row starts at 263. Adding a page to a row means its
    // next text number must be free.
    const Talk talks[] = {{6, 253, 1},   {11, 254, 1},  {16, 255, 1},  {26, 256, 1},  {31, 257, 1},
                          {76, 258, 1},  {81, 259, 1},  {100, 260, 3}, {200, 263, 3}, {201, 266, 1},
                          {300, 267, 3}, {306, 270, 1}, {400, 271, 2}};
    // The page number doubles as the character step, so Characters needs an entry for each of
    // these pages. For stage 100, page 1 leads to 2, page 2 to 3, and page 3 to CLOSE.
    for (const Talk& t : talks)
        for (int32_t page = 1; page <= t.Pages; ++page)
            pages.push_back(
                Page_Of(t.Stage, page, t.First_Text + page - 1, page).At_Tap(page < t.Pages ? page + 1 : CLOSE));
    return pages;
}

Tutorial_Action Left_In()
{
    return {Tutorial_Act::LEFT_IN, false, nullptr};
}
Tutorial_Action Left_Out()
{
    return {Tutorial_Act::LEFT_OUT, false, nullptr};
}
// For slides the side is in the act itself; the Right flag stays false because only animations
// read it.
Tutorial_Action Right_In()
{
    return {Tutorial_Act::RIGHT_IN, false, nullptr};
}
Tutorial_Action Right_Out()
{
    return {Tutorial_Act::RIGHT_OUT, false, nullptr};
}
// Only the pointer is kept, here and in the voice helpers, so pass a string literal or something
// else that lives as long as the script.
Tutorial_Action Left(const char* animation)
{
    return {Tutorial_Act::ANIMATION, false, animation};
}
Tutorial_Action Right(const char* animation)
{
    return {Tutorial_Act::ANIMATION, true, animation};
}
// For steps in which a character slides in: the voice waits for the slide time, so it starts once
// the speaker has arrived. Where the speaker already stands on screen, Voice_At_Once is used.
Tutorial_Action Voice(const char* sound)
{
    return {Tutorial_Act::DELAYED_VOICE, false, sound};
}
Tutorial_Action Voice_At_Once(const char* sound)
{
    return {Tutorial_Act::VOICE, false, sound};
}

std::vector<Tutorial_Character> Characters()
{
    // Each entry is stage, step, actions. Characters stay between steps, so a step lists only what
    // changes: in stage 2 the left one leaves in step 2 and returns in step 3, and steps 4 and 5
    // just give it a new animation. When changing a step, check that later steps still find their
    // character on screen.
    std::vector<Tutorial_Character> steps = {
        {1, 1, {Left_In(), Left("g_idle")}},
        {1, 2, {Left("g_happy"), Voice_At_Once("g_laugh.wav")}},
        {2, 1, {Left_In(), Left("g_idle")}},
        {2, 2, {Left_Out(), Right_In(), Right("z_surprise"), Voice("j_surprise.wav")}},
        // the right one leaves with the slide sound here, and only here
        {2, 3, {Left_In(), Right_Out(), Voice_At_Once("SOUND_SLIDE_POPUP.wav"), Left("g_idle")}},
        {2, 4, {Left("g_happy"), Voice_At_Once("g_laugh.wav")}},
        {2, 5, {Left("g_idle")}},
        {3, 1, {Left_In(), Left("g_idle")}},
        {3, 2, {Left_Out(), Right_In(), Right("z_surprise"), Voice("j_surprise.wav")}},
        {4, 1, {Left_In(), Left("g_happy"), Voice("g_laugh.wav")}},
        {5, 1, {Left_In(), Left("g_idle")}},
        {5, 2, {Left("g_happy"), Voice_At_Once("g_laugh.wav")}},
        {5, 3, {Left("g_idle")}},
        {6, 1, {Left_In(), Left("g_idle")}},
        {11, 1, {Left_In(), Left("g_happy"), Voice("g_laugh.wav")}},
        {16, 1, {Left_In(), Left("g_happy"), Voice("g_laugh.wav")}},
        {26, 1, {Left_In(), Left("g_idle")}},
        {31, 1, {Left_In(), Left("g_idle")}},
        {76, 1, {Left_In(), Left("g_idle")}},
        {81, 1, {Left_In(), Left("g_idle")}},
        {100, 1, {Left_In(), Left("g_happy"), Voice("g_laugh.wav")}},
        {100, 2, {Left_Out(), Right_In(), Right("z_surprise"), Voice("j_surprise.wav")}},
        {100, 3, {Right_Out(), Left_In(), Left("g_idle")}},
        {200, 1, {Left_In(), Left("c_push"), Voice("k_huh.wav")}},
        {200, 2, {Left_Out(), Right_In(), Right("z_happy"), Voice("j_laugh.wav")}},
        {200, 3, {Right_Out(), Left_In(), Left("c_happy"), Voice("k_laugh.wav")}},
        {201, 1, {Left_In(), Left("er_hello")}},
        {300, 1, {Left_In(), Left("er_hello")}},
        {300, 2, {Left_Out(), Right_In(), Right("z_surprise"), Voice("j_surprise.wav")}},
        {300, 3, {Right("z_angry"), Voice_At_Once("j_angry.wav")}},
        {306, 1, {Left_In(), Left("elisa_sad")}},
        {400, 1, {Left_In(), Left("elisa_happy"), Voice("S_story_el_hello.wav")}},
        {400, 2, {Left_Out(), Right_In(), Right("z_happy"), Voice("j_laugh.wav")}},
    };
    return steps;
}

} // namespace

// The tables are built once, on the first call. The script holds bare pointers into the two
// vectors, so they must be static, be declared before it and never change size afterwards.
const Tutorial_Script& Tutorial_Scripts()
{
    static const std::vector<Tutorial_Page> pages = Pages();
    static const std::vector<Tutorial_Character> characters = Characters();
    static const Tutorial_Script script{pages.data(), pages.size(), characters.data(), characters.size()};
    return script;
}
