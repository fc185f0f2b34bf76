#pragma once

#include "platform/action/Action.h"
#include "platform/base/Types.h"

#include <functional>

namespace eng {

class Show : public ActionInstant
{
public:
    static Show* create();

protected:
    void execute() override;
};

class Hide : public ActionInstant
{
public:
    static Hide* create();

protected:
    void execute() override;
};

class ToggleVisibility : public ActionInstant
{
public:
    static ToggleVisibility* create();

protected:
    void execute() override;
};

class Place : public ActionInstant
{
public:
    static Place* create(const Vec2& position);

protected:
    void execute() override;

private:
    Vec2 _position;
};

// Mirror a sprite (other nodes are left alone).
class FlipX : public ActionInstant
{
public:
    static FlipX* create(bool flipped);

protected:
    void execute() override;

private:
    bool _flipped = false;
};

class FlipY : public ActionInstant
{
public:
    static FlipY* create(bool flipped);

protected:
    void execute() override;

private:
    bool _flipped = false;
};

// Takes the node out of its parent; the action manager keeps it alive until
// the running sequence lets go of it.
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create(bool cleanup = true);

protected:
    void execute() override;

private:
    bool _cleanup = true;
};

class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(const std::function<void()>& func);

protected:
    void execute() override;

private:
    std::function<void()> _func;
};

// The call-back gets the node that runs the action.
class CallFuncN : public ActionInstant
{
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);

protected:
    void execute() override;

private:
    std::function<void(Node*)> _func;
};

} // namespace eng
