/*
 * Keeps one process-wide pointer to the most recently constructed delegate and one shared copy of
 * the surface attributes.
 */
#include "platform/app/Application.h"

namespace eng {

namespace {

Application* g_application = nullptr;
GLContextAttrs g_attrs;

} // namespace

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    // Destroying an older delegate must not unregister a newer one that has replaced it.
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance()
{
    return g_application;
}

void Application::initGLContextAttrs() {}

void Application::applicationDidEnterBackground() {}

void Application::applicationWillEnterForeground() {}

void Application::setGLContextAttrs(const GLContextAttrs& attrs)
{
    g_attrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs()
{
    return g_attrs;
}

} // namespace eng
