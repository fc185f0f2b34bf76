#pragma once

namespace eng {
class Label;
class LabelAtlas;
class Node;
}

// A system-font number that counts towards a new value, grouped with commas.
class Util_Number
{
public:
    Util_Number();

    void Init(eng::Node* parent, float x, float y);
    void Set_Number(int n, bool count, float rate);
    bool Process(float dt);
    eng::Label* Get_TTF() const { return TTF; }

    const char* Get_Text() const { return Text; }
    float Get_Value() const { return Value; }

    // "1234567" -> "1,234,567"; the sign stays in front of the digits.
    static void Group_Digits(const char* digits, char* out, int out_size);

private:
    eng::Label* TTF;
    float Value;
    float Target;
    float Step;
    char Scratch[32];
    char Text[32];
};

// The same counter on a picture-font label, plain digits.
class Util_ATL
{
public:
    Util_ATL();

    void Init(eng::Node* parent, float x, float y);
    void Set_Number(int n, bool count, float rate);
    bool Process(float dt);
    eng::LabelAtlas* Get_ATL() const { return ATL; }
    void Set_Visible(bool visible);

    const char* Get_Text() const { return Text; }

private:
    eng::LabelAtlas* ATL;
    float Value;
    float Target;
    float Step;
    char Text[32];
};
